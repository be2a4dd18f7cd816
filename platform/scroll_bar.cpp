// Window scroll bars: the range, page and position of each bar of a window with the
// scroll styles, the showing, hiding and disabling a range change brings, the drawing of
// the bars in the non-client area and the mouse tracking that turns presses on arrows,
// page areas and the thumb into scroll messages sent to the window itself (so the
// call-window-procedure hooks see them). Called by the program's scroll helpers, list
// boxes and the default window procedure.
//
// Design notes: the state of both bars is one flat block in the window's scrollData slot
// (the window system frees it with the record). Geometry along a bar of length L and
// thickness T: two square arrows of T (halved when L < 2T), the track between them and
// a thumb of track * page / span (at least kMinThumb; T when there is no page).
#include <cstdlib>
#include <cstring>

#include "platform/control_paint.h"
#include "platform/gdi.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/nonclient.h"
#include "platform/platform.h"
#include "platform/scroll_bar.h"
#include "platform/window_internal.h"

static const int kMinThumb = 8;             // shortest thumb, pixels
static const uint32_t kRepeatDelay = 400;    // first auto-repeat after the press, ms
static const uint32_t kRepeatInterval = 50;  // auto-repeat period, ms

// Parts of a bar (the pressed-part numbers of the control look).
static const int kPartNone = 0;
static const int kPartLineUp = 1;
static const int kPartLineDown = 2;
static const int kPartPageUp = 3;
static const int kPartPageDown = 4;
static const int kPartThumb = 5;

// One bar of a window.
struct ScrollBarState {
    int32_t minimum;      // range start
    int32_t maximum;      // range end, inclusive
    uint32_t page;        // page size, range units
    int32_t position;     // thumb position
    int32_t trackPosition;// thumb position while dragged
    int disabled;         // shown but disabled (not needed, kept by kSifDisableNoScroll)
    int pressedPart;      // part held down while tracking (kPart*), 0 otherwise
    int tracking;         // the thumb is being dragged
};

// Both bars of a window (the scrollData slot).
struct WindowScrollBars {
    ScrollBarState bars[2];   // indexed by kSbHorz, kSbVert
};

// Geometry of one bar along its axis, in window coordinates.
struct BarGeometry {
    PlatRect rect;        // the whole bar
    int vertical;         // 1 for the vertical bar
    int start;            // first pixel of the bar along the axis
    int length;           // bar length along the axis
    int arrow;            // arrow button length
    int thumbStart;       // thumb start along the axis (absolute)
    int thumbLength;      // 0 when no thumb is shown
};

// ================================ State ================================

// The window's scroll state, made on first use with the default range 0..100 for the bars
// the window was created with. Null for an invalid window.
static WindowScrollBars* scrollBarsOf(PlatWindow* record)
{
    if (!record)
        return nullptr;
    if (!record->scrollData) {
        WindowScrollBars* bars = (WindowScrollBars*)calloc(1, sizeof(WindowScrollBars));
        if (!bars)
            return nullptr;
        bars->bars[kSbHorz].maximum = (record->style & kWsHScroll) ? 100 : 0;
        bars->bars[kSbVert].maximum = (record->style & kWsVScroll) ? 100 : 0;
        record->scrollData = bars;
    }
    return (WindowScrollBars*)record->scrollData;
}

static uint32_t styleOfBar(int bar)
{
    return bar == kSbHorz ? kWsHScroll : kWsVScroll;
}

// Highest position the thumb can take.
static int32_t highestPosition(const ScrollBarState* state)
{
    int32_t page = state->page > 0 ? (int32_t)state->page - 1 : 0;
    int32_t high = state->maximum - page;
    return high < state->minimum ? state->minimum : high;
}

// Position brought into minimum..highest position.
static int32_t clampPosition(const ScrollBarState* state, int32_t position)
{
    if (position < state->minimum)
        return state->minimum;
    int32_t high = highestPosition(state);
    return position > high ? high : position;
}

// A bar is needed when the range is larger than the page.
static int isBarNeeded(const ScrollBarState* state)
{
    int32_t page = state->page > 0 ? (int32_t)state->page - 1 : 0;
    return state->minimum < state->maximum - page;
}

