// Menu tracking: popup menus shown in windows of their own and the bar of a frame run
// in one modal loop that takes the mouse and the keys, tells the owner (init-menu,
// init-popup before each popup opens, select as the highlight moves) and posts or
// answers the chosen command. Also the test driver's hold on a tracked menu. Called by
// platTrackPopupMenu (the views' mode popups) and the bar (menu_bar.cpp).
#include <cctype>
#include <cstring>

#include "platform/control_paint.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/menu_internal.h"
#include "platform/modal.h"
#include "platform/window.h"

// ================================ Records ================================

static const int kMaxTrackLevels = 8;          // popups open at once (menu and submenus)
static const int32_t kMenuFrame = 3;           // popup frame width, pixels
static const int32_t kMenuItemHeight = 20;     // height of a text item
static const int32_t kMenuSeparatorHeight = 9; // height of a separator
static const int32_t kMenuCheckColumn = 24;    // check-mark column left of the text
static const int32_t kMenuArrowColumn = 24;    // submenu-arrow column right of the text
static const int32_t kMenuShortcutGap = 24;    // gap before the accelerator column
static const int32_t kMenuMinWidth = 80;       // narrowest popup
static const char* const kPopupMenuClass = "#32768";

// One open popup.
struct TrackLevel {
    MenuHandle menu;      // the menu shown
    WindowHandle window;  // its popup window
    PlatRect rect;        // its screen rectangle
    int highlight;        // highlighted item, -1 none
};

// The running tracking (one at a time).
struct MenuTracking {
    WindowHandle owner;       // window told and given the command
    uint32_t flags;           // kTpm*
    MenuHandle bar;           // bar being run, 0 for a popup menu
    WindowHandle barWindow;   // window of the bar
    int barItem;              // bar title highlighted, -1 none
    TrackLevel levels[kMaxTrackLevels]; // open popups, outermost first
    int levelCount;           // popups open
    int byKeyboard;           // menus opened by keys highlight their first item
    int chosen;               // a command was chosen
    int32_t command;          // the command chosen
    PlatModalLoop loop;       // the modal loop
};

static MenuTracking* gTracking = nullptr;   // the running tracking, null when none

// ================================ Layout ================================

static int32_t itemHeight(const PlatMenuItem* item)
{
    return (item->flags & kMfSeparator) ? kMenuSeparatorHeight : kMenuItemHeight;
}

// Width and height of a popup showing the menu.
static void measurePopup(const PlatMenuRecord* record, int32_t* width, int32_t* height)
{
    int32_t labels = 0, shortcuts = 0, total = 2 * kMenuFrame;
    for (int i = 0; i < record->count; i++) {
        int32_t shortcut = 0;
        int32_t label = measureMenuText(record->items[i].text, &shortcut);
        labels = label > labels ? label : labels;
        shortcuts = shortcut > shortcuts ? shortcut : shortcuts;
        total += itemHeight(&record->items[i]);
    }
    int32_t w = 2 * kMenuFrame + kMenuCheckColumn + labels + kMenuArrowColumn;
    if (shortcuts)
        w += kMenuShortcutGap + shortcuts;
    *width = w > kMenuMinWidth ? w : kMenuMinWidth;
    *height = total;
}

// Rectangle of item `index` relative to the popup's top left.
static PlatRect itemRectInPopup(const PlatMenuRecord* record, const PlatRect* popup, int index)
{
    int32_t y = kMenuFrame;
    for (int i = 0; i < index && i < record->count; i++)
        y += itemHeight(&record->items[i]);
    PlatRect rect = {kMenuFrame, y, popup->right - popup->left - kMenuFrame,
                     y + (index < record->count ? itemHeight(&record->items[index]) : 0)};
    return rect;
}

// Item of the level under a screen point: its index, -1 on the frame or a separator.
static int itemAtPoint(const TrackLevel* level, PlatPoint point)
{
    PlatMenuRecord* record = findMenuRecord(level->menu);
    if (!record)
        return -1;
    for (int i = 0; i < record->count; i++) {
        PlatRect r = itemRectInPopup(record, &level->rect, i);
        if (point.x >= level->rect.left + r.left && point.x < level->rect.left + r.right &&
            point.y >= level->rect.top + r.top && point.y < level->rect.top + r.bottom)
            return (record->items[i].flags & kMfSeparator) ? -1 : i;
    }
    return -1;
}

