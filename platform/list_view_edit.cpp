// In-place editing of a list view item's label: the begin notification (the parent may
// refuse), an edit field over the label holding its text with everything selected, and
// the end on Return or focus loss (the text is offered) or Escape (null is offered); a
// non-zero answer to the end notification sets the label. Called by list_view.cpp.
#include <cstdlib>
#include <cstring>

#include "platform/controls.h"
#include "platform/edit_control.h"
#include "platform/input.h"
#include "platform/list_view_internal.h"
#include "platform/notify.h"
#include "platform/window_internal.h"

static const int32_t kEditTextMax = 260;   // longest label taken from the field

// The label edit field's procedure: Return and Escape end the edit, losing the focus
// accepts it; everything else goes to the field's own procedure.
static intptr_t labelEditProc(WindowHandle edit, uint32_t message, uintptr_t wParam,
                              intptr_t lParam)
{
    WindowHandle list = platGetParent(edit);
    ListViewState* state = listViewOf(list);
    PlatWindowProc own = state && state->edit == edit ? state->editProcedure : nullptr;
    if (!own)
        return platDefWindowProc(edit, message, wParam, lParam);
    if (message == kMsgGetDlgCode)
        return kDlgcWantAllKeys | platCallWindowProc(own, edit, message, wParam, lParam);
    if (message == kMsgKeyDown && (wParam == (uintptr_t)kVkReturn || wParam == (uintptr_t)kVkEscape)) {
        endLabelEdit(list, state, wParam == (uintptr_t)kVkReturn);
        return 0;
    }
    if (message == kMsgChar && (wParam == '\r' || wParam == 27))
        return 0;   // no beep, no character for the keys that ended the edit
    intptr_t result = platCallWindowProc(own, edit, message, wParam, lParam);
    if (message == kMsgKillFocus) {
        state = listViewOf(list);
        if (state && state->edit == edit && !state->editEnding)
            endLabelEdit(list, state, 1);
    }
    return result;
}

// Starts editing the label of `item`: the edit field is made (hidden) first, so that
// the parent can take it with the get-edit-control message while it handles the begin
// notification; a non-zero answer refuses the edit and the field goes again. Returns the
// field, kNoWindow when refused or impossible.
WindowHandle beginLabelEdit(WindowHandle window, ListViewState* state, int item)
{
    if (item < 0 || item >= state->rowCount)
        return kNoWindow;
    if (state->edit)
        endLabelEdit(window, state, 1);
    state = listViewOf(window);
    if (!state || item >= state->rowCount)
        return kNoWindow;
    platKillTimer(window, kListViewEditTimer);
    state->pendingEdit = -1;
    char label[kEditTextMax];
    strncpy(label, listViewCellText(state, item, 0), sizeof label - 1);
    label[sizeof label - 1] = 0;
    PlatRect rect;
    listViewItemRect(window, state, item, kLvirLabel, &rect);
    WindowHandle edit = platCreateWindow(0, kClassEdit, label,
                                         kWsChild | kWsBorder | kEsAutoHScroll, rect.left,
                                         rect.top, rect.right - rect.left,
                                         rect.bottom - rect.top, window, 1, nullptr);
    if (!edit)
        return kNoWindow;
    if (state->font)
        platSendMessage(edit, kMsgSetFont, state->font, 0);
    state->edit = edit;
    state->editItem = item;
    state->editEnding = 1;   // no end while the parent is asked
    state->editProcedure = (PlatWindowProc)platSetWindowLong(edit, kGwlWndProc,
                                                             (intptr_t)labelEditProc);
    PlatNmLvDispInfo record = {};
    record.item.mask = kLvifText | kLvifParam | kLvifState;
    record.item.item = item;
    record.item.text = label;
    record.item.textMax = kEditTextMax;
    record.item.lParam = state->rows[item].lParam;
    record.item.state = state->rows[item].state;
    intptr_t refused = platNotifyParent(window, kLvnBeginLabelEdit, &record.header);
    state = listViewOf(window);
    if (!state || state->edit != edit || !platIsWindow(edit) || refused) {
        if (state && state->edit == edit) {
            platSetWindowLong(edit, kGwlWndProc, (intptr_t)state->editProcedure);
            state->edit = kNoWindow;
            state->editItem = -1;
            state->editProcedure = nullptr;
            state->editEnding = 0;
        }
        if (platIsWindow(edit))
            platDestroyWindow(edit);
        return kNoWindow;
    }
    state->editEnding = 0;
    platShowWindow(edit, kSwShow);
    platSetFocus(edit);
    platSendMessage(edit, kEmSetSel, 0, -1);
    return edit;
}

// Ends the edit: offers the text (accept) or null (cancel) to the parent, sets the label
// when the parent answers non-zero, destroys the field and gives the focus back.
void endLabelEdit(WindowHandle window, ListViewState* state, int accept)
{
    if (!state || !state->edit || state->editEnding)
        return;
    state->editEnding = 1;
    WindowHandle edit = state->edit;
    PlatWindowProc own = state->editProcedure;
    int item = state->editItem;
    char text[kEditTextMax] = "";
    platGetWindowText(edit, text, sizeof text);
    PlatWindow* record = findWindowRecord(window);
    int quiet = !record || record->destroying;   // no questions while the list goes away
    int hadFocus = platGetFocus() == edit;
    if (!quiet) {
        PlatNmLvDispInfo info = {};
        info.item.mask = kLvifText;
        info.item.item = item;
        info.item.text = accept ? text : nullptr;
        info.item.textMax = kEditTextMax;
        if (item >= 0 && item < state->rowCount)
            info.item.lParam = state->rows[item].lParam;
        intptr_t answer = platNotifyParent(window, kLvnEndLabelEdit, &info.header);
        state = listViewOf(window);
        if (state && answer && accept && item >= 0 && item < state->rowCount) {
            setListViewCellText(state, item, 0, text);
            platInvalidateRect(window, nullptr, 1);
        }
    }
    state = listViewOf(window);
    if (state) {
        state->edit = kNoWindow;
        state->editItem = -1;
        state->editProcedure = nullptr;
        state->editEnding = 0;
    }
    if (platIsWindow(edit) && own)
        platSetWindowLong(edit, kGwlWndProc, (intptr_t)own);   // the field frees itself
    platDestroyWindow(edit);
    if (!quiet && hadFocus)
        platSetFocus(window);
}
