// The questions of the program: the Yes/No confirmation, the O.K./Cancel question, and
// the two questions asked before a set of a solved model is edited (modify or make a new
// set), which give way to the edit note when the user prefers to be notified only.
// Called by the commands that need the user's consent.
#pragma once

#include <cstdint>

extern uint8_t& gEditErasesResults; // 1: the edit being confirmed erases the solved results (the pending-erasure flag of invalidateResultsAfterEdit)
extern int16_t gAskBeforeAttributeEdit; // Edit Preferences: 1 "Ask affirmation before proceeding", 0 "Notify the status only" (default)

// Answers of askModifyOrNewSet.
const int16_t kEditModify = 1;
const int16_t kEditNewSet = 2;
const int16_t kEditCancel = 3;

// "Confirmation" box with Yes and No and the warning icon, brought to the foreground;
// quiet, hover tips removed. True on Yes.
bool askConfirmation(const char* text);
// The O.K./Cancel message dialog 401 with the text; true when O.K. closed it.
bool askOkCancel(const char* text);
// Asks whether "Triangle and Quad" may be used where "Quad only" cannot be met.
bool askTriangleAndQuad();
// Modify the edited set in place (1), make a new set (2) or cancel (3); 1 when only the
// edit note was shown. `subject` is the edited subject of a coupled analysis.
int16_t askModifyOrNewSet(const char* line1, const char* line2, int16_t subject);
// True when a new set is to be made.
bool askGenerateNewSet(const char* line1, const char* line2, int16_t subject);
