// The menu bar of a frame window: set on the window, laid out in the bar row of the
// frame, drawn there in the desktop look, and run for the default window procedure
// (a press on the bar; Alt alone, F10 and Alt with a character through the menu-key
// system command, from child windows too). Called through platform/menu.h by the shell
// and the default window procedure.
#include <cstring>

#include "platform/control_paint.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/menu_internal.h"
#include "platform/message.h"
#include "platform/system.h"
#include "platform/window.h"
#include "platform/window_dc.h"

// ================================ Globals ================================

static const int32_t kBarItemPadding = 7;     // space left and right of a bar title
static const int kMaxBarItems = 64;           // bar items laid out (more are not shown)

// ================================ Text ================================

int32_t measureMenuText(const char* text, int32_t* shortcutWidth)
{
    DcHandle dc = platCreateDisplayDc();
    if (!dc) {
        if (shortcutWidth)
            *shortcutWidth = 0;
        return 0;
    }
    platSelectObject(dc, platGetStockObject(kStockDefaultGuiFont));
    // The label without its "&" marks ("&&" stands for one "&"), up to the tab.
    char label[256];
    int length = 0;
    const char* p = text;
    for (; *p && *p != '\t' && length < (int)sizeof(label) - 1; p++) {
        if (*p == '&' && p[1] != '&')
            continue;
        if (*p == '&')
            p++;
        label[length++] = *p;
    }
    int32_t width = 0, height = 0;
    platGetTextExtent(dc, label, length, &width, &height);
    if (shortcutWidth) {
        const char* tab = strchr(text, '\t');
        *shortcutWidth = 0;
        if (tab)
            platGetTextExtent(dc, tab + 1, (int)strlen(tab + 1), shortcutWidth, &height);
    }
    platDeleteDc(dc);
    return width;
}

// ================================ Layout ================================

// Screen rectangle of the bar row of the window; false when it has no bar.
static bool getBarScreenRect(WindowHandle window, PlatRect* out)
{
    if (!platGetMenu(window))
        return false;
    PlatRect windowRect, client;
    PlatPoint origin = {0, 0};
    if (!platGetWindowRect(window, &windowRect) || !platGetClientRect(window, &client) ||
        !platClientToScreen(window, &origin))
        return false;
    int32_t side = origin.x - windowRect.left;
    out->left = windowRect.left + side;
    out->right = windowRect.right - side;
    out->bottom = origin.y;
    out->top = origin.y - platGetSystemMetric(kSmCyMenu);
    if (out->right < out->left)
        out->right = out->left;
    return true;
}

// Screen rectangles of the bar items, left to right; returns how many there are.
static int layOutBar(WindowHandle window, PlatRect* rects, int capacity)
{
    PlatMenuRecord* bar = findMenuRecord(platGetMenu(window));
    PlatRect row;
    if (!bar || !getBarScreenRect(window, &row))
        return 0;
    int count = bar->count < capacity ? bar->count : capacity;
    int32_t x = row.left;
    for (int i = 0; i < count; i++) {
        int32_t width = measureMenuText(bar->items[i].text, nullptr) + 2 * kBarItemPadding;
        rects[i].left = x;
        rects[i].right = x + width;
        rects[i].top = row.top;
        rects[i].bottom = row.bottom;
        x += width;
    }
    return count;
}

bool platGetMenuBarItemRect(WindowHandle window, int position, PlatRect* out)
{
    PlatRect rects[kMaxBarItems];
    int count = layOutBar(window, rects, kMaxBarItems);
    if (position < 0 || position >= count || !out)
        return false;
    *out = rects[position];
    return true;
}

int menuBarItemAt(WindowHandle window, PlatPoint screenPoint)
{
    PlatRect rects[kMaxBarItems];
    int count = layOutBar(window, rects, kMaxBarItems);
    for (int i = 0; i < count; i++)
        if (screenPoint.x >= rects[i].left && screenPoint.x < rects[i].right &&
            screenPoint.y >= rects[i].top && screenPoint.y < rects[i].bottom)
            return i;
    return -1;
}

// ================================ Drawing ================================

void paintMenuBar(WindowHandle window, int highlight)
{
    PlatMenuRecord* bar = findMenuRecord(platGetMenu(window));
    PlatRect row, windowRect;
    if (!bar || !getBarScreenRect(window, &row) || !platGetWindowRect(window, &windowRect))
        return;
    DcHandle dc = platGetWindowDc(window);
    if (!dc)
        return;
    // Window-relative coordinates: the context's origin is the window's top left.
    PlatRect local = {row.left - windowRect.left, row.top - windowRect.top,
                      row.right - windowRect.left, row.bottom - windowRect.top};
    PlatControlLook look;
    memset(&look, 0, sizeof(look));
    look.part = kPartMenuBar;
    look.state = kLookEnabled;
    platPaintControlPart(dc, &local, &look);
    PlatRect rects[kMaxBarItems];
    int count = layOutBar(window, rects, kMaxBarItems);
    for (int i = 0; i < count; i++) {
        PlatRect item = {rects[i].left - windowRect.left, rects[i].top - windowRect.top,
                         rects[i].right - windowRect.left, rects[i].bottom - windowRect.top};
        if (item.left >= local.right)
            break;
        look.part = kPartMenuBarItem;
        look.text = bar->items[i].text;
        look.state = (bar->items[i].flags & (kMfGrayed | kMfDisabled)) ? 0 : kLookEnabled;
        if (i == highlight)
            look.state |= kLookSelected;
        platPaintControlPart(dc, &item, &look);
    }
    platReleaseDc(window, dc);
}

