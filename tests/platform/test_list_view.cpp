// Report and icon list views: columns, items and cell texts, the delete notifications,
// state changes notifying item-changing (refusable) then item-changed, single selection,
// a click selecting its row before the click notification, in-place label editing ended
// by Return (the text offered, set when the parent agrees) or Escape (null offered), a
// second click on the selected label starting an edit, scrolling a row into view with the
// vertical bar following, and an icon view drawing masked pictures from an image list and
// scrolling its rows of cells. Writes a picture of a panel of common controls.
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "common_controls_test.h"
#include "platform/bitmap.h"
#include "platform/edit_control.h"
#include "platform/scroll_bar.h"
#include "platform/window_dc.h"
#include "support/headless_fixture.h"

namespace {

int countEditChildren(WindowHandle list)
{
    WindowHandle children[16];
    return platListWindowsInZOrder(list, children, 16);
}

class ListViewTest : public CommonControlTest {
protected:
    void SetUp() override
    {
        CommonControlTest::SetUp();
        registerEditControlClasses();
        parent_ = createRecordingParent(100, 100, 400, 300);
    }
    // A report list (single selection, label editing) of `rows` rows and three columns.
    WindowHandle makeReport(int rows, int height = 150)
    {
        WindowHandle list = platCreateWindow(
            0, kClassListView, "", kWsChild | kWsVisible | kLvsReport | kLvsSingleSel | kLvsEditLabels,
            10, 10, 300, height, parent_, 11, nullptr);
        const char* titles[] = {"No.", "Time", "Factor"};
        for (int c = 0; c < 3; c++) {
            PlatListViewColumn column = {};
            column.mask = kLvcfFmt | kLvcfWidth | kLvcfText | kLvcfSubItem;
            column.format = kLvcfmtLeft;
            column.width = c == 0 ? 50 : 100;
            column.text = (char*)titles[c];
            column.subItem = c;
            EXPECT_EQ(c, platSendMessage(list, kLvmInsertColumn, c, (intptr_t)&column));
        }
        for (int r = 0; r < rows; r++) {
            std::string number = std::to_string(r + 1);
            PlatListViewItem item = {};
            item.mask = kLvifText | kLvifParam;
            item.item = r;
            item.text = (char*)number.c_str();
            item.lParam = 100 + r;
            platSendMessage(list, kLvmInsertItem, 0, (intptr_t)&item);
            std::string time = std::to_string((r + 1) * 0.5).substr(0, 4);
            item = {};
            item.subItem = 1;
            item.text = (char*)time.c_str();
            platSendMessage(list, kLvmSetItemText, r, (intptr_t)&item);
        }
        return list;
    }
    std::string cellText(WindowHandle list, int row, int column)
    {
        char buffer[64] = "";
        PlatListViewItem item = {};
        item.subItem = column;
        item.text = buffer;
        item.textMax = sizeof buffer;
        platSendMessage(list, kLvmGetItemText, row, (intptr_t)&item);
        return buffer;
    }
    void selectRow(WindowHandle list, int row)
    {
        PlatListViewItem item = {};
        item.state = kLvisSelected | kLvisFocused;
        item.stateMask = kLvisSelected | kLvisFocused;
        platSendMessage(list, kLvmSetItemState, row, (intptr_t)&item);
    }
    // Notify codes and items received, in order.
    std::vector<std::pair<int, int>> notifications()
    {
        std::vector<std::pair<int, int>> out;
        for (const ControlEvent& event : eventsOf(kMsgNotify))
            out.push_back({event.code, event.value});
        return out;
    }
    WindowHandle parent_;
};

TEST_F(ListViewTest, ColumnsItemsCellsAndDeletion)
{
    WindowHandle list = makeReport(3);
    EXPECT_EQ(3, platSendMessage(list, kLvmGetItemCount, 0, 0));
    EXPECT_EQ("2", cellText(list, 1, 0));
    EXPECT_EQ("1.00", cellText(list, 1, 1));
    EXPECT_EQ("", cellText(list, 1, 2));
    PlatListViewItem item = {};
    item.mask = kLvifParam;
    item.item = 2;
    ASSERT_EQ(1, platSendMessage(list, kLvmGetItem, 0, (intptr_t)&item));
    EXPECT_EQ(102, item.lParam);
    EXPECT_EQ(100, platSendMessage(list, kLvmGetColumnWidth, 1, 0));
    EXPECT_EQ(1, platSendMessage(list, kLvmDeleteColumn, 2, 0));
    EXPECT_EQ(0, platSendMessage(list, kLvmGetColumnWidth, 2, 0));

    controlEvents().clear();
    EXPECT_EQ(1, platSendMessage(list, kLvmDeleteItem, 0, 0));
    EXPECT_EQ("2", cellText(list, 0, 0));
    platSendMessage(list, kLvmDeleteAllItems, 0, 0);
    EXPECT_EQ(0, platSendMessage(list, kLvmGetItemCount, 0, 0));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{kLvnDeleteItem, 0}, {kLvnDeleteAllItems, -1},
                                                 {kLvnDeleteItem, 0}, {kLvnDeleteItem, 1}}),
              notifications());
}

