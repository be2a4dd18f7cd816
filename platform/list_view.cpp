// List view control: the item and column tables, the item messages, state changes with
// the item-changing (which the parent may refuse) and item-changed notifications, the
// mouse (select, click notifications, label edit on a second click) and the keys.
// Layout and painting are in list_view_paint.cpp, label editing in list_view_edit.cpp.
// Registered by the control registration.
#include <cstdlib>
#include <cstring>

#include "platform/controls.h"
#include "platform/input.h"
#include "platform/list_view_internal.h"
#include "platform/notify.h"
#include "platform/scroll_bar.h"
#include "platform/window_internal.h"

ListViewState* listViewOf(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    return record ? (ListViewState*)record->controlData : nullptr;
}

static int isValidRow(const ListViewState* state, int item)
{
    return item >= 0 && item < state->rowCount;
}

// ================================ Cells ================================

const char* listViewCellText(const ListViewState* state, int item, int subItem)
{
    if (!isValidRow(state, item) || subItem < 0 || subItem >= state->rows[item].textCount)
        return "";
    const char* text = state->rows[item].texts[subItem];
    return text ? text : "";
}

int setListViewCellText(ListViewState* state, int item, int subItem, const char* text)
{
    if (!isValidRow(state, item) || subItem < 0 || subItem > 255)
        return 0;
    ListViewRow* row = &state->rows[item];
    if (subItem >= row->textCount) {
        void* texts = realloc(row->texts, sizeof(char*) * (subItem + 1));
        if (!texts)
            return 0;
        row->texts = (char**)texts;
        for (int i = row->textCount; i <= subItem; i++)
            row->texts[i] = nullptr;
        row->textCount = subItem + 1;
    }
    char* copy = strdup(text ? text : "");
    if (!copy)
        return 0;
    free(row->texts[subItem]);
    row->texts[subItem] = copy;
    return 1;
}

static void freeRow(ListViewRow* row)
{
    for (int i = 0; i < row->textCount; i++)
        free(row->texts[i]);
    free(row->texts);
    row->texts = nullptr;
    row->textCount = 0;
}

// ================================ Scrolling ================================

// Keeps the vertical bar in step with the lines (report rows or rows of icon cells): range
// all lines, page the lines that fit, position the top line. The bar goes when all fit.
static void syncScrollBar(WindowHandle window, const ListViewState* state)
{
    int lines = listViewLineCount(window, state);
    PlatScrollInfo info = {};
    info.mask = kSifRange | kSifPage | kSifPos;
    info.minimum = 0;
    info.maximum = lines > 0 ? lines - 1 : 0;
    info.page = (uint32_t)listViewRowsPerPage(window, state);
    info.position = state->topIndex;
    platSetScrollInfo(window, kSbVert, &info, 1);
}

// Makes `top` the first row shown (clamped so that the last page stays full).
static void setTopRow(WindowHandle window, ListViewState* state, int top)
{
    int page = listViewRowsPerPage(window, state);
    int last = listViewLineCount(window, state) - (page > 0 ? page : 1);
    if (top > last)
        top = last;
    if (top < 0)
        top = 0;
    if (top != state->topIndex) {
        state->topIndex = top;
        platInvalidateRect(window, nullptr, 1);
    }
    syncScrollBar(window, state);
}

// The vertical bar's scroll message (sent by the bar to the list itself).
static void scrollByCode(WindowHandle window, ListViewState* state, int code)
{
    int page = listViewRowsPerPage(window, state);
    PlatScrollInfo info = {};
    info.mask = kSifTrackPos;
    switch (code) {
    case kSbLineUp: setTopRow(window, state, state->topIndex - 1); break;
    case kSbLineDown: setTopRow(window, state, state->topIndex + 1); break;
    case kSbPageUp: setTopRow(window, state, state->topIndex - (page > 1 ? page : 1)); break;
    case kSbPageDown: setTopRow(window, state, state->topIndex + (page > 1 ? page : 1)); break;
    case kSbTop: setTopRow(window, state, 0); break;
    case kSbBottom: setTopRow(window, state, listViewLineCount(window, state)); break;
    case kSbThumbTrack: case kSbThumbPosition:
        if (platGetScrollInfo(window, kSbVert, &info))
            setTopRow(window, state, info.trackPosition);
        break;
    default: break;
    }
}

