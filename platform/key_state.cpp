// Keyboard and mouse state: the physical (asynchronous) state changed when an input
// event is applied, the synchronous state changed when its message is taken, mouse
// routing (capture, the implicit grab of a held button, window under the point),
// double clicks, key data bits, the cursor and the US-layout characters of keys.
// Called by the back-ends (apply*), the queue (noteRetrievedInput) and input.h users.
#include <cstdlib>
#include <cstring>

#include "platform/input.h"
#include "platform/menu_internal.h"
#include "platform/queue_internal.h"
#include "platform/window_internal.h"

// ================================ Globals ================================

static uint8_t gSyncKeys[256];       // 0x80 down, 0x01 toggled: as of messages taken
static uint8_t gAsyncKeys[256];      // 0x80 down, 0x01 toggled: physical state
static PlatPoint gCursorPos = {0, 0};      // cursor, screen coordinates
static int gCursorShape = kCursorArrow;    // current cursor shape id
static int gCursorDisplayCount = 0;        // show-cursor count (>= 0: shown)
static WindowHandle gCaptureWindow = kNoWindow; // explicit capture
static WindowHandle gGrabWindow = kNoWindow;    // window pressed while buttons are held
static const uint32_t kDefaultDoubleClickTime = 500;     // ms
static uint32_t gDoubleClickTime = kDefaultDoubleClickTime; // ms between the two presses

// The last press, for double-click detection.
struct LastPress {
    int button;            // kButton*, -1 for none
    WindowHandle window;   // window pressed
    uint32_t time;         // tick count of the press
    PlatPoint pt;          // screen point of the press
};
static LastPress gLastPress = {-1, kNoWindow, 0, {0, 0}};

void resetInputState()
{
    memset(gSyncKeys, 0, sizeof(gSyncKeys));
    memset(gAsyncKeys, 0, sizeof(gAsyncKeys));
    gCursorPos.x = gCursorPos.y = 0;
    gCursorShape = kCursorArrow;
    gCursorDisplayCount = 0;
    gCaptureWindow = kNoWindow;
    gGrabWindow = kNoWindow;
    gDoubleClickTime = kDefaultDoubleClickTime;
    gLastPress.button = -1;
    gLastPress.window = kNoWindow;
}

// ================================ Key tables ================================

static const int kButtonKeys[3] = {kVkLButton, kVkRButton, kVkMButton};

// Scan code of a key (set 1), for the key data bits.
static int scanCodeOf(int key)
{
    static const char kLetters[] = "QWERTYUIOPASDFGHJKLZXCVBNM";
    static const int kLetterCodes[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18,
                                       0x19, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25,
                                       0x26, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32};
    for (int i = 0; i < 26; i++)
        if (key == kLetters[i])
            return kLetterCodes[i];
    if (key >= '1' && key <= '9')
        return 0x02 + key - '1';
    if (key == '0')
        return 0x0B;
    if (key >= kVkF1 && key <= kVkF1 + 9)
        return 0x3B + key - kVkF1;
    switch (key) {
    case kVkEscape: return 0x01;
    case kVkBack: return 0x0E;
    case kVkTab: return 0x0F;
    case kVkReturn: return 0x1C;
    case kVkControl: case kVkLControl: case kVkRControl: return 0x1D;
    case kVkShift: case kVkLShift: return 0x2A;
    case kVkRShift: return 0x36;
    case kVkMenu: case kVkLMenu: case kVkRMenu: return 0x38;
    case kVkSpace: return 0x39;
    case kVkCapital: return 0x3A;
    case kVkNumLock: return 0x45;
    case kVkHome: return 0x47;
    case kVkUp: return 0x48;
    case kVkPrior: return 0x49;
    case kVkLeft: return 0x4B;
    case kVkRight: return 0x4D;
    case kVkEnd: return 0x4F;
    case kVkDown: return 0x50;
    case kVkNext: return 0x51;
    case kVkInsert: return 0x52;
    case kVkDelete: return 0x53;
    case kVkF1 + 10: return 0x57;
    case kVkF12: return 0x58;
    case kVkOemMinus: return 0x0C;
    case kVkOemPlus: return 0x0D;
    case kVkOemComma: return 0x33;
    case kVkOemPeriod: return 0x34;
    case kVkOemSlash: return 0x35;
    default: return 0;
    }
}

