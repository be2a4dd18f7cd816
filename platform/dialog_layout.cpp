// Automatic layout of dialog templates whose items come without rectangles: items flow
// top to bottom inside a margin, a label shares its row with the field after it, an
// up-down sits against its edit, group boxes enclose the items after them, and the push
// buttons form a row at the bottom right. Called by the dialog manager.
#include <cstring>

#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog_internal.h"
#include "platform/static_control.h"
#include "platform/window.h"

// Spacing in dialog units.
static const int32_t kMargin = 7;          // client edge to the items
static const int32_t kRowGap = 4;          // between rows
static const int32_t kColumnGap = 4;       // between a label and its field
static const int32_t kGroupIndent = 6;     // group box edge to the items inside
static const int32_t kGroupTop = 11;       // group box top to the first item inside
static const int32_t kButtonWidth = 50;    // push buttons
static const int32_t kButtonHeight = 14;

// What the layout treats an item as.
enum LayoutKind {
    kLayoutLabel,      // static text
    kLayoutField,      // edit, combo box, trackbar, progress bar: may follow a label
    kLayoutUpDown,     // sits against the edit before it
    kLayoutPushButton, // goes in the bottom row
    kLayoutGroupBox,   // encloses the items after it
    kLayoutOther       // a row of its own
};

static int isClass(const PlatDialogItem* item, const char* name)
{
    return item->className && strcasecmp(item->className, name) == 0;
}

// Width of a caption in dialog units: four units per character, mnemonic marks skipped.
static int32_t textUnits(const char* text)
{
    int32_t count = 0;
    for (const char* p = text ? text : ""; *p; p++)
        if (*p != '&')
            count++;
    return count * 4;
}

static int isCheckOrRadio(const PlatDialogItem* item)
{
    uint32_t kind = item->style & kBsTypeMask;
    return isClass(item, kClassButton) && kind != kBsPushButton && kind != kBsDefPushButton &&
           kind != kBsGroupBox && kind != kBsOwnerDraw;
}

static LayoutKind kindOfItem(const PlatDialogItem* item)
{
    if (isClass(item, kClassStatic)) {
        uint32_t kind = item->style & kSsTypeMask;
        return (kind == kSsLeft || kind == kSsCentre || kind == kSsRight || kind == kSsSimple ||
                kind == kSsLeftNoWordWrap)
                   ? kLayoutLabel
                   : kLayoutOther;
    }
    if (isClass(item, kClassButton)) {
        uint32_t kind = item->style & kBsTypeMask;
        if (kind == kBsPushButton || kind == kBsDefPushButton)
            return kLayoutPushButton;
        return kind == kBsGroupBox ? kLayoutGroupBox : kLayoutOther;
    }
    if (isClass(item, kClassEdit) || isClass(item, kClassComboBox) ||
        isClass(item, kClassTrackbar) || isClass(item, kClassProgress))
        return kLayoutField;
    if (isClass(item, kClassUpDown))
        return kLayoutUpDown;
    return kLayoutOther;
}

// The size an item wants, in dialog units.
static void preferredSize(const PlatDialogItem* item, int32_t* width, int32_t* height)
{
    int32_t w = 60, h = 14;
    if (isClass(item, kClassStatic)) {
        uint32_t kind = item->style & kSsTypeMask;
        if (kind == kSsIcon) {
            w = 21; h = 20;
        } else if (kindOfItem(item) == kLayoutLabel) {
            w = textUnits(item->text) + 2; h = 8;
            if (w < 8)
                w = 8;
        } else {
            w = 40; h = 30;
        }
    } else if (isClass(item, kClassButton)) {
        uint32_t kind = item->style & kBsTypeMask;
        if (kind == kBsPushButton || kind == kBsDefPushButton || kind == kBsOwnerDraw) {
            w = kButtonWidth; h = kButtonHeight;
            if (textUnits(item->text) + 8 > w)
                w = textUnits(item->text) + 8;
        } else {
            w = textUnits(item->text) + 14; h = 10;
        }
    } else if (isClass(item, kClassEdit) || isClass(item, kClassComboBox)) {
        w = 80; h = 14;
    } else if (isClass(item, kClassListBox)) {
        w = 100; h = 60;
    } else if (isClass(item, kClassListView)) {
        w = 160; h = 70;
    } else if (isClass(item, kClassTrackbar)) {
        w = 104; h = 15;
    } else if (isClass(item, kClassProgress)) {
        w = 170; h = 11;
    } else if (isClass(item, kClassUpDown)) {
        w = 11; h = 14;
    } else if (isClass(item, kClassToolbar)) {
        w = 120; h = 16;
    } else if (isClass(item, kClassScrollBar)) {
        w = 100; h = 10;
    }
    *width = w;
    *height = h;
}

