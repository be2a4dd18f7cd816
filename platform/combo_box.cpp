// Combo boxes ("ComboBox" class) of the drop-down list kind: the lines, the selection
// shown in the field (also the window text), the field and list line heights, and the
// list that drops down as a popup list box ("ComboLBox") below the field. The program's
// messages change the selection quietly; the user's choices (mouse in the list, Return,
// arrows and typed letters on the closed field) send CBN_SELCHANGE. Called through the
// window procedure by dialogs, panels and the program.
//
// Design notes: the window takes the height it was created or moved with as the height
// of the dropped list and keeps for itself the field height plus its edges. One list is
// dropped at a time (a click elsewhere closes it), so the dropped state is a module global.
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform/combo_box.h"
#include "platform/control_paint.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/list_box.h"
#include "platform/list_box_items.h"
#include "platform/notify.h"
#include "platform/scroll_bar.h"
#include "platform/window_internal.h"

static const int kFieldEdges = 6;        // field height + edges = the closed window height
static const int kDefaultFieldHeight = 18; // selection field height until set
static const int kDefaultLineHeight = 16;  // list line height until set
static const int kMinDroppedLines = 1;     // the list shows at least this many lines
static const int kDefaultDroppedLines = 30; // lines shown when no list height was given

// State of one combo box (the window's control data).
struct ComboState {
    PlatItemList list;     // the lines
    int current;           // selected line, -1 for none
    int fieldHeight;       // selection field height, pixels
    int lineHeight;        // list line height, pixels
    int droppedHeight;     // window height asked for: field and list together
    int droppedWidth;      // list width asked for (0: the field's width)
    int focused;           // the combo box has the keyboard focus
    int resizing;          // the box is setting its own height
    GdiHandle font;        // font given by the set-font message
};

// The dropped list, when one is open.
static WindowHandle gDroppedCombo = kNoWindow;  // combo box whose list is open
static WindowHandle gDroppedList = kNoWindow;   // the popup list window
static int gDropReleaseArmed = 0;               // a release in the list now chooses
static PlatWindowProc gListBoxProcedure = nullptr; // procedure of the list box class

// ================================ State ================================

static void releaseComboState(void* data)
{
    ComboState* state = (ComboState*)data;
    clearListItems(&state->list);
    free(state);
}

// The box's state, made on first use; null for a window that is gone.
static ComboState* comboStateOf(WindowHandle window, PlatWindow** recordOut)
{
    PlatWindow* record = findWindowRecord(window);
    if (recordOut)
        *recordOut = record;
    if (!record)
        return nullptr;
    if (!record->controlData) {
        ComboState* state = (ComboState*)calloc(1, sizeof(ComboState));
        if (!state)
            return nullptr;
        state->current = -1;
        state->fieldHeight = kDefaultFieldHeight;
        state->lineHeight = kDefaultLineHeight;
        record->controlData = state;
        record->releaseControlData = releaseComboState;
    }
    return (ComboState*)record->controlData;
}

// Asks for a repaint of the whole field.
static void redrawCombo(WindowHandle window)
{
    platInvalidateRect(window, nullptr, 1);
}

// Makes the line the selection (-1: none) and the window text; no notification.
static void setCurrentLine(WindowHandle window, int line)
{
    PlatWindow* record;
    ComboState* state = comboStateOf(window, &record);
    if (!state)
        return;
    state->current = line >= 0 && line < state->list.count ? line : -1;
    defaultTextMessage(record, kMsgSetText, 0,
                       (intptr_t)(state->current >= 0 ? state->list.items[state->current].text : ""));
    redrawCombo(window);
}

// Keeps the window at the closed height (field and edges).
static void fitClosedHeight(WindowHandle window)
{
    PlatWindow* record;
    ComboState* state = comboStateOf(window, &record);
    if (!state || state->resizing)
        return;
    int closed = state->fieldHeight + kFieldEdges;
    int height = record->rect.bottom - record->rect.top;
    if (height == closed)
        return;
    if (height > closed)
        state->droppedHeight = height;
    state->resizing = 1;
    platSetWindowPos(window, kNoWindow, 0, 0, record->rect.right - record->rect.left, closed,
                     kSwpNoMove | kSwpNoZOrder | kSwpNoActivate);
    state->resizing = 0;
}

// ================================ The dropped list ================================

