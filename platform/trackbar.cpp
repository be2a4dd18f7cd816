// Trackbar control: range, position, line and page sizes, ticks, the thumb dragged with
// the mouse, page steps on the channel and the arrow, page, Home and End keys, each
// reported to the parent as a scroll message with the trackbar as lParam. Setting the
// position by message reports nothing. Registered by the control registration.
#include <cstdlib>

#include "platform/control_paint.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/trackbar.h"
#include "platform/window_internal.h"

// State of one trackbar (the window's control-data slot).
struct TrackbarState {
    int32_t minimum;        // range start
    int32_t maximum;        // range end
    int32_t position;       // thumb position, within the range
    int32_t lineSize;       // step of the arrow keys
    int32_t pageSize;       // step of the page keys and channel clicks
    int32_t tickFrequency;  // tick spacing
    int32_t thumbLength;    // thumb size across the channel, pixels
    int dragging;           // the thumb follows the mouse
    int32_t grabOffset;     // mouse position minus thumb centre when the drag began
    int paging;             // a channel press repeats page steps: kTbPageUp / kTbPageDown
};

static const int32_t kThumbBreadth = 11;  // thumb size along the channel, pixels
static const int32_t kChannelInset = 8;   // channel end to control edge, pixels
static const uintptr_t kPageTimer = 1;    // repeat of a held channel press
static const uint32_t kPageRepeatMs = 100;

static TrackbarState* trackbarOf(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    return record ? (TrackbarState*)record->controlData : nullptr;
}

static int isVertical(WindowHandle window)
{
    return (platGetWindowLong(window, kGwlStyle) & kTbsVert) != 0;
}

// Length of the control along its channel and across it.
static void controlExtent(WindowHandle window, int32_t* along, int32_t* across)
{
    PlatRect client;
    platGetClientRect(window, &client);
    *along = isVertical(window) ? client.bottom : client.right;
    *across = isVertical(window) ? client.right : client.bottom;
}

// Pixel of a position along the channel (the thumb's centre).
static int32_t pixelOfPosition(WindowHandle window, const TrackbarState* state, int32_t position)
{
    int32_t along, across;
    controlExtent(window, &along, &across);
    int32_t span = along - 2 * kChannelInset;
    int64_t range = (int64_t)state->maximum - state->minimum;
    if (span <= 0 || range <= 0)
        return kChannelInset;
    return kChannelInset + (int32_t)(((int64_t)(position - state->minimum) * span) / range);
}

// Position under a pixel along the channel, rounded to the nearest and clamped.
static int32_t positionOfPixel(WindowHandle window, const TrackbarState* state, int32_t pixel)
{
    int32_t along, across;
    controlExtent(window, &along, &across);
    int32_t span = along - 2 * kChannelInset;
    int64_t range = (int64_t)state->maximum - state->minimum;
    if (span <= 0 || range <= 0)
        return state->minimum;
    int64_t offset = pixel - kChannelInset;
    int64_t value = state->minimum + (offset * range + span / 2) / span;
    if (value < state->minimum)
        value = state->minimum;
    if (value > state->maximum)
        value = state->maximum;
    return (int32_t)value;
}

// Thumb rectangle in client coordinates.
static void thumbRect(WindowHandle window, const TrackbarState* state, PlatRect* out)
{
    int32_t along, across;
    controlExtent(window, &along, &across);
    int32_t centre = pixelOfPosition(window, state, state->position);
    int32_t length = across - 4;
    if (state->thumbLength > 0 && state->thumbLength < length)
        length = state->thumbLength;
    int32_t start = (across - length) / 2;
    if (isVertical(window))
        *out = {start, centre - kThumbBreadth / 2, start + length,
                centre - kThumbBreadth / 2 + kThumbBreadth};
    else
        *out = {centre - kThumbBreadth / 2, start, centre - kThumbBreadth / 2 + kThumbBreadth,
                start + length};
}

static void channelRect(WindowHandle window, PlatRect* out)
{
    int32_t along, across;
    controlExtent(window, &along, &across);
    int32_t middle = across / 2;
    if (isVertical(window))
        *out = {middle - 2, kChannelInset, middle + 2, along - kChannelInset};
    else
        *out = {kChannelInset, middle - 2, along - kChannelInset, middle + 2};
}

static int32_t clampPosition(const TrackbarState* state, int64_t value)
{
    if (value > state->maximum)
        value = state->maximum;
    if (value < state->minimum)
        value = state->minimum;
    return (int32_t)value;
}

// Sends the scroll message of `code` to the parent (the thumb codes carry the position).
static void reportScroll(WindowHandle window, int code)
{
    TrackbarState* state = trackbarOf(window);
    WindowHandle parent = platGetParent(window);
    if (!state || !parent)
        return;
    int high = (code == kTbThumbTrack || code == kTbThumbPosition) ? state->position : 0;
    platSendMessage(parent, isVertical(window) ? kMsgVScroll : kMsgHScroll,
                    (uintptr_t)platMakeLParam(code, high), (intptr_t)window);
}