static int hasRect(const PlatDialogItem* item)
{
    return item->x || item->y || item->width || item->height;
}

static void setUnitsRect(PlatRect* rect, int32_t x, int32_t y, int32_t width, int32_t height)
{
    rect->left = x;
    rect->top = y;
    rect->right = x + width;
    rect->bottom = y + height;
}

// Items laid out automatically, in order, fall into blocks that must stay together: an item
// that overlaps the rows of the block so far joins it (a label and its field, an up-down and
// its edit, a group box and what it holds). When the flow is taller than `maxBottom` (dialog
// units; 0 for no limit), the blocks are dealt into columns side by side, each column as tall
// as the limit allows, so that a long dialog still fits on the screen. Push buttons and items
// with rectangles of their own are left out; the template keeps its one column when it
// places any item itself.
static void wrapIntoColumns(const PlatDialogTemplate* dialogTemplate, PlatRect* units,
                            int32_t maxBottom)
{
    int count = dialogTemplate->itemCount;
    const PlatDialogItem* items = dialogTemplate->items;
    int32_t flowBottom = 0;
    for (int i = 0; i < count; i++) {
        if (hasRect(&items[i]))
            return;
        if (kindOfItem(&items[i]) != kLayoutPushButton && units[i].bottom > flowBottom)
            flowBottom = units[i].bottom;
    }
    if (maxBottom <= 0 || flowBottom <= maxBottom)
        return;
    int32_t columnLeft = kMargin;   // left edge of the column being filled
    int32_t columnRight = kMargin;  // right edge of what it holds
    int32_t columnShift = 0;        // how far up the blocks of this column move
    int32_t columnTop = kMargin;    // flow top of the column
    int i = 0;
    while (i < count) {
        if (kindOfItem(&items[i]) == kLayoutPushButton) {
            i++;
            continue;
        }
        // The block starting at item i.
        int32_t top = units[i].top, bottom = units[i].bottom, left = units[i].left, right = units[i].right;
        int end = i + 1;
        while (end < count && (kindOfItem(&items[end]) == kLayoutPushButton || units[end].top < bottom)) {
            if (kindOfItem(&items[end]) != kLayoutPushButton) {
                if (units[end].bottom > bottom)
                    bottom = units[end].bottom;
                if (units[end].left < left)
                    left = units[end].left;
                if (units[end].right > right)
                    right = units[end].right;
            }
            end++;
        }
        // A block that would pass the limit starts the next column (unless it is the
        // column's first).
        if (top - columnShift > columnTop && bottom - columnShift > maxBottom) {
            columnLeft = columnRight + 3 * kMargin;
            columnShift = top - kMargin;
            columnTop = kMargin;
        }
        int32_t dx = columnLeft - kMargin, dy = -columnShift;
        for (int k = i; k < end; k++) {
            if (kindOfItem(&items[k]) == kLayoutPushButton)
                continue;
            units[k].left += dx;
            units[k].right += dx;
            units[k].top += dy;
            units[k].bottom += dy;
        }
        if (right + dx > columnRight)
            columnRight = right + dx;
        i = end;
    }
}