static bool isPointIn(const PlatRect* rect, PlatPoint point)
{
    return point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
           point.y < rect->bottom;
}

static bool isItemEnabled(const PlatMenuItem* item)
{
    return !(item->flags & (kMfGrayed | kMfDisabled | kMfSeparator));
}

// The mnemonic of an item text: the character after its first single "&" (upper case),
// 0 when it has none. "&&" stands for an "&" of the text.
static int mnemonicOf(const char* text)
{
    for (const char* p = text; p && *p && *p != '\t'; p++) {
        if (*p != '&')
            continue;
        if (p[1] == '&') {
            p++;
            continue;
        }
        return p[1] ? toupper((unsigned char)p[1]) : 0;
    }
    return 0;
}

// The first character of an item text as shown (an "&&" shows one "&"), upper case.
static int firstCharacterOf(const char* text)
{
    if (!text || !*text || *text == '\t')
        return 0;
    return toupper((unsigned char)text[0]);
}

int findMenuItemByKey(const PlatMenuRecord* record, int character, int from, int* unique)
{
    if (unique)
        *unique = 0;
    if (!record || record->count == 0 || character <= 0 || character > 0xFF)
        return -1;
    int wanted = toupper(character & 0xFF);
    // Two passes: the marked mnemonics, then the first letters of unmarked items.
    for (int pass = 0; pass < 2; pass++) {
        int found = -1, matches = 0;
        for (int k = 1; k <= record->count; k++) {
            int i = ((from < 0 ? -1 : from) + k) % record->count;
            const PlatMenuItem* item = &record->items[i];
            if (item->flags & kMfSeparator)
                continue;
            int mnemonic = mnemonicOf(item->text);
            int key = pass == 0 ? mnemonic : (mnemonic ? 0 : firstCharacterOf(item->text));
            if (key != wanted)
                continue;
            if (found < 0)
                found = i;
            matches++;
        }
        if (found >= 0) {
            if (unique)
                *unique = matches == 1;
            return found;
        }
    }
    return -1;
}

// ================================ Popup windows ================================

// The level shown by a popup window, null when none.
static TrackLevel* levelOfWindow(WindowHandle window)
{
    for (int i = 0; gTracking && i < gTracking->levelCount; i++)
        if (gTracking->levels[i].window == window)
            return &gTracking->levels[i];
    return nullptr;
}

// Paints the popup: frame, then each item with its marks and highlight.
static void paintPopup(WindowHandle window)
{
    PlatPaintRecord paint;
    DcHandle dc = platBeginPaint(window, &paint);
    TrackLevel* level = levelOfWindow(window);
    PlatMenuRecord* record = level ? findMenuRecord(level->menu) : nullptr;
    if (dc && record) {
        PlatRect whole = {0, 0, level->rect.right - level->rect.left,
                          level->rect.bottom - level->rect.top};
        PlatControlLook look;
        memset(&look, 0, sizeof(look));
        look.part = kPartMenuFrame;
        look.state = kLookEnabled;
        platPaintControlPart(dc, &whole, &look);
        for (int i = 0; i < record->count; i++) {
            const PlatMenuItem* item = &record->items[i];
            PlatRect r = itemRectInPopup(record, &level->rect, i);
            look.part = kPartMenuItem;
            look.text = item->text;
            look.state = 0;
            if (!(item->flags & (kMfGrayed | kMfDisabled)))
                look.state |= kLookEnabled;
            if (item->flags & kMfChecked)
                look.state |= kLookChecked;
            if (item->flags & kMfSeparator)
                look.state |= kLookSeparator | kLookEnabled;
            if (item->submenu)
                look.state |= kLookSubmenu;
            if (i == level->highlight)
                look.state |= kLookSelected;
            platPaintControlPart(dc, &r, &look);
        }
    }
    platEndPaint(window, &paint);
}

