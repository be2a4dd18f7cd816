// The panels of the centre-and-angle arc, the centre-and-radius circle and the B-spline and
// NURBS curve kinds: their templates, opening, controls and closing. Opened by the drawing
// modes and their kind menus; the controls come back through the tool-window router.
#include "geometry/drawing_modes.h"

#include "core/objects.h"
#include "interaction/edit_mode.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/message.h"
#include "platform/static_control.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "shell/windows.h"

#include <cmath>

WindowHandle gCenterAngleArcPanel = kNoWindow; // closed
WindowHandle gCircleRadiusPanel = kNoWindow;   // closed
WindowHandle gBSplinePanel = kNoWindow;        // closed
WindowHandle gNurbsPanel = kNoWindow;          // closed

// ---- Templates ----------------------------------------------------------------------------

// "Make Circle" is the panels' default button: Return presses it (keyboard hook).
static const PlatDialogItem kCenterAngleArcItems[] = {
    {kClassStatic, 65535, "Degree", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, 2, "", kEsAutoHScroll | kWsBorder | kWsTabStop, 0, 0, 0, 0},
    {kClassButton, 1, "Make Circle", kBsDefPushButton | kWsTabStop, 0, 0, 0, 0},
};
static const PlatDialogItem kCircleRadiusItems[] = {
    {kClassStatic, 65535, "Radius", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, 2, "", kEsAutoHScroll | kWsBorder | kWsTabStop, 0, 0, 0, 0},
    {kClassButton, 1, "Make Circle", kBsDefPushButton | kWsTabStop, 0, 0, 0, 0},
};
static const PlatDialogItem kDegreeItems[] = {
    {kClassStatic, 65535, "Degree", kSsLeft, 0, 0, 0, 0},
    {kClassComboBox, 3, nullptr, kCbsDropDownList | kWsVScroll | kWsTabStop, 0, 0, 0, 0},
};

static const PlatDialogTemplate kDrawPanelTemplates[] = {
    {kCenterAngleArcPanelTemplate, kWsPopup | kWsCaption | kWsSysMenu, "Center & Angle Arc", nullptr, 8, 0, 0,
     kCenterAngleArcItems, 3},
    {kCircleRadiusPanelTemplate, kWsPopup | kWsCaption | kWsSysMenu, "Circle Radius", nullptr, 8, 0, 0,
     kCircleRadiusItems, 3},
    {kBSplinePanelTemplate, kWsPopup | kWsCaption | kWsSysMenu, "B-Spline Curve", nullptr, 8, 0, 0, kDegreeItems, 2},
    {kNurbsPanelTemplate, kWsPopup | kWsCaption | kWsSysMenu, "NURBS Curve", nullptr, 8, 0, 0, kDegreeItems, 2},
};

// Routes the panels' controls and closes (once).
static void registerDrawPanels();

// ---- Typed entries ------------------------------------------------------------------------
// The number field of the two circle panels (control 2) takes its value while the user
// types, so that the rubber band follows; the entry ends when the field loses the focus or
// "Make Circle" acts. Then the whole text must be one number (in range for the angle):
// otherwise the field's notice is shown, the value from before the entry comes back and
// the field shows it again. The notice waits for the end of the entry, so no keystroke is
// lost to it and no partly typed number (the "1e3" of "1e308999") is kept.

// One entry of a panel's number field.
struct PanelNumberEntry {
    bool open;     // the user changed the text since the field last showed the value
    double before; // the value in force when the entry began
};

static PanelNumberEntry sAngleEntry = {false, 0.0};  // the Degree field
static PanelNumberEntry sRadiusEntry = {false, 0.0}; // the Radius field

static const int32_t kPanelNumberField = 2; // the number field of both circle panels

// True for an angle the centre and angle arc takes.
static bool isAllowedAngle(double angle)
{
    return angle > -360.0 && angle < 360.0;
}

// The panel's field: limited to what its reader takes whole.
static void limitPanelField(WindowHandle panel)
{
    platSendDlgItemMessage(panel, kPanelNumberField, kEmLimitText, (uintptr_t)(kDialogTextSize - 1), 0);
}

