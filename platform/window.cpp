// Window records: the generation-checked handle table, creation with its create, size and
// move messages, destruction, relations, window words, texts, visibility and the enabled
// state. Called by the shell, the dialog manager and the controls through window.h.
//
// Design notes: a handle is the slot index in the low 20 bits and the slot's generation
// above; a freed slot's generation moves on, so stale handles are refused. Records are
// looked up again after every call into a window procedure, because the procedure may
// have destroyed the window.
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform/input.h"
#include "platform/nonclient.h"
#include "platform/queue_internal.h"
#include "platform/window_dc_internal.h"
#include "platform/window_internal.h"

// ================================ Globals ================================

PlatWindow** gWindowSlots = nullptr;     // records by slot index; null when free
uint32_t* gWindowGenerations = nullptr;  // generation of each slot (1..4095)
int gWindowSlotCount = 0;                // slots allocated (slot 0 is never used)
PlatHandleList gTopLevelList = {nullptr, 0, 0}; // top-level windows, top first

static const int kHandleIndexBits = 20;              // bits of the slot index
static const uint32_t kHandleIndexMask = 0xFFFFF;    // slot index mask
static const int kMaxWindowSlots = 0xFFFF0;          // keeps handles clear of kHwnd* values
static const uint32_t kFrameStyles = kWsCaption | kWsThickFrame | kWsSysMenu | kWsVScroll |
                                     kWsHScroll;         // style bits drawn in the frame
static const uint32_t kFrameExStyles = kWsExDlgModalFrame | kWsExClientEdge; // and ex bits

// ================================ Handle lists ================================

int appendHandle(PlatHandleList* list, WindowHandle handle)
{
    return insertHandleAt(list, list->count, handle);
}

// Inserts at the position (clamped to the list); 1, or 0 when memory ran out.
int insertHandleAt(PlatHandleList* list, int position, WindowHandle handle)
{
    if (list->count == list->capacity) {
        int capacity = list->capacity ? list->capacity * 2 : 8;
        void* grown = realloc(list->items, sizeof(WindowHandle) * capacity);
        if (!grown)
            return 0;
        list->items = (WindowHandle*)grown;
        list->capacity = capacity;
    }
    if (position < 0)
        position = 0;
    if (position > list->count)
        position = list->count;
    memmove(list->items + position + 1, list->items + position,
            sizeof(WindowHandle) * (list->count - position));
    list->items[position] = handle;
    list->count++;
    return 1;
}

int findHandle(const PlatHandleList* list, WindowHandle handle)
{
    for (int i = 0; i < list->count; i++)
        if (list->items[i] == handle)
            return i;
    return -1;
}

int removeHandle(PlatHandleList* list, WindowHandle handle)
{
    int position = findHandle(list, handle);
    if (position < 0)
        return 0;
    memmove(list->items + position, list->items + position + 1,
            sizeof(WindowHandle) * (list->count - position - 1));
    list->count--;
    return 1;
}

void freeHandleList(PlatHandleList* list)
{
    free(list->items);
    list->items = nullptr;
    list->count = 0;
    list->capacity = 0;
}

// The stacking list the window belongs to: its parent's children or the top-level list.
PlatHandleList* siblingListOf(const PlatWindow* record)
{
    if (record->parent) {
        PlatWindow* parent = findWindowRecord(record->parent);
        return parent ? &parent->children : nullptr;
    }
    return &gTopLevelList;
}

// ================================ Handle table ================================

// The record of a live window, or null for 0, unknown or stale handles.
PlatWindow* findWindowRecord(WindowHandle window)
{
    uint32_t index = window & kHandleIndexMask;
    if (window == 0 || index == 0 || (int)index >= gWindowSlotCount)
        return nullptr;
    PlatWindow* record = gWindowSlots[index];
    if (!record || record->handle != window)
        return nullptr;
    return record;
}