// Procedure of the popup windows: they paint and never take the activation; the input
// goes through the tracking loop's filter.
static intptr_t popupMenuProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                              intptr_t lParam)
{
    switch (message) {
    case kMsgPaint:
        paintPopup(window);
        return 0;
    case kMsgEraseBkgnd:
        return 1;
    case kMsgMouseActivate:
        return 3;   // no activation
    default:
        return platDefWindowProc(window, message, wParam, lParam);
    }
}

int registerMenuClasses()
{
    PlatWindowClass windowClass;
    memset(&windowClass, 0, sizeof(windowClass));
    windowClass.name = kPopupMenuClass;
    windowClass.procedure = popupMenuProc;
    windowClass.background = kBrushButtonFace;
    return platRegisterClass(&windowClass) ? 1 : 0;
}

// ================================ Owner messages ================================

static bool notifies(const MenuTracking* tracking)
{
    return !(tracking->flags & kTpmNoNotify) && platIsWindow(tracking->owner);
}

// Tells the owner that an item is highlighted: the command id (the position for an item
// with a submenu), its flags with the highlight flag, and the menu.
static void sendMenuSelect(MenuTracking* tracking, MenuHandle menu, int index, int byMouse)
{
    PlatMenuRecord* record = findMenuRecord(menu);
    if (!record || index < 0 || index >= record->count || !notifies(tracking))
        return;
    const PlatMenuItem* item = &record->items[index];
    uint32_t flags = (item->flags & (kMfGrayed | kMfDisabled | kMfChecked | kMfSeparator)) |
                     kMfHilite | (byMouse ? kMfMouseSelect : 0);
    uint32_t low = (uint32_t)item->id;
    if (item->submenu) {
        flags |= kMfPopup;
        low = (uint32_t)index;
    }
    platSendMessage(tracking->owner, kMsgMenuSelect, (uintptr_t)((low & 0xFFFF) | (flags << 16)),
                    (intptr_t)menu);
}

// ================================ Levels ================================

// Closes the popups from level `keep` on.
static void closeLevelsFrom(MenuTracking* tracking, int keep)
{
    while (tracking->levelCount > keep) {
        TrackLevel* level = &tracking->levels[--tracking->levelCount];
        WindowHandle window = level->window;
        level->window = kNoWindow;
        platDestroyWindow(window);
    }
}

// Opens a popup for `menu` at the screen point (left-aligned and top-aligned unless the
// alignment flags say otherwise), kept on the screen. `parentIndex` is the item's
// position in the menu above. The owner hears of it first, so that it can set the items.
static bool openLevel(MenuTracking* tracking, MenuHandle menu, int parentIndex, int32_t x,
                      int32_t y, uint32_t align, const PlatRect* avoid)
{
    if (tracking->levelCount >= kMaxTrackLevels || !findMenuRecord(menu))
        return false;
    if (notifies(tracking))
        platSendMessage(tracking->owner, kMsgInitMenuPopup, (uintptr_t)menu,
                        platMakeLParam(parentIndex, 0));
    PlatMenuRecord* record = findMenuRecord(menu);   // the owner may have destroyed it
    if (!record || gTracking != tracking || tracking->loop.ended)
        return false;
    registerMenuClasses();   // once; later calls find the class there
    int32_t width, height;
    measurePopup(record, &width, &height);
    if (align & kTpmRightAlign)
        x -= width;
    else if (align & kTpmCentreAlign)
        x -= width / 2;
    if (align & kTpmBottomAlign)
        y -= height;
    else if (align & kTpmVCentreAlign)
        y -= height / 2;
    int32_t screenWidth = platGetSystemMetric(kSmCxScreen);
    int32_t screenHeight = platGetSystemMetric(kSmCyScreen);
    if (x + width > screenWidth)
        x = avoid ? avoid->left - width : screenWidth - width;   // a submenu flips left
    if (y + height > screenHeight)
        y = screenHeight - height;
    x = x < 0 ? 0 : x;
    y = y < 0 ? 0 : y;
    WindowHandle window = platCreateWindow(kWsExTopmost | kWsExToolWindow, kPopupMenuClass, "",
                                           kWsPopup, x, y, width, height, tracking->owner, 0,
                                           nullptr);
    if (!window)
        return false;
    TrackLevel* level = &tracking->levels[tracking->levelCount++];
    level->menu = menu;
    level->window = window;
    level->rect = {x, y, x + width, y + height};
    level->highlight = -1;
    platShowWindow(window, kSwShowNa);
    return true;
}