// Moves the thumb to `value` (clamped) and repaints when it moved; 1 when it moved.
static int moveThumb(WindowHandle window, TrackbarState* state, int64_t value)
{
    int32_t position = clampPosition(state, value);
    if (position == state->position)
        return 0;
    state->position = position;
    platInvalidateRect(window, nullptr, 1);
    return 1;
}

// One user step of the keys or a channel press: moves the thumb and reports the code.
static void stepThumb(WindowHandle window, TrackbarState* state, int code)
{
    int64_t value = state->position;
    switch (code) {
    case kTbLineUp: value -= state->lineSize; break;
    case kTbLineDown: value += state->lineSize; break;
    case kTbPageUp: value -= state->pageSize; break;
    case kTbPageDown: value += state->pageSize; break;
    case kTbTop: value = state->minimum; break;
    case kTbBottom: value = state->maximum; break;
    default: break;
    }
    moveThumb(window, state, value);
    reportScroll(window, code);
}

static void paintTrackbar(WindowHandle window, const TrackbarState* state)
{
    PlatPaintRecord paint;
    DcHandle dc = platBeginPaint(window, &paint);
    if (dc) {
        PlatRect client;
        platGetClientRect(window, &client);
        PlatControlLook panel = {};
        panel.part = kPartPanel;
        platPaintControlPart(dc, &client, &panel);
        uint32_t style = (uint32_t)platGetWindowLong(window, kGwlStyle);
        PlatControlLook look = {};
        look.part = kPartTrackbar;
        look.state = (platIsWindowEnabled(window) ? kLookEnabled : 0) |
                     (platGetFocus() == window ? kLookFocused : 0) |
                     (isVertical(window) ? kLookVertical : 0) |
                     (state->dragging ? kLookPressed : 0);
        look.value = state->position;
        look.minimum = state->minimum;
        look.maximum = state->maximum;
        look.tickFrequency = ((style & kTbsAutoTicks) && !(style & kTbsNoTicks))
                                 ? state->tickFrequency : 0;
        platPaintControlPart(dc, &client, &look);
    }
    platEndPaint(window, &paint);
}

// Mouse press: on the thumb a drag begins, elsewhere on the control a page step towards
// the press, repeated while the button is held.
static void pressTrackbar(WindowHandle window, TrackbarState* state, PlatPoint point)
{
    platSetFocus(window);
    PlatRect thumb;
    thumbRect(window, state, &thumb);
    int32_t along = isVertical(window) ? point.y : point.x;
    int32_t centre = pixelOfPosition(window, state, state->position);
    platSetCapture(window);
    if (isPointInWindowRect(&thumb, point)) {
        state->dragging = 1;
        state->grabOffset = along - centre;
        platInvalidateRect(window, nullptr, 1);
        return;
    }
    state->paging = along < centre ? kTbPageUp : kTbPageDown;
    stepThumb(window, state, state->paging);
    platSetTimer(window, kPageTimer, kPageRepeatMs * 4, nullptr);
}

static void dragTrackbar(WindowHandle window, TrackbarState* state, PlatPoint point)
{
    if (!state->dragging)
        return;
    int32_t along = (isVertical(window) ? point.y : point.x) - state->grabOffset;
    if (moveThumb(window, state, positionOfPixel(window, state, along)))
        reportScroll(window, kTbThumbTrack);
}

static void releaseTrackbar(WindowHandle window, TrackbarState* state)
{
    int dragging = state->dragging, paging = state->paging;
    state->dragging = 0;     // cleared first: releasing the capture comes back here
    state->paging = 0;
    if (platGetCapture() == window)
        platReleaseCapture();
    if (dragging) {
        platInvalidateRect(window, nullptr, 1);
        reportScroll(window, kTbThumbPosition);
        reportScroll(window, kTbEndTrack);
    } else if (paging) {
        platKillTimer(window, kPageTimer);
        reportScroll(window, kTbEndTrack);
    }
}

// A held channel press repeats its page step until the thumb passes the cursor.
static void repeatPage(WindowHandle window, TrackbarState* state)
{
    platSetTimer(window, kPageTimer, kPageRepeatMs, nullptr);
    PlatPoint cursor;
    platGetCursorPos(&cursor);
    platScreenToClient(window, &cursor);
    int32_t along = isVertical(window) ? cursor.y : cursor.x;
    int32_t centre = pixelOfPosition(window, state, state->position);
    if ((state->paging == kTbPageUp && along < centre - kThumbBreadth / 2) ||
        (state->paging == kTbPageDown && along > centre + kThumbBreadth / 2))
        stepThumb(window, state, state->paging);
}

static int keyCodeOf(int key)
{
    switch (key) {
    case kVkLeft: case kVkUp: return kTbLineUp;
    case kVkRight: case kVkDown: return kTbLineDown;
    case kVkPrior: return kTbPageUp;
    case kVkNext: return kTbPageDown;
    case kVkHome: return kTbTop;
    case kVkEnd: return kTbBottom;
    default: return -1;
    }
}

