// Operations on the menus of the program by handle or number, with items addressed by
// 1-based position counted over all items (separators included): the bar's menus put in
// and taken out, item texts, check marks and enable states, run-time items with their
// dynamic command ids, and the texts chosen by the user-interface language. A null menu
// makes each of them do nothing. Called by the menu state updaters and every command
// that changes a menu.
#include "platform/combo_box.h"
#include "platform/menu.h"
#include "platform/message.h"
#include "shell/dialog_items.h"
#include "shell/menus.h"
#include "shell/shell.h"

// Shows the changed bar on the frame window.
static void showBarAgain()
{
    if (gFrameWindow != kNoWindow && gMenuBar)
        platSetMenu(gFrameWindow, gMenuBar);
}

// ==== The bar =============================================================================

int appendMenuToBar(MenuHandle popup)
{
    if (!popup || !gMenuBar)
        return 0;
    MenuRecord record;
    copyMenuRecordByHandle(&record, popup);
    int done = platAppendMenu(gMenuBar, kMfPopup, popup, record.title ? record.title : "");
    showBarAgain();
    return done;
}

// Inserts the popup before the bar item at the 0-based position (-1: at the end) under
// its record title, and shows the bar again.
static int insertIntoBarAt(MenuHandle popup, int position)
{
    if (!popup || !gMenuBar)
        return 0;
    MenuRecord record;
    copyMenuRecordByHandle(&record, popup);
    const char* title = record.title ? record.title : "";
    int done = position < 0
        ? platAppendMenu(gMenuBar, kMfPopup, popup, title)
        : platInsertMenu(gMenuBar, (uint32_t)position, kMfByPosition | kMfPopup, popup, title);
    showBarAgain();
    return done;
}

int insertMenuIntoBar(MenuHandle popup)
{
    return insertIntoBarAt(popup, findSubmenuPosition(gMenuBar, gHelpMenu));
}

int insertMenuIntoBarAgain(MenuHandle popup)
{
    return insertMenuIntoBar(popup);
}

int insertMenuIntoBarBefore(MenuHandle popup, int16_t number)
{
    return insertIntoBarAt(popup, findSubmenuPosition(gMenuBar, findMenuHandleByNumber(number)));
}

int removeMenuFromBar(int16_t number)
{
    int position = findSubmenuPosition(gMenuBar, findMenuHandleByNumber(number));
    if (position < 0)
        return 0;
    int done = platRemoveMenu(gMenuBar, (uint32_t)position, kMfByPosition);
    showBarAgain();
    return done;
}

void redrawMenuBar()
{
    if (gFrameWindow != kNoWindow)
        platDrawMenuBar(gFrameWindow);
}

int appendBarMenuByLanguage(MenuHandle bar, MenuHandle popup, const char* english,
                            const char* korean, const char* chinese)
{
    if (!bar || !popup)
        return 0;
    // Only English, Korean and Chinese titles exist; other codes keep English.
    const char* title = english;
    if (gUiLanguage == kLanguageKorean && korean)
        title = korean;
    else if (gUiLanguage == kLanguageChinese && chinese)
        title = chinese;
    return platAppendMenu(bar, kMfPopup, popup, title ? title : "");
}

// ==== Items ===============================================================================

int appendMenuTextItem(MenuHandle menu, const char* text)
{
    if (!menu)
        return 0;
    if (text && text[0] == '-' && text[1] == 0)
        return platAppendMenu(menu, kMfSeparator, 0, "");
    gNextDynamicCommandId++;
    return platAppendMenu(menu, kMfString, (uintptr_t)gNextDynamicCommandId, text ? text : "");
}

int appendMenuSeparator(MenuHandle menu)
{
    if (!menu)
        return 0;
    return platAppendMenu(menu, kMfSeparator, 0, "");
}

// The language choice of the text helpers: an unknown language code chooses nothing, and
// the helper then changes nothing.
int appendMenuTextByLanguage(MenuHandle menu, const char* english, const char* korean,
                             const char* chinese, const char* japanese)
{
    const char* text = chooseTextByLanguage(english, korean, chinese, japanese);
    return text ? appendMenuTextItem(menu, text) : 0;
}

int setMenuItemTextAt(MenuHandle menu, int position, const char* text)
{
    if (!menu || position < 1 || position > platGetMenuItemCount(menu))
        return 0;
    return platSetMenuItemText(menu, (uint32_t)(position - 1), kMfByPosition, text ? text : "");
}

int setMenuItemTextByLanguage(MenuHandle menu, int position, const char* english,
                              const char* korean, const char* chinese, const char* japanese)
{
    if (isGreenhouseEdition() && gKoreanTextMode && korean)
        return setMenuItemTextAt(menu, position, korean);
    const char* text = chooseTextByLanguage(english, korean, chinese, japanese);
    return text ? setMenuItemTextAt(menu, position, text) : 0;
}

int checkMenuItemAt(MenuHandle menu, int position, int on)
{
    if (!menu || position < 1)
        return 0;
    int32_t id = platGetMenuItemId(menu, position - 1);
    if (id < 0)
        return 0;
    return platCheckMenuItem(menu, (uint32_t)id, kMfByCommand | (on ? kMfChecked : kMfUnchecked)) >= 0;
}

// Sets the enable flags of the items from..to (1-based, both included); returns the
// number changed.
static int setItemRangeState(MenuHandle menu, int from, int to, uint32_t state)
{
    if (!menu)
        return 0;
    int count = platGetMenuItemCount(menu);
    if (to > count)
        to = count;
    int changed = 0;
    for (int position = from < 1 ? 1 : from; position <= to; position++)
        if (platEnableMenuItem(menu, (uint32_t)(position - 1), kMfByPosition | state) >= 0)
            changed++;
    return changed;
}

int enableMenuItemAt(MenuHandle menu, int position)
{
    if (position <= 0)
        return setItemRangeState(menu, 1, platGetMenuItemCount(menu), kMfEnabled);
    return setItemRangeState(menu, position, position, kMfEnabled);
}

int disableMenuItemAt(MenuHandle menu, int position)
{
    if (position <= 0)
        return setItemRangeState(menu, 1, platGetMenuItemCount(menu), kMfGrayed);
    return setItemRangeState(menu, position, position, kMfGrayed);
}

int enableMenuItemRange(MenuHandle menu, int from, int to)
{
    return setItemRangeState(menu, from, to, kMfEnabled);
}

int disableMenuItemRange(MenuHandle menu, int from, int to)
{
    return setItemRangeState(menu, from, to, kMfGrayed);
}

int deleteAllMenuItems(MenuHandle menu)
{
    if (!menu)
        return 0;
    int count = platGetMenuItemCount(menu);
    for (int i = 0; i < count; i++)
        platDeleteMenu(menu, 0, kMfByPosition);
    return count;
}

int addComboText(WindowHandle comboBox, const char* text)
{
    if (comboBox == kNoWindow)
        return 0;
    platSendMessage(comboBox, kCbAddString, 0, (intptr_t)(text ? text : ""));
    return 1;
}

int addComboTextByLanguage(WindowHandle comboBox, const char* english, const char* korean,
                           const char* chinese, const char* japanese)
{
    const char* text = chooseTextByLanguage(english, korean, chinese, japanese);
    return text ? addComboText(comboBox, text) : 0;
}

// ==== Calls kept from an older menu layer =================================================

void noOpMenuCall1() {}
void noOpMenuCall2() {}
void noOpMenuCall3() {}
void noOpMenuCall4() {}
void noOpMenuCall5() {}
void noOpCall5() {}
MenuHandle noOpMenuQuery1() { return 0; }
