// Public services of the application shell that the rest of the program calls: the
// notice box, the orderly abort, the hover-tip wrappers around modal boxes, the edition
// code and its predicates, and the shell's shared globals (log files, frame window,
// quiet-update flag, the program state set at start-up). Called from every subsystem.
// With it come the handles of the program's windows, the document's state, the frame's
// state, the coordinate panel's state, the screen preferences, the notices, questions and
// message dialogs, the text window and the module selection. The shell's other public
// headers: drawing_port.h (drawing), windows.h (windows, panels, polls, keys, palette),
// menus.h (menus) and file_services.h (files).
#pragma once

#include <cstdint>
#include <cstdio>

#include "core/vector_math.h"
#include "platform/types.h"

// ---- Globals (shell/shell_globals.cpp) -------------------------------------------------

extern FILE* gLogFile;            // LogFile.txt in the working folder, open from start-up to exit; null when it could not be opened
extern FILE* gConvergenceFile;    // Convergence.txt in the working folder, same lifetime; null when not open
extern WindowHandle gFrameWindow; // the frame window; kNoWindow before it exists
extern uint8_t gQuietUpdate;      // 1 while a programmatic window change is under way (a plain flag, not a counter)
extern uint8_t gNoticesMuted;     // 1: showNotice shows nothing (raised around trial solutions)
extern uint8_t gShowItemTip;      // the "Show Item Tip" option: item tips of the tool panels are shown
extern uint8_t gSavedShowItemTip; // gShowItemTip as recorded by suspendHoverInfo
extern int16_t gEditionCode;      // module of the run: kEdition* values
extern int16_t gEditionVariant;   // edition variant code kept beside the edition code
extern uint8_t gDocumentModified; // the document has unsaved changes
extern uint8_t gUndoAvailable;    // Edit > Undo is enabled

// ---- Program state set at start-up (shell/shell_globals.cpp) ---------------------------

extern void* gAppInstance;           // the instance token handed to runApplication
extern int16_t gScreenWidth;         // display width in pixels, read at start-up
extern int16_t gScreenHeight;        // display height in pixels
extern int16_t gFrameWidth;          // width given to the frame window (the screen width, then the preference)
extern int16_t gFrameHeight;         // height given to the frame window
extern int16_t gDisplayColourClass;  // 4: 24 bits per pixel or more; 2: 16 to 23; 1: below 16
extern uint8_t gHostByteOrder;       // 1: the machine is little-endian; model readers compare the file's order with it
extern char gTitlePrefix[64];        // caption prefix of the module; every caption is this prefix and a document title
extern uint8_t gKoreanTextMode;      // greenhouse Korean texts shown; set only in the greenhouse module
extern int16_t gViewDisplayMode;     // display mode code of the model view (10 in the greenhouse module)
extern WindowHandle gTitleWindow;    // the start-up title window; kNoWindow when none is open

// Window class names.
extern const char kTitleWindowClass[];    // "TitleWindow"
extern const char kOldTitleWindowClass[]; // "TitleWindow_OLD"
extern const char kMainWindowClass[];     // "MainWindow"
extern const char kAuxWindowClass[];      // "AuxWindow"
extern const char kAerialWindowClass[];   // "AerialWindow"

// ---- Edition code (shell/edition.cpp) ---------------------------------------------------

const int16_t kEditionGeneral = 0;          // general analysis module
const int16_t kEditionFluid = 1;            // fluid module
const int16_t kEditionUnsaturatedFlow = 2;  // unsaturated-flow module
const int16_t kEditionGeotechnical = 3;     // geotechnical module
const int16_t kEditionProcessorOnly = 6;    // pre- and post-processor module
const int16_t kEditionGreenhouse = -3;      // greenhouse structural-design module
const int16_t kEditionUnset = -1;           // no module (during a rewrite for an outside program)

void resetEditionCode();
bool isGeneralEdition();
bool isFluidEdition();
bool isGeneralOrFluidEdition();
bool isUnsaturatedFlowEdition();
bool isGeotechnicalEdition();
bool isPreAndPostEdition();
bool isGreenhouseEdition();
bool isUnsetEdition();

// ---- Notices and the orderly end (shell/notices.cpp) -----------------------------------

// Shows `text` in a modal warning box titled "Notice" over the frame window and returns
// when the user closes it; shows nothing while gNoticesMuted is set.
void showNotice(const char* text);

// Removes any hover tip a modal box would leave behind, recording gShowItemTip.
void suspendHoverInfo();

// Writes the recorded item-tip setting back into gShowItemTip.
void resumeHoverInfo();

// The last step of the fatal but orderly failure paths: closes the log file and the
// convergence file, destroys the frame window and ends the process with exit code 0.
[[noreturn]] void abortApplication();

// Closes gLogFile and gConvergenceFile (each at most once; the globals become null).
void closeLogFiles();

// ---- The rest of the shell's state and voice ------------------------------------------

#include "shell/document_state.h"
#include "shell/frame_window.h"
#include "shell/input_panel_state.h"
#include "shell/message_dialogs.h"
#include "shell/module_selection.h"
#include "shell/notices.h"
#include "shell/questions.h"
#include "shell/screen_preferences.h"
#include "shell/text_window.h"
#include "shell/window_handles.h"
