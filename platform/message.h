// Messages of the platform layer: message ids with the numeric values the program
// compares, the message record, the queue (post, send, peek, get, wait, translate,
// dispatch, quit), the default window procedure, timers and the three hook chains.
// Called by the shell's pump and polls, by every window procedure and by the controls.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "platform/window.h"

// ---- Message ids (kMsg*) ----
const uint32_t kMsgNull = 0x0000;
const uint32_t kMsgCreate = 0x0001;
const uint32_t kMsgDestroy = 0x0002;
const uint32_t kMsgMove = 0x0003;
const uint32_t kMsgSize = 0x0005;
const uint32_t kMsgActivate = 0x0006;
const uint32_t kMsgSetFocus = 0x0007;
const uint32_t kMsgKillFocus = 0x0008;
const uint32_t kMsgEnable = 0x000A;
const uint32_t kMsgSetRedraw = 0x000B;
const uint32_t kMsgSetText = 0x000C;
const uint32_t kMsgGetText = 0x000D;
const uint32_t kMsgGetTextLength = 0x000E;
const uint32_t kMsgPaint = 0x000F;
const uint32_t kMsgClose = 0x0010;
const uint32_t kMsgQuit = 0x0012;
const uint32_t kMsgEraseBkgnd = 0x0014;
const uint32_t kMsgShowWindow = 0x0018;
const uint32_t kMsgActivateApp = 0x001C;
const uint32_t kMsgSetCursor = 0x0020;
const uint32_t kMsgMouseActivate = 0x0021;
const uint32_t kMsgDrawItem = 0x002B;
const uint32_t kMsgSetFont = 0x0030;
const uint32_t kMsgGetFont = 0x0031;
const uint32_t kMsgWindowPosChanging = 0x0046;
const uint32_t kMsgWindowPosChanged = 0x0047;
const uint32_t kMsgNotify = 0x004E;
const uint32_t kMsgNcCreate = 0x0081;
const uint32_t kMsgNcDestroy = 0x0082;
const uint32_t kMsgNcHitTest = 0x0084;
const uint32_t kMsgNcActivate = 0x0086;
const uint32_t kMsgGetDlgCode = 0x0087;
const uint32_t kMsgNcMouseMove = 0x00A0;
const uint32_t kMsgNcLButtonDown = 0x00A1;
const uint32_t kMsgNcLButtonUp = 0x00A2;
const uint32_t kMsgNcLButtonDblClk = 0x00A3;
const uint32_t kMsgNcRButtonDown = 0x00A4;
const uint32_t kMsgNcRButtonUp = 0x00A5;
const uint32_t kMsgNcRButtonDblClk = 0x00A6;
const uint32_t kMsgNcMButtonDown = 0x00A7;
const uint32_t kMsgNcMButtonUp = 0x00A8;
const uint32_t kMsgNcMButtonDblClk = 0x00A9;
const uint32_t kMsgKeyDown = 0x0100;
const uint32_t kMsgKeyUp = 0x0101;
const uint32_t kMsgChar = 0x0102;
const uint32_t kMsgSysKeyDown = 0x0104;
const uint32_t kMsgSysKeyUp = 0x0105;
const uint32_t kMsgSysChar = 0x0106;
const uint32_t kMsgInitDialog = 0x0110;
const uint32_t kMsgCommand = 0x0111;
const uint32_t kMsgSysCommand = 0x0112;
const uint32_t kMsgTimer = 0x0113;
const uint32_t kMsgHScroll = 0x0114;
const uint32_t kMsgVScroll = 0x0115;          // 277
const uint32_t kMsgInitMenu = 0x0116;
const uint32_t kMsgInitMenuPopup = 0x0117;
const uint32_t kMsgMenuSelect = 0x011F;
const uint32_t kMsgMouseFirst = 0x0200;
const uint32_t kMsgMouseMove = 0x0200;
const uint32_t kMsgLButtonDown = 0x0201;
const uint32_t kMsgLButtonUp = 0x0202;
const uint32_t kMsgLButtonDblClk = 0x0203;
const uint32_t kMsgRButtonDown = 0x0204;
const uint32_t kMsgRButtonUp = 0x0205;
const uint32_t kMsgRButtonDblClk = 0x0206;
const uint32_t kMsgMButtonDown = 0x0207;
const uint32_t kMsgMButtonUp = 0x0208;
const uint32_t kMsgMButtonDblClk = 0x0209;
const uint32_t kMsgMouseWheel = 0x020A;
const uint32_t kMsgMouseLast = 0x020A;
const uint32_t kMsgKeyFirst = 0x0100;
const uint32_t kMsgKeyLast = 0x0109;
const uint32_t kMsgSizing = 0x0214;
const uint32_t kMsgCaptureChanged = 0x0215;
const uint32_t kMsgEnterSizeMove = 0x0231;
const uint32_t kMsgExitSizeMove = 0x0232;
const uint32_t kMsgUser = 0x0400;              // also the dialog's get-default-id

