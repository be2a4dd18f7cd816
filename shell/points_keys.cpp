// Packed-point arithmetic and conversions, the key tests by program key code, the
// last-message helpers, the warning beep, C streams, the code-page 932 text helper and the
// do-nothing calls of the older toolbox layer. Callers: the pump and polls, the window
// procedures, the edit modes and the dialogs.
#include "shell/points_keys.h"

#include "core/services.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/message.h"
#include "platform/system.h"
#include "platform/window.h"
#include "shell/message_pump.h"

PlatRect gWideOpenRect = {0, 0, 0, 0};  // the widest rectangle of the older window layer
PlatRect gGrowLimitRect = {0, 0, 0, 0}; // the grow limits of the older window layer

// ================================ Points ================================

int32_t packedPointDx(PackedPoint a, PackedPoint b)
{
    return (int32_t)((uint32_t)packedPointFullX(a) - (uint32_t)packedPointFullX(b));
}

int32_t packedPointDy(PackedPoint a, PackedPoint b)
{
    return (int32_t)((uint32_t)packedPointFullY(a) - (uint32_t)packedPointFullY(b));
}

void offsetPackedPoint(int32_t dx, int32_t dy, PackedPoint* point)
{
    makePackedPoint((int32_t)((uint32_t)packedPointFullX(*point) + (uint32_t)dx),
                    (int32_t)((uint32_t)packedPointFullY(*point) + (uint32_t)dy), point);
}

bool packedPointsEqual(PackedPoint a, PackedPoint b)
{
    return a == b;
}

bool samePackedPointY(PackedPoint a, PackedPoint b)
{
    return packedPointFullY(a) == packedPointFullY(b);
}

bool valuesEqual(int32_t a, int32_t b)
{
    return a == b;
}

// The absolute differences are taken over the full halves and then read as signed 16-bit
// values, as the older layer did; a distance of 65536 therefore counts as 0.
bool packedPointsNear(PackedPoint a, PackedPoint b, int16_t tolerance)
{
    int64_t dx = (int64_t)packedPointFullX(a) - packedPointFullX(b);
    int64_t dy = (int64_t)packedPointFullY(a) - packedPointFullY(b);
    int16_t nearX = (int16_t)(uint16_t)(uint64_t)(dx < 0 ? -dx : dx);
    int16_t nearY = (int16_t)(uint16_t)(uint64_t)(dy < 0 ? -dy : dy);
    return nearX < tolerance && nearY < tolerance;
}

uint64_t passValueThrough(uint64_t value)
{
    return value;
}

PackedPoint getLastMessagePoint()
{
    PackedPoint point = 0;
    makePackedPoint(gLastMessage.pt.x, gLastMessage.pt.y, &point);
    return point;
}

void getCursorInWindow(WindowHandle window, PackedPoint* point)
{
    PlatPoint cursor = {0, 0};
    platGetCursorPos(&cursor);
    platScreenToClient(window, &cursor);
    makePackedPoint(cursor.x, cursor.y, point);
}

void screenToWindowPoint(WindowHandle window, PackedPoint* point)
{
    PlatPoint p = {packedPointFullX(*point), packedPointFullY(*point)};
    platScreenToClient(window, &p);
    makePackedPoint(p.x, p.y, point);
}

void clientToScreenPoint(WindowHandle window, PackedPoint* point)
{
    PlatPoint p = {packedPointFullX(*point), packedPointFullY(*point)};
    platClientToScreen(window, &p);
    makePackedPoint(p.x, p.y, point);
}

// Each converted corner goes through a packed point and is read back as 16-bit values,
// so a corner beyond 32767 wraps (40000 becomes -25536), as the callers expect.
void clientRectToScreen(WindowHandle window, PlatRect* rect)
{
    PlatPoint corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    platClientToScreen(window, &corners[0]);
    platClientToScreen(window, &corners[1]);
    rect->left = (int16_t)(uint16_t)(uint32_t)corners[0].x;
    rect->top = (int16_t)(uint16_t)(uint32_t)corners[0].y;
    rect->right = (int16_t)(uint16_t)(uint32_t)corners[1].x;
    rect->bottom = (int16_t)(uint16_t)(uint32_t)corners[1].y;
}

