// The Divide menu, its item dialogs and the Curve Division tool window: the user's side of
// the division settings (the count N and the weight W = start:end of the next divisions).
// The menu is built at run time from two editable lists; choosing a count or a weight makes
// it current and divides the selected curves at once; Division Items and Weight Items edit
// the lists; Other Weight sets a weight outside them; the window takes N and W typed.
//
// Design notes: the current N and W are the division kernel's gDivisionCount,
// gDivisionStartWeight and gDivisionEndWeight (gDivisionRatio = end / start). The menu's
// item positions move with the list sizes; every build recomputes them and the handler
// compares the chosen position with them. The curves drawn since the last Divide of the
// window are those from gModeStartCurveCount on, the count the drawing modes record.
#include "app/curve_division_menu.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/tables.h"
#include "geometry/curve_commands.h"
#include "geometry/drawing_modes.h"
#include "interaction/edit_mode.h"
#include "interaction/selection_state.h"
#include "model/mesh_objects.h"
#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/message.h"
#include "platform/static_control.h"
#include "platform/window.h"
#include "shell/drawing_port.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "shell/windows.h"

// ==== Globals ===============================================================================

int16_t gDivisionList[kDivisionListCapacity];     // set by setDivisionDefaults
int16_t gDivisionListCount = 0;
int16_t gCurrentDivisionEntry = 0;
double gWeightList[kDivisionListCapacity][2];      // set by setDivisionDefaults
int16_t gWeightListCount = 0;
int16_t gCurrentWeightEntry = 0;
double gCustomWeightStart = -1.0;                  // not set
double gCustomWeightEnd = 1.0;
int16_t gDivisionWindowCount = 0;                  // not set
uint8_t gApplyDivisionAsWhole = 0;
uint8_t gApplyToNewCurves = 0;
WindowHandle gCurveDivisionWindow = kNoWindow;
int16_t gDivideSmartPosition = 0;                  // computed by buildDivideMenu
int16_t gOtherWeightPosition = 0;

// Further positions of the built menu.
static int16_t sLastDivisionPosition = 0;
static int16_t sFirstWeightPosition = 0;
static int16_t sLastWeightPosition = 0;
static int16_t sReverseWeightPosition = 0;
static int16_t sDivisionItemsPosition = 0;
static int16_t sWeightItemsPosition = 0;

const int16_t kDivideItem = 1;       // " Divide": the Curve Division window
const int16_t kDivideNoneItem = 3;   // " Divide None"
const int16_t kFirstDivisionItem = 4; // the first count

static const char kInvalidMenuSettings[] = "Invalid division menu settings.";

// ==== Start-up values =======================================================================

void setDivisionDefaults()
{
    const int16_t counts[] = {1, 2, 3, 4, 6, 8, 10, 20};
    gDivisionListCount = (int16_t)(sizeof counts / sizeof counts[0]);
    for (int i = 0; i < gDivisionListCount; i++)
        gDivisionList[i] = counts[i];
    gCurrentDivisionEntry = 4;
    gDivisionCount = gDivisionList[gCurrentDivisionEntry];
    gWeightListCount = 4;
    for (int i = 0; i < gWeightListCount; i++) {
        gWeightList[i][0] = 1.0;
        gWeightList[i][1] = (double)(i + 1);
    }
    gCurrentWeightEntry = 0;
    gDivisionStartWeight = 1.0;
    gDivisionEndWeight = 1.0;
    gDivisionRatio = 1.0;
    gCustomWeightStart = -1.0;
    gDivisionWindowCount = 0;
}

// ==== Texts =================================================================================

// The menu text of a division count by language.
static void divisionItemTexts(int16_t count, char english[32], char japanese[32], char chinese[32])
{
    if (count >= 1 && count <= 9) {
        std::snprintf(english, 32, " Divide &%d", count);
        std::snprintf(japanese, 32, " 分割 &%d", count);
    } else if (count == 10) {
        std::snprintf(english, 32, " Divide 1&0");
        std::snprintf(japanese, 32, " 分割 1&0");
    } else {
        std::snprintf(english, 32, " Divide %d", count);
        std::snprintf(japanese, 32, " 分割 %d", count);
    }
    std::snprintf(chinese, 32, " 分割 %d", count);
}

static void weightItemText(int index, char text[48])
{
    std::snprintf(text, 48, " W= %g:%g", gWeightList[index][0], gWeightList[index][1]);
}

// Appends a fixed item in the interface language (Korean shows the English text).
static void appendFixedItem(MenuHandle menu, const char* english, const char* japanese, const char* chinese)
{
    appendMenuTextByLanguage(menu, english, english, chinese, japanese);
}

// ==== Building and refreshing the menu ======================================================

// The positions of the layout for the list sizes.
static void computeDividePositions()
{
    const int16_t d = gDivisionListCount, w = gWeightListCount;
    sLastDivisionPosition = (int16_t)(3 + d);
    gDivideSmartPosition = (int16_t)(4 + d);
    sFirstWeightPosition = (int16_t)(6 + d);
    sLastWeightPosition = (int16_t)(5 + d + w);
    gOtherWeightPosition = (int16_t)(6 + d + w);
    sReverseWeightPosition = (int16_t)(7 + d + w);
    sDivisionItemsPosition = (int16_t)(9 + d + w);
    sWeightItemsPosition = (int16_t)(10 + d + w);
}

