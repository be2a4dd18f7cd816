// Scroll bars of the model view and the picture windows: setting them from the drawn
// extent and the drawing area, turning a scroll request into a position, and moving the
// picture to it. Called by the model view's redraw and the view windows' scroll messages.
#include "view/view_redraw.h"

#include "shell/shell.h"
#include "platform/message.h"
#include "platform/scroll_bar.h"
#include "shell/windows.h"
#include "shell/drawing_port.h"
#include "view/view_state.h"

// ============================== Globals ==============================
int32_t gMainViewLineSteps[2] = {10, 10}; // set by the shell when it makes its windows

namespace {

// The model view and the educational picture windows have bars of their own.
bool hasPictureScrollBars(WindowHandle window)
{
    if (window == kNoWindow)
        return false;
    return window == gMainViewWindow || window == gActiveAuxWindow ||
           window == gSystemEquationDemoWindow || window == gAdaptiveProcessWindow;
}

// Windows whose page requests move by the page (the others move 1 pixel per request).
bool scrollsByPage(WindowHandle window)
{
    if (window == kNoWindow)
        return false;
    return window == gMainViewWindow || window == gActiveAuxWindow ||
           window == gSystemEquationDemoWindow || window == gRecoveryTextWindow;
}

// Sets one bar: the model view keeps a bar that is not needed visible and disabled.
void setPictureScrollBar(WindowHandle window, int bar, int32_t minimum, int32_t maximum, int32_t position)
{
    if (!hasPictureScrollBars(window))
        return;
    PlatRect area = getWindowDrawArea(window);
    PlatScrollInfo info = {};
    info.mask = kSifRange | kSifPage | kSifPos;
    if (window == gMainViewWindow)
        info.mask |= kSifDisableNoScroll;
    info.minimum = (int16_t)minimum;
    info.maximum = (int16_t)maximum;
    info.position = (int16_t)position;
    int32_t page = bar == kSbHorz ? area.right - area.left : area.bottom - area.top;
    info.page = page > 0 ? (uint32_t)page : 0;
    platSetScrollInfo(window, bar, &info, 1);
}

} // namespace

void getScrollExtent(WindowHandle window, int axis, int32_t* minimum, int32_t* maximum)
{
    if (window == gMainViewWindow && window != kNoWindow) {
        *minimum = gDrawnExtent[axis];
        *maximum = gDrawnExtent[axis + 2];
        return;
    }
    PlatRect area = getWindowDrawArea(window); // pictures without a kept extent fill their area
    *minimum = axis == 0 ? area.left : area.top;
    *maximum = axis == 0 ? area.right : area.bottom;
}

void updateViewScrollBars(WindowHandle window)
{
    PlatRect area = getWindowDrawArea(window);
    for (int axis = 0; axis < 2; axis++) {
        int32_t low = 0, high = 0;
        getScrollExtent(window, axis, &low, &high);
        int32_t start = axis == 0 ? area.left : area.top;
        int32_t end = axis == 0 ? area.right : area.bottom;
        int32_t minimum = low < start ? low : start;
        int32_t maximum = high > end ? high : end;
        if (axis == 0)
            setHorizontalScrollBar(window, minimum, maximum, start);
        else
            setVerticalScrollBar(window, minimum, maximum, start);
    }
}

void setHorizontalScrollBar(WindowHandle window, int32_t minimum, int32_t maximum, int32_t position)
{
    setPictureScrollBar(window, kSbHorz, minimum, maximum, position);
}

void setVerticalScrollBar(WindowHandle window, int32_t minimum, int32_t maximum, int32_t position)
{
    setPictureScrollBar(window, kSbVert, minimum, maximum, position);
}

// The model view's position is not held to the range, so repeated line clicks keep
// moving the picture; every other window stops at the ends of its range.
bool computeScrollPosition(WindowHandle window, int axis, int request, int32_t thumb, int16_t* position)
{
    int bar = axis == 0 ? kSbHorz : kSbVert;
    int32_t minimum = 0, maximum = 0;
    platGetScrollRange(window, bar, &minimum, &maximum);
    int32_t current = platGetScrollPos(window, bar);
    PlatRect plot = getWindowPlotArea(window);
    int32_t page = axis == 0 ? plot.right - plot.left : plot.bottom - plot.top;
    bool isMainView = window == gMainViewWindow && window != kNoWindow;
    int32_t line = isMainView ? gMainViewLineSteps[axis] : 1;
    int32_t pageStep = scrollsByPage(window) ? page : 1;
    int32_t next = current;
    switch (request) {
    case kSbLineUp: next = current - line; break;
    case kSbLineDown: next = current + line; break;
    case kSbPageUp: next = current - pageStep; break;
    case kSbPageDown: next = current + pageStep; break;
    case kSbThumbPosition: next = thumb; break;
    default: break; // thumb tracking and the end of a scroll change nothing
    }
    if (!isMainView) {
        if (next < minimum)
            next = minimum;
        if (next > maximum)
            next = maximum;
    }
    *position = (int16_t)next;
    return next != current;
}

// The picture moves opposite to the scroll. While a button is held (the thumb or an arrow
// is being pressed) the quick redraw runs and the bars follow the shifted extent;
// otherwise a full redraw sets them again.
void applyScrollPosition(WindowHandle window, int axis, int32_t position)
{
    if (window == kNoWindow || window != gMainViewWindow)
        return; // the educational pictures scroll through their own redraws
    PlatRect area = getWindowDrawArea(window);
    int32_t d = position - (axis == 0 ? area.left : area.top);
    if (gPanOffsetSlot)
        gPanOffsetSlot[axis] -= d;
    if (isMouseButtonDown()) {
        redrawModelView(kRedrawQuickPan, kKeepExtents, kKeepFaces);
        gDrawnExtent[axis] -= d;
        gDrawnExtent[axis + 2] -= d;
        updateViewScrollBars(window);
    } else {
        redrawModelView(kRedrawCurrent, kRefreshExtents, kKeepFaces);
    }
}
