// Windows and window classes of the platform layer: registering classes, creating and
// destroying windows, styles, rectangles with the fixed metrics profile, stacking order,
// visibility, enabled state, focus and activation, texts, window words, update regions
// and hit testing. Called by the shell's window helpers and by the controls and dialogs.
#pragma once

#include <cstdint>

#include "platform/types.h"

// A window procedure: (window, message, wParam, lParam) -> result.
typedef intptr_t (*PlatWindowProc)(WindowHandle window, uint32_t message, uintptr_t wParam,
                                   intptr_t lParam);

// ---- Class styles (kCs*) ----
const uint32_t kCsVRedraw = 0x0001;   // repaint the whole window when its height changes
const uint32_t kCsHRedraw = 0x0002;   // repaint the whole window when its width changes
const uint32_t kCsDblClks = 0x0008;   // the window receives double-click messages
const uint32_t kCsOwnDc = 0x0020;     // each window keeps one device context of its own

// ---- Background brushes of a class (stock indices; kBrush*) ----
const int kBrushNone = -1;           // the class erases nothing
const int kBrushWhite = 0;           // stock white brush
const int kBrushLightGrey = 1;       // stock light grey brush (192, 192, 192)
const int kBrushGrey = 2;            // stock grey brush (128, 128, 128)
const int kBrushDarkGrey = 3;        // stock dark grey brush (64, 64, 64)
const int kBrushBlack = 4;           // stock black brush
const int kBrushNull = 5;            // stock hollow brush: erases nothing
const int kBrushButtonFace = 16;     // system button-face colour brush (240, 240, 240)

// ---- Window styles (kWs*) ----
const uint32_t kWsOverlapped = 0x00000000;
const uint32_t kWsPopup = 0x80000000;
const uint32_t kWsChild = 0x40000000;
const uint32_t kWsMinimize = 0x20000000;
const uint32_t kWsVisible = 0x10000000;
const uint32_t kWsDisabled = 0x08000000;
const uint32_t kWsClipSiblings = 0x04000000;
const uint32_t kWsClipChildren = 0x02000000;
const uint32_t kWsMaximize = 0x01000000;
const uint32_t kWsBorder = 0x00800000;
const uint32_t kWsDlgFrame = 0x00400000;
const uint32_t kWsCaption = 0x00C00000;   // border and dialog frame together
const uint32_t kWsVScroll = 0x00200000;
const uint32_t kWsHScroll = 0x00100000;
const uint32_t kWsSysMenu = 0x00080000;
const uint32_t kWsThickFrame = 0x00040000;
const uint32_t kWsGroup = 0x00020000;
const uint32_t kWsTabStop = 0x00010000;
const uint32_t kWsMinimizeBox = 0x00020000;
const uint32_t kWsMaximizeBox = 0x00010000;
const uint32_t kWsOverlappedWindow = 0x00CF0000; // caption, system menu, thick frame, boxes

// ---- Extended styles (kWsEx*) ----
const uint32_t kWsExDlgModalFrame = 0x00000001;
const uint32_t kWsExTopmost = 0x00000008;
const uint32_t kWsExTransparent = 0x00000020;
const uint32_t kWsExToolWindow = 0x00000080;
const uint32_t kWsExWindowEdge = 0x00000100;
const uint32_t kWsExClientEdge = 0x00000200;

// Control styles the hit test looks at (static without notify, group box).
const uint32_t kSsNotify = 0x0100;        // a static control that reports clicks
const uint32_t kBsTypeMask = 0x000F;      // button kind bits
const uint32_t kBsGroupBox = 0x0007;      // a group box button

// ---- Show commands (kSw*) ----
const int kSwHide = 0;
const int kSwShowNormal = 1;
const int kSwShowMinimized = 2;
const int kSwShowMaximized = 3;
const int kSwShowNoActivate = 4;
const int kSwShow = 5;
const int kSwMinimize = 6;
const int kSwShowNa = 8;
const int kSwRestore = 9;