// The trackbar's own messages; -1 when `message` is not one of them.
static intptr_t handleTrackbarMessage(WindowHandle window, TrackbarState* state,
                                      uint32_t message, uintptr_t wParam, intptr_t lParam,
                                      int* handled)
{
    *handled = 1;
    intptr_t previous;
    switch (message) {
    case kTbmGetPos: return state->position;
    case kTbmGetRangeMin: return state->minimum;
    case kTbmGetRangeMax: return state->maximum;
    case kTbmSetPos:
        state->position = clampPosition(state, (int32_t)lParam);
        if (wParam)
            platInvalidateRect(window, nullptr, 1);
        return 0;
    case kTbmSetRange:
        state->minimum = platSignedLowWord(lParam);
        state->maximum = platSignedHighWord(lParam);
        break;
    case kTbmSetRangeMin: state->minimum = (int32_t)lParam; break;
    case kTbmSetRangeMax: state->maximum = (int32_t)lParam; break;
    case kTbmSetTicFreq:
        state->tickFrequency = (int32_t)wParam;
        platInvalidateRect(window, nullptr, 1);
        return 0;
    case kTbmSetPageSize: previous = state->pageSize; state->pageSize = (int32_t)lParam; return previous;
    case kTbmGetPageSize: return state->pageSize;
    case kTbmSetLineSize: previous = state->lineSize; state->lineSize = (int32_t)lParam; return previous;
    case kTbmGetLineSize: return state->lineSize;
    case kTbmGetThumbRect: if (lParam) thumbRect(window, state, (PlatRect*)lParam); return 0;
    case kTbmGetChannelRect: if (lParam) channelRect(window, (PlatRect*)lParam); return 0;
    case kTbmSetThumbLength:
        state->thumbLength = (int32_t)wParam;
        platInvalidateRect(window, nullptr, 1);
        return 0;
    case kTbmGetThumbLength: {
        PlatRect thumb;
        thumbRect(window, state, &thumb);
        return isVertical(window) ? thumb.right - thumb.left : thumb.bottom - thumb.top;
    }
    default: *handled = 0; return 0;
    }
    // A range change: the position stays inside; redraw when asked.
    if (state->maximum < state->minimum)
        state->maximum = state->minimum;
    state->position = clampPosition(state, state->position);
    if (wParam)
        platInvalidateRect(window, nullptr, 1);
    return 0;
}

static intptr_t trackbarProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                             intptr_t lParam)
{
    TrackbarState* state = trackbarOf(window);
    if (message == kMsgNcCreate) {
        state = (TrackbarState*)attachControlData(window, sizeof(TrackbarState), nullptr);
        if (!state)
            return 0;
        state->maximum = 100;
        state->lineSize = 1;
        state->pageSize = 20;
        state->tickFrequency = 1;
        return platDefWindowProc(window, message, wParam, lParam);
    }
    if (!state)
        return platDefWindowProc(window, message, wParam, lParam);
    int handled;
    intptr_t result = handleTrackbarMessage(window, state, message, wParam, lParam, &handled);
    if (handled)
        return result;
    PlatPoint point = {platSignedLowWord(lParam), platSignedHighWord(lParam)};
    switch (message) {
    case kMsgPaint: paintTrackbar(window, state); return 0;
    case kMsgEraseBkgnd: return 1;
    case kMsgLButtonDown: case kMsgLButtonDblClk: pressTrackbar(window, state, point); return 0;
    case kMsgMouseMove: dragTrackbar(window, state, point); return 0;
    case kMsgLButtonUp: releaseTrackbar(window, state); return 0;
    case kMsgCaptureChanged:
        if (state->dragging || state->paging)
            releaseTrackbar(window, state);
        return 0;
    case kMsgTimer:
        if (wParam == kPageTimer && state->paging)
            repeatPage(window, state);
        return 0;
    case kMsgKeyDown:
        if (keyCodeOf((int)wParam) >= 0)
            stepThumb(window, state, keyCodeOf((int)wParam));
        return 0;
    case kMsgKeyUp:
        if (keyCodeOf((int)wParam) >= 0)
            reportScroll(window, kTbEndTrack);
        return 0;
    case kMsgGetDlgCode: return kDlgcWantArrows;
    case kMsgSetFocus: case kMsgKillFocus: case kMsgEnable:
        platInvalidateRect(window, nullptr, 1);
        return 0;
    case kMsgNcDestroy:
        releaseControlDataOf(window);
        return platDefWindowProc(window, message, wParam, lParam);
    default: return platDefWindowProc(window, message, wParam, lParam);
    }
}

int registerTrackbarClasses()
{
    PlatWindowClass windowClass = {};
    windowClass.name = kClassTrackbar;
    windowClass.procedure = trackbarProc;
    windowClass.style = kCsDblClks;
    windowClass.background = kBrushButtonFace;
    return platRegisterClass(&windowClass) > 0;
}
