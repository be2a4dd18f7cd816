// Toolbar control: the button table, pictures cut from bitmap strips into the toolbar's
// image list, the layout in rows (wrapping when the style allows; a separator that ends a
// row becomes a narrow gap between rows), button states by command id, the click tracked
// from press to release with the command sent to the parent, and the tooltip that asks
// the parent for each button's text. Registered by the control registration.
//
// Design notes: buttons are addressed by index (insert, delete, item rectangle) or by
// command id (states, pictures); when two buttons share an id the first one answers.
#include <cstdlib>
#include <cstring>

#include "platform/control_paint.h"
#include "platform/controls.h"
#include "platform/image_list.h"
#include "platform/input.h"
#include "platform/toolbar.h"
#include "platform/tooltip.h"
#include "platform/window_internal.h"

// Callers pass button records in the 64-bit Windows layout.
static_assert(sizeof(PlatToolbarButton) == 32, "toolbar button records are 32 bytes");

// One button with its place.
struct ToolbarItem {
    PlatToolbarButton button;  // the caller's record, state kept up to date
    PlatRect rect;             // client rectangle; empty when hidden
};

// State of one toolbar (the window's control-data slot).
struct ToolbarState {
    ToolbarItem* items;        // buttons in order
    int count;                 // buttons used
    int capacity;              // buttons allocated
    int32_t bitmapWidth;       // picture size
    int32_t bitmapHeight;
    int32_t buttonWidth;       // button size
    int32_t buttonHeight;
    ImageListHandle images;    // pictures of the buttons
    int ownsImages;            // the list was made here (destroyed with the toolbar)
    WindowHandle tooltip;      // tooltip window, kNoWindow without one
    WindowHandle notify;       // window receiving commands and tooltip notifications
    int pressed;               // button being clicked (mouse held), -1 none
    int pressedInside;         // the mouse is still over it
    int rows;                  // rows of the last layout
};

static const int32_t kSeparatorWidth = 8;  // standard separator width, pixels
static const int32_t kRowGap = 6;          // gap of a separator that ends a row, pixels
static const int32_t kButtonMarginX = 7;   // button width beyond its picture
static const int32_t kButtonMarginY = 6;   // button height beyond its picture

static ToolbarState* toolbarOf(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    return record ? (ToolbarState*)record->controlData : nullptr;
}

static int indexOfCommand(const ToolbarState* state, intptr_t command)
{
    for (int i = 0; i < state->count; i++)
        if (state->items[i].button.command == (int32_t)command)
            return i;
    return -1;
}

static int isSeparator(const ToolbarItem* item)
{
    return (item->button.style & kBtnsSep) != 0;
}

// Tells the tooltip where each button is now.
static void updateTools(WindowHandle window, const ToolbarState* state)
{
    if (!state->tooltip)
        return;
    for (int i = 0; i < state->count; i++) {
        if (isSeparator(&state->items[i]))
            continue;
        PlatToolInfo tool = {};
        tool.size = sizeof tool;
        tool.window = window;
        tool.id = (uintptr_t)(uint32_t)state->items[i].button.command;
        tool.rect = state->items[i].rect;
        tool.text = kTextCallback;
        platSendMessage(state->tooltip, kTtmAddTool, 0, (intptr_t)&tool);
    }
}