// ================================ Bars of windows ================================

bool platSetMenu(WindowHandle window, MenuHandle menu)
{
    // Only top-level windows carry a bar.
    if (!platIsWindow(window) || (platGetWindowLong(window, kGwlStyle) & kWsChild))
        return false;
    PlatMenuRecord* record = nullptr;
    if (menu) {
        record = findMenuRecord(menu);
        if (!record || record->parent || (record->window && record->window != window))
            return false;
    }
    PlatMenuRecord* old = findMenuRecord(platGetWindowMenuBar(window));
    if (old && old != record)
        old->window = kNoWindow;
    if (record)
        record->window = window;
    if (!platSetWindowMenuBar(window, menu))
        return false;
    if (record)
        paintMenuBar(window, -1);
    return true;
}

MenuHandle platGetMenu(WindowHandle window)
{
    MenuHandle menu = platGetWindowMenuBar(window);
    return findMenuRecord(menu) ? menu : 0;
}

bool platDrawMenuBar(WindowHandle window)
{
    if (!platGetMenu(window))
        return false;
    paintMenuBar(window, menuTrackingBarItem(window));
    return true;
}

void detachMenuBar(PlatMenuRecord* bar)
{
    WindowHandle window = bar->window;
    bar->window = kNoWindow;
    if (platIsWindow(window) && platGetWindowMenuBar(window) == bar->handle)
        platSetWindowMenuBar(window, 0);
}

// ================================ Default handling ================================

// The keyboard's way into the bar, as the desktop's default procedure keeps it: Alt went
// down with no other key since (released alone it selects the bar), or F10 went down.
// One pair for the thread, whichever window had the keys.
static int gAltAlone = 0;     // Alt pressed, nothing else yet
static int gF10Pressed = 0;   // F10 pressed, not yet released

void cancelMenuKeysByMouse()
{
    gAltAlone = 0;
    gF10Pressed = 0;
}

// The window whose bar the menu keys run: the window itself or its top-level ancestor.
static WindowHandle menuKeyWindow(WindowHandle window)
{
    WindowHandle top = platGetAncestorTop(window);
    return top != kNoWindow ? top : window;
}

// The menu-key system command reached the window: its top-level window's bar runs from
// the keyboard. No character selects the first title; a character opens the title it
// stands for (mnemonic, else first letter); a character that stands for no title beeps.
static int runBarByKey(WindowHandle window, int character)
{
    WindowHandle top = menuKeyWindow(window);
    PlatMenuRecord* bar = findMenuRecord(platGetMenu(top));
    if (!bar || bar->count == 0)
        return 0;
    if (character == 0) {
        trackMenuBar(top, 0, 0, 1);
        return 1;
    }
    int item = findMenuItemByKey(bar, character, -1, nullptr);
    if (item < 0) {
        platBeep(kPlatBeepDefault);
        return 1;
    }
    trackMenuBar(top, item, 1, 1);
    return 1;
}

int handleMenuBarMessage(WindowHandle window, uint32_t message, uintptr_t wParam,
                         intptr_t lParam)
{
    switch (message) {
    case kMsgNcLButtonDown: {
        if (!platGetMenu(window) || wParam != (uintptr_t)kHtMenu)
            return 0;
        PlatPoint point = {platSignedLowWord(lParam), platSignedHighWord(lParam)};
        int item = menuBarItemAt(window, point);
        if (item >= 0)
            trackMenuBar(window, item, 1, 0);
        return 1;
    }
    case kMsgSysKeyDown:
    case kMsgKeyDown:
        if (wParam == (uintptr_t)kVkMenu) {
            if (!(lParam & (1 << 30)))   // not an auto-repeat
                gAltAlone = 1;
            return 0;
        }
        gAltAlone = 0;
        if (wParam == (uintptr_t)(kVkF1 + 9) && platGetKeyState(kVkShift) >= 0) {
            gF10Pressed = 1;
            return 1;
        }
        return 0;
    case kMsgSysKeyUp:
    case kMsgKeyUp: {
        int open = (wParam == (uintptr_t)kVkMenu && gAltAlone) ||
                   (wParam == (uintptr_t)(kVkF1 + 9) && gF10Pressed);
        gAltAlone = 0;
        gF10Pressed = 0;
        if (!open)
            return 0;
        platSendMessage(menuKeyWindow(window), kMsgSysCommand, kScKeyMenu, 0);
        return 1;
    }
    case kMsgSysChar:
        gAltAlone = 0;
        // Alt with a character; Alt+Tab and Alt+Escape belong to the desktop.
        if (!(lParam & (1 << 29)) || wParam == 0 || wParam == (uintptr_t)'\t' ||
            wParam == 0x1B)
            return 0;
        platSendMessage(window, kMsgSysCommand, kScKeyMenu, (intptr_t)(wParam & 0xFF));
        return 1;
    case kMsgSysCommand:
        if ((wParam & 0xFFF0) != kScKeyMenu)
            return 0;
        return runBarByKey(window, (int)(lParam & 0xFF));
    default:
        return 0;
    }
}