// Adds or removes the bar's style; the client area changes, so the window is told its
// new size and repainted.
static void setBarShown(PlatWindow* record, int bar, int shown)
{
    uint32_t bit = styleOfBar(bar);
    if (((record->style & bit) != 0) == (shown != 0))
        return;
    int oldWidth = clientWidthOf(record), oldHeight = clientHeightOf(record);
    if (shown)
        record->style |= bit;
    else
        record->style &= ~bit;
    addUpdateRect(record, nullptr, 1);
    platRedrawNonClient(record->handle);   // the frame and the other bar move
    if (oldWidth != clientWidthOf(record) || oldHeight != clientHeightOf(record))
        platSendMessage(record->handle, kMsgSize,
                        record->maximized ? kSizeMaximized : kSizeRestored,
                        platMakeLParam(clientWidthOf(record), clientHeightOf(record)));
}

// ================================ Program interface ================================

int32_t platSetScrollInfo(WindowHandle window, int bar, const PlatScrollInfo* info, int redraw)
{
    PlatWindow* record = findWindowRecord(window);
    WindowScrollBars* bars = scrollBarsOf(record);
    if (!bars || !info || (bar != kSbHorz && bar != kSbVert))
        return 0;
    ScrollBarState* state = &bars->bars[bar];
    if (info->mask & kSifRange) {
        state->minimum = info->minimum;
        state->maximum = info->maximum < info->minimum ? info->minimum : info->maximum;
    }
    if (info->mask & kSifPage)
        state->page = info->page;
    uint32_t span = (uint32_t)(state->maximum - state->minimum) + 1;
    if (state->page > span)
        state->page = span;
    if (info->mask & kSifPos)
        state->position = info->position;
    state->position = clampPosition(state, state->position);
    if (info->mask & (kSifRange | kSifPage)) {
        if (isBarNeeded(state)) {
            state->disabled = 0;
            setBarShown(record, bar, 1);
        } else if (info->mask & kSifDisableNoScroll) {
            state->disabled = 1;
            setBarShown(record, bar, 1);
        } else {
            setBarShown(record, bar, 0);
        }
    }
    if (redraw)
        paintWindowScrollBars(window);
    return state->position;
}

int platGetScrollInfo(WindowHandle window, int bar, PlatScrollInfo* info)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record || !info || (bar != kSbHorz && bar != kSbVert))
        return 0;
    if (!(record->style & styleOfBar(bar)) && !record->scrollData)
        return 0;
    WindowScrollBars* bars = scrollBarsOf(record);
    if (!bars)
        return 0;
    const ScrollBarState* state = &bars->bars[bar];
    if (info->mask & kSifRange) {
        info->minimum = state->minimum;
        info->maximum = state->maximum;
    }
    if (info->mask & kSifPage)
        info->page = state->page;
    if (info->mask & kSifPos)
        info->position = state->position;
    if (info->mask & kSifTrackPos)
        info->trackPosition = state->tracking ? state->trackPosition : state->position;
    return 1;
}

int32_t platSetScrollPos(WindowHandle window, int bar, int32_t position, int redraw)
{
    PlatScrollInfo info = {kSifPos, 0, 0, 0, 0, 0};
    if (!platGetScrollInfo(window, bar, &info))
        return 0;
    int32_t previous = info.position;
    info.position = position;
    platSetScrollInfo(window, bar, &info, redraw);
    return previous;
}

int32_t platGetScrollPos(WindowHandle window, int bar)
{
    PlatScrollInfo info = {kSifPos, 0, 0, 0, 0, 0};
    return platGetScrollInfo(window, bar, &info) ? info.position : 0;
}

int platSetScrollRange(WindowHandle window, int bar, int32_t minimum, int32_t maximum,
                       int redraw)
{
    PlatScrollInfo info = {kSifRange, minimum, maximum, 0, 0, 0};
    if (!findWindowRecord(window) || (bar != kSbHorz && bar != kSbVert))
        return 0;
    platSetScrollInfo(window, bar, &info, redraw);
    return 1;
}

int platGetScrollRange(WindowHandle window, int bar, int32_t* minimum, int32_t* maximum)
{
    PlatScrollInfo info = {kSifRange, 0, 0, 0, 0, 0};
    int found = platGetScrollInfo(window, bar, &info);
    if (minimum)
        *minimum = found ? info.minimum : 0;
    if (maximum)
        *maximum = found ? info.maximum : 0;
    return found;
}

int platShowScrollBar(WindowHandle window, int bar, int show)
{
    PlatWindow* record = findWindowRecord(window);
    if (!scrollBarsOf(record) || (bar != kSbHorz && bar != kSbVert && bar != kSbBoth))
        return 0;
    if (bar == kSbHorz || bar == kSbBoth)
        setBarShown(record, kSbHorz, show);
    if (bar == kSbVert || bar == kSbBoth)
        setBarShown(record, kSbVert, show);
    return 1;
}

