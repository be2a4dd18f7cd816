// The recorded cursor point and the window under it, and their conversion into the
// client coordinates of that window. The polling functions set both globals; readers
// take the point as the window sees it.
#include "shell/cursor_tracking.h"

#include "platform/window.h"

PackedPoint gCursorPoint = 0;          // screen point of the last polled message; (0, 0) before the first
WindowHandle gHoverWindow = kNoWindow; // window under the cursor at the last poll

// gCursorPoint in the client coordinates of gHoverWindow. Without a hover window (or
// when it no longer exists) the point stays in screen coordinates.
PackedPoint getCursorInWindow(WindowHandle window)
{
    PlatPoint point = {(int32_t)(uint32_t)(gCursorPoint & 0xFFFFFFFFu),
                       (int32_t)(uint32_t)(gCursorPoint >> 32)};
    if (window != kNoWindow)
        platScreenToClient(window, &point);
    PackedPoint result = 0;
    makePackedPoint(point.x, point.y, &result);
    return result;
}

PackedPoint getCursorInHoverWindow()
{
    return getCursorInWindow(gHoverWindow);
}

// The hover-window point with each coordinate read as a signed 16-bit value and stored
// sign-extended into point[0] (x) and point[1] (y).
void getCursorInHoverWindowShorts(int32_t* point)
{
    PackedPoint p = getCursorInHoverWindow();
    point[0] = packedPointX(p);
    point[1] = packedPointY(p);
}
