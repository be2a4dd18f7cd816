// Tooltip control: the tools, the hover delay run on the tip's own timers, the text asked
// of the tool's window, the popup placed under the cursor and shown without activation,
// the show and pop notifications, and hiding when the mouse leaves the tool, presses a
// button or the tip has been up long enough. Registered by the control registration.
#include <cstdlib>
#include <cstring>

#include "platform/control_paint.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/tooltip.h"
#include "platform/window_internal.h"

// State of one tooltip (the window's control-data slot).
struct TooltipState {
    PlatToolInfo* tools;     // tools (text copied unless it is the callback)
    int toolCount;           // tools used
    int toolCapacity;        // tools allocated
    int active;              // tips may show
    int current;             // tool under the mouse, -1 none
    int shown;               // the tip is up
    int suppressed;          // a press hid the tip: no tip until the mouse leaves the tool
    uint32_t delays[4];      // kTtdt* milliseconds (index 0 unused)
};

static const uintptr_t kShowTimer = 1;   // hover delay
static const uintptr_t kPopTimer = 2;    // time the tip stays up
static const uintptr_t kLeaveTimer = 3;  // watches the cursor while the tip is up
static const uint32_t kLeaveCheckMs = 100;
static const int32_t kTipPadding = 4;    // text to tip edge, pixels
static const int32_t kCursorDrop = 20;   // tip top below the cursor, pixels

static TooltipState* tooltipOf(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    return record ? (TooltipState*)record->controlData : nullptr;
}

static void freeToolText(PlatToolInfo* tool)
{
    if (tool->text && tool->text != kTextCallback)
        free(tool->text);
    tool->text = nullptr;
}

static int findTool(const TooltipState* state, WindowHandle window, uintptr_t id)
{
    for (int i = 0; i < state->toolCount; i++)
        if (state->tools[i].window == window && state->tools[i].id == id)
            return i;
    return -1;
}

// Adds or replaces a tool; 1, or 0 when memory ran out.
static int addTool(TooltipState* state, const PlatToolInfo* info)
{
    int index = findTool(state, info->window, info->id);
    if (index < 0) {
        if (state->toolCount == state->toolCapacity) {
            int capacity = state->toolCapacity ? state->toolCapacity * 2 : 16;
            void* tools = realloc(state->tools, sizeof(PlatToolInfo) * capacity);
            if (!tools)
                return 0;
            state->tools = (PlatToolInfo*)tools;
            state->toolCapacity = capacity;
        }
        index = state->toolCount++;
    } else {
        freeToolText(&state->tools[index]);
    }
    PlatToolInfo* tool = &state->tools[index];
    *tool = *info;
    tool->text = nullptr;
    if (info->text == kTextCallback)
        tool->text = kTextCallback;
    else if (info->text)
        tool->text = strdup(info->text);
    return 1;
}

static void deleteTool(TooltipState* state, int index)
{
    freeToolText(&state->tools[index]);
    memmove(state->tools + index, state->tools + index + 1,
            sizeof(PlatToolInfo) * (state->toolCount - index - 1));
    state->toolCount--;
    if (state->current == index)
        state->current = -1;
    else if (state->current > index)
        state->current--;
}

// The tool's area in its window's client coordinates.
static void toolArea(const PlatToolInfo* tool, PlatRect* out)
{
    if (tool->flags & kTtfIdIsWindow)
        platGetClientRect((WindowHandle)tool->id, out);
    else
        *out = tool->rect;
}

// Index of the tool of `window` under its client point, -1 for none.
static int toolAt(const TooltipState* state, WindowHandle window, PlatPoint point)
{
    for (int i = 0; i < state->toolCount; i++) {
        const PlatToolInfo* tool = &state->tools[i];
        WindowHandle owner = (tool->flags & kTtfIdIsWindow) ? (WindowHandle)tool->id : tool->window;
        PlatRect area;
        toolArea(tool, &area);
        if (owner == window && isPointInWindowRect(&area, point))
            return i;
    }
    return -1;
}

// Whether the cursor still lies on the current tool.
static int cursorOnCurrentTool(const TooltipState* state)
{
    if (state->current < 0)
        return 0;
    const PlatToolInfo* tool = &state->tools[state->current];
    WindowHandle owner = (tool->flags & kTtfIdIsWindow) ? (WindowHandle)tool->id : tool->window;
    PlatPoint cursor;
    platGetCursorPos(&cursor);
    if (!platIsWindowVisible(owner) || !platScreenToClient(owner, &cursor))
        return 0;
    return toolAt(state, owner, cursor) == state->current;
}

