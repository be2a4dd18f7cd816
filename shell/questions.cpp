// The questions: the Yes/No confirmation box, the O.K./Cancel question, and the two
// questions asked before a set of a solved model is edited, which give way to the edit
// note when the user chose to be notified only. Called by the commands that need the
// user's consent.
#include "shell/questions.h"

#include "core/services.h"
#include "model/diagram_display_options.h"
#include "model/result_state.h"
#include "core/defaults.h"
#include "platform/message_box.h"
#include "shell/message_dialogs.h"
#include "shell/notices.h"
#include "shell/points_keys.h"
#include "shell/shell.h"

uint8_t& gEditErasesResults = gResultsAffected; // the questions' name for the pending-erasure flag
int16_t gAskBeforeAttributeEdit = 0;            // "Notify the status only" by default

static const char kConfirmationTitle[] = "Confirmation"; // title of the Yes/No box

bool askConfirmation(const char* text)
{
    gQuietUpdate = 1;
    suspendHoverInfo();
    int answer = platMessageBox(gFrameWindow, text ? text : "", kConfirmationTitle,
                                kMbYesNo | kMbIconWarning | kMbSetForeground);
    resumeHoverInfo();
    gQuietUpdate = 0;
    return answer == kIdYes;
}

bool askOkCancel(const char* text)
{
    return runMessageDialog(kOkCancelDialog, text) == 1;
}

bool askTriangleAndQuad()
{
    return askOkCancel("Incompatible for the \"Quad only\" option!\nUse\"Triangle and Quad\" option?");
}

// Whether the edit of the subject erases results: in a coupled analysis any edit of a
// non-zero subject counts, otherwise only while results exist (and, for the modify
// question, only when diagrams are not updated instantly).
static void markWhetherEditErasesResults(int16_t subject, bool diagramsInstant)
{
    gEditErasesResults = 0;
    if ((gCoupledAnalysis != 0 && subject != 0) || (hasSolutionResults() && !diagramsInstant))
        gEditErasesResults = hasSolutionResults() ? 1 : 0;
}

int16_t askModifyOrNewSet(const char* line1, const char* line2, int16_t subject)
{
    markWhetherEditErasesResults(subject, gInstantDiagramUpdate != 0);
    beepWarning();
    if (gAskBeforeAttributeEdit) {
        suspendHoverInfo();
        int16_t answer = gEditErasesResults ? runMessageDialogAlt(kModifyOrNewErasedDialog, line1)
                                            : runMessageDialog(kModifyOrNewDialog, line1);
        resumeHoverInfo();
        if (answer == kEditModify || answer == kEditNewSet)
            eraseResultsOfEdit(subject);
        return answer;
    }
    openEditNote(gEditErasesResults ? kErasedEditNoteDialog : kEditNoteDialog, line1, line2);
    eraseResultsOfEdit(subject);
    return kEditModify;
}

bool askGenerateNewSet(const char* line1, const char* line2, int16_t subject)
{
    gEditErasesResults = 0;
    if (gInstantDiagramUpdate)
        return true;
    markWhetherEditErasesResults(subject, false);
    beepWarning();
    if (gAskBeforeAttributeEdit) {
        suspendHoverInfo();
        int16_t answer = gEditErasesResults ? runMessageDialogAlt(kNewSetErasedDialog, line1)
                                            : runMessageDialog(kNewSetDialog, line1);
        resumeHoverInfo();
        if (answer != 1)
            return false;
    } else {
        openEditNote(gEditErasesResults ? kErasedEditNoteDialog : kEditNoteDialog, line1, line2);
    }
    eraseResultsOfEdit(subject);
    return true;
}
