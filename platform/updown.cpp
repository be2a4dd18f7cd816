// Up-down control: range, position, buddy and base; a press on an arrow (repeated while
// held) asks the parent with the delta-position notification, moves the position when
// the parent lets it (clamped, or wrapped with the wrap style), writes the buddy's text
// with the buddy-integer style only, and sends a scroll message with the position; the
// release sends the end-scroll message. Registered by the control registration.
#include <cstdio>
#include <cstdlib>

#include "platform/control_paint.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/notify.h"
#include "platform/updown.h"
#include "platform/window_internal.h"

// State of one up-down control (the window's control-data slot).
struct UpDownState {
    int32_t lower;          // range end reached by the down (left) arrow
    int32_t upper;          // range end reached by the up (right) arrow
    int32_t position;       // current position
    int base;               // 10 or 16: how the buddy text is written
    WindowHandle buddy;     // the partner field, kNoWindow for none
    int pressedPart;        // 1 up arrow held, 2 down arrow held, 0 none
};

static const uintptr_t kRepeatTimer = 1;     // repeat of a held arrow
static const uint32_t kFirstRepeatMs = 400;  // delay before the first repeat
static const uint32_t kRepeatMs = 100;       // later repeats

static UpDownState* upDownOf(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    return record ? (UpDownState*)record->controlData : nullptr;
}

static int isHorizontal(WindowHandle window)
{
    return (platGetWindowLong(window, kGwlStyle) & kUdsHorz) != 0;
}

// Writes the position into the buddy's text (buddy-integer style only).
static void writeBuddyText(WindowHandle window, const UpDownState* state)
{
    if (!state->buddy || !(platGetWindowLong(window, kGwlStyle) & kUdsSetBuddyInt))
        return;
    char text[32];
    if (state->base == 16)
        snprintf(text, sizeof text, "0x%04X", (unsigned)state->position & 0xFFFFu);
    else
        snprintf(text, sizeof text, "%d", (int)state->position);
    platSetWindowText(state->buddy, text);
}

// Moves the position by `delta` within the range (wrapping with the wrap style); 1 when
// it changed.
static int offsetPosition(WindowHandle window, UpDownState* state, int32_t delta)
{
    int32_t low = state->lower < state->upper ? state->lower : state->upper;
    int32_t high = state->lower < state->upper ? state->upper : state->lower;
    int64_t value = (int64_t)state->position + delta;
    if (value < low || value > high) {
        if (platGetWindowLong(window, kGwlStyle) & kUdsWrap)
            value = value < low ? high : low;
        else
            value = value < low ? low : high;
    }
    if (value == state->position)
        return 0;
    state->position = (int32_t)value;
    return 1;
}

// One step of an arrow: the parent is asked first and may refuse or change the delta;
// the scroll message with the position follows in every case.
static void stepUpDown(WindowHandle window, UpDownState* state, int up)
{
    PlatNmUpDown record = {};
    record.position = state->position;
    int towardsUpper = state->upper >= state->lower;
    record.delta = (up == towardsUpper) ? 1 : -1;
    if (!platNotifyParent(window, kUdnDeltaPos, &record.header) && record.delta &&
        offsetPosition(window, state, record.delta))
        writeBuddyText(window, state);
    WindowHandle parent = platGetParent(window);
    if (platIsWindow(window) && parent)
        platSendMessage(parent, isHorizontal(window) ? kMsgHScroll : kMsgVScroll,
                        (uintptr_t)platMakeLParam(kSbThumbPosition, state->position),
                        (intptr_t)window);
}

// Arrow under a client point: 1 up (right), 2 down (left).
static int arrowAt(WindowHandle window, PlatPoint point)
{
    PlatRect client;
    platGetClientRect(window, &client);
    if (isHorizontal(window))
        return point.x >= client.right / 2 ? 1 : 2;
    return point.y < client.bottom / 2 ? 1 : 2;
}

