// The menu table: menu bars and popup menus with their items, built, changed and
// queried by position or command id. Called through platform/menu.h by the shell's menu
// tables and updaters; the bar and the tracking read the records through menu_internal.h.
#include <cstdlib>
#include <cstring>

#include "platform/menu_internal.h"
#include "platform/window.h"

// ================================ Globals ================================

static const int kMenuIndexBits = 20;                  // handle: index low, generation above
static const uint32_t kMenuIndexMask = (1u << kMenuIndexBits) - 1;
static PlatMenuRecord* gMenus = nullptr;               // menu slots by index; 0 unused
static uint32_t* gMenuGenerations = nullptr;           // generation of each slot
static int gMenuSlotCount = 0;                         // slots allocated
static const int kMaxMenuDepth = 16;                   // submenu nesting refused beyond

// ================================ Records ================================

PlatMenuRecord* findMenuRecord(MenuHandle menu)
{
    int index = (int)(menu & kMenuIndexMask);
    if (menu == 0 || index <= 0 || index >= gMenuSlotCount)
        return nullptr;
    PlatMenuRecord* record = &gMenus[index];
    return record->handle == menu ? record : nullptr;
}

// A free slot with a new handle; 0 when memory ran out.
static MenuHandle allocateMenu(int isBar)
{
    int index = 1;
    while (index < gMenuSlotCount && gMenus[index].handle)
        index++;
    if (index >= gMenuSlotCount) {
        int count = gMenuSlotCount ? gMenuSlotCount * 2 : 64;
        if (count > (int)kMenuIndexMask)
            return 0;
        void* grownMenus = realloc(gMenus, sizeof(PlatMenuRecord) * count);
        if (!grownMenus)
            return 0;
        gMenus = (PlatMenuRecord*)grownMenus;
        void* grownGenerations = realloc(gMenuGenerations, sizeof(uint32_t) * count);
        if (!grownGenerations)
            return 0;
        gMenuGenerations = (uint32_t*)grownGenerations;
        memset(gMenus + gMenuSlotCount, 0, sizeof(PlatMenuRecord) * (count - gMenuSlotCount));
        memset(gMenuGenerations + gMenuSlotCount, 0,
               sizeof(uint32_t) * (count - gMenuSlotCount));
        gMenuSlotCount = count;
    }
    uint32_t generation = (gMenuGenerations[index] + 1) & 0xFFF;
    if (generation == 0)
        generation = 1;
    gMenuGenerations[index] = generation;
    PlatMenuRecord* record = &gMenus[index];
    memset(record, 0, sizeof(*record));
    record->handle = (generation << kMenuIndexBits) | (uint32_t)index;
    record->isBar = isBar;
    return record->handle;
}

MenuHandle platCreateMenu()
{
    return allocateMenu(1);
}

MenuHandle platCreatePopupMenu()
{
    return allocateMenu(0);
}

bool platIsMenu(MenuHandle menu)
{
    return findMenuRecord(menu) != nullptr;
}

static void freeMenuItem(PlatMenuItem* item)
{
    free(item->text);
    item->text = nullptr;
}

// Frees the record and, first, the submenus of its items.
static void destroyMenuRecord(PlatMenuRecord* record)
{
    for (int i = 0; i < record->count; i++) {
        PlatMenuRecord* sub = findMenuRecord(record->items[i].submenu);
        if (sub && sub->parent == record->handle)
            destroyMenuRecord(sub);
        freeMenuItem(&record->items[i]);
    }
    if (record->window)
        detachMenuBar(record);
    free(record->items);
    memset(record, 0, sizeof(*record));
}

bool platDestroyMenu(MenuHandle menu)
{
    PlatMenuRecord* record = findMenuRecord(menu);
    if (!record)
        return false;
    // A submenu destroyed on its own leaves its item behind without a submenu.
    PlatMenuRecord* parent = findMenuRecord(record->parent);
    if (parent)
        for (int i = 0; i < parent->count; i++)
            if (parent->items[i].submenu == menu) {
                parent->items[i].submenu = 0;
                parent->items[i].flags &= ~kMfPopup;
            }
    destroyMenuRecord(record);
    return true;
}

