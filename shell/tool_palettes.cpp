// The button table of the main tool palette: each button's enable and picture digits,
// the messages that keep its toolbar in step, the press-tracking helpers of the palette
// commands and the table accessors. Called by the palette rules, the palette commands,
// the edit-mode machine and the toggle commands of the view.
//
// Design notes: the state word of an entry holds two decimal digits, the enable state in
// the ones and the picture state in the tens. The digits are the program's record of what
// it asked for; the toolbar is told at the same time, and a button without a toolbar
// (data word 0) only keeps the record.
#include "shell/tool_palettes.h"

#include <cstring>

#include "platform/bitmap.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/message.h"
#include "platform/toolbar.h"
#include "platform/window.h"
#include "shell/clock_mouse.h"
#include "shell/input_panel_state.h"

// ---- Globals ---------------------------------------------------------------------------

ToolButtonEntry gToolButtonTable[kToolButtonLimit];  // filled by the palette layouts
int32_t gToolButtonDisabledImage[kToolButtonLimit];  // set by the palette layouts
int32_t gToolButtonPressedImage[kToolButtonLimit];   // set by the palette layouts
WindowHandle gToolPaletteWindow = kNoWindow;         // made once with the frame
WindowHandle gToolStripSecond = kNoWindow;           // extended layout only
WindowHandle gToolStripThird = kNoWindow;            // extended layout only
WindowHandle gPaletteMouseWindow = kNoWindow;        // standard layout only
WindowHandle gTrackballWindow = kNoWindow;           // on the palette or in the corner panel
WindowHandle gZoomDialWindow = kNoWindow;            // on the palette or in the corner panel
WindowHandle gCornerPanel = kNoWindow;               // greenhouse and extended layouts
WindowHandle gResultAnimationToolbar = kNoWindow;    // made by the result animation windows
int16_t gToolButtonCount = kStandardToolButtonCount; // set by createMainToolPalette
uint8_t gExtendedToolPalette = 0;                    // set by createMainToolPalette

static_assert(sizeof(ToolButtonEntry) == 32, "palette entries are toolbar button records");

static bool isButtonNumber(int32_t button)
{
    return button >= 1 && button < kToolButtonLimit;
}

// The toolbar that holds the button, kNoWindow when none.
static WindowHandle toolbarOfButton(int32_t button)
{
    return isButtonNumber(button) ? (WindowHandle)gToolButtonTable[button].dataWord : kNoWindow;
}

// ---- Accessors -------------------------------------------------------------------------

int getToolButtonEnableState(int32_t button)
{
    if (!isButtonNumber(button))
        return 0;
    return (int)(gToolButtonTable[button].stateWord % 10);
}

void storeToolButtonEnableState(int32_t button, int state)
{
    if (!isButtonNumber(button))
        return;
    int64_t word = gToolButtonTable[button].stateWord;
    gToolButtonTable[button].stateWord = word - word % 10 + state % 10;
}

int getToolButtonPicture(int32_t button)
{
    if (!isButtonNumber(button))
        return 0;
    return (int)(gToolButtonTable[button].stateWord / 10 % 10);
}

void storeToolButtonPicture(int32_t button, int picture)
{
    if (!isButtonNumber(button))
        return;
    int64_t word = gToolButtonTable[button].stateWord;
    gToolButtonTable[button].stateWord = (int64_t)(picture % 10) * 10 + word % 10;
}

bool toolButtonPictureIs(int32_t button, int picture)
{
    return getToolButtonPicture(button) == picture;
}

int32_t toolButtonModeCode(int32_t button)
{
    return isButtonNumber(button) ? gToolButtonTable[button].commandId : 0;
}

int32_t findToolButtonByCode(int32_t code)
{
    for (int32_t button = 1; button <= gToolButtonCount && button < kToolButtonLimit; button++)
        if (gToolButtonTable[button].commandId == code)
            return button;
    return -1;
}

int getToolButtonRect(int32_t button, PlatRect* rect)
{
    WindowHandle toolbar = toolbarOfButton(button);
    if (toolbar == kNoWindow || !rect)
        return 0;
    intptr_t index = platSendMessage(toolbar, kTbCommandToIndex,
                                     (uintptr_t)gToolButtonTable[button].commandId, 0);
    if (index < 0)
        return 0;
    return platSendMessage(toolbar, kTbGetItemRect, (uintptr_t)index, (intptr_t)rect) ? 1 : 0;
}