// ================================ Notifications ================================

// Item-changing then item-changed for a state change of one row; 1 when changed, 0 when
// the parent refused or nothing changed.
static int changeRowState(WindowHandle window, ListViewState* state, int item, uint32_t bits,
                          uint32_t mask)
{
    if (!isValidRow(state, item))
        return 0;
    uint32_t oldState = state->rows[item].state;
    uint32_t newState = (oldState & ~mask) | (bits & mask);
    if (newState == oldState)
        return 0;
    PlatNmListView record = {};
    record.item = item;
    record.newState = newState;
    record.oldState = oldState;
    record.changed = kLvifState;
    record.lParam = state->rows[item].lParam;
    if (platNotifyParent(window, kLvnItemChanging, &record.header))
        return 0;
    state = listViewOf(window);   // the parent may have changed the list
    if (!state || !isValidRow(state, item))
        return 0;
    state->rows[item].state = newState;
    if (newState & kLvisSelected)
        state->selectionMark = item;
    PlatRect rect;
    if (listViewItemRect(window, state, item, kLvirBounds, &rect))
        platInvalidateRect(window, &rect, 1);
    record = {};
    record.item = item;
    record.newState = newState;
    record.oldState = oldState;
    record.changed = kLvifState;
    record.lParam = state->rows[item].lParam;
    platNotifyParent(window, kLvnItemChanged, &record.header);
    return 1;
}

// Sets state bits of a row (or every row with -1): selecting in a single-selection list
// clears the other rows first, focusing a row takes the focus from the others.
static int setRowState(WindowHandle window, ListViewState* state, int item, uint32_t bits,
                       uint32_t mask)
{
    if (item == -1) {
        for (int i = 0; state && i < state->rowCount; i++, state = listViewOf(window))
            changeRowState(window, state, i, bits, mask);
        return 1;
    }
    if (!isValidRow(state, item))
        return 0;
    uint32_t style = (uint32_t)platGetWindowLong(window, kGwlStyle);
    uint32_t exclusive = (bits & mask & kLvisFocused) |
                         ((style & kLvsSingleSel) ? (bits & mask & kLvisSelected) : 0);
    for (int i = 0; exclusive && state && i < state->rowCount; i++, state = listViewOf(window))
        if (i != item && (state->rows[i].state & exclusive))
            changeRowState(window, state, i, 0, exclusive);
    if (!state || !isValidRow(state, item))
        return 0;
    changeRowState(window, state, item, bits, mask);
    return 1;
}

// Click notifications (click, double click, right click) with the row under the point.
static void notifyClick(WindowHandle window, int code, PlatPoint point)
{
    ListViewState* state = listViewOf(window);
    if (!state)
        return;
    PlatNmItemActivate record = {};
    uint32_t flags;
    record.item = listViewHitTest(window, state, point, &flags, &record.subItem);
    record.point = point;
    record.lParam = isValidRow(state, record.item) ? state->rows[record.item].lParam : 0;
    platNotifyParent(window, code, &record.header);
}

// ================================ Items and columns ================================

static void copyText(char* buffer, int32_t size, const char* text)
{
    if (!buffer || size <= 0)
        return;
    strncpy(buffer, text, (size_t)size - 1);
    buffer[size - 1] = 0;
}