static void paintUpDown(WindowHandle window, const UpDownState* state)
{
    PlatPaintRecord paint;
    DcHandle dc = platBeginPaint(window, &paint);
    if (dc) {
        PlatRect client;
        platGetClientRect(window, &client);
        PlatControlLook look = {};
        look.part = kPartUpDown;
        look.state = (platIsWindowEnabled(window) ? kLookEnabled : 0) |
                     (isHorizontal(window) ? 0 : kLookVertical);
        look.pressedPart = state->pressedPart;
        look.value = state->position;
        look.minimum = state->lower;
        look.maximum = state->upper;
        platPaintControlPart(dc, &client, &look);
    }
    platEndPaint(window, &paint);
}

static void releaseArrow(WindowHandle window, UpDownState* state)
{
    if (!state->pressedPart)
        return;
    state->pressedPart = 0;   // cleared first: releasing the capture comes back here
    platKillTimer(window, kRepeatTimer);
    if (platGetCapture() == window)
        platReleaseCapture();
    platInvalidateRect(window, nullptr, 1);
    WindowHandle parent = platGetParent(window);
    if (parent)
        platSendMessage(parent, isHorizontal(window) ? kMsgHScroll : kMsgVScroll,
                        (uintptr_t)platMakeLParam(kSbEndScroll, state->position),
                        (intptr_t)window);
}

// The up-down's own messages; sets *handled.
static intptr_t handleUpDownMessage(WindowHandle window, UpDownState* state, uint32_t message,
                                    uintptr_t wParam, intptr_t lParam, int* handled)
{
    *handled = 1;
    intptr_t previous;
    switch (message) {
    case kUdmSetRange:
        state->upper = platSignedLowWord(lParam);
        state->lower = platSignedHighWord(lParam);
        return 0;
    case kUdmGetRange: return platMakeLParam(state->upper, state->lower);
    case kUdmSetRange32: state->lower = (int32_t)wParam; state->upper = (int32_t)lParam; return 0;
    case kUdmGetRange32:
        if (wParam)
            *(int32_t*)wParam = state->lower;
        if (lParam)
            *(int32_t*)lParam = state->upper;
        return 0;
    case kUdmSetPos: case kUdmSetPos32: {
        previous = state->position;
        int32_t value = message == kUdmSetPos ? platSignedLowWord(lParam) : (int32_t)lParam;
        state->position = value;
        offsetPosition(window, state, 0);   // clamps into the range
        writeBuddyText(window, state);
        return previous;
    }
    case kUdmGetPos: return (intptr_t)(uint16_t)state->position;
    case kUdmGetPos32: return state->position;
    case kUdmSetBuddy: previous = state->buddy; state->buddy = (WindowHandle)wParam; return previous;
    case kUdmGetBuddy: return state->buddy;
    case kUdmSetBase:
        if (wParam != 10 && wParam != 16)
            return 0;
        previous = state->base;
        state->base = (int)wParam;
        return previous;
    case kUdmGetBase: return state->base;
    default: *handled = 0; return 0;
    }
}

static void attachAutoBuddy(WindowHandle window, UpDownState* state);

static intptr_t upDownProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                           intptr_t lParam)
{
    UpDownState* state = upDownOf(window);
    if (message == kMsgNcCreate) {
        state = (UpDownState*)attachControlData(window, sizeof(UpDownState), nullptr);
        if (!state)
            return 0;
        state->lower = 100;   // the control's own default range runs downwards
        state->base = 10;
        return platDefWindowProc(window, message, wParam, lParam);
    }
    if (!state)
        return platDefWindowProc(window, message, wParam, lParam);
    int handled;
    intptr_t result = handleUpDownMessage(window, state, message, wParam, lParam, &handled);
    if (handled)
        return result;
    PlatPoint point = {platSignedLowWord(lParam), platSignedHighWord(lParam)};
    switch (message) {
    case kMsgPaint: paintUpDown(window, state); return 0;
    case kMsgEraseBkgnd: return 1;
    case kMsgLButtonDown: case kMsgLButtonDblClk:
        state->pressedPart = arrowAt(window, point);
        platSetCapture(window);
        platInvalidateRect(window, nullptr, 1);
        stepUpDown(window, state, state->pressedPart == 1);
        if (platIsWindow(window) && state->pressedPart)
            platSetTimer(window, kRepeatTimer, kFirstRepeatMs, nullptr);
        return 0;
    case kMsgCreate: attachAutoBuddy(window, state); return 0;
    case kMsgLButtonUp: releaseArrow(window, state); return 0;
    case kMsgCaptureChanged: releaseArrow(window, state); return 0;
    case kMsgTimer:
        if (wParam == kRepeatTimer && state->pressedPart) {
            platSetTimer(window, kRepeatTimer, kRepeatMs, nullptr);
            stepUpDown(window, state, state->pressedPart == 1);
        }
        return 0;
    case kMsgKeyDown:
        if ((platGetWindowLong(window, kGwlStyle) & kUdsArrowKeys) &&
            (wParam == (uintptr_t)kVkUp || wParam == (uintptr_t)kVkDown))
            stepUpDown(window, state, wParam == (uintptr_t)kVkUp);
        return 0;
    case kMsgNcDestroy:
        releaseControlDataOf(window);
        return platDefWindowProc(window, message, wParam, lParam);
    default: return platDefWindowProc(window, message, wParam, lParam);
    }
}

