// A dialog with every kind of control, laid out automatically, filled by its procedure
// and driven as a user would: typing into an edit, choosing in a list box, clicking a
// check box, a radio button and O.K.; the notifications arrive in order and the dialog
// ends with the procedure's result. Also a message box answered by a handler, and PNG
// pictures of both (in $TESSARON_HOME/pictures and /tmp/tessaron-pictures when it exists).
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/list_box.h"
#include "platform/list_view.h"
#include "platform/notify.h"
#include "platform/progress.h"
#include "platform/static_control.h"
#include "platform/trackbar.h"
#include "platform/updown.h"
#include "platform/window_dc.h"
#include "support/headless_fixture.h"

namespace {

const int32_t kTemplateEvery = 7001;
enum {
    kIdTitle = 101, kIdCount, kIdSpin, kIdMaterial, kIdLayers, kIdResults, kIdScale,
    kIdProgress, kIdOptions, kIdShaded, kIdLinear, kIdQuadratic, kIdSwatch, kIdIcon, kIdPicture
};

const PlatDialogItem kEveryItems[] = {
    {kClassStatic, 65535, "&Title:", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, kIdTitle, "", kEsAutoHScroll | kWsBorder | kWsTabStop, 0, 0, 0, 0},
    {kClassStatic, 65535, "&Count:", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, kIdCount, "1", kEsAutoHScroll | kWsBorder | kWsTabStop, 0, 0, 0, 0},
    {kClassUpDown, kIdSpin, "", kWsBorder, 0, 0, 0, 0},
    {kClassStatic, 65535, "&Material:", kSsLeft, 0, 0, 0, 0},
    {kClassComboBox, kIdMaterial, "", kCbsDropDownList | kWsVScroll | kWsTabStop, 0, 0, 0, 0},
    {kClassListBox, kIdLayers, "", kLbsNotify | kWsVScroll | kWsBorder | kWsTabStop, 0, 0, 0, 0},
    {kClassListView, kIdResults, "", kLvsReport | kLvsSingleSel | kWsBorder | kWsTabStop, 0, 0,
     0, 0},
    {kClassStatic, 65535, "Scale:", kSsLeft, 0, 0, 0, 0},
    {kClassTrackbar, kIdScale, "", kTbsAutoTicks | kWsTabStop, 0, 0, 0, 0},
    {kClassProgress, kIdProgress, "", 0, 0, 0, 0, 0},
    {kClassButton, kIdOptions, "Options", kBsGroupBox, 0, 0, 0, 0},
    {kClassButton, kIdShaded, "&Shaded", kBsAutoCheckBox | kWsTabStop, 0, 0, 0, 0},
    {kClassButton, kIdLinear, "&Linear", kBsAutoRadioButton | kWsGroup | kWsTabStop, 0, 0, 0, 0},
    {kClassButton, kIdQuadratic, "&Quadratic", kBsAutoRadioButton, 0, 0, 0, 0},
    {kClassButton, kIdSwatch, "", kBsOwnerDraw | kWsGroup, 0, 0, 0, 0},
    {kClassStatic, kIdIcon, "32515", kSsIcon, 0, 0, 0, 0},
    {kClassStatic, kIdPicture, "", kSsBitmap | kSsNotify, 0, 0, 0, 0},
    {kClassButton, 1, "OK", kBsDefPushButton | kWsTabStop | kWsGroup, 0, 0, 0, 0},
    {kClassButton, 2, "Cancel", kBsPushButton | kWsTabStop, 0, 0, 0, 0},
};
const PlatDialogTemplate kEveryTemplate = {
    kTemplateEvery, kWsCaption | kWsSysMenu | kDsModalFrame, "Every Control", nullptr, 8, 0, 0,
    kEveryItems, (int)(sizeof kEveryItems / sizeof kEveryItems[0])};

// What the procedure saw and read back.
struct EveryLog {
    std::vector<std::string> events;   // "id/code" of commands and notifications
    int filling = 0;                   // set while the init message fills the controls
    std::string title;                 // title text at O.K.
    int layer = -1;                    // list box selection at O.K.
    int shaded = -1;                   // check box at O.K.
    int quadratic = -1;                // radio at O.K.
    int drawItems = 0;                 // draw-item messages for the swatch
    GdiHandle picture = 0;             // bitmap shown by the picture static
};
EveryLog gEvery;

// Writes a PNG of the window (frame included) where a reviewer can find it.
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

// Paints every window of the tree that waits for it.
int paintOne(WindowHandle window, void*)
{
    platUpdateWindow(window);
    return 1;
}
void paintTree(WindowHandle top)
{
    platUpdateWindow(top);
    platEnumChildWindows(top, paintOne, nullptr);
}

// A 32 x 20 picture: blue with a red band, as the bitmaps of a dialog are.
GdiHandle makePicture()
{
    static uint32_t pixels[32 * 20];
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 32; x++)
            pixels[y * 32 + x] = (y >= 8 && y < 12) ? 0xD02020 : 0x2050C0;
    PlatImage image = {32, 20, 32, pixels};
    return platCreateBitmapFromImage(&image);
}

