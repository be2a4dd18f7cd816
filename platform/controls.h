// Control classes of the layer: the class names the program creates controls by, the
// codes a control answers to the get-dialog-code message, and the registration of every
// control class at start-up. Called by platStartup, the dialog manager and the controls.
#pragma once

#include <cstdint>

// Class names (compared ignoring case).
#define kClassButton "Button"
#define kClassStatic "Static"
#define kClassEdit "Edit"
#define kClassComboBox "ComboBox"
#define kClassListBox "ListBox"
#define kClassScrollBar "ScrollBar"
#define kClassListView "SysListView32"
#define kClassTrackbar "msctls_trackbar32"
#define kClassUpDown "msctls_updown32"
#define kClassProgress "msctls_progress32"
#define kClassToolbar "ToolbarWindow32"
#define kClassTooltip "tooltips_class32"
#define kClassDialog "#32770"

// Answers to the get-dialog-code message (bits, kDlgc*): what keys a control keeps for
// itself when it is in a dialog, and what kind of control it is for the dialog keys.
const uint32_t kDlgcWantArrows = 0x0001;      // arrow keys
const uint32_t kDlgcWantTab = 0x0002;         // Tab
const uint32_t kDlgcWantAllKeys = 0x0004;     // every key (Return and Escape too)
const uint32_t kDlgcWantMessage = 0x0004;
const uint32_t kDlgcHasSetSel = 0x0008;       // an edit: its text is selected on Tab entry
const uint32_t kDlgcDefPushButton = 0x0010;   // the default push button
const uint32_t kDlgcUndefPushButton = 0x0020; // a push button that is not the default
const uint32_t kDlgcRadioButton = 0x0040;     // a radio button
const uint32_t kDlgcWantChars = 0x0080;       // character messages
const uint32_t kDlgcStatic = 0x0100;          // a static: never takes the focus
const uint32_t kDlgcButton = 0x2000;          // a button of any kind

// Registers every control class of the layer (called by platStartup; again after a
// shutdown). Returns 1 when all registered.
int platRegisterControlClasses();