// Ends a refused entry: the value from before, shown again and selected in the field
// (given the focus back when `refocus`), and the rubber band with it.
static void refuseFieldEntry(WindowHandle panel, double before, bool refocus)
{
    setDialogItemNumber(panel, kPanelNumberField, before);
    WindowHandle field = platGetDlgItem(panel, kPanelNumberField);
    if (refocus && field != kNoWindow)
        platSetFocus(field);
    if (field != kNoWindow)
        platSendMessage(field, kEmSetSel, 0, -1);
    if (gDefiningPointCount > 0)
        refreshRubberBand(gDefiningPointCount, gDefiningPointCount, 1, 0);
}

// The end of the angle's entry; false when it was refused.
static bool endAngleEntry(bool refocus)
{
    if (!sAngleEntry.open || gCenterAngleArcPanel == kNoWindow)
        return true;
    sAngleEntry.open = false;
    double angle;
    if (getDialogItemWholeNumber(gCenterAngleArcPanel, kPanelNumberField, &angle) && isAllowedAngle(angle)) {
        gArcAngle = angle;
        gAngleWarningShown = 0;
        return true;
    }
    gArcAngle = sAngleEntry.before;
    if (!gAngleWarningShown) {
        gAngleWarningShown = 1;
        showNotice("Invalid angle. Out of allowable range.");
    }
    refuseFieldEntry(gCenterAngleArcPanel, gArcAngle, refocus);
    return false;
}

// The end of the radius's entry; false when it was refused.
static bool endRadiusEntry(bool refocus)
{
    if (!sRadiusEntry.open || gCircleRadiusPanel == kNoWindow)
        return true;
    sRadiusEntry.open = false;
    double radius;
    if (getDialogItemWholeNumber(gCircleRadiusPanel, kPanelNumberField, &radius)) {
        gCircleRadius = radius;
        return true;
    }
    gCircleRadius = sRadiusEntry.before;
    showNotice(kInvalidNumberNotice);
    refuseFieldEntry(gCircleRadiusPanel, gCircleRadius, refocus);
    return false;
}

// ---- Center & Angle Arc -------------------------------------------------------------------

void refreshCenterAngleArcButton()
{
    if (gCenterAngleArcPanel == kNoWindow)
        return;
    if (gDefiningPointCount >= 2)
        enableDialogItem(gCenterAngleArcPanel, 1);
    else
        disableDialogItem(gCenterAngleArcPanel, 1);
}

void openCenterAngleArcPanel()
{
    registerDrawPanels();
    if (gCenterAngleArcPanel == kNoWindow)
        gCenterAngleArcPanel = openPanelDialog(kCenterAngleArcPanelTemplate, "Center & Angle Arc", &gPlaceViewTopRight);
    if (gCenterAngleArcPanel == kNoWindow)
        return;
    gArcAngle = 90.0;
    sAngleEntry.open = false;
    limitPanelField(gCenterAngleArcPanel);
    setDialogItemNumber(gCenterAngleArcPanel, kPanelNumberField, gArcAngle);
    refreshCenterAngleArcButton();
    gCurrentToolPanel = gCenterAngleArcPanel;
    gAngleWarningShown = 0;
}

void handleCenterAngleArcPanel(int16_t id, int16_t notification)
{
    if (id == 1) {
        if (!endAngleEntry(true))
            return; // the arc waits for an angle it can take
        finishDrawnCurve();
        refreshCenterAngleArcButton();
        gAngleWarningShown = 0;
        return;
    }
    if (id != kPanelNumberField)
        return;
    if (notification == kEnKillFocus) {
        endAngleEntry(false);
        return;
    }
    if (notification != kEnChange || isReturnKeyDown(gCenterAngleArcPanel, id, 0))
        return;
    if (!sAngleEntry.open) { // a new entry, which may be told once
        sAngleEntry.open = true;
        sAngleEntry.before = gArcAngle;
        gAngleWarningShown = 0;
    }
    double angle;
    if (getDialogItemWholeNumber(gCenterAngleArcPanel, kPanelNumberField, &angle) && isAllowedAngle(angle)) {
        gArcAngle = angle;
        gAngleWarningShown = 0;
    }
    if (gDefiningPointCount > 0)
        refreshRubberBand(gDefiningPointCount, gDefiningPointCount, 1, 0);
}