// Lays the items out in dialog units into `units`; returns the client size in units. The
// flow wraps into columns past `maxBottom` (0: never).
static void layoutInUnits(const PlatDialogTemplate* dialogTemplate, PlatRect* units,
                          int32_t maxBottom, int32_t* clientWidth, int32_t* clientHeight)
{
    int count = dialogTemplate->itemCount;
    const PlatDialogItem* items = dialogTemplate->items;
    // Width of the label column: the widest label that is followed by a field.
    int32_t labelColumn = 0;
    for (int i = 0; i + 1 < count; i++)
        if (!hasRect(&items[i]) && !hasRect(&items[i + 1]) &&
            kindOfItem(&items[i]) == kLayoutLabel && kindOfItem(&items[i + 1]) == kLayoutField) {
            int32_t w, h;
            preferredSize(&items[i], &w, &h);
            if (w > labelColumn)
                labelColumn = w;
        }
    int32_t right = 0, bottom = 0;      // extent of everything placed
    int32_t y = kMargin;                // top of the next row
    // Items laid out automatically go below those placed by the template.
    for (int i = 0; i < count; i++)
        if (hasRect(&items[i]) && items[i].y + items[i].height + kRowGap > y)
            y = items[i].y + items[i].height + kRowGap;
    int32_t left = kMargin;             // left edge of the flow (indented in a group)
    int group = -1;                     // group box being filled, -1 for none
    int32_t groupRight = 0;             // right edge of what the open group holds
    for (int i = 0; i < count; i++) {
        const PlatDialogItem* item = &items[i];
        int32_t w, h;
        preferredSize(item, &w, &h);
        LayoutKind kind = kindOfItem(item);
        if (hasRect(item)) {
            setUnitsRect(&units[i], item->x, item->y, item->width, item->height);
        } else if (kind == kLayoutPushButton) {
            continue;   // placed in the bottom row below
        } else {
            if (kind == kLayoutGroupBox || (group >= 0 && !isCheckOrRadio(item))) {
                // A group box holds the check boxes and radio buttons after it; a new
                // group box or any other control closes it.
                if (group >= 0) {
                    units[group].right = groupRight + kGroupIndent;
                    units[group].bottom = y - kRowGap + 5;
                    y = units[group].bottom + kRowGap;
                    left = kMargin;
                    group = -1;
                }
            }
            if (kind == kLayoutGroupBox) {
                group = i;
                setUnitsRect(&units[i], left, y, w, kGroupTop);
                groupRight = left + w;
                left += kGroupIndent;
                y += kGroupTop;
                continue;
            }
            int32_t x = left;
            if (kind == kLayoutField && i > 0 && !hasRect(&items[i - 1]) &&
                kindOfItem(&items[i - 1]) == kLayoutLabel) {
                // The field shares the label's row, the label centred on its height.
                x = left + labelColumn + kColumnGap;
                PlatRect* label = &units[i - 1];
                y = label->top;
                int32_t labelHeight = label->bottom - label->top;
                label->top = y + (h - labelHeight) / 2;
                label->bottom = label->top + labelHeight;
            } else if (kind == kLayoutUpDown && i > 0 && isClass(&items[i - 1], kClassEdit) &&
                       !hasRect(&items[i - 1])) {
                // Against the right edge of its edit, on the edit's row.
                x = units[i - 1].right;
                y = units[i - 1].top;
                h = units[i - 1].bottom - units[i - 1].top;
            }
            setUnitsRect(&units[i], x, y, w, h);
            if (units[i].right > groupRight)
                groupRight = units[i].right;
            int32_t rowBottom = units[i].bottom;
            if (kind == kLayoutLabel && i + 1 < count && !hasRect(&items[i + 1]) &&
                kindOfItem(&items[i + 1]) == kLayoutField) {
                continue;   // the field decides the row's height
            }
            if (kind == kLayoutField && i + 1 < count && !hasRect(&items[i + 1]) &&
                kindOfItem(&items[i + 1]) == kLayoutUpDown && isClass(item, kClassEdit))
                continue;   // the up-down shares the row
            y = rowBottom + kRowGap;
        }
        if (units[i].right > right)
            right = units[i].right;
        if (units[i].bottom > bottom)
            bottom = units[i].bottom;
    }
    if (group >= 0) {
        units[group].right = groupRight + kGroupIndent;
        units[group].bottom = y - kRowGap + 5;
        if (units[group].bottom < units[group].top + kGroupTop)
            units[group].bottom = units[group].top + kGroupTop;
    }
    wrapIntoColumns(dialogTemplate, units, maxBottom);
    right = 0;
    bottom = 0;
    for (int i = 0; i < count; i++) {
        if (!hasRect(&items[i]) && kindOfItem(&items[i]) == kLayoutPushButton)
            continue;
        if (units[i].right > right)
            right = units[i].right;
        if (units[i].bottom > bottom)
            bottom = units[i].bottom;
    }
    // The push buttons: one row at the bottom, right-aligned.
    int32_t buttonsWidth = 0;
    int buttons = 0;
    for (int i = 0; i < count; i++)
        if (!hasRect(&items[i]) && kindOfItem(&items[i]) == kLayoutPushButton) {
            int32_t w, h;
            preferredSize(&items[i], &w, &h);
            buttonsWidth += w + (buttons ? kColumnGap : 0);
            buttons++;
        }
    int32_t width = right + kMargin;
    if (buttons && buttonsWidth + 2 * kMargin > width)
        width = buttonsWidth + 2 * kMargin;
    if (dialogTemplate->width > width)
        width = dialogTemplate->width;
    int32_t buttonTop = (bottom > 0 ? bottom + kRowGap + 3 : kMargin);
    int32_t x = width - kMargin - buttonsWidth;
    for (int i = 0; i < count; i++)
        if (!hasRect(&items[i]) && kindOfItem(&items[i]) == kLayoutPushButton) {
            int32_t w, h;
            preferredSize(&items[i], &w, &h);
            setUnitsRect(&units[i], x, buttonTop, w, h);
            x += w + kColumnGap;
            if (units[i].bottom > bottom)
                bottom = units[i].bottom;
        }
    int32_t height = bottom + kMargin;
    if (dialogTemplate->height > height)
        height = dialogTemplate->height;
    *clientWidth = width;
    *clientHeight = height;
}

