// The headless test driver: the failure and idle handlers, scripting of physical input
// on the virtual clock, modal handlers with the log of modal loops, user resizes, and
// window-tree queries and dumps. Called by tests through headless.h.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform/headless.h"
#include "platform/input.h"
#include "platform/queue_internal.h"
#include "platform/window_internal.h"

// ================================ Globals ================================

static PlatFailureHandler gFailureHandler = nullptr;  // test's failure callback
static void* gFailureContext = nullptr;               // its context
static int gFailureCount = 0;                         // failures since start-up
static char gLastFailure[768] = "";                   // text of the last failure
static PlatIdleHandler gIdleHandler = nullptr;        // test's idle handler
static void* gIdleContext = nullptr;                  // its context
static uint32_t gInputGap = 10;                       // ms between scripted events
static uint32_t gPendingDelay = 0;                    // extra ms before the next event

// One modal handler.
struct ModalHandlerEntry {
    int number;                 // handle given to the test
    int kind;                   // kModal*
    int32_t id;                 // id or kAnyModalId
    char* match;                // caption or text to match (malloc), null for any
    PlatModalHandler handler;   // callback, null for a direct answer
    void* context;              // callback context
    intptr_t answer;            // direct answer
    int remaining;              // uses left, 0 for unlimited
};
static ModalHandlerEntry* gModalHandlers = nullptr;   // in registration order
static int gModalHandlerCount = 0;
static int gModalHandlerCapacity = 0;
static int gNextModalHandlerNumber = 1;

static PlatModalRecord* gModalLog = nullptr;          // modal loops started, oldest first
static int gModalLogCount = 0;
static int gModalLogCapacity = 0;
static int gModalLogStack[64];                        // log index of each running loop
static int gModalLogDepth = 0;

// Forgets handlers, script settings and the modal log (shutdown).
void resetHeadlessDriver()
{
    gFailureHandler = nullptr;
    gFailureContext = nullptr;
    gFailureCount = 0;
    gLastFailure[0] = '\0';
    gIdleHandler = nullptr;
    gIdleContext = nullptr;
    gInputGap = 10;
    gPendingDelay = 0;
    platHeadlessClearModalHandlers();
    free(gModalHandlers);
    gModalHandlers = nullptr;
    gModalHandlerCapacity = 0;
    gNextModalHandlerNumber = 1;
    free(gModalLog);
    gModalLog = nullptr;
    gModalLogCount = 0;
    gModalLogCapacity = 0;
    gModalLogDepth = 0;
}

// ================================ Failure and idle ================================

void platHeadlessSetFailureHandler(PlatFailureHandler handler, void* context)
{
    gFailureHandler = handler;
    gFailureContext = context;
}

// Counts the failure and tells the test; without a handler it is written to stderr.
void reportHeadlessFailure(const char* description)
{
    gFailureCount++;
    snprintf(gLastFailure, sizeof(gLastFailure), "%s", description);
    if (gFailureHandler)
        gFailureHandler(description, gFailureContext);
    else
        fprintf(stderr, "headless: %s\n", description);
}

int platHeadlessFailureCount()
{
    return gFailureCount;
}

const char* platHeadlessLastFailure()
{
    return gLastFailure;
}

void platHeadlessSetIdleHandler(PlatIdleHandler handler, void* context)
{
    gIdleHandler = handler;
    gIdleContext = context;
}

int runIdleHandler()
{
    return gIdleHandler ? gIdleHandler(gIdleContext) : 0;
}

// ================================ Clock ================================

void platHeadlessAdvanceClock(uint32_t milliseconds)
{
    advanceHeadlessClock(milliseconds);
}

void platHeadlessSetPollQuantum(uint32_t milliseconds)
{
    setHeadlessQuantum(milliseconds);
}

// ================================ Scripted input ================================

void platHeadlessSetInputGap(uint32_t milliseconds)
{
    gInputGap = milliseconds;
}

void platHeadlessDelay(uint32_t milliseconds)
{
    gPendingDelay += milliseconds;
}