static intptr_t insertRow(WindowHandle window, ListViewState* state, const PlatListViewItem* item)
{
    if (!item || item->subItem != 0)
        return -1;
    if (state->rowCount == state->rowCapacity) {
        int capacity = state->rowCapacity ? state->rowCapacity * 2 : 16;
        void* rows = realloc(state->rows, sizeof(ListViewRow) * capacity);
        if (!rows)
            return -1;
        state->rows = (ListViewRow*)rows;
        state->rowCapacity = capacity;
    }
    int index = item->item < 0 || item->item > state->rowCount ? state->rowCount : item->item;
    memmove(state->rows + index + 1, state->rows + index,
            sizeof(ListViewRow) * (state->rowCount - index));
    ListViewRow* row = &state->rows[index];
    *row = {};
    state->rowCount++;
    if (item->mask & kLvifImage)
        row->image = item->image;
    if (item->mask & kLvifParam)
        row->lParam = item->lParam;
    if (item->mask & kLvifState)
        row->state = item->state & item->stateMask;
    setListViewCellText(state, index, 0, (item->mask & kLvifText) ? item->text : "");
    if (state->editItem >= index)
        state->editItem++;
    PlatNmListView record = {};
    record.item = index;
    record.lParam = row->lParam;
    platNotifyParent(window, kLvnInsertItem, &record.header);
    platInvalidateRect(window, nullptr, 1);
    if ((state = listViewOf(window)))
        syncScrollBar(window, state);
    return index;
}

// Changes the fields of an item or a cell; state changes notify like the state message.
static int setRow(WindowHandle window, ListViewState* state, const PlatListViewItem* item)
{
    if (!item || !isValidRow(state, item->item))
        return 0;
    ListViewRow* row = &state->rows[item->item];
    if ((item->mask & kLvifText) && !setListViewCellText(state, item->item, item->subItem, item->text))
        return 0;
    if (item->subItem == 0) {
        if (item->mask & kLvifImage)
            row->image = item->image;
        if (item->mask & kLvifParam)
            row->lParam = item->lParam;
    }
    platInvalidateRect(window, nullptr, 1);
    if ((item->mask & kLvifState) && item->subItem == 0)
        setRowState(window, state, item->item, item->state, item->stateMask);
    return 1;
}

static int getRow(const ListViewState* state, PlatListViewItem* item)
{
    if (!item || !isValidRow(state, item->item))
        return 0;
    const ListViewRow* row = &state->rows[item->item];
    if (item->mask & kLvifText)
        copyText(item->text, item->textMax, listViewCellText(state, item->item, item->subItem));
    if (item->mask & kLvifImage)
        item->image = row->image;
    if (item->mask & kLvifParam)
        item->lParam = row->lParam;
    if (item->mask & kLvifState)
        item->state = row->state & item->stateMask;
    return 1;
}

static int deleteRow(WindowHandle window, ListViewState* state, int item)
{
    if (!isValidRow(state, item))
        return 0;
    if (state->editItem == item)
        endLabelEdit(window, state, 0);
    PlatNmListView record = {};
    record.item = item;
    record.lParam = state->rows[item].lParam;
    platNotifyParent(window, kLvnDeleteItem, &record.header);
    state = listViewOf(window);
    if (!state || !isValidRow(state, item))
        return 0;
    freeRow(&state->rows[item]);
    memmove(state->rows + item, state->rows + item + 1,
            sizeof(ListViewRow) * (state->rowCount - item - 1));
    state->rowCount--;
    if (state->editItem > item)
        state->editItem--;
    if (state->selectionMark >= state->rowCount)
        state->selectionMark = -1;
    platInvalidateRect(window, nullptr, 1);
    setTopRow(window, state, state->topIndex);
    return 1;
}

