// List view layout and painting: rows under a column header in the report view, cells of
// picture and label in the icon view, the rectangles of items and their parts, hit
// testing, and painting with the desktop look. Called by list_view.cpp and
// list_view_edit.cpp.
#include <cstring>

#include "platform/control_paint.h"
#include "platform/gdi.h"
#include "platform/list_view_internal.h"
#include "platform/scroll_bar.h"

static const int32_t kHeaderHeight = 20;   // column header row, pixels
static const int32_t kMinRowHeight = 17;   // report row, pixels
static const int32_t kCellPadding = 6;     // text inset in a report cell, pixels
static const int32_t kIconCellExtraX = 43; // icon cell width beyond the picture, pixels
static const int32_t kIconCellExtraY = 38; // icon cell height beyond the picture, pixels

static int isReport(WindowHandle window)
{
    return (platGetWindowLong(window, kGwlStyle) & kLvsTypeMask) == kLvsReport;
}

int32_t listViewHeaderHeight(WindowHandle window)
{
    if (!isReport(window) || (platGetWindowLong(window, kGwlStyle) & kLvsNoColumnHeader))
        return 0;
    return kHeaderHeight;
}

int32_t listViewRowHeight(WindowHandle window, const ListViewState* state)
{
    (void)window;
    int32_t width = 0, height = 0;
    if (platImageListGetIconSize(state->smallImages, &width, &height) && height + 1 > kMinRowHeight)
        return height + 1;
    return kMinRowHeight;
}

// Size of an icon-view cell and the cells per row.
static void iconCell(WindowHandle window, const ListViewState* state, int32_t* width,
                     int32_t* height, int* perRow);

int listViewRowsPerPage(WindowHandle window, const ListViewState* state)
{
    PlatRect client;
    platGetClientRect(window, &client);
    if (!isReport(window)) {
        int32_t cellWidth, cellHeight;
        int perRow;
        iconCell(window, state, &cellWidth, &cellHeight, &perRow);
        return client.bottom / cellHeight;
    }
    int32_t height = client.bottom - listViewHeaderHeight(window);
    int32_t rowHeight = listViewRowHeight(window, state);
    return height > 0 ? height / rowHeight : 0;
}

int listViewLineCount(WindowHandle window, const ListViewState* state)
{
    if (isReport(window))
        return state->rowCount;
    int32_t cellWidth, cellHeight;
    int perRow;
    iconCell(window, state, &cellWidth, &cellHeight, &perRow);
    return (state->rowCount + perRow - 1) / perRow;
}

int listViewLineOfItem(WindowHandle window, const ListViewState* state, int item)
{
    if (isReport(window))
        return item;
    int32_t cellWidth, cellHeight;
    int perRow;
    iconCell(window, state, &cellWidth, &cellHeight, &perRow);
    return item / perRow;
}

// First item on the top line shown.
static int firstItemShown(WindowHandle window, const ListViewState* state)
{
    if (isReport(window))
        return state->topIndex;
    int32_t cellWidth, cellHeight;
    int perRow;
    iconCell(window, state, &cellWidth, &cellHeight, &perRow);
    return state->topIndex * perRow;
}

// Width of all report columns (the client width when there are none).
static int32_t rowWidth(WindowHandle window, const ListViewState* state)
{
    int32_t width = 0;
    for (int i = 0; i < state->columnCount; i++)
        width += state->columns[i].width;
    if (state->columnCount == 0) {
        PlatRect client;
        platGetClientRect(window, &client);
        width = client.right;
    }
    return width;
}

static int32_t column0Width(WindowHandle window, const ListViewState* state)
{
    return state->columnCount > 0 ? state->columns[0].width : rowWidth(window, state);
}

static void iconCell(WindowHandle window, const ListViewState* state, int32_t* width,
                     int32_t* height, int* perRow)
{
    int32_t iconWidth = 32, iconHeight = 32;
    platImageListGetIconSize(state->normalImages, &iconWidth, &iconHeight);
    *width = iconWidth + kIconCellExtraX;
    *height = iconHeight + kIconCellExtraY;
    PlatRect client;
    platGetClientRect(window, &client);
    *perRow = client.right / *width;
    if (*perRow < 1)
        *perRow = 1;
}