// Appends an event one gap (plus any delay) after the later of now and the last event.
static void scriptEvent(int kind, int32_t x, int32_t y, int value, int down)
{
    uint64_t base = platHeadlessNow();
    uint64_t last = lastScriptDue();
    if (last > base)
        base = last;
    ScriptEvent event = {kind, base + gInputGap + gPendingDelay, x, y, value, down};
    gPendingDelay = 0;
    appendScriptEvent(&event);
}

void platHeadlessMouseMove(int32_t x, int32_t y)
{
    scriptEvent(kScriptMouseMove, x, y, 0, 0);
}

int platHeadlessMouseMoveOn(WindowHandle window, int32_t x, int32_t y)
{
    PlatPoint point = {x, y};
    if (!platClientToScreen(window, &point))
        return 0;
    platHeadlessMouseMove(point.x, point.y);
    return 1;
}

void platHeadlessMousePress(int button)
{
    scriptEvent(kScriptMouseButton, 0, 0, button, 1);
}

void platHeadlessMouseRelease(int button)
{
    scriptEvent(kScriptMouseButton, 0, 0, button, 0);
}

void platHeadlessMouseWheel(int delta)
{
    scriptEvent(kScriptMouseWheel, 0, 0, delta, 0);
}

void platHeadlessClick(int32_t x, int32_t y, int button)
{
    platHeadlessMouseMove(x, y);
    platHeadlessMousePress(button);
    platHeadlessMouseRelease(button);
}

int platHeadlessClickOn(WindowHandle window, int32_t x, int32_t y, int button)
{
    PlatPoint point = {x, y};
    if (!platClientToScreen(window, &point))
        return 0;
    platHeadlessClick(point.x, point.y, button);
    return 1;
}

void platHeadlessDoubleClick(int32_t x, int32_t y, int button)
{
    platHeadlessClick(x, y, button);
    platHeadlessMousePress(button);
    platHeadlessMouseRelease(button);
}

void platHeadlessDrag(const PlatPoint* points, int count, int button)
{
    if (!points || count <= 0)
        return;
    platHeadlessMouseMove(points[0].x, points[0].y);
    platHeadlessMousePress(button);
    for (int i = 1; i < count; i++)
        platHeadlessMouseMove(points[i].x, points[i].y);
    platHeadlessMouseRelease(button);
}

void platHeadlessKeyPress(int virtualKey)
{
    scriptEvent(kScriptKey, 0, 0, virtualKey, 1);
}

void platHeadlessKeyRelease(int virtualKey)
{
    scriptEvent(kScriptKey, 0, 0, virtualKey, 0);
}

void platHeadlessKeyStroke(int virtualKey)
{
    platHeadlessKeyPress(virtualKey);
    platHeadlessKeyRelease(virtualKey);
}

// Scripts key strokes for each character, with Shift around those that need it.
int platHeadlessTypeText(const char* text)
{
    int typed = 0;
    for (const char* c = text; c && *c; c++) {
        int needsShift = 0;
        int key = keyOfCharacter((unsigned char)*c, &needsShift);
        if (!key)
            continue;
        if (needsShift)
            platHeadlessKeyPress(kVkShift);
        platHeadlessKeyStroke(key);
        if (needsShift)
            platHeadlessKeyRelease(kVkShift);
        typed++;
    }
    return typed;
}

int platHeadlessPendingInput()
{
    return scriptPendingCount();
}

void platHeadlessClearInput()
{
    clearInputScript();
    gPendingDelay = 0;
}

// Resizes as the user's drag would: enter size-move, sizing (the procedure may change
// the rectangle), the new place, exit size-move.
int platHeadlessUserResize(WindowHandle window, const PlatRect* screenRect)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record || !screenRect)
        return 0;
    PlatRect rect = *screenRect;
    platSendMessage(window, kMsgEnterSizeMove, 0, 0);
    platSendMessage(window, kMsgSizing, kSizingBottomRight, (intptr_t)&rect);
    record = findWindowRecord(window);
    if (!record)
        return 0;
    PlatPoint origin = {rect.left, rect.top};
    if (record->parent)
        platScreenToClient(record->parent, &origin);
    platSetWindowPos(window, kHwndTop, origin.x, origin.y, rect.right - rect.left,
                     rect.bottom - rect.top, kSwpNoZOrder | kSwpNoActivate);
    platSendMessage(window, kMsgExitSizeMove, 0, 0);
    return platIsWindow(window);
}

