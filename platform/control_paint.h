// Control parts painted in the desktop look (Qt's Fusion style) onto a device context.
// Every control of the layer (buttons, edits, combo boxes, list boxes, list views,
// trackbars, up-down controls, progress bars, toolbars, tooltips, scroll bars, tabs, menus)
// paints its frame and moving parts through this one entry; the part is rendered by Qt
// and copied onto the context through its clip, so the controls look the same headless
// and on screen.
#pragma once

#include "platform/types.h"

// Parts.
const int kPartPushButton = 1;     // text: caption; look state default/pressed/focused
const int kPartCheckBox = 2;       // the box and its caption; checked, indeterminate
const int kPartRadioButton = 3;    // the circle and its caption; checked
const int kPartGroupBox = 4;       // frame with the caption in its top edge
const int kPartEditFrame = 5;      // sunken field frame and white interior
const int kPartComboBox = 6;       // closed drop-down list box with its arrow and text
const int kPartListFrame = 7;      // sunken frame of a list box or list view
const int kPartScrollBar = 8;      // value, minimum, maximum, page; vertical flag
const int kPartTrackbar = 9;       // groove, ticks (tickFrequency) and thumb at value
const int kPartUpDown = 10;        // the two arrow buttons; pressedPart 1 up, 2 down
const int kPartProgressBar = 11;   // value within minimum..maximum
const int kPartToolButton = 12;    // raised when hot, sunken when pressed or checked
const int kPartTab = 13;           // one tab of a tab row; selected
const int kPartHeaderSection = 14; // one column header of a report list view
const int kPartMenuBar = 15;       // the bar background
const int kPartMenuBarItem = 16;   // one bar item; selected when open
const int kPartMenuItem = 17;      // one popup item: text, checked, separator, submenu
const int kPartMenuFrame = 18;     // popup menu background and frame
const int kPartTooltip = 19;       // tooltip box with its text
const int kPartFocusRect = 20;     // dotted focus rectangle
const int kPartPanel = 21;         // plain button-face panel (dialog background)
const int kPartItemSelection = 22; // selected row of a list (highlight colour)
const int kPartDropDownArrow = 23; // the arrow button of a combo box alone

// Look state bits.
const uint32_t kLookEnabled = 0x0001;
const uint32_t kLookPressed = 0x0002;
const uint32_t kLookChecked = 0x0004;
const uint32_t kLookIndeterminate = 0x0008;
const uint32_t kLookFocused = 0x0010;
const uint32_t kLookHot = 0x0020;       // under the mouse
const uint32_t kLookDefault = 0x0040;   // default push button
const uint32_t kLookSelected = 0x0080;
const uint32_t kLookVertical = 0x0100;
const uint32_t kLookSeparator = 0x0200; // menu separator
const uint32_t kLookSubmenu = 0x0400;   // menu item that opens a submenu

struct PlatControlLook {
    int part;              // kPart*
    uint32_t state;        // kLook* bits
    const char* text;      // UTF-8 caption or null
    int32_t value;         // position of a scroll bar, trackbar or progress bar
    int32_t minimum;       // range start
    int32_t maximum;       // range end
    int32_t page;          // scroll bar page size
    int32_t tickFrequency; // trackbar tick spacing (0: no ticks)
    int pressedPart;       // up-down: 1 up arrow, 2 down arrow; scroll bar: 1 line up/left,
                           // 2 line down/right, 3 page up, 4 page down, 5 thumb
};

// Paints `look` into `rect` (logical coordinates of `dc`), clipped by the context's clip.
// Returns 1 when painted, 0 for an invalid context or part.
int platPaintControlPart(DcHandle dc, const PlatRect* rect, const PlatControlLook* look);

// Colours of the desktop look (0x00RRGGBB): button face, window background, window text,
// highlight, highlight text, gray text, tooltip background, dialog background.
const int kLookColourButtonFace = 0;
const int kLookColourWindow = 1;
const int kLookColourWindowText = 2;
const int kLookColourHighlight = 3;
const int kLookColourHighlightText = 4;
const int kLookColourGrayText = 5;
const int kLookColourTooltip = 6;
const int kLookColourDialog = 7;
uint32_t platGetLookColour(int which);