// Takes a free slot and returns the new handle, or 0 when the table is full.
static WindowHandle allocateWindowSlot(PlatWindow* record)
{
    int index = 0;
    for (int i = 1; i < gWindowSlotCount; i++)
        if (!gWindowSlots[i]) {
            index = i;
            break;
        }
    if (index == 0) {
        if (gWindowSlotCount >= kMaxWindowSlots)
            return 0;
        int count = gWindowSlotCount ? gWindowSlotCount * 2 : 64;
        void* slots = realloc(gWindowSlots, sizeof(PlatWindow*) * count);
        if (!slots)
            return 0;
        gWindowSlots = (PlatWindow**)slots;
        void* generations = realloc(gWindowGenerations, sizeof(uint32_t) * count);
        if (!generations)
            return 0;
        gWindowGenerations = (uint32_t*)generations;
        for (int i = gWindowSlotCount; i < count; i++) {
            gWindowSlots[i] = nullptr;
            gWindowGenerations[i] = 1;
        }
        index = gWindowSlotCount ? gWindowSlotCount : 1;
        gWindowSlotCount = count;
    }
    gWindowSlots[index] = record;
    record->handle = (gWindowGenerations[index] << kHandleIndexBits) | (uint32_t)index;
    return record->handle;
}

// Frees a record and its slot; the slot's generation moves on.
static void freeWindowRecord(PlatWindow* record)
{
    noteWindowFreed(record->handle);
    uint32_t index = record->handle & kHandleIndexMask;
    gWindowSlots[index] = nullptr;
    gWindowGenerations[index] = gWindowGenerations[index] % 4095 + 1;
    PlatClassRecord* windowClass = (PlatClassRecord*)classOfWindow(record);
    if (windowClass && windowClass->useCount > 0)
        windowClass->useCount--;
    clearUpdateRegion(record);
    freeSurface(record);
    freeHandleList(&record->children);
    free(record->updateRects);
    free(record->text);
    free(record->extraBytes);
    // Control and scroll-bar state left behind when no destroy message ran (shutdown).
    if (record->controlData) {
        if (record->releaseControlData)
            record->releaseControlData(record->controlData);
        else
            free(record->controlData);
    }
    free(record->scrollData);
    free(record->dialogData);   // dialog state is one plain block
    free(record);
}

// Frees every window without calling any procedure (shutdown).
void releaseAllWindows()
{
    for (int i = 1; i < gWindowSlotCount; i++)
        if (gWindowSlots[i])
            freeWindowRecord(gWindowSlots[i]);
    free(gWindowSlots);
    free(gWindowGenerations);
    gWindowSlots = nullptr;
    gWindowGenerations = nullptr;
    gWindowSlotCount = 0;
    freeHandleList(&gTopLevelList);
}

int platIsWindow(WindowHandle window)
{
    return findWindowRecord(window) != nullptr;
}

int isTopLevelRecord(const PlatWindow* record)
{
    return record->parent == kNoWindow;
}

// Replaces the record's text with a copy; 1, or 0 when memory ran out.
static int setRecordText(PlatWindow* record, const char* text)
{
    char* copy = strdup(text ? text : "");
    if (!copy)
        return 0;
    free(record->text);
    record->text = copy;
    return 1;
}

// ================================ Creation ================================