// Answer of a panel's get-default-id: high word kDcHasDefId, low word the button id.
const uint32_t kDcHasDefId = 0x534B;           // 21323

// Size kinds of the size message (wParam).
const uintptr_t kSizeRestored = 0;
const uintptr_t kSizeMinimized = 1;
const uintptr_t kSizeMaximized = 2;
// Sizing edges of the sizing message (wParam).
const uintptr_t kSizingLeft = 1, kSizingRight = 2, kSizingTop = 3, kSizingTopLeft = 4,
                kSizingTopRight = 5, kSizingBottom = 6, kSizingBottomLeft = 7,
                kSizingBottomRight = 8;
// Activation kinds (low word of the activate message's wParam).
const uintptr_t kWaInactive = 0, kWaActive = 1, kWaClickActive = 2;
// System commands.
const uintptr_t kScClose = 0xF060;

// Mouse key-state flags of mouse messages (kMk*).
const uintptr_t kMkLButton = 0x0001;
const uintptr_t kMkRButton = 0x0002;
const uintptr_t kMkShift = 0x0004;
const uintptr_t kMkControl = 0x0008;
const uintptr_t kMkMButton = 0x0010;

// Scroll codes of the scroll messages (kSb*).
const int kSbLineUp = 0, kSbLineDown = 1, kSbPageUp = 2, kSbPageDown = 3,
          kSbThumbPosition = 4, kSbThumbTrack = 5, kSbTop = 6, kSbBottom = 7,
          kSbEndScroll = 8;

// ---- Notification codes ----
const int kBnClicked = 0;
const int kStnClicked = 0;
const int kCbnSelChange = 1;
const int kLbnSelChange = 1;
const int kLbnDblClk = 2;
const int kLbnKillFocus = 5;
const int kEnSetFocus = 0x0100;
const int kEnKillFocus = 0x0200;
const int kEnChange = 0x0300;
const int kEnUpdate = 0x0400;
const int kTbThumbTrack = 5;
const int kNmClick = -2;
const int kLvnItemChanging = -100;
const int kLvnItemChanged = -101;
const int kLvnBeginLabelEdit = -105;
const int kLvnEndLabelEdit = -106;
const int kTtnGetDispInfo = -520;
const int kTtnShow = -521;
const int kUdnDeltaPos = -722;

// Header of a notify message (lParam points at it).
struct PlatNotifyHeader {
    WindowHandle from;     // control sending the notification
    uintptr_t id;          // its control id
    int code;              // notification code
};

// One message as the queue hands it out.
struct PlatMessage {
    WindowHandle hwnd;     // target window, kNoWindow for a thread message
    uint32_t message;      // kMsg* id
    uintptr_t wParam;      // first parameter
    intptr_t lParam;       // second parameter
    uint32_t time;         // tick count (ms) when the message was queued
    PlatPoint pt;          // cursor position in screen coordinates when it was queued
};

// Peek flags (kPm*).
const uint32_t kPmNoRemove = 0x0000;
const uint32_t kPmRemove = 0x0001;

// Packs two 16-bit values into a parameter, low word first.
inline intptr_t platMakeLParam(int low, int high)
{
    return (intptr_t)(uint32_t)(((uint32_t)(uint16_t)low) | ((uint32_t)(uint16_t)high << 16));
}
inline int platLowWord(intptr_t value) { return (int)(uint16_t)(value & 0xFFFF); }
inline int platHighWord(intptr_t value) { return (int)(uint16_t)((value >> 16) & 0xFFFF); }
inline int platSignedLowWord(intptr_t value) { return (int)(int16_t)(value & 0xFFFF); }
inline int platSignedHighWord(intptr_t value) { return (int)(int16_t)((value >> 16) & 0xFFFF); }