// Places every button: left to right, wrapping at the client width when the style allows
// or a button asks for it.
static void layoutButtons(WindowHandle window, ToolbarState* state)
{
    PlatRect client;
    platGetClientRect(window, &client);
    int wrapable = (platGetWindowLong(window, kGwlStyle) & kTbstyleWrapable) != 0;
    int32_t x = 0, y = 0, lastTop = -1;
    int rows = 0;
    for (int i = 0; i < state->count; i++) {
        ToolbarItem* item = &state->items[i];
        item->rect = {0, 0, 0, 0};
        if (item->button.state & kTbstateHidden)
            continue;
        if (isSeparator(item)) {
            int32_t width = item->button.bitmap > 0 ? item->button.bitmap : kSeparatorWidth;
            if (wrapable && (x + width > client.right || (x == 0 && y > 0))) {
                if (x > 0)
                    y += state->buttonHeight;   // the row ends here
                item->rect = {0, y, client.right, y + kRowGap};
                y += kRowGap;
                x = 0;
                continue;
            }
            item->rect = {x, y, x + width, y + state->buttonHeight};
            x += width;
        } else {
            if (wrapable && x > 0 && x + state->buttonWidth > client.right) {
                x = 0;
                y += state->buttonHeight;
            }
            item->rect = {x, y, x + state->buttonWidth, y + state->buttonHeight};
            x += state->buttonWidth;
            if (item->rect.top != lastTop)
                rows++;
            lastTop = item->rect.top;
        }
        if (item->button.state & kTbstateWrap) {
            x = 0;
            y += state->buttonHeight;
        }
    }
    state->rows = rows;
    updateTools(window, state);
    platInvalidateRect(window, nullptr, 1);
}

// Height the buttons need.
static int32_t layoutHeight(const ToolbarState* state)
{
    int32_t bottom = state->buttonHeight;
    for (int i = 0; i < state->count; i++)
        if (state->items[i].rect.bottom > bottom)
            bottom = state->items[i].rect.bottom;
    return bottom;
}

// Without the no-resize style: as wide as the parent, as high as the rows, at the
// parent's top or bottom unless the toolbar keeps its place.
static void autoSize(WindowHandle window, ToolbarState* state)
{
    uint32_t style = (uint32_t)platGetWindowLong(window, kGwlStyle);
    WindowHandle parent = platGetParent(window);
    if ((style & kCcsNoResize) || !parent)
        return;
    PlatRect parentClient, rect;
    platGetClientRect(parent, &parentClient);
    platGetWindowRect(window, &rect);
    PlatPoint corner = {rect.left, rect.top};
    platScreenToClient(parent, &corner);
    platMoveWindow(window, corner.x, corner.y, parentClient.right, rect.bottom - rect.top, 0);
    layoutButtons(window, state);
    int32_t height = layoutHeight(state);
    if (!(style & kCcsNoParentAlign)) {
        corner.x = 0;
        corner.y = (style & 0x3) == kCcsBottom ? parentClient.bottom - height : 0;
    }
    platMoveWindow(window, corner.x, corner.y, parentClient.right, height, 1);
    layoutButtons(window, state);
}

// Inserts buttons at `index` (clamped); returns 1, 0 when memory ran out.
static int insertButtons(WindowHandle window, ToolbarState* state, int index,
                         const PlatToolbarButton* buttons, int count)
{
    if (!buttons || count <= 0)
        return 0;
    if (state->count + count > state->capacity) {
        int capacity = state->capacity ? state->capacity : 16;
        while (capacity < state->count + count)
            capacity *= 2;
        void* items = realloc(state->items, sizeof(ToolbarItem) * capacity);
        if (!items)
            return 0;
        state->items = (ToolbarItem*)items;
        state->capacity = capacity;
    }
    if (index < 0 || index > state->count)
        index = state->count;
    memmove(state->items + index + count, state->items + index,
            sizeof(ToolbarItem) * (state->count - index));
    for (int i = 0; i < count; i++) {
        state->items[index + i].button = buttons[i];
        state->items[index + i].rect = {0, 0, 0, 0};
    }
    state->count += count;
    if (state->pressed >= index)
        state->pressed += count;
    layoutButtons(window, state);
    return 1;
}

static int deleteButton(WindowHandle window, ToolbarState* state, int index)
{
    if (index < 0 || index >= state->count)
        return 0;
    if (state->tooltip && !isSeparator(&state->items[index])) {
        PlatToolInfo tool = {};
        tool.size = sizeof tool;
        tool.window = window;
        tool.id = (uintptr_t)(uint32_t)state->items[index].button.command;
        platSendMessage(state->tooltip, kTtmDelTool, 0, (intptr_t)&tool);
    }
    memmove(state->items + index, state->items + index + 1,
            sizeof(ToolbarItem) * (state->count - index - 1));
    state->count--;
    if (state->pressed == index)
        state->pressed = -1;
    else if (state->pressed > index)
        state->pressed--;
    layoutButtons(window, state);
    return 1;
}