void fillControls(WindowHandle dialog)
{
    platSetDlgItemText(dialog, kIdTitle, "Plate");
    const char* materials[] = {"Steel", "Concrete", "Timber"};
    for (const char* m : materials)
        platSendDlgItemMessage(dialog, kIdMaterial, kCbAddString, 0, (intptr_t)m);
    platSendDlgItemMessage(dialog, kIdMaterial, kCbSetCurSel, 1, 0);
    const char* layers[] = {"Layer 1", "Layer 2", "Layer 3", "Layer 4", "Layer 5", "Layer 6",
                            "Layer 7"};
    for (const char* l : layers)
        platSendDlgItemMessage(dialog, kIdLayers, kLbAddString, 0, (intptr_t)l);
    char name[] = "Node", value[] = "Value";
    PlatListViewColumn column = {kLvcfFmt | kLvcfWidth | kLvcfText | kLvcfSubItem, kLvcfmtLeft,
                                 80, name, 0, 0};
    platSendDlgItemMessage(dialog, kIdResults, kLvmInsertColumn, 0, (intptr_t)&column);
    column.text = value;
    column.subItem = 1;
    platSendDlgItemMessage(dialog, kIdResults, kLvmInsertColumn, 1, (intptr_t)&column);
    for (int row = 0; row < 3; row++) {
        char label[16], cell[16];
        snprintf(label, sizeof label, "N%d", row + 1);
        snprintf(cell, sizeof cell, "%.2f", 1.5 * (row + 1));
        PlatListViewItem item = {};
        item.mask = kLvifText;
        item.item = row;
        item.text = label;
        platSendDlgItemMessage(dialog, kIdResults, kLvmInsertItem, 0, (intptr_t)&item);
        item.subItem = 1;
        item.text = cell;
        platSendDlgItemMessage(dialog, kIdResults, kLvmSetItemText, (uintptr_t)row, (intptr_t)&item);
    }
    platSendDlgItemMessage(dialog, kIdScale, kTbmSetRange, 0, platMakeLParam(0, 100));
    platSendDlgItemMessage(dialog, kIdScale, kTbmSetTicFreq, 10, 0);
    platSendDlgItemMessage(dialog, kIdScale, kTbmSetPos, 1, 40);
    platSendDlgItemMessage(dialog, kIdProgress, kPbmSetRange, 0, platMakeLParam(0, 100));
    platSendDlgItemMessage(dialog, kIdProgress, kPbmSetPos, 60, 0);
    platSendDlgItemMessage(dialog, kIdSpin, kUdmSetRange, 0, platMakeLParam(1000, 1));
    platSendDlgItemMessage(dialog, kIdSpin, kUdmSetPos, 0, 1);
    platCheckRadioButton(dialog, kIdLinear, kIdQuadratic, kIdLinear);
    gEvery.picture = makePicture();
    platSendDlgItemMessage(dialog, kIdPicture, kStmSetImage, kImageBitmap,
                           (intptr_t)gEvery.picture);
}