// ---- Enable and picture states ---------------------------------------------------------

// Stores the ones digit and sets the indeterminate, enabled, pressed and checked flags of
// the button on its toolbar. Only buttons 1 to 29 (the check buttons) show state 3 pressed.
void setToolButtonEnableState(int32_t button, int state)
{
    if (!isButtonNumber(button))
        return;
    storeToolButtonEnableState(button, state);
    WindowHandle toolbar = toolbarOfButton(button);
    if (toolbar == kNoWindow || state < 1 || state > 3)
        return;
    uintptr_t command = (uintptr_t)gToolButtonTable[button].commandId;
    bool pressed = state == 3 && button <= 29;
    platSendMessage(toolbar, kTbIndeterminate, command, state == 1 ? 1 : 0);
    platSendMessage(toolbar, kTbEnableButton, command, state == 1 ? 0 : 1);
    platSendMessage(toolbar, kTbPressButton, command, pressed ? 1 : 0);
    platSendMessage(toolbar, kTbCheckButton, command, pressed ? 1 : 0);
}

// The view-tool windows show their state by drawing, not by a toolbar picture: they are
// repainted whenever their picture is set.
static void redrawViewToolWindow(int32_t button)
{
    WindowHandle window = button == kTrackballButton ? gTrackballWindow : gZoomDialWindow;
    if (window != kNoWindow) {
        platInvalidateRect(window, nullptr, 0);
        platUpdateWindow(window);
    }
}

// Stores the tens digit and shows the matching picture: 2 the normal, 3 and 4 the
// pressed, anything else the disabled picture. Nothing when the digit is unchanged,
// except for buttons 38 and 39, which always redraw their window.
void setToolButtonPicture(int32_t button, int picture)
{
    if (!isButtonNumber(button))
        return;
    bool viewTool = button == kTrackballButton || button == kZoomDialButton;
    if (!viewTool && toolButtonPictureIs(button, picture))
        return;
    storeToolButtonPicture(button, picture);
    WindowHandle toolbar = toolbarOfButton(button);
    if (toolbar != kNoWindow) {
        int32_t image = gToolButtonDisabledImage[button];
        if (picture == kToolPictureNormal)
            image = gToolButtonTable[button].imageIndex;
        else if (picture == kToolPicturePressed || picture == kToolPictureTracked)
            image = gToolButtonPressedImage[button];
        platSendMessage(toolbar, kTbChangeBitmap, (uintptr_t)gToolButtonTable[button].commandId,
                        image);
    }
    if (viewTool)
        redrawViewToolWindow(button);
}

// Each button's picture follows its enable digit: 1 disabled, 2 normal, 3 pressed.
void refreshToolButtonPictures()
{
    for (int32_t button = 1; button <= gToolButtonCount && button < kToolButtonLimit; button++) {
        int state = getToolButtonEnableState(button);
        if (state >= 1 && state <= 3)
            setToolButtonPicture(button, state);
    }
}

// Start-up state of the pictures: every button greyed (New and Open of the pre/post
// palette usable at once) and the coordinate panel without fields (its pictures are reset
// by the coordinate panel itself).
void greyToolButtonPictures()
{
    gInputFieldCount = 0;
    for (int32_t button = 1; button <= gToolButtonCount && button < kToolButtonLimit; button++)
        setToolButtonPicture(button, kToolPictureDisabled);
    if (gExtendedToolPalette) {
        setToolButtonPicture(kPrePostNewButton, kToolPictureNormal);
        setToolButtonPicture(kPrePostOpenButton, kToolPictureNormal);
    }
}

void pressToolButton(int32_t button)
{
    WindowHandle toolbar = toolbarOfButton(button);
    if (toolbar != kNoWindow)
        platSendMessage(toolbar, kTbCheckButton, (uintptr_t)gToolButtonTable[button].commandId, 1);
}

void releaseToolButton(int32_t button)
{
    WindowHandle toolbar = toolbarOfButton(button);
    if (toolbar != kNoWindow)
        platSendMessage(toolbar, kTbCheckButton, (uintptr_t)gToolButtonTable[button].commandId, 0);
}

