// Message boxes: a modal box with a text, a caption and buttons, answered by the user on
// screen or by the test's modal handler when headless. Called by the shell's notices.
#pragma once

#include "platform/types.h"

// Button sets and icons (combine one of each).
const uint32_t kMbOk = 0x0000;
const uint32_t kMbOkCancel = 0x0001;
const uint32_t kMbYesNoCancel = 0x0003;
const uint32_t kMbYesNo = 0x0004;
const uint32_t kMbIconError = 0x0010;
const uint32_t kMbIconQuestion = 0x0020;
const uint32_t kMbIconWarning = 0x0030;
const uint32_t kMbIconInformation = 0x0040;
const uint32_t kMbDefButton2 = 0x0100;      // the second button is the default
const uint32_t kMbDefButton3 = 0x0200;      // the third button is the default
const uint32_t kMbSetForeground = 0x00010000; // bring the box to the foreground

// Answers (also the dialog result ids of the matching buttons).
const int kIdOk = 1;
const int kIdCancel = 2;
const int kIdYes = 6;
const int kIdNo = 7;

// Shows a modal box over `owner` (may be kNoWindow) and returns the id of the button
// chosen, or 0 when the box could not be shown.
int platMessageBox(WindowHandle owner, const char* text, const char* caption, uint32_t style);