void releaseAllMenus()
{
    for (int i = 1; i < gMenuSlotCount; i++)
        if (gMenus[i].handle) {
            for (int k = 0; k < gMenus[i].count; k++)
                freeMenuItem(&gMenus[i].items[k]);
            free(gMenus[i].items);
        }
    free(gMenus);
    free(gMenuGenerations);
    gMenus = nullptr;
    gMenuGenerations = nullptr;
    gMenuSlotCount = 0;
}

// ================================ Items ================================

// Depth-first search for the first item with the command id (submenus are searched
// where their item stands).
static PlatMenuItem* findItemByCommand(PlatMenuRecord* record, int32_t id, int depth,
                                       PlatMenuRecord** holder, int* index)
{
    if (depth > kMaxMenuDepth)
        return nullptr;
    for (int i = 0; i < record->count; i++) {
        PlatMenuItem* item = &record->items[i];
        PlatMenuRecord* sub = findMenuRecord(item->submenu);
        if (sub) {
            PlatMenuItem* found = findItemByCommand(sub, id, depth + 1, holder, index);
            if (found)
                return found;
        } else if (!(item->flags & kMfSeparator) && item->id == id) {
            *holder = record;
            *index = i;
            return item;
        }
    }
    return nullptr;
}

PlatMenuItem* findMenuItem(MenuHandle menu, uint32_t item, uint32_t flags,
                           PlatMenuRecord** holder, int* index)
{
    PlatMenuRecord* record = findMenuRecord(menu);
    if (!record)
        return nullptr;
    if (flags & kMfByPosition) {
        if (item >= (uint32_t)record->count)
            return nullptr;
        *holder = record;
        *index = (int)item;
        return &record->items[item];
    }
    return findItemByCommand(record, (int32_t)item, 0, holder, index);
}

// True when `candidate` is `menu` or one of the menus above it (a loop would follow).
static bool isMenuOrAncestor(MenuHandle candidate, MenuHandle menu)
{
    for (int depth = 0; menu && depth <= kMaxMenuDepth; depth++) {
        if (menu == candidate)
            return true;
        PlatMenuRecord* record = findMenuRecord(menu);
        menu = record ? record->parent : 0;
    }
    return false;
}

// Fills a new item from the caller's description; false when the submenu is unusable
// (invalid, already held by another menu, or the menu itself or one above it).
static bool describeItem(PlatMenuRecord* record, uint32_t flags, uintptr_t idOrPopup,
                         const char* text, MenuHandle keep, PlatMenuItem* out)
{
    memset(out, 0, sizeof(*out));
    out->flags = flags & (kMfGrayed | kMfDisabled | kMfChecked | kMfPopup | kMfSeparator);
    if (flags & kMfSeparator) {
        out->flags = kMfSeparator;
        text = "";
    } else if (flags & kMfPopup) {
        MenuHandle submenu = (MenuHandle)idOrPopup;
        PlatMenuRecord* sub = findMenuRecord(submenu);
        if (!sub || (sub->parent && submenu != keep) || sub->window ||
            isMenuOrAncestor(submenu, record->handle))
            return false;
        out->submenu = submenu;
    } else {
        out->id = (int32_t)idOrPopup;
    }
    out->text = strdup(text ? text : "");
    return out->text != nullptr;
}

// Places a described item at `index` of the record (0..count).
static bool placeItem(PlatMenuRecord* record, int index, const PlatMenuItem* item)
{
    if (record->count == record->capacity) {
        int capacity = record->capacity ? record->capacity * 2 : 8;
        void* grown = realloc(record->items, sizeof(PlatMenuItem) * capacity);
        if (!grown)
            return false;
        record->items = (PlatMenuItem*)grown;
        record->capacity = capacity;
    }
    memmove(record->items + index + 1, record->items + index,
            sizeof(PlatMenuItem) * (record->count - index));
    record->items[index] = *item;
    record->count++;
    PlatMenuRecord* sub = findMenuRecord(item->submenu);
    if (sub)
        sub->parent = record->handle;
    return true;
}