// Deletes every row: one delete-all notification; unless the parent answers non-zero,
// one delete notification per row as well.
static int deleteAllRows(WindowHandle window, ListViewState* state)
{
    if (state->edit)
        endLabelEdit(window, state, 0);
    PlatNmListView record = {};
    record.item = -1;
    int quiet = (int)platNotifyParent(window, kLvnDeleteAllItems, &record.header);
    state = listViewOf(window);
    for (int i = 0; state && !quiet && i < state->rowCount; i++) {
        record = {};
        record.item = i;
        record.lParam = state->rows[i].lParam;
        platNotifyParent(window, kLvnDeleteItem, &record.header);
        state = listViewOf(window);
    }
    if (!state)
        return 0;
    for (int i = 0; i < state->rowCount; i++)
        freeRow(&state->rows[i]);
    state->rowCount = 0;
    state->topIndex = 0;
    state->selectionMark = -1;
    platInvalidateRect(window, nullptr, 1);
    syncScrollBar(window, state);
    return 1;
}

static intptr_t insertColumn(WindowHandle window, ListViewState* state, int position,
                             const PlatListViewColumn* column)
{
    if (!column)
        return -1;
    void* columns = realloc(state->columns, sizeof(ListViewColumnRecord) * (state->columnCount + 1));
    if (!columns)
        return -1;
    state->columns = (ListViewColumnRecord*)columns;
    if (position < 0 || position > state->columnCount)
        position = state->columnCount;
    memmove(state->columns + position + 1, state->columns + position,
            sizeof(ListViewColumnRecord) * (state->columnCount - position));
    ListViewColumnRecord* record = &state->columns[position];
    record->width = (column->mask & kLvcfWidth) ? column->width : 50;
    record->format = (column->mask & kLvcfFmt) ? column->format : kLvcfmtLeft;
    record->subItem = (column->mask & kLvcfSubItem) ? column->subItem : position;
    record->text = strdup((column->mask & kLvcfText) && column->text ? column->text : "");
    state->columnCount++;
    platInvalidateRect(window, nullptr, 1);
    return position;
}

static int deleteColumn(WindowHandle window, ListViewState* state, int column)
{
    if (column < 0 || column >= state->columnCount)
        return 0;
    free(state->columns[column].text);
    memmove(state->columns + column, state->columns + column + 1,
            sizeof(ListViewColumnRecord) * (state->columnCount - column - 1));
    state->columnCount--;
    platInvalidateRect(window, nullptr, 1);
    return 1;
}

static int columnRecord(WindowHandle window, ListViewState* state, int column,
                        PlatListViewColumn* out, int set)
{
    if (!out || column < 0 || column >= state->columnCount)
        return 0;
    ListViewColumnRecord* record = &state->columns[column];
    if (!set) {
        if (out->mask & kLvcfWidth) out->width = record->width;
        if (out->mask & kLvcfFmt) out->format = record->format;
        if (out->mask & kLvcfSubItem) out->subItem = record->subItem;
        if (out->mask & kLvcfText) copyText(out->text, out->textMax, record->text);
        return 1;
    }
    if (out->mask & kLvcfWidth) record->width = out->width;
    if (out->mask & kLvcfFmt) record->format = out->format;
    if (out->mask & kLvcfSubItem) record->subItem = out->subItem;
    if ((out->mask & kLvcfText) && out->text) {
        char* copy = strdup(out->text);
        if (copy) {
            free(record->text);
            record->text = copy;
        }
    }
    platInvalidateRect(window, nullptr, 1);
    return 1;
}

// Next row after `start` (-1: from the first) with the kLvni* state bits.
static intptr_t nextRow(const ListViewState* state, int start, uint32_t flags)
{
    uint32_t wanted = ((flags & kLvniFocused) ? kLvisFocused : 0) |
                      ((flags & kLvniSelected) ? kLvisSelected : 0);
    for (int i = start < 0 ? 0 : start + 1; i < state->rowCount; i++)
        if ((state->rows[i].state & wanted) == wanted)
            return i;
    return -1;
}

// Scrolls the report rows so that the row is shown.
static void ensureVisible(WindowHandle window, ListViewState* state, int item)
{
    if (!isValidRow(state, item))
        return;
    int page = listViewRowsPerPage(window, state);
    int line = listViewLineOfItem(window, state, item);
    int top = state->topIndex;
    if (line < top)
        top = line;
    else if (page > 0 && line >= top + page)
        top = line - page + 1;
    setTopRow(window, state, top);
}

