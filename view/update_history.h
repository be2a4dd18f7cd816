// The program's update history: the built-in table of updates, the list built from it
// each time the Help menu's "Update History" opens, and the dialog that shows the list
// over the frame window. Called by the Help menu.
#pragma once

#include <cstdint>

const int kUpdateHistoryTextLength = 255; // date and description texts, with the terminator
const int kUpdateHistoryVersionLength = 8;
const int32_t kUpdateHistoryDialog = 935;
const int32_t kUpdateHistoryList = 1001; // the dialog's list box

// One update of the list, newest first.
struct UpdateHistoryEntry {
    int16_t number;                              // 128 for the newest down to 1
    char date[kUpdateHistoryTextLength];         // "2026.12.18."
    char description[kUpdateHistoryTextLength];
    char version[kUpdateHistoryVersionLength];   // "%4.2f" of the version, four blanks for none
};

extern UpdateHistoryEntry** gUpdateHistory; // the list while the dialog is open, else null
extern int16_t gUpdateHistoryCount;         // entries of gUpdateHistory

// Fills gUpdateHistory and gUpdateHistoryCount from the built-in table.
void buildUpdateHistoryList();
// Frees the list (nothing when there is none).
void releaseUpdateHistoryList();
// Help > "Update History": builds the list, shows it in its dialog and releases it.
void showUpdateHistory();
// One line of the dialog's list for an entry: number, date, version and description.
void formatUpdateHistoryLine(const UpdateHistoryEntry* entry, char* out, int outSize);