// Closes the dropped list. With `chosen` >= 0 the line becomes the selection: CBN_SELENDOK,
// CBN_CLOSEUP and, when it changed, CBN_SELCHANGE; without, CBN_SELENDCANCEL and
// CBN_CLOSEUP.
static void closeDroppedList(int chosen)
{
    WindowHandle combo = gDroppedCombo;
    WindowHandle list = gDroppedList;
    if (!combo)
        return;
    gDroppedCombo = gDroppedList = kNoWindow;
    if (platGetCapture() == list)
        platReleaseCapture();
    platDestroyWindow(list);
    ComboState* state = comboStateOf(combo, nullptr);
    if (!state)
        return;
    redrawCombo(combo);
    int changed = chosen >= 0 && chosen != state->current;
    if (changed)
        setCurrentLine(combo, chosen);
    platNotifyParentCommand(combo, chosen >= 0 ? kCbnSelEndOk : kCbnSelEndCancel);
    if (platIsWindow(combo))
        platNotifyParentCommand(combo, kCbnCloseUp);
    if (changed && platIsWindow(combo))
        platNotifyParentCommand(combo, kCbnSelChange);
}

// Opens the list below the field (above it when the screen ends first), with the
// current line highlighted; CBN_DROPDOWN first.
static void openDroppedList(WindowHandle combo)
{
    PlatWindow* record;
    ComboState* state = comboStateOf(combo, &record);
    if (!state || gDroppedCombo == combo)
        return;
    if (gDroppedCombo)
        closeDroppedList(-1);
    platNotifyParentCommand(combo, kCbnDropDown);
    if (!platIsWindow(combo))
        return;
    PlatRect field;
    platGetWindowRect(combo, &field);
    int width = field.right - field.left;
    if (state->droppedWidth > width)
        width = state->droppedWidth;
    // The list takes the height the box was made with; a box never given one (laid out
    // at its closed height) shows up to kDefaultDroppedLines lines.
    int room = state->droppedHeight - (state->fieldHeight + kFieldEdges);
    int lines = room > 0 ? room / state->lineHeight : kDefaultDroppedLines;
    if (lines < kMinDroppedLines)
        lines = kMinDroppedLines;
    int shown = state->list.count < lines ? state->list.count : lines;
    if (shown < 1)
        shown = 1;
    uint32_t style = kWsPopup | kWsBorder | kLbsNoIntegralHeight;
    if (state->list.count > shown)
        style |= kWsVScroll;
    int height = shown * state->lineHeight + 2 * platGetSystemMetric(kSmCyBorder);
    int y = field.bottom;
    if (y + height > platGetSystemMetric(kSmCyScreen) && field.top - height >= 0)
        y = field.top - height;
    WindowHandle list = platCreateWindow(kWsExToolWindow | kWsExTopmost, kClassComboList, "",
                                         style, field.left, y, width, height,
                                         platGetAncestorTop(combo), 0, nullptr);
    if (!list)
        return;
    gDroppedCombo = combo;
    gDroppedList = list;
    gDropReleaseArmed = 0;
    platSendMessage(list, kMsgSetFont, (uintptr_t)state->font, 0);
    platSendMessage(list, kLbSetItemHeight, 0, state->lineHeight);
    for (int i = 0; i < state->list.count; i++)
        platSendMessage(list, kLbAddString, 0, (intptr_t)state->list.items[i].text);
    if (state->current >= 0)
        platSendMessage(list, kLbSetCurSel, (uintptr_t)state->current, 0);
    platShowWindow(list, kSwShowNoActivate);
    platSetCapture(list);
    redrawCombo(combo);
}

// Line of the dropped list under a client point, -1 when none.
static int droppedLineAt(WindowHandle list, int x, int y)
{
    PlatRect client;
    platGetClientRect(list, &client);
    if (x < 0 || y < 0 || x >= client.right || y >= client.bottom)
        return -1;
    int height = (int)platSendMessage(list, kLbGetItemHeight, 0, 0);
    int line = (int)platSendMessage(list, kLbGetTopIndex, 0, 0) + y / (height > 0 ? height : 1);
    return line < (int)platSendMessage(list, kLbGetCount, 0, 0) ? line : -1;
}

// A press while the list holds the mouse: on the list's scroll bar it scrolls, inside
// the lines it arms the release, anywhere else it closes the list unchosen.
static void pressWhileDropped(WindowHandle list, intptr_t lParam)
{
    PlatPoint point = {platSignedLowWord(lParam), platSignedHighWord(lParam)};
    PlatRect client, window;
    platGetClientRect(list, &client);
    if (isPointInWindowRect(&client, point)) {
        gDropReleaseArmed = 1;
        return;
    }
    platClientToScreen(list, &point);
    platGetWindowRect(list, &window);
    int hit = platHitTest(list, point);
    if (isPointInWindowRect(&window, point) && (hit == kHtVScroll || hit == kHtHScroll)) {
        platReleaseCapture();
        trackWindowScrollBar(list, hit, point);
        if (platIsWindow(list))
            platSetCapture(list);
        return;
    }
    closeDroppedList(-1);
}