// Allocates and links the record of a new window; null on failure.
static PlatWindow* makeWindowRecord(int classIndex, uint32_t exStyle, const char* text,
                                    uint32_t style, const PlatRect* rect,
                                    WindowHandle parent, WindowHandle owner, int32_t id)
{
    PlatWindow* record = (PlatWindow*)calloc(1, sizeof(PlatWindow));
    if (!record)
        return nullptr;
    const PlatClassRecord* windowClass = &gClassTable[classIndex];
    record->classIndex = classIndex;
    record->procedure = windowClass->procedure;
    record->style = style & ~kWsVisible;   // shown after the create messages
    record->exStyle = exStyle;
    record->id = id;
    record->parent = parent;
    record->owner = owner;
    record->rect = *rect;
    record->restoreRect = *rect;
    record->text = strdup(text ? text : "");
    if (windowClass->windowExtraBytes > 0) {
        record->extraBytes = (uint8_t*)calloc(1, windowClass->windowExtraBytes);
        record->extraByteCount = windowClass->windowExtraBytes;
    }
    if (!record->text || (windowClass->windowExtraBytes > 0 && !record->extraBytes) ||
        !allocateWindowSlot(record)) {
        free(record->text);
        free(record->extraBytes);
        free(record);
        return nullptr;
    }
    gClassTable[classIndex].useCount++;
    if (parent) {
        appendHandle(&findWindowRecord(parent)->children, record->handle); // bottom
    } else {
        insertHandleAt(&gTopLevelList, 0, record->handle);
        raiseInStackingOrder(record);
        resizeSurface(record);
    }
    return record;
}

// Sends the create messages; returns 1 when the procedure accepted the window.
static int sendCreateMessages(WindowHandle window, PlatCreateRecord* create)
{
    if (!platSendMessage(window, kMsgNcCreate, 0, (intptr_t)create))
        return 0;
    if (!platIsWindow(window))
        return 0;
    if (platSendMessage(window, kMsgCreate, 0, (intptr_t)create) == -1)
        return 0;
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return 0;
    record->createdMessagesSent = 1;
    platSendMessage(window, kMsgSize, kSizeRestored,
                    platMakeLParam(clientWidthOf(record), clientHeightOf(record)));
    record = findWindowRecord(window);
    if (!record)
        return 0;
    PlatRect client;
    getClientScreenRect(record, &client);
    PlatPoint origin = {client.left, client.top};
    if (record->parent)
        platScreenToClient(record->parent, &origin);
    platSendMessage(window, kMsgMove, 0, platMakeLParam(origin.x, origin.y));
    return platIsWindow(window);
}

// Creates a window: checks the class and parent (a top-level window's parent argument
// names its owner), makes the record, sends the create, size and move messages, and shows
// it when asked. A refusal destroys what was made and returns kNoWindow.
WindowHandle platCreateWindow(uint32_t exStyle, const char* className, const char* text,
                              uint32_t style, int32_t x, int32_t y, int32_t width,
                              int32_t height, WindowHandle parent, uint32_t menuOrId,
                              void* createParam)
{
    if (!gBackend)
        return kNoWindow;
    int classIndex = findClassIndex(className);
    if (classIndex < 0)
        return kNoWindow;
    WindowHandle owner = kNoWindow;
    if (parent && !findWindowRecord(parent))
        return kNoWindow;
    if (style & kWsChild) {
        if (!parent)
            return kNoWindow;
    } else if (parent) {
        owner = platGetAncestorTop(parent);   // owner is always a top-level window
        parent = kNoWindow;
    }
    PlatRect rect = {x, y, x + (width > 0 ? width : 0), y + (height > 0 ? height : 0)};
    int32_t id = (style & kWsChild) ? (int32_t)menuOrId : 0;
    PlatWindow* record = makeWindowRecord(classIndex, exStyle, text, style, &rect, parent,
                                          owner, id);
    if (!record)
        return kNoWindow;
    if (!(style & kWsChild) && menuOrId)
        record->menuBar = menuOrId;
    WindowHandle window = record->handle;
    PlatCreateRecord create = {createParam, menuOrId, parent ? parent : owner, height, width,
                               y, x, style, text, className, exStyle};
    if (!sendCreateMessages(window, &create)) {
        platDestroyWindow(window);
        return kNoWindow;
    }
    if (!parent)
        notifyWindowChanged(window, kWindowChangeCreated);
    if (style & kWsVisible) {
        int command = (style & kWsChild) ? kSwShowNa : kSwShow;
        if (style & kWsMaximize)
            command = kSwShowMaximized;
        platShowWindow(window, command);
    }
    return platIsWindow(window) ? window : kNoWindow;
}

