// List boxes ("ListBox" class): lines with single, multiple or extended selection, the
// caret line, the top line and the box's own vertical scroll bar. Every scroll (the bar,
// the mouse wheel, the set-top message) goes through a scroll message the box sends to
// itself, so hooks on sent messages see it; the box repaints at once after scrolling, so
// what a hook draws over it afterwards stays. Called through the window procedure by
// dialogs, panels and the program.
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform/control_paint.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/list_box.h"
#include "platform/list_box_items.h"
#include "platform/notify.h"
#include "platform/scroll_bar.h"
#include "platform/window_dc.h"
#include "platform/window_internal.h"

static const int kListTextMargin = 2;     // pixels before a line's text
static const int kWheelLines = 3;         // lines scrolled per wheel notch
static const int kWheelDelta = 120;       // wheel delta of one notch

// State of one list box (the window's control data).
struct ListBoxState {
    PlatItemList list;   // the lines
    int current;         // selected line of a single-selection box, -1 for none
    int caret;           // line with the focus rectangle, -1 for none
    int anchor;          // start line of an extended-selection range
    int top;             // first visible line
    int itemHeight;      // pixels per line; 0 until measured from the font
    GdiHandle font;      // font given by the set-font message, 0 for the default
    int focused;         // the box has the keyboard focus
    int tracking;        // the left button went down in the box and is held
    int wheelRest;       // wheel delta not yet turned into lines
    int wantsScrollBar;  // created with the vertical scroll style
};

// ================================ State ================================

static void releaseListBoxState(void* data)
{
    ListBoxState* state = (ListBoxState*)data;
    clearListItems(&state->list);
    free(state);
}

// The box's state, made on first use; null for a window that is gone.
static ListBoxState* listStateOf(WindowHandle window, PlatWindow** recordOut)
{
    PlatWindow* record = findWindowRecord(window);
    if (recordOut)
        *recordOut = record;
    if (!record)
        return nullptr;
    if (!record->controlData) {
        ListBoxState* state = (ListBoxState*)calloc(1, sizeof(ListBoxState));
        if (!state)
            return nullptr;
        state->current = state->caret = state->anchor = -1;
        state->wantsScrollBar = (record->style & kWsVScroll) != 0;
        record->controlData = state;
        record->releaseControlData = releaseListBoxState;
    }
    return (ListBoxState*)record->controlData;
}

static int isMultiple(const PlatWindow* record)
{
    return (record->style & (kLbsMultipleSel | kLbsExtendedSel)) != 0;
}

// Line height: set by the program, else the font's cell height.
static int lineHeightOf(ListBoxState* state)
{
    if (state->itemHeight > 0)
        return state->itemHeight;
    DcHandle dc = platCreateCompatibleDc(0);
    PlatTextMetrics metrics;
    int height = 13;
    if (dc) {
        platSelectObject(dc, state->font ? state->font : platGetStockObject(kStockDefaultGuiFont));
        if (platGetTextMetrics(dc, &metrics) && metrics.height > 0)
            height = metrics.height;
        platDeleteDc(dc);
    }
    state->itemHeight = height;
    return height;
}

// Whole lines the client area shows (at least 1).
static int visibleLines(PlatWindow* record, ListBoxState* state)
{
    int lines = clientHeightOf(record) / lineHeightOf(state);
    return lines > 1 ? lines : 1;
}

static int highestTop(PlatWindow* record, ListBoxState* state)
{
    int top = state->list.count - visibleLines(record, state);
    return top > 0 ? top : 0;
}

// Brings the scroll bar in line with the lines and the top line.
static void updateListScrollBar(PlatWindow* record, ListBoxState* state)
{
    if (!state->wantsScrollBar)
        return;
    PlatScrollInfo info = {kSifRange | kSifPage | kSifPos, 0, state->list.count - 1,
                           (uint32_t)visibleLines(record, state), state->top, 0};
    if (state->list.count == 0)
        info.maximum = 0;
    if (record->style & kLbsDisableNoScroll)
        info.mask |= kSifDisableNoScroll;
    platSetScrollInfo(record->handle, kSbVert, &info, 1);
}