// The current weight is the Other Weight (its marker is the Other Weight's position, which
// lies past the weight entries however the lists change).
static bool isOtherWeightCurrent()
{
    return gCurrentWeightEntry < 0 || gCurrentWeightEntry >= gWeightListCount;
}

// The count or weight item: appended empty, then given its text.
static void appendListItem(MenuHandle menu, const char* english, const char* japanese, const char* chinese,
                           bool countItem)
{
    appendMenuTextItem(menu, "");
    int position = platGetMenuItemCount(menu);
    if (countItem && gUiLanguage == kLanguageKorean)
        return; // the count items get no text in Korean
    const char* text = chooseTextByLanguage(english, english, chinese, japanese);
    setMenuItemTextAt(menu, position, text ? text : english);
}

void buildDivideMenu()
{
    MenuHandle menu = gDivideMenu;
    if (!menu)
        return;
    computeDividePositions();
    if (isOtherWeightCurrent())
        gCurrentWeightEntry = gOtherWeightPosition;
    deleteAllMenuItems(menu);
    appendFixedItem(menu, " Divide", " 分割", " 分割");
    appendMenuSeparator(menu);
    appendFixedItem(menu, " Divide None", " 分割 0", " 不分割");
    for (int i = 0; i < gDivisionListCount; i++) {
        char english[32], japanese[32], chinese[32];
        divisionItemTexts(gDivisionList[i], english, japanese, chinese);
        appendListItem(menu, english, japanese, chinese, true);
    }
    appendFixedItem(menu, " Divide Smart", " 自動 分割", " 自动分割");
    appendMenuSeparator(menu);
    for (int i = 0; i < gWeightListCount; i++) {
        char text[48];
        weightItemText(i, text);
        appendListItem(menu, text, text, text, false);
    }
    appendFixedItem(menu, " Other Weight...", " その他 割合...", " 其他加权值...");
    appendFixedItem(menu, " Reverse Weight", " 割合 反?", " 反向加权值");
    appendMenuSeparator(menu);
    appendFixedItem(menu, " Division Items...", " 分割数の設定...", "  分割项目...");
    appendFixedItem(menu, " Weight Items...", " 割合の設定...", " 加权值项目...");
    for (int p = kFirstDivisionItem; p <= sLastDivisionPosition; p++)
        checkMenuItemAt(menu, p, 0);
    for (int p = sFirstWeightPosition; p <= gOtherWeightPosition; p++)
        checkMenuItemAt(menu, p, 0);
    checkMenuItemAt(menu, kFirstDivisionItem + gCurrentDivisionEntry, 1);
    if (isOtherWeightCurrent())
        checkMenuItemAt(menu, gOtherWeightPosition, 1);
    else
        checkMenuItemAt(menu, sFirstWeightPosition + gCurrentWeightEntry, 1);
    if (gSelectedCurvesDivided)
        enableMenuItemAt(menu, sReverseWeightPosition);
    else
        disableMenuItemAt(menu, sReverseWeightPosition);
}

void refreshDivideMenu()
{
    refreshCurveSelectionFlags();
    MenuHandle menu = getMenuHandle(kDivideMenu);
    if (!menu || platGetMenuItemCount(menu) == 0)
        return;
    if (gSelectedCurvesDivided)
        enableMenuItemAt(menu, sReverseWeightPosition);
    else
        disableMenuItemAt(menu, sReverseWeightPosition);
    setMenuItemTextAt(menu, kDivideItem, isKeyDown(kKeyCtrl) ? "Divide by control points" : "Divide");
}

// ==== The menu's handler ====================================================================

// Divides the selected curves by the current settings: together with Alt held.
static void divideByCurrentSettings()
{
    if (isKeyDown(kKeyAlt))
        redivideSelectedCurves();
    else
        redivideCurvesCommand();
}

static void chooseDivisionItem(int16_t position)
{
    MenuHandle menu = gDivideMenu;
    checkMenuItemAt(menu, kFirstDivisionItem + gCurrentDivisionEntry, 0);
    checkMenuItemAt(menu, position, 1);
    gCurrentDivisionEntry = (int16_t)(position - kFirstDivisionItem);
    gDivisionCount = gDivisionList[gCurrentDivisionEntry];
    divideByCurrentSettings();
}

static void chooseWeightItem(int16_t position)
{
    MenuHandle menu = gDivideMenu;
    if (!isOtherWeightCurrent())
        checkMenuItemAt(menu, sFirstWeightPosition + gCurrentWeightEntry, 0);
    checkMenuItemAt(menu, gOtherWeightPosition, 0);
    checkMenuItemAt(menu, position, 1);
    gCurrentWeightEntry = (int16_t)(position - sFirstWeightPosition);
    gDivisionStartWeight = gWeightList[gCurrentWeightEntry][0];
    gDivisionEndWeight = gWeightList[gCurrentWeightEntry][1];
    gDivisionRatio = gDivisionEndWeight / gDivisionStartWeight;
    divideByCurrentSettings();
}

void handleDivideMenu(int16_t position)
{
    if (position == kDivideItem) {
        if (isKeyDown(kKeyCtrl))
            divideCurvesByControlPoints();
        else
            openCurveDivisionWindow();
    } else if (position == kDivideNoneItem) {
        undivideSelectedCurves();
    } else if (position == gDivideSmartPosition) {
        smartDivideSelectedCurves();
    } else if (position == gOtherWeightPosition) {
        chooseOtherWeight();
    } else if (position == sReverseWeightPosition) {
        reverseSelectedCurveGrading();
    } else if (position == sDivisionItemsPosition) {
        editDivisionItems();
    } else if (position == sWeightItemsPosition) {
        editWeightItems();
    } else if (position >= kFirstDivisionItem && position <= sLastDivisionPosition) {
        chooseDivisionItem(position);
    } else if (position >= sFirstWeightPosition && position <= sLastWeightPosition) {
        chooseWeightItem(position);
    }
}