TEST_F(ListViewTest, StateChangesNotifyChangingThenChangedAndMayBeRefused)
{
    WindowHandle list = makeReport(3);
    controlEvents().clear();
    selectRow(list, 0);
    selectRow(list, 2);   // single selection: row 0 lets go first
    EXPECT_EQ((std::vector<std::pair<int, int>>{{kLvnItemChanging, 0}, {kLvnItemChanged, 0},
                                                 {kLvnItemChanging, 0}, {kLvnItemChanged, 0},
                                                 {kLvnItemChanging, 2}, {kLvnItemChanged, 2}}),
              notifications());
    EXPECT_EQ(2, platSendMessage(list, kLvmGetNextItem, (uintptr_t)-1, kLvniSelected));
    EXPECT_EQ(1, platSendMessage(list, kLvmGetSelectedCount, 0, 0));
    selectRow(list, 2);   // no change: no notification
    EXPECT_EQ(6u, notifications().size());

    notifyAnswer() = [](PlatNotifyHeader* header) -> intptr_t {
        return header->code == kLvnItemChanging ? 1 : 0;
    };
    selectRow(list, 1);
    EXPECT_EQ(kLvisSelected, platSendMessage(list, kLvmGetItemState, 2, kLvisSelected));
    EXPECT_EQ(0, platSendMessage(list, kLvmGetItemState, 1, kLvisSelected));
    EXPECT_EQ(0u, eventsOf(kMsgNotify, kLvnItemChanged).size() - 3);
}

TEST_F(ListViewTest, ClickSelectsTheRowThenNotifiesTheClick)
{
    WindowHandle list = makeReport(3);
    PlatRect row;
    row.left = kLvirBounds;
    ASSERT_EQ(1, platSendMessage(list, kLvmGetItemRect, 1, (intptr_t)&row));
    controlEvents().clear();
    platHeadlessClickOn(list, 120, (row.top + row.bottom) / 2, kButtonLeft);   // in column 1
    pumpInput();
    EXPECT_EQ((std::vector<std::pair<int, int>>{{kLvnItemChanging, 1}, {kLvnItemChanged, 1},
                                                 {kNmClick, 1}}),
              notifications());
    controlEvents().clear();
    platHeadlessClickOn(list, 120, 140, kButtonLeft);   // below the rows
    pumpInput();
    EXPECT_EQ((std::vector<std::pair<int, int>>{{kLvnItemChanging, 1}, {kLvnItemChanged, 1},
                                                 {kNmClick, -1}}),
              notifications());
    EXPECT_EQ(-1, platSendMessage(list, kLvmGetNextItem, (uintptr_t)-1, kLvniSelected));
}