intptr_t everyProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    switch (message) {
    case kMsgInitDialog:
        gEvery.filling = 1;
        fillControls(dialog);
        gEvery.filling = 0;
        return 1;
    case kMsgDrawItem: {
        const PlatDrawItemRecord* item = (const PlatDrawItemRecord*)lParam;
        GdiHandle brush = platCreateSolidBrush(platRgb(200, 30, 30));
        PlatRect inside = item->itemRect;
        inside.left += 2;
        inside.top += 2;
        inside.right -= 2;
        inside.bottom -= 2;
        platFillRect(item->dc, &inside, brush);
        platDeleteObject(brush);
        gEvery.drawItems++;
        return 1;
    }
    case kMsgNotify: {
        const PlatNotifyHeader* header = (const PlatNotifyHeader*)lParam;
        if (!gEvery.filling)
            gEvery.events.push_back(std::to_string(header->id) + "/" + std::to_string(header->code));
        return 0;
    }
    case kMsgCommand: {
        int id = platLowWord((intptr_t)wParam), code = platHighWord((intptr_t)wParam);
        if (!gEvery.filling)
            gEvery.events.push_back(std::to_string(id) + "/" + std::to_string(code));
        if (id == 1) {
            char text[256];
            platGetDlgItemText(dialog, kIdTitle, text, sizeof text);
            gEvery.title = text;
            gEvery.layer = (int)platSendDlgItemMessage(dialog, kIdLayers, kLbGetCurSel, 0, 0);
            gEvery.shaded = platIsDlgButtonChecked(dialog, kIdShaded);
            gEvery.quadratic = platIsDlgButtonChecked(dialog, kIdQuadratic);
            paintTree(dialog);
            writePicture(dialog, "dialog_every_control.png");
            platEndDialog(dialog, 5);
        } else if (id == 2) {
            platEndDialog(dialog, 2);
        }
        return 1;
    }
    default:
        return 0;
    }
}

PlatPoint centreOf(WindowHandle control)
{
    PlatRect rect;
    platGetClientRect(control, &rect);
    return PlatPoint{rect.right / 2, rect.bottom / 2};
}

// The user's script: select the title and type over it, pick the third layer, tick
// Shaded, choose Quadratic, press O.K.
void userScript(PlatModalLoop* loop, void*)
{
    WindowHandle dialog = loop->window;
    paintTree(dialog);
    writePicture(dialog, "dialog_every_control_opened.png");
    WindowHandle title = platGetDlgItem(dialog, kIdTitle);
    platHeadlessClickOn(title, 5, 5, kButtonLeft);
    platHeadlessKeyPress(kVkControl);
    platHeadlessKeyStroke('A');
    platHeadlessKeyRelease(kVkControl);
    platHeadlessKeyStroke(kVkHome);
    platHeadlessKeyPress(kVkShift);
    platHeadlessKeyStroke(kVkEnd);
    platHeadlessKeyRelease(kVkShift);
    platHeadlessTypeText("Beam");
    WindowHandle layers = platGetDlgItem(dialog, kIdLayers);
    PlatRect third;
    platSendMessage(layers, kLbGetItemRect, 2, (intptr_t)&third);
    platHeadlessClickOn(layers, third.left + 5, (third.top + third.bottom) / 2, kButtonLeft);
    const int32_t clicks[] = {kIdShaded, kIdQuadratic, 1};
    for (int32_t id : clicks) {
        WindowHandle control = platGetDlgItem(dialog, id);
        PlatPoint centre = centreOf(control);
        platHeadlessClickOn(control, centre.x, centre.y, kButtonLeft);
    }
}

class EveryControlTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        gEvery = EveryLog();
        platRegisterDialogTemplate(&kEveryTemplate);
        registerTestClass("EveryOwner", platDefWindowProc, 0, kBrushGrey);
        frame_ = platCreateWindow(0, "EveryOwner", "Tessaron", kWsOverlappedWindow | kWsVisible,
                                  0, 0, 900, 700, kNoWindow, 0, nullptr);
    }
    void TearDown() override
    {
        if (gEvery.picture)
            platDeleteObject(gEvery.picture);
        HeadlessTest::TearDown();
    }
    WindowHandle frame_ = kNoWindow;
};

