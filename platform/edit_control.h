// Single-line edit fields of the platform layer (class "EDIT"): text with caret and
// selection, typing, the editing and clipboard keys, mouse selection and the change and
// focus notifications sent to the parent. Created by the dialog manager from templates
// or by the program with platCreateWindow; driven through the messages below.
#pragma once

#include <cstdint>

// Edit styles (kEs*).
const uint32_t kEsLeft = 0x0000;          // text starts at the left edge
const uint32_t kEsAutoHScroll = 0x0080;   // the text scrolls sideways to follow the caret

// Edit messages (kEm*), with the numeric values callers send.
const uint32_t kEmGetSel = 0x00B0;        // -> MAKELONG(start, end); wParam/lParam uint32_t*
const uint32_t kEmSetSel = 0x00B1;        // wParam anchor, lParam caret; (0,-1) all, (-1,x) none
const uint32_t kEmReplaceSel = 0x00C2;    // lParam text replacing the selection
const uint32_t kEmLimitText = 0x00C5;     // wParam most characters typed (0: the largest); 30000 until set
const uint32_t kEmGetLimitText = 0x00D5;  // -> the most characters the user may type

// Edit notifications (kEn*) besides those of platform/message.h.
const int kEnMaxText = 0x0501;            // typing or pasting went past the limit; the excess was refused

// Clipboard messages understood by edit fields (kMsg*).
const uint32_t kMsgCut = 0x0300;
const uint32_t kMsgCopy = 0x0301;
const uint32_t kMsgPaste = 0x0302;
const uint32_t kMsgClear = 0x0303;

// Registers the edit field class; returns 1 (also when it is registered already).
int registerEditControlClasses();