// ==== Dialog templates ======================================================================

const uint32_t kFieldStyle = kEsAutoHScroll | kWsBorder | kWsTabStop;
const uint32_t kListStyle = kLbsNotify | kWsBorder | kWsVScroll | kWsTabStop;
const uint32_t kPushStyle = kBsPushButton | kWsTabStop;
const uint32_t kDefaultStyle = kBsDefPushButton | kWsTabStop;

static const PlatDialogItem kDivisionItemsItems[] = {
    {kClassStatic, 9999, "Division Items", kSsLeft, 7, 5, 120, 10},
    {kClassListBox, 5, nullptr, kListStyle, 7, 18, 80, 90},
    {kClassEdit, 12, "", kFieldStyle, 92, 18, 40, 12},
    {kClassButton, 3, "New", kPushStyle, 92, 36, 40, 14},
    {kClassButton, 4, "Remove", kPushStyle, 92, 54, 40, 14},
    {kClassButton, 1, "OK", kDefaultStyle, 92, 76, 40, 14},
    {kClassButton, 2, "Cancel", kPushStyle, 92, 94, 40, 14},
};

static const PlatDialogItem kWeightItemsItems[] = {
    {kClassStatic, 9999, "Weight Items", kSsLeft, 7, 5, 120, 10},
    {kClassListBox, 5, nullptr, kListStyle, 7, 18, 80, 90},
    {kClassEdit, 12, "", kFieldStyle, 92, 18, 20, 12},
    {kClassStatic, 65535, ":", kSsLeft, 113, 20, 4, 10},
    {kClassEdit, 13, "", kFieldStyle, 118, 18, 20, 12},
    {kClassButton, 3, "New", kPushStyle, 92, 36, 46, 14},
    {kClassButton, 4, "Remove", kPushStyle, 92, 54, 46, 14},
    {kClassButton, 1, "OK", kDefaultStyle, 92, 76, 46, 14},
    {kClassButton, 2, "Cancel", kPushStyle, 92, 94, 46, 14},
};

static const PlatDialogItem kOtherWeightItems[] = {
    {kClassStatic, 9999, "Other Weight", kSsLeft, 7, 5, 120, 10},
    {kClassStatic, 65535, "Ratio, W = ", kSsLeft, 7, 22, 42, 10},
    {kClassEdit, 3, "", kFieldStyle, 50, 20, 30, 12},
    {kClassStatic, 65535, ":", kSsLeft, 82, 22, 4, 10},
    {kClassEdit, 4, "", kFieldStyle, 88, 20, 30, 12},
    {kClassButton, 1, "O.K.", kDefaultStyle, 7, 40, 50, 14},
    {kClassButton, 2, "Cancel", kPushStyle, 68, 40, 50, 14},
};

static const PlatDialogItem kCurveDivisionItems[] = {
    {kClassStatic, 65535, "No. of divisions, N=", kSsLeft, 10, 5, 70, 12},
    {kClassEdit, 9, "", kFieldStyle, 80, 5, 25, 12},
    {kClassButton, 10, "\u25B2", kPushStyle, 106, 5, 9, 12},
    {kClassButton, 11, "\u25BC", kPushStyle, 116, 5, 9, 12},
    {kClassStatic, 65535, "Division weight, W=", kSsLeft, 10, 18, 70, 12},
    {kClassEdit, 7, "", kFieldStyle, 80, 18, 20, 12},
    {kClassStatic, 65535, ":", kSsLeft, 102, 18, 5, 12},
    {kClassEdit, 8, "", kFieldStyle, 105, 18, 20, 12},
    {kClassButton, 6, "Apply to all new curves", kBsCheckBox | kWsTabStop, 10, 30, 90, 10},
    {kClassButton, 5, "Apply as a whole", kBsCheckBox | kWsTabStop, 10, 42, 80, 10},
    {kClassButton, 2, "Undivide", kPushStyle, 90, 47, 35, 12},
    {kClassButton, 4, "Get", kPushStyle, 10, 62, 35, 12},
    {kClassButton, 3, "Reverse", kPushStyle, 50, 62, 35, 12},
    {kClassButton, 1, "Divide", kDefaultStyle, 90, 62, 35, 12},
};

#define ITEM_COUNT(items) ((int)(sizeof items / sizeof items[0]))

static const PlatDialogTemplate kDivisionTemplates[] = {
    {kDivisionItemsDialog, kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsCentre, "Division Items",
     "MS Sans Serif", 8, 140, 114, kDivisionItemsItems, ITEM_COUNT(kDivisionItemsItems)},
    {kWeightItemsDialog, kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsCentre, "Weight Items",
     "MS Sans Serif", 8, 146, 114, kWeightItemsItems, ITEM_COUNT(kWeightItemsItems)},
    {kOtherWeightDialog, kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsCentre, "Other Weight",
     "MS Sans Serif", 8, 126, 60, kOtherWeightItems, ITEM_COUNT(kOtherWeightItems)},
    {kCurveDivisionWindowTemplate, kWsPopup | kWsCaption | kWsSysMenu, "Curve Division", "MS Sans Serif", 8,
     135, 80, kCurveDivisionItems, ITEM_COUNT(kCurveDivisionItems)},
};