// Asks for a repaint of the whole box.
static void redrawList(WindowHandle window)
{
    platInvalidateRect(window, nullptr, 1);
}

// Moves the top line (clamped); repaints at once when it changed.
static void setTopLine(WindowHandle window, int top)
{
    PlatWindow* record;
    ListBoxState* state = listStateOf(window, &record);
    if (!state)
        return;
    int high = highestTop(record, state);
    top = top < 0 ? 0 : top > high ? high : top;
    if (top == state->top)
        return;
    state->top = top;
    updateListScrollBar(record, state);
    redrawList(window);
    platUpdateWindow(window);
}

// Scrolls so that the line is visible, through the box's own scroll message.
static void scrollLineIntoView(WindowHandle window, int line)
{
    PlatWindow* record;
    ListBoxState* state = listStateOf(window, &record);
    if (!state || line < 0)
        return;
    int top = state->top;
    int lines = visibleLines(record, state);
    if (line < top)
        top = line;
    else if (line >= top + lines)
        top = line - lines + 1;
    if (top != state->top) {
        platSendMessage(window, kMsgVScroll, (uintptr_t)platMakeLParam(kSbThumbPosition, top), 0);
        platSendMessage(window, kMsgVScroll, (uintptr_t)kSbEndScroll, 0);
    }
}

// ================================ Lines ================================

// Where a new line goes: at the end, or in alphabetical order in a sorted box.
static int sortedPosition(const PlatWindow* record, const ListBoxState* state, const char* text)
{
    if (!(record->style & kLbsSort))
        return -1;
    int position = 0;
    while (position < state->list.count &&
           strcasecmp(state->list.items[position].text, text ? text : "") <= 0)
        position++;
    return position;
}

// Inserts a line; the selection, caret and top move with the lines after it.
static intptr_t insertLine(WindowHandle window, int index, const char* text)
{
    PlatWindow* record;
    ListBoxState* state = listStateOf(window, &record);
    if (!state)
        return kLbErr;
    if (index > state->list.count)
        return kLbErr;
    int at = insertListItem(&state->list, index, text);
    if (at < 0)
        return kLbErrSpace;
    if (state->current >= at)
        state->current++;
    if (state->caret >= at)
        state->caret++;
    updateListScrollBar(record, state);
    redrawList(window);
    return at;
}

// Deletes a line; the selection, caret and top follow. Returns the lines left or kLbErr.
static intptr_t deleteLine(WindowHandle window, int index)
{
    PlatWindow* record;
    ListBoxState* state = listStateOf(window, &record);
    if (!state || deleteListItem(&state->list, index) < 0)
        return kLbErr;
    if (state->current == index)
        state->current = -1;
    else if (state->current > index)
        state->current--;
    if (state->caret >= state->list.count || state->caret > index)
        state->caret--;
    if (state->top > highestTop(record, state))
        state->top = highestTop(record, state);
    updateListScrollBar(record, state);
    redrawList(window);
    return state->list.count;
}

// Empties the box.
static void resetLines(WindowHandle window)
{
    PlatWindow* record;
    ListBoxState* state = listStateOf(window, &record);
    if (!state)
        return;
    clearListItems(&state->list);
    state->current = state->caret = state->anchor = -1;
    state->top = 0;
    updateListScrollBar(record, state);
    redrawList(window);
}

// Whether the line shows as selected, by the box's selection kind.
static int isLineSelected(const PlatWindow* record, const ListBoxState* state, int line)
{
    if (isMultiple(record))
        return state->list.items[line].selected;
    return line == state->current;
}

