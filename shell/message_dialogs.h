// The small modal message dialogs built from the program's own templates: the shared
// message lines they show, the runners over the frame window and over the main view,
// the notice with a "Do Not Show This Message Again" button, the notice that closes
// itself after some seconds, and their dialog procedures. Called by the questions, the
// solver's status messages and the renumbering results.
#pragma once

#include <cstdint>

#include "platform/types.h"

const int kMessageLineSize = 256; // bytes of one shared message line, terminator included

extern char gMessageText[kMessageLineSize];  // line shown in control 4 (control 3 of the opt-out notices)
extern char gMessageText2[kMessageLineSize]; // line shown in control 5; filled by the callers
extern char gMessageText3[kMessageLineSize]; // line shown in control 6; filled by the callers
extern char gMessageText4[kMessageLineSize]; // line shown in control 7; filled by the callers
extern int16_t gTimedNoticeSeconds;          // lifetime in seconds of the timed notice being shown

// Template ids of the message dialogs.
const int16_t kMissingRecentFileDialog = 383;  // missing recent file, "Delete the file name from the list."
const int16_t kModifyOrNewDialog = 391;        // Modify / New / Cancel
const int16_t kNewSetDialog = 392;             // Yes / No
const int16_t kModifyOrNewErasedDialog = 393;  // Modify / New / Cancel, results erased
const int16_t kNewSetErasedDialog = 394;       // Yes / No, results erased
const int16_t kOptOutNoticeDialog = 399;       // O.K. / "Do Not Show This Message Again"
const int16_t kOkCancelDialog = 401;           // O.K. / Cancel
const int16_t kTimedNoticeDialog = 419;        // O.K., closes itself

// Registers the templates of the message dialogs and edit notes (381 to 401, 419) with
// the platform's registry; called at start-up, harmless when repeated.
void registerMessageDialogTemplates();
// Registers them when the registry does not hold them yet.
void ensureMessageDialogTemplates();

// Copies `text` into gMessageText, runs the dialog modally over the frame window with
// messageDialogProc under the quiet flag; the id of the button that closed it.
int16_t runMessageDialog(int16_t dialogId, const char* text);
// The same; used for the variants that warn of erased results.
int16_t runMessageDialogAlt(int16_t dialogId, const char* text);
// Runs the dialog modally over the main view with messageDialogProc (no text copied, no
// quiet flag), then repairs the view from its buffer; the button id.
int16_t runMessageDialogOverView(int16_t dialogId);
// Dialog 399 with the text; true when "Do Not Show This Message Again" was pressed.
bool showNoticeWithOptOut(const char* text);
// Dialog 419 with the text, closing itself after `seconds`; the closing id (1 also when
// the time ran out).
int16_t runTimedMessageDialog(const char* text, int16_t seconds);
// runTimedMessageDialog inside a further quiet region.
void showTimedNotice(const char* text, int16_t seconds);

intptr_t messageDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                           intptr_t lParam);
intptr_t optOutNoticeDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                intptr_t lParam);
intptr_t timedNoticeDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                               intptr_t lParam);

// Gives the dialog's item the large bold font (gArialFont16), redrawn; nothing when the
// item does not exist.
void setItemLargeBoldFont(WindowHandle dialog, int32_t item);
// Copies `text` into a message line, cut to 255 characters.
void copyMessageLine(char* line, const char* text);