// ================================ Geometry ================================

// Geometry of a shown bar in window coordinates; 0 when the window lacks it.
static int measureBar(const PlatWindow* record, const ScrollBarState* state, int bar,
                      BarGeometry* out)
{
    if (!(record->style & styleOfBar(bar)))
        return 0;
    PlatRect insets;
    computeNonClientInsets(record, &insets);
    int width = record->rect.right - record->rect.left;
    int height = record->rect.bottom - record->rect.top;
    int size = gMetrics.scrollBarSize;
    memset(out, 0, sizeof(*out));
    out->vertical = bar == kSbVert;
    if (out->vertical) {
        out->rect = {width - insets.right, insets.top, width - insets.right + size,
                     height - insets.bottom};
        out->start = out->rect.top;
        out->length = out->rect.bottom - out->rect.top;
    } else {
        out->rect = {insets.left, height - insets.bottom, width - insets.right,
                     height - insets.bottom + size};
        out->start = out->rect.left;
        out->length = out->rect.right - out->rect.left;
    }
    out->arrow = out->length < 2 * size ? out->length / 2 : size;
    int track = out->length - 2 * out->arrow;
    int32_t high = highestPosition(state);
    if (state->disabled || track < kMinThumb || state->maximum <= state->minimum)
        return 1;
    uint32_t span = (uint32_t)(state->maximum - state->minimum) + 1;
    int thumb = state->page > 0 ? (int)((int64_t)track * state->page / span) : size;
    if (thumb < kMinThumb)
        thumb = kMinThumb;
    if (thumb >= track)
        return 1;
    int32_t position = state->tracking ? state->trackPosition : state->position;
    int offset = high > state->minimum
                     ? (int)((int64_t)(track - thumb) * (position - state->minimum) /
                             (high - state->minimum))
                     : 0;
    out->thumbStart = out->start + out->arrow + offset;
    out->thumbLength = thumb;
    return 1;
}

// The part of the bar at `along` (a coordinate along the bar's axis).
static int partAt(const BarGeometry* geometry, int along)
{
    int end = geometry->start + geometry->length;
    if (along < geometry->start || along >= end)
        return kPartNone;
    if (along < geometry->start + geometry->arrow)
        return kPartLineUp;
    if (along >= end - geometry->arrow)
        return kPartLineDown;
    if (!geometry->thumbLength)
        return kPartNone;
    if (along < geometry->thumbStart)
        return kPartPageUp;
    if (along >= geometry->thumbStart + geometry->thumbLength)
        return kPartPageDown;
    return kPartThumb;
}

// Position of the thumb dragged so that its start lies at `thumbStart` along the axis.
static int32_t positionForThumb(const BarGeometry* geometry, const ScrollBarState* state,
                                int thumbStart)
{
    int track = geometry->length - 2 * geometry->arrow - geometry->thumbLength;
    int offset = thumbStart - geometry->start - geometry->arrow;
    int32_t high = highestPosition(state);
    if (track <= 0)
        return state->minimum;
    if (offset < 0)
        offset = 0;
    if (offset > track)
        offset = track;
    int64_t range = (int64_t)high - state->minimum;
    return state->minimum + (int32_t)((offset * range + track / 2) / track);
}

// ================================ Painting ================================

// An image context on the window's surface with device (0, 0) at the window's top-left
// corner, clipped to the window and the client areas of its ancestors. 0 on failure.
static DcHandle makeWindowFrameDc(PlatWindow* record)
{
    PlatImage* image = nullptr;
    PlatRect client, window;
    if (!platGetWindowSurface(record->handle, &image, &client, &window))
        return 0;
    PlatRect visible = window;
    for (WindowHandle parent = record->parent; parent;) {
        PlatWindow* parentRecord = findWindowRecord(parent);
        PlatRect parentClient;
        if (!parentRecord || !platGetWindowSurface(parent, nullptr, &parentClient, nullptr))
            break;
        intersectWindowRects(&visible, &visible, &parentClient);
        parent = parentRecord->parent;
    }
    DcHandle dc = platCreateImageDc(image, nullptr);
    if (!dc)
        return 0;
    PlatPoint origin = {window.left, window.top};
    PlatRect deviceVisible = {visible.left - window.left, visible.top - window.top,
                              visible.right - window.left, visible.bottom - window.top};
    if (deviceVisible.right <= deviceVisible.left || deviceVisible.bottom <= deviceVisible.top)
        deviceVisible = {0, 0, 0, 0};
    platSetDcTarget(dc, image, origin, &deviceVisible);
    return dc;
}