static void scrollRows(WindowHandle window, ListViewState* state, int rows)
{
    setTopRow(window, state, state->topIndex + rows);
}

// ================================ Mouse and keys ================================

// Left press: select and focus the row under the point (nothing under it clears the
// selection); a press on the label of the row that was already selected and focused
// starts a label edit after the double-click time. The click notification follows.
static void pressList(WindowHandle window, ListViewState* state, PlatPoint point, int doubleClick)
{
    int hadFocus = platGetFocus() == window;
    if (state->edit)
        endLabelEdit(window, state, 1);
    platSetFocus(window);
    state = listViewOf(window);
    if (!state)
        return;
    uint32_t flags;
    int32_t subItem;
    int item = listViewHitTest(window, state, point, &flags, &subItem);
    int wasCurrent = isValidRow(state, item) &&
                     (state->rows[item].state & (kLvisSelected | kLvisFocused)) ==
                         (kLvisSelected | kLvisFocused);
    platKillTimer(window, kListViewEditTimer);
    state->pendingEdit = -1;
    if (item < 0) {
        setRowState(window, state, -1, 0, kLvisSelected);
    } else {
        setRowState(window, state, item, kLvisSelected | kLvisFocused, kLvisSelected | kLvisFocused);
        state = listViewOf(window);
        if (state && !doubleClick && hadFocus && wasCurrent && (flags & kLvhtOnItemLabel) &&
            subItem == 0 && (platGetWindowLong(window, kGwlStyle) & kLvsEditLabels)) {
            state->pendingEdit = item;
            platSetTimer(window, kListViewEditTimer, platGetDoubleClickTime(), nullptr);
        }
    }
    notifyClick(window, doubleClick ? kNmDblClk : kNmClick, point);
}

static const int kVkF2 = kVkF1 + 1;   // the label-edit key

// Arrow, page, Home and End keys move the selection; F2 edits the focused label.
static void keyList(WindowHandle window, ListViewState* state, int key)
{
    int focused = (int)nextRow(state, -1, kLvniFocused);
    int page = listViewRowsPerPage(window, state);
    int target;
    switch (key) {
    case kVkUp: target = focused < 0 ? 0 : focused - 1; break;
    case kVkDown: target = focused < 0 ? 0 : focused + 1; break;
    case kVkPrior: target = focused - (page > 1 ? page - 1 : 1); break;
    case kVkNext: target = focused + (page > 1 ? page - 1 : 1); break;
    case kVkHome: target = 0; break;
    case kVkEnd: target = state->rowCount - 1; break;
    case kVkF2:
        if (focused >= 0 && (platGetWindowLong(window, kGwlStyle) & kLvsEditLabels))
            beginLabelEdit(window, state, focused);
        return;
    default: return;
    }
    if (state->rowCount == 0)
        return;
    if (target < 0)
        target = 0;
    if (target >= state->rowCount)
        target = state->rowCount - 1;
    setRowState(window, state, target, kLvisSelected | kLvisFocused, kLvisSelected | kLvisFocused);
    state = listViewOf(window);
    if (state)
        ensureVisible(window, state, target);
}

// ================================ Messages ================================