// Highlights item `index` of level `levelIndex` (-1 takes the highlight away).
static void setHighlight(MenuTracking* tracking, int levelIndex, int index, int byMouse)
{
    TrackLevel* level = &tracking->levels[levelIndex];
    if (level->highlight == index)
        return;
    level->highlight = index;
    platInvalidateRect(level->window, nullptr, 0);
    if (index >= 0)
        sendMenuSelect(tracking, level->menu, index, byMouse);
}

// Opens the submenu of the highlighted item of the level (closing deeper popups first).
static bool openSubmenuOf(MenuTracking* tracking, int levelIndex)
{
    TrackLevel* level = &tracking->levels[levelIndex];
    PlatMenuRecord* record = findMenuRecord(level->menu);
    if (!record || level->highlight < 0 || level->highlight >= record->count)
        return false;
    const PlatMenuItem* item = &record->items[level->highlight];
    if (!item->submenu || !isItemEnabled(item))
        return false;
    if (tracking->levelCount > levelIndex + 1 &&
        tracking->levels[levelIndex + 1].menu == item->submenu)
        return true;
    closeLevelsFrom(tracking, levelIndex + 1);
    PlatRect r = itemRectInPopup(record, &level->rect, level->highlight);
    PlatRect parentRect = level->rect;
    MenuHandle submenu = item->submenu;
    int parentIndex = level->highlight;
    if (!openLevel(tracking, submenu, parentIndex, parentRect.right - kMenuFrame,
                   parentRect.top + r.top - kMenuFrame, 0, &parentRect))
        return false;
    if (tracking->byKeyboard)
        setHighlight(tracking, tracking->levelCount - 1, 0, 0);
    return true;
}

// Shows the bar title highlighted and tells the owner.
static void setBarItem(MenuTracking* tracking, int item)
{
    if (!tracking->bar || tracking->barItem == item)
        return;
    tracking->barItem = item;
    paintMenuBar(tracking->barWindow, item);
    if (item >= 0)
        sendMenuSelect(tracking, tracking->bar, item, !tracking->byKeyboard);
}

// Opens the popup of the highlighted bar title under it; a title without a popup is a
// command of its own and is chosen.
static void openBarPopup(MenuTracking* tracking)
{
    PlatMenuRecord* bar = findMenuRecord(tracking->bar);
    if (!bar || tracking->barItem < 0 || tracking->barItem >= bar->count)
        return;
    closeLevelsFrom(tracking, 0);
    const PlatMenuItem* item = &bar->items[tracking->barItem];
    if (!item->submenu) {
        if (isItemEnabled(item)) {
            tracking->chosen = 1;
            tracking->command = item->id;
            platEndModalLoop(&tracking->loop, item->id);
        }
        return;
    }
    PlatRect title;
    if (!platGetMenuBarItemRect(tracking->barWindow, tracking->barItem, &title))
        return;
    if (openLevel(tracking, item->submenu, tracking->barItem, title.left, title.bottom, 0,
                  nullptr) &&
        tracking->byKeyboard)
        setHighlight(tracking, 0, 0, 0);
}

// Chooses the item: a command ends the tracking, a submenu opens.
static void chooseItem(MenuTracking* tracking, int levelIndex, int index)
{
    TrackLevel* level = &tracking->levels[levelIndex];
    PlatMenuRecord* record = findMenuRecord(level->menu);
    if (!record || index < 0 || index >= record->count)
        return;
    // Copied first: the owner's answer to the select message may change the menu.
    PlatMenuItem item = record->items[index];
    if (!isItemEnabled(&item))
        return;
    setHighlight(tracking, levelIndex, index, 0);
    if (item.submenu) {
        openSubmenuOf(tracking, levelIndex);
        return;
    }
    tracking->chosen = 1;
    tracking->command = item.id;
    platEndModalLoop(&tracking->loop, item.id);
}

