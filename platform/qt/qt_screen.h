// The on-screen back-end of the platform layer on Qt: the back-end table platStartup
// chooses, the display probe of the start-up, and what tests of the screen read back
// (host windows and screen pixels). Plain declarations: no Qt types leave platform/qt/.
#pragma once

#include <cstdint>

#include "platform/queue_internal.h"
#include "platform/types.h"

extern const PlatBackend kScreenBackend;   // the back-end table (qt_screen.cpp)

// ---- Display (qt_app.cpp) ----
// 1 when a display server named by the environment (DISPLAY, else WAYLAND_DISPLAY)
// accepts a connection; never aborts.
int qtCanOpenDisplay();
// Makes the widget application on the display (X11 preferred, Wayland otherwise);
// 0 when no display opens or a Qt application without one already runs.
int qtStartScreenApplication();
// Ends the application and gives the Qt platform choice back (a later headless run makes
// an offscreen application again).
void qtStopScreenApplication();

// ---- The layer's screen (qt_screen.cpp) ----
// The layer's screen is the work area of the desktop's primary screen (its available
// area, without the panels and docks of the desktop): the display's size reported to
// the program is the work area's, and the layer's screen point (0, 0) is the work area's
// top left corner on the desktop. Desktop point = layer point + this origin.
void qtGetDesktopOrigin(PlatPoint* out);

// ---- Host windows (qt_window.cpp) ----
// What the desktop shows of a top-level window of the layer (desktop coordinates).
struct QtHostInfo {
    int exists;            // the window has a Qt window
    int visible;           // shown on the desktop
    int exposed;           // mapped and exposed by the display server
    PlatRect geometry;     // the Qt window's area on the screen (the layer's decorations
                           // are left to the desktop's window manager)
    char title[256];       // the desktop's title of it
    uint64_t nativeId;     // the display server's id of the Qt window (X window id)
    PlatRect outer;        // its outer frame: the area with the window manager's
                           // decorations (the geometry when it draws none)
};
int qtGetHostInfo(WindowHandle window, QtHostInfo* out);   // 1 / 0 for no such window
// Screen pixels of the rectangle (desktop coordinates) as the display server holds them
// (0x00RRGGBB words in an image made with platAllocImage); 1, 0 on failure.
int qtGrabScreen(const PlatRect* screenRect, PlatImage* out);
// The desktop's clipboard text as UTF-8 (cut to `size` - 1 bytes); its full length, -1
// when it holds no text. Setting it stands for another program copying text.
int32_t qtGetDesktopClipboardText(char* buffer, int32_t size);
void qtSetDesktopClipboardText(const char* text);
// 1 while one of Qt's own dialogs (file, colour, print) is up and exposed.
int qtModalDialogShown();
// Runs Qt's events and the layer's presentation for `milliseconds` of real time without
// taking layer messages (tests waiting for the display server).
void qtSettleScreen(uint32_t milliseconds);

// ---- Inside the back-end ----
extern PlatPoint gDesktopOrigin;   // desktop point of the layer's screen origin (qt_screen.cpp)
extern PlatRect gDesktopWorkArea;  // the work area on the desktop, desktop coordinates
// Host windows (qt_window.cpp).
void hostWindowChanged(WindowHandle window, int change);
void presentHostWindows(int force);   // copies what changed on the surfaces to the screen
void applyHostRequests();             // user moves, resizes and closes, outside Qt events
void destroyAllHosts();
// Keys (qt_input.cpp): the layer's virtual key of a Qt key (0 for none).
int virtualKeyOfQtKey(int qtKey, uint32_t nativeKeySym, int keypad);
// A key press or release from a host window, remembered so that keys still held when the
// program loses the keyboard can be released (releaseHeldKeys).
void applyHostKey(int virtualKey, int down);
void releaseHeldKeys();
void syncCursorShape();   // shows the layer's current cursor shape
void resetScreenInput();  // back to Qt's own cursors, no keys held (stop)
// Clipboard (qt_clipboard.cpp).
void startClipboardMirror();
void syncClipboardMirror();   // both ways: the layer's new contents out, the desktop's in
void stopClipboardMirror();
// Common dialogs (qt_dialogs.cpp).
void installQtCommonDialogs();
