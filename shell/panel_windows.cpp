// Modeless panels: opening one from its template at a placement (its messages go to the
// shared panel procedure of app/panel_procedure.cpp through the panel slot), the
// placement rules and the plain dialog. Called by every command that shows a tool window,
// result window or info panel, and by the progress window.
#include "shell/panel_windows.h"

#include "core/services.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "shell/shell.h"
#include "shell/tool_palettes.h"
#include "shell/window_handles.h"
#include "shell/window_helpers.h"

WindowHandle gCurrentToolPanel = kNoWindow; // set by whichever command holds the first slot
WindowHandle gSecondToolPanel = kNoWindow;  // set by whichever command holds the second slot

// Reserved placement records: only their addresses matter, except the y of the row record.
PanelPlacement gPlacePreferred = {0, 0};
PanelPlacement gPlaceCentred = {0, 0};
PanelPlacement gPlaceViewTopRight = {0, 0};
PanelPlacement gPlaceFrameTopRight = {0, 0};
PanelPlacement gPlaceBesideView = {0, 0};
PanelPlacement gPlaceBottomRight = {0, 0};
PanelPlacement gPlaceBottomLeft = {0, 0};
PanelPlacement gPlaceScreenTopLeft = {0, 0};
PanelPlacement gPanelRowPoint = {0, 0};

int16_t gPanelPositionPreference = kPanelsAtViewTopRight; // "Right top of the main window"

// ============================== Placement rules ==============================

// The rules, one per reserved record.
enum PlacementRule {
    kRuleRow,
    kRuleCentred,
    kRuleScreenTopLeft,
    kRuleViewTopRight,
    kRuleFrameTopRight,
    kRuleBesideView,
    kRuleBottomRight,
    kRuleBottomLeft
};

// Width, height and top of the panel from its screen rectangle.
struct PanelExtent {
    int32_t width;  // W
    int32_t height; // H
    int32_t top;    // T
};

static PanelExtent getPanelExtent(WindowHandle panel)
{
    PlatRect bounds;
    getWindowBounds(&bounds, panel);
    return PanelExtent{bounds.right - bounds.left, bounds.bottom - bounds.top, bounds.top};
}

// The owner whose client area the rules measure: the main view for every panel opened
// here. The window system makes a top-level window the owner of a panel created with the
// main view as owner (the frame, since only top-level windows own others), and the
// frame's client area holds the main view's scroll bars: a panel at the frame's right
// edge would cover them. A panel owned by another window is measured by its owner.
static WindowHandle getRuleOwner(WindowHandle panel)
{
    WindowHandle owner = platGetOwner(panel);
    WindowHandle view = mainViewWindow();
    if (view != kNoWindow && (owner == view || owner == platGetAncestorTop(view)))
        return view;
    return owner;
}

// The client size of the panel's owner (the main view for every panel opened here).
static PlatRect getOwnerClientRect(WindowHandle panel)
{
    PlatRect client = {0, 0, 0, 0};
    WindowHandle owner = getRuleOwner(panel);
    if (owner != kNoWindow)
        platGetClientRect(owner, &client);
    return client;
}

// x of the rules beside the main view: its right edge, or flush with the screen's right
// edge when the panel would not fit.
static int32_t getBesideViewX(int32_t panelWidth)
{
    PlatRect view;
    getWindowBounds(&view, mainViewWindow());
    int32_t x = view.right;
    int32_t screenWidth = platGetSystemMetric(kSmCxScreen);
    if (x + panelWidth > screenWidth)
        x = screenWidth - panelWidth;
    return x;
}

// The screen point of the panel's top-left corner by the rule; all positions are kept to
// 16 bits and divisions cut toward zero.
static PlatPoint getRulePoint(WindowHandle panel, PlacementRule rule, int16_t rowY)
{
    PanelExtent extent = getPanelExtent(panel);
    PlatRect owner = getOwnerClientRect(panel);
    PlatPoint point = {0, 0};
    switch (rule) {
    case kRuleRow:
        point = PlatPoint{getBesideViewX(extent.width), rowY + 20};
        break;
    case kRuleCentred:
        point.x = (owner.right - extent.width) / 2;
        point.y = (owner.bottom - extent.height) / 2;
        if (point.y + extent.top < 25)
            point.y = 25 - extent.top;
        break;
    case kRuleScreenTopLeft:
        point = PlatPoint{1, 0};
        break;
    case kRuleViewTopRight: {
        PlatPoint corner = {owner.right, owner.top};
        WindowHandle ownerWindow = getRuleOwner(panel);
        if (ownerWindow != kNoWindow)
            platClientToScreen(ownerWindow, &corner);
        point = PlatPoint{corner.x - extent.width, corner.y - 50};
        break;
    }
    case kRuleFrameTopRight: {
        PlatRect frame;
        getWindowBounds(&frame, gFrameWindow);
        point = PlatPoint{frame.right - extent.width, frame.top};
        break;
    }
    case kRuleBesideView:
        point = PlatPoint{getBesideViewX(extent.width), extent.top};
        break;
    case kRuleBottomRight:
        point = PlatPoint{owner.right - extent.width - 10, owner.bottom - extent.height + 10};
        break;
    case kRuleBottomLeft: {
        PlatRect frameClient = {0, 0, 0, 0};
        if (gFrameWindow != kNoWindow)
            platGetClientRect(gFrameWindow, &frameClient);
        point = PlatPoint{10, frameClient.bottom - extent.height - 50};
        break;
    }
    }
    return PlatPoint{(int16_t)point.x, (int16_t)point.y};
}