// ================================ Input ================================

// Next highlightable item from `from` in direction `step` (separators skipped), -1 none.
static int nextItem(const PlatMenuRecord* record, int from, int step)
{
    int count = record->count;
    for (int k = 1; k <= count; k++) {
        int i;
        if (from < 0)
            i = step > 0 ? k - 1 : count - k;
        else
            i = ((from + step * k) % count + count) % count;
        if (!(record->items[i].flags & kMfSeparator))
            return i;
    }
    return -1;
}

// Moves to the neighbouring bar title, keeping its popup open when one was.
static void moveOnBar(MenuTracking* tracking, int step)
{
    PlatMenuRecord* bar = findMenuRecord(tracking->bar);
    if (!bar || bar->count == 0)
        return;
    int wasOpen = tracking->levelCount > 0;
    closeLevelsFrom(tracking, 0);
    setBarItem(tracking, ((tracking->barItem + step) % bar->count + bar->count) % bar->count);
    if (wasOpen)
        openBarPopup(tracking);
}

// The character a key of the menu stands for: letters and digits are their own virtual
// keys; other keys stand for none (0).
static int characterOfMenuKey(int key)
{
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return key;
    return 0;
}

// A key pressed while the menu runs: Escape closes one level (the last one ends the
// menu), Alt and F10 end it, the arrows move (Left and Right between the bar's menus,
// into and out of submenus), Return chooses the highlighted item and a letter the item
// it stands for.
static void handleMenuKey(MenuTracking* tracking, int key)
{
    int top = tracking->levelCount - 1;
    TrackLevel* level = top >= 0 ? &tracking->levels[top] : nullptr;
    PlatMenuRecord* record = level ? findMenuRecord(level->menu) : nullptr;
    tracking->byKeyboard = 1;
    if (key == kVkEscape) {
        if (top > 0 || (top == 0 && tracking->bar))
            closeLevelsFrom(tracking, top);
        else
            platEndModalLoop(&tracking->loop, 0);
    } else if (key == kVkMenu || key == kVkF1 + 9) {
        platEndModalLoop(&tracking->loop, 0);
    } else if (!record) {
        // Only the bar title is highlighted.
        int title = findMenuItemByKey(findMenuRecord(tracking->bar), characterOfMenuKey(key),
                                      -1, nullptr);
        if (key == kVkLeft || key == kVkRight)
            moveOnBar(tracking, key == kVkLeft ? -1 : 1);
        else if (key == kVkDown || key == kVkReturn || key == kVkUp)
            openBarPopup(tracking);
        else if (title >= 0) {
            setBarItem(tracking, title);
            openBarPopup(tracking);
        }
    } else if (key == kVkUp || key == kVkDown) {
        int next = record->count ? nextItem(record, level->highlight, key == kVkUp ? -1 : 1) : -1;
        if (next >= 0)
            setHighlight(tracking, top, next, 0);
    } else if (key == kVkRight) {
        if (!openSubmenuOf(tracking, top) && tracking->bar)
            moveOnBar(tracking, 1);
    } else if (key == kVkLeft) {
        if (top > 0)
            closeLevelsFrom(tracking, top);
        else if (tracking->bar)
            moveOnBar(tracking, -1);
    } else if (key == kVkReturn) {
        if (level->highlight >= 0)
            chooseItem(tracking, top, level->highlight);
    } else {
        // A letter: the one item it stands for is chosen; among several the highlight
        // moves to the next of them.
        int unique = 0;
        int item = findMenuItemByKey(record, characterOfMenuKey(key), level->highlight, &unique);
        if (item >= 0 && unique)
            chooseItem(tracking, top, item);
        else if (item >= 0)
            setHighlight(tracking, top, item, 0);
    }
}