// Keys whose key data carries the extended bit (24).
static int isExtendedKey(int key)
{
    return key == kVkRMenu || key == kVkRControl || key == kVkHome || key == kVkEnd ||
           key == kVkLeft || key == kVkRight || key == kVkUp || key == kVkDown ||
           key == kVkPrior || key == kVkNext || key == kVkInsert || key == kVkDelete ||
           key == kVkDivide || key == kVkNumLock;
}

// The generic key of a left or right modifier (messages carry the generic one).
static int genericKeyOf(int key)
{
    if (key == kVkLShift || key == kVkRShift)
        return kVkShift;
    if (key == kVkLControl || key == kVkRControl)
        return kVkControl;
    if (key == kVkLMenu || key == kVkRMenu)
        return kVkMenu;
    return key;
}

// The sided key a generic modifier stands for (the left one).
static int sidedKeyOf(int key)
{
    if (key == kVkShift)
        return kVkLShift;
    if (key == kVkControl)
        return kVkLControl;
    if (key == kVkMenu)
        return kVkLMenu;
    return key;
}

// Sets one key in a state table; a modifier updates its sided and generic entries, and
// Caps Lock and Num Lock toggle on each press.
static void setKeyInTable(uint8_t* table, int key, int down)
{
    int sided = sidedKeyOf(key);
    int generic = genericKeyOf(key);
    if (down && !(table[sided] & 0x80) && (generic == kVkCapital || generic == kVkNumLock))
        table[sided] ^= 0x01;
    table[sided] = (uint8_t)(down ? (table[sided] | 0x80) : (table[sided] & ~0x80));
    if (generic != sided) {
        int left = sidedKeyOf(generic);
        int right = left + 1;
        int either = (table[left] & 0x80) || (table[right] & 0x80);
        table[generic] = (uint8_t)(either ? (table[generic] | 0x80) : (table[generic] & ~0x80));
    }
}

// The sided key a key message stands for, from its generic key and key data.
static int sidedKeyOfMessage(int key, intptr_t keyData)
{
    int scan = (int)((keyData >> 16) & 0xFF);
    int extended = (int)((keyData >> 24) & 1);
    if (key == kVkShift)
        return scan == 0x36 ? kVkRShift : kVkLShift;
    if (key == kVkControl)
        return extended ? kVkRControl : kVkLControl;
    if (key == kVkMenu)
        return extended ? kVkRMenu : kVkLMenu;
    return key;
}

// ================================ Characters ================================

// Character a key gives on the US layout; 0 for keys that give none.
int characterOfKey(int key, int shift, int caps, int control)
{
    if (key >= kVkA && key <= kVkA + 25) {
        if (control)
            return key - kVkA + 1;
        int upper = shift ^ caps;
        return upper ? key : key - kVkA + 'a';
    }
    if (control)
        return 0;
    if (key >= kVk0 && key <= kVk0 + 9)
        return shift ? ")!@#$%^&*("[key - kVk0] : key;
    if (key >= kVkNumpad0 && key <= kVkNumpad0 + 9)
        return '0' + key - kVkNumpad0;
    switch (key) {
    case kVkSpace: return ' ';
    case kVkReturn: return '\r';
    case kVkBack: return '\b';
    case kVkTab: return '\t';
    case kVkEscape: return 27;
    case kVkMultiply: return '*';
    case kVkAdd: return '+';
    case kVkSubtract: return '-';
    case kVkDecimal: return '.';
    case kVkDivide: return '/';
    case kVkOemSemicolon: return shift ? ':' : ';';
    case kVkOemPlus: return shift ? '+' : '=';
    case kVkOemComma: return shift ? '<' : ',';
    case kVkOemMinus: return shift ? '_' : '-';
    case kVkOemPeriod: return shift ? '>' : '.';
    case kVkOemSlash: return shift ? '?' : '/';
    case kVkOemTilde: return shift ? '~' : '`';
    case kVkOemOpenBracket: return shift ? '{' : '[';
    case kVkOemBackslash: return shift ? '|' : '\\';
    case kVkOemCloseBracket: return shift ? '}' : ']';
    case kVkOemQuote: return shift ? '"' : '\'';
    default: return 0;
    }
}

