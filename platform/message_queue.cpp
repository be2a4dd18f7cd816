// The message queue of the one user-interface thread: posted messages, physical input
// (mouse moves coalesced), the quit message, and the synthesized paint and timer
// messages, handed out in that order by peek, get and wait; key translation into
// characters. Called by the shell's pump and polls, modal loops and the controls.
//
// Design notes: posted and input messages are kept in two arrays in arrival order.
// Paint and timer messages are never queued: they are made when a retrieval finds
// nothing else, from the update regions and the timer table, so a window that never
// validates starves the timers as the program's title window expects.
#include <cstdlib>
#include <cstring>

#include "platform/input.h"
#include "platform/queue_internal.h"
#include "platform/window_internal.h"

// ================================ Globals ================================

// One queue of messages in arrival order.
struct MessageList {
    PlatMessage* items;   // messages, oldest first (malloc)
    int count;            // messages held
    int capacity;         // messages allocated
};

static MessageList gPostedMessages = {nullptr, 0, 0}; // posted by the program
static MessageList gInputMessages = {nullptr, 0, 0};  // mouse and keyboard input
static int gQuitPending = 0;                  // the quit message waits
static int gQuitCode = 0;                     // its exit code
static uint32_t gLastMessageTime = 0;         // time of the message taken last
static PlatPoint gLastMessagePos = {0, 0};    // cursor point of the message taken last

// ================================ Lists ================================

static int appendMessage(MessageList* list, const PlatMessage* message)
{
    if (list->count == list->capacity) {
        int capacity = list->capacity ? list->capacity * 2 : 32;
        void* grown = realloc(list->items, sizeof(PlatMessage) * capacity);
        if (!grown)
            return 0;
        list->items = (PlatMessage*)grown;
        list->capacity = capacity;
    }
    list->items[list->count++] = *message;
    return 1;
}

static void removeMessageAt(MessageList* list, int index)
{
    memmove(list->items + index, list->items + index + 1,
            sizeof(PlatMessage) * (list->count - index - 1));
    list->count--;
}

static void freeMessageList(MessageList* list)
{
    free(list->items);
    list->items = nullptr;
    list->count = 0;
    list->capacity = 0;
}

// A window filter takes the window's messages and those of its descendants.
static int messageMatches(const PlatMessage* message, WindowHandle window, uint32_t first,
                          uint32_t last)
{
    if (window && message->hwnd != window && !platIsChild(window, message->hwnd))
        return 0;
    if (first == 0 && last == 0)
        return 1;
    return message->message >= first && message->message <= last;
}

static int rangeIncludes(uint32_t message, uint32_t first, uint32_t last)
{
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

// Fills the time and point of a message made now.
static void stampMessage(PlatMessage* message)
{
    message->time = currentLayerTick();
    platGetCursorPos(&message->pt);
}

// ================================ Queueing ================================

int platPostMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (!gBackend || (window && !platIsWindow(window)))
        return 0;
    PlatMessage entry = {window, message, wParam, lParam, 0, {0, 0}};
    stampMessage(&entry);
    return appendMessage(&gPostedMessages, &entry);
}

// Queues one input message; a mouse move following a mouse move replaces it, so at most
// one move waits between other input.
void queueInputMessage(const PlatMessage* message)
{
    if (message->message == kMsgMouseMove && gInputMessages.count > 0) {
        PlatMessage* last = &gInputMessages.items[gInputMessages.count - 1];
        if (last->message == kMsgMouseMove) {
            *last = *message;
            return;
        }
    }
    appendMessage(&gInputMessages, message);
}

void platPostQuitMessage(int exitCode)
{
    gQuitPending = 1;
    gQuitCode = exitCode;
}

int isQuitPending()
{
    return gQuitPending;
}

// Drops the queued messages of a window that is going away.
void purgeWindowMessages(WindowHandle window)
{
    MessageList* lists[2] = {&gPostedMessages, &gInputMessages};
    for (int l = 0; l < 2; l++)
        for (int i = lists[l]->count - 1; i >= 0; i--)
            if (lists[l]->items[i].hwnd == window)
                removeMessageAt(lists[l], i);
}