static void closeWindowByPanel(int16_t)
{
    closeCurveDivisionWindow();
}

// Registers the templates and the window's routes, once.
static void registerDivisionDialogs()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    platRegisterDialogTemplates(kDivisionTemplates, ITEM_COUNT(kDivisionTemplates));
    addToolWindowRoute(&gCurveDivisionWindow, [](WindowHandle, int16_t id, int16_t notification) {
        // The fields are read once per change of their text.
        if ((id == 7 || id == 8 || id == 9) && notification != kEnChange)
            return;
        handleCurveDivisionWindowCommand(id);
    });
    addPanelCloseRoute(&gCurveDivisionWindow, closeWindowByPanel);
}

// The routines of one modal item dialog and its number fields.
struct ItemDialogRoutines {
    void (*init)(WindowHandle dialog);
    int (*command)(WindowHandle dialog, int32_t id);
    int32_t fields[2]; // ids of the fields (read once per change of their text)
};

static const ItemDialogRoutines* sRunningDialog = nullptr; // the routines of the dialog that runs
static uint8_t sFillingDialog = 0; // the dialog's controls are being filled: their notices are ours

static intptr_t itemDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t)
{
    if (!sRunningDialog)
        return 0;
    if (message == kMsgInitDialog) {
        sFillingDialog = 1;
        sRunningDialog->init(dialog);
        sFillingDialog = 0;
        return 1;
    }
    if (message != kMsgCommand || sFillingDialog)
        return 0;
    int32_t id = (int32_t)(wParam & 0xFFFF);
    int notification = (int)(wParam >> 16);
    bool field = id == sRunningDialog->fields[0] || id == sRunningDialog->fields[1];
    if (field && notification != kEnChange)
        return 1; // a field is read once per change of its text
    int result = sRunningDialog->command(dialog, id);
    if (result != 0)
        platEndDialog(dialog, result);
    return 1;
}

// Runs an item dialog modally; its result (1 OK, -1 Cancel, 0 when it could not run).
static intptr_t runItemDialog(int32_t templateId, const ItemDialogRoutines* routines)
{
    registerDivisionDialogs();
    sRunningDialog = routines;
    intptr_t result = platDialogBox(templateId, gFrameWindow, itemDialogProc, 0);
    sRunningDialog = nullptr;
    return result;
}

// Sets the text of a field quietly (its change notice is not ours to read).
static void setFieldQuietly(WindowHandle dialog, int32_t item, const char* text)
{
    uint8_t filling = sFillingDialog;
    sFillingDialog = 1;
    setDialogItemText(dialog, item, text);
    sFillingDialog = filling;
}

static void setNumberFieldQuietly(WindowHandle dialog, int32_t item, double value, bool positiveOnly)
{
    char text[32] = "";
    if (!positiveOnly || value > 0.0)
        std::snprintf(text, sizeof text, "%g", value);
    setFieldQuietly(dialog, item, text);
}

static WindowHandle listOf(WindowHandle dialog)
{
    return platGetDlgItem(dialog, 5);
}

// ==== Division Items ========================================================================

// The saved copy of one run of an item dialog.
struct SavedDivisionList {
    int16_t list[kDivisionListCapacity];
    double weights[kDivisionListCapacity][2];
    int16_t count;
    int16_t current;
    int16_t divisionCount;
    int16_t position; // Divide Smart (divisions) or Other Weight (weights)
};
static SavedDivisionList sSaved;

static void divisionLineText(int16_t count, char text[32])
{
    const bool empty = count <= 0;
    if (gUiLanguage == kLanguageJapanese || gUiLanguage == kLanguageChinese)
        std::snprintf(text, 32, empty ? " 分割 " : " 分割 %d", count);
    else
        std::snprintf(text, 32, empty ? " Divide " : " Divide %d", count);
}

// The caret entry of the list box becomes current; its count is shown in field 12.
static void takeDivisionItemFromList(WindowHandle dialog)
{
    intptr_t caret = platSendMessage(listOf(dialog), kLbGetCurSel, 0, 0);
    if (caret >= 0 && caret < gDivisionListCount)
        gCurrentDivisionEntry = (int16_t)caret;
    int16_t count = gDivisionListCount > 0 ? gDivisionList[gCurrentDivisionEntry] : 0;
    char text[16] = "";
    if (count > 0)
        std::snprintf(text, sizeof text, "%d", count);
    setFieldQuietly(dialog, 12, text);
}

static void selectListLine(WindowHandle dialog, int16_t index)
{
    platSendMessage(listOf(dialog), kLbSetCurSel, (uintptr_t)index, 0);
}

void initDivisionItemsDialog(WindowHandle dialog)
{
    std::memcpy(sSaved.list, gDivisionList, sizeof gDivisionList);
    sSaved.count = gDivisionListCount;
    sSaved.current = gCurrentDivisionEntry;
    sSaved.divisionCount = gDivisionCount;
    sSaved.position = gDivideSmartPosition;
    WindowHandle list = listOf(dialog);
    platSendMessage(list, kLbResetContent, 0, 0);
    for (int i = 0; i < gDivisionListCount; i++) {
        char text[32];
        divisionLineText(gDivisionList[i], text);
        platSendMessage(list, kLbInsertString, (uintptr_t)i, (intptr_t)text);
    }
    selectListLine(dialog, gCurrentDivisionEntry);
    takeDivisionItemFromList(dialog);
}