// ---- Set-position flags (kSwp*) and insert-after values ----
const uint32_t kSwpNoSize = 0x0001;
const uint32_t kSwpNoMove = 0x0002;
const uint32_t kSwpNoZOrder = 0x0004;
const uint32_t kSwpNoRedraw = 0x0008;
const uint32_t kSwpNoActivate = 0x0010;
const uint32_t kSwpFrameChanged = 0x0020;
const uint32_t kSwpShowWindow = 0x0040;
const uint32_t kSwpHideWindow = 0x0080;
const WindowHandle kHwndTop = 0;                 // top of its band
const WindowHandle kHwndBottom = 1;              // bottom of the stacking order
const WindowHandle kHwndTopmost = 0xFFFFFFFFu;   // make topmost
const WindowHandle kHwndNoTopmost = 0xFFFFFFFEu; // remove topmost

// ---- Window words (platGetWindowLong / platSetWindowLong indices) ----
const int kGwlWndProc = -4;     // the window procedure
const int kGwlId = -12;         // the control id
const int kGwlStyle = -16;      // kWs* bits
const int kGwlExStyle = -20;    // kWsEx* bits
const int kGwlUserData = -21;   // the program's word
// Indices 0, 8, 16 ... address the class's extra window words (byte offsets).

// ---- Hit-test codes (kHt*) ----
const int kHtError = -2;
const int kHtTransparent = -1;
const int kHtNowhere = 0;
const int kHtClient = 1;
const int kHtCaption = 2;
const int kHtSysMenu = 3;
const int kHtMenu = 5;
const int kHtHScroll = 6;
const int kHtVScroll = 7;
const int kHtLeft = 10;
const int kHtRight = 11;
const int kHtTop = 12;
const int kHtTopLeft = 13;
const int kHtTopRight = 14;
const int kHtBottom = 15;
const int kHtBottomLeft = 16;
const int kHtBottomRight = 17;
const int kHtBorder = 18;

// Child-from-point flags (kCwp*).
const uint32_t kCwpAll = 0x0000;
const uint32_t kCwpSkipInvisible = 0x0001;
const uint32_t kCwpSkipDisabled = 0x0002;
const uint32_t kCwpSkipTransparent = 0x0004;

// System metrics of platGetSystemMetric (kSm*).
const int kSmCxScreen = 0;
const int kSmCyScreen = 1;
const int kSmCxVScroll = 2;
const int kSmCyHScroll = 3;
const int kSmCyCaption = 4;
const int kSmCxBorder = 5;
const int kSmCyBorder = 6;
const int kSmCxDlgFrame = 7;
const int kSmCyDlgFrame = 8;
const int kSmCyMenu = 15;
const int kSmCxDoubleClk = 36;
const int kSmCyDoubleClk = 37;
const int kSmCxFrame = 32;
const int kSmCyFrame = 33;

// The fixed metrics profile: every window and client rectangle is computed from it, so
// placement arithmetic is the same in every run. Tests may change it before creating
// windows.
struct PlatMetrics {
    int32_t captionHeight;   // title bar height, pixels
    int32_t sizeFrame;       // sizing border width per side, pixels
    int32_t dialogFrame;     // fixed frame of captioned windows without sizing border
    int32_t border;          // thin border
    int32_t menuBarHeight;   // one menu bar row
    int32_t scrollBarSize;   // width of a vertical / height of a horizontal scroll bar
    int32_t doubleClickBox;  // width and height of the double-click tolerance box
    int32_t dpi;             // logical pixels per inch
    int32_t screenWidth;     // primary screen, pixels
    int32_t screenHeight;    // primary screen, pixels
    int32_t screenBits;      // bits per pixel of the display
};

// Class description for platRegisterClass.
struct PlatWindowClass {
    const char* name;          // class name, compared ignoring case
    PlatWindowProc procedure;  // window procedure of every window of the class
    uint32_t style;            // kCs* bits
    int background;            // kBrush* index
    int largeIcon;             // icon resource id, 0 for none
    int smallIcon;             // icon resource id, 0 for none
    int classExtraBytes;       // extra class bytes (kept for completeness)
    int windowExtraBytes;      // extra window bytes, addressed by platSetWindowLong
};

// Creation record passed with the create messages (lParam points at it).
struct PlatCreateRecord {
    void* createParam;       // the caller's creation parameter
    MenuHandle menu;         // menu bar of a top-level window, or the control id
    WindowHandle parent;     // parent (children) or owner (top-level)
    int32_t height;          // requested window height
    int32_t width;           // requested window width
    int32_t y;               // requested top (parent client or screen)
    int32_t x;               // requested left
    uint32_t style;          // kWs* bits
    const char* text;        // caption or control text
    const char* className;   // class name
    uint32_t exStyle;        // kWsEx* bits
};