// The list view's own messages; sets *handled.
static intptr_t handleListViewMessage(WindowHandle window, ListViewState* state, uint32_t message,
                                      uintptr_t wParam, intptr_t lParam, int* handled)
{
    *handled = 1;
    int index = (int)(intptr_t)wParam;
    PlatListViewItem* item = (PlatListViewItem*)lParam;
    ImageListHandle previous;
    switch (message) {
    case kLvmGetImageList: return wParam == (uintptr_t)kLvsilSmall ? state->smallImages : state->normalImages;
    case kLvmSetImageList:
        if (wParam == (uintptr_t)kLvsilSmall) {
            previous = state->smallImages;
            state->smallImages = (ImageListHandle)lParam;
        } else {
            previous = state->normalImages;
            state->normalImages = (ImageListHandle)lParam;
        }
        platInvalidateRect(window, nullptr, 1);
        return previous;
    case kLvmGetItemCount: return state->rowCount;
    case kLvmGetItem: return getRow(state, item);
    case kLvmSetItem: return setRow(window, state, item);
    case kLvmInsertItem: return insertRow(window, state, item);
    case kLvmDeleteItem: return deleteRow(window, state, index);
    case kLvmDeleteAllItems: return deleteAllRows(window, state);
    case kLvmGetNextItem: return nextRow(state, index, (uint32_t)lParam);
    case kLvmGetItemRect:
        return lParam ? listViewItemRect(window, state, index, ((PlatRect*)lParam)->left,
                                         (PlatRect*)lParam) : 0;
    case kLvmHitTest: case kLvmSubItemHitTest: {
        PlatLvHitTestInfo* info = (PlatLvHitTestInfo*)lParam;
        if (!info)
            return -1;
        info->item = listViewHitTest(window, state, info->point, &info->flags, &info->subItem);
        return info->item;
    }
    case kLvmEnsureVisible: ensureVisible(window, state, index); return isValidRow(state, index);
    case kLvmScroll: {
        int32_t rowHeight = listViewRowHeight(window, state);
        scrollRows(window, state, (int)(intptr_t)lParam / (rowHeight > 0 ? rowHeight : 1));
        return 1;
    }
    case kLvmEditLabel:
        if (index < 0) {
            endLabelEdit(window, state, 0);
            return 0;
        }
        return beginLabelEdit(window, state, index);
    case kLvmGetEditControl: return state->edit;
    case kLvmGetColumn: return columnRecord(window, state, index, (PlatListViewColumn*)lParam, 0);
    case kLvmSetColumn: return columnRecord(window, state, index, (PlatListViewColumn*)lParam, 1);
    case kLvmInsertColumn: return insertColumn(window, state, index, (const PlatListViewColumn*)lParam);
    case kLvmDeleteColumn: return deleteColumn(window, state, index);
    case kLvmGetColumnWidth:
        return index >= 0 && index < state->columnCount ? state->columns[index].width : 0;
    case kLvmSetColumnWidth:
        if (index < 0 || index >= state->columnCount)
            return 0;
        state->columns[index].width = (int32_t)lParam;
        platInvalidateRect(window, nullptr, 1);
        return 1;
    case kLvmGetTopIndex: return state->topIndex;
    case kLvmGetCountPerPage: return listViewRowsPerPage(window, state);
    case kLvmSetItemState:
        return item ? setRowState(window, state, index, item->state, item->stateMask) : 0;
    case kLvmGetItemState:
        return isValidRow(state, index) ? (intptr_t)(state->rows[index].state & (uint32_t)lParam) : 0;
    case kLvmGetItemText: {
        if (!item || !isValidRow(state, index))
            return 0;
        copyText(item->text, item->textMax, listViewCellText(state, index, item->subItem));
        return item->text ? (intptr_t)strlen(item->text) : 0;
    }
    case kLvmSetItemText:
        if (!item || !setListViewCellText(state, index, item->subItem, item->text))
            return 0;
        platInvalidateRect(window, nullptr, 1);
        return 1;
    case kLvmGetSelectedCount: {
        int count = 0;
        for (int i = 0; i < state->rowCount; i++)
            count += (state->rows[i].state & kLvisSelected) != 0;
        return count;
    }
    case kLvmSetExtendedStyle: {
        uint32_t before = state->extendedStyle;
        uint32_t mask = wParam ? (uint32_t)wParam : 0xFFFFFFFFu;
        state->extendedStyle = (before & ~mask) | ((uint32_t)lParam & mask);
        return before;
    }
    case kLvmGetExtendedStyle: return state->extendedStyle;
    case kLvmGetSelectionMark: return state->selectionMark;
    default: *handled = 0; return 0;
    }
}

