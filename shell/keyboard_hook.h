// The keyboard hook of the user-interface thread: the program's keyboard commands, acted
// on when a key is released, whichever window has the focus (Delete, Tab field cycling,
// Return, Space, Escape, the modifier keys, the arrows, Home and End, F1 to F12).
// Installed once by the frame window when it is created.
#pragma once

#include <cstdint>

#include "platform/message.h"

extern HookHandle gKeyboardHook; // the installed keyboard hook; 0 before the frame exists

// Installs keyboardHookProc at the head of the keyboard hook chain (once; a second call
// keeps the first hook). Returns the hook handle, 0 when it could not be installed.
HookHandle installKeyboardHook();

// The hook procedure: (code, virtual key, key data). Acts only on HC_ACTION with bit 31
// of the key data set (a release). 1 swallows the key, 0 lets it reach its window without
// the rest of the chain; anything else is the answer of the rest of the chain.
intptr_t keyboardHookProc(int code, uintptr_t virtualKey, intptr_t keyData);