// Key that types a printable ASCII character (or Return, Tab, Backspace); 0 for none.
int keyOfCharacter(int character, int* needsShift)
{
    if (character == '\n')
        character = '\r';   // a new line is typed with Return
    for (int key = 1; key < 256; key++) {
        if (key >= kVkNumpad0 && key <= kVkDivide)
            continue;   // prefer the main keyboard
        for (int shift = 0; shift < 2; shift++)
            if (characterOfKey(key, shift, 0, 0) == character) {
                if (needsShift)
                    *needsShift = shift;
                return key;
            }
    }
    return 0;
}

// ================================ State queries ================================

int16_t platGetKeyState(int virtualKey)
{
    if (virtualKey <= 0 || virtualKey > 255)
        return 0;
    uint8_t state = gSyncKeys[virtualKey];
    return (int16_t)(((state & 0x80) ? 0x8000 : 0) | (state & 0x01));
}

int16_t platGetAsyncKeyState(int virtualKey)
{
    if (virtualKey <= 0 || virtualKey > 255)
        return 0;
    if (gBackend) {
        gBackend->pollEvents();
        gBackend->idlePoll();
    }
    return (int16_t)((gAsyncKeys[virtualKey] & 0x80) ? 0x8000 : 0);
}

// Mouse key flags (kMk*) of the physical state.
uintptr_t currentMouseKeyFlags()
{
    uintptr_t flags = 0;
    if (gAsyncKeys[kVkLButton] & 0x80)
        flags |= kMkLButton;
    if (gAsyncKeys[kVkRButton] & 0x80)
        flags |= kMkRButton;
    if (gAsyncKeys[kVkMButton] & 0x80)
        flags |= kMkMButton;
    if (gAsyncKeys[kVkShift] & 0x80)
        flags |= kMkShift;
    if (gAsyncKeys[kVkControl] & 0x80)
        flags |= kMkControl;
    return flags;
}

// Synchronous state follows the input messages as the program takes them.
void noteRetrievedInput(const PlatMessage* message)
{
    switch (message->message) {
    case kMsgKeyDown:
    case kMsgSysKeyDown:
        setKeyInTable(gSyncKeys, sidedKeyOfMessage((int)message->wParam, message->lParam), 1);
        break;
    case kMsgKeyUp:
    case kMsgSysKeyUp:
        setKeyInTable(gSyncKeys, sidedKeyOfMessage((int)message->wParam, message->lParam), 0);
        break;
    case kMsgLButtonDown: case kMsgLButtonDblClk: case kMsgNcLButtonDown:
    case kMsgNcLButtonDblClk:
        gSyncKeys[kVkLButton] |= 0x80;
        cancelMenuKeysByMouse();
        break;
    case kMsgLButtonUp: case kMsgNcLButtonUp:
        gSyncKeys[kVkLButton] &= ~0x80;
        break;
    case kMsgRButtonDown: case kMsgRButtonDblClk: case kMsgNcRButtonDown:
    case kMsgNcRButtonDblClk:
        gSyncKeys[kVkRButton] |= 0x80;
        cancelMenuKeysByMouse();
        break;
    case kMsgRButtonUp: case kMsgNcRButtonUp:
        gSyncKeys[kVkRButton] &= ~0x80;
        break;
    case kMsgMButtonDown: case kMsgMButtonDblClk: case kMsgNcMButtonDown:
    case kMsgNcMButtonDblClk:
        gSyncKeys[kVkMButton] |= 0x80;
        cancelMenuKeysByMouse();
        break;
    case kMsgMButtonUp: case kMsgNcMButtonUp:
        gSyncKeys[kVkMButton] &= ~0x80;
        break;
    default:
        break;
    }
}

// ================================ Mouse routing ================================

// The window and every ancestor enabled (children of a disabled window get nothing).
static int isEnabledChain(WindowHandle window)
{
    for (int depth = 0; window && depth < 256; depth++) {
        if (!platIsWindowEnabled(window))
            return 0;
        PlatWindow* record = findWindowRecord(window);
        window = record ? record->parent : kNoWindow;
    }
    return 1;
}

