// Records and tables of the window system, private to platform/: the class table, the
// window table with generation-checked handles, the stacking lists and the helpers the
// window, geometry, hit-test, focus and paint files share.
#pragma once

#include <cstdint>

#include "platform/message.h"
#include "platform/window.h"

// One registered class.
struct PlatClassRecord {
    char name[64];               // class name (compared ignoring case); "" when free
    PlatWindowProc procedure;    // window procedure
    uint32_t style;              // kCs* bits
    int background;              // kBrush* index
    int largeIcon;               // icon resource ids
    int smallIcon;
    int classExtraBytes;         // extra class bytes
    int windowExtraBytes;        // extra window bytes of each window
    int useCount;                // windows of this class alive
};

// List of window handles, top of the stacking order first.
struct PlatHandleList {
    WindowHandle* items;         // handles, top first
    int count;                   // used entries
    int capacity;                // allocated entries
};

// One window (dialogs and controls are windows too).
struct PlatWindow {
    WindowHandle handle;         // own handle (index and generation)
    int classIndex;              // index into the class table
    PlatWindowProc procedure;    // current procedure (may be subclassed)
    uint32_t style;              // kWs* bits (kWsVisible and kWsDisabled included)
    uint32_t exStyle;            // kWsEx* bits
    int32_t id;                  // control id of a child
    WindowHandle parent;         // parent of a child, kNoWindow for top-level
    WindowHandle owner;          // owner of a top-level window
    PlatRect rect;               // window rectangle: parent client coords (child) or screen
    PlatRect restoreRect;        // rectangle before maximising or minimising
    int minimized;               // shown minimised
    int maximized;               // shown maximised
    char* text;                  // caption or control text (malloc), never null
    intptr_t userData;           // kGwlUserData word
    uint8_t* extraBytes;         // the class's extra window bytes (calloc), may be null
    int extraByteCount;          // size of extraBytes
    PlatHandleList children;     // children, top first
    MenuHandle menuBar;          // menu bar of a top-level window, 0 for none
    // Update region: rectangles in client coordinates.
    PlatRect* updateRects;       // rectangles (malloc)
    int updateCount;             // rectangles used
    int updateCapacity;          // rectangles allocated
    int updateErase;             // the background must be erased before painting
    PlatImage surface;           // top-level only: the window's 32-bit image
    DcHandle ownDc;              // own device context (kCsOwnDc classes), 0 until made
    void* scrollData;            // the window's own scroll bars, owned by the scroll-bar code
    void* controlData;           // state of a layer-run control, owned by it
    void (*releaseControlData)(void* data); // frees controlData when the record goes without
                                 // messages (shutdown); null: a plain free
    void* dialogData;            // state of the dialog manager, owned by it
    int destroying;              // destruction has begun
    int createdMessagesSent;     // the create messages have been sent
    int nonClientPending;        // the frame must be painted at the next paint
};

// Class and window tables (window_class.cpp, window.cpp).
extern PlatClassRecord* gClassTable;   // registered classes
extern int gClassCount;                // entries used in gClassTable
extern PlatWindow** gWindowSlots;      // window records by handle index (null: free)
extern uint32_t* gWindowGenerations;   // generation of each slot
extern int gWindowSlotCount;           // slots allocated
extern PlatHandleList gTopLevelList;   // top-level windows, top first
extern PlatMetrics gMetrics;           // the metrics profile in force
extern WindowHandle gFocusWindow;      // window with the keyboard focus
extern WindowHandle gActiveWindow;     // active top-level window
extern PlatPaintHooks gPaintHooks;     // drawing layer's paint hooks

// Handles and records.
PlatWindow* findWindowRecord(WindowHandle window);      // null for invalid or stale
const PlatClassRecord* findClassRecord(const char* name);
int findClassIndex(const char* name);
const PlatClassRecord* classOfWindow(const PlatWindow* record);
void releaseAllWindows();          // frees every record without messages
void releaseAllClasses();
int isClassNamed(const PlatWindow* record, const char* name);

// Handle lists.
int appendHandle(PlatHandleList* list, WindowHandle handle);
int insertHandleAt(PlatHandleList* list, int position, WindowHandle handle);
int removeHandle(PlatHandleList* list, WindowHandle handle);
int findHandle(const PlatHandleList* list, WindowHandle handle);
void freeHandleList(PlatHandleList* list);
PlatHandleList* siblingListOf(const PlatWindow* record);

// Geometry (window_geometry.cpp).
void computeNonClientInsets(const PlatWindow* record, PlatRect* insets);
void getWindowScreenRect(const PlatWindow* record, PlatRect* out);
void getClientScreenRect(const PlatWindow* record, PlatRect* out);
int clientWidthOf(const PlatWindow* record);
int clientHeightOf(const PlatWindow* record);
void resizeSurface(PlatWindow* record);
void freeSurface(PlatWindow* record);
void placeWindow(PlatWindow* record, const PlatRect* rect, int sendMessages, int redraw);
int isTopLevelRecord(const PlatWindow* record);

// Stacking order (window_tree.cpp).
void raiseInStackingOrder(PlatWindow* record);
void lowerToBottom(PlatWindow* record);

// Focus and activation (focus.cpp).
void forgetFocusIn(WindowHandle window);      // the window leaves: focus and activation
void activateAfterLoss(WindowHandle lost);

// Update regions (update_region.cpp).
void addUpdateRect(PlatWindow* record, const PlatRect* clientRect, int erase);
void clearUpdateRegion(PlatWindow* record);
void resetUpdateRegionCount();                   // shutdown
int hasUpdateRegion(const PlatWindow* record);
int isRecordShown(const PlatWindow* record);     // itself and ancestors visible
WindowHandle findWindowNeedingPaint(WindowHandle filter);
void invalidateUnderChild(PlatWindow* record, const PlatRect* rectInParent);

// Rectangles.
int isWindowRectEmpty(const PlatRect* rect);
int intersectWindowRects(PlatRect* out, const PlatRect* a, const PlatRect* b);
int isPointInWindowRect(const PlatRect* rect, PlatPoint point);
void uniteWindowRects(PlatRect* out, const PlatRect* a, const PlatRect* b);

// Default handling of the text messages (window.cpp).
intptr_t defaultTextMessage(PlatWindow* record, uint32_t message, uintptr_t wParam,
                            intptr_t lParam);
// Default erase of the background with the class brush (update_region.cpp).
int eraseWithClassBrush(WindowHandle window, DcHandle dc);

// Gives a control window zero-filled state of `size` bytes in its control-data slot, with
// `release` (null: plain free) to free it when the record goes without a destroy message.
// Returns the state, or null for an unknown window or when memory runs out.
void* attachControlData(WindowHandle window, uint32_t size, void (*release)(void* data));

// Frees a control window's state through the release function it was attached with (or
// plain free) and empties the slot; nothing for an unknown window or an empty slot.
void releaseControlDataOf(WindowHandle window);