static void insertDivisionItem(WindowHandle dialog)
{
    if (gDivisionListCount >= kDivisionListCapacity)
        return; // the list is full
    int16_t at = gDivisionListCount == 0 ? 0 : (int16_t)(gCurrentDivisionEntry + 1);
    for (int i = gDivisionListCount; i > at; i--)
        gDivisionList[i] = gDivisionList[i - 1];
    gDivisionList[at] = 0;
    gDivisionListCount++;
    gDivideSmartPosition++;
    gCurrentDivisionEntry = at;
    char text[32];
    divisionLineText(0, text);
    platSendMessage(listOf(dialog), kLbInsertString, (uintptr_t)at, (intptr_t)text);
    selectListLine(dialog, at);
    takeDivisionItemFromList(dialog);
}

static void removeDivisionItem(WindowHandle dialog)
{
    if (gDivisionListCount <= 0)
        return; // nothing to remove
    int16_t at = gCurrentDivisionEntry;
    for (int i = at; i < gDivisionListCount - 1; i++)
        gDivisionList[i] = gDivisionList[i + 1];
    gDivisionListCount--;
    gDivideSmartPosition--;
    platSendMessage(listOf(dialog), kLbDeleteString, (uintptr_t)at, 0);
    if (gCurrentDivisionEntry >= gDivisionListCount && gCurrentDivisionEntry > 0)
        gCurrentDivisionEntry--;
    selectListLine(dialog, gCurrentDivisionEntry);
    takeDivisionItemFromList(dialog);
}

// Rewrites the list box line of the current entry and selects it.
static void rewriteListLine(WindowHandle dialog, const char* text)
{
    WindowHandle list = listOf(dialog);
    platSendMessage(list, kLbDeleteString, (uintptr_t)gCurrentDivisionEntry, 0);
    platSendMessage(list, kLbInsertString, (uintptr_t)gCurrentDivisionEntry, (intptr_t)text);
    selectListLine(dialog, gCurrentDivisionEntry);
}

int handleDivisionItemsCommand(WindowHandle dialog, int32_t id)
{
    switch (id) {
    case 1:
        for (int i = 0; i < gDivisionListCount; i++) {
            if (gDivisionList[i] < 1 || gDivisionList[i] > 999) {
                showNotice(kInvalidMenuSettings);
                gCurrentDivisionEntry = (int16_t)i;
                selectListLine(dialog, gCurrentDivisionEntry);
                takeDivisionItemFromList(dialog);
                return 0;
            }
        }
        return 1;
    case 2:
        return -1;
    case 3:
        insertDivisionItem(dialog);
        return 0;
    case 4:
        removeDivisionItem(dialog);
        return 0;
    case 5:
        takeDivisionItemFromList(dialog);
        return 0;
    case 12: {
        int16_t count = 0;
        if (gDivisionListCount > 0 && getDialogItemShortInRange(dialog, 12, 1, 4000, &count)) {
            gDivisionList[gCurrentDivisionEntry] = count;
            char text[32];
            divisionLineText(count, text);
            rewriteListLine(dialog, text);
        }
        return 0;
    }
    default:
        return 0;
    }
}

// Sorts the counts, drops repeats and makes the entry of the current count current; true
// when the list differs from the saved copy.
static bool normaliseDivisionItems()
{
    if (gDivisionListCount > 0)
        gDivisionCount = gDivisionList[gCurrentDivisionEntry];
    for (int i = 0; i < gDivisionListCount; i++)
        for (int j = i + 1; j < gDivisionListCount; j++)
            if (gDivisionList[j] < gDivisionList[i]) {
                int16_t t = gDivisionList[i];
                gDivisionList[i] = gDivisionList[j];
                gDivisionList[j] = t;
            }
    for (int i = gDivisionListCount - 1; i >= 1; i--) {
        if (gDivisionList[i] != gDivisionList[i - 1])
            continue;
        for (int j = i; j < gDivisionListCount - 1; j++)
            gDivisionList[j] = gDivisionList[j + 1];
        gDivisionListCount--;
    }
    for (int i = 0; i < gDivisionListCount; i++)
        if (gDivisionList[i] == gDivisionCount) {
            gCurrentDivisionEntry = (int16_t)i;
            break;
        }
    if (gDivisionListCount != sSaved.count)
        return true;
    for (int i = 0; i < gDivisionListCount; i++)
        if (gDivisionList[i] != sSaved.list[i])
            return true;
    return false;
}

void editDivisionItems()
{
    static const ItemDialogRoutines routines = {initDivisionItemsDialog, handleDivisionItemsCommand, {12, 12}};
    intptr_t result = runItemDialog(kDivisionItemsDialog, &routines);
    if (result == 1 && normaliseDivisionItems()) {
        buildDivideMenu();
        return;
    }
    std::memcpy(gDivisionList, sSaved.list, sizeof gDivisionList);
    gDivisionListCount = sSaved.count;
    gCurrentDivisionEntry = sSaved.current;
    gDivisionCount = sSaved.divisionCount;
    gDivideSmartPosition = sSaved.position;
}

// ==== Weight Items ==========================================================================

static void weightLineText(int index, char text[48])
{
    if (gWeightList[index][0] <= 0.0 || gWeightList[index][1] <= 0.0)
        std::snprintf(text, 48, " W=  ");
    else
        weightItemText(index, text);
}

