// Toolbars (class "ToolbarWindow32"): rows of picture buttons (plain, check and group
// check buttons, separators) laid out left to right and wrapped, with per-button states
// (enabled, checked, pressed, hidden, indeterminate), pictures from bitmap strips, a
// command message to the parent on each click, and a tooltip asking the parent for each
// button's text. Created by the tool palettes and the tool windows with platCreateWindow.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Toolbar and common control styles (kTbstyle*, kCcs*).
const uint32_t kTbstyleTooltips = 0x0100;   // a tooltip shows each button's text
const uint32_t kTbstyleWrapable = 0x0200;   // buttons wrap onto more rows
const uint32_t kTbstyleFlat = 0x0800;       // buttons drawn flat until hot
const uint32_t kCcsTop = 0x0001;            // sized to the parent's width at its top
const uint32_t kCcsNoMoveY = 0x0002;
const uint32_t kCcsBottom = 0x0003;         // sized to the parent's width at its bottom
const uint32_t kCcsNoResize = 0x0004;       // keeps the size it was created with
const uint32_t kCcsNoParentAlign = 0x0008;  // keeps its place
const uint32_t kCcsNoDivider = 0x0040;      // no line above the buttons

// Button styles (kBtns*; the style byte of a button record).
const uint8_t kBtnsButton = 0x00;
const uint8_t kBtnsSep = 0x01;              // a gap; the picture index gives its width
const uint8_t kBtnsCheck = 0x02;            // toggles checked on each click
const uint8_t kBtnsGroup = 0x04;
const uint8_t kBtnsCheckGroup = 0x06;       // one checked button in a run of these

// Button states (kTbstate*; the state byte).
const uint8_t kTbstateChecked = 0x01;
const uint8_t kTbstatePressed = 0x02;
const uint8_t kTbstateEnabled = 0x04;
const uint8_t kTbstateHidden = 0x08;
const uint8_t kTbstateIndeterminate = 0x10;
const uint8_t kTbstateWrap = 0x20;          // a row ends after this button

// One button as callers pass it (32 bytes; the last word is the caller's).
struct PlatToolbarButton {
    int32_t bitmap;        // picture index (separator: width, 0 for the standard)
    int32_t command;       // command id sent with the click
    uint8_t state;         // kTbstate* bits
    uint8_t style;         // kBtns* bits
    uint8_t reserved[6];   // zero
    uint64_t data;         // the caller's data word
    int64_t string;        // the caller's word (string index in other toolbars)
};

// Bitmap strip of kTbAddBitmap: with `instance` 0, `id` is a bitmap handle (the strip is
// copied; the bitmap stays the caller's).
struct PlatToolbarAddBitmap {
    uintptr_t instance;    // 0
    uintptr_t id;          // bitmap handle
};

// Toolbar messages (kTb*), with the numeric values callers send.
const uint32_t kTbEnableButton = 0x0401;    // wParam command, lParam enable -> 1 / 0
const uint32_t kTbCheckButton = 0x0402;     // wParam command, lParam check
const uint32_t kTbPressButton = 0x0403;     // wParam command, lParam press
const uint32_t kTbHideButton = 0x0404;      // wParam command, lParam hide
const uint32_t kTbIndeterminate = 0x0405;   // wParam command, lParam on
const uint32_t kTbIsButtonEnabled = 0x0409; // wParam command -> non-zero when set
const uint32_t kTbIsButtonChecked = 0x040A;
const uint32_t kTbIsButtonPressed = 0x040B;
const uint32_t kTbIsButtonHidden = 0x040C;
const uint32_t kTbIsButtonIndeterminate = 0x040D;
const uint32_t kTbSetState = 0x0411;        // wParam command, lParam state -> 1 / 0
const uint32_t kTbGetState = 0x0412;        // wParam command -> state, -1 when none
const uint32_t kTbAddBitmap = 0x0413;       // wParam pictures, lParam PlatToolbarAddBitmap*
const uint32_t kTbAddButtons = 0x0414;      // wParam count, lParam PlatToolbarButton array
const uint32_t kTbInsertButton = 0x0415;    // wParam index, lParam PlatToolbarButton*
const uint32_t kTbDeleteButton = 0x0416;    // wParam index
const uint32_t kTbGetButton = 0x0417;       // wParam index, lParam PlatToolbarButton*
const uint32_t kTbButtonCount = 0x0418;
const uint32_t kTbCommandToIndex = 0x0419;  // wParam command -> index, -1 when none
const uint32_t kTbGetItemRect = 0x041D;     // wParam index, lParam PlatRect* -> 1 / 0
const uint32_t kTbButtonStructSize = 0x041E;// wParam size of the button record
const uint32_t kTbSetButtonSize = 0x041F;   // lParam MAKELONG(width, height)
const uint32_t kTbSetBitmapSize = 0x0420;   // lParam MAKELONG(width, height)
const uint32_t kTbAutoSize = 0x0421;        // fits the parent (without the no-resize styles)
const uint32_t kTbGetTooltips = 0x0423;     // -> the tooltip window
const uint32_t kTbSetTooltips = 0x0424;     // wParam tooltip window
const uint32_t kTbSetParent = 0x0425;       // wParam window receiving commands -> previous
const uint32_t kTbGetRows = 0x0428;
const uint32_t kTbChangeBitmap = 0x042B;    // wParam command, lParam picture index
const uint32_t kTbGetBitmap = 0x042C;       // wParam command -> picture index
const uint32_t kTbSetImageList = 0x0430;    // lParam ImageListHandle -> previous
const uint32_t kTbGetImageList = 0x0431;
const uint32_t kTbGetRect = 0x0433;         // wParam command, lParam PlatRect* -> 1 / 0
const uint32_t kTbGetButtonSize = 0x043A;   // -> MAKELONG(width, height)

// Registers the toolbar class; returns 1 (also when it is registered already).
int registerToolbarClasses();
