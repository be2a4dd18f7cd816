// The progress window of long operations: a small modeless panel with a message and a bar
// whose 16-bit range is scaled from the caller's range, the solver's mapping of its
// phases onto the bar, and two short busy waits. Called by the mesh generators, the
// solver, the solver launches, the Solution Status window and the post-processing views.
#pragma once

#include <cstdint>

#include "platform/types.h"

const int32_t kProgressWindowTemplate = 837;  // dialog template of the progress window
const int32_t kProgressMessageItem = 3;       // the static text that shows the message
const int32_t kProgressBarItem = 4;           // the bar control
const int32_t kProgressBarLimit = 32767;      // largest bar position and maximum
const int32_t kProgressDefaultRange = 100000; // range of openProgressWindow

extern WindowHandle gProgressWindow;       // the open progress window; kNoWindow when none
extern WindowHandle gProgressBar;          // its bar control; kNoWindow when none
extern double gProgressScale;              // caller positions to bar positions
extern int32_t gProgressRangeUnscaled;     // the range last asked of setProgressRange
extern uint8_t gProgressSuppressed;        // 1: positions and ranges are ignored
extern WindowHandle gSavedToolPanel;       // first-slot panel before the progress window took it
extern uint8_t gSolverProgressOn;          // 1 while the solver reports progress
extern int16_t gSolverPassIndex;           // solver pass number
extern int32_t gEquationCount;             // equations of the running solve

// Opens the progress window with the message for a range of 100000.
void openProgressWindow(const char* message);
// The same for the given range.
void openProgressWindowWithRange(int32_t range, const char* message);
// Hides and destroys the progress window and gives the first panel slot back.
void closeProgressWindow();
// Creates the bar in gProgressWindow for the range (nothing when no window is open).
void createProgressBar(int32_t range);
// Rescales the bar for a new range, keeping its lower bound.
void setProgressRange(int32_t range);
// Sets the lower bound of the bar, keeping its upper bound.
void setProgressRangeLow(int32_t low);
// Moves the bar to the scaled position.
void setProgressPosition(int32_t position);
// The solver's report of its phase and loop step.
void updateSolverProgress(int32_t phase, int32_t step);
// Busy-waits while a mouse button is held, at most `ticks` ticks of 1/60 s.
void waitWhileMouseDown(int32_t ticks);
// Busy-waits for `ticks` ticks of 1/60 s (nothing for a count below 1).
void waitTicks(int32_t ticks);
