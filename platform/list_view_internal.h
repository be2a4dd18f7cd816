// Records of the list view shared by its files: the item and column tables
// (list_view.cpp), the layout, painting and hit testing (list_view_paint.cpp) and the
// in-place label editing (list_view_edit.cpp). Private to platform/.
#pragma once

#include "platform/list_view.h"
#include "platform/window.h"

// One item.
struct ListViewRow {
    char** texts;        // cell texts by column (malloc), entries may be null
    int textCount;       // entries of `texts`
    int32_t image;       // picture index
    intptr_t lParam;     // the caller's word
    uint32_t state;      // kLvis* bits
};

// One column.
struct ListViewColumnRecord {
    int32_t width;       // pixels
    int32_t format;      // kLvcfmt*
    int32_t subItem;     // cell index shown in the column
    char* text;          // header text (malloc), never null
};

// State of one list view (the window's control-data slot).
struct ListViewState {
    ListViewRow* rows;               // items in order
    int rowCount;                    // items used
    int rowCapacity;                 // items allocated
    ListViewColumnRecord* columns;   // columns in order
    int columnCount;                 // columns used
    ImageListHandle normalImages;    // large pictures (icon view)
    ImageListHandle smallImages;     // small pictures (report view)
    int topIndex;                    // first line shown (report row or row of icon cells)
    int selectionMark;               // row last selected by the user, -1
    uint32_t extendedStyle;          // the caller's extended style bits (kept only)
    GdiHandle font;                  // font set by the set-font message, 0 for the default
    WindowHandle edit;               // edit field of a label edit, kNoWindow
    int editItem;                    // row being edited, -1
    int editEnding;                  // the edit is being closed (guards re-entry)
    PlatWindowProc editProcedure;    // the edit field's own procedure
    int pendingEdit;                 // row whose label edit starts when the timer runs
};

const uintptr_t kListViewEditTimer = 1;   // delay between a click and a label edit

ListViewState* listViewOf(WindowHandle window);
// Layout (list_view_paint.cpp).
int32_t listViewHeaderHeight(WindowHandle window);
int32_t listViewRowHeight(WindowHandle window, const ListViewState* state);
int listViewItemRect(WindowHandle window, const ListViewState* state, int item, int part,
                     PlatRect* out);
int listViewHitTest(WindowHandle window, const ListViewState* state, PlatPoint point,
                    uint32_t* flags, int32_t* subItem);
// Lines (report rows, or rows of icon cells) that fit, that there are, and of an item;
// topIndex counts lines.
int listViewRowsPerPage(WindowHandle window, const ListViewState* state);
int listViewLineCount(WindowHandle window, const ListViewState* state);
int listViewLineOfItem(WindowHandle window, const ListViewState* state, int item);
void paintListView(WindowHandle window, ListViewState* state);
// Cells (list_view.cpp).
const char* listViewCellText(const ListViewState* state, int item, int subItem);
int setListViewCellText(ListViewState* state, int item, int subItem, const char* text);
// Label editing (list_view_edit.cpp).
WindowHandle beginLabelEdit(WindowHandle window, ListViewState* state, int item);
void endLabelEdit(WindowHandle window, ListViewState* state, int accept);