// A mouse message during tracking, by its screen point.
static void handleMenuMouse(MenuTracking* tracking, const PlatMessage* message)
{
    uint32_t kind = message->message;
    if (kind >= kMsgNcMouseMove && kind <= kMsgNcMButtonDblClk)
        kind = kind - kMsgNcMouseMove + kMsgMouseMove;
    int isMove = kind == kMsgMouseMove;
    int isDown = kind == kMsgLButtonDown || kind == kMsgRButtonDown || kind == kMsgMButtonDown ||
                 kind == kMsgLButtonDblClk || kind == kMsgRButtonDblClk ||
                 kind == kMsgMButtonDblClk;
    int isUp = kind == kMsgLButtonUp || (kind == kMsgRButtonUp &&
                                         (tracking->flags & kTpmRightButton || tracking->bar));
    PlatPoint point = message->pt;
    // Over an open popup: the innermost one under the point.
    for (int l = tracking->levelCount - 1; l >= 0; l--) {
        TrackLevel* level = &tracking->levels[l];
        if (!isPointIn(&level->rect, point))
            continue;
        int item = itemAtPoint(level, point);
        if (isMove || isDown) {
            tracking->byKeyboard = 0;
            if (item >= 0) {
                setHighlight(tracking, l, item, 1);
                PlatMenuRecord* record = findMenuRecord(level->menu);
                if (record && item < record->count && record->items[item].submenu)
                    openSubmenuOf(tracking, l);
                else
                    closeLevelsFrom(tracking, l + 1);
            }
        } else if (isUp && item >= 0) {
            chooseItem(tracking, l, item);
        }
        return;
    }
    // Over the bar being run.
    int barItem = tracking->bar ? menuBarItemAt(tracking->barWindow, point) : -1;
    if (barItem >= 0) {
        if (isDown && barItem == tracking->barItem && tracking->levelCount > 0) {
            platEndModalLoop(&tracking->loop, 0);   // a second press closes the menu
        } else if ((isDown || (isMove && tracking->levelCount > 0)) &&
                   barItem != tracking->barItem) {
            tracking->byKeyboard = 0;
            closeLevelsFrom(tracking, 0);
            setBarItem(tracking, barItem);
            openBarPopup(tracking);
        } else if (isDown && tracking->levelCount == 0) {
            openBarPopup(tracking);
        }
        return;
    }
    // A press anywhere else closes the menu.
    if (isDown)
        platEndModalLoop(&tracking->loop, 0);
}

// Filter of the tracking loop: the tracking takes all mouse and key input.
static int filterMenuMessage(PlatModalLoop* loop, const PlatMessage* message)
{
    MenuTracking* tracking = (MenuTracking*)loop->context;
    if (!platIsWindow(tracking->owner)) {
        platEndModalLoop(loop, 0);
        return 1;
    }
    uint32_t kind = message->message;
    if ((kind >= kMsgMouseFirst && kind <= kMsgMouseLast) ||
        (kind >= kMsgNcMouseMove && kind <= kMsgNcMButtonDblClk)) {
        handleMenuMouse(tracking, message);
        return 1;
    }
    if (kind == kMsgKeyDown || kind == kMsgSysKeyDown) {
        handleMenuKey(tracking, (int)message->wParam);
        return 1;
    }
    if (kind >= kMsgKeyFirst && kind <= kMsgKeyLast)
        return 1;   // key releases and characters of the menu's keys
    return 0;
}

// ================================ Running ================================

static int findMenuPath(MenuHandle from, MenuHandle target, MenuHandle* menus, int* items,
                        int depth);