void resetMessageQueue()
{
    freeMessageList(&gPostedMessages);
    freeMessageList(&gInputMessages);
    gQuitPending = 0;
    gQuitCode = 0;
    gLastMessageTime = 0;
    gLastMessagePos.x = gLastMessagePos.y = 0;
}

int platQueuedMessageCount()
{
    return gPostedMessages.count + gInputMessages.count;
}

// ================================ Retrieval ================================

static int isKeyMessage(uint32_t message)
{
    return message == kMsgKeyDown || message == kMsgKeyUp || message == kMsgSysKeyDown ||
           message == kMsgSysKeyUp;
}

static int isMouseMessage(uint32_t message)
{
    return (message >= kMsgMouseFirst && message <= kMsgMouseLast) ||
           (message >= kMsgNcMouseMove && message <= kMsgNcMButtonDblClk);
}

static int isButtonDown(uint32_t message)
{
    return message == kMsgLButtonDown || message == kMsgRButtonDown ||
           message == kMsgMButtonDown || message == kMsgLButtonDblClk ||
           message == kMsgRButtonDblClk || message == kMsgMButtonDblClk ||
           message == kMsgNcLButtonDown || message == kMsgNcRButtonDown ||
           message == kMsgNcMButtonDown;
}

// Runs the keyboard or mouse hook chain on an input message being removed; returns 1
// when a hook swallowed it.
static int hookSwallowsInput(const PlatMessage* message)
{
    if (isKeyMessage(message->message) && hasHookChain(kHookKeyboard)) {
        intptr_t lParam = message->lParam;
        return callHookChain(kHookKeyboard, kHookCodeAction, message->wParam, lParam) != 0;
    }
    if (isMouseMessage(message->message) && hasHookChain(kHookMouse)) {
        PlatMouseHookRecord record = {message->pt, message->hwnd,
                                      platHitTest(message->hwnd, message->pt), 0};
        return callHookChain(kHookMouse, kHookCodeAction, message->message,
                             (intptr_t)&record) != 0;
    }
    return 0;
}

// A press on an inactive top-level window activates it (as the system does on click).
static void activateOnPress(const PlatMessage* message)
{
    if (!isButtonDown(message->message))
        return;
    WindowHandle top = platGetAncestorTop(message->hwnd);
    if (!top || top == platGetActiveWindow())
        return;
    // A window answering the mouse-activate message with "no activation" (3 or 4: dropped
    // lists, tooltips) takes the click without taking the activation and the focus.
    intptr_t answer = platSendMessage(message->hwnd, kMsgMouseActivate, (uintptr_t)top,
                                      platMakeLParam(kHtClient, (int)message->message));
    if (answer == 3 || answer == 4)
        return;
    platSetActiveWindow(top);
}

// Takes the first matching input message; hooks may swallow removed ones, in which case
// the search goes on. Returns 1 with `out` filled.
static int takeInputMessage(PlatMessage* out, WindowHandle window, uint32_t first,
                            uint32_t last, int remove)
{
    for (int i = 0; i < gInputMessages.count;) {
        if (!messageMatches(&gInputMessages.items[i], window, first, last)) {
            i++;
            continue;
        }
        PlatMessage message = gInputMessages.items[i];
        if (!remove) {
            *out = message;
            return 1;
        }
        removeMessageAt(&gInputMessages, i);
        // The key and button state follows every input message taken, also one a hook
        // swallows: a release the keyboard hook keeps from its window still lets go of the
        // key (else Tab or Return would stay held for GetKeyState ever after).
        noteRetrievedInput(&message);
        if (hookSwallowsInput(&message))
            continue;
        if (message.hwnd && !platIsWindow(message.hwnd))
            continue;
        activateOnPress(&message);
        *out = message;
        return 1;
    }
    return 0;
}

