// The rules that decide after every command which palette buttons are usable: by the
// open tool windows, by the model and by the toggles, ending with the pictures.
// Called through refreshToolButtonStates by the command dispatcher, the edit-mode
// machine, the palette commands, the panel procedure and the close dispatch.
//
// Design notes: a tool window is recognised by its handle global where it has one, else
// by its title (the panels of the mesh and modelling commands carry fixed titles). The
// rules run in a fixed order and a later rule overrides an earlier one for the same
// button, so the order below is part of the behaviour.
#include <cstring>

#include "app/startup.h"
#include "attributes/attribute_panels.h"
#include "attributes/property_assignment.h"
#include "core/defaults.h"
#include "geometry/drawing_modes.h"
#include "geometry/grid.h"
#include "interaction/edit_mode.h"
#include "mesh/mesh_menu.h"
#include "model/sets.h"
#include "model/analysis_settings.h"
#include "model/result_state.h"
#include "platform/window.h"
#include "post/result_views.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/gl_picture.h"
#include "view/view_menu.h"
#include "view/view_redraw.h"

// ---- Helpers ---------------------------------------------------------------------------

static void disableButtons(const int32_t* buttons, int count)
{
    for (int i = 0; i < count; i++)
        storeToolButtonEnableState(buttons[i], kToolEnableOff);
}

static void enableButtons(const int32_t* buttons, int count)
{
    for (int i = 0; i < count; i++)
        storeToolButtonEnableState(buttons[i], kToolEnableOn);
}

static void disableRange(int32_t first, int32_t last)
{
    for (int32_t b = first; b <= last; b++)
        storeToolButtonEnableState(b, kToolEnableOff);
}

#define DISABLE(...)                                                              \
    do {                                                                          \
        static const int32_t list[] = {__VA_ARGS__};                              \
        disableButtons(list, (int)(sizeof list / sizeof list[0]));                \
    } while (0)
#define ENABLE(...)                                                               \
    do {                                                                          \
        static const int32_t list[] = {__VA_ARGS__};                              \
        enableButtons(list, (int)(sizeof list / sizeof list[0]));                 \
    } while (0)

// True when the window exists and its title is `title`.
static bool windowTitleIs(WindowHandle window, const char* title)
{
    if (window == kNoWindow || !platIsWindow(window))
        return false;
    char text[128];
    platGetWindowText(window, text, (int)sizeof text);
    return strcmp(text, title) == 0;
}

// True when a window with the title is open anywhere.
static bool isWindowOpen(const char* title)
{
    return platFindWindow(nullptr, title) != kNoWindow;
}

static bool isDrawingToolWindow(WindowHandle panel)
{
    static const char* const kTitles[] = {"Center & Angle Arc", "Circle Radius", "Sphere",
                                          "MURBS Surface", "Cylinder", "Torus"};
    if (panel != kNoWindow && panel == gLineConstraintPanel)
        return true;
    for (const char* title : kTitles)
        if (windowTitleIs(panel, title))
            return true;
    return false;
}

// ---- Rules by tool window --------------------------------------------------------------

// The "Boundary" window: node, curve and surface-mesh picks by analysis type.
static void applyBoundaryWindowRules()
{
    DISABLE(12, 13, 15, 16, 17, 18);
    ENABLE(10);
    switch (gAnalysisType) {
    case 5: case 12: case 15: ENABLE(11, 14); break;
    case 0: case 1: case 2: case 3: case 4: case 6: case 7: case 8: case 9: case 10: case 11:
    case 13: case 14: case 21: case 22:
        ENABLE(11);
        DISABLE(14);
        break;
    default: break;
    }
}

static void applyPlanePropertyRules()
{
    DISABLE(10, 11, 12, 15, 18);
    ENABLE(14);
}

static void applyVolumePropertyRules()
{
    DISABLE(10, 11, 12, 14);
    ENABLE(15, 18);
}

