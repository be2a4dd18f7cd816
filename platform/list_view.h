// List views (class "SysListView32"): report lists of rows and columns with a header, and
// icon views of pictures with labels; items with texts per column, a picture, a word and
// selected / focused states; in-place editing of an item's label; the item-changing,
// item-changed, click and label-edit notifications to the parent. Created by the dialog
// manager from templates or with platCreateWindow; driven through the messages below.
#pragma once

#include <cstdint>

#include "platform/image_list.h"
#include "platform/message.h"
#include "platform/types.h"

// List view styles (kLvs*).
const uint32_t kLvsIcon = 0x0000;          // pictures with labels under them
const uint32_t kLvsReport = 0x0001;        // rows and columns with a header
const uint32_t kLvsSmallIcon = 0x0002;
const uint32_t kLvsList = 0x0003;
const uint32_t kLvsTypeMask = 0x0003;
const uint32_t kLvsSingleSel = 0x0004;     // at most one item selected
const uint32_t kLvsShowSelAlways = 0x0008; // the selection shows without the focus
const uint32_t kLvsEditLabels = 0x0200;    // labels can be edited in place
const uint32_t kLvsNoColumnHeader = 0x4000;

// Item fields (kLvif*), item states (kLvis*), column fields (kLvcf*) and formats.
const uint32_t kLvifText = 0x0001;
const uint32_t kLvifImage = 0x0002;
const uint32_t kLvifParam = 0x0004;
const uint32_t kLvifState = 0x0008;
const uint32_t kLvisFocused = 0x0001;
const uint32_t kLvisSelected = 0x0002;
const uint32_t kLvcfFmt = 0x0001;
const uint32_t kLvcfWidth = 0x0002;
const uint32_t kLvcfText = 0x0004;
const uint32_t kLvcfSubItem = 0x0008;
const int32_t kLvcfmtLeft = 0;
const int32_t kLvcfmtRight = 1;
const int32_t kLvcfmtCentre = 2;

// Next-item flags (kLvni*), image list kinds (kLvsil*), item rectangle parts (kLvir*),
// hit-test results (kLvht*).
const uint32_t kLvniAll = 0x0000;
const uint32_t kLvniFocused = 0x0001;
const uint32_t kLvniSelected = 0x0002;
const int kLvsilNormal = 0;
const int kLvsilSmall = 1;
const int kLvirBounds = 0;
const int kLvirIcon = 1;
const int kLvirLabel = 2;
const uint32_t kLvhtNowhere = 0x0001;
const uint32_t kLvhtOnItemIcon = 0x0002;
const uint32_t kLvhtOnItemLabel = 0x0004;
const uint32_t kLvhtOnItem = 0x0006;

// List view messages (kLvm*), with the numeric values callers send.
const uint32_t kLvmGetImageList = 0x1002;   // wParam kLvsil* -> list
const uint32_t kLvmSetImageList = 0x1003;   // wParam kLvsil*, lParam list -> previous
const uint32_t kLvmGetItemCount = 0x1004;
const uint32_t kLvmGetItem = 0x1005;        // lParam PlatListViewItem* -> 1 / 0
const uint32_t kLvmSetItem = 0x1006;        // lParam PlatListViewItem* -> 1 / 0
const uint32_t kLvmInsertItem = 0x1007;     // lParam PlatListViewItem* -> index, -1
const uint32_t kLvmDeleteItem = 0x1008;     // wParam index -> 1 / 0
const uint32_t kLvmDeleteAllItems = 0x1009;
const uint32_t kLvmGetNextItem = 0x100C;    // wParam start (-1: from the first), lParam kLvni*
const uint32_t kLvmGetItemRect = 0x100E;    // wParam index, lParam PlatRect* (left: kLvir*)
const uint32_t kLvmHitTest = 0x1012;        // lParam PlatLvHitTestInfo* -> item, -1
const uint32_t kLvmEnsureVisible = 0x1013;  // wParam index, lParam partial-ok
const uint32_t kLvmScroll = 0x1014;         // wParam dx, lParam dy (pixels)
const uint32_t kLvmEditLabel = 0x1017;      // wParam index (-1 ends an edit) -> edit field
const uint32_t kLvmGetEditControl = 0x1018; // -> the label's edit field, kNoWindow
const uint32_t kLvmGetColumn = 0x1019;      // wParam column, lParam PlatListViewColumn*
const uint32_t kLvmSetColumn = 0x101A;
const uint32_t kLvmInsertColumn = 0x101B;   // wParam position -> index, -1
const uint32_t kLvmDeleteColumn = 0x101C;   // wParam column -> 1 / 0
const uint32_t kLvmGetColumnWidth = 0x101D;
const uint32_t kLvmSetColumnWidth = 0x101E; // wParam column, lParam width
const uint32_t kLvmGetTopIndex = 0x1027;
const uint32_t kLvmGetCountPerPage = 0x1028;
const uint32_t kLvmSetItemState = 0x102B;   // wParam index (-1: all), lParam item (state, mask)
const uint32_t kLvmGetItemState = 0x102C;   // wParam index, lParam mask -> state
const uint32_t kLvmGetItemText = 0x102D;    // wParam index, lParam item (subItem, text, max)
const uint32_t kLvmSetItemText = 0x102E;    // wParam index, lParam item (subItem, text)
const uint32_t kLvmGetSelectedCount = 0x1032;
const uint32_t kLvmSetExtendedStyle = 0x1036; // wParam mask, lParam bits -> previous
const uint32_t kLvmGetExtendedStyle = 0x1037;
const uint32_t kLvmSubItemHitTest = 0x1039; // lParam PlatLvHitTestInfo* -> item, -1
const uint32_t kLvmGetSelectionMark = 0x1042;