// The common close: destroy, forget, reset the picked points.
static void closeDrawPanel(WindowHandle* panel)
{
    if (*panel == kNoWindow)
        return;
    WindowHandle window = *panel;
    *panel = kNoWindow;
    if (gCurrentToolPanel == window)
        gCurrentToolPanel = kNoWindow;
    destroyWindowQuietly(window);
    resetPickedPoints();
}

// Closing a circle panel puts the Circle mode back to "Arc".
static void setCircleKindBackToArc()
{
    gCircleKind = 10;
    gDrawCurveType = 10;
    gDrawPointCount = 3;
    MenuHandle menu = getMenuHandle(kMenuCircle);
    if (menu)
        for (int i = 1; i <= 10; i++)
            checkMenuItemAt(menu, i, i == 1);
}

void closeCenterAngleArcPanel()
{
    if (gCenterAngleArcPanel == kNoWindow)
        return;
    sAngleEntry.open = false;
    closeDrawPanel(&gCenterAngleArcPanel);
    setCircleKindBackToArc();
}

// ---- Circle Radius ------------------------------------------------------------------------

void refreshCircleRadiusButton()
{
    if (gCircleRadiusPanel == kNoWindow)
        return;
    if (gDefiningPointCount >= 1)
        enableDialogItem(gCircleRadiusPanel, 1);
    else
        disableDialogItem(gCircleRadiusPanel, 1);
}

void openCircleRadiusPanel()
{
    registerDrawPanels();
    if (gCircleRadiusPanel == kNoWindow)
        gCircleRadiusPanel = openPanelDialog(kCircleRadiusPanelTemplate, "Circle Radius", &gPlaceViewTopRight);
    if (gCircleRadiusPanel == kNoWindow)
        return;
    if (gDefiningPointCount >= 2 && gDefiningPoints[0] && gDefiningPoints[1]) {
        double sum = 0.0;
        for (int i = 0; i < 3; i++) {
            double d = gDefiningPoints[1]->pos[i] - gDefiningPoints[0]->pos[i];
            sum += d * d;
        }
        gCircleRadius = std::sqrt(sum);
    }
    sRadiusEntry.open = false;
    limitPanelField(gCircleRadiusPanel);
    setDialogItemNumber(gCircleRadiusPanel, kPanelNumberField, gCircleRadius);
    gDrawPointCount = 2;
    refreshCircleRadiusButton();
    gCurrentToolPanel = gCircleRadiusPanel;
}

void handleCircleRadiusPanel(int16_t id, int16_t notification)
{
    if (id == 1) {
        if (!endRadiusEntry(true))
            return;
        finishDrawnCurve();
        refreshCircleRadiusButton();
        return;
    }
    if (id != kPanelNumberField)
        return;
    if (notification == kEnKillFocus) {
        endRadiusEntry(false);
        return;
    }
    if (notification != kEnChange || isReturnKeyDown(gCircleRadiusPanel, id, 0))
        return;
    if (!sRadiusEntry.open) {
        sRadiusEntry.open = true;
        sRadiusEntry.before = gCircleRadius;
    }
    double radius;
    if (getDialogItemWholeNumber(gCircleRadiusPanel, kPanelNumberField, &radius))
        gCircleRadius = radius; // no range: the radius is taken as typed
    if (gDefiningPointCount > 0)
        refreshRubberBand(gDefiningPointCount, gDefiningPointCount, 1, 0);
}

void closeCircleRadiusPanel()
{
    if (gCircleRadiusPanel == kNoWindow)
        return;
    sRadiusEntry.open = false;
    closeDrawPanel(&gCircleRadiusPanel);
    setCircleKindBackToArc();
}

void refreshDrawPanelButton()
{
    if (gCurrentToolPanel == kNoWindow)
        return;
    if (gCurrentToolPanel == gCenterAngleArcPanel)
        refreshCenterAngleArcButton();
    else if (gCurrentToolPanel == gCircleRadiusPanel)
        refreshCircleRadiusButton();
}