// The "Property" window: the picks that fit the element type of the edited set.
static void applyPropertyWindowRules()
{
    DISABLE(13);
    if (!gEditedPropertySet)
        return;
    switch (gEditedPropertySet->elementType) {
    case 0: case 1: case 2: case 3: case 4: case 10: case 11: case 13: case 14:
        applyPlanePropertyRules();
        break;
    case 5: case 12: case 15: applyVolumePropertyRules(); break;
    case 29:
        if (gAnalysisDimension == 2)
            applyPlanePropertyRules();
        else
            applyVolumePropertyRules();
        break;
    case 6: case 7: case 8: case 9: case 21: case 22:
        ENABLE(11, 16);
        DISABLE(10, 12, 14, 15, 17, 18);
        break;
    case 24:
        DISABLE(10, 12, 14, 15, 16, 17, 18);
        ENABLE(11);
        break;
    case 28: case 23: case 26: case 32: case 33:
        DISABLE(10, 11, 12, 15, 16, 17, 18);
        ENABLE(14);
        break;
    case 27: case 37: DISABLE(12, 15, 16, 17, 18); break;
    case 16: case 17: case 18: case 19: case 20: case 25: case 30: case 31: case 34: case 35:
    case 36:
        DISABLE(10, 12, 14, 15, 16, 17, 18);
        ENABLE(11);
        break;
    default: break;
    }
}

// The "Flow Discharge" window: curve or surface picks by the model's kind.
static void applyFlowDischargeRules()
{
    if (gGeometricKind == kGeometricKindVolume) {
        ENABLE(14, 27);
        DISABLE(1, 11, 19);
    } else {
        ENABLE(1, 11, 19);
        DISABLE(14);
    }
    DISABLE(10, 12, 13, 15, 16, 17, 18);
}

// The current mesh command's window.
static void applyMeshCommandWindowRules()
{
    WindowHandle window = gMeshCommandWindow;
    if (windowTitleIs(window, "Auto Mesh(Volume)")) {
        DISABLE(11, 12, 16, 17, 18);
        ENABLE(15);
    } else if (windowTitleIs(window, "Auto Mesh(Primitive)")) {
        DISABLE(11, 14);
        ENABLE(12);
    } else if (!windowTitleIs(window, "Dup & Revolve") && !windowTitleIs(window, "Dup & Move") &&
               !windowTitleIs(window, "Dup & Mirror")) {
        DISABLE(12, 15, 18);
        if (!windowTitleIs(window, "Dup & Move Normal"))
            DISABLE(14);
        if (!windowTitleIs(window, "Auto Mesh(Surface)") && !windowTitleIs(window, "4 Edge Surf"))
            DISABLE(13);
    }
}

// The rules of step 6 for the current tool panel.
static void applyToolPanelRules(WindowHandle panel)
{
    bool flowDischarge = panel == gFlowDischargePanel;
    bool meshWindow = gMeshCommandWindow != kNoWindow && panel == gMeshCommandWindow;
    bool filletOrPlane = windowTitleIs(panel, "Fillet") || windowTitleIs(panel, "Construct Plane");
    if (windowTitleIs(panel, "Boundary"))
        applyBoundaryWindowRules();
    if (windowTitleIs(panel, "Property"))
        applyPropertyWindowRules();
    if (!isDrawingToolWindow(panel)) {
        disableRange(1, 9);
        DISABLE(19, 20);
    }
    if (flowDischarge)
        applyFlowDischargeRules();
    if (meshWindow || filletOrPlane)
        DISABLE(10, 16, 17, 18);
    if (windowTitleIs(panel, "Edge to Curve")) {
        disableRange(10, 15);
        DISABLE(18);
    }
    if (filletOrPlane)
        DISABLE(12, 13, 14, 15, 18);
    if (meshWindow)
        applyMeshCommandWindowRules();
    if (windowTitleIs(panel, "Twist Vol")) {
        DISABLE(11);
    } else if (isWindowOpen("Extr To XYZ Plane")) {
        DISABLE(11);
        ENABLE(14);
    }
    if (!windowTitleIs(panel, "Volume Info") && !windowTitleIs(panel, "Surface Info")) {
        disableRange(22, 26);
        if (!(gFlowDischargePanel != kNoWindow && gAnalysisType == kAnalysisSeepageVolume))
            DISABLE(27);
    }
    if (!isDrawingToolWindow(panel) && !meshWindow)
        DISABLE(28, 29);
    if (windowTitleIs(panel, "Mesh Deformation"))
        DISABLE(12, 13, 15, 16, 17, 18);
}

