// Packed points beyond the basic accessors of shell.h, the key and mouse tests with the
// program's own key codes, the last-message helpers, the warning beep, C streams, the
// code-page text helper and the do-nothing calls of the older toolbox layer. Called by the
// pump and polls, the window procedures, the edit modes and the dialogs.
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/types.h"
#include "shell/shell.h"

// ---- Program key codes of isKeyDown (kKey*) ----------------------------------------------

const int16_t kKeyAlt = 1;            // Alt
const int16_t kKeyRightButton = 2;    // right mouse button
const int16_t kKeyShift = 3;          // Shift
const int16_t kKeyCtrl = 4;           // Ctrl
const int16_t kKeyMiddleButton = 5;   // middle mouse button
const int16_t kKeyHome = 11;          // Home
const int16_t kKeyReturn = 13;        // Return
const int16_t kKeyEnd = 14;           // End
const int16_t kKeyBackspace = 15;     // Backspace
const int16_t kKeyDelete = 18;        // Delete
const int16_t kKeyTab = 19;           // Tab
const int16_t kKeyReturnB = 23;       // Return (second code of the older layer)
const int16_t kKeyLeft = 38;          // left arrow
const int16_t kKeyRight = 39;         // right arrow
const int16_t kKeyUp = 40;            // up arrow
const int16_t kKeyDown = 41;          // down arrow
const int16_t kKeySpace = 42;         // Space
const int16_t kKeyCapsLockOn = 43;    // Caps Lock toggled on
const int16_t kKeyEitherAlt = 44;     // left Alt or right Alt

// ---- Points ------------------------------------------------------------------------------

// The full 32-bit halves of a packed point (the accessors of shell.h read 16 bits).
inline int32_t packedPointFullX(PackedPoint point) { return (int32_t)(uint32_t)(point & 0xFFFFFFFFu); }
inline int32_t packedPointFullY(PackedPoint point) { return (int32_t)(uint32_t)(point >> 32); }

int32_t packedPointDx(PackedPoint a, PackedPoint b);          // a.x - b.x over the full halves
int32_t packedPointDy(PackedPoint a, PackedPoint b);          // a.y - b.y over the full halves
void offsetPackedPoint(int32_t dx, int32_t dy, PackedPoint* point);
bool packedPointsEqual(PackedPoint a, PackedPoint b);
bool samePackedPointY(PackedPoint a, PackedPoint b);
bool valuesEqual(int32_t a, int32_t b);
// True when |a.x - b.x| and |a.y - b.y|, each cut to a signed 16-bit value, are both
// strictly below the tolerance.
bool packedPointsNear(PackedPoint a, PackedPoint b, int16_t tolerance);
uint64_t passValueThrough(uint64_t value);

// The screen point recorded with the message taken last by the pump or a poll.
PackedPoint getLastMessagePoint();
// The cursor position now, in the window's client coordinates.
void getCursorInWindow(WindowHandle window, PackedPoint* point);
void screenToWindowPoint(WindowHandle window, PackedPoint* point);
void clientToScreenPoint(WindowHandle window, PackedPoint* point);
// Both corners to screen coordinates, each coordinate kept as its signed low 16 bits.
void clientRectToScreen(WindowHandle window, PlatRect* rect);
// Both corners to client coordinates, full 32-bit values.
void screenRectToClient(WindowHandle window, PlatRect* rect);

// ---- Keys, mouse and messages --------------------------------------------------------------

// Whether the key of the program key code is down in the thread's synchronous key state;
// false for a code outside the table.
bool isKeyDown(int16_t keyCode);
// Removes the next pending message into gLastMessage without translating or dispatching
// it; true when there was one.
bool takePendingMessageIntoLast();
// The mouse-move handlers' catch-up: removes the next pending mouse move into gLastMessage,
// so the cursor point is the newest; a press, key or other message behind the move stays
// queued for its window (taking it here would lose it). True when one was taken.
bool takePendingMouseMoveIntoLast();
// Drops every pending message of the main view window, then waits for a new message.
void drainViewMessagesAndWait();
// Plays the system warning sound.
void beepWarning();

// ---- Files and text ----------------------------------------------------------------------

// Opens a buffered C stream with the mode (through the platform's stream shim); null on
// failure.
FILE* openStdioFile(const char* name, const char* mode);
// Converts a code-page 932 text into at most 255 UTF-16 units including the terminator;
// returns the units written without the terminator (0 for an empty or unconvertible text).
int toWideText(const char* text, uint16_t* wide);

// ---- Compatibility layer -----------------------------------------------------------------

extern PlatRect gWideOpenRect;  // (-32767, -32767, 32767, 32767) once initWideOpenRect ran
extern PlatRect gGrowLimitRect; // (50, 50, 32767, 32767) once initGrowLimitRect ran
void initWideOpenRect();
void initGrowLimitRect();

// Calls of the older toolbox layer that do nothing any more; kept so their callers stay
// as they are.
void noOpCall1();
void noOpCall2();
void noOpCall3();
void noOpCall4();
void noOpCall6();
void noOpCall7();
void noOpCall8();
void noOpCall9();
void noOpCall10();
void noOpCall11();             // called at the start of a print job
void noOpPanelCall(WindowHandle panel);
bool stubReturnsTrue();
int stubReturnsZero();