// Selects one line of a single-selection box (or only that line of a multiple one) and
// makes it the caret line. Returns 1 when the selection changed.
static int selectOnly(WindowHandle window, int line)
{
    PlatWindow* record;
    ListBoxState* state = listStateOf(window, &record);
    if (!state || line >= state->list.count)
        return 0;
    int changed = 0;
    if (isMultiple(record)) {
        for (int i = 0; i < state->list.count; i++) {
            int want = i == line;
            changed |= state->list.items[i].selected != want;
            state->list.items[i].selected = want;
        }
    } else {
        changed = state->current != line;
        state->current = line;
    }
    state->caret = line;
    redrawList(window);
    return changed;
}

// Selects the lines from the anchor to `line` (extended selection with Shift).
static void selectRange(PlatWindow* record, ListBoxState* state, int line)
{
    int from = state->anchor < 0 ? line : state->anchor;
    int low = from < line ? from : line, high = from < line ? line : from;
    for (int i = 0; i < state->list.count; i++)
        state->list.items[i].selected = i >= low && i <= high;
    state->caret = line;
    redrawList(record->handle);
}

// LBN_SELCHANGE to the parent of a notify-style box.
static void notifySelectionChange(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    if (record && (record->style & kLbsNotify))
        platNotifyParentCommand(window, kLbnSelChange);
}

// ================================ Messages of the program ================================

static intptr_t setCurrentSelection(WindowHandle window, intptr_t index)
{
    PlatWindow* record;
    ListBoxState* state = listStateOf(window, &record);
    if (!state || isMultiple(record))
        return kLbErr;
    if (index < 0 || index >= state->list.count) {
        state->current = -1;
        redrawList(window);
        return kLbErr;
    }
    selectOnly(window, (int)index);
    scrollLineIntoView(window, (int)index);
    return index;
}

// Multiple selection: sets or clears one line (or all with -1).
static intptr_t setLineSelected(WindowHandle window, int selected, intptr_t index)
{
    PlatWindow* record;
    ListBoxState* state = listStateOf(window, &record);
    if (!state || !isMultiple(record) || index < -1 || index >= state->list.count)
        return kLbErr;
    for (int i = 0; i < state->list.count; i++)
        if (index == -1 || i == index)
            state->list.items[i].selected = selected != 0;
    redrawList(window);
    return 0;
}

// Count of the selected lines of a multiple-selection box; with `out`, their indexes
// (at most `most`).
static intptr_t countSelected(WindowHandle window, int32_t* out, int most)
{
    PlatWindow* record;
    ListBoxState* state = listStateOf(window, &record);
    if (!state || !isMultiple(record))
        return kLbErr;
    int count = 0;
    for (int i = 0; i < state->list.count; i++) {
        if (!state->list.items[i].selected)
            continue;
        if (out) {
            if (count >= most)
                break;
            out[count] = i;
        }
        count++;
    }
    return count;
}

// Client rectangle of a line (above or below the client area when it is scrolled off).
static intptr_t getItemRect(WindowHandle window, intptr_t index, PlatRect* out)
{
    PlatWindow* record;
    ListBoxState* state = listStateOf(window, &record);
    if (!state || !out || index < 0 || (index >= state->list.count && index != 0))
        return kLbErr;
    int height = lineHeightOf(state);
    out->left = 0;
    out->right = clientWidthOf(record);
    out->top = ((int)index - state->top) * height;
    out->bottom = out->top + height;
    return 1;
}

// The scroll message the box sends itself (and that hooks see): moves the top line.
static void scrollByMessage(WindowHandle window, uintptr_t wParam)
{
    PlatWindow* record;
    ListBoxState* state = listStateOf(window, &record);
    if (!state)
        return;
    int page = visibleLines(record, state);
    int top = state->top;
    switch (platLowWord((intptr_t)wParam)) {
    case kSbLineUp: top--; break;
    case kSbLineDown: top++; break;
    case kSbPageUp: top -= page > 1 ? page - 1 : 1; break;
    case kSbPageDown: top += page > 1 ? page - 1 : 1; break;
    case kSbThumbTrack:
    case kSbThumbPosition: top = platHighWord((intptr_t)wParam); break;
    case kSbTop: top = 0; break;
    case kSbBottom: top = state->list.count; break;
    default: return;
    }
    setTopLine(window, top);
}