// One pass over the sources in retrieval order; 1 with `out` filled.
static int retrieveMessage(PlatMessage* out, WindowHandle window, uint32_t first, uint32_t last,
                           int remove)
{
    for (int i = 0; i < gPostedMessages.count; i++) {
        if (!messageMatches(&gPostedMessages.items[i], window, first, last))
            continue;
        *out = gPostedMessages.items[i];
        if (remove)
            removeMessageAt(&gPostedMessages, i);
        return 1;
    }
    if (takeInputMessage(out, window, first, last, remove))
        return 1;
    if (gQuitPending) {   // the quit message passes every filter
        PlatMessage quit = {kNoWindow, kMsgQuit, (uintptr_t)(intptr_t)gQuitCode, 0, 0, {0, 0}};
        stampMessage(&quit);
        if (remove)
            gQuitPending = 0;
        *out = quit;
        return 1;
    }
    if (rangeIncludes(kMsgPaint, first, last)) {
        WindowHandle painted = findWindowNeedingPaint(window);
        if (painted) {
            PlatMessage paint = {painted, kMsgPaint, 0, 0, 0, {0, 0}};
            stampMessage(&paint);
            *out = paint;
            gBackend->idlePoll();   // a window that never validates still lets time pass
            return 1;
        }
    }
    if (rangeIncludes(kMsgTimer, first, last) && takeDueTimer(window, remove, out))
        return 1;
    return 0;
}

// Applies the input that is due, then takes the first message in retrieval order. When
// nothing is waiting the back-end lets time pass (headless: one clock quantum).
int platPeekMessage(PlatMessage* out, WindowHandle window, uint32_t first, uint32_t last,
                    uint32_t flags)
{
    if (!gBackend || !out)
        return 0;
    gBackend->pollEvents();
    if (retrieveMessage(out, window, first, last, (flags & kPmRemove) != 0)) {
        gLastMessageTime = out->time;
        gLastMessagePos = out->pt;
        return 1;
    }
    gBackend->idlePoll();
    return 0;
}

// Takes the next message, waiting as long as something can still arrive.
int platGetMessage(PlatMessage* out, WindowHandle window, uint32_t first, uint32_t last)
{
    if (!gBackend || !out)
        return -1;
    if (gBackend->beginWait)
        gBackend->beginWait();
    for (;;) {
        if (platPeekMessage(out, window, first, last, kPmRemove))
            return out->message == kMsgQuit ? 0 : 1;
        if (!gBackend->waitForEvents(nextTimerDue())) {
            PlatMessage quit = {kNoWindow, kMsgQuit, 0, 0, currentLayerTick(), {0, 0}};
            *out = quit;
            return -1;
        }
    }
}

// Returns at once when a message waits, else waits for the next input or timer.
int platWaitMessage()
{
    if (!gBackend)
        return 0;
    PlatMessage message;
    gBackend->pollEvents();
    if (retrieveMessage(&message, kNoWindow, 0, 0, 0))
        return 1;
    if (gBackend->beginWait)
        gBackend->beginWait();
    return gBackend->waitForEvents(nextTimerDue());
}

uint32_t platGetMessageTime()
{
    return gLastMessageTime;
}

PlatPoint platGetMessagePos()
{
    return gLastMessagePos;
}

// ================================ Translation ================================

// Posts the character of a key down (US layout, with the synchronous Shift, Ctrl and
// Caps Lock state), so it is taken before the key's release.
int platTranslateMessage(const PlatMessage* message)
{
    if (!message || (message->message != kMsgKeyDown && message->message != kMsgSysKeyDown))
        return 0;
    int shift = platGetKeyState(kVkShift) < 0;
    int control = platGetKeyState(kVkControl) < 0;
    int caps = platGetKeyState(kVkCapital) & 1;
    int character = characterOfKey((int)message->wParam, shift, caps, control);
    if (character <= 0)
        return 0;
    uint32_t charMessage = message->message == kMsgSysKeyDown ? kMsgSysChar : kMsgChar;
    PlatMessage entry = *message;
    entry.message = charMessage;
    entry.wParam = (uintptr_t)character;
    return appendMessage(&gPostedMessages, &entry);
}
