// List boxes of the platform layer (class "ListBox"): lines of text with single, multiple
// or extended selection, a caret line, a top line, scrolling through the box's own
// vertical scroll messages (so call-window-procedure hooks see every scroll) and the
// selection, double-click and focus notifications. Created from dialog templates or by
// the program; driven through the messages below.
#pragma once

#include <cstdint>

// List box styles (kLbs*).
const uint32_t kLbsNotify = 0x0001;           // selection and double-click notifications
const uint32_t kLbsSort = 0x0002;             // added lines are kept in alphabetical order
const uint32_t kLbsMultipleSel = 0x0008;      // a click toggles a line
const uint32_t kLbsHasStrings = 0x0040;       // lines hold text (always so here)
const uint32_t kLbsNoIntegralHeight = 0x0100; // height not cut to whole lines
const uint32_t kLbsExtendedSel = 0x0800;      // Shift and Ctrl clicks extend and toggle
const uint32_t kLbsDisableNoScroll = 0x1000;  // the scroll bar stays, disabled, when not needed

// List box messages (kLb*), with the numeric values callers send.
const uint32_t kLbAddString = 0x0180;         // lParam text -> index
const uint32_t kLbInsertString = 0x0181;      // wParam index (-1: end), lParam text -> index
const uint32_t kLbDeleteString = 0x0182;      // wParam index -> lines left
const uint32_t kLbResetContent = 0x0184;
const uint32_t kLbSetSel = 0x0185;            // multiple selection: wParam flag, lParam index (-1 all)
const uint32_t kLbSetCurSel = 0x0186;         // wParam index (-1: none)
const uint32_t kLbGetSel = 0x0187;            // wParam index -> selected flag
const uint32_t kLbGetCurSel = 0x0188;
const uint32_t kLbGetText = 0x0189;           // wParam index, lParam buffer -> length
const uint32_t kLbGetTextLen = 0x018A;
const uint32_t kLbGetCount = 0x018B;
const uint32_t kLbSelectString = 0x018C;      // wParam start, lParam prefix -> index
const uint32_t kLbGetTopIndex = 0x018E;
const uint32_t kLbFindString = 0x018F;        // wParam start, lParam prefix -> index
const uint32_t kLbGetSelCount = 0x0190;
const uint32_t kLbGetSelItems = 0x0191;       // wParam most, lParam int32_t[] -> count
const uint32_t kLbSetTopIndex = 0x0197;
const uint32_t kLbGetItemRect = 0x0198;       // wParam index, lParam PlatRect*
const uint32_t kLbGetItemData = 0x0199;
const uint32_t kLbSetItemData = 0x019A;
const uint32_t kLbSetCaretIndex = 0x019E;
const uint32_t kLbGetCaretIndex = 0x019F;
const uint32_t kLbSetItemHeight = 0x01A0;
const uint32_t kLbGetItemHeight = 0x01A1;
const uint32_t kLbFindStringExact = 0x01A2;

// Answers meaning failure.
const intptr_t kLbErr = -1;
const intptr_t kLbErrSpace = -2;

// Focus notifications (the selection ones are in platform/message.h).
const int kLbnSetFocus = 4;

// Registers the list box class; returns 1 (also when it is registered already).
int registerListBoxClasses();