// The caret entry becomes current; its start and end are shown in fields 12 and 13.
static void takeWeightItemFromList(WindowHandle dialog)
{
    intptr_t caret = platSendMessage(listOf(dialog), kLbGetCurSel, 0, 0);
    if (caret >= 0 && caret < gWeightListCount)
        gCurrentWeightEntry = (int16_t)caret;
    if (gCurrentWeightEntry < 0 || gCurrentWeightEntry >= gWeightListCount) {
        setFieldQuietly(dialog, 12, "");
        setFieldQuietly(dialog, 13, "");
        return;
    }
    setNumberFieldQuietly(dialog, 12, gWeightList[gCurrentWeightEntry][0], true);
    setNumberFieldQuietly(dialog, 13, gWeightList[gCurrentWeightEntry][1], true);
}

void initWeightItemsDialog(WindowHandle dialog)
{
    std::memcpy(sSaved.weights, gWeightList, sizeof gWeightList);
    sSaved.count = gWeightListCount;
    sSaved.current = gCurrentWeightEntry;
    sSaved.position = gOtherWeightPosition;
    WindowHandle list = listOf(dialog);
    platSendMessage(list, kLbResetContent, 0, 0);
    for (int i = 0; i < gWeightListCount; i++) {
        char text[48];
        weightLineText(i, text);
        platSendMessage(list, kLbInsertString, (uintptr_t)i, (intptr_t)text);
    }
    if (!isOtherWeightCurrent())
        selectListLine(dialog, gCurrentWeightEntry);
    takeWeightItemFromList(dialog);
}

static void insertWeightItem(WindowHandle dialog)
{
    if (gCurrentWeightEntry >= gWeightListCount || gWeightListCount >= kDivisionListCapacity)
        return;
    int16_t old = gCurrentWeightEntry;
    for (int i = gWeightListCount; i > old; i--) {
        gWeightList[i][0] = gWeightList[i - 1][0];
        gWeightList[i][1] = gWeightList[i - 1][1];
    }
    gWeightListCount++;
    gOtherWeightPosition++;
    gCurrentWeightEntry = (int16_t)(old + 1);
    char text[48];
    weightLineText(gCurrentWeightEntry, text);
    platSendMessage(listOf(dialog), kLbInsertString, (uintptr_t)gCurrentWeightEntry, (intptr_t)text);
    selectListLine(dialog, gCurrentWeightEntry);
    takeWeightItemFromList(dialog);
}

static void removeWeightItem(WindowHandle dialog)
{
    if (gWeightListCount <= 0 || gCurrentWeightEntry >= gWeightListCount)
        return;
    int16_t at = gCurrentWeightEntry;
    for (int i = at; i < gWeightListCount - 1; i++) {
        gWeightList[i][0] = gWeightList[i + 1][0];
        gWeightList[i][1] = gWeightList[i + 1][1];
    }
    gWeightListCount--;
    gOtherWeightPosition--;
    platSendMessage(listOf(dialog), kLbDeleteString, (uintptr_t)at, 0);
    if (gCurrentWeightEntry >= gWeightListCount && gCurrentWeightEntry > 0)
        gCurrentWeightEntry--;
    selectListLine(dialog, gCurrentWeightEntry);
    takeWeightItemFromList(dialog);
}

// Fields 12 and 13: the start or end of the current entry, and of the current weight.
static void readWeightItemField(WindowHandle dialog, int32_t id)
{
    double value = 0.0;
    if (gCurrentWeightEntry < 0 || gCurrentWeightEntry >= gWeightListCount ||
        !getDialogItemNumber(dialog, id, &value))
        return;
    int end = id == 13 ? 1 : 0;
    gWeightList[gCurrentWeightEntry][end] = value;
    if (end)
        gDivisionEndWeight = value;
    else
        gDivisionStartWeight = value;
    if (gDivisionStartWeight != 0.0)
        gDivisionRatio = gDivisionEndWeight / gDivisionStartWeight;
    char text[48];
    weightLineText(gCurrentWeightEntry, text);
    WindowHandle list = listOf(dialog);
    platSendMessage(list, kLbDeleteString, (uintptr_t)gCurrentWeightEntry, 0);
    platSendMessage(list, kLbInsertString, (uintptr_t)gCurrentWeightEntry, (intptr_t)text);
    selectListLine(dialog, gCurrentWeightEntry);
}

int handleWeightItemsCommand(WindowHandle dialog, int32_t id)
{
    switch (id) {
    case 1:
        for (int i = 0; i < gWeightListCount; i++)
            if (gWeightList[i][0] <= 0.0 || gWeightList[i][1] <= 0.0) {
                showNotice(kInvalidMenuSettings);
                return 0;
            }
        return 1;
    case 2: return -1;
    case 3: insertWeightItem(dialog); return 0;
    case 4: removeWeightItem(dialog); return 0;
    case 5: takeWeightItemFromList(dialog); return 0;
    case 12: case 13: readWeightItemField(dialog, id); return 0;
    default: return 0;
    }
}

static double weightRatio(int index)
{
    return gWeightList[index][1] / gWeightList[index][0];
}