// Window receiving the mouse at the point and the hit-test code there: the capture
// window, else the window the held button went down in, else the window under the
// point. kNoWindow when nothing (or a disabled window) is there.
static WindowHandle routeMouse(PlatPoint point, int* hitCode)
{
    *hitCode = kHtClient;
    if (platIsWindow(gCaptureWindow))
        return gCaptureWindow;
    if (platIsWindow(gGrabWindow))
        return gGrabWindow;
    WindowHandle window = platWindowFromPoint(point);
    if (!window || !isEnabledChain(window))
        return kNoWindow;
    int hit = platHitTest(window, point);
    *hitCode = hit == kHtTransparent ? kHtClient : hit;
    return window;
}

// Fills a mouse message for the window: client point in lParam for the client area,
// screen point and hit code otherwise.
static void makeMouseMessage(PlatMessage* message, WindowHandle window, uint32_t clientMessage,
                             int hitCode)
{
    message->hwnd = window;
    message->time = currentLayerTick();
    message->pt = gCursorPos;
    if (hitCode == kHtClient) {
        PlatPoint client = gCursorPos;
        platScreenToClient(window, &client);
        message->message = clientMessage;
        message->wParam = currentMouseKeyFlags();
        message->lParam = platMakeLParam(client.x, client.y);
    } else {
        message->message = clientMessage - kMsgMouseFirst + kMsgNcMouseMove;
        message->wParam = (uintptr_t)hitCode;
        message->lParam = platMakeLParam(gCursorPos.x, gCursorPos.y);
    }
}

int mouseButtonMessage(int button, int down, int doubleClick)
{
    static const uint32_t kDown[3] = {kMsgLButtonDown, kMsgRButtonDown, kMsgMButtonDown};
    if (button < 0 || button > 2)
        return 0;
    if (doubleClick)
        return (int)kDown[button] + 2;
    return (int)kDown[button] + (down ? 0 : 1);
}

// A physical mouse move: the cursor moves and a (coalesced) mouse move is queued for the
// window that receives the mouse there.
void applyMouseMove(int32_t x, int32_t y)
{
    gCursorPos.x = x;
    gCursorPos.y = y;
    int hitCode;
    WindowHandle window = routeMouse(gCursorPos, &hitCode);
    if (!window)
        return;
    PlatMessage message;
    makeMouseMessage(&message, window, kMsgMouseMove, hitCode);
    queueInputMessage(&message);
}

// A second press of the same button in the same double-click window, soon enough and
// close enough to the first, is a double click.
static int isDoubleClick(int button, WindowHandle window, int hitCode)
{
    const PlatClassRecord* windowClass = classOfWindow(findWindowRecord(window));
    uint32_t now = currentLayerTick();
    int box = gMetrics.doubleClickBox / 2;
    int result = hitCode == kHtClient && windowClass && (windowClass->style & kCsDblClks) &&
                 gLastPress.button == button && gLastPress.window == window &&
                 now - gLastPress.time <= gDoubleClickTime &&
                 abs(gCursorPos.x - gLastPress.pt.x) <= box &&
                 abs(gCursorPos.y - gLastPress.pt.y) <= box;
    if (result) {
        gLastPress.button = -1;   // a third press starts over
    } else {
        gLastPress.button = button;
        gLastPress.window = window;
        gLastPress.time = now;
        gLastPress.pt = gCursorPos;
    }
    return result;
}

// A physical button press or release: the physical state changes, a press starts the
// implicit grab, and the button message (or double click) is queued.
void applyMouseButton(int button, int down)
{
    if (button < 0 || button > 2)
        return;
    setKeyInTable(gAsyncKeys, kButtonKeys[button], down);
    int hitCode;
    WindowHandle window = routeMouse(gCursorPos, &hitCode);
    if (window && down && !gGrabWindow && hitCode == kHtClient)
        gGrabWindow = window;
    if (!(gAsyncKeys[kVkLButton] & 0x80) && !(gAsyncKeys[kVkRButton] & 0x80) &&
        !(gAsyncKeys[kVkMButton] & 0x80))
        gGrabWindow = kNoWindow;
    if (!window)
        return;
    int doubleClick = down && isDoubleClick(button, window, hitCode);
    PlatMessage message;
    makeMouseMessage(&message, window, (uint32_t)mouseButtonMessage(button, down, doubleClick),
                     hitCode);
    queueInputMessage(&message);
}