int listViewItemRect(WindowHandle window, const ListViewState* state, int item, int part,
                     PlatRect* out)
{
    if (item < 0 || item >= state->rowCount || !out)
        return 0;
    if (isReport(window)) {
        int32_t rowHeight = listViewRowHeight(window, state);
        int32_t top = listViewHeaderHeight(window) + (item - state->topIndex) * rowHeight;
        int32_t imageWidth = 0, imageHeight = 0;
        platImageListGetIconSize(state->smallImages, &imageWidth, &imageHeight);
        *out = {0, top, rowWidth(window, state), top + rowHeight};
        if (part == kLvirIcon)
            out->right = imageWidth;
        else if (part == kLvirLabel) {
            out->left = imageWidth;
            out->right = column0Width(window, state);
        }
        return 1;
    }
    int32_t cellWidth, cellHeight;
    int perRow;
    iconCell(window, state, &cellWidth, &cellHeight, &perRow);
    int32_t left = (item % perRow) * cellWidth, top = (item / perRow - state->topIndex) * cellHeight;
    int32_t iconWidth = 32, iconHeight = 32;
    platImageListGetIconSize(state->normalImages, &iconWidth, &iconHeight);
    *out = {left, top, left + cellWidth, top + cellHeight};
    if (part == kLvirIcon)
        *out = {left + (cellWidth - iconWidth) / 2, top + 2,
                left + (cellWidth - iconWidth) / 2 + iconWidth, top + 2 + iconHeight};
    else if (part == kLvirLabel)
        *out = {left + 2, top + iconHeight + 4, left + cellWidth - 2, top + cellHeight - 2};
    return 1;
}

int listViewHitTest(WindowHandle window, const ListViewState* state, PlatPoint point,
                    uint32_t* flags, int32_t* subItem)
{
    *flags = kLvhtNowhere;
    *subItem = 0;
    PlatRect client;
    platGetClientRect(window, &client);
    for (int item = firstItemShown(window, state); item < state->rowCount; item++) {
        PlatRect bounds, icon;
        listViewItemRect(window, state, item, kLvirBounds, &bounds);
        if (bounds.top >= client.bottom)
            break;
        if (point.y < bounds.top || point.y >= bounds.bottom || point.x < bounds.left ||
            point.x >= bounds.right || point.y < listViewHeaderHeight(window))
            continue;
        listViewItemRect(window, state, item, kLvirIcon, &icon);
        *flags = point.x < icon.right && point.y >= icon.top && point.y < icon.bottom
                     ? kLvhtOnItemIcon : kLvhtOnItemLabel;
        if (isReport(window)) {
            int32_t x = 0;
            for (int c = 0; c < state->columnCount; c++) {
                if (point.x >= x && point.x < x + state->columns[c].width)
                    *subItem = c;
                x += state->columns[c].width;
            }
            if (*subItem > 0)
                *flags = kLvhtOnItemLabel;
        }
        return item;
    }
    return -1;
}

// ================================ Painting ================================

static void drawCellText(DcHandle dc, const char* text, PlatRect rect, int32_t format)
{
    uint32_t align = format == kLvcfmtRight ? kDtRight : format == kLvcfmtCentre ? kDtCentre : kDtLeft;
    platDrawText(dc, text, (int)strlen(text), &rect,
                 align | kDtSingleLine | kDtVCentre | kDtNoPrefix);
}

static void paintHeader(WindowHandle window, DcHandle dc, const ListViewState* state)
{
    int32_t height = listViewHeaderHeight(window);
    if (height == 0)
        return;
    int32_t x = 0;
    for (int c = 0; c < state->columnCount; c++) {
        PlatRect rect = {x, 0, x + state->columns[c].width, height};
        PlatControlLook look = {};
        look.part = kPartHeaderSection;
        look.state = kLookEnabled;
        look.text = state->columns[c].text;
        platPaintControlPart(dc, &rect, &look);
        x += state->columns[c].width;
    }
}