void screenRectToClient(WindowHandle window, PlatRect* rect)
{
    PlatPoint corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    platScreenToClient(window, &corners[0]);
    platScreenToClient(window, &corners[1]);
    *rect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// ================================ Keys and messages ================================

// The virtual key of a program key code; 0 for codes outside the table (and for 44,
// which tests two keys).
static int virtualKeyOfProgramKey(int16_t keyCode)
{
    switch (keyCode) {
    case kKeyAlt: return kVkMenu;
    case kKeyRightButton: return kVkRButton;
    case kKeyShift: return kVkShift;
    case kKeyCtrl: return kVkControl;
    case kKeyMiddleButton: return kVkMButton;
    case kKeyHome: return kVkHome;
    case kKeyReturn: return kVkReturn;
    case kKeyEnd: return kVkEnd;
    case kKeyBackspace: return kVkBack;
    case kKeyDelete: return kVkDelete;
    case kKeyTab: return kVkTab;
    case kKeyReturnB: return kVkReturn;
    case kKeyLeft: return kVkLeft;
    case kKeyRight: return kVkRight;
    case kKeyUp: return kVkUp;
    case kKeyDown: return kVkDown;
    case kKeySpace: return kVkSpace;
    case kKeyCapsLockOn: return kVkCapital;
    default: return 0;
    }
}

// The synchronous key state: what the thread has seen with the messages taken so far.
bool isKeyDown(int16_t keyCode)
{
    if (keyCode == kKeyEitherAlt)
        return platGetKeyState(kVkLMenu) < 0 || platGetKeyState(kVkRMenu) < 0;
    int key = virtualKeyOfProgramKey(keyCode);
    if (key == 0)
        return false;
    if (keyCode == kKeyCapsLockOn)
        return (platGetKeyState(key) & 1) != 0;
    return platGetKeyState(key) < 0;
}

bool takePendingMessageIntoLast()
{
    return platPeekMessage(&gLastMessage, kNoWindow, 0, 0, kPmRemove) != 0;
}

bool takePendingMouseMoveIntoLast()
{
    return platPeekMessage(&gLastMessage, kNoWindow, kMsgMouseMove, kMsgMouseMove, kPmRemove) != 0;
}

// The view's pending messages are dropped so that a gesture that has ended leaves no
// stale presses behind; then the thread waits for the next message to arrive.
void drainViewMessagesAndWait()
{
    PlatMessage message;
    WindowHandle view = mainViewWindow();
    if (view != kNoWindow) {
        while (platPeekMessage(&message, view, 0, 0, kPmRemove)) {
            if (message.message == kMsgQuit) {
                platPostQuitMessage((int)message.wParam); // the quit message is kept for the loop
                break;
            }
        }
    }
    platWaitMessage();
}

void beepWarning()
{
    platBeep(kPlatBeepExclamation);
}

// ================================ Files and text ================================

FILE* openStdioFile(const char* name, const char* mode)
{
    if (!name || !mode)
        return nullptr;
    return platOpenStdioFile(name, mode);
}

int toWideText(const char* text, uint16_t* wide)
{
    if (!wide)
        return 0;
    wide[0] = 0;
    if (!text)
        return 0;
    int units = platTextToWide(kPlatCodePageJapanese, text, wide, 255);
    if (units < 0) {
        wide[0] = 0;
        return 0;
    }
    return units;
}

// ================================ Compatibility layer ================================

void initWideOpenRect()
{
    gWideOpenRect = {-32767, -32767, 32767, 32767};
}

void initGrowLimitRect()
{
    gGrowLimitRect = {50, 50, 32767, 32767};
}

void noOpCall1() {}
void noOpCall2() {}
void noOpCall3() {}
void noOpCall4() {}
void noOpCall6() {}
void noOpCall7() {}
void noOpCall8() {}
void noOpCall9() {}
void noOpCall10() {}
void noOpCall11() {}
void noOpPanelCall(WindowHandle) {}
bool stubReturnsTrue() { return true; }
int stubReturnsZero() { return 0; }