// Sorts the weights by ratio, drops those whose ratio repeats the one before within 1e-6
// and makes the entry of the current ratio current; true when the list changed.
static bool normaliseWeightItems()
{
    if (gCurrentWeightEntry >= 0 && gCurrentWeightEntry < gWeightListCount)
        gDivisionRatio = weightRatio(gCurrentWeightEntry);
    for (int i = 0; i < gWeightListCount; i++)
        for (int j = i + 1; j < gWeightListCount; j++)
            if (weightRatio(j) < weightRatio(i))
                for (int k = 0; k < 2; k++) {
                    double t = gWeightList[i][k];
                    gWeightList[i][k] = gWeightList[j][k];
                    gWeightList[j][k] = t;
                }
    for (int i = gWeightListCount - 1; i >= 1; i--) {
        if (weightRatio(i) - weightRatio(i - 1) >= 1e-6)
            continue;
        for (int j = i; j < gWeightListCount - 1; j++) {
            gWeightList[j][0] = gWeightList[j + 1][0];
            gWeightList[j][1] = gWeightList[j + 1][1];
        }
        gWeightListCount--;
    }
    for (int i = 0; i < gWeightListCount; i++)
        if (std::fabs(weightRatio(i) - gDivisionRatio) < 1e-6) {
            gCurrentWeightEntry = (int16_t)i;
            break;
        }
    if (gWeightListCount != sSaved.count)
        return true;
    for (int i = 0; i < gWeightListCount; i++)
        for (int k = 0; k < 2; k++)
            if (std::fabs(gWeightList[i][k] - sSaved.weights[i][k]) > 1e-6)
                return true;
    return false;
}

void editWeightItems()
{
    static const ItemDialogRoutines routines = {initWeightItemsDialog, handleWeightItemsCommand, {12, 13}};
    intptr_t result = runItemDialog(kWeightItemsDialog, &routines);
    if (result == 1 && normaliseWeightItems()) {
        buildDivideMenu();
        return;
    }
    std::memcpy(gWeightList, sSaved.weights, sizeof gWeightList);
    gWeightListCount = sSaved.count;
    gCurrentWeightEntry = sSaved.current;
    gOtherWeightPosition = sSaved.position;
}

// ==== Other Weight ==========================================================================

static double sOtherWeight[2] = {1.0, 1.0}; // the two fields of one run of the dialog

void initOtherWeightDialog(WindowHandle dialog)
{
    if (gCustomWeightStart <= 0.0) {
        sOtherWeight[0] = gDivisionStartWeight;
        sOtherWeight[1] = gDivisionEndWeight;
    } else {
        sOtherWeight[0] = gCustomWeightStart;
        sOtherWeight[1] = gCustomWeightEnd;
    }
    setNumberFieldQuietly(dialog, 3, sOtherWeight[0], false);
    setNumberFieldQuietly(dialog, 4, sOtherWeight[1], false);
}

int handleOtherWeightCommand(WindowHandle dialog, int32_t id)
{
    switch (id) {
    case 1:
        for (double value : sOtherWeight)
            if (value < 1e-5 || value > 100000.0) {
                showNotice("Invalid division weight.");
                return 0;
            }
        return 1;
    case 2:
        return -1;
    case 3: case 4: {
        double value = 0.0;
        if (getDialogItemNumber(dialog, id, &value))
            sOtherWeight[id - 3] = value;
        return 0;
    }
    default:
        return 0;
    }
}

void chooseOtherWeight()
{
    static const ItemDialogRoutines routines = {initOtherWeightDialog, handleOtherWeightCommand, {3, 4}};
    if (runItemDialog(kOtherWeightDialog, &routines) != 1)
        return;
    gCustomWeightStart = sOtherWeight[0];
    gCustomWeightEnd = sOtherWeight[1];
    gDivisionStartWeight = sOtherWeight[0];
    gDivisionEndWeight = sOtherWeight[1];
    gDivisionRatio = gDivisionEndWeight / gDivisionStartWeight;
    gCurrentWeightEntry = gOtherWeightPosition;
    for (int p = sFirstWeightPosition; p <= sLastWeightPosition; p++)
        checkMenuItemAt(gDivideMenu, p, 0);
    checkMenuItemAt(gDivideMenu, gOtherWeightPosition, 1);
    redivideCurvesCommand();
}

// ==== The Curve Division window =============================================================

void openCurveDivisionWindow()
{
    if (gCurveDivisionWindow != kNoWindow) {
        platBringWindowToTop(gCurveDivisionWindow);
        return;
    }
    registerDivisionDialogs();
    gCurveDivisionWindow = openPanelDialog(kCurveDivisionWindowTemplate, "Curve Division", &gPlaceViewTopRight);
    if (gCurveDivisionWindow == kNoWindow)
        return;
    gApplyToNewCurves = 0;
    gUndoAvailable = 0;
    if (gDivisionWindowCount == 0)
        gDivisionWindowCount = gDivisionCount;
    if (gCustomWeightStart < 1e-6) {
        gCustomWeightStart = gDivisionStartWeight;
        gCustomWeightEnd = gDivisionEndWeight;
    }
    setEditMode(kEditModeSelectCurve);
    refreshCurveDivisionWindow();
}