void paintWindowScrollBars(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    // A hidden top-level window keeps its own image, so its bars are ready when it shows;
    // a hidden child must not draw over its parent.
    if (!record || !(record->style & (kWsHScroll | kWsVScroll)) ||
        (record->parent && !isRecordShown(record)))
        return;
    WindowScrollBars* bars = scrollBarsOf(record);
    DcHandle dc = bars ? makeWindowFrameDc(record) : 0;
    if (!dc)
        return;
    int enabled = platIsWindowEnabled(window);
    for (int bar = kSbHorz; bar <= kSbVert; bar++) {
        const ScrollBarState* state = &bars->bars[bar];
        BarGeometry geometry;
        if (!measureBar(record, state, bar, &geometry))
            continue;
        PlatControlLook look = {kPartScrollBar, 0, nullptr,
                                state->tracking ? state->trackPosition : state->position,
                                state->minimum, state->maximum, (int32_t)state->page, 0,
                                state->pressedPart};
        if (enabled && !state->disabled)
            look.state |= kLookEnabled;
        if (geometry.vertical)
            look.state |= kLookVertical;
        if (state->disabled || !geometry.thumbLength)
            look.value = look.minimum = look.maximum = 0;
        platPaintControlPart(dc, &geometry.rect, &look);
    }
    if ((record->style & kWsHScroll) && (record->style & kWsVScroll)) {
        BarGeometry vertical, horizontal;
        measureBar(record, &bars->bars[kSbVert], kSbVert, &vertical);
        measureBar(record, &bars->bars[kSbHorz], kSbHorz, &horizontal);
        PlatRect corner = {vertical.rect.left, horizontal.rect.top, vertical.rect.right,
                           horizontal.rect.bottom};
        PlatControlLook look = {kPartPanel, kLookEnabled, nullptr, 0, 0, 0, 0, 0, 0};
        platPaintControlPart(dc, &corner, &look);
    }
    platDeleteDc(dc);
}

// ================================ Mouse tracking ================================

// Sends the scroll message of the bar to the window itself.
static void sendScroll(WindowHandle window, int bar, int code, int32_t position)
{
    platSendMessage(window, bar == kSbHorz ? kMsgHScroll : kMsgVScroll,
                    (uintptr_t)platMakeLParam(code, position), 0);
}

// Scroll code of an arrow or page part (-1 for the thumb).
static int scrollCodeOfPart(int part)
{
    switch (part) {
    case kPartLineUp: return kSbLineUp;
    case kPartLineDown: return kSbLineDown;
    case kPartPageUp: return kSbPageUp;
    case kPartPageDown: return kSbPageDown;
    default: return -1;
    }
}

// The coordinate along the bar's axis of a screen point, in window coordinates; `across`
// gets the other one.
static int alongBar(const PlatWindow* record, int bar, PlatPoint screenPoint, int* across)
{
    PlatRect windowRect;
    getWindowScreenRect(record, &windowRect);
    int x = screenPoint.x - windowRect.left, y = screenPoint.y - windowRect.top;
    if (across)
        *across = bar == kSbVert ? x : y;
    return bar == kSbVert ? y : x;
}

// Part of the bar under a screen point (none when the point is off the bar).
static int partUnder(PlatWindow* record, ScrollBarState* state, int bar, PlatPoint point,
                     BarGeometry* geometry)
{
    if (!measureBar(record, state, bar, geometry))
        return kPartNone;
    int across;
    int along = alongBar(record, bar, point, &across);
    int low = geometry->vertical ? geometry->rect.left : geometry->rect.top;
    int high = geometry->vertical ? geometry->rect.right : geometry->rect.bottom;
    if (across < low || across >= high)
        return kPartNone;
    return partAt(geometry, along);
}

// Screen point of a mouse message taken during tracking.
static PlatPoint pointOfMessage(const PlatMessage* message)
{
    PlatPoint point = {platSignedLowWord(message->lParam), platSignedHighWord(message->lParam)};
    if (message->message >= kMsgMouseFirst && message->message <= kMsgMouseLast)
        platClientToScreen(message->hwnd, &point);
    return point;
}

// Whether tracking can go on while no message waits: the button is held and, headless,
// more input can still come (a script that never releases must not hang the loop).
static int isButtonStillHeld()
{
    if (platGetAsyncKeyState(kVkLButton) >= 0)
        return 0;
    if (platGetBackend() == kBackendHeadless && platHeadlessPendingInput() == 0)
        return 0;
    return 1;
}