// Paint record filled by platBeginPaint.
struct PlatPaintRecord {
    DcHandle dc;            // device context on the window (0 until drawing is wired)
    int erase;              // background still needs erasing
    PlatRect paintRect;     // bounding box of the region being painted, client coordinates
};

// ---- Classes ----
// Registers a class; returns its class id (> 0). Registering a name that exists already
// returns the existing id and changes nothing. 0 for a missing name or procedure.
int platRegisterClass(const PlatWindowClass* windowClass);
// Unregisters a class that no window uses; returns 1, or 0 when unknown or in use.
int platUnregisterClass(const char* name);
// Copies a registered class; returns 1, or 0 when unknown.
int platGetClassInfo(const char* name, PlatWindowClass* out);

// ---- Creation and destruction ----
// Creates a window. Sends the create messages before returning and, after them, a size
// and a move message; shows the window when kWsVisible is given. Returns kNoWindow when
// the class is unknown, a child has no valid parent, or the procedure refuses creation.
// For a child `menuOrId` is the control id.
WindowHandle platCreateWindow(uint32_t exStyle, const char* className, const char* text,
                              uint32_t style, int32_t x, int32_t y, int32_t width,
                              int32_t height, WindowHandle parent, uint32_t menuOrId,
                              void* createParam);
// Destroys the window, its owned windows and its children (destroy messages parent
// first, final messages children first). Returns 1, or 0 for an invalid handle.
int platDestroyWindow(WindowHandle window);
int platIsWindow(WindowHandle window);

// ---- Relations ----
WindowHandle platGetParent(WindowHandle window);   // parent of a child, owner of a top-level
WindowHandle platGetOwner(WindowHandle window);
WindowHandle platGetAncestorTop(WindowHandle window); // top-level window containing it
// Reparents a child; returns the previous parent or kNoWindow on failure.
WindowHandle platSetParent(WindowHandle window, WindowHandle parent);
int platIsChild(WindowHandle parent, WindowHandle window);
// Direct child with the control id; kNoWindow when none.
WindowHandle platGetDlgItem(WindowHandle parent, int32_t id);
int32_t platGetDlgCtrlId(WindowHandle window);     // 0 for an invalid handle
// Calls `visit` for every descendant, depth first in stacking order, until it returns 0.
// Returns the number of windows visited.
int platEnumChildWindows(WindowHandle parent, int (*visit)(WindowHandle, void*), void* context);
// First top-level window of the class and caption (either may be null); kNoWindow.
WindowHandle platFindWindow(const char* className, const char* caption);
// Class name of a window; returns its length, 0 for an invalid handle.
int platGetClassName(WindowHandle window, char* buffer, int size);

// ---- Styles and words ----
intptr_t platGetWindowLong(WindowHandle window, int index);  // 0 on failure
// Stores a word; returns the previous value (0 on failure).
intptr_t platSetWindowLong(WindowHandle window, int index, intptr_t value);

// ---- Text ----
// Set and get through the text messages, so controls can take them over.
int platSetWindowText(WindowHandle window, const char* text);   // 1 / 0
int platGetWindowText(WindowHandle window, char* buffer, int size); // length copied
int platGetWindowTextLength(WindowHandle window);

// ---- Visibility, enabled state ----
// Returns 1 when the window was visible before, else 0.
int platShowWindow(WindowHandle window, int command);
int platIsWindowVisible(WindowHandle window);   // itself and every ancestor visible
// Enables or disables; sends the enable message on a change. Returns 1 when the window
// was disabled before, 0 otherwise or for an invalid handle.
int platEnableWindow(WindowHandle window, int enable);
int platIsWindowEnabled(WindowHandle window);
int platIsIconic(WindowHandle window);
int platIsZoomed(WindowHandle window);

