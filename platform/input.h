// Keyboard, mouse and clock services of the platform layer: synchronous and physical
// key state, virtual key codes, cursor shape, position and display count, capture,
// double-click time and the tick clocks. Called by the shell's key tests, polls and
// pacing, and by the controls.
#pragma once

#include <cstdint>

#include "platform/types.h"

// ---- Virtual key codes (kVk*) ----
const int kVkLButton = 0x01;
const int kVkRButton = 0x02;
const int kVkMButton = 0x04;
const int kVkBack = 0x08;
const int kVkTab = 0x09;
const int kVkReturn = 0x0D;
const int kVkShift = 0x10;
const int kVkControl = 0x11;
const int kVkMenu = 0x12;      // Alt
const int kVkPause = 0x13;
const int kVkCapital = 0x14;   // Caps Lock
const int kVkEscape = 0x1B;
const int kVkSpace = 0x20;
const int kVkPrior = 0x21;
const int kVkNext = 0x22;
const int kVkEnd = 0x23;
const int kVkHome = 0x24;
const int kVkLeft = 0x25;
const int kVkUp = 0x26;
const int kVkRight = 0x27;
const int kVkDown = 0x28;
const int kVkInsert = 0x2D;
const int kVkDelete = 0x2E;
const int kVk0 = 0x30;         // '0'..'9' are 0x30..0x39
const int kVkA = 0x41;         // 'A'..'Z' are 0x41..0x5A
const int kVkNumpad0 = 0x60;
const int kVkMultiply = 0x6A;
const int kVkAdd = 0x6B;
const int kVkSubtract = 0x6D;
const int kVkDecimal = 0x6E;
const int kVkDivide = 0x6F;
const int kVkF1 = 0x70;        // F1..F12 are 0x70..0x7B
const int kVkF12 = 0x7B;
const int kVkNumLock = 0x90;
const int kVkLShift = 0xA0;
const int kVkRShift = 0xA1;
const int kVkLControl = 0xA2;
const int kVkRControl = 0xA3;
const int kVkLMenu = 0xA4;
const int kVkRMenu = 0xA5;
const int kVkOemSemicolon = 0xBA;   // ;:
const int kVkOemPlus = 0xBB;        // =+
const int kVkOemComma = 0xBC;       // ,<
const int kVkOemMinus = 0xBD;       // -_
const int kVkOemPeriod = 0xBE;      // .>
const int kVkOemSlash = 0xBF;       // /?
const int kVkOemTilde = 0xC0;       // `~
const int kVkOemOpenBracket = 0xDB; // [{
const int kVkOemBackslash = 0xDC;   // \|
const int kVkOemCloseBracket = 0xDD;// ]}
const int kVkOemQuote = 0xDE;       // '"

// Key state: synchronous (as of the input messages taken so far). Bit 15 (negative
// value) = down, bit 0 = toggled (Caps Lock, Num Lock). 0 for an unknown key.
int16_t platGetKeyState(int virtualKey);
// Physical state at the moment of the call; bit 15 = down. Headless: reading it counts as
// a poll (scripted input that is due is applied, the clock moves on a quantum).
int16_t platGetAsyncKeyState(int virtualKey);

// ---- Cursor ----
// Cursor shapes are plain ids (0 = none); the shape stays until the next call.
const int kCursorNone = 0;
const int kCursorArrow = 32512;
const int kCursorWait = 32514;
const int kCursorCross = 32515;
int platSetCursor(int shape);          // returns the previous shape
int platGetCursor();
int platShowCursor(int show);          // adds 1 or -1 to the display count; returns it
int platGetCursorPos(PlatPoint* out);  // screen coordinates; 1
// Moves the cursor and queues a mouse move for the window under it; 1.
int platSetCursorPos(int32_t x, int32_t y);

// ---- Capture ----
WindowHandle platSetCapture(WindowHandle window);  // previous capture window
int platReleaseCapture();
WindowHandle platGetCapture();

// ---- Double clicks ----
uint32_t platGetDoubleClickTime();            // milliseconds, 500 by default
int platSetDoubleClickTime(uint32_t milliseconds); // 0 restores the default; 1

// ---- Clocks ----
// Milliseconds since an arbitrary start; wraps at 2^32.
uint32_t platGetTickCount();
// Ticks of 1/60 second since the layer started.
uint32_t platGetTick60();
// Milliseconds since the layer started (the wall clock of the program's pacing).
uint64_t platGetElapsedMilliseconds();