// Sets or clears state bits of the button with the command; 1, or 0 when none has it.
static int changeState(WindowHandle window, ToolbarState* state, uintptr_t command, uint8_t bits,
                       int on)
{
    int index = indexOfCommand(state, (intptr_t)command);
    if (index < 0)
        return 0;
    uint8_t* value = &state->items[index].button.state;
    uint8_t previous = *value;
    *value = on ? (uint8_t)(*value | bits) : (uint8_t)(*value & ~bits);
    if ((previous ^ *value) & kTbstateHidden)
        layoutButtons(window, state);
    else if (previous != *value)
        platInvalidateRect(window, &state->items[index].rect, 1);
    return 1;
}

// Adds a bitmap strip of `count` pictures to the toolbar's own image list.
static intptr_t addBitmapStrip(ToolbarState* state, int count, const PlatToolbarAddBitmap* strip)
{
    if (!strip || strip->instance != 0)
        return -1;   // only strips given by bitmap handle
    if (!state->images) {
        state->images = platImageListCreate(state->bitmapWidth, state->bitmapHeight,
                                            kIlcColour32, count, 4);
        state->ownsImages = 1;
    }
    int first = platImageListAdd(state->images, (GdiHandle)strip->id);
    if (first < 0)
        return -1;
    // Only `count` pictures of the strip are the caller's; drop any extra ones cut off.
    while (count > 0 && platImageListGetCount(state->images) > first + count)
        platImageListRemove(state->images, platImageListGetCount(state->images) - 1);
    return first;
}

// In a group of check buttons the clicked one is checked and the rest of its run cleared.
static void checkInGroup(ToolbarState* state, int index)
{
    int first = index, last = index;
    while (first > 0 && (state->items[first - 1].button.style & kBtnsCheckGroup) == kBtnsCheckGroup)
        first--;
    while (last + 1 < state->count &&
           (state->items[last + 1].button.style & kBtnsCheckGroup) == kBtnsCheckGroup)
        last++;
    for (int i = first; i <= last; i++)
        state->items[i].button.state &= (uint8_t)~kTbstateChecked;
    state->items[index].button.state |= kTbstateChecked;
}

static int buttonAt(const ToolbarState* state, PlatPoint point)
{
    for (int i = 0; i < state->count; i++)
        if (!isSeparator(&state->items[i]) && isPointInWindowRect(&state->items[i].rect, point))
            return i;
    return -1;
}

static void relayToTooltip(WindowHandle window, const ToolbarState* state, uint32_t message,
                           uintptr_t wParam, intptr_t lParam)
{
    if (!state->tooltip)
        return;
    PlatMessage relayed = {};
    relayed.hwnd = window;
    relayed.message = message;
    relayed.wParam = wParam;
    relayed.lParam = lParam;
    platSendMessage(state->tooltip, kTtmRelayEvent, 0, (intptr_t)&relayed);
}

static void pressButton(WindowHandle window, ToolbarState* state, PlatPoint point)
{
    int index = buttonAt(state, point);
    if (index < 0 || !(state->items[index].button.state & kTbstateEnabled))
        return;
    state->pressed = index;
    state->pressedInside = 1;
    platSetCapture(window);
    platInvalidateRect(window, &state->items[index].rect, 1);
}

static void trackButton(WindowHandle window, ToolbarState* state, PlatPoint point)
{
    if (state->pressed < 0)
        return;
    int inside = isPointInWindowRect(&state->items[state->pressed].rect, point);
    if (inside != state->pressedInside) {
        state->pressedInside = inside;
        platInvalidateRect(window, &state->items[state->pressed].rect, 1);
    }
}