// Whether two rectangles share any pixel.
bool overlap(const PlatRect& a, const PlatRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST_F(EveryControlTest, UserFillsTheDialogAndTheProcedureReadsItBack)
{
    platHeadlessAddModalHandler(kModalDialog, kTemplateEvery, nullptr, userScript, nullptr, 1);
    intptr_t result = platDialogBox(kTemplateEvery, frame_, everyProc, 0);
    EXPECT_EQ(5, result);
    EXPECT_EQ("Beam", gEvery.title);
    EXPECT_EQ(2, gEvery.layer);
    EXPECT_EQ(kBstChecked, gEvery.shaded);
    EXPECT_EQ(kBstChecked, gEvery.quadratic);
    EXPECT_GE(gEvery.drawItems, 1);
    // The order a user's actions produce: the edit gets the focus and changes with each
    // key (update before change), loses it to the list box, whose selection changes;
    // then the check box, the radio button and O.K. are clicked.
    auto position = [](const std::string& event, size_t from) {
        for (size_t i = from; i < gEvery.events.size(); i++)
            if (gEvery.events[i] == event)
                return i;
        return (size_t)-1;
    };
    std::string id = std::to_string(kIdTitle);
    size_t focus = position(id + "/256", 0);              // set focus
    size_t update = position(id + "/1024", focus);        // update
    size_t change = position(id + "/768", update);         // change
    size_t lost = position(id + "/512", change);           // kill focus
    size_t picked = position(std::to_string(kIdLayers) + "/1", lost);
    size_t shaded = position(std::to_string(kIdShaded) + "/0", picked);
    size_t radio = position(std::to_string(kIdQuadratic) + "/0", shaded);
    size_t ok = position("1/0", radio);
    EXPECT_NE((size_t)-1, focus);
    EXPECT_NE((size_t)-1, update);
    EXPECT_NE((size_t)-1, change);
    EXPECT_NE((size_t)-1, lost);
    EXPECT_NE((size_t)-1, picked);
    EXPECT_NE((size_t)-1, shaded);
    EXPECT_NE((size_t)-1, radio);
    EXPECT_NE((size_t)-1, ok);
    EXPECT_EQ(gEvery.events.size() - 1, ok);   // nothing after O.K.
}

TEST_F(EveryControlTest, AutomaticLayoutKeepsEveryControlApartAndInside)
{
    WindowHandle dialog = platCreateDialog(kTemplateEvery, frame_, everyProc, 0);
    ASSERT_NE(kNoWindow, dialog);
    PlatRect client;
    platGetClientRect(dialog, &client);
    const int count = kEveryTemplate.itemCount;
    std::vector<PlatRect> rects;
    std::vector<int32_t> ids;
    for (int i = 0; i < count; i++) {
        if (kEveryItems[i].id == 65535)
            continue;
        WindowHandle control = platGetDlgItem(dialog, kEveryItems[i].id);
        ASSERT_NE(kNoWindow, control) << kEveryItems[i].id;
        PlatRect rect;
        platGetWindowRect(control, &rect);
        PlatPoint corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
        platMapWindowPoints(kNoWindow, dialog, corners, 2);
        rects.push_back(PlatRect{corners[0].x, corners[0].y, corners[1].x, corners[1].y});
        ids.push_back(kEveryItems[i].id);
    }
    for (size_t i = 0; i < rects.size(); i++) {
        SCOPED_TRACE(ids[i]);
        EXPECT_GT(rects[i].right, rects[i].left);
        EXPECT_GT(rects[i].bottom, rects[i].top);
        EXPECT_GE(rects[i].left, 0);
        EXPECT_GE(rects[i].top, 0);
        EXPECT_LE(rects[i].right, client.right);
        EXPECT_LE(rects[i].bottom, client.bottom);
        for (size_t j = i + 1; j < rects.size(); j++) {
            // The group box holds its members; everything else stands apart.
            if (ids[i] == kIdOptions &&
                (ids[j] == kIdShaded || ids[j] == kIdLinear || ids[j] == kIdQuadratic)) {
                EXPECT_GE(rects[j].left, rects[i].left);
                EXPECT_LE(rects[j].bottom, rects[i].bottom);
                continue;
            }
            EXPECT_FALSE(overlap(rects[i], rects[j])) << ids[i] << " and " << ids[j];
        }
    }
    platDestroyWindow(dialog);
}

// A handler that photographs the box and answers No.
void photographBox(PlatModalLoop* loop, void*)
{
    paintTree(loop->window);
    writePicture(loop->window, "message_box_confirmation.png");
    char text[64] = "";
    platGetDlgItemText(loop->window, kIdNo, text, sizeof text);
    EXPECT_STREQ("&No", text);
    EXPECT_NE(kNoWindow, platGetDlgItem(loop->window, kIdYes));
    EXPECT_EQ(kNoWindow, platGetDlgItem(loop->window, kIdCancel));
    // The default button has the focus.
    EXPECT_EQ(kIdYes, platGetDlgCtrlId(platGetFocus()));
    platEndModalLoop(loop, kIdNo);
}

TEST_F(EveryControlTest, MessageBoxIsADrawnDialogAnsweredByItsHandlerOrButtons)
{
    platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, "Confirmation", photographBox,
                                nullptr, 1);
    EXPECT_EQ(kIdNo, platMessageBox(frame_, "The model has changed.\nSave it before closing?",
                                    "Confirmation", kMbYesNo | kMbIconWarning |
                                    kMbSetForeground));
    EXPECT_EQ(kNoWindow, platHeadlessFindWindow(kClassDialog, "Confirmation"));
    // A click on Cancel answers Cancel.
    platHeadlessAddModalHandler(
        kModalMessageBox, kAnyModalId, "Notice",
        [](PlatModalLoop* loop, void*) {
            WindowHandle cancel = platGetDlgItem(loop->window, kIdCancel);
            platHeadlessClickOn(cancel, 10, 8, kButtonLeft);
        },
        nullptr, 1);
    EXPECT_EQ(kIdCancel, platMessageBox(frame_, "Stop the solve?", "Notice",
                                        kMbOkCancel | kMbIconInformation));
}

} // namespace

