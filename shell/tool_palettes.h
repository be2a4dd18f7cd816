// The main tool palette and its strips: the button table with each button's enable and
// picture state, the standard and extended palette layouts, the view-tool windows
// (trackball and zoom dial), the corner panel, and the rules that decide after every
// command which buttons are usable. Called by start-up, the command dispatcher, the
// edit-mode machine, the palette commands and every subsystem that changes what is
// selectable.
#pragma once

#include <cstdint>

#include "platform/types.h"

// One palette button, laid out as the toolbar's button record (32 bytes) so that the
// table entry can be handed to the toolbar as it is.
struct ToolButtonEntry {
    int32_t imageIndex;   // index of the normal picture in its toolbar's image list
    int32_t commandId;    // button number = command code (= edit mode code for mode buttons)
    uint8_t toolbarState; // toolbar state byte; 16 (indeterminate) at creation
    uint8_t style;        // 2 check button (buttons 1-29), 0 plain button (30-59)
    uint8_t reserved[6];  // zero
    uint64_t dataWord;    // handle of the toolbar window holding the button; 0 when none
    int64_t stateWord;    // ones digit enable state (kToolEnable*), tens digit picture state
};

const int kToolButtonLimit = 60;          // table entries; 1 to 59 hold buttons
const int kStandardToolButtonCount = 39;  // buttons of the standard palette
const int kExtendedToolButtonCount = 59;  // buttons of the pre/post palette

// Enable states (ones digit of the state word).
const int kToolEnableNever = 0;     // never set
const int kToolEnableOff = 1;       // disabled
const int kToolEnableOn = 2;        // enabled
const int kToolEnablePressed = 3;   // enabled and pressed (buttons 1-29 only shown pressed)

// Picture states (tens digit of the state word).
const int kToolPictureDisabled = 1; // 0 and 1: disabled picture
const int kToolPictureNormal = 2;   // normal picture
const int kToolPicturePressed = 3;  // pressed picture
const int kToolPictureTracked = 4;  // pressed picture while a press is tracked

// Window and dialog ids of the palette family.
const int16_t kCornerPanelTemplate = 7999;      // corner panel holding the view-tool windows
const int16_t kFloatingViewToolTemplate = 998;  // floating view-tool panel (extended layout)
const int32_t kTrackballButton = 38;            // the trackball window's button number
const int32_t kZoomDialButton = 39;             // the zoom-dial window's button number
const int32_t kThreeDCursorButton = 30;         // "3D cursor"
const int32_t kZoomInOutButton = 34;            // "Zoom in/out"
const int32_t kPrePostNewButton = 57;           // New of the pre/post palette
const int32_t kPrePostOpenButton = 58;          // Open of the pre/post palette

extern ToolButtonEntry gToolButtonTable[kToolButtonLimit]; // indexed by button number; entry 0 unused
extern int32_t gToolButtonDisabledImage[kToolButtonLimit]; // disabled-picture index per button
extern int32_t gToolButtonPressedImage[kToolButtonLimit];  // pressed-picture index per button
extern WindowHandle gToolPaletteWindow;     // the palette toolbar; kNoWindow before start-up
extern WindowHandle gToolStripSecond;       // extended layout: the strip down the left edge
extern WindowHandle gToolStripThird;        // extended layout: the grid-plane strip inside the first
extern WindowHandle gPaletteMouseWindow;    // standard layout: the transparent mouse-tracking window
extern WindowHandle gTrackballWindow;       // the trackball view-tool window in use
extern WindowHandle gZoomDialWindow;        // the zoom-dial view-tool window in use
extern WindowHandle gCornerPanel;           // panel holding the view-tool windows; kNoWindow when none
extern WindowHandle gResultAnimationToolbar;// toolbar of the result animation windows; kNoWindow when none
extern int16_t gToolButtonCount;            // 39, or 59 in the pre/post edition
extern uint8_t gExtendedToolPalette;        // 1: the 59-button pre/post layout is in use