void pressModeButton(int32_t code)
{
    if (code <= 0)
        return;
    int32_t button = findToolButtonByCode(code);
    if (button > 0)
        setToolButtonEnableState(button, kToolEnablePressed);
}

void showToolButtonDown(int32_t code)
{
    int32_t button = findToolButtonByCode(code);
    if (button > 0)
        setToolButtonPicture(button, kToolPicturePressed);
}

void showToolButtonUp(int32_t code)
{
    int32_t button = findToolButtonByCode(code);
    if (button > 0)
        setToolButtonPicture(button, kToolPictureNormal);
}

void showToolButtonOn(int32_t code, bool on)
{
    int32_t button = findToolButtonByCode(code);
    if (button > 0)
        setToolButtonPicture(button, on ? kToolPicturePressed : kToolPictureNormal);
}

// ---- Press tracking --------------------------------------------------------------------

// Waits while a mouse button is held, then tells whether the cursor lies inside the
// button's rectangle of its toolbar (left and top edges in, right and bottom out).
static bool waitReleaseInsideButton(int32_t button)
{
    while (isMouseButtonDown()) {
    }
    PlatRect rect;
    WindowHandle toolbar = toolbarOfButton(button);
    if (toolbar == kNoWindow || !getToolButtonRect(button, &rect))
        return false;
    PlatPoint cursor;
    platGetCursorPos(&cursor);
    platScreenToClient(toolbar, &cursor);
    return cursor.x >= rect.left && cursor.x < rect.right && cursor.y >= rect.top &&
           cursor.y < rect.bottom;
}

bool trackToolButtonPress(int32_t button)
{
    setToolButtonPicture(button, kToolPictureTracked);
    return waitReleaseInsideButton(button);
}

bool trackToggleButtonPress(int32_t button)
{
    int previous = getToolButtonPicture(button);
    setToolButtonPicture(button, kToolPictureTracked);
    bool inside = waitReleaseInsideButton(button);
    if (!inside)
        setToolButtonPicture(button, previous);
    return inside;
}

void flashToolButton(int32_t code)
{
    int32_t button = findToolButtonByCode(code);
    if (button <= 0)
        return;
    setToolButtonPicture(button, kToolPicturePressed);
    while (isMouseButtonDown()) {
    }
    setToolButtonPicture(button, kToolPictureNormal);
}

// ---- Toolbars of tool windows and result windows ---------------------------------------

void pushToolButtonValue(ToolButtonEntry* table, int index, uint16_t value)
{
    if (!table || index < 0)
        return;
    uint64_t previous = table[index].dataWord;
    table[index].dataWord = ((previous & 0xFFFFu) << 16) | value;
}

void setToolbarButtonState(int32_t command, bool pressed)
{
    if (gResultAnimationToolbar == kNoWindow)
        return;
    platSendMessage(gResultAnimationToolbar, kTbIndeterminate, (uintptr_t)command, 0);
    platSendMessage(gResultAnimationToolbar, kTbEnableButton, (uintptr_t)command, 1);
    platSendMessage(gResultAnimationToolbar, kTbPressButton, (uintptr_t)command, pressed ? 1 : 0);
    platSendMessage(gResultAnimationToolbar, kTbCheckButton, (uintptr_t)command, pressed ? 1 : 0);
}

// ---- Bitmap copies ---------------------------------------------------------------------

void blitBitmapWithRop(DcHandle dc, GdiHandle bitmap, int32_t x, int32_t y, uint32_t rop)
{
    PlatBitmapDesc desc;
    if (!dc || !bitmap || !platGetBitmapDesc(bitmap, &desc))
        return;
    DcHandle memory = platCreateCompatibleDc(dc);
    if (!memory)
        return;
    GdiHandle previous = platSelectObject(memory, bitmap);
    platBitBlt(dc, x, y, desc.width, desc.height, memory, 0, 0, rop);
    platSelectObject(memory, previous);
    platDeleteDc(memory);
}

void blitBitmapAt(DcHandle dc, GdiHandle bitmap, int32_t x, int32_t y)
{
    blitBitmapWithRop(dc, bitmap, x, y, kRopSrcCopy);
}