namespace {

// Items placed by the template stay where they are; the others flow below them, with
// the push buttons in a row at the bottom right.
TEST_F(EveryControlTest, MixedTemplateFlowsAutomaticItemsBelowPlacedOnes)
{
    static const PlatDialogItem items[] = {
        {kClassStatic, 30, "Placed", kSsLeft, 7, 7, 100, 30},
        {kClassStatic, 31, "Flowing label", kSsLeft, 0, 0, 0, 0},
        {kClassEdit, 32, "", kWsBorder | kWsTabStop, 0, 0, 0, 0},
        {kClassButton, 33, "Flowing box", kBsAutoCheckBox, 0, 0, 0, 0},
        {kClassButton, 1, "OK", kBsDefPushButton, 0, 0, 0, 0},
        {kClassButton, 2, "Cancel", kBsPushButton, 0, 0, 0, 0},
        {kClassButton, 3, "Help", kBsPushButton, 0, 0, 0, 0},
    };
    static const PlatDialogTemplate mixed = {7002, kWsCaption, "Mixed", nullptr, 8, 0, 0, items,
                                             7};
    platRegisterDialogTemplate(&mixed);
    WindowHandle dialog = platCreateDialog(7002, frame_, everyProc, 0);
    ASSERT_NE(kNoWindow, dialog);
    std::vector<PlatRect> rects;
    for (const PlatDialogItem& item : items) {
        WindowHandle control = platGetDlgItem(dialog, item.id);
        PlatRect rect;
        platGetWindowRect(control, &rect);
        PlatPoint corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
        platMapWindowPoints(kNoWindow, dialog, corners, 2);
        rects.push_back(PlatRect{corners[0].x, corners[0].y, corners[1].x, corners[1].y});
    }
    // The placed static: 7 dialog units are 11 pixels across and down.
    EXPECT_EQ(11, rects[0].left);
    EXPECT_EQ(11, rects[0].top);
    for (size_t i = 0; i < rects.size(); i++)
        for (size_t j = i + 1; j < rects.size(); j++)
            EXPECT_FALSE(overlap(rects[i], rects[j])) << items[i].id << " and " << items[j].id;
    // Label and edit share a row; the buttons share the last one, in template order.
    EXPECT_LT(rects[1].top, rects[2].bottom);
    EXPECT_GT(rects[1].bottom, rects[2].top);
    EXPECT_EQ(rects[4].top, rects[6].top);
    EXPECT_LT(rects[4].left, rects[5].left);
    EXPECT_LT(rects[5].left, rects[6].left);
    EXPECT_GE(rects[4].top, rects[3].bottom);
    platDestroyWindow(dialog);
}

} // namespace