// ---- Geometry ----
void platGetMetricsProfile(PlatMetrics* out);
void platSetMetricsProfile(const PlatMetrics* metrics);
void platResetMetricsProfile();
int platGetSystemMetric(int index);
// Window rectangle in screen coordinates; 1 / 0.
int platGetWindowRect(WindowHandle window, PlatRect* out);
// Client rectangle at the origin (0, 0, width, height); 1 / 0.
int platGetClientRect(WindowHandle window, PlatRect* out);
int platClientToScreen(WindowHandle window, PlatPoint* point);
int platScreenToClient(WindowHandle window, PlatPoint* point);
// Converts the points of `from`'s client area into `to`'s; either may be kNoWindow for
// the screen. Returns 1 / 0.
int platMapWindowPoints(WindowHandle from, WindowHandle to, PlatPoint* points, int count);
// Window rectangle needed for a client rectangle with the styles (in place); 1.
int platAdjustWindowRect(PlatRect* rect, uint32_t style, int hasMenu, uint32_t exStyle);
// Moves and sizes (parent client coordinates for children, screen for top-level).
int platMoveWindow(WindowHandle window, int32_t x, int32_t y, int32_t width, int32_t height,
                   int repaint);
int platSetWindowPos(WindowHandle window, WindowHandle insertAfter, int32_t x, int32_t y,
                     int32_t width, int32_t height, uint32_t flags);
int platBringWindowToTop(WindowHandle window);
// The window's surface: the top-level's image, with the window's client and window
// rectangles inside it. Returns 1, or 0 when the window or its image is missing.
int platGetWindowSurface(WindowHandle window, PlatImage** image, PlatRect* clientInImage,
                         PlatRect* windowInImage);
// Whether the window has a menu bar row (set by the menus).
int platSetWindowMenuBar(WindowHandle window, MenuHandle menu);
MenuHandle platGetWindowMenuBar(WindowHandle window);

// ---- Stacking order ----
// Top-level windows top first, or the children of `parent` top first, written into
// `out` (up to `capacity`); returns the count.
int platListWindowsInZOrder(WindowHandle parent, WindowHandle* out, int capacity);

// ---- Focus and activation ----
WindowHandle platSetFocus(WindowHandle window);    // previous focus; kNoWindow on failure
WindowHandle platGetFocus();
WindowHandle platSetActiveWindow(WindowHandle window); // previous active window; disabled: none
WindowHandle platGetActiveWindow();
int platSetForegroundWindow(WindowHandle window);

// ---- Update regions and painting ----
// Adds the client rectangle (null for the whole client) to the update region; 1 / 0.
int platInvalidateRect(WindowHandle window, const PlatRect* rect, int erase);
// Removes the rectangle (null: everything) from the update region; 1 / 0.
int platValidateRect(WindowHandle window, const PlatRect* rect);
// Bounding box of the update region; returns 1 when it is not empty.
int platGetUpdateRect(WindowHandle window, PlatRect* out);
// Sends a paint message now when the update region is not empty; 1 / 0.
int platUpdateWindow(WindowHandle window);
// Starts painting: erases when asked (erase message), empties the update region and
// returns the window's device context (0 until drawing is wired in).
DcHandle platBeginPaint(WindowHandle window, PlatPaintRecord* paint);
int platEndPaint(WindowHandle window, const PlatPaintRecord* paint);

// ---- Slots the drawing layer fills ----
DcHandle platGetWindowOwnDc(WindowHandle window);
int platSetWindowOwnDc(WindowHandle window, DcHandle dc);
int platGetClassBackground(WindowHandle window);   // kBrush* of the window's class
// Colour 0x00RRGGBB of a stock brush index; returns 1 when it paints, 0 for none.
int platGetBrushColour(int brush, uint32_t* colour);
// Drawing hooks: device contexts for paint, and erasing. Until set, painting gets DC 0
// and erasing fills the surface with the class brush colour.
struct PlatPaintHooks {
    DcHandle (*getPaintDc)(WindowHandle window, const PlatRect* clip);  // a DC for painting
    void (*releasePaintDc)(WindowHandle window, DcHandle dc);          // gives it back
    int (*eraseBackground)(WindowHandle window, DcHandle dc, int brush); // 1 when erased
};
void platSetPaintHooks(const PlatPaintHooks* hooks);

// ---- Hit testing ----
// Window under a screen point: hidden windows skipped, a disabled child gives its
// parent, statics without notify and group boxes are transparent. kNoWindow for none.
WindowHandle platWindowFromPoint(PlatPoint screenPoint);
// Direct child of `parent` at a client point (the parent itself when no child is there,
// kNoWindow outside it). kCwpAll skips nothing.
WindowHandle platChildWindowFromPoint(WindowHandle parent, PlatPoint clientPoint,
                                      uint32_t flags);
// Hit-test code of a screen point in a window (kHt*).
int platHitTest(WindowHandle window, PlatPoint screenPoint);