// Release: a click when the mouse is still on the pressed button; check buttons toggle
// before the command is sent.
static void releaseButton(WindowHandle window, ToolbarState* state, PlatPoint point)
{
    int index = state->pressed;
    state->pressed = -1;   // cleared first: releasing the capture comes back here
    if (platGetCapture() == window)
        platReleaseCapture();
    if (index < 0)
        return;
    ToolbarItem* item = &state->items[index];
    platInvalidateRect(window, &item->rect, 1);
    if (!isPointInWindowRect(&item->rect, point))
        return;
    if ((item->button.style & kBtnsCheckGroup) == kBtnsCheckGroup)
        checkInGroup(state, index);
    else if (item->button.style & kBtnsCheck)
        item->button.state ^= kTbstateChecked;
    int32_t command = item->button.command;
    if (state->notify)
        platSendMessage(state->notify, kMsgCommand, (uintptr_t)platMakeLParam(command, kBnClicked),
                        (intptr_t)window);
}

static void paintToolbar(WindowHandle window, const ToolbarState* state)
{
    PlatPaintRecord paint;
    DcHandle dc = platBeginPaint(window, &paint);
    if (dc) {
        PlatRect client;
        platGetClientRect(window, &client);
        PlatControlLook look = {};
        look.part = kPartPanel;
        platPaintControlPart(dc, &client, &look);
        for (int i = 0; i < state->count; i++) {
            const ToolbarItem* item = &state->items[i];
            if (isSeparator(item) || (item->button.state & kTbstateHidden))
                continue;
            uint8_t bits = item->button.state;
            int enabled = (bits & kTbstateEnabled) && !(bits & kTbstateIndeterminate);
            int down = (bits & (kTbstatePressed | kTbstateChecked)) ||
                       (i == state->pressed && state->pressedInside);
            look = {};
            look.part = kPartToolButton;
            look.state = (enabled ? kLookEnabled : 0) | (down ? kLookPressed : 0) |
                         ((bits & kTbstateChecked) ? kLookChecked : 0) |
                         ((bits & kTbstateIndeterminate) ? kLookIndeterminate : 0);
            platPaintControlPart(dc, &item->rect, &look);
            int32_t x = item->rect.left + (item->rect.right - item->rect.left - state->bitmapWidth) / 2;
            int32_t y = item->rect.top + (item->rect.bottom - item->rect.top - state->bitmapHeight) / 2;
            platImageListDraw(state->images, item->button.bitmap, dc, x + down, y + down,
                              enabled ? kIldNormal : kIldGrayed);
        }
    }
    platEndPaint(window, &paint);
}

// Sizes of buttons and pictures; a button is never smaller than its picture needs.
static void setSizes(WindowHandle window, ToolbarState* state, uint32_t message, intptr_t lParam)
{
    int32_t width = platLowWord(lParam), height = platHighWord(lParam);
    if (message == kTbSetBitmapSize) {
        state->bitmapWidth = width;
        state->bitmapHeight = height;
    } else {
        state->buttonWidth = width;
        state->buttonHeight = height;
    }
    if (state->buttonWidth < state->bitmapWidth + kButtonMarginX)
        state->buttonWidth = state->bitmapWidth + kButtonMarginX;
    if (state->buttonHeight < state->bitmapHeight + kButtonMarginY)
        state->buttonHeight = state->bitmapHeight + kButtonMarginY;
    layoutButtons(window, state);
}