void layoutDialogItems(const PlatDialogTemplate* dialogTemplate, int32_t baseUnitX,
                       int32_t baseUnitY, PlatRect* rects, int32_t* clientWidth,
                       int32_t* clientHeight)
{
    int32_t width = 0, height = 0;
    int count = dialogTemplate->itemCount > 0 ? dialogTemplate->itemCount : 0;
    for (int i = 0; i < count; i++)
        rects[i] = PlatRect{0, 0, 0, 0};
    // The client area may take most of the screen's height: the caption, the frame and a
    // margin for the desktop's own bars stay free.
    int32_t screenHeight = platGetSystemMetric(kSmCyScreen);
    int32_t freePixels = screenHeight - platGetSystemMetric(kSmCyCaption) - 2 * platGetSystemMetric(kSmCyDlgFrame) - 60;
    int32_t maxBottom = baseUnitY > 0 && freePixels > 0 ? freePixels * 8 / baseUnitY - kButtonHeight - kRowGap - 3 - kMargin : 0;
    layoutInUnits(dialogTemplate, rects, maxBottom, &width, &height);
    for (int i = 0; i < count; i++) {
        rects[i].left = dialogUnitsToPixelsX(rects[i].left, baseUnitX);
        rects[i].right = dialogUnitsToPixelsX(rects[i].right, baseUnitX);
        rects[i].top = dialogUnitsToPixelsY(rects[i].top, baseUnitY);
        rects[i].bottom = dialogUnitsToPixelsY(rects[i].bottom, baseUnitY);
    }
    *clientWidth = dialogUnitsToPixelsX(width, baseUnitX);
    *clientHeight = dialogUnitsToPixelsY(height, baseUnitY);
}