// ---- Rules by model --------------------------------------------------------------------

static bool isEducationalWindowOpen()
{
    return gSystemEquationDemoWindow != kNoWindow || gAdaptiveProcessWindow != kNoWindow ||
           gActiveAuxWindow != kNoWindow;
}

static void applyModelRules()
{
    if (gGeometricKind == kGeometricKindLine) {
        DISABLE(6, 7, 8, 9, 12, 13, 14, 20);
        disableRange(22, 27);
    }
    if (gCurrentToolPanel == kNoWindow && isEducationalWindowOpen()) {
        disableRange(1, 30);
        switch (gGeometricKind) {
        case 0: case 2: ENABLE(10, 16, 17); DISABLE(18); break;
        case 1: ENABLE(10, 16); DISABLE(17, 18); break;
        case 3: ENABLE(10, 16, 17, 18); break;
        default: ENABLE(10); break;
        }
    }
    if (gGeometricKind == kGeometricKindLine || gAnalysisDimension == 2)
        DISABLE(15, 18);
    if (gViewDisplayMode == 3)
        DISABLE(28, 29);
    storeToolButtonEnableState(30, gThreeDCursorOn ? kToolEnablePressed : kToolEnableOn);
    storeToolButtonEnableState(31, gGridPlaneZOn ? kToolEnablePressed : kToolEnableOn);
    storeToolButtonEnableState(32, gGridPlaneXOn ? kToolEnablePressed : kToolEnableOn);
    storeToolButtonEnableState(33, gGridPlaneYOn ? kToolEnablePressed : kToolEnableOn);
}

// Hands every button's decided enable digit to its toolbar.
static void sendEnableStates()
{
    for (int32_t button = 1; button <= gToolButtonCount && button < kToolButtonLimit; button++)
        setToolButtonEnableState(button, getToolButtonEnableState(button));
}

// ---- The rule set ----------------------------------------------------------------------

void refreshToolButtonStates()
{
    if (isSectionSketchActive())
        return;
    if (gMainViewWindow == kNoWindow) {
        disableRange(1, gToolButtonCount);
    } else {
        for (int32_t button = 1; button <= gToolButtonCount; button++)
            storeToolButtonEnableState(button, kToolEnableOn);
        bool flowPathOpen = isWindowOpen("Flow Path");
        if (gPictureKind != kPictureContour && gPictureKind != kPictureIsoSurface && gPictureKind != kPictureSurfacePlot && !flowPathOpen &&
            gEditMode == kEditModeMarkContour && gCurrentModeId != -322 && gCurrentModeId != -323) {
            setEditMode(kEditModeSelectCurve); // refreshes the buttons itself
            return;
        }
        storeToolButtonEnableState(21, hasSolutionResults() ? kToolEnableOn : kToolEnableOff);
        bool lightSource = gSecondToolPanel != kNoWindow && gSecondToolPanel == gLightSourceDialog;
        if (!lightSource) {
            if (gSecondToolPanel != kNoWindow && gSecondToolPanel == gStagePanel)
                DISABLE(12, 13);
            if (gCurrentToolPanel != kNoWindow)
                applyToolPanelRules(gCurrentToolPanel);
        }
        applyModelRules();
        sendEnableStates();
        pressModeButton(gEditMode);
        if (gExtendedToolPalette)
            setToolButtonEnableState(59, gDocumentModified ? kToolEnableOn : kToolEnableOff);
    }
    if (gMainViewWindow == kNoWindow)
        sendEnableStates();
    refreshToolButtonPictures();
}