void refreshCurveDivisionWindow()
{
    WindowHandle window = gCurveDivisionWindow;
    if (window == kNoWindow)
        return;
    refreshCurveSelectionFlags();
    setDialogCheckBox(window, 5, gApplyDivisionAsWhole);
    setDialogCheckBox(window, 6, gApplyToNewCurves);
    setDialogItemInt(window, 9, gDivisionWindowCount);
    setDialogItemNumber(window, 7, gCustomWeightStart);
    setDialogItemNumber(window, 8, gCustomWeightEnd);
    auto setEnabled = [window](int32_t item, bool on) {
        if (on)
            enableDialogItem(window, item);
        else
            disableDialogItem(window, item);
    };
    if (isCurveDrawMode(gEditMode)) {
        setEnabled(6, true);
        setEnabled(4, false);
        setEnabled(3, gSelectedCurvesDivided != 0);
        setEnabled(2, gSelectedCurvesDivided != 0);
    } else if (gEditMode == kEditModeSelectCurve) {
        setEnabled(6, false);
        setEnabled(3, gSelectedCurvesDivided != 0);
        setEnabled(2, gSelectedCurvesDivided != 0);
        setEnabled(4, gSelectedCurvesDivided != 0);
    } else {
        const int32_t off[] = {6, 1, 3, 2, 4};
        for (int32_t item : off)
            setEnabled(item, false);
        return;
    }
    setEnabled(1, gCurvesSelected != 0);
}

void closeCurveDivisionWindow()
{
    if (gCurveDivisionWindow == kNoWindow)
        return;
    destroyWindowQuietly(gCurveDivisionWindow);
    if (gCurrentToolPanel == gCurveDivisionWindow)
        gCurrentToolPanel = kNoWindow;
    gCurveDivisionWindow = kNoWindow;
    if (gDrawTarget == 1)
        presentMainViewBuffer();
    gUndoAvailable = 0;
}

void stepDivisionWindowCount(bool up)
{
    if (up)
        gDivisionWindowCount++;
    else if (gDivisionWindowCount > 1)
        gDivisionWindowCount--;
    if (gCurveDivisionWindow != kNoWindow)
        setDialogItemInt(gCurveDivisionWindow, 9, gDivisionWindowCount);
}

void takeDivisionsFromSelectedCurves()
{
    int total = 0, selected = 0;
    const CurveRecord* single = nullptr;
    for (int c = 0; c < gCurveCount; c++) {
        const CurveRecord* curve = gCurveTable[c];
        if (!curve || !curve->selected)
            continue;
        selected++;
        single = curve;
        int divisions = countChainNodes(curve) - 1;
        if (divisions > 0)
            total += divisions;
    }
    if (total > 0) {
        gDivisionWindowCount = (int16_t)total;
        if (gCurveDivisionWindow != kNoWindow)
            setDialogItemInt(gCurveDivisionWindow, 9, gDivisionWindowCount);
    }
    if (selected == 1 && single->scale[0] > 1e-6 && single->scale[1] > 1e-6) {
        gCustomWeightStart = single->scale[0];
        gCustomWeightEnd = single->scale[1];
        if (gCurveDivisionWindow != kNoWindow) {
            setDialogItemNumber(gCurveDivisionWindow, 7, gCustomWeightStart);
            setDialogItemNumber(gCurveDivisionWindow, 8, gCustomWeightEnd);
        }
    }
}

// Selects every undivided curve drawn since the last Divide of the window.
static void selectNewUndividedCurves()
{
    int from = gModeStartCurveCount < 0 ? 0 : gModeStartCurveCount;
    for (int c = from; c < gCurveCount; c++) {
        CurveRecord* curve = gCurveTable[c];
        if (curve && countChainNodes(curve) == 0)
            curve->selected = 1;
    }
}

// The window's Divide: N and W taken from the window, the selection divided.
static void divideFromWindow()
{
    if (gDivisionWindowCount <= 0) {
        showNotice("The number of divisions should be greater than 0.");
        return;
    }
    if (gCustomWeightStart < 1e-6 || gCustomWeightEnd < 1e-6) {
        showNotice("The values of division weight should be greater than 0.");
        return;
    }
    gDivisionCount = gDivisionWindowCount;
    gDivisionStartWeight = gCustomWeightStart;
    gDivisionEndWeight = gCustomWeightEnd;
    if (gEditMode != kEditModeSelectCurve && gApplyToNewCurves)
        selectNewUndividedCurves();
    refreshCurveSelectionFlags();
    if (gApplyDivisionAsWhole)
        redivideSelectedCurves();
    else
        redivideCurvesCommand();
    enableDialogItem(gCurveDivisionWindow, 3);
    enableDialogItem(gCurveDivisionWindow, 2);
    gModeStartCurveCount = gCurveCount;
}

void handleCurveDivisionWindowCommand(int16_t id)
{
    WindowHandle window = gCurveDivisionWindow;
    if (window == kNoWindow || id < 1 || id > 11)
        return;
    switch (id) {
    case 1: divideFromWindow(); break;
    case 2: undivideSelectedCurves(); break;
    case 3: reverseSelectedCurveGrading(); break;
    case 4: takeDivisionsFromSelectedCurves(); break;
    case 5:
        gApplyDivisionAsWhole = gApplyDivisionAsWhole ? 0 : 1;
        setDialogCheckBox(window, 5, gApplyDivisionAsWhole);
        break;
    case 6:
        gApplyToNewCurves = gApplyToNewCurves ? 0 : 1;
        setDialogCheckBox(window, 6, gApplyToNewCurves);
        break;
    case 7: case 8: {
        double value = 0.0;
        if (getDialogItemNumber(window, id, &value)) {
            if (id == 7)
                gCustomWeightStart = value;
            else
                gCustomWeightEnd = value;
        }
        break;
    }
    case 9: {
        int32_t value = 0;
        if (getDialogItemInt(window, 9, &value))
            gDivisionWindowCount = (int16_t)value;
        break;
    }
    case 10: stepDivisionWindowCount(true); break;
    case 11: stepDivisionWindowCount(false); break;
    default: break;
    }
}
