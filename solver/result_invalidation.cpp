// The edit guard of a solved model and the applying of a confirmed or announced erasure of
// its results. Called through the service slot by the edit commands of every folder, and
// by the edit questions of the shell.
#include "solver/result_invalidation.h"

#include <cstdio>

#include "model/result_state.h"
#include "core/defaults.h"
#include "platform/message_box.h"
#include "shell/shell.h"

bool askEditDiscardingResults(int geometry, const char* actionText, int16_t subject)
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

void invalidateResultsAfterEdit(int16_t subject)
{
    if (!gResultsAffected)
        return;
    gResultsAffected = 0;
    gDocumentModified = 1;
    if (gCoupledAnalysis && subject == 1)
        gFieldResultState = kResultsNone;
    else
        gResultState = kResultsNone;
    gFactorisedMatrixValid = 0;
}