bool platAppendMenu(MenuHandle menu, uint32_t flags, uintptr_t idOrPopup, const char* text)
{
    PlatMenuRecord* record = findMenuRecord(menu);
    PlatMenuItem item;
    if (!record || !describeItem(record, flags, idOrPopup, text, 0, &item))
        return false;
    if (!placeItem(record, record->count, &item)) {
        freeMenuItem(&item);
        return false;
    }
    return true;
}

bool platInsertMenu(MenuHandle menu, uint32_t item, uint32_t flags, uintptr_t idOrPopup,
                    const char* text)
{
    PlatMenuRecord* record = findMenuRecord(menu);
    if (!record)
        return false;
    PlatMenuRecord* holder = record;
    int index = record->count;
    if (!(flags & kMfByPosition) || item < (uint32_t)record->count)
        if (!findMenuItem(menu, item, flags, &holder, &index))
            return false;
    PlatMenuItem described;
    if (!describeItem(holder, flags, idOrPopup, text, 0, &described))
        return false;
    if (!placeItem(holder, index, &described)) {
        freeMenuItem(&described);
        return false;
    }
    return true;
}

bool platModifyMenu(MenuHandle menu, uint32_t item, uint32_t flags, uintptr_t idOrPopup,
                    const char* text)
{
    PlatMenuRecord* holder = nullptr;
    int index = 0;
    PlatMenuItem* old = findMenuItem(menu, item, flags, &holder, &index);
    if (!old)
        return false;
    PlatMenuItem described;
    if (!describeItem(holder, flags, idOrPopup, text, old->submenu, &described))
        return false;
    PlatMenuRecord* oldSub = findMenuRecord(old->submenu);
    if (oldSub && old->submenu != described.submenu)
        platDestroyMenu(old->submenu);   // clears the old item's link first
    old = &holder->items[index];
    freeMenuItem(old);
    *old = described;
    PlatMenuRecord* sub = findMenuRecord(described.submenu);
    if (sub)
        sub->parent = holder->handle;
    return true;
}

bool platSetMenuItemText(MenuHandle menu, uint32_t item, uint32_t flags, const char* text)
{
    PlatMenuRecord* holder = nullptr;
    int index = 0;
    PlatMenuItem* found = findMenuItem(menu, item, flags, &holder, &index);
    if (!found || (found->flags & kMfSeparator))
        return false;
    char* copy = strdup(text ? text : "");
    if (!copy)
        return false;
    free(found->text);
    found->text = copy;
    return true;
}

// Takes the item out of its menu; its submenu is destroyed or set free.
static bool takeOutItem(MenuHandle menu, uint32_t item, uint32_t flags, bool destroySubmenu)
{
    PlatMenuRecord* holder = nullptr;
    int index = 0;
    PlatMenuItem* found = findMenuItem(menu, item, flags, &holder, &index);
    if (!found)
        return false;
    PlatMenuItem taken = *found;
    memmove(holder->items + index, holder->items + index + 1,
            sizeof(PlatMenuItem) * (holder->count - index - 1));
    holder->count--;
    PlatMenuRecord* sub = findMenuRecord(taken.submenu);
    if (sub) {
        sub->parent = 0;
        if (destroySubmenu)
            destroyMenuRecord(sub);
    }
    freeMenuItem(&taken);
    return true;
}

bool platRemoveMenu(MenuHandle menu, uint32_t item, uint32_t flags)
{
    return takeOutItem(menu, item, flags, false);
}

bool platDeleteMenu(MenuHandle menu, uint32_t item, uint32_t flags)
{
    return takeOutItem(menu, item, flags, true);
}

// ================================ States ================================

int platCheckMenuItem(MenuHandle menu, uint32_t item, uint32_t flags)
{
    PlatMenuRecord* holder = nullptr;
    int index = 0;
    PlatMenuItem* found = findMenuItem(menu, item, flags, &holder, &index);
    if (!found)
        return -1;
    int previous = (int)(found->flags & kMfChecked);
    found->flags = (found->flags & ~kMfChecked) | (flags & kMfChecked);
    return previous;
}