// Messages addressing a button by command id; sets *handled.
static intptr_t handleCommandMessage(WindowHandle window, ToolbarState* state, uint32_t message,
                                     uintptr_t wParam, intptr_t lParam, int* handled)
{
    *handled = 1;
    int index = indexOfCommand(state, (intptr_t)wParam);
    uint8_t bits = index >= 0 ? state->items[index].button.state : 0;
    switch (message) {
    case kTbEnableButton: return changeState(window, state, wParam, kTbstateEnabled, lParam != 0);
    case kTbCheckButton: return changeState(window, state, wParam, kTbstateChecked, lParam != 0);
    case kTbPressButton: return changeState(window, state, wParam, kTbstatePressed, lParam != 0);
    case kTbHideButton: return changeState(window, state, wParam, kTbstateHidden, lParam != 0);
    case kTbIndeterminate:
        return changeState(window, state, wParam, kTbstateIndeterminate, lParam != 0);
    case kTbIsButtonEnabled: return bits & kTbstateEnabled;
    case kTbIsButtonChecked: return bits & kTbstateChecked;
    case kTbIsButtonPressed: return bits & kTbstatePressed;
    case kTbIsButtonHidden: return bits & kTbstateHidden;
    case kTbIsButtonIndeterminate: return bits & kTbstateIndeterminate;
    case kTbGetState: return index >= 0 ? bits : -1;
    case kTbSetState:
        if (index < 0)
            return 0;
        changeState(window, state, wParam, 0xFF, 0);
        return changeState(window, state, wParam, (uint8_t)lParam, 1);
    case kTbChangeBitmap:
        if (index < 0)
            return 0;
        state->items[index].button.bitmap = (int32_t)lParam;
        platInvalidateRect(window, &state->items[index].rect, 1);
        return 1;
    case kTbGetBitmap: return index >= 0 ? state->items[index].button.bitmap : 0;
    case kTbCommandToIndex: return index;
    case kTbGetRect:
        if (index < 0 || !lParam)
            return 0;
        *(PlatRect*)lParam = state->items[index].rect;
        return 1;
    default: *handled = 0; return 0;
    }
}

// The other toolbar messages; sets *handled.
static intptr_t handleToolbarMessage(WindowHandle window, ToolbarState* state, uint32_t message,
                                     uintptr_t wParam, intptr_t lParam, int* handled)
{
    intptr_t result = handleCommandMessage(window, state, message, wParam, lParam, handled);
    if (*handled)
        return result;
    *handled = 1;
    int index = (int)(intptr_t)wParam;
    switch (message) {
    case kTbAddBitmap: return addBitmapStrip(state, (int)wParam, (const PlatToolbarAddBitmap*)lParam);
    case kTbAddButtons:
        return insertButtons(window, state, state->count, (const PlatToolbarButton*)lParam,
                             (int)wParam);
    case kTbInsertButton:
        return insertButtons(window, state, index, (const PlatToolbarButton*)lParam, 1);
    case kTbDeleteButton: return deleteButton(window, state, index);
    case kTbGetButton:
        if (index < 0 || index >= state->count || !lParam)
            return 0;
        *(PlatToolbarButton*)lParam = state->items[index].button;
        return 1;
    case kTbButtonCount: return state->count;
    case kTbGetItemRect:
        if (index < 0 || index >= state->count || !lParam)
            return 0;
        *(PlatRect*)lParam = state->items[index].rect;
        return 1;
    case kTbButtonStructSize: return 0;   // the record has one layout
    case kTbSetButtonSize: case kTbSetBitmapSize: setSizes(window, state, message, lParam); return 1;
    case kTbGetButtonSize: return platMakeLParam(state->buttonWidth, state->buttonHeight);
    case kTbAutoSize: autoSize(window, state); return 0;
    case kTbGetTooltips: return state->tooltip;
    case kTbSetTooltips: state->tooltip = (WindowHandle)wParam; updateTools(window, state); return 0;
    case kTbSetParent: {
        WindowHandle previous = state->notify;
        state->notify = (WindowHandle)wParam;
        return previous;
    }
    case kTbGetRows: return state->rows;
    case kTbSetImageList: {
        ImageListHandle previous = state->images;
        if (state->ownsImages) {
            platImageListDestroy(state->images);   // the toolbar's own list goes
            previous = 0;
        }
        state->images = (ImageListHandle)lParam;
        state->ownsImages = 0;
        platImageListGetIconSize(state->images, &state->bitmapWidth, &state->bitmapHeight);
        platInvalidateRect(window, nullptr, 1);
        return previous;
    }
    case kTbGetImageList: return state->images;
    default: *handled = 0; return 0;
    }
}