// Runs the loop of a prepared tracking, closes everything and delivers the command.
static int32_t runTracking(MenuTracking* tracking, MenuHandle first)
{
    tracking->loop.kind = kModalPopupMenu;
    tracking->loop.id = platGetMenuNumber(first);
    tracking->loop.window = tracking->levelCount ? tracking->levels[0].window
                                                 : tracking->barWindow;
    tracking->loop.owner = kNoWindow;   // a menu does not disable its owner
    tracking->loop.filterMessage = filterMenuMessage;
    tracking->loop.context = tracking;
    tracking->loop.defaultResult = 0;
    if (!tracking->loop.ended)
        platRunModalLoop(&tracking->loop);
    closeLevelsFrom(tracking, 0);
    gTracking = nullptr;
    if (tracking->bar)
        paintMenuBar(tracking->barWindow, -1);
    if (notifies(tracking))
        platSendMessage(tracking->owner, kMsgMenuSelect, (uintptr_t)kMenuSelectClosed << 16, 0);
    if (!tracking->chosen)
        return 0;
    if (!(tracking->flags & kTpmReturnCmd) && platIsWindow(tracking->owner))
        platPostMessage(tracking->owner, kMsgCommand, (uintptr_t)(tracking->command & 0xFFFF), 0);
    return tracking->command;
}

int platTrackPopupMenu(MenuHandle menu, uint32_t flags, int32_t x, int32_t y,
                       WindowHandle owner)
{
    if (gTracking || !findMenuRecord(menu) || !platIsWindow(owner))
        return 0;
    MenuTracking tracking;
    memset(&tracking, 0, sizeof(tracking));
    tracking.owner = owner;
    tracking.flags = flags;
    tracking.barItem = -1;
    gTracking = &tracking;
    if (notifies(&tracking))
        platSendMessage(owner, kMsgInitMenu, (uintptr_t)menu, 0);
    if (!openLevel(&tracking, menu, 0, x, y, flags, nullptr)) {
        closeLevelsFrom(&tracking, 0);
        gTracking = nullptr;
        return 0;
    }
    int32_t command = runTracking(&tracking, menu);
    return (flags & kTpmReturnCmd) ? command : 1;
}

int32_t trackMenuBar(WindowHandle window, int barItem, int openPopup, int byKeyboard)
{
    MenuHandle bar = platGetMenu(window);
    PlatMenuRecord* record = findMenuRecord(bar);
    if (gTracking || !record || barItem < 0 || barItem >= record->count)
        return 0;
    MenuTracking tracking;
    memset(&tracking, 0, sizeof(tracking));
    tracking.owner = window;
    tracking.bar = bar;
    tracking.barWindow = window;
    tracking.barItem = -1;
    tracking.byKeyboard = byKeyboard;
    gTracking = &tracking;
    platSendMessage(window, kMsgInitMenu, (uintptr_t)bar, 0);
    setBarItem(&tracking, barItem);
    if (openPopup)
        openBarPopup(&tracking);
    return runTracking(&tracking, bar);
}

// Opens the way from the bar down to the menu with the number (each title or submenu
// item highlighted, each popup announced) and runs the tracking there, so that a modal
// handler keyed by the number highlights and chooses by position. Returns the command
// chosen (posted to the window), 0 when none or when the menu is not below the bar.
int32_t platHeadlessOpenMenuByNumber(WindowHandle window, int32_t number)
{
    MenuHandle bar = platGetMenu(window);
    MenuHandle target = platHeadlessFindMenu(window, number);
    MenuHandle menus[kMaxTrackLevels];
    int items[kMaxTrackLevels];
    int steps = bar && target ? findMenuPath(bar, target, menus, items, 0) : 0;
    if (gTracking || steps == 0)
        return 0;
    MenuTracking tracking;
    memset(&tracking, 0, sizeof(tracking));
    tracking.owner = window;
    tracking.bar = bar;
    tracking.barWindow = window;
    tracking.barItem = -1;
    gTracking = &tracking;
    platSendMessage(window, kMsgInitMenu, (uintptr_t)bar, 0);
    setBarItem(&tracking, items[0]);
    openBarPopup(&tracking);
    for (int s = 1; s < steps && tracking.levelCount == s; s++) {
        setHighlight(&tracking, s - 1, items[s], 1);
        openSubmenuOf(&tracking, s - 1);
    }
    if (tracking.levelCount != steps)
        platEndModalLoop(&tracking.loop, 0);   // a popup on the way could not open
    return runTracking(&tracking, target);
}

int menuTrackingBarItem(WindowHandle window)
{
    return gTracking && gTracking->bar && gTracking->barWindow == window ? gTracking->barItem
                                                                          : -1;
}