// Every rule ends the same way: moved without activation, then shown and repainted.
static void placePanelByRule(WindowHandle panel, PlacementRule rule, int16_t rowY)
{
    PlatPoint point = getRulePoint(panel, rule, rowY);
    moveWindowTo(panel, (int16_t)point.x, (int16_t)point.y, 0);
    refreshWindow(panel);
}

void placePanelAtRow(WindowHandle panel, int16_t rowY) { placePanelByRule(panel, kRuleRow, rowY); }

void placePanelCentred(WindowHandle panel)
{
    if (panel != kNoWindow)
        placePanelByRule(panel, kRuleCentred, 0);
}

void placePanelAtScreenTopLeft(WindowHandle panel) { placePanelByRule(panel, kRuleScreenTopLeft, 0); }
void placePanelAtViewTopRight(WindowHandle panel) { placePanelByRule(panel, kRuleViewTopRight, 0); }
void placePanelAtFrameTopRight(WindowHandle panel) { placePanelByRule(panel, kRuleFrameTopRight, 0); }
void placePanelBesideView(WindowHandle panel) { placePanelByRule(panel, kRuleBesideView, 0); }
void placePanelAtBottomRight(WindowHandle panel) { placePanelByRule(panel, kRuleBottomRight, 0); }
void placePanelAtBottomLeft(WindowHandle panel) { placePanelByRule(panel, kRuleBottomLeft, 0); }

// The reserved records are compared by address in a fixed order; anything else is a
// literal screen point. False for a null record.
bool getPlacementPoint(WindowHandle panel, const PanelPlacement* placement, PlatPoint* point)
{
    if (!placement || !point)
        return false;
    if (placement == &gPlacePreferred) {
        if (gPanelPositionPreference == kPanelsOutsideMainWindow)
            *point = getRulePoint(panel, kRuleRow, gPanelRowPoint.y);
        else
            *point = getRulePoint(panel, kRuleViewTopRight, 0);
    } else if (placement == &gPlaceCentred) {
        *point = getRulePoint(panel, kRuleCentred, 0);
    } else if (placement == &gPlaceScreenTopLeft) {
        *point = getRulePoint(panel, kRuleScreenTopLeft, 0);
    } else if (placement == &gPlaceViewTopRight) {
        *point = getRulePoint(panel, kRuleViewTopRight, 0);
    } else if (placement == &gPlaceFrameTopRight) {
        *point = getRulePoint(panel, kRuleFrameTopRight, 0);
    } else if (placement == &gPlaceBesideView) {
        *point = getRulePoint(panel, kRuleBesideView, 0);
    } else if (placement == &gPlaceBottomRight) {
        *point = getRulePoint(panel, kRuleBottomRight, 0);
    } else if (placement == &gPlaceBottomLeft) {
        *point = getRulePoint(panel, kRuleBottomLeft, 0);
    } else if (placement == &gPanelRowPoint) {
        *point = getRulePoint(panel, kRuleRow, gPanelRowPoint.y);
    } else {
        *point = PlatPoint{placement->x, placement->y};
    }
    return true;
}

void placePanelByRecord(WindowHandle panel, const PanelPlacement* placement)
{
    PlatPoint point;
    if (placement == &gPlaceCentred && panel == kNoWindow)
        return;
    if (getPlacementPoint(panel, placement, &point))
        moveWindowTo(panel, (int16_t)point.x, (int16_t)point.y, 0);
    refreshWindow(panel);
}

// ============================== Opening ==============================

WindowHandle openPanelDialog(int16_t templateId, const char* title,
                             const PanelPlacement* placement)
{
    WindowHandle panel = platCreateDialog(templateId, mainViewWindow(), routePanelMessage, 0);
    if (panel == kNoWindow)
        return kNoWindow;
    setWindowTitle(panel, title ? title : "");
    placePanelByRecord(panel, placement);
    return panel;
}

intptr_t plainDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                         intptr_t lParam)
{
    (void)dialog;
    (void)message;
    (void)wParam;
    (void)lParam;
    return 0;
}

WindowHandle createPlainDialog(int16_t templateId)
{
    return platCreateDialog(templateId, mainViewWindow(), plainDialogProc, 0);
}

// ============================== Bringing tool windows up to date ==============================

void refreshToolPalette()
{
    if (isGreenhouseEdition() || gToolPaletteWindow == kNoWindow)
        return;
    refreshWindow(gToolPaletteWindow);
    bringWindowToFront(gToolPaletteWindow);
}

void refreshSecondToolPanel()
{
    if (gSecondToolPanel == kNoWindow)
        return;
    refreshWindow(gSecondToolPanel);
    bringWindowToFront(gSecondToolPanel);
}

// Repaints and raises a result window when it is open; its picture is redrawn by its
// own paint routine.
static void refreshResultWindow(WindowHandle window)
{
    if (window == kNoWindow)
        return;
    refreshWindow(window);
    bringWindowToFront(window);
}

void refreshCurvePlotWindow() { refreshResultWindow(gCurvePlotWindow); }
void refreshSectionDiagramWindow() { refreshResultWindow(gClippingPanel); }
void refreshFrameSectionWindow() { refreshResultWindow(gFrameSectionWindow); }
void refreshDynamicResponseWindow() { refreshResultWindow(gDynamicResponseWindow); }
void refreshAerialWindow() { refreshResultWindow(gAerialWindow); }