// ---- B-Spline and NURBS -------------------------------------------------------------------

void fillDegreeCombo(WindowHandle panel)
{
    WindowHandle combo = platGetDlgItem(panel, 3);
    if (combo == kNoWindow)
        return;
    platSendMessage(combo, kCbSetItemHeight, (uintptr_t)-1, 18);
    platSendMessage(combo, kCbSetItemHeight, 0, 16);
    static const char* const kDegrees[4] = {"2nd (Quadratic)", "3rd (Cubic)", "4th (Quartic)", "5th (Quintic)"};
    for (const char* text : kDegrees)
        addComboText(combo, text);
    platSendMessage(combo, kCbSetCurSel, (uintptr_t)(gDefaultSplineDegree - 1 >= 0 ? gDefaultSplineDegree - 1 : 0), 0);
}

void applyDegreeChoice(WindowHandle panel, int16_t notification)
{
    if (notification != kCbnSelChange)
        return;
    intptr_t index = platSendDlgItemMessage(panel, 3, kCbGetCurSel, 0, 0);
    if (index < 0)
        return;
    gDefaultSplineDegree = (uint8_t)(index + 2);
    if (gDefiningPointCount > 0)
        refreshRubberBand(gDefiningPointCount, gDefiningPointCount, 1, 0);
}

// Opens a degree panel into *panel.
static void openDegreePanel(WindowHandle* panel, int16_t templateId, const char* title)
{
    registerDrawPanels();
    if (*panel == kNoWindow)
        *panel = openPanelDialog(templateId, title, &gPlaceViewTopRight);
    if (*panel == kNoWindow)
        return;
    fillDegreeCombo(*panel);
    gCurrentToolPanel = *panel;
}

void openBSplinePanel() { openDegreePanel(&gBSplinePanel, kBSplinePanelTemplate, "B-Spline Curve"); }
void openNurbsPanel() { openDegreePanel(&gNurbsPanel, kNurbsPanelTemplate, "NURBS Curve"); }

void handleBSplinePanel(int16_t id, int16_t notification)
{
    if (id == 3)
        applyDegreeChoice(gBSplinePanel, notification);
}

void handleNurbsPanel(int16_t id, int16_t notification)
{
    if (id == 3)
        applyDegreeChoice(gNurbsPanel, notification);
}

void closeBSplinePanel() { closeDrawPanel(&gBSplinePanel); }
void closeNurbsPanel() { closeDrawPanel(&gNurbsPanel); }

// ---- Routing ------------------------------------------------------------------------------

static void routeCenterAngleArc(WindowHandle, int16_t id, int16_t notification) { handleCenterAngleArcPanel(id, notification); }
static void routeCircleRadius(WindowHandle, int16_t id, int16_t notification) { handleCircleRadiusPanel(id, notification); }
static void routeBSpline(WindowHandle, int16_t id, int16_t notification) { handleBSplinePanel(id, notification); }
static void routeNurbs(WindowHandle, int16_t id, int16_t notification) { handleNurbsPanel(id, notification); }
static void closeCenterAngleArcRoute(int16_t) { closeCenterAngleArcPanel(); }
static void closeCircleRadiusRoute(int16_t) { closeCircleRadiusPanel(); }
static void closeBSplineRoute(int16_t) { closeBSplinePanel(); }
static void closeNurbsRoute(int16_t) { closeNurbsPanel(); }

static void registerDrawPanels()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    platRegisterDialogTemplates(kDrawPanelTemplates, 4);
    addToolWindowRoute(&gCenterAngleArcPanel, routeCenterAngleArc);
    addToolWindowRoute(&gCircleRadiusPanel, routeCircleRadius);
    addToolWindowRoute(&gBSplinePanel, routeBSpline);
    addToolWindowRoute(&gNurbsPanel, routeNurbs);
    addPanelCloseRoute(&gCenterAngleArcPanel, closeCenterAngleArcRoute);
    addPanelCloseRoute(&gCircleRadiusPanel, closeCircleRadiusRoute);
    addPanelCloseRoute(&gBSplinePanel, closeBSplineRoute);
    addPanelCloseRoute(&gNurbsPanel, closeNurbsRoute);
}