// The wheel: three lines a notch, each a line-scroll message to the box itself, then
// the end-of-scroll message.
static void scrollByWheel(WindowHandle window, uintptr_t wParam)
{
    PlatWindow* record;
    ListBoxState* state = listStateOf(window, &record);
    if (!state)
        return;
    state->wheelRest += platSignedHighWord((intptr_t)wParam);
    int notches = state->wheelRest / kWheelDelta;
    state->wheelRest -= notches * kWheelDelta;
    if (notches == 0)
        return;
    int code = notches > 0 ? kSbLineUp : kSbLineDown;
    int lines = (notches > 0 ? notches : -notches) * kWheelLines;
    for (int i = 0; i < lines && platIsWindow(window); i++)
        platSendMessage(window, kMsgVScroll, (uintptr_t)code, 0);
    if (platIsWindow(window))
        platSendMessage(window, kMsgVScroll, (uintptr_t)kSbEndScroll, 0);
}

// ================================ Keys and mouse ================================

// Line under a client point, -1 below the last line.
static int lineAtPoint(PlatWindow* record, ListBoxState* state, int y)
{
    if (y < 0)
        return state->top > 0 ? state->top - 1 : 0;
    int line = state->top + y / lineHeightOf(state);
    if (y >= clientHeightOf(record)) {
        line = state->top + visibleLines(record, state);
        return line < state->list.count ? line : state->list.count - 1;
    }
    return line < state->list.count ? line : -1;
}

// Press (or double click): focus, then the selection rule of the box's style.
static void pressInList(WindowHandle window, intptr_t lParam, uintptr_t keys, int doubleClick)
{
    PlatWindow* record;
    ListBoxState* state = listStateOf(window, &record);
    if (!state)
        return;
    if (platGetFocus() != window)
        platSetFocus(window);
    state->tracking = 1;
    platSetCapture(window);
    int line = lineAtPoint(record, state, platSignedHighWord(lParam));
    if (line >= 0) {
        if (record->style & kLbsMultipleSel) {
            state->list.items[line].selected = !state->list.items[line].selected;
            state->caret = line;
            redrawList(window);
        } else if ((record->style & kLbsExtendedSel) && (keys & kMkShift)) {
            selectRange(record, state, line);
        } else if ((record->style & kLbsExtendedSel) && (keys & kMkControl)) {
            state->list.items[line].selected = !state->list.items[line].selected;
            state->caret = state->anchor = line;
            redrawList(window);
        } else {
            selectOnly(window, line);
            state->anchor = line;
        }
    }
    if (doubleClick && (record->style & kLbsNotify))
        platNotifyParentCommand(window, kLbnDblClk);
}

// Dragging with the button held moves the selection of a single-selection box and
// stretches the range of an extended one.
static void dragInList(WindowHandle window, intptr_t lParam)
{
    PlatWindow* record;
    ListBoxState* state = listStateOf(window, &record);
    if (!state || !state->tracking || (record->style & kLbsMultipleSel))
        return;
    int line = lineAtPoint(record, state, platSignedHighWord(lParam));
    if (line < 0)
        return;
    if (record->style & kLbsExtendedSel)
        selectRange(record, state, line);
    else
        selectOnly(window, line);
    scrollLineIntoView(window, line);
}

// Button release: the mouse selection ends and the parent hears of it.
static void releaseInList(WindowHandle window)
{
    PlatWindow* record;
    ListBoxState* state = listStateOf(window, &record);
    if (!state || !state->tracking)
        return;
    state->tracking = 0;
    if (platGetCapture() == window)
        platReleaseCapture();
    notifySelectionChange(window);
}