// Keyboard and mouse messages, which tracking keeps from the rest of the program.
static int isInputMessage(uint32_t message)
{
    return (message >= kMsgKeyFirst && message <= kMsgKeyLast) ||
           (message >= kMsgMouseFirst && message <= kMsgMouseLast) ||
           (message >= kMsgNcMouseMove && message <= kMsgNcMButtonDblClk);
}

// Takes the next message of the tracking loop: a waiting one, else one waited for while
// the button is held. 0 when tracking must end (quit, nothing more can come).
static int takeTrackingMessage(PlatMessage* message)
{
    if (!platPeekMessage(message, kNoWindow, 0, 0, kPmRemove)) {
        if (!isButtonStillHeld())
            return 0;
        if (platGetMessage(message, kNoWindow, 0, 0) < 0)
            return 0;
    }
    if (message->message == kMsgQuit) {
        platPostQuitMessage((int)message->wParam);
        return 0;
    }
    return 1;
}

// Drives the bar until the left button is released: arrows and page areas scroll at the
// press and repeat while held over the same part; the thumb sends SB_THUMBTRACK as it
// moves and SB_THUMBPOSITION at the release; SB_ENDSCROLL ends every track.
int trackWindowScrollBar(WindowHandle window, int hitCode, PlatPoint screenPoint)
{
    PlatWindow* record = findWindowRecord(window);
    int bar = hitCode == kHtVScroll ? kSbVert : hitCode == kHtHScroll ? kSbHorz : -1;
    WindowScrollBars* bars = scrollBarsOf(record);
    if (bar < 0 || !bars || !platIsWindowEnabled(window))
        return 0;
    ScrollBarState* state = &bars->bars[bar];
    BarGeometry geometry;
    int part = partUnder(record, state, bar, screenPoint, &geometry);
    if (state->disabled || part == kPartNone)
        return 1;
    int grabOffset = alongBar(record, bar, screenPoint, nullptr) - geometry.thumbStart;
    state->pressedPart = part;
    state->tracking = part == kPartThumb;
    state->trackPosition = state->position;
    platSetCapture(window);
    paintWindowScrollBars(window);
    if (part != kPartThumb)
        sendScroll(window, bar, scrollCodeOfPart(part), 0);
    uint64_t pressTime = platGetElapsedMilliseconds();
    uintptr_t timer = platSetTimer(kNoWindow, 0, kRepeatInterval, nullptr);
    PlatMessage message;
    while (platIsWindow(window) && takeTrackingMessage(&message)) {
        if (message.message == kMsgLButtonUp || message.message == kMsgNcLButtonUp) {
            // The thumb ends where the button came up.
            if (part == kPartThumb && measureBar(record, state, bar, &geometry))
                state->trackPosition = positionForThumb(
                    &geometry, state,
                    alongBar(record, bar, pointOfMessage(&message), nullptr) - grabOffset);
            break;
        }
        if (message.message == kMsgMouseMove || message.message == kMsgNcMouseMove) {
            PlatPoint point = pointOfMessage(&message);
            if (part == kPartThumb && measureBar(record, state, bar, &geometry)) {
                int32_t position = positionForThumb(
                    &geometry, state, alongBar(record, bar, point, nullptr) - grabOffset);
                if (position != state->trackPosition) {
                    state->trackPosition = position;
                    paintWindowScrollBars(window);
                    sendScroll(window, bar, kSbThumbTrack, position);
                }
            }
        } else if (message.message == kMsgTimer && !message.hwnd && message.wParam == timer) {
            PlatPoint cursor;
            platGetCursorPos(&cursor);
            if (part != kPartThumb &&
                platGetElapsedMilliseconds() - pressTime >= kRepeatDelay &&
                partUnder(record, state, bar, cursor, &geometry) == part)
                sendScroll(window, bar, scrollCodeOfPart(part), 0);
        } else if (!isInputMessage(message.message)) {
            platDispatchMessage(&message);   // paint, posted and timer messages go on
        }
    }
    platKillTimer(kNoWindow, timer);
    if (platGetCapture() == window)
        platReleaseCapture();
    if (!platIsWindow(window))
        return 1;
    if (part == kPartThumb)
        sendScroll(window, bar, kSbThumbPosition, state->trackPosition);
    state->pressedPart = 0;
    state->tracking = 0;
    sendScroll(window, bar, kSbEndScroll, 0);
    paintWindowScrollBars(window);
    return 1;
}