// Sends a tooltip notification about the current tool to the tool's window.
static intptr_t notifyToolWindow(WindowHandle window, const PlatToolInfo* tool, int code,
                                 PlatNotifyHeader* header)
{
    header->from = window;
    header->id = tool->id;
    header->code = code;
    return platSendMessage(tool->window, kMsgNotify, tool->id, (intptr_t)header);
}

static void hideTip(WindowHandle window, TooltipState* state)
{
    platKillTimer(window, kPopTimer);
    platKillTimer(window, kLeaveTimer);
    if (!state->shown)
        return;
    state->shown = 0;
    platShowWindow(window, kSwHide);
    if (state->current >= 0) {
        PlatToolInfo tool = state->tools[state->current];
        PlatNotifyHeader header;
        notifyToolWindow(window, &tool, kTtnPop, &header);
    }
}

// Size of the tip for its text.
static void measureTip(const char* text, int32_t* width, int32_t* height)
{
    int32_t textWidth = 8 * (int32_t)strlen(text), textHeight = 16;
    DcHandle dc = platCreateDisplayDc();
    if (dc) {
        platSelectObject(dc, platGetStockObject(kStockDefaultGuiFont));
        platGetTextExtent(dc, text, (int)strlen(text), &textWidth, &textHeight);
        platDeleteDc(dc);
    }
    *width = textWidth + 2 * kTipPadding;
    *height = textHeight + 2 * kTipPadding - 2;
}

// The hover delay ran out: ask for the text and show the tip under the cursor.
static void showTip(WindowHandle window, TooltipState* state)
{
    platKillTimer(window, kShowTimer);
    if (!state->active || state->suppressed || !cursorOnCurrentTool(state))
        return;
    PlatToolInfo tool = state->tools[state->current];
    char text[256] = "";
    if (tool.text == kTextCallback) {
        PlatNmTtDispInfo info = {};
        info.flags = tool.flags;
        info.lParam = tool.lParam;
        notifyToolWindow(window, &tool, kTtnGetDispInfo, &info.header);
        const char* answer = info.text ? info.text : info.buffer;
        strncpy(text, answer, sizeof text - 1);
    } else if (tool.text) {
        strncpy(text, tool.text, sizeof text - 1);
    }
    if (!platIsWindow(window) || !text[0])
        return;   // nothing to say: no tip
    platSetWindowText(window, text);
    int32_t width, height;
    measureTip(text, &width, &height);
    PlatPoint cursor;
    platGetCursorPos(&cursor);
    platSetWindowPos(window, kHwndTopmost, cursor.x, cursor.y + kCursorDrop, width, height,
                     kSwpNoActivate | kSwpShowWindow);
    state->shown = 1;
    platInvalidateRect(window, nullptr, 1);
    PlatNotifyHeader header;
    notifyToolWindow(window, &tool, kTtnShow, &header);
    platSetTimer(window, kPopTimer, state->delays[kTtdtAutoPop], nullptr);
    platSetTimer(window, kLeaveTimer, kLeaveCheckMs, nullptr);
}

// A relayed mouse message of the tool's window.
static void relayEvent(WindowHandle window, TooltipState* state, const PlatMessage* message)
{
    if (!message)
        return;
    PlatPoint point = {platSignedLowWord(message->lParam), platSignedHighWord(message->lParam)};
    int tool = toolAt(state, message->hwnd, point);
    if (message->message != kMsgMouseMove) {
        if (message->message >= kMsgLButtonDown && message->message <= kMsgMButtonDblClk) {
            hideTip(window, state);   // a press hides the tip until the mouse moves off
            platKillTimer(window, kShowTimer);
            state->suppressed = tool >= 0;
            state->current = tool;
        }
        return;
    }
    if (tool == state->current)
        return;
    int wasShown = state->shown;
    hideTip(window, state);
    state->current = tool;
    state->suppressed = 0;
    if (tool < 0 || !state->active) {
        platKillTimer(window, kShowTimer);
        return;
    }
    platSetTimer(window, kShowTimer,
                 wasShown ? state->delays[kTtdtReshow] : state->delays[kTtdtInitial], nullptr);
}

static void setDelay(TooltipState* state, int kind, int32_t milliseconds)
{
    uint32_t initial = milliseconds < 0 ? platGetDoubleClickTime() : (uint32_t)milliseconds;
    if (kind == kTtdtAutomatic) {
        state->delays[kTtdtInitial] = initial;
        state->delays[kTtdtAutoPop] = initial * 10;
        state->delays[kTtdtReshow] = initial / 5;
    } else if (kind >= kTtdtReshow && kind <= kTtdtInitial) {
        uint32_t automatic = platGetDoubleClickTime();
        uint32_t defaults[4] = {0, automatic / 5, automatic * 10, automatic};
        state->delays[kind] = milliseconds < 0 ? defaults[kind] : (uint32_t)milliseconds;
    }
}