// Notification codes beyond those of platform/message.h.
const int kNmDblClk = -3;
const int kNmRClick = -5;
const int kLvnInsertItem = -102;
const int kLvnDeleteItem = -103;
const int kLvnDeleteAllItems = -104;

// An item or one of its cells as callers pass it.
struct PlatListViewItem {
    uint32_t mask;       // kLvif* fields that are valid
    int32_t item;        // row index
    int32_t subItem;     // column (0: the item's label)
    uint32_t state;      // kLvis* bits
    uint32_t stateMask;  // kLvis* bits of `state` that count
    char* text;          // text, or the buffer a get fills
    int32_t textMax;     // size of the buffer of a get
    int32_t image;       // picture index
    intptr_t lParam;     // the caller's word
};

// A column as callers pass it.
struct PlatListViewColumn {
    uint32_t mask;       // kLvcf* fields that are valid
    int32_t format;      // kLvcfmt*
    int32_t width;       // pixels
    char* text;          // header text, or the buffer a get fills
    int32_t textMax;     // size of the buffer of a get
    int32_t subItem;     // column index of the cells shown
};

struct PlatLvHitTestInfo {
    PlatPoint point;     // client coordinates
    uint32_t flags;      // answer: kLvht*
    int32_t item;        // answer: row, -1
    int32_t subItem;     // answer: column (sub-item hit test)
};

// Record of the item-changing / item-changed / insert / delete notifications.
struct PlatNmListView {
    PlatNotifyHeader header;  // from, id, code
    int32_t item;             // row, -1 for all
    int32_t subItem;          // 0
    uint32_t newState;        // kLvis* after the change
    uint32_t oldState;        // kLvis* before it
    uint32_t changed;         // kLvif* fields changed
    PlatPoint point;          // not used (0, 0)
    intptr_t lParam;          // the item's word
};

// Record of the click notifications.
struct PlatNmItemActivate {
    PlatNotifyHeader header;  // from, id, code
    int32_t item;             // row under the click, -1 off the rows
    int32_t subItem;          // column under the click
    uint32_t newState;        // 0
    uint32_t oldState;        // 0
    uint32_t changed;         // 0
    PlatPoint point;          // client point of the click
    intptr_t lParam;          // the item's word
    uint32_t keyFlags;        // not used (0)
};

// Record of the label-edit notifications: item.text is the label at the beginning, the
// edited text at the end, or null when the edit was cancelled. A non-zero answer to the
// beginning refuses the edit; to the end, it sets the label to the text.
struct PlatNmLvDispInfo {
    PlatNotifyHeader header;  // from, id, code
    PlatListViewItem item;    // item, subItem 0, text
};

// Registers the list view class; returns 1 (also when it is registered already).
int registerListViewClasses();