// Frees a toolbar's state (also when the window goes without its destroy messages).
static void releaseToolbarState(void* data)
{
    ToolbarState* state = (ToolbarState*)data;
    if (state->ownsImages)
        platImageListDestroy(state->images);
    free(state->items);
    free(state);
}

static int createToolbarState(WindowHandle window)
{
    ToolbarState* state =
        (ToolbarState*)attachControlData(window, sizeof(ToolbarState), releaseToolbarState);
    if (!state)
        return 0;
    state->bitmapWidth = 16;
    state->bitmapHeight = 15;
    state->buttonWidth = 23;
    state->buttonHeight = 22;
    state->pressed = -1;
    state->notify = findWindowRecord(window)->parent;  // the record exists: state was attached
    return 1;
}

// The tooltip of a toolbar with the tooltip style, owned by the toolbar's top window.
static void createTooltip(WindowHandle window, ToolbarState* state)
{
    if (!(platGetWindowLong(window, kGwlStyle) & kTbstyleTooltips))
        return;
    state->tooltip = platCreateWindow(kWsExTopmost, kClassTooltip, "", kWsPopup, 0, 0, 0, 0,
                                      platGetAncestorTop(window), 0, nullptr);
}

static intptr_t toolbarProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                            intptr_t lParam)
{
    if (message == kMsgNcCreate)
        return createToolbarState(window) ? platDefWindowProc(window, message, wParam, lParam) : 0;
    ToolbarState* state = toolbarOf(window);
    if (!state)
        return platDefWindowProc(window, message, wParam, lParam);
    int handled;
    intptr_t result = handleToolbarMessage(window, state, message, wParam, lParam, &handled);
    if (handled)
        return result;
    PlatPoint point = {platSignedLowWord(lParam), platSignedHighWord(lParam)};
    switch (message) {
    case kMsgCreate:
        createTooltip(window, state);
        autoSize(window, state);
        return 0;
    case kMsgSize: layoutButtons(window, state); return 0;
    case kMsgPaint: paintToolbar(window, state); return 0;
    case kMsgEraseBkgnd: return 1;
    case kMsgMouseMove:
        relayToTooltip(window, state, message, wParam, lParam);
        trackButton(window, state, point);
        return 0;
    case kMsgLButtonDown: case kMsgLButtonDblClk:
        relayToTooltip(window, state, message, wParam, lParam);
        pressButton(window, state, point);
        return 0;
    case kMsgLButtonUp:
        relayToTooltip(window, state, message, wParam, lParam);
        releaseButton(window, state, point);
        return 0;
    case kMsgCaptureChanged:
        if (state->pressed >= 0) {
            platInvalidateRect(window, &state->items[state->pressed].rect, 1);
            state->pressed = -1;
        }
        return 0;
    case kMsgNotify: {
        // The tooltip's questions go on to the parent, which knows the texts.
        const PlatNotifyHeader* header = (const PlatNotifyHeader*)lParam;
        if (header && header->from == state->tooltip && state->notify)
            return platSendMessage(state->notify, kMsgNotify, wParam, lParam);
        return 0;
    }
    case kMsgDestroy:
        if (state->tooltip) {
            WindowHandle tooltip = state->tooltip;
            state->tooltip = kNoWindow;
            platDestroyWindow(tooltip);
        }
        return 0;
    case kMsgNcDestroy:
        releaseControlDataOf(window);
        return platDefWindowProc(window, message, wParam, lParam);
    default: return platDefWindowProc(window, message, wParam, lParam);
    }
}

int registerToolbarClasses()
{
    PlatWindowClass windowClass = {};
    windowClass.name = kClassToolbar;
    windowClass.procedure = toolbarProc;
    windowClass.style = kCsDblClks;
    windowClass.background = kBrushButtonFace;
    return platRegisterClass(&windowClass) > 0;
}