// Dispatches what is waiting; a quit message is posted again for the program's loop.
int platHeadlessDispatchPending(int limit)
{
    int count = 0;
    PlatMessage message;
    while (count < limit && platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove)) {
        if (message.message == kMsgQuit) {
            platPostQuitMessage((int)message.wParam);   // left for the program's loop
            break;
        }
        platTranslateMessage(&message);
        platDispatchMessage(&message);
        count++;
    }
    return count;
}

// ================================ Modal handlers ================================

static int addModalEntry(const ModalHandlerEntry* entry)
{
    if (gModalHandlerCount == gModalHandlerCapacity) {
        int capacity = gModalHandlerCapacity ? gModalHandlerCapacity * 2 : 8;
        void* grown = realloc(gModalHandlers, sizeof(ModalHandlerEntry) * capacity);
        if (!grown)
            return 0;
        gModalHandlers = (ModalHandlerEntry*)grown;
        gModalHandlerCapacity = capacity;
    }
    gModalHandlers[gModalHandlerCount] = *entry;
    gModalHandlers[gModalHandlerCount].number = gNextModalHandlerNumber++;
    return gModalHandlers[gModalHandlerCount++].number;
}

int platHeadlessAddModalHandler(int kind, int32_t id, const char* match,
                                PlatModalHandler handler, void* context, int times)
{
    if (!handler)
        return 0;
    ModalHandlerEntry entry = {0, kind, id, match ? strdup(match) : nullptr, handler, context,
                               0, times > 0 ? times : 0};
    return addModalEntry(&entry);
}

int platHeadlessAddModalAnswer(int kind, int32_t id, const char* match, intptr_t answer,
                               int times)
{
    ModalHandlerEntry entry = {0, kind, id, match ? strdup(match) : nullptr, nullptr, nullptr,
                               answer, times > 0 ? times : 0};
    return addModalEntry(&entry);
}

static void removeModalEntryAt(int index)
{
    free(gModalHandlers[index].match);
    for (int i = index; i < gModalHandlerCount - 1; i++)
        gModalHandlers[i] = gModalHandlers[i + 1];
    gModalHandlerCount--;
}

int platHeadlessRemoveModalHandler(int number)
{
    for (int i = 0; i < gModalHandlerCount; i++)
        if (gModalHandlers[i].number == number) {
            removeModalEntryAt(i);
            return 1;
        }
    return 0;
}

void platHeadlessClearModalHandlers()
{
    while (gModalHandlerCount > 0)
        removeModalEntryAt(gModalHandlerCount - 1);
}

static int modalEntryMatches(const ModalHandlerEntry* entry, const PlatModalLoop* loop)
{
    if (entry->kind != loop->kind)
        return 0;
    if (entry->id != kAnyModalId && entry->id != loop->id)
        return 0;
    if (!entry->match)
        return 1;
    return (loop->caption && strcmp(loop->caption, entry->match) == 0) ||
           (loop->text && strcmp(loop->text, entry->match) == 0);
}

// Logs a starting loop and calls the first handler that matches it.
void runModalHandlers(PlatModalLoop* loop)
{
    if (gModalLogCount == gModalLogCapacity) {
        int capacity = gModalLogCapacity ? gModalLogCapacity * 2 : 16;
        void* grown = realloc(gModalLog, sizeof(PlatModalRecord) * capacity);
        if (grown) {
            gModalLog = (PlatModalRecord*)grown;
            gModalLogCapacity = capacity;
        }
    }
    int logIndex = -1;
    if (gModalLogCount < gModalLogCapacity) {
        logIndex = gModalLogCount++;
        PlatModalRecord* record = &gModalLog[logIndex];
        memset(record, 0, sizeof(*record));
        record->kind = loop->kind;
        record->id = loop->id;
        snprintf(record->caption, sizeof(record->caption), "%s", loop->caption ? loop->caption : "");
        snprintf(record->text, sizeof(record->text), "%s", loop->text ? loop->text : "");
        record->style = loop->style;
    }
    if (gModalLogDepth < 64)
        gModalLogStack[gModalLogDepth++] = logIndex;
    for (int i = 0; i < gModalHandlerCount; i++) {
        if (!modalEntryMatches(&gModalHandlers[i], loop))
            continue;
        ModalHandlerEntry entry = gModalHandlers[i];
        if (entry.remaining == 1)
            removeModalEntryAt(i);
        else if (entry.remaining > 1)
            gModalHandlers[i].remaining--;
        if (entry.handler)
            entry.handler(loop, entry.context);
        else
            platEndModalLoop(loop, entry.answer);
        return;
    }
}

