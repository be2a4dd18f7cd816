// The common dialogs' shared step: the on-screen presenter or a modal loop that a test
// answers with an answer record, the extended error code, and the registered answers of
// the headless driver. Called by the file, colour, print and page set-up dialogs.
#include <cstring>

#include "platform/common_dialog_internal.h"
#include "platform/headless.h"
#include "platform/modal.h"

// ================================ Globals ================================

static uint32_t gCommonDialogError = 0;                     // code of the last dialog
static PlatCommonDialogPresenter gPresenter = nullptr;      // on-screen dialogs, or null
static const int kMaxStoredAnswers = 64;                    // answers registered per run
static PlatCommonDialogAnswer gStoredAnswers[kMaxStoredAnswers]; // copies of test answers
static int gStoredAnswerCount = 0;                          // slots taken

// What a running step is given to fill.
struct CommonDialogStep {
    PlatCommonDialogAnswer* answer; // the caller's answer record
};

uint32_t platCommDlgExtendedError()
{
    return gCommonDialogError;
}

void setCommonDialogError(uint32_t code)
{
    gCommonDialogError = code;
}

void platSetCommonDialogPresenter(PlatCommonDialogPresenter presenter)
{
    gPresenter = presenter;
}

void resetCommonDialogs()
{
    gCommonDialogError = 0;
    gPresenter = nullptr;
    gStoredAnswerCount = 0;
}

int runCommonDialogStep(int kind, WindowHandle owner, const char* caption, const char* text,
                        const void* record, PlatCommonDialogAnswer* answer)
{
    memset(answer, 0, sizeof(*answer));
    if (gPresenter)
        return gPresenter(kind, record, answer) && !answer->cancel ? 1 : 0;
    CommonDialogStep step = {answer};
    PlatModalLoop loop;
    memset(&loop, 0, sizeof(loop));
    loop.kind = kModalCommonDialog;
    loop.id = kind;
    loop.caption = caption;
    loop.text = text;
    loop.owner = owner;
    loop.context = &step;
    loop.defaultResult = 0;
    intptr_t result = platRunModalLoop(&loop);
    return result && !answer->cancel ? 1 : 0;
}

int platHeadlessAnswerCommonDialog(PlatModalLoop* loop, const PlatCommonDialogAnswer* answer)
{
    if (!loop || loop->kind != kModalCommonDialog || !loop->context || !answer)
        return 0;
    CommonDialogStep* step = (CommonDialogStep*)loop->context;
    *step->answer = *answer;
    return platEndModalLoop(loop, answer->cancel ? 0 : 1);
}

// Handler of a registered answer: the context is its slot in the table.
static void answerFromStore(PlatModalLoop* loop, void* context)
{
    platHeadlessAnswerCommonDialog(loop, (const PlatCommonDialogAnswer*)context);
}

int platHeadlessAddCommonDialogAnswer(int kind, const PlatCommonDialogAnswer* answer,
                                      int times)
{
    // Slots are taken in turn and not reused before the layer shuts down: a handler that
    // still holds one may yet be called.
    if (!answer || gStoredAnswerCount >= kMaxStoredAnswers)
        return 0;
    PlatCommonDialogAnswer* stored = &gStoredAnswers[gStoredAnswerCount++];
    *stored = *answer;
    return platHeadlessAddModalHandler(kModalCommonDialog, kind, nullptr, answerFromStore, stored,
                                       times);
}
