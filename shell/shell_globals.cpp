// ============================== Shell globals ==============================
// The shell's shared state, defined once here. Owner: the shell (start-up opens the log
// files and makes the frame window; the notice and window helpers raise the quiet flag).
#include "shell/shell.h"

FILE* gLogFile = nullptr;                 // opened at start-up with mode "w"; closed at exit or abort
FILE* gConvergenceFile = nullptr;         // opened at start-up with mode "w"; closed at exit or abort
WindowHandle gFrameWindow = kNoWindow;    // set when the frame window is created
uint8_t gQuietUpdate = 0;                 // raised around programmatic window changes
uint8_t gNoticesMuted = 0;                // the program defaults leave notices on
uint8_t gShowItemTip = 0;                 // Assign menu "Show Item Tip"
uint8_t gSavedShowItemTip = 0;            // recorded by suspendHoverInfo
int16_t gEditionCode = kEditionGeneral;   // the general module unless the start-up choice names another
int16_t gEditionVariant = 0;              // no variant
uint8_t gDocumentModified = 0;            // set by every edit, cleared by a save
uint8_t gUndoAvailable = 0;               // set by the operations that can be undone
