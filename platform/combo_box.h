// Combo boxes of the platform layer (class "ComboBox"), drop-down list kind: a selection
// field showing the chosen line and a list that drops down on a click or F4 / Alt+Down,
// chosen from with the mouse or the keys. Only the user's choices send CBN_SELCHANGE;
// the program's selection messages send nothing. Created from dialog templates or by the
// program; driven through the messages below.
#pragma once

#include <cstdint>

// Combo box styles (kCbs*). Every combo box of the layer behaves as a drop-down list.
const uint32_t kCbsSimple = 0x0001;
const uint32_t kCbsDropDown = 0x0002;
const uint32_t kCbsDropDownList = 0x0003;
const uint32_t kCbsSort = 0x0100;            // added lines are kept in alphabetical order
const uint32_t kCbsHasStrings = 0x0200;

// Combo box messages (kCb*), with the numeric values callers send.
const uint32_t kCbAddString = 0x0143;        // lParam text -> index
const uint32_t kCbDeleteString = 0x0144;     // wParam index -> lines left
const uint32_t kCbGetCount = 0x0146;
const uint32_t kCbGetCurSel = 0x0147;        // -> 0-based index, kCbErr for none
const uint32_t kCbGetLbText = 0x0148;        // wParam index, lParam buffer -> length
const uint32_t kCbGetLbTextLen = 0x0149;
const uint32_t kCbInsertString = 0x014A;     // wParam index (-1: end), lParam text
const uint32_t kCbResetContent = 0x014B;
const uint32_t kCbFindString = 0x014C;       // wParam start, lParam prefix -> index
const uint32_t kCbSelectString = 0x014D;     // wParam start (-1: all), lParam prefix
const uint32_t kCbSetCurSel = 0x014E;        // wParam index (-1: none) -> index / kCbErr
const uint32_t kCbShowDropDown = 0x014F;     // wParam 1 open, 0 close
const uint32_t kCbGetItemData = 0x0150;
const uint32_t kCbSetItemData = 0x0151;
const uint32_t kCbSetItemHeight = 0x0153;    // wParam -1 field, 0 list lines; lParam px
const uint32_t kCbGetItemHeight = 0x0154;
const uint32_t kCbGetDroppedState = 0x0157;
const uint32_t kCbFindStringExact = 0x0158;
const uint32_t kCbGetDroppedWidth = 0x015F;
const uint32_t kCbSetDroppedWidth = 0x0160;  // wParam px -> the width in force

const intptr_t kCbErr = -1;
const intptr_t kCbErrSpace = -2;

// Notifications (CBN_SELCHANGE is kCbnSelChange in platform/message.h).
const int kCbnSetFocus = 3;
const int kCbnKillFocus = 4;
const int kCbnDropDown = 7;
const int kCbnCloseUp = 8;
const int kCbnSelEndOk = 9;
const int kCbnSelEndCancel = 10;

// Class of the list that drops down (a list box run by its combo box).
#define kClassComboList "ComboLBox"

// Registers the combo box class and its drop-down list class; returns 1.
int registerComboBoxClasses();
