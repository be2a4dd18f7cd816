// Close dispatch by window and the table of window routines: the model view's close asks
// the document question, the result and educational windows close through their owners,
// and modeless panels close through the clean-up of the command that owns them. Called by
// the view window procedures, the shared panel procedure, the document close and solving.
#include "app/window_dispatch.h"

#include "attributes/attribute_panels.h"
#include "shell/shell.h"
#include "interaction/edit_mode.h"
#include "app/curve_division_menu.h"
#include "app/documents.h"
#include "shell/windows.h"
#include "app/window_dispatch_internal.h"
#include "view/view_redraw.h"

int16_t gClickState = 0; // no press yet

// ---- Window routine table -----------------------------------------------------------------

const int kWindowRoutesCapacity = 64; // windows with routines of their own, with room

// The windows the dispatchers know from the start, in the order of the press, paint and
// close tables; their owners fill the routines.
static WindowRoutes sWindows[kWindowRoutesCapacity] = {
    {&gMainViewWindow, kPressDirect, nullptr, paintMainView, nullptr, nullptr}, // presses go to viewClickInModelView
    {&gAerialWindow, kPressDirect, nullptr, nullptr, nullptr, nullptr},
    {&gCurvePlotWindow, kPressDirect, nullptr, nullptr, nullptr, nullptr},
    {&gSystemEquationDemoWindow, kPressDirect, nullptr, nullptr, nullptr, nullptr},
    {&gElementStiffnessWindow, kPressDirect, nullptr, nullptr, nullptr, nullptr},
    {&gAdaptiveProcessWindow, kPressDirect, nullptr, nullptr, nullptr, nullptr},
    {&gRecoveryTextWindow, kPressDirect, nullptr, nullptr, nullptr, nullptr},
    {&gRecoveryWindow, kPressDirect, nullptr, nullptr, nullptr, nullptr},
    {&gAnimationWindow, kPressDirect, nullptr, nullptr, nullptr, nullptr},
    {&gDynamicResponseWindow, kPressInToolPanel, nullptr, nullptr, nullptr, nullptr},
    {&gTimeHistoryStepViewWindow, kPressInToolPanel, nullptr, nullptr, nullptr, nullptr},
    {&gShapeFunctionWindow, kPressInToolPanel, nullptr, nullptr, nullptr, nullptr},
    {&gEigenModesWindow, kPressInToolPanel, nullptr, nullptr, nullptr, nullptr},
    {&gPerformanceCurveWindow, kPressInToolPanel, nullptr, nullptr, nullptr, nullptr},
    {&gSunshinePictureWindow, kPressInToolPanel, nullptr, nullptr, nullptr, nullptr},
    {&gStageStepViewWindow, kPressInToolPanel, nullptr, nullptr, nullptr, nullptr},
    {&gClippingPanel, kPressInToolPanel, nullptr, nullptr, nullptr, nullptr},
    {&gMohrCircleWindow, kPressInToolPanel, nullptr, nullptr, nullptr, nullptr},
    {&gYieldSurfaceWindow, kPressInToolPanel, nullptr, nullptr, nullptr, nullptr},
    {&gFrameDiagramWindow, kPressInToolPanel, nullptr, nullptr, nullptr, nullptr},
    {&gFrameSectionWindow, kPressInToolPanel, nullptr, nullptr, nullptr, nullptr},
};
static int sWindowCount = 21; // entries in use

// The entry of the handle global; made (with no routines) when `make` is set and there is room.
static WindowRoutes* entryOfGlobal(const WindowHandle* handleGlobal, bool make)
{
    for (int i = 0; i < sWindowCount; i++)
        if (sWindows[i].handleGlobal == handleGlobal)
            return &sWindows[i];
    if (!make || sWindowCount >= kWindowRoutesCapacity)
        return nullptr;
    sWindows[sWindowCount] = {handleGlobal, kPressDirect, nullptr, nullptr, nullptr, nullptr};
    return &sWindows[sWindowCount++];
}

int setWindowRoutines(const WindowHandle* handleGlobal, int pressKind, WindowRoutine press,
                      WindowRoutine paint, WindowRoutine close)
{
    if (!handleGlobal)
        return 0;
    WindowRoutes* entry = entryOfGlobal(handleGlobal, true);
    if (!entry)
        return 0;
    entry->pressKind = pressKind;
    entry->press = press;
    entry->paint = paint;
    entry->close = close;
    return 1;
}

int setWindowAfterPressRoutine(const WindowHandle* handleGlobal, WindowRoutine afterPress)
{
    if (!handleGlobal)
        return 0;
    WindowRoutes* entry = entryOfGlobal(handleGlobal, true);
    if (!entry)
        return 0;
    entry->afterPress = afterPress;
    return 1;
}

const WindowRoutes* findWindowRoutes(WindowHandle window)
{
    if (window == kNoWindow)
        return nullptr;
    for (int i = 0; i < sWindowCount; i++)
        if (*sWindows[i].handleGlobal == window)
            return &sWindows[i];
    return nullptr;
}

// ---- Panel clean-ups ----------------------------------------------------------------------

// Closes the window through the clean-up of its owner; false when no owner knows it.
static bool closeThroughOwner(WindowHandle window)
{
    if (closePanelThroughRoute(window))
        return true;
    if (window == gStagePanel && hasEditModeService(kCloseStagePanel)) {
        runEditModeService(kCloseStagePanel, 0);
        return true;
    }
    if (window == gObjectListViewWindow && hasEditModeService(kCloseObjectListViewUnlessKept)) {
        runEditModeService(kCloseObjectListViewUnlessKept, 0);
        return true;
    }
    return false;
}

void closePanelByHandle(WindowHandle window)
{
    if (window == kNoWindow)
        return;
    if (closeThroughOwner(window))
        return;
    destroyWindowQuietly(window);
    gCurrentToolPanel = kNoWindow;
}

// ---- Closing view windows -----------------------------------------------------------------

// A window with no owner of its own: while a tool panel is open it is closed as if it were
// that panel (placed in the first slot when that one is occupied, else the second), and the
// slot gets its panel back.
static void closeAsToolPanel(WindowHandle window)
{
    if (gCurrentToolPanel != kNoWindow) {
        WindowHandle kept = gCurrentToolPanel;
        gCurrentToolPanel = window;
        closePanelByHandle(window);
        gCurrentToolPanel = kept;
    } else if (gSecondToolPanel != kNoWindow) {
        WindowHandle kept = gSecondToolPanel;
        gSecondToolPanel = window;
        closePanelByHandle(window);
        gSecondToolPanel = kept;
    }
}

void closeViewWindow(WindowHandle window)
{
    if (window != kNoWindow && window == gMainViewWindow) {
        if (confirmCloseDocument())
            closeDocument();
    } else if (const WindowRoutes* entry = findWindowRoutes(window)) {
        if (entry->close)
            entry->close(window);
    } else if (window != kNoWindow) {
        if (window == gCurrentToolPanel || window == gSecondToolPanel)
            closePanelByHandle(window);
        else if (window == gObjectListViewWindow)
            runEditModeService(kCloseObjectListViewUnlessKept, 0);
        else if (window == gCurveDivisionWindow)
            closeCurveDivisionWindow();
        else
            closeAsToolPanel(window);
    }
    refreshToolButtonStates();
}
