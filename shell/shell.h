// Public services of the application shell that the rest of the program calls: the
// notice box, the orderly abort, the hover-tip wrappers around modal boxes, the edition
// code and its predicates, and the shell's shared globals (log files, frame window,
// quiet-update flag). Called from every subsystem. The shell's other public headers:
// startup.h (entry, classes, child windows), frame_window.h, message_pump.h,
// points_keys.h, window_helpers.h, module_selection.h, clock_mouse.h, cursor_tracking.h.
#pragma once

#include <cstdint>
#include <cstdio>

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

// ---- Packed screen points ---------------------------------------------------------------

// A screen point packed into 64 bits: x in the low 32 bits, y in the high 32 bits, each
// read back as a signed 16-bit value.
typedef uint64_t PackedPoint;

// Stores x and y into a packed point.
inline void makePackedPoint(int32_t x, int32_t y, PackedPoint* point)
{
    *point = (uint64_t)(uint32_t)x | ((uint64_t)(uint32_t)y << 32);
}

// The x of a packed point: the low 16 bits of its low half, signed.
inline int16_t packedPointX(PackedPoint point)
{
    return (int16_t)(uint16_t)(point & 0xFFFF);
}

// The y of a packed point: the low 16 bits of its high half, signed.
inline int16_t packedPointY(PackedPoint point)
{
    return (int16_t)(uint16_t)((point >> 32) & 0xFFFF);
}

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
// After a model was read: the unsaturated-flow module drops the stages (multi-stage off,
// stage count 0); other modules are left alone.
void applyEditionAfterModelRead();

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