int platEnableMenuItem(MenuHandle menu, uint32_t item, uint32_t flags)
{
    PlatMenuRecord* holder = nullptr;
    int index = 0;
    PlatMenuItem* found = findMenuItem(menu, item, flags, &holder, &index);
    if (!found)
        return -1;
    const uint32_t enableBits = kMfGrayed | kMfDisabled;
    int previous = (int)(found->flags & enableBits);
    found->flags = (found->flags & ~enableBits) | (flags & enableBits);
    // A bar item's look changed: draw the bar again.
    if (holder->window)
        paintMenuBar(holder->window, -1);
    return previous;
}

int platGetMenuState(MenuHandle menu, uint32_t item, uint32_t flags)
{
    PlatMenuRecord* holder = nullptr;
    int index = 0;
    PlatMenuItem* found = findMenuItem(menu, item, flags, &holder, &index);
    if (!found)
        return -1;
    PlatMenuRecord* sub = findMenuRecord(found->submenu);
    if (sub)
        return (int)((found->flags & 0xFF) | kMfPopup) | ((sub->count & 0xFF) << 8);
    return (int)found->flags;
}

int platGetMenuString(MenuHandle menu, uint32_t item, char* buffer, int size, uint32_t flags)
{
    PlatMenuRecord* holder = nullptr;
    int index = 0;
    PlatMenuItem* found = findMenuItem(menu, item, flags, &holder, &index);
    if (buffer && size > 0)
        buffer[0] = '\0';
    if (!found)
        return 0;
    int length = (int)strlen(found->text);
    if (buffer && size > 0) {
        int copied = length < size - 1 ? length : size - 1;
        memcpy(buffer, found->text, (size_t)copied);
        buffer[copied] = '\0';
        return copied;
    }
    return length;
}

int platGetMenuItemCount(MenuHandle menu)
{
    PlatMenuRecord* record = findMenuRecord(menu);
    return record ? record->count : -1;
}

int32_t platGetMenuItemId(MenuHandle menu, int position)
{
    PlatMenuRecord* record = findMenuRecord(menu);
    if (!record || position < 0 || position >= record->count)
        return -1;
    const PlatMenuItem* item = &record->items[position];
    return item->submenu ? -1 : item->id;
}

MenuHandle platGetSubMenu(MenuHandle menu, int position)
{
    PlatMenuRecord* record = findMenuRecord(menu);
    if (!record || position < 0 || position >= record->count)
        return 0;
    return record->items[position].submenu;
}

bool platSetMenuNumber(MenuHandle menu, int32_t number)
{
    PlatMenuRecord* record = findMenuRecord(menu);
    if (!record)
        return false;
    record->number = number;
    return true;
}

int32_t platGetMenuNumber(MenuHandle menu)
{
    PlatMenuRecord* record = findMenuRecord(menu);
    return record ? record->number : 0;
}

// ================================ Driver queries ================================

// Depth-first search below `menu` for the menu with the number.
static MenuHandle searchMenuNumber(MenuHandle menu, int32_t number, int depth)
{
    PlatMenuRecord* record = findMenuRecord(menu);
    if (!record || depth > kMaxMenuDepth)
        return 0;
    if (record->number == number)
        return menu;
    for (int i = 0; i < record->count; i++) {
        MenuHandle found = searchMenuNumber(record->items[i].submenu, number, depth + 1);
        if (found)
            return found;
    }
    return 0;
}

MenuHandle platHeadlessFindMenu(WindowHandle window, int32_t number)
{
    MenuHandle found = searchMenuNumber(platGetMenu(window), number, 0);
    for (int i = 1; !found && i < gMenuSlotCount; i++)
        if (gMenus[i].handle && gMenus[i].number == number)
            found = gMenus[i].handle;
    return found;
}

int platHeadlessGetMenuItem(MenuHandle menu, int position, PlatMenuItemView* out)
{
    PlatMenuRecord* record = findMenuRecord(menu);
    if (!record || !out || position < 1 || position > record->count)
        return 0;
    const PlatMenuItem* item = &record->items[position - 1];
    memset(out, 0, sizeof(*out));
    strncpy(out->text, item->text, sizeof(out->text) - 1);
    out->id = item->submenu ? -1 : item->id;
    out->enabled = !(item->flags & (kMfGrayed | kMfDisabled));
    out->checked = (item->flags & kMfChecked) != 0;
    out->separator = (item->flags & kMfSeparator) != 0;
    out->submenu = item->submenu;
    return 1;
}