// Arrow, page, Home and End keys move the caret (and the selection); Space toggles in a
// multiple-selection box. Returns 1 when handled.
static int handleListKey(WindowHandle window, int key)
{
    PlatWindow* record;
    ListBoxState* state = listStateOf(window, &record);
    if (!state || state->list.count == 0)
        return 0;
    int caret = state->caret < 0 ? 0 : state->caret;
    int page = visibleLines(record, state);
    int line;
    switch (key) {
    case kVkUp: line = caret - 1; break;
    case kVkDown: line = state->caret < 0 ? 0 : caret + 1; break;
    case kVkPrior: line = caret - (page > 1 ? page - 1 : 1); break;
    case kVkNext: line = caret + (page > 1 ? page - 1 : 1); break;
    case kVkHome: line = 0; break;
    case kVkEnd: line = state->list.count - 1; break;
    case kVkSpace:
        if (!isMultiple(record))
            return 0;
        state->list.items[caret].selected = !state->list.items[caret].selected;
        state->caret = state->anchor = caret;
        redrawList(window);
        notifySelectionChange(window);
        return 1;
    default:
        return 0;
    }
    line = line < 0 ? 0 : line >= state->list.count ? state->list.count - 1 : line;
    if (record->style & kLbsMultipleSel) {
        state->caret = line;
        redrawList(window);
        scrollLineIntoView(window, line);
        return 1;
    }
    if ((record->style & kLbsExtendedSel) && platGetKeyState(kVkShift) < 0)
        selectRange(record, state, line);
    else {
        selectOnly(window, line);
        state->anchor = line;
    }
    scrollLineIntoView(window, line);
    notifySelectionChange(window);
    return 1;
}

// A typed character selects the next line starting with it.
static void selectByCharacter(WindowHandle window, uint32_t character)
{
    PlatWindow* record;
    ListBoxState* state = listStateOf(window, &record);
    if (!state || character < 0x20 || character > 0x7E || isMultiple(record))
        return;
    char prefix[2] = {(char)character, 0};
    int line = findListItem(&state->list, state->caret, prefix, 0);
    if (line < 0)
        return;
    selectOnly(window, line);
    scrollLineIntoView(window, line);
    notifySelectionChange(window);
}

// ================================ Painting ================================

static void paintList(WindowHandle window, DcHandle dc)
{
    PlatWindow* record;
    ListBoxState* state = listStateOf(window, &record);
    if (!state || !dc)
        return;
    int enabled = platIsWindowEnabled(window);
    PlatRect client = {0, 0, clientWidthOf(record), clientHeightOf(record)};
    GdiHandle background = platCreateSolidBrush(
        platPixelToColour(platGetLookColour(enabled ? kLookColourWindow : kLookColourButtonFace)));
    platFillRect(dc, &client, background);
    platDeleteObject(background);
    platSelectObject(dc, state->font ? state->font : platGetStockObject(kStockDefaultGuiFont));
    platSetBkMode(dc, kBkTransparent);
    int height = lineHeightOf(state);
    for (int line = state->top; line < state->list.count; line++) {
        PlatRect rect = {0, (line - state->top) * height, client.right,
                         (line - state->top + 1) * height};
        if (rect.top >= client.bottom)
            break;
        int selected = isLineSelected(record, state, line);
        if (selected) {
            PlatControlLook look = {kPartItemSelection, kLookEnabled | kLookSelected, nullptr,
                                    0, 0, 0, 0, 0, 0};
            platPaintControlPart(dc, &rect, &look);
        }
        uint32_t colour = !enabled ? platGetLookColour(kLookColourGrayText)
                          : selected ? platGetLookColour(kLookColourHighlightText)
                                     : platGetLookColour(kLookColourWindowText);
        platSetTextColour(dc, platPixelToColour(colour));
        const char* text = state->list.items[line].text;
        platTextOut(dc, rect.left + kListTextMargin, rect.top, text, (int)strlen(text));
        if (state->focused && line == state->caret) {
            PlatControlLook look = {kPartFocusRect, kLookEnabled, nullptr, 0, 0, 0, 0, 0, 0};
            platPaintControlPart(dc, &rect, &look);
        }
    }
}

