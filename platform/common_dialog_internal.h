// Shared parts of the common dialogs, private to platform/: one modal step answered by
// the presenter or a test handler, and the extended error code.
#pragma once

#include "platform/common_dialogs.h"

// Runs one showing of a dialog of the kind over `owner`: the presenter when one is set,
// else a modal loop (caption and text name it to the test handlers). Fills `answer`
// (cleared first) and returns 1 when the user confirmed, 0 when cancelled or unanswered.
int runCommonDialogStep(int kind, WindowHandle owner, const char* caption, const char* text,
                        const void* record, PlatCommonDialogAnswer* answer);
// Sets the code platCommDlgExtendedError answers.
void setCommonDialogError(uint32_t code);
// Resets the answer table (platform shutdown).
void resetCommonDialogs();
