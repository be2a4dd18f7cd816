// Progress bar control: range, position, step and the bar painted in proportion. Every
// change repaints; nothing is reported to the parent. Registered by the control
// registration.
#include <cstdlib>

#include "platform/control_paint.h"
#include "platform/controls.h"
#include "platform/message.h"
#include "platform/progress.h"
#include "platform/window_internal.h"

// State of one progress bar (the window's control-data slot).
struct ProgressState {
    int32_t minimum;   // range start
    int32_t maximum;   // range end
    int32_t position;  // within the range
    int32_t step;      // added by the step message
};

static ProgressState* progressOf(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    return record ? (ProgressState*)record->controlData : nullptr;
}

// Sets the position (clamped into the range) and repaints on a change; returns the
// previous position.
static intptr_t setProgress(WindowHandle window, ProgressState* state, int64_t value)
{
    int32_t previous = state->position;
    if (value < state->minimum)
        value = state->minimum;
    if (value > state->maximum)
        value = state->maximum;
    state->position = (int32_t)value;
    if (state->position != previous)
        platInvalidateRect(window, nullptr, 1);
    return previous;
}

static intptr_t setRange(WindowHandle window, ProgressState* state, int32_t low, int32_t high)
{
    intptr_t previous = platMakeLParam(state->minimum, state->maximum);
    state->minimum = low;
    state->maximum = high < low ? low : high;
    setProgress(window, state, state->position);
    platInvalidateRect(window, nullptr, 1);
    return previous;
}

static void paintProgress(WindowHandle window, const ProgressState* state)
{
    PlatPaintRecord paint;
    DcHandle dc = platBeginPaint(window, &paint);
    if (dc) {
        PlatRect client;
        platGetClientRect(window, &client);
        PlatControlLook look = {};
        look.part = kPartProgressBar;
        look.state = platIsWindowEnabled(window) ? kLookEnabled : 0;
        look.value = state->position;
        look.minimum = state->minimum;
        look.maximum = state->maximum;
        platPaintControlPart(dc, &client, &look);
    }
    platEndPaint(window, &paint);
}

static intptr_t progressProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                             intptr_t lParam)
{
    ProgressState* state = progressOf(window);
    if (message == kMsgNcCreate) {
        state = (ProgressState*)attachControlData(window, sizeof(ProgressState), nullptr);
        if (!state)
            return 0;
        state->maximum = 100;
        state->step = 10;
        return platDefWindowProc(window, message, wParam, lParam);
    }
    if (!state)
        return platDefWindowProc(window, message, wParam, lParam);
    intptr_t previous;
    switch (message) {
    case kPbmSetRange:
        return setRange(window, state, platLowWord(lParam), platLowWord(lParam >> 16));
    case kPbmSetRange32: return setRange(window, state, (int32_t)wParam, (int32_t)lParam);
    case kPbmSetPos: return setProgress(window, state, (int32_t)wParam);
    case kPbmDeltaPos: return setProgress(window, state, (int64_t)state->position + (int32_t)wParam);
    case kPbmSetStep: previous = state->step; state->step = (int32_t)wParam; return previous;
    case kPbmStepIt: {
        // Stepping past the end starts again from the beginning of the range.
        int64_t value = (int64_t)state->position + state->step;
        if (value > state->maximum)
            value = state->minimum + (value - state->maximum);
        return setProgress(window, state, value);
    }
    case kPbmGetRange:
        if (lParam) {
            ((PlatPbRange*)lParam)->low = state->minimum;
            ((PlatPbRange*)lParam)->high = state->maximum;
        }
        return wParam ? state->minimum : state->maximum;
    case kPbmGetPos: return state->position;
    case kMsgPaint: paintProgress(window, state); return 0;
    case kMsgEraseBkgnd: return 1;
    case kMsgNcDestroy:
        releaseControlDataOf(window);
        return platDefWindowProc(window, message, wParam, lParam);
    default: return platDefWindowProc(window, message, wParam, lParam);
    }
}

int registerProgressClasses()
{
    PlatWindowClass windowClass = {};
    windowClass.name = kClassProgress;
    windowClass.procedure = progressProc;
    windowClass.background = kBrushButtonFace;
    return platRegisterClass(&windowClass) > 0;
}