// ---- Queue ----
// Posts a message to a window (or a thread message with kNoWindow); 1 / 0 for an
// invalid window.
int platPostMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
// Calls the window procedure at once through the call-window-procedure hooks; returns
// its result, 0 for an invalid window.
intptr_t platSendMessage(WindowHandle window, uint32_t message, uintptr_t wParam,
                         intptr_t lParam);
// Calls a procedure directly (no hooks); 0 for a null procedure.
intptr_t platCallWindowProc(PlatWindowProc procedure, WindowHandle window, uint32_t message,
                            uintptr_t wParam, intptr_t lParam);
// Takes the next message in retrieval order (posted, input, quit, paint, timer) that
// matches the window filter (the window and its descendants; kNoWindow: all) and the
// message range (0, 0: all). The quit message passes every filter. Returns 1 with `out`
// filled, 0 when none is waiting. Never blocks.
int platPeekMessage(PlatMessage* out, WindowHandle window, uint32_t first, uint32_t last,
                    uint32_t flags);
// Waits for a message and removes it: 1 for a message, 0 for the quit message, -1 when
// nothing can ever arrive (headless: no input left; the failure callback has run).
int platGetMessage(PlatMessage* out, WindowHandle window, uint32_t first, uint32_t last);
// Waits until a message is waiting; 1, or 0 when nothing can ever arrive.
int platWaitMessage();
// Posts the character message of a key-down message; 1 when one was posted.
int platTranslateMessage(const PlatMessage* message);
// Calls the procedure of the message's window (or the timer procedure of a timer
// message); returns its result, 0 when there is none.
intptr_t platDispatchMessage(const PlatMessage* message);
// Posts the quit message with the exit code.
void platPostQuitMessage(int exitCode);
// Time and cursor point of the message taken last.
uint32_t platGetMessageTime();
PlatPoint platGetMessagePos();
// Number of queued posted and input messages (not synthesized ones); for tests.
int platQueuedMessageCount();
// The default window procedure.
intptr_t platDefWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                           intptr_t lParam);

// ---- Timers ----
// Timer procedure: (window, kMsgTimer, timer id, tick count).
typedef void (*PlatTimerProc)(WindowHandle window, uint32_t message, uintptr_t id,
                              uint32_t time);
// A window timer replaces the window's timer of the same id and returns 1. A
// window-less timer ignores the requested id (unless it names a live window-less timer,
// which is then reset) and returns a new id of its own. 0 on failure (invalid window).
uintptr_t platSetTimer(WindowHandle window, uintptr_t id, uint32_t milliseconds,
                       PlatTimerProc procedure);
// Kills the timer of the window (or the window-less timer) with that id; 1 / 0.
int platKillTimer(WindowHandle window, uintptr_t id);

// ---- Hooks ----
typedef uint32_t HookHandle;
const int kHookKeyboard = 2;         // key messages at retrieval
const int kHookCallWndProc = 4;      // every sent message
const int kHookMouse = 7;            // mouse messages at retrieval
const int kHookCodeAction = 0;       // the message is being removed
const int kHookCodeNoRemove = 3;     // the message stays in the queue
// Hook procedure: (code, wParam, lParam) -> result.
typedef intptr_t (*PlatHookProc)(int code, uintptr_t wParam, intptr_t lParam);
// Mouse hook record (lParam of a mouse hook call; wParam is the message id).
struct PlatMouseHookRecord {
    PlatPoint pt;            // cursor, screen coordinates
    WindowHandle hwnd;       // window receiving the message
    int hitTestCode;         // kHt* of the point in that window
    uintptr_t extraInfo;     // always 0
};
// Call-window-procedure hook record (lParam; wParam is 1: sent by this thread).
struct PlatCallWndProcRecord {
    intptr_t lParam;
    uintptr_t wParam;
    uint32_t message;
    WindowHandle hwnd;
};
// Installs a hook at the head of its chain; returns its handle, 0 for a bad kind.
HookHandle platSetHook(int kind, PlatHookProc procedure);
// Calls the hook installed before `hook` in its chain; 0 at the end of the chain.
intptr_t platCallNextHook(HookHandle hook, int code, uintptr_t wParam, intptr_t lParam);
int platUnhook(HookHandle hook);     // 1 / 0
