// The recent file list: the last 30 model files opened or saved, most recent first, kept
// in a small binary file in the working folder across runs and shown as File > Open
// Recent. Called by the model file commands after every open and save, by start-up, and
// by the menu dispatcher for the Open Recent items.
#pragma once

#include <cstdint>

#include "platform/types.h"

const int kMaxRecentFiles = 30;                    // entries the list keeps
const int32_t kRecentFileListMagic = 123456789;    // first word of the list file
const int16_t kRecentFileListVersion = 1;          // format version of the list file
const int16_t kRecentFilesMenu = 209;              // Open Recent submenu of the File menu
const int16_t kGreenhouseRecentFilesMenu = 213;    // the same in the greenhouse edition

extern char* gRecentFileNames[kMaxRecentFiles];        // allocated paths; slot 0 the most recent
extern int16_t gRecentFileNameLengths[kMaxRecentFiles]; // their lengths without the terminator
extern int16_t gRecentFileCount;                        // entries in use, 0 to 30
extern MenuHandle gRecentFilesMenu;                     // the Open Recent submenu once built; 0 before
extern uint8_t gRecentFileDialogOpen;                   // the Recent File Management dialog runs: the list keeps its order

// Empties the list and reads the list file of the edition; a missing or foreign file gives
// an empty list, and entries whose files cannot be opened are dropped.
void loadRecentFileList();
// Writes the list file of the edition; a file that cannot be written is not reported.
void saveRecentFileList();
// Puts the path of the model file at the top of the list (moving an equal entry up, the
// oldest dropping out of a full list) and saves the list.
void addRecentFile();
// Puts `path` at the top of the list as addRecentFile does.
void addRecentFilePath(const char* path);
// Takes entry `index` out of the list (later entries move up one place).
void removeRecentFileAt(int index);
// Rebuilds the Open Recent submenu of the File menu from the list: one item per entry
// with its display name, in list order.
void rebuildRecentFilesMenu();
// The display name of a path: the file name without folder and without the model
// extension (ignoring case; other extensions stay), quotes dropped. Paths shorter than 7
// characters get an empty name.
void makeRecentFileDisplayName(const char* path, char* out, int size);
// True when the file exists and can be opened for reading and writing.
bool canOpenRecentFile(const char* path);

// File > Open Recent, item `position` (1-based): opens that entry's model. A missing file
// offers to take its name off the list (dialog 383). True when the model was read.
bool openRecentFileCommand(int16_t position);
// The menu handler of Open Recent (menus 209 and 213): openRecentFileCommand.
void openRecentMenuCommand(int16_t menuNumber, int16_t position, uint8_t fromMenu);

// ---- Recent File Management (Help menu) ----
const int32_t kRecentFileDialog = 937;     // the Recent File Management dialog
const int32_t kRecentFileList = 3;         // its list box
const int32_t kRecentFileDelete = 4;       // "Delete Item"
const int32_t kRecentFileOpen = 5;         // "Open Item"

// The list as the dialog found it: Cancel puts it back.
struct RecentFileBackup {
    int16_t count;                          // entries
    char* names[kMaxRecentFiles];           // the name pointers
    int16_t lengths[kMaxRecentFiles];       // their lengths
};
extern int16_t gRecentFilePick;             // entry picked in the dialog's list; -1 none
extern RecentFileBackup gRecentFileBackup;  // taken when the dialog opens

// Fills the dialog when it opens: the list box with the display names (nothing picked),
// the title line's font, and the backup of the list.
void initRecentFileDialog(WindowHandle dialog);
// Runs the Recent File Management dialog over the frame window; returns its end code
// (1 O.K., 2 an entry opened, -1 Cancel, kDialogFailed without a template).
intptr_t runRecentFileDialog();
// Registers template 937; harmless when repeated.
void registerRecentFileDialogTemplate();

// The Open Recent submenus' handler in the dispatch rows (installed before the bar is built,
// so the item that opens the submenu counts as built).
void installRecentFilesMenu();
// Start-up, once the bar exists: the list of the last run read and the submenu filled.
void showRecentFilesFromLastRun();