// ================================ Destruction ================================

// Destroys one window and what it holds; see platDestroyWindow.
static int destroyWindowTree(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record || record->destroying)
        return 0;
    record->destroying = 1;
    if (isTopLevelRecord(record)) {   // owned windows go first
        for (int i = 0; i < gTopLevelList.count;) {
            PlatWindow* owned = findWindowRecord(gTopLevelList.items[i]);
            if (owned && owned->owner == window && !owned->destroying) {
                destroyWindowTree(owned->handle);
                i = 0;
            } else {
                i++;
            }
        }
        record = findWindowRecord(window);
    }
    if (record->style & kWsVisible) {
        record->style &= ~kWsVisible;
        if (record->parent)
            invalidateUnderChild(record, &record->rect);
    }
    forgetFocusIn(window);
    platSendMessage(window, kMsgDestroy, 0, 0);
    record = findWindowRecord(window);
    if (!record)
        return 1;
    int childCount = record->children.count;
    WindowHandle* children = (WindowHandle*)malloc(sizeof(WindowHandle) * (childCount + 1));
    if (children) {
        if (childCount > 0)
            memcpy(children, record->children.items, sizeof(WindowHandle) * childCount);
        for (int i = 0; i < childCount; i++)
            destroyWindowTree(children[i]);
        free(children);
    }
    platSendMessage(window, kMsgNcDestroy, 0, 0);
    record = findWindowRecord(window);
    if (!record)
        return 1;
    killWindowTimers(window);
    purgeWindowMessages(window);
    if (platGetCapture() == window)
        platReleaseCapture();
    PlatHandleList* siblings = siblingListOf(record);
    if (siblings)
        removeHandle(siblings, window);
    int topLevel = isTopLevelRecord(record);
    freeWindowRecord(record);
    if (topLevel)
        notifyWindowChanged(window, kWindowChangeDestroyed);
    return 1;
}

int platDestroyWindow(WindowHandle window)
{
    if (!findWindowRecord(window))
        return 0;
    WindowHandle wasActive = gActiveWindow;
    int result = destroyWindowTree(window);
    if (wasActive && !findWindowRecord(wasActive))
        activateAfterLoss(wasActive);
    return result;
}

// ================================ Relations ================================

WindowHandle platGetParent(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return kNoWindow;
    return record->parent ? record->parent : record->owner;
}

WindowHandle platGetOwner(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    return record ? record->owner : kNoWindow;
}

WindowHandle platGetAncestorTop(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    while (record && record->parent)
        record = findWindowRecord(record->parent);
    return record ? record->handle : kNoWindow;
}

int platIsChild(WindowHandle parent, WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    if (!findWindowRecord(parent))
        return 0;
    while (record && record->parent) {
        if (record->parent == parent)
            return 1;
        record = findWindowRecord(record->parent);
    }
    return 0;
}

// Moves a child under another parent (at the bottom of its children); the position is
// kept in the new parent's client coordinates. Top-level windows are not reparented.
WindowHandle platSetParent(WindowHandle window, WindowHandle parent)
{
    PlatWindow* record = findWindowRecord(window);
    PlatWindow* newParent = findWindowRecord(parent);
    if (!record || !newParent || !record->parent || window == parent ||
        platIsChild(window, parent))
        return kNoWindow;
    WindowHandle previous = record->parent;
    PlatHandleList* siblings = siblingListOf(record);
    if (siblings)
        removeHandle(siblings, window);
    appendHandle(&newParent->children, window);
    record->parent = parent;
    noteWindowLayoutChanged();
    platInvalidateRect(window, nullptr, 1);
    return previous;
}