namespace {

// A dialog taller than the screen wraps its rows into columns side by side, rows and group
// boxes kept whole, so that every control and the buttons stay on a 600-pixel screen.
TEST_F(EveryControlTest, TallDialogWrapsIntoColumnsThatFitTheScreen)
{
    PlatMetrics metrics;
    platGetMetricsProfile(&metrics);
    metrics.screenWidth = 800;
    metrics.screenHeight = 600;
    platSetMetricsProfile(&metrics);
    static std::vector<PlatDialogItem> items;
    static std::vector<std::string> texts;
    texts.clear();
    for (int row = 0; row < 40; row++)
        texts.push_back("Field " + std::to_string(row + 1));
    for (int row = 0; row < 40; row++) {
        items.push_back({kClassStatic, 100 + row, texts[row].c_str(), kSsLeft, 0, 0, 0, 0});
        items.push_back({kClassEdit, 200 + row, "", kWsBorder | kWsTabStop, 0, 0, 0, 0});
        if (row == 20) {
            items.push_back({kClassButton, 300, "Choice", kBsGroupBox, 0, 0, 0, 0});
            items.push_back({kClassButton, 301, "First", kBsAutoRadioButton, 0, 0, 0, 0});
            items.push_back({kClassButton, 302, "Second", kBsAutoRadioButton, 0, 0, 0, 0});
        }
    }
    items.push_back({kClassButton, 1, "OK", kBsDefPushButton, 0, 0, 0, 0});
    items.push_back({kClassButton, 2, "Cancel", kBsPushButton, 0, 0, 0, 0});
    static PlatDialogTemplate tall = {7003, kWsCaption, "Tall", nullptr, 8, 0, 0, nullptr, 0};
    tall.items = items.data();
    tall.itemCount = (int)items.size();
    platRegisterDialogTemplate(&tall);
    WindowHandle dialog = platCreateDialog(7003, frame_, everyProc, 0);
    ASSERT_NE(kNoWindow, dialog);
    PlatRect outer;
    platGetWindowRect(dialog, &outer);
    EXPECT_LE(outer.bottom - outer.top, 600);
    std::vector<PlatRect> rects;
    for (const PlatDialogItem& item : items) {
        WindowHandle control = platGetDlgItem(dialog, item.id);
        PlatRect rect;
        platGetWindowRect(control, &rect);
        PlatPoint corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
        platMapWindowPoints(kNoWindow, dialog, corners, 2);
        rects.push_back(PlatRect{corners[0].x, corners[0].y, corners[1].x, corners[1].y});
    }
    int columns = 1;
    for (size_t i = 1; i < rects.size(); i++)
        if (items[i].id >= 100 && items[i].id < 140 && rects[i].top < rects[i - 2].top)
            columns++;
    EXPECT_GE(columns, 2);
    for (size_t i = 0; i < rects.size(); i++) {
        SCOPED_TRACE(items[i].id);
        if (items[i].id >= 100 && items[i].id < 140) {
            // Each label shares its field's row.
            EXPECT_LT(rects[i].top, rects[i + 1].bottom);
            EXPECT_GT(rects[i].bottom, rects[i + 1].top);
        }
        for (size_t j = i + 1; j < rects.size(); j++) {
            if (items[i].id == 300 && (items[j].id == 301 || items[j].id == 302)) {
                EXPECT_GE(rects[j].top, rects[i].top); // the group keeps its radios
                EXPECT_LE(rects[j].bottom, rects[i].bottom);
                continue;
            }
            EXPECT_FALSE(overlap(rects[i], rects[j])) << items[i].id << " and " << items[j].id;
        }
    }
    platDestroyWindow(dialog);
}

} // namespace
