// The notice box, the hover-tip wrappers every modal box runs inside, and the orderly
// abort that ends the fatal failure paths (allocation failure, an unreadable model).
// Called from every subsystem; the box itself is the platform's message box.
#include <cstdio>

#include "platform/message_box.h"
#include "platform/system.h"
#include "platform/window.h"
#include "shell/shell.h"

static const char kNoticeTitle[] = "Notice"; // title of every notice box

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

// Records the item-tip option so that a change made while the box is up does not
// outlive it; the tool panels' own tips are taken down by their hover handler, which
// sees the quiet flag raised.
void suspendHoverInfo()
{
    gSavedShowItemTip = gShowItemTip;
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