// The dropped list: the mouse highlights lines, a release on a line chooses it; the rest
// is the list box's.
static intptr_t comboListProcedure(WindowHandle window, uint32_t message, uintptr_t wParam,
                                   intptr_t lParam)
{
    if (window == gDroppedList) {
        int x = platSignedLowWord(lParam), y = platSignedHighWord(lParam);
        switch (message) {
        case kMsgMouseMove: {
            int line = droppedLineAt(window, x, y);
            if (line >= 0) {
                gDropReleaseArmed = 1;
                platSendMessage(window, kLbSetCurSel, (uintptr_t)line, 0);
            }
            return 0;
        }
        case kMsgMouseActivate:
            return 3;   // the combo box keeps the activation and the focus
        case kMsgLButtonDown:
        case kMsgLButtonDblClk:
            pressWhileDropped(window, lParam);
            return 0;
        case kMsgLButtonUp: {
            int line = droppedLineAt(window, x, y);
            if (line >= 0 && gDropReleaseArmed)
                closeDroppedList(line);
            else
                gDropReleaseArmed = 1;
            return 0;
        }
        default:
            break;
        }
    }
    return gListBoxProcedure ? gListBoxProcedure(window, message, wParam, lParam)
                             : platDefWindowProc(window, message, wParam, lParam);
}

// ================================ Lines ================================

static intptr_t insertComboLine(WindowHandle window, intptr_t index, const char* text,
                                int sorted)
{
    PlatWindow* record;
    ComboState* state = comboStateOf(window, &record);
    if (!state || index > state->list.count)
        return kCbErr;
    if (sorted && (record->style & kCbsSort)) {
        index = 0;
        while (index < state->list.count &&
               strcasecmp(state->list.items[index].text, text ? text : "") <= 0)
            index++;
    }
    int at = insertListItem(&state->list, index < 0 ? -1 : (int)index, text);
    if (at < 0)
        return kCbErrSpace;
    if (state->current >= at)
        state->current++;
    return at;
}

// Deletes a line (the selection clears when it was that line); returns the lines left.
static intptr_t deleteComboLine(WindowHandle window, intptr_t index)
{
    ComboState* state = comboStateOf(window, nullptr);
    if (!state || index < 0 || deleteListItem(&state->list, (int)index) < 0)
        return kCbErr;
    if (state->current == index)
        setCurrentLine(window, -1);
    else if (state->current > index)
        state->current--;
    return state->list.count;
}

// Sets the field height (which = -1; the window follows) or the list line height.
static intptr_t setComboItemHeight(WindowHandle window, intptr_t which, intptr_t height)
{
    ComboState* state = comboStateOf(window, nullptr);
    if (!state || height <= 0 || height > 255)
        return kCbErr;
    if (which == -1) {
        state->fieldHeight = (int)height;
        fitClosedHeight(window);
    } else {
        state->lineHeight = (int)height;
    }
    redrawCombo(window);
    return 0;
}