WindowHandle platGetDlgItem(WindowHandle parent, int32_t id)
{
    PlatWindow* record = findWindowRecord(parent);
    if (!record)
        return kNoWindow;
    for (int i = 0; i < record->children.count; i++) {
        PlatWindow* child = findWindowRecord(record->children.items[i]);
        if (child && child->id == id)
            return child->handle;
    }
    return kNoWindow;
}

int32_t platGetDlgCtrlId(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    return record && record->parent ? record->id : 0;
}

// Visits the descendants of one window; returns 0 when the visitor asked to stop.
static int visitChildren(WindowHandle parent, int (*visit)(WindowHandle, void*), void* context,
                         int* count)
{
    PlatWindow* record = findWindowRecord(parent);
    if (!record || record->children.count == 0)
        return 1;
    int childCount = record->children.count;
    WindowHandle* children = (WindowHandle*)malloc(sizeof(WindowHandle) * childCount);
    if (!children)
        return 0;
    if (childCount > 0)
        memcpy(children, record->children.items, sizeof(WindowHandle) * childCount);
    int goOn = 1;
    for (int i = 0; i < childCount && goOn; i++) {
        if (!findWindowRecord(children[i]))
            continue;
        (*count)++;
        goOn = visit(children[i], context) && visitChildren(children[i], visit, context, count);
    }
    free(children);
    return goOn;
}

int platEnumChildWindows(WindowHandle parent, int (*visit)(WindowHandle, void*), void* context)
{
    int count = 0;
    if (!visit || !findWindowRecord(parent))
        return 0;
    visitChildren(parent, visit, context, &count);
    return count;
}

// First top-level window in stacking order with the class and caption (either null).
WindowHandle platFindWindow(const char* className, const char* caption)
{
    for (int i = 0; i < gTopLevelList.count; i++) {
        PlatWindow* record = findWindowRecord(gTopLevelList.items[i]);
        if (!record)
            continue;
        if (className && !isClassNamed(record, className))
            continue;
        if (caption && strcmp(record->text, caption) != 0)
            continue;
        return record->handle;
    }
    return kNoWindow;
}

int platGetClassName(WindowHandle window, char* buffer, int size)
{
    const PlatClassRecord* windowClass = classOfWindow(findWindowRecord(window));
    if (!windowClass || !buffer || size <= 0)
        return 0;
    int length = (int)strlen(windowClass->name);
    if (length > size - 1)
        length = size - 1;
    memcpy(buffer, windowClass->name, length);
    buffer[length] = '\0';
    return length;
}

// ================================ Window words ================================

// Reads a window word: the named words by negative index, the class's extra bytes by
// byte offset. 0 for invalid handles and offsets.
intptr_t platGetWindowLong(WindowHandle window, int index)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return 0;
    switch (index) {
    case kGwlWndProc: return (intptr_t)record->procedure;
    case kGwlId: return record->id;
    case kGwlStyle: return (intptr_t)record->style;
    case kGwlExStyle: return (intptr_t)record->exStyle;
    case kGwlUserData: return record->userData;
    default: break;
    }
    if (index < 0 || index + (int)sizeof(intptr_t) > record->extraByteCount)
        return 0;
    intptr_t value;
    memcpy(&value, record->extraBytes + index, sizeof(value));
    return value;
}

// Stores a window word and returns the previous value; a null procedure is refused.
intptr_t platSetWindowLong(WindowHandle window, int index, intptr_t value)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return 0;
    intptr_t previous = platGetWindowLong(window, index);
    switch (index) {
    case kGwlWndProc:
        if (!value)
            return 0;
        record->procedure = (PlatWindowProc)value;
        return previous;
    case kGwlId: record->id = (int32_t)value; return previous;
    case kGwlStyle:
        record->style = (uint32_t)value;
        noteWindowLayoutChanged();   // visibility and clipping bits shape window contexts
        if (((uint32_t)previous ^ record->style) & kFrameStyles)
            platRedrawNonClient(window);
        return previous;
    case kGwlExStyle:
        record->exStyle = (uint32_t)value;
        if (((uint32_t)previous ^ record->exStyle) & kFrameExStyles)
            platRedrawNonClient(window);
        return previous;
    case kGwlUserData: record->userData = value; return previous;
    default: break;
    }
    if (index < 0 || index + (int)sizeof(intptr_t) > record->extraByteCount)
        return 0;
    memcpy(record->extraBytes + index, &value, sizeof(value));
    return previous;
}