void recordModalEnd(PlatModalLoop* loop)
{
    if (gModalLogDepth <= 0)
        return;
    int logIndex = gModalLogStack[--gModalLogDepth];
    if (logIndex >= 0 && logIndex < gModalLogCount)
        gModalLog[logIndex].result = loop->result;
}

int platHeadlessModalCount()
{
    return gModalLogCount;
}

int platHeadlessGetModalRecord(int index, PlatModalRecord* out)
{
    if (index < 0 || index >= gModalLogCount || !out)
        return 0;
    *out = gModalLog[index];
    return 1;
}

// ================================ Tree queries ================================

static int windowMatches(const PlatWindow* record, const char* className, const char* caption)
{
    if (className && !isClassNamed(record, className))
        return 0;
    return !caption || strcmp(record->text, caption) == 0;
}

// First matching window of the list, else of their subtrees in turn.
static WindowHandle searchTree(const PlatHandleList* list, const char* className,
                               const char* caption)
{
    for (int i = 0; i < list->count; i++) {
        PlatWindow* record = findWindowRecord(list->items[i]);
        if (record && windowMatches(record, className, caption))
            return record->handle;
    }
    for (int i = 0; i < list->count; i++) {
        PlatWindow* record = findWindowRecord(list->items[i]);
        WindowHandle found = record ? searchTree(&record->children, className, caption) : 0;
        if (found)
            return found;
    }
    return kNoWindow;
}

WindowHandle platHeadlessFindWindow(const char* className, const char* caption)
{
    return searchTree(&gTopLevelList, className, caption);
}

// Control with the id anywhere below the parent, direct children first.
WindowHandle platHeadlessFindControl(WindowHandle parent, int32_t id)
{
    PlatWindow* record = findWindowRecord(parent);
    if (!record)
        return kNoWindow;
    WindowHandle direct = platGetDlgItem(parent, id);
    if (direct)
        return direct;
    for (int i = 0; i < record->children.count; i++) {
        WindowHandle found = platHeadlessFindControl(record->children.items[i], id);
        if (found)
            return found;
    }
    return kNoWindow;
}

// Appends text to the dump buffer, counting the full length.
static void appendDump(char* buffer, int size, int* length, const char* text)
{
    int add = (int)strlen(text);
    if (buffer && size > 0 && *length < size - 1) {
        int room = size - 1 - *length;
        memcpy(buffer + *length, text, add < room ? add : room);
        buffer[*length + (add < room ? add : room)] = '\0';
    }
    *length += add;
}

// Writes one line per window of the list and, indented, its children.
static void dumpTree(const PlatHandleList* list, int depth, char* buffer, int size, int* length)
{
    for (int i = 0; i < list->count; i++) {
        PlatWindow* record = findWindowRecord(list->items[i]);
        if (!record)
            continue;
        PlatRect rect;
        getWindowScreenRect(record, &rect);
        const PlatClassRecord* windowClass = classOfWindow(record);
        char line[512];
        snprintf(line, sizeof(line), "%*s%08x %s \"%.200s\" id=%d (%d,%d)-(%d,%d)%s%s\n",
                 depth * 2, "", (unsigned)record->handle, windowClass ? windowClass->name : "?",
                 record->text, (int)record->id, (int)rect.left, (int)rect.top, (int)rect.right,
                 (int)rect.bottom, (record->style & kWsVisible) ? " visible" : " hidden",
                 (record->style & kWsDisabled) ? " disabled" : "");
        appendDump(buffer, size, length, line);
        dumpTree(&record->children, depth + 1, buffer, size, length);
    }
}

int platHeadlessDumpWindows(char* buffer, int size)
{
    int length = 0;
    if (buffer && size > 0)
        buffer[0] = '\0';
    dumpTree(&gTopLevelList, 0, buffer, size, &length);
    return length;
}