static void paintTip(WindowHandle window)
{
    PlatPaintRecord paint;
    DcHandle dc = platBeginPaint(window, &paint);
    if (dc) {
        char text[256];
        platGetWindowText(window, text, sizeof text);
        PlatRect client;
        platGetClientRect(window, &client);
        PlatControlLook look = {};
        look.part = kPartTooltip;
        look.state = kLookEnabled;
        look.text = text;
        platPaintControlPart(dc, &client, &look);
    }
    platEndPaint(window, &paint);
}

// The tooltip's own messages; sets *handled.
static intptr_t handleTooltipMessage(WindowHandle window, TooltipState* state, uint32_t message,
                                     uintptr_t wParam, intptr_t lParam, int* handled)
{
    *handled = 1;
    PlatToolInfo* info = (PlatToolInfo*)lParam;
    int index;
    switch (message) {
    case kTtmActivate:
        state->active = wParam != 0;
        if (!state->active)
            hideTip(window, state);
        return 0;
    case kTtmSetDelayTime: setDelay(state, (int)wParam, (int32_t)lParam); return 0;
    case kTtmGetDelayTime:
        return wParam >= 1 && wParam <= 3 ? (intptr_t)state->delays[wParam] : 0;
    case kTtmAddTool: return info ? addTool(state, info) : 0;
    case kTtmDelTool:
        if (info && (index = findTool(state, info->window, info->id)) >= 0) {
            if (index == state->current)
                hideTip(window, state);
            deleteTool(state, index);
        }
        return 0;
    case kTtmNewToolRect:
        if (info && (index = findTool(state, info->window, info->id)) >= 0)
            state->tools[index].rect = info->rect;
        return 0;
    case kTtmRelayEvent: relayEvent(window, state, (const PlatMessage*)lParam); return 0;
    case kTtmGetText:
        if (info && info->text) {
            if (state->shown && state->current >= 0 && findTool(state, info->window, info->id) ==
                                                            state->current)
                platGetWindowText(window, info->text, 80);
            else
                info->text[0] = 0;
        }
        return 0;
    case kTtmGetToolCount: return state->toolCount;
    case kTtmPop: hideTip(window, state); return 0;
    default: *handled = 0; return 0;
    }
}

// Frees a tooltip's state (also when the window goes without its destroy messages).
static void releaseTooltipState(void* data)
{
    TooltipState* state = (TooltipState*)data;
    for (int i = 0; i < state->toolCount; i++)
        freeToolText(&state->tools[i]);
    free(state->tools);
    free(state);
}

static intptr_t tooltipProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                            intptr_t lParam)
{
    TooltipState* state = tooltipOf(window);
    if (message == kMsgNcCreate) {
        state = (TooltipState*)attachControlData(window, sizeof(TooltipState), releaseTooltipState);
        if (!state)
            return 0;
        state->active = 1;
        state->current = -1;
        setDelay(state, kTtdtAutomatic, -1);
        return platDefWindowProc(window, message, wParam, lParam);
    }
    if (!state)
        return platDefWindowProc(window, message, wParam, lParam);
    int handled;
    intptr_t result = handleTooltipMessage(window, state, message, wParam, lParam, &handled);
    if (handled)
        return result;
    switch (message) {
    case kMsgTimer:
        if (wParam == kShowTimer)
            showTip(window, state);
        else if (wParam == kPopTimer)
            hideTip(window, state);
        else if (wParam == kLeaveTimer && !cursorOnCurrentTool(state)) {
            hideTip(window, state);
            state->current = -1;
        }
        return 0;
    case kMsgPaint: paintTip(window); return 0;
    case kMsgEraseBkgnd: return 1;
    case kMsgNcHitTest: return kHtTransparent;   // the mouse goes to the window beneath
    case kMsgMouseActivate: return 3;            // never activated by a click
    case kMsgNcDestroy:
        releaseControlDataOf(window);
        return platDefWindowProc(window, message, wParam, lParam);
    default: return platDefWindowProc(window, message, wParam, lParam);
    }
}

int registerTooltipClasses()
{
    PlatWindowClass windowClass = {};
    windowClass.name = kClassTooltip;
    windowClass.procedure = tooltipProc;
    windowClass.background = kBrushNone;
    return platRegisterClass(&windowClass) > 0;
}