// ================================ Text ================================

int platSetWindowText(WindowHandle window, const char* text)
{
    if (!findWindowRecord(window))
        return 0;
    int done = platSendMessage(window, kMsgSetText, 0, (intptr_t)(text ? text : "")) ? 1 : 0;
    PlatWindow* record = findWindowRecord(window);
    if (done && record && (record->style & kWsCaption) == kWsCaption)
        platRedrawNonClient(window);   // the caption shows the text
    return done;
}

int platGetWindowText(WindowHandle window, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    buffer[0] = '\0';
    if (!findWindowRecord(window))
        return 0;
    return (int)platSendMessage(window, kMsgGetText, (uintptr_t)size, (intptr_t)buffer);
}

int platGetWindowTextLength(WindowHandle window)
{
    if (!findWindowRecord(window))
        return 0;
    return (int)platSendMessage(window, kMsgGetTextLength, 0, 0);
}

// Default handling of the text messages (called by platDefWindowProc).
intptr_t defaultTextMessage(PlatWindow* record, uint32_t message, uintptr_t wParam,
                            intptr_t lParam)
{
    if (message == kMsgSetText || message == kMsgNcCreate) {
        const char* text = (const char*)lParam;
        if (message == kMsgNcCreate)
            return 1;   // the text was stored when the record was made
        return setRecordText(record, text);
    }
    if (message == kMsgGetTextLength)
        return (intptr_t)strlen(record->text);
    char* buffer = (char*)lParam;
    int size = (int)wParam;
    if (!buffer || size <= 0)
        return 0;
    int length = (int)strlen(record->text);
    if (length > size - 1)
        length = size - 1;
    memcpy(buffer, record->text, length);
    buffer[length] = '\0';
    return length;
}

// ================================ Visibility ================================

// Marks the window and every descendant for a full repaint with erase.
static void invalidateTree(PlatWindow* record)
{
    addUpdateRect(record, nullptr, 1);
    for (int i = 0; i < record->children.count; i++) {
        PlatWindow* child = findWindowRecord(record->children.items[i]);
        if (child && (child->style & kWsVisible))
            invalidateTree(child);
    }
}

// Hides a visible window; returns 1 when it was visible.
static int hideWindow(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    if (!(record->style & kWsVisible))
        return 0;
    platSendMessage(window, kMsgShowWindow, 0, 0);
    record = findWindowRecord(window);
    if (!record)
        return 1;
    record->style &= ~kWsVisible;
    noteWindowLayoutChanged();
    if (record->parent)
        invalidateUnderChild(record, &record->rect);
    else
        notifyWindowChanged(window, kWindowChangeHidden);
    WindowHandle wasActive = gActiveWindow;
    forgetFocusIn(window);
    if (wasActive == window)
        activateAfterLoss(window);
    return 1;
}

// Sends the size message of the size kind and the move message of a top-level window.
static void sendSizeAndMove(WindowHandle window, uintptr_t kind)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return;
    platSendMessage(window, kMsgSize, kind,
                    platMakeLParam(clientWidthOf(record), clientHeightOf(record)));
    record = findWindowRecord(window);
    if (!record)
        return;
    PlatRect client;
    getClientScreenRect(record, &client);
    platSendMessage(window, kMsgMove, 0, platMakeLParam(client.left, client.top));
}