TEST_F(ListViewTest, LabelEditEndsWithReturnOrEscape)
{
    WindowHandle list = makeReport(3);
    // The parent takes the edit field while it handles the beginning, as the program does.
    static WindowHandle takenAtBegin;
    takenAtBegin = kNoWindow;
    notifyAnswer() = [](PlatNotifyHeader* header) -> intptr_t {
        if (header->code == kLvnBeginLabelEdit)
            takenAtBegin = (WindowHandle)platSendMessage(header->from, kLvmGetEditControl, 0, 0);
        return header->code == kLvnEndLabelEdit ? 1 : 0;
    };
    controlEvents().clear();
    WindowHandle edit = (WindowHandle)platSendMessage(list, kLvmEditLabel, 1, 0);
    ASSERT_NE(kNoWindow, edit);
    EXPECT_EQ(edit, takenAtBegin);
    EXPECT_EQ(edit, (WindowHandle)platSendMessage(list, kLvmGetEditControl, 0, 0));
    EXPECT_EQ(edit, platGetFocus());
    platHeadlessTypeText("7.5");   // the whole label was selected: replaced
    platHeadlessKeyStroke(kVkReturn);
    pumpInput();
    std::vector<ControlEvent> edits = eventsOf(kMsgNotify, kLvnBeginLabelEdit);
    ASSERT_EQ(1u, edits.size());
    EXPECT_EQ("2", edits[0].text);
    std::vector<ControlEvent> ends = eventsOf(kMsgNotify, kLvnEndLabelEdit);
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ(1, ends[0].value);
    EXPECT_EQ("7.5", ends[0].text);
    EXPECT_EQ("7.5", cellText(list, 1, 0));
    std::vector<ControlEvent> changes = eventsOf(kMsgCommand, kEnChange);
    ASSERT_FALSE(changes.empty());   // the field's changes reach the parent
    EXPECT_EQ(edit, changes[0].from);
    EXPECT_FALSE(platIsWindow(edit));
    EXPECT_EQ(kNoWindow, (WindowHandle)platSendMessage(list, kLvmGetEditControl, 0, 0));
    EXPECT_EQ(list, platGetFocus());

    controlEvents().clear();
    edit = (WindowHandle)platSendMessage(list, kLvmEditLabel, 2, 0);
    ASSERT_NE(kNoWindow, edit);
    platHeadlessTypeText("99");
    platHeadlessKeyStroke(kVkEscape);
    pumpInput();
    ends = eventsOf(kMsgNotify, kLvnEndLabelEdit);
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ("<null>", ends[0].text);
    EXPECT_EQ("3", cellText(list, 2, 0));

    // A parent that refuses the beginning: no edit field.
    notifyAnswer() = [](PlatNotifyHeader* header) -> intptr_t {
        return header->code == kLvnBeginLabelEdit ? 1 : 0;
    };
    EXPECT_EQ(kNoWindow, (WindowHandle)platSendMessage(list, kLvmEditLabel, 0, 0));
    EXPECT_EQ(kNoWindow, (WindowHandle)platSendMessage(list, kLvmGetEditControl, 0, 0));
    EXPECT_EQ(0, countEditChildren(list));
}

TEST_F(ListViewTest, SecondClickOnTheSelectedLabelStartsAnEditAfterTheDoubleClickTime)
{
    WindowHandle list = makeReport(3);
    PlatRect label;
    label.left = kLvirLabel;
    platSendMessage(list, kLvmGetItemRect, 0, (intptr_t)&label);
    int32_t y = (label.top + label.bottom) / 2;
    platHeadlessClickOn(list, 20, y, kButtonLeft);
    pumpInput();
    runClock(1000);   // well apart: not a double click
    EXPECT_TRUE(eventsOf(kMsgNotify, kLvnBeginLabelEdit).empty());
    platHeadlessClickOn(list, 20, y, kButtonLeft);
    pumpInput();
    runClock(700);
    ASSERT_EQ(1u, eventsOf(kMsgNotify, kLvnBeginLabelEdit).size());
    EXPECT_NE(0, platSendMessage(list, kLvmGetEditControl, 0, 0));
    // Clicking another row ends the edit, offering the text.
    platSendMessage(list, kLvmGetItemRect, 2, (intptr_t)&label);
    platHeadlessClickOn(list, 20, label.top + 3, kButtonLeft);
    pumpInput();
    ASSERT_EQ(1u, eventsOf(kMsgNotify, kLvnEndLabelEdit).size());
    EXPECT_EQ("1", eventsOf(kMsgNotify, kLvnEndLabelEdit)[0].text);
}

TEST_F(ListViewTest, EnsureVisibleScrollsTheRowsAndTheWheelScrollsBack)
{
    WindowHandle list = makeReport(30, 20 + 5 * 17);
    EXPECT_EQ(5, platSendMessage(list, kLvmGetCountPerPage, 0, 0));
    platSendMessage(list, kLvmEnsureVisible, 12, 0);
    EXPECT_EQ(8, platSendMessage(list, kLvmGetTopIndex, 0, 0));
    PlatLvHitTestInfo hit = {};
    hit.point = {10, 20 + 17 * 4 + 3};
    EXPECT_EQ(12, platSendMessage(list, kLvmHitTest, 0, (intptr_t)&hit));
    PlatScrollInfo info = {};
    info.mask = kSifAll;
    ASSERT_EQ(1, platGetScrollInfo(list, kSbVert, &info));   // the bar follows the rows
    EXPECT_EQ(29, info.maximum);
    EXPECT_EQ(5u, info.page);
    EXPECT_EQ(8, info.position);
    PlatRect outer;
    platGetWindowRect(list, &outer);
    platHeadlessClick(outer.right - 5, outer.bottom - 5, kButtonLeft);   // its down arrow
    pumpInput();
    EXPECT_EQ(9, platSendMessage(list, kLvmGetTopIndex, 0, 0));
    platSendMessage(list, kLvmEnsureVisible, 3, 0);
    EXPECT_EQ(3, platSendMessage(list, kLvmGetTopIndex, 0, 0));
    platSetFocus(list);
    platHeadlessMouseMoveOn(list, 50, 50);
    platHeadlessMouseWheel(-120);
    pumpInput();
    EXPECT_EQ(6, platSendMessage(list, kLvmGetTopIndex, 0, 0));
}