// The thin border of a bordered box, drawn in its non-client edge.
static void paintListBorder(WindowHandle window, const PlatWindow* record)
{
    if (!(record->style & kWsBorder))
        return;
    DcHandle dc = platGetWindowDc(window);
    if (!dc)
        return;
    PlatRect edge = {0, 0, record->rect.right - record->rect.left,
                     record->rect.bottom - record->rect.top};
    GdiHandle brush = platCreateSolidBrush(platRgb(130, 135, 144));
    platFrameRect(dc, &edge, brush);
    platDeleteObject(brush);
    platReleaseDc(window, dc);
}

// ================================ Window procedure ================================

static void freeListState(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    if (record && record->controlData) {
        releaseListBoxState(record->controlData);
        record->controlData = nullptr;
    }
}

// The find-string messages: first line after `start` starting with (or equal to) the text.
static intptr_t findLine(WindowHandle window, uintptr_t start, intptr_t text, int exact)
{
    ListBoxState* state = listStateOf(window, nullptr);
    if (!state)
        return kLbErr;
    return findListItem(&state->list, (int)(intptr_t)start, (const char*)text, exact);
}

// Messages of the program to the box; `handled` is cleared for any other message, which
// the window procedure then takes.
static intptr_t handleListMessage(WindowHandle window, PlatWindow* record, ListBoxState* state,
                                  uint32_t message, uintptr_t wParam, intptr_t lParam,
                                  int* handled)
{
    *handled = 1;
    intptr_t index = (intptr_t)wParam;
    switch (message) {
    case kLbAddString:
        return insertLine(window, sortedPosition(record, state, (const char*)lParam),
                          (const char*)lParam);
    case kLbInsertString:
        return insertLine(window, index < 0 ? -1 : (int)index, (const char*)lParam);
    case kLbDeleteString: return deleteLine(window, (int)index);
    case kLbResetContent: resetLines(window); return 0;
    case kLbSetCurSel: return setCurrentSelection(window, index);
    case kLbGetCurSel: return isMultiple(record) ? state->caret : state->current;
    case kLbSetSel: return setLineSelected(window, (int)wParam, lParam);
    case kLbGetSel:
        if (index < 0 || index >= state->list.count)
            return kLbErr;
        return isLineSelected(record, state, (int)index);
    case kLbGetSelCount: return countSelected(window, nullptr, 0);
    case kLbGetSelItems: return countSelected(window, (int32_t*)lParam, (int)wParam);
    case kLbGetText: return copyListItemText(&state->list, (int)index, (char*)lParam);
    case kLbGetTextLen: return copyListItemText(&state->list, (int)index, nullptr);
    case kLbGetCount: return state->list.count;
    case kLbFindString: return findLine(window, wParam, lParam, 0);
    case kLbFindStringExact: return findLine(window, wParam, lParam, 1);
    case kLbSelectString: {
        intptr_t found = findLine(window, wParam, lParam, 0);
        return found < 0 || isMultiple(record) ? kLbErr : setCurrentSelection(window, found);
    }
    case kLbGetTopIndex: return state->top;
    case kLbSetTopIndex:
        if (index < 0 || (index >= state->list.count && state->list.count > 0))
            return kLbErr;
        platSendMessage(window, kMsgVScroll, (uintptr_t)platMakeLParam(kSbThumbPosition,
                                                                        (int)index), 0);
        platSendMessage(window, kMsgVScroll, (uintptr_t)kSbEndScroll, 0);
        return 0;
    case kLbGetItemRect: return getItemRect(window, index, (PlatRect*)lParam);
    case kLbGetItemData:
        return index >= 0 && index < state->list.count ? (intptr_t)state->list.items[index].data
                                                       : kLbErr;
    case kLbSetItemData:
        if (index < 0 || index >= state->list.count)
            return kLbErr;
        state->list.items[index].data = (uintptr_t)lParam;
        return 0;
    case kLbSetCaretIndex:
        if (index < 0 || index >= state->list.count)
            return kLbErr;
        state->caret = (int)index;
        scrollLineIntoView(window, (int)index);
        redrawList(window);
        return 0;
    case kLbGetCaretIndex:
        if (!isMultiple(record) && state->current >= 0)
            return state->current;
        return state->caret < 0 ? 0 : state->caret;
    case kLbSetItemHeight:
        if (lParam <= 0 || lParam > 255)
            return kLbErr;
        state->itemHeight = (int)lParam;
        updateListScrollBar(record, state);
        redrawList(window);
        return 0;
    case kLbGetItemHeight: return lineHeightOf(state);
    default:
        *handled = 0;
        return 0;
    }
}

