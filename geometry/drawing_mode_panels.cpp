// The panels of the centre-and-angle arc, the centre-and-radius circle and the B-spline and
// NURBS curve kinds: their templates, opening, controls and closing. Opened by the drawing
// modes and their kind menus; the controls come back through the tool-window router.
#include "geometry/drawing_mode_panels.h"

#include "core/curves.h"
#include "geometry/drawing_modes.h"
#include "interaction/tool_window_router.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/message.h"
#include "platform/static_control.h"
#include "shell/dialog_items.h"
#include "shell/menus.h"
#include "shell/notices.h"
#include "shell/panel_windows.h"
#include "shell/window_dispatch.h"
#include "shell/window_ops.h"

#include <cmath>

WindowHandle gCenterAngleArcPanel = kNoWindow; // closed
WindowHandle gCircleRadiusPanel = kNoWindow;   // closed
WindowHandle gBSplinePanel = kNoWindow;        // closed
WindowHandle gNurbsPanel = kNoWindow;          // closed

// ---- Templates ----------------------------------------------------------------------------

static const PlatDialogItem kCenterAngleArcItems[] = {
    {kClassStatic, 65535, "Degree", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, 2, "", kEsAutoHScroll | kWsBorder | kWsTabStop, 0, 0, 0, 0},
    {kClassButton, 1, "Make Circle", kBsPushButton | kWsTabStop, 0, 0, 0, 0},
};
static const PlatDialogItem kCircleRadiusItems[] = {
    {kClassStatic, 65535, "Radius", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, 2, "", kEsAutoHScroll | kWsBorder | kWsTabStop, 0, 0, 0, 0},
    {kClassButton, 1, "Make Circle", kBsPushButton | kWsTabStop, 0, 0, 0, 0},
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
    setDialogItemNumber(gCenterAngleArcPanel, 2, gArcAngle);
    refreshCenterAngleArcButton();
    gCurrentToolPanel = gCenterAngleArcPanel;
    gAngleWarningShown = 0;
}

void handleCenterAngleArcPanel(int16_t id)
{
    if (id == 1) {
        finishDrawnCurve();
        refreshCenterAngleArcButton();
        gAngleWarningShown = 0;
        return;
    }
    if (id != 2)
        return;
    double angle;
    if (getDialogItemNumber(gCenterAngleArcPanel, 2, &angle) && angle > -360.0 && angle < 360.0) {
        gArcAngle = angle;
        gAngleWarningShown = 0;
    } else if (!gAngleWarningShown) {
        gAngleWarningShown = 1;
        showNotice("Invalid angle. Out of allowable range.");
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
    MenuHandle menu = getMenuHandle(512);
    if (menu)
        for (int i = 1; i <= 10; i++)
            checkMenuItemAt(menu, i, i == 1);
}

void closeCenterAngleArcPanel()
{
    if (gCenterAngleArcPanel == kNoWindow)
        return;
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
    setDialogItemNumber(gCircleRadiusPanel, 2, gCircleRadius);
    gDrawPointCount = 2;
    refreshCircleRadiusButton();
    gCurrentToolPanel = gCircleRadiusPanel;
}

void handleCircleRadiusPanel(int16_t id)
{
    if (id == 1) {
        finishDrawnCurve();
        refreshCircleRadiusButton();
        return;
    }
    if (id != 2)
        return;
    double radius;
    if (getDialogItemNumber(gCircleRadiusPanel, 2, &radius))
        gCircleRadius = radius;
    if (gDefiningPointCount > 0)
        refreshRubberBand(gDefiningPointCount, gDefiningPointCount, 1, 0);
}

void closeCircleRadiusPanel()
{
    if (gCircleRadiusPanel == kNoWindow)
        return;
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

static void routeCenterAngleArc(WindowHandle, int16_t id, int16_t) { handleCenterAngleArcPanel(id); }
static void routeCircleRadius(WindowHandle, int16_t id, int16_t) { handleCircleRadiusPanel(id); }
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