// A strip of `count` 32 x 32 pictures: a red square on the green mask colour.
GdiHandle makeShapeStrip(int count)
{
    std::vector<uint32_t> pixels(32 * count * 32, 0x00FF00);
    for (int p = 0; p < count; p++)
        for (int y = 8; y < 24; y++)
            for (int x = 8; x < 24; x++)
                pixels[y * 32 * count + p * 32 + x] = 0xC00000 + p;
    PlatImage image = {32 * count, 32, 32 * count, pixels.data()};
    return platCreateBitmapFromImage(&image);
}

TEST_F(ListViewTest, IconViewDrawsMaskedPicturesFromItsImageList)
{
    ImageListHandle images = platImageListCreate(32, 32, kIlcMask | kIlcColour24, 13, 0);
    GdiHandle strip = makeShapeStrip(13);
    EXPECT_EQ(0, platImageListAddMasked(images, strip, platRgb(0, 255, 0)));
    platDeleteObject(strip);
    EXPECT_EQ(13, platImageListGetCount(images));
    EXPECT_EQ(kColourInvalid, platImageListGetPixel(images, 4, 2, 2));   // masked
    EXPECT_EQ(platPixelToColour(0xC00004), platImageListGetPixel(images, 4, 10, 10));

    WindowHandle list = platCreateWindow(0, kClassListView, "", kWsChild | kWsVisible | kLvsSingleSel,
                                         10, 10, 300, 200, parent_, 5, nullptr);
    platSendMessage(list, kLvmSetImageList, kLvsilNormal, images);
    const char* names[] = {"Rectangle", "Circle", "Pipe"};
    for (int i = 0; i < 3; i++) {
        PlatListViewItem item = {};
        item.mask = kLvifText | kLvifImage;
        item.item = i;
        item.image = i;
        item.text = (char*)names[i];
        platSendMessage(list, kLvmInsertItem, 0, (intptr_t)&item);
    }
    platUpdateWindow(list);
    PlatRect icon;
    icon.left = kLvirIcon;
    ASSERT_EQ(1, platSendMessage(list, kLvmGetItemRect, 1, (intptr_t)&icon));
    PlatImage shown = {};
    ASSERT_EQ(1, platCopyWindowPixels(list, &shown));
    EXPECT_EQ(0xC00001u, shown.pixels[(icon.top + 16) * shown.stride + icon.left + 16] & 0xFFFFFF);
    EXPECT_EQ(0xFFFFFFu, shown.pixels[(icon.top + 2) * shown.stride + icon.left + 2] & 0xFFFFFF);
    platFreeImage(&shown);
    PlatLvHitTestInfo hit = {};
    hit.point = {icon.left + 5, icon.top + 5};
    EXPECT_EQ(1, platSendMessage(list, kLvmHitTest, 0, (intptr_t)&hit));
    EXPECT_EQ(kLvhtOnItemIcon, hit.flags);

    // Thirteen shapes in a small view: rows of three cells scroll into view.
    WindowHandle shapes = platCreateWindow(0, kClassListView, "", kWsChild | kWsVisible | kLvsSingleSel,
                                           10, 10, 250, 150, parent_, 6, nullptr);
    platSendMessage(shapes, kLvmSetImageList, kLvsilNormal, images);
    for (int i = 0; i < 13; i++) {
        PlatListViewItem item = {};
        item.mask = kLvifText | kLvifImage;
        item.item = i;
        item.image = i;
        item.text = (char*)"Shape";
        platSendMessage(shapes, kLvmInsertItem, 0, (intptr_t)&item);
    }
    platSendMessage(shapes, kLvmEnsureVisible, 12, 0);
    EXPECT_EQ(3, platSendMessage(shapes, kLvmGetTopIndex, 0, 0));   // the fifth row of cells at the bottom
    PlatScrollInfo info = {};
    info.mask = kSifAll;
    ASSERT_EQ(1, platGetScrollInfo(shapes, kSbVert, &info));
    EXPECT_EQ(4, info.maximum);
    EXPECT_EQ(2u, info.page);
    PlatRect last;
    last.left = kLvirBounds;
    platSendMessage(shapes, kLvmGetItemRect, 12, (intptr_t)&last);
    hit.point = {last.left + 30, last.top + 20};
    EXPECT_EQ(12, platSendMessage(shapes, kLvmHitTest, 0, (intptr_t)&hit));
}