// Changes the minimised or maximised state for a show command (top-level windows).
static void applySizeState(WindowHandle window, int command)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record || record->parent)
        return;
    if (command == kSwShowMaximized && !record->maximized) {
        if (!record->minimized)
            record->restoreRect = record->rect;
        record->maximized = 1;
        record->minimized = 0;
        PlatRect screen = {0, 0, gMetrics.screenWidth, gMetrics.screenHeight};
        placeWindow(record, &screen, 0, 1);
        sendSizeAndMove(window, kSizeMaximized);
    } else if ((command == kSwMinimize || command == kSwShowMinimized) && !record->minimized) {
        if (!record->maximized)
            record->restoreRect = record->rect;
        record->minimized = 1;
        noteWindowLayoutChanged();
        platSendMessage(window, kMsgSize, kSizeMinimized, 0);
    } else if ((command == kSwRestore || command == kSwShowNormal) &&
               (record->minimized || record->maximized)) {
        record->minimized = 0;
        record->maximized = 0;
        PlatRect restore = record->restoreRect;
        placeWindow(record, &restore, 0, 1);
        sendSizeAndMove(window, kSizeRestored);
    }
}

// Shows or hides by show command: showing marks the window and its children for painting;
// maximise, minimise and restore change the size state; a shown top-level window is
// activated unless the command says otherwise.
int platShowWindow(WindowHandle window, int command)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return 0;
    int wasVisible = (record->style & kWsVisible) ? 1 : 0;
    if (command == kSwHide)
        return hideWindow(window);
    if (!wasVisible) {
        platSendMessage(window, kMsgShowWindow, 1, 0);
        record = findWindowRecord(window);
        if (!record)
            return 0;
        record->style |= kWsVisible;
        noteWindowLayoutChanged();
        invalidateTree(record);
        if (!record->parent)
            notifyWindowChanged(window, kWindowChangeShown);
        platRedrawNonClientTree(window);   // frames are painted with the window's paint
    }
    applySizeState(window, command);
    record = findWindowRecord(window);
    if (!record)
        return wasVisible;
    int activates = command != kSwShowNoActivate && command != kSwShowNa &&
                    command != kSwMinimize;
    if (!record->parent && activates)
        platSetActiveWindow(window);
    return wasVisible;
}

int platIsWindowVisible(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    return record ? isRecordShown(record) : 0;
}

int platIsIconic(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    return record ? record->minimized : 0;
}

int platIsZoomed(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    return record ? record->maximized : 0;
}

// ================================ Enabled state ================================

// Enables or disables; the focus leaves a window being disabled, and the enable message
// is sent only on a change.
int platEnableWindow(WindowHandle window, int enable)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return 0;
    int wasDisabled = (record->style & kWsDisabled) ? 1 : 0;
    if (wasDisabled == (enable ? 0 : 1))
        return wasDisabled;
    if (enable) {
        record->style &= ~kWsDisabled;
    } else {
        record->style |= kWsDisabled;
        if (gFocusWindow == window || platIsChild(window, gFocusWindow))
            platSetFocus(kNoWindow);
    }
    platSendMessage(window, kMsgEnable, enable ? 1 : 0, 0);
    return wasDisabled;
}

int platIsWindowEnabled(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    return record && !(record->style & kWsDisabled) ? 1 : 0;
}

// ================================ Menu bar and DC slots ================================

// Attaches a menu bar row to a top-level window; its client area changes size.
int platSetWindowMenuBar(WindowHandle window, MenuHandle menu)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record || record->parent)
        return 0;
    record->menuBar = menu;
    // The client area shrinks or grows by the menu row: tell the window its new size.
    platSendMessage(window, kMsgSize, kSizeRestored,
                    platMakeLParam(clientWidthOf(record), clientHeightOf(record)));
    return 1;
}

MenuHandle platGetWindowMenuBar(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    return record ? record->menuBar : 0;
}

DcHandle platGetWindowOwnDc(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    return record ? record->ownDc : 0;
}

int platSetWindowOwnDc(WindowHandle window, DcHandle dc)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return 0;
    record->ownDc = dc;
    return 1;
}