// Window procedure of list boxes.
static intptr_t listBoxProcedure(WindowHandle window, uint32_t message, uintptr_t wParam,
                                 intptr_t lParam)
{
    PlatWindow* record;
    ListBoxState* state = listStateOf(window, &record);
    if (!state)
        return platDefWindowProc(window, message, wParam, lParam);
    int handled;
    intptr_t result = handleListMessage(window, record, state, message, wParam, lParam, &handled);
    if (handled)
        return result;
    switch (message) {
    case kMsgCreate:
        updateListScrollBar(record, state);
        return 0;
    case kMsgVScroll:
        scrollByMessage(window, wParam);
        return 0;
    case kMsgMouseWheel:
        scrollByWheel(window, wParam);
        return 0;
    case kMsgGetDlgCode:
        return kDlgcWantArrows | kDlgcWantChars;
    case kMsgKeyDown:
        if (handleListKey(window, (int)wParam))
            return 0;
        break;
    case kMsgChar:
        selectByCharacter(window, (uint32_t)wParam);
        return 0;
    case kMsgSetFocus:
        state->focused = 1;
        redrawList(window);
        platNotifyParentCommand(window, kLbnSetFocus);
        return 0;
    case kMsgKillFocus:
        state->focused = 0;
        redrawList(window);
        platNotifyParentCommand(window, kLbnKillFocus);
        return 0;
    case kMsgLButtonDown:
    case kMsgLButtonDblClk:
        pressInList(window, lParam, wParam, message == kMsgLButtonDblClk);
        return 0;
    case kMsgMouseMove:
        dragInList(window, lParam);
        return 0;
    case kMsgLButtonUp:
        releaseInList(window);
        return 0;
    case kMsgCaptureChanged:
        state->tracking = 0;
        return 0;
    case kMsgSetFont:
        state->font = (GdiHandle)wParam;
        state->itemHeight = 0;
        updateListScrollBar(record, state);
        if (lParam)
            redrawList(window);
        return 0;
    case kMsgGetFont:
        return (intptr_t)state->font;
    case kMsgSize:
        if (state->top > highestTop(record, state))
            state->top = highestTop(record, state);
        updateListScrollBar(record, state);
        redrawList(window);
        return 0;
    case kMsgEnable:
        redrawList(window);
        paintWindowScrollBars(window);
        return 0;
    case kMsgEraseBkgnd:
        return 1;   // the paint covers the client area
    case kMsgPaint: {
        PlatPaintRecord paint;
        DcHandle dc = platBeginPaint(window, &paint);
        paintList(window, dc);
        platEndPaint(window, &paint);
        paintListBorder(window, record);
        paintWindowScrollBars(window);
        return 0;
    }
    case kMsgNcDestroy:
        freeListState(window);
        break;
    default:
        break;
    }
    return platDefWindowProc(window, message, wParam, lParam);
}

int registerListBoxClasses()
{
    PlatWindowClass windowClass = {kClassListBox, listBoxProcedure, kCsDblClks, kBrushWhite,
                                   0, 0, 0, 0};
    return platRegisterClass(&windowClass) > 0 ? 1 : 0;
}