// Messages of the program; `handled` is cleared for any other message.
static intptr_t handleComboMessage(WindowHandle window, PlatWindow* record, ComboState* state,
                                   uint32_t message, uintptr_t wParam, intptr_t lParam,
                                   int* handled)
{
    *handled = 1;
    intptr_t index = (intptr_t)wParam;
    switch (message) {
    case kCbAddString: return insertComboLine(window, -1, (const char*)lParam, 1);
    case kCbInsertString: return insertComboLine(window, index, (const char*)lParam, 0);
    case kCbDeleteString: return deleteComboLine(window, index);
    case kCbResetContent:
        clearListItems(&state->list);
        setCurrentLine(window, -1);
        return 0;
    case kCbGetCount: return state->list.count;
    case kCbGetCurSel: return state->current;
    case kCbSetCurSel:
        setCurrentLine(window, (int)index);
        return index >= 0 && index < state->list.count ? index : kCbErr;
    case kCbSelectString: {
        int found = findListItem(&state->list, (int)index, (const char*)lParam, 0);
        if (found >= 0)
            setCurrentLine(window, found);
        return found >= 0 ? found : kCbErr;
    }
    case kCbFindString: return findListItem(&state->list, (int)index, (const char*)lParam, 0);
    case kCbFindStringExact:
        return findListItem(&state->list, (int)index, (const char*)lParam, 1);
    case kCbGetLbText: {
        int length = copyListItemText(&state->list, (int)index, (char*)lParam);
        return length < 0 ? kCbErr : length;
    }
    case kCbGetLbTextLen: {
        int length = copyListItemText(&state->list, (int)index, nullptr);
        return length < 0 ? kCbErr : length;
    }
    case kCbGetItemData:
        return index >= 0 && index < state->list.count ? (intptr_t)state->list.items[index].data
                                                       : kCbErr;
    case kCbSetItemData:
        if (index < 0 || index >= state->list.count)
            return kCbErr;
        state->list.items[index].data = (uintptr_t)lParam;
        return 0;
    case kCbSetItemHeight: return setComboItemHeight(window, index, lParam);
    case kCbGetItemHeight: return index == -1 ? state->fieldHeight : state->lineHeight;
    case kCbSetDroppedWidth:
        state->droppedWidth = (int)index;
        [[fallthrough]];   // the answer is the width in force
    case kCbGetDroppedWidth: {
        int width = record->rect.right - record->rect.left;
        return state->droppedWidth > width ? state->droppedWidth : width;
    }
    case kCbShowDropDown:
        if (wParam)
            openDroppedList(window);
        else if (gDroppedCombo == window)
            closeDroppedList(-1);
        return 1;
    case kCbGetDroppedState: return gDroppedCombo == window;
    default:
        *handled = 0;
        return 0;
    }
}

// ================================ Keys ================================

// Keys of the combo box (it keeps the focus while its list is open). Returns 1 when
// handled.
static int handleComboKey(WindowHandle window, int key, int system)
{
    ComboState* state = comboStateOf(window, nullptr);
    if (!state)
        return 0;
    int dropped = gDroppedCombo == window;
    if (key == kVkF1 + 3 || (system && (key == kVkDown || key == kVkUp))) {   // F4, Alt+arrow
        if (dropped)
            closeDroppedList((int)platSendMessage(gDroppedList, kLbGetCurSel, 0, 0));
        else
            openDroppedList(window);
        return 1;
    }
    if (system)
        return 0;
    if (dropped) {
        if (key == kVkReturn) {
            closeDroppedList((int)platSendMessage(gDroppedList, kLbGetCurSel, 0, 0));
            return 1;
        }
        if (key == kVkEscape) {
            closeDroppedList(-1);
            return 1;
        }
        return platSendMessage(gDroppedList, kMsgKeyDown, (uintptr_t)key, 0) == 0;
    }
    int count = state->list.count, line = state->current;
    switch (key) {
    case kVkUp: case kVkLeft: line = line < 0 ? 0 : line - 1; break;
    case kVkDown: case kVkRight: line = line + 1; break;
    case kVkPrior: line -= 8; break;
    case kVkNext: line = line < 0 ? 7 : line + 8; break;
    case kVkHome: line = 0; break;
    case kVkEnd: line = count - 1; break;
    default: return 0;
    }
    if (count == 0)
        return 1;
    line = line < 0 ? 0 : line >= count ? count - 1 : line;
    if (line != state->current) {
        setCurrentLine(window, line);
        platNotifyParentCommand(window, kCbnSelChange);
    }
    return 1;
}

// A typed letter selects the next line that starts with it.
static void selectComboByCharacter(WindowHandle window, uint32_t character)
{
    ComboState* state = comboStateOf(window, nullptr);
    if (!state || character < 0x20 || character > 0x7E)
        return;
    char prefix[2] = {(char)character, 0};
    if (gDroppedCombo == window) {
        int line = (int)platSendMessage(gDroppedList, kLbFindString,
                                        (uintptr_t)platSendMessage(gDroppedList, kLbGetCurSel, 0, 0),
                                        (intptr_t)prefix);
        if (line >= 0)
            platSendMessage(gDroppedList, kLbSetCurSel, (uintptr_t)line, 0);
        return;
    }
    int line = findListItem(&state->list, state->current, prefix, 0);
    if (line >= 0 && line != state->current) {
        setCurrentLine(window, line);
        platNotifyParentCommand(window, kCbnSelChange);
    }
}

// ================================ Painting ================================

static void paintCombo(WindowHandle window, DcHandle dc)
{
    PlatWindow* record;
    ComboState* state = comboStateOf(window, &record);
    if (!state || !dc)
        return;
    PlatRect client = {0, 0, clientWidthOf(record), clientHeightOf(record)};
    uint32_t look = (platIsWindowEnabled(window) ? kLookEnabled : 0) |
                    (state->focused ? kLookFocused : 0) |
                    (gDroppedCombo == window ? kLookPressed : 0);
    platSelectObject(dc, state->font ? state->font : platGetStockObject(kStockDefaultGuiFont));
    PlatControlLook part = {kPartComboBox, look,
                            state->current >= 0 ? state->list.items[state->current].text : "",
                            0, 0, 0, 0, 0, 0};
    platPaintControlPart(dc, &client, &part);
}