// Frees a list view's state (also when the window goes without its destroy messages).
static void releaseListViewState(void* data)
{
    ListViewState* state = (ListViewState*)data;
    for (int i = 0; i < state->rowCount; i++)
        freeRow(&state->rows[i]);
    free(state->rows);
    for (int i = 0; i < state->columnCount; i++)
        free(state->columns[i].text);
    free(state->columns);
    free(state);
}

static int createListViewState(WindowHandle window)
{
    ListViewState* state =
        (ListViewState*)attachControlData(window, sizeof(ListViewState), releaseListViewState);
    if (!state)
        return 0;
    state->selectionMark = -1;
    state->editItem = -1;
    state->pendingEdit = -1;
    return 1;
}

static void freeListViewState(WindowHandle window, ListViewState* state)
{
    PlatWindow* record = findWindowRecord(window);
    if (record)
        record->controlData = nullptr;
    releaseListViewState(state);
}

static intptr_t listViewProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                             intptr_t lParam)
{
    if (message == kMsgNcCreate)
        return createListViewState(window) ? platDefWindowProc(window, message, wParam, lParam) : 0;
    ListViewState* state = listViewOf(window);
    if (!state)
        return platDefWindowProc(window, message, wParam, lParam);
    int handled;
    intptr_t result = handleListViewMessage(window, state, message, wParam, lParam, &handled);
    if (handled)
        return result;
    PlatPoint point = {platSignedLowWord(lParam), platSignedHighWord(lParam)};
    switch (message) {
    case kMsgPaint: paintListView(window, state); return 0;
    case kMsgEraseBkgnd: return 1;
    case kMsgLButtonDown: pressList(window, state, point, 0); return 0;
    case kMsgLButtonDblClk: pressList(window, state, point, 1); return 0;
    case kMsgRButtonDown: platSetFocus(window); notifyClick(window, kNmRClick, point); return 0;
    case kMsgTimer:
        if (wParam == kListViewEditTimer) {
            platKillTimer(window, kListViewEditTimer);
            int pending = state->pendingEdit;
            state->pendingEdit = -1;
            if (pending >= 0 && platGetFocus() == window)
                beginLabelEdit(window, state, pending);
        }
        return 0;
    case kMsgKeyDown: keyList(window, state, (int)wParam); return 0;
    case kMsgMouseWheel: scrollRows(window, state, -3 * platSignedHighWord((intptr_t)wParam) / 120); return 0;
    case kMsgCommand:
        // The label edit field's notifications go on to the parent, which sees them
        // coming from the field it took with the get-edit-control message.
        if (state->edit && (WindowHandle)lParam == state->edit && platGetParent(window))
            return platSendMessage(platGetParent(window), kMsgCommand, wParam, lParam);
        return 0;
    case kMsgGetDlgCode: return kDlgcWantArrows;
    case kMsgSetFont: state->font = (GdiHandle)wParam; if (lParam) platInvalidateRect(window, nullptr, 1); return 0;
    case kMsgGetFont: return state->font;
    case kMsgSetFocus: case kMsgKillFocus: platInvalidateRect(window, nullptr, 1); return 0;
    case kMsgSize: platInvalidateRect(window, nullptr, 1); setTopRow(window, state, state->topIndex); return 0;
    case kMsgVScroll: scrollByCode(window, state, platLowWord((intptr_t)wParam)); return 0;
    case kMsgNcDestroy:
        freeListViewState(window, state);
        return platDefWindowProc(window, message, wParam, lParam);
    default: return platDefWindowProc(window, message, wParam, lParam);
    }
}

int registerListViewClasses()
{
    PlatWindowClass windowClass = {};
    windowClass.name = kClassListView;
    windowClass.procedure = listViewProc;
    windowClass.style = kCsDblClks;
    windowClass.background = kBrushWhite;
    return platRegisterClass(&windowClass) > 0;
}