// A physical wheel turn: queued for the focus window (else the active window).
void applyMouseWheel(int delta)
{
    WindowHandle window = platGetFocus();
    if (!window)
        window = platGetActiveWindow();
    if (!window || !isEnabledChain(window))
        return;
    PlatMessage message = {window, kMsgMouseWheel,
                           (uintptr_t)(((uint32_t)(uint16_t)delta << 16) |
                                       (uint32_t)currentMouseKeyFlags()),
                           platMakeLParam(gCursorPos.x, gCursorPos.y), currentLayerTick(),
                           gCursorPos};
    queueInputMessage(&message);
}

// ================================ Keys ================================

// A physical key press or release: the physical state changes and the key message with
// its key data goes to the focus window (else the active window, else the thread).
// Alt, F10 and keys pressed with Alt (without Ctrl) are system keys.
void applyKey(int virtualKey, int down)
{
    if (virtualKey <= 0 || virtualKey > 255)
        return;
    int sided = sidedKeyOf(virtualKey);
    int wasDown = (gAsyncKeys[sided] & 0x80) != 0;
    setKeyInTable(gAsyncKeys, virtualKey, down);
    int generic = genericKeyOf(virtualKey);
    int altDown = (gAsyncKeys[kVkMenu] & 0x80) != 0;
    int controlDown = (gAsyncKeys[kVkControl] & 0x80) != 0;
    int system = generic == kVkMenu || generic == kVkF1 + 9 || (altDown && !controlDown);
    uint32_t keyData = 1u | ((uint32_t)scanCodeOf(sided) << 16);
    if (isExtendedKey(sided))
        keyData |= 1u << 24;
    if (altDown)
        keyData |= 1u << 29;
    if (wasDown || !down)
        keyData |= 1u << 30;
    if (!down)
        keyData |= 1u << 31;
    WindowHandle window = platGetFocus();
    if (!window)
        window = platGetActiveWindow();
    uint32_t id = down ? (system ? kMsgSysKeyDown : kMsgKeyDown)
                       : (system ? kMsgSysKeyUp : kMsgKeyUp);
    PlatMessage message = {window, id, (uintptr_t)generic, (intptr_t)keyData, currentLayerTick(),
                           gCursorPos};
    queueInputMessage(&message);
}

// ================================ Cursor and capture ================================

int platSetCursor(int shape)
{
    int previous = gCursorShape;
    gCursorShape = shape;
    return previous;
}

int platGetCursor()
{
    return gCursorShape;
}

int platShowCursor(int show)
{
    gCursorDisplayCount += show ? 1 : -1;
    return gCursorDisplayCount;
}

int platGetCursorPos(PlatPoint* out)
{
    if (!out)
        return 0;
    *out = gCursorPos;
    return 1;
}

int platSetCursorPos(int32_t x, int32_t y)
{
    applyMouseMove(x, y);
    if (gBackend && gBackend->cursorMoved)
        gBackend->cursorMoved(x, y);
    return 1;
}

WindowHandle platSetCapture(WindowHandle window)
{
    if (!platIsWindow(window))
        return kNoWindow;
    WindowHandle previous = platGetCapture();
    gCaptureWindow = window;
    if (previous && previous != window)
        platSendMessage(previous, kMsgCaptureChanged, 0, (intptr_t)window);
    return previous;
}

int platReleaseCapture()
{
    WindowHandle previous = platGetCapture();
    gCaptureWindow = kNoWindow;
    if (previous)
        platSendMessage(previous, kMsgCaptureChanged, 0, 0);
    return 1;
}

WindowHandle platGetCapture()
{
    return platIsWindow(gCaptureWindow) ? gCaptureWindow : kNoWindow;
}

uint32_t platGetDoubleClickTime()
{
    return gDoubleClickTime;
}

int platSetDoubleClickTime(uint32_t milliseconds)
{
    gDoubleClickTime = milliseconds ? milliseconds : kDefaultDoubleClickTime;
    return 1;
}