// Places the up-down over the left or right edge of its buddy and narrows the buddy.
static void alignToBuddy(WindowHandle window, WindowHandle buddy, uint32_t style, int32_t width)
{
    WindowHandle parent = platGetParent(window);
    PlatRect rect;
    if (!platGetWindowRect(buddy, &rect))
        return;
    PlatPoint corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    platMapWindowPoints(kNoWindow, parent, corners, 2);
    int32_t height = corners[1].y - corners[0].y;
    int32_t buddyWidth = corners[1].x - corners[0].x - width;
    if (buddyWidth < 0)
        buddyWidth = 0;
    if (style & kUdsAlignRight) {
        platMoveWindow(buddy, corners[0].x, corners[0].y, buddyWidth, height, 1);
        platMoveWindow(window, corners[0].x + buddyWidth, corners[0].y, width, height, 1);
    } else {
        platMoveWindow(buddy, corners[0].x + width, corners[0].y, buddyWidth, height, 1);
        platMoveWindow(window, corners[0].x, corners[0].y, width, height, 1);
    }
}

// With the auto-buddy style the sibling made just before becomes the buddy (in a dialog,
// the item before in the template), and the alignment styles place the control over it.
static void attachAutoBuddy(WindowHandle window, UpDownState* state)
{
    uint32_t style = (uint32_t)platGetWindowLong(window, kGwlStyle);
    if (!(style & kUdsAutoBuddy))
        return;
    WindowHandle siblings[256];
    int count = platListWindowsInZOrder(platGetParent(window), siblings, 256);
    // New windows come first in the stacking order and the dialog manager sends each made
    // item to the bottom: the previous item is the last one that is not this control.
    for (int i = count - 1; i >= 0; i--) {
        if (siblings[i] != window) {
            state->buddy = siblings[i];
            break;
        }
    }
    PlatRect rect;
    if (state->buddy && (style & (kUdsAlignRight | kUdsAlignLeft)) && platGetWindowRect(window, &rect))
        alignToBuddy(window, state->buddy, style, rect.right - rect.left > 0 ? rect.right - rect.left
                                                               : platGetSystemMetric(kSmCxVScroll));
}

WindowHandle platCreateUpDownControl(uint32_t style, int32_t x, int32_t y, int32_t width,
                                     int32_t height, WindowHandle parent, int32_t id,
                                     WindowHandle buddy, int32_t upper, int32_t lower,
                                     int32_t position)
{
    if (width <= 0)
        width = platGetSystemMetric(kSmCxVScroll);
    WindowHandle window = platCreateWindow(0, kClassUpDown, "", style | kWsChild, x, y, width,
                                           height, parent, (uint32_t)id, nullptr);
    if (!window)
        return kNoWindow;
    platSendMessage(window, kUdmSetRange32, (uintptr_t)lower, upper);
    platSendMessage(window, kUdmSetBuddy, buddy, 0);
    if (platIsWindow(buddy) && (style & (kUdsAlignRight | kUdsAlignLeft)))
        alignToBuddy(window, buddy, style, width);
    platSendMessage(window, kUdmSetPos32, 0, position);
    return window;
}

int registerUpDownClasses()
{
    PlatWindowClass windowClass = {};
    windowClass.name = kClassUpDown;
    windowClass.procedure = upDownProc;
    windowClass.background = kBrushButtonFace;
    return platRegisterClass(&windowClass) > 0;
}
