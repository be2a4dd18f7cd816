// The notice box and the other standard boxes (information, warning, solve status), the
// hover-tip wrappers every modal box runs inside, and the orderly abort that ends the
// fatal failure paths (allocation failure, an unreadable model). Called from every
// subsystem; the boxes are the platform's message box.
#include <cstdio>

#include "shell/window_handles.h"
#include "core/services.h"
#include "platform/message_box.h"
#include "platform/system.h"
#include "platform/window.h"
#include "shell/notices.h"
#include "shell/panel_windows.h"
#include "shell/shell.h"

static const char kNoticeTitle[] = "Notice";            // title of the notice boxes
static const char kWarningTitle[] = "Warning";          // title of the warning box
static const char kSolveStatusTitle[] = "Solve Status"; // title of the solver's status box

// Shows the warning box "Notice" with an O.K. button over the frame window and waits
// for the user. The quiet-update flag is raised around the box so that the windows
// behind it ignore the messages the box provokes.
void showNotice(const char* text)
{
    if (gNoticesMuted)
        return;
    gQuietUpdate = 1;
    suspendHoverInfo();
    platMessageBox(gFrameWindow, text ? text : "", kNoticeTitle, kMbOk | kMbIconWarning);
    resumeHoverInfo();
    gQuietUpdate = 0;
}

// The information box: shown even while notices are muted, without the quiet flag.
int showInfoNotice(const char* text)
{
    return platMessageBox(gFrameWindow, text ? text : "", kNoticeTitle, kMbOk | kMbIconInformation);
}

int showWarningBox(const char* text)
{
    return platMessageBox(gFrameWindow, text ? text : "", kWarningTitle, kMbOk | kMbIconWarning);
}

void showSolveStatus(const char* text)
{
    gQuietUpdate = 1;
    suspendHoverInfo();
    platMessageBox(gFrameWindow, text ? text : "", kSolveStatusTitle, kMbOk | kMbIconInformation);
    resumeHoverInfo();
    gQuietUpdate = 0;
}

// Whether the first panel slot holds one of the result windows that keep tips of their
// own (yield surface, Mohr circle, shape function, eigen modes, performance curve).
static bool isResultTipWindowInFirstSlot()
{
    WindowHandle panel = gCurrentToolPanel;
    if (panel == kNoWindow)
        return false;
    return panel == gYieldSurfaceWindow || panel == gMohrCircleWindow ||
           panel == gShapeFunctionWindow || panel == gEigenModesWindow ||
           panel == gPerformanceCurveWindow;
}

// Records the item-tip option so that a change made while a box is up does not outlive
// it. The result windows of the first slot keep their own tips and record nothing.
void suspendHoverInfo()
{
    if (isResultTipWindowInFirstSlot())
        return;
    gSavedShowItemTip = gShowItemTip;
    updateItemTip(gCurrentToolPanel, -1);
}

void resumeHoverInfo()
{
    gShowItemTip = gSavedShowItemTip;
}

// Closes both log streams once; a second call finds them null and does nothing.
void closeLogFiles()
{
    if (gLogFile) {
        std::fclose(gLogFile);
        gLogFile = nullptr;
    }
    if (gConvergenceFile) {
        std::fclose(gConvergenceFile);
        gConvergenceFile = nullptr;
    }
}

// Ends the program in order: the logs are closed so that what was written reaches the
// disk, the frame window goes, then the process ends with exit code 0. Nothing of the
// model is saved.
void abortApplication()
{
    closeLogFiles();
    if (gFrameWindow != kNoWindow) {
        gQuietUpdate = 1;
        platDestroyWindow(gFrameWindow);
        gQuietUpdate = 0;
        gFrameWindow = kNoWindow;
    }
    platExitProcess(0);
}