// Highlight of a selected label: the highlight colour with the focus, a plain grey
// without it (shown only with the show-selection-always style).
static int paintSelection(WindowHandle window, DcHandle dc, const PlatRect* rect)
{
    int focused = platGetFocus() == window;
    if (!focused && !(platGetWindowLong(window, kGwlStyle) & kLvsShowSelAlways))
        return 0;
    PlatControlLook look = {};
    look.part = kPartItemSelection;
    look.state = kLookEnabled | (focused ? kLookFocused : 0);
    platPaintControlPart(dc, rect, &look);
    platSetTextColour(dc, platPixelToColour(platGetLookColour(
                              focused ? kLookColourHighlightText : kLookColourWindowText)));
    return 1;
}

static void paintReportRow(WindowHandle window, DcHandle dc, const ListViewState* state, int item)
{
    const ListViewRow* row = &state->rows[item];
    PlatRect label, icon;
    listViewItemRect(window, state, item, kLvirLabel, &label);
    listViewItemRect(window, state, item, kLvirIcon, &icon);
    if (state->smallImages)
        platImageListDraw(state->smallImages, row->image, dc, icon.left, icon.top, kIldNormal);
    platSetTextColour(dc, platPixelToColour(platGetLookColour(kLookColourWindowText)));
    if (row->state & kLvisSelected)
        paintSelection(window, dc, &label);
    int32_t x = 0;
    int columns = state->columnCount > 0 ? state->columnCount : 1;
    for (int c = 0; c < columns; c++) {
        int32_t width = state->columnCount > 0 ? state->columns[c].width : label.right;
        int subItem = state->columnCount > 0 ? state->columns[c].subItem : 0;
        PlatRect cell = {x + kCellPadding, label.top, x + width - kCellPadding / 2, label.bottom};
        if (c == 0)
            cell.left = label.left + 2;
        drawCellText(dc, listViewCellText(state, item, subItem), cell,
                     state->columnCount > 0 ? state->columns[c].format : kLvcfmtLeft);
        if (c == 0)
            platSetTextColour(dc, platPixelToColour(platGetLookColour(kLookColourWindowText)));
        x += width;
    }
}

static void paintIconCell(WindowHandle window, DcHandle dc, const ListViewState* state, int item)
{
    const ListViewRow* row = &state->rows[item];
    PlatRect label, icon;
    listViewItemRect(window, state, item, kLvirLabel, &label);
    listViewItemRect(window, state, item, kLvirIcon, &icon);
    int selected = (row->state & kLvisSelected) != 0;
    platImageListDraw(state->normalImages, row->image, dc, icon.left, icon.top,
                      selected && platGetFocus() == window ? kIldBlend50 : kIldNormal);
    platSetTextColour(dc, platPixelToColour(platGetLookColour(kLookColourWindowText)));
    if (selected)
        paintSelection(window, dc, &label);
    const char* text = listViewCellText(state, item, 0);
    platDrawText(dc, text, (int)strlen(text), &label, kDtCentre | kDtWordBreak | kDtNoPrefix);
}

void paintListView(WindowHandle window, ListViewState* state)
{
    PlatPaintRecord paint;
    DcHandle dc = platBeginPaint(window, &paint);
    if (dc) {
        PlatRect client;
        platGetClientRect(window, &client);
        platFillRect(dc, &client, platGetStockObject(kStockWhiteBrush));
        platSelectObject(dc, state->font ? state->font : platGetStockObject(kStockDefaultGuiFont));
        platSetBkMode(dc, kBkTransparent);
        int32_t header = listViewHeaderHeight(window);
        platSaveDc(dc);
        platIntersectClipRect(dc, 0, header, client.right, client.bottom);
        for (int item = firstItemShown(window, state); item < state->rowCount; item++) {
            PlatRect bounds;
            listViewItemRect(window, state, item, kLvirBounds, &bounds);
            if (bounds.top >= client.bottom)
                break;
            if (isReport(window))
                paintReportRow(window, dc, state, item);
            else
                paintIconCell(window, dc, state, item);
        }
        platRestoreDc(dc, -1);
        paintHeader(window, dc, state);
    }
    platEndPaint(window, &paint);
    paintWindowScrollBars(window);   // the bar sits in the non-client area
}