// Writes the window's picture where the reviewer looks: $TESSARON_HOME/pictures and,
// when it exists, /tmp/tessaron-pictures.
void writePicture(WindowHandle window, const char* name)
{
    const char* home = getenv("TESSARON_HOME");
    if (home) {
        std::string folder = std::string(home) + "/pictures";
        mkdir(folder.c_str(), 0755);
        EXPECT_EQ(1, platWriteWindowPng(window, (folder + "/" + name).c_str(), 1));
    }
    struct stat info;
    if (stat("/tmp/tessaron-pictures", &info) == 0 && S_ISDIR(info.st_mode))
        platWriteWindowPng(window, (std::string("/tmp/tessaron-pictures/") + name).c_str(), 1);
}

TEST_F(ListViewTest, PictureOfAPanelOfCommonControls)
{
    WindowHandle panel = platCreateWindow(0, "RecordingParent", "Common controls",
                                          kWsOverlapped | kWsCaption | kWsVisible, 50, 50, 420, 330,
                                          kNoWindow, 0, nullptr);
    parent_ = panel;
    WindowHandle list = makeReport(6);
    platMoveWindow(list, 10, 46, 300, 100, 1);
    selectRow(list, 2);
    platSetFocus(list);
    WindowHandle toolbar = platCreateWindow(0, kClassToolbar, "",
                                            kWsChild | kWsVisible | kCcsNoResize | kCcsNoParentAlign,
                                            10, 2, 300, 40, panel, 0, nullptr);
    GdiHandle strip = makeShapeStrip(4);
    platSendMessage(toolbar, kTbSetBitmapSize, 0, platMakeLParam(32, 32));
    PlatToolbarAddBitmap add = {0, strip};
    platSendMessage(toolbar, kTbAddBitmap, 4, (intptr_t)&add);
    platDeleteObject(strip);
    PlatToolbarButton buttons[4] = {};
    for (int i = 0; i < 4; i++) {
        buttons[i].bitmap = i;
        buttons[i].command = 61 + i;
        buttons[i].state = (uint8_t)(i == 2 ? kTbstateChecked | kTbstateEnabled : i == 3 ? 0 : kTbstateEnabled);
        buttons[i].style = kBtnsCheck;
    }
    platSendMessage(toolbar, kTbAddButtons, 4, (intptr_t)buttons);
    WindowHandle trackbar = platCreateWindow(0, kClassTrackbar, "", kWsChild | kWsVisible | kTbsAutoTicks,
                                             10, 180, 155, 20, panel, 27, nullptr);
    platSendMessage(trackbar, kTbmSetRange, 0, platMakeLParam(0, 12000));
    platSendMessage(trackbar, kTbmSetTicFreq, 1000, 0);
    platSendMessage(trackbar, kTbmSetPos, 1, 4000);
    WindowHandle bar = platCreateWindow(0, kClassProgress, "", kWsChild | kWsVisible, 10, 215, 255, 18,
                                        panel, 4, nullptr);
    platSendMessage(bar, kPbmSetPos, 60, 0);
    WindowHandle buddy = platCreateWindow(0, kClassEdit, "12", kWsChild | kWsVisible | kWsBorder,
                                          200, 180, 70, 22, panel, 5, nullptr);
    platCreateUpDownControl(kWsVisible | kUdsAlignRight, 0, 0, 0, 0, panel, 6, buddy, 1000, 1, 12);
    PlatMessage message;
    while (platPeekMessage(&message, kNoWindow, kMsgPaint, kMsgPaint, kPmRemove))
        platDispatchMessage(&message);
    writePicture(panel, "common_controls.png");
    PlatImage shown = {};
    ASSERT_EQ(1, platCopyWindowPixels(list, &shown));
    EXPECT_EQ(0xFFFFFFu, shown.pixels[(shown.height - 3) * shown.stride + shown.width / 2] & 0xFFFFFF);
    platFreeImage(&shown);
}

}  // namespace