// ================================ Test driver ================================

MenuHandle platHeadlessOpenMenu()
{
    if (!gTracking || gTracking->levelCount == 0)
        return 0;
    return gTracking->levels[gTracking->levelCount - 1].menu;
}

// The innermost open popup's item at the 1-based position, or -1.
static int driverItemIndex(int position)
{
    MenuHandle menu = platHeadlessOpenMenu();
    PlatMenuRecord* record = findMenuRecord(menu);
    if (!record || position < 1 || position > record->count ||
        (record->items[position - 1].flags & kMfSeparator))
        return -1;
    return position - 1;
}

int platHeadlessMenuHighlight(int position)
{
    int index = driverItemIndex(position);
    if (index < 0)
        return 0;
    int top = gTracking->levelCount - 1;
    setHighlight(gTracking, top, index, 1);
    openSubmenuOf(gTracking, top);
    return 1;
}

int platHeadlessMenuChoose(int position)
{
    int index = driverItemIndex(position);
    if (index < 0)
        return 0;
    int top = gTracking->levelCount - 1;
    PlatMenuRecord* record = findMenuRecord(gTracking->levels[top].menu);
    if (!isItemEnabled(&record->items[index]))
        return 0;
    chooseItem(gTracking, top, index);
    return 1;
}

int platHeadlessMenuCancel()
{
    if (!gTracking)
        return 0;
    return platEndModalLoop(&gTracking->loop, 0);
}

// Path of (menu, item) steps from `from` down to `target`; returns its length, 0 when
// the target is not below.
static int findMenuPath(MenuHandle from, MenuHandle target, MenuHandle* menus, int* items,
                        int depth)
{
    PlatMenuRecord* record = findMenuRecord(from);
    if (!record || depth >= kMaxTrackLevels)
        return 0;
    for (int i = 0; i < record->count; i++) {
        MenuHandle sub = record->items[i].submenu;
        if (!sub)
            continue;
        menus[depth] = from;
        items[depth] = i;
        if (sub == target)
            return depth + 1;
        int found = findMenuPath(sub, target, menus, items, depth + 1);
        if (found)
            return found;
    }
    return 0;
}

int platHeadlessChooseMenuItem(WindowHandle window, int32_t number, int position)
{
    MenuHandle bar = platGetMenu(window);
    MenuHandle target = platHeadlessFindMenu(window, number);
    PlatMenuRecord* record = findMenuRecord(target);
    if (gTracking || !bar || !record || position < 1 || position > record->count)
        return 0;
    MenuHandle menus[kMaxTrackLevels];
    int items[kMaxTrackLevels];
    int steps = target == bar ? 0 : findMenuPath(bar, target, menus, items, 0);
    if (target != bar && steps == 0)
        return 0;
    MenuTracking tracking;
    memset(&tracking, 0, sizeof(tracking));
    tracking.owner = window;
    tracking.barItem = -1;
    platSendMessage(window, kMsgInitMenu, (uintptr_t)bar, 0);
    // Open the way down as the user would: each title or submenu item is highlighted,
    // then its popup announced.
    for (int s = 0; s < steps; s++) {
        sendMenuSelect(&tracking, menus[s], items[s], 1);
        MenuHandle next = platGetSubMenu(menus[s], items[s]);
        platSendMessage(window, kMsgInitMenuPopup, (uintptr_t)next, platMakeLParam(items[s], 0));
    }
    record = findMenuRecord(target);   // the init messages may have changed the menu
    if (!record || position > record->count)
        return 0;
    const PlatMenuItem* item = &record->items[position - 1];
    int32_t id = item->id;
    int command = !item->submenu && isItemEnabled(item);
    if (!(item->flags & kMfSeparator))
        sendMenuSelect(&tracking, target, position - 1, 1);
    platSendMessage(window, kMsgMenuSelect, (uintptr_t)kMenuSelectClosed << 16, 0);
    if (!command)
        return 0;
    platPostMessage(window, kMsgCommand, (uintptr_t)(id & 0xFFFF), 0);
    return 1;
}