// ================================ Window procedure ================================

static intptr_t comboProcedure(WindowHandle window, uint32_t message, uintptr_t wParam,
                               intptr_t lParam)
{
    PlatWindow* record;
    ComboState* state = comboStateOf(window, &record);
    if (!state)
        return platDefWindowProc(window, message, wParam, lParam);
    int handled;
    intptr_t result = handleComboMessage(window, record, state, message, wParam, lParam, &handled);
    if (handled)
        return result;
    switch (message) {
    case kMsgCreate:
        fitClosedHeight(window);
        return 0;
    case kMsgSize:
        fitClosedHeight(window);
        redrawCombo(window);
        return 0;
    case kMsgSetText: {
        // The field of a drop-down list shows only lines of the list.
        int found = findListItem(&state->list, -1, (const char*)lParam, 1);
        if (found < 0)
            return 0;
        setCurrentLine(window, found);
        return 1;
    }
    case kMsgGetDlgCode:
        // While the list is dropped, Return and Escape close it instead of the dialog.
        return kDlgcWantArrows | kDlgcWantChars | (gDroppedCombo == window ? kDlgcWantAllKeys : 0);
    case kMsgKeyDown:
    case kMsgSysKeyDown:
        if (handleComboKey(window, (int)wParam, message == kMsgSysKeyDown))
            return 0;
        break;
    case kMsgChar:
        selectComboByCharacter(window, (uint32_t)wParam);
        return 0;
    case kMsgLButtonDown:
    case kMsgLButtonDblClk:
        if (platGetFocus() != window)
            platSetFocus(window);
        if (gDroppedCombo == window)
            closeDroppedList(-1);
        else
            openDroppedList(window);
        return 0;
    case kMsgMouseWheel:
        // The wheel scrolls the dropped list, or steps the closed field's selection.
        if (gDroppedCombo == window) {
            platSendMessage(gDroppedList, kMsgMouseWheel, wParam, lParam);
        } else {
            int delta = platSignedHighWord((intptr_t)wParam);
            handleComboKey(window, delta > 0 ? kVkUp : kVkDown, 0);
        }
        return 0;
    case kMsgSetFocus:
        state->focused = 1;
        redrawCombo(window);
        platNotifyParentCommand(window, kCbnSetFocus);
        return 0;
    case kMsgKillFocus:
        state->focused = 0;
        if (gDroppedCombo == window)
            closeDroppedList(-1);
        redrawCombo(window);
        platNotifyParentCommand(window, kCbnKillFocus);
        return 0;
    case kMsgSetFont:
        state->font = (GdiHandle)wParam;
        if (lParam)
            redrawCombo(window);
        return 0;
    case kMsgGetFont:
        return (intptr_t)state->font;
    case kMsgEnable:
        redrawCombo(window);
        return 0;
    case kMsgEraseBkgnd:
        return 1;
    case kMsgPaint: {
        PlatPaintRecord paint;
        DcHandle dc = platBeginPaint(window, &paint);
        paintCombo(window, dc);
        platEndPaint(window, &paint);
        return 0;
    }
    case kMsgDestroy:
        if (gDroppedCombo == window) {
            platDestroyWindow(gDroppedList);
            gDroppedCombo = gDroppedList = kNoWindow;
        }
        break;
    case kMsgNcDestroy:
        releaseComboState(state);
        record->controlData = nullptr;
        break;
    default:
        break;
    }
    return platDefWindowProc(window, message, wParam, lParam);
}

int registerComboBoxClasses()
{
    PlatWindowClass listBoxClass;
    if (!registerListBoxClasses() || !platGetClassInfo(kClassListBox, &listBoxClass))
        return 0;
    gListBoxProcedure = listBoxClass.procedure;
    gDroppedCombo = gDroppedList = kNoWindow;
    PlatWindowClass comboClass = {kClassComboBox, comboProcedure, kCsDblClks, kBrushNone,
                                  0, 0, 0, 0};
    PlatWindowClass listClass = {kClassComboList, comboListProcedure, 0, kBrushWhite, 0, 0, 0, 0};
    return platRegisterClass(&comboClass) > 0 && platRegisterClass(&listClass) > 0 ? 1 : 0;
}
