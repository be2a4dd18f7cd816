// The result state and the edit guard of a solved model. Called by the delete commands of
// mesh objects and the other edit commands before they change a solved model.
#include "solver/result_state.h"

#include <cstdio>

#include "platform/message_box.h"
#include "shell/shell.h"

int16_t gResultState = kResultsNone; // nothing solved at start-up

bool hasSolutionResults()
{
    return gResultState == kResultsPartial || gResultState == kResultsComplete;
}

bool confirmEditDiscardingResults(int geometry, const char* actionText, int16_t subject)
{
    (void)geometry;
    (void)subject;
    if (!hasSolutionResults())
        return true;
    char text[512];
    std::snprintf(text, sizeof text,
                  "Proceeding with this action will erase the solved results!\nAction : %s\n"
                  "Do you want to proceed?",
                  actionText ? actionText : "");
    suspendHoverInfo();
    int answer = platMessageBox(gFrameWindow, text, "Notice", kMbYesNo | kMbIconWarning);
    resumeHoverInfo();
    if (answer != kIdYes)
        return false;
    gResultState = kResultsNone;
    return true;
}