// ---- Creation (shell/tool_palette_layouts.cpp) -----------------------------------------

// Chooses the layout by edition, sets gToolButtonCount and builds the palette as a child
// of the frame. Called once while the frame is created, before the menu bar. Returns 1
// when the palette toolbar exists afterwards.
int createMainToolPalette();
int createStandardToolPalette();
int createExtendedToolPalette();
// Registers the "VIEWTOOL" class and makes the trackball and zoom-dial windows on the
// standard palette.
int createPaletteViewToolWindows();
// Registers the "VIEWTOOL" class and makes the two windows again inside the corner panel
// (greenhouse edition, after its panels).
int createViewToolWindows();
// Creates the corner panel (dialog 7999) and places it; kNoWindow when it could not be made.
WindowHandle openCornerPanel();
// Extended layout: the floating view-tool panel (dialog 998) as a child of the main view.
WindowHandle openFloatingViewToolPanel();
// Hides the corner panel without a main view; otherwise shows it beside the frame's right
// edge when it is in use.
void placeCornerPanelIfUsed();
// Extended layout: moves the corner panel 5 pixels inside the frame's bottom right corner.
void placeCornerPanel();
// Window procedure of the "VIEWTOOL" windows.
intptr_t toolStripWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                             intptr_t lParam);

// ---- Button states (shell/tool_palettes.cpp) --------------------------------------------

// Recomputes every button's enable state from the program state, then the pictures.
void refreshToolButtonStates();
// Stores the enable digit and tells the owning toolbar (indeterminate, enabled, pressed,
// checked); states 0 and 4 are only stored.
void setToolButtonEnableState(int32_t button, int state);
// Stores the picture digit and changes the button's picture unless it is unchanged
// (buttons 38 and 39 always redraw their window).
void setToolButtonPicture(int32_t button, int picture);
void refreshToolButtonPictures();
// Every button greyed (New and Open of the pre/post palette usable at once) and no
// coordinate field in use.
void greyToolButtonPictures();
void pressToolButton(int32_t button);
void releaseToolButton(int32_t button);
// Sets enable state 3 on the button whose command id is code (nothing for code <= 0).
void pressModeButton(int32_t code);
void showToolButtonDown(int32_t code);
void showToolButtonUp(int32_t code);
void showToolButtonOn(int32_t code, bool on);
// Shows the tracked picture, waits for the mouse buttons to be released and returns true
// when the release lies inside the button.
bool trackToolButtonPress(int32_t button);
// The same, putting the previous picture back when the release lies outside.
bool trackToggleButtonPress(int32_t button);
// Pressed picture until the mouse buttons are released, then the normal picture.
void flashToolButton(int32_t code);
int32_t toolButtonModeCode(int32_t button);
// The button (1 to gToolButtonCount) whose command id is code; -1 when none.
int32_t findToolButtonByCode(int32_t code);
// The toolbar's item rectangle of the button (client coordinates of its toolbar); 1 / 0.
int getToolButtonRect(int32_t button, PlatRect* rect);
int getToolButtonEnableState(int32_t button);
void storeToolButtonEnableState(int32_t button, int state);
int getToolButtonPicture(int32_t button);
void storeToolButtonPicture(int32_t button, int picture);
bool toolButtonPictureIs(int32_t button, int picture);
// Tool-window toolbars: the data word of table[index] becomes (low 16 bits << 16) | value.
void pushToolButtonValue(ToolButtonEntry* table, int index, uint16_t value);
// On gResultAnimationToolbar: enables the command's button, pressed and checked by `pressed`.
void setToolbarButtonState(int32_t command, bool pressed);
// Copies a whole bitmap onto a device context at (x, y).
void blitBitmapAt(DcHandle dc, GdiHandle bitmap, int32_t x, int32_t y);
void blitBitmapWithRop(DcHandle dc, GdiHandle bitmap, int32_t x, int32_t y, uint32_t rop);
