// Dialog item helpers and statics: integers read back under the signed integer rule,
// texts, check and radio helpers on items, a notifying static reporting clicks while a
// plain one lets them through, and a picture static showing the bitmap set on it.
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/static_control.h"
#include "platform/window_dc.h"
#include "support/headless_fixture.h"

namespace {

const int32_t kTemplateItems = 7100;
const int kIdValue = 10, kIdLabel = 11, kIdGraph = 12, kIdPicture = 13, kIdFirst = 20,
          kIdSecond = 21, kIdThird = 22, kIdBox = 23;

const PlatDialogItem kItems[] = {
    {kClassStatic, kIdValue, "", kSsLeft, 7, 7, 60, 8},
    {kClassStatic, kIdLabel, "Plain label", kSsLeft, 7, 20, 60, 8},
    {kClassStatic, kIdGraph, "", kSsBlackFrame | kSsNotify, 80, 7, 60, 40},
    {kClassStatic, kIdPicture, "", kSsBitmap, 7, 60, 10, 10},
    {kClassButton, kIdFirst, "First", kBsRadioButton | kWsGroup, 80, 60, 50, 10},
    {kClassButton, kIdSecond, "Second", kBsRadioButton, 80, 72, 50, 10},
    {kClassButton, kIdThird, "Third", kBsRadioButton, 80, 84, 50, 10},
    {kClassButton, kIdBox, "Box", kBs3State, 80, 96, 50, 10},
};
const PlatDialogTemplate kItemsTemplate = {kTemplateItems, kWsCaption | kWsVisible, "Items",
                                           nullptr, 8, 150, 120, kItems, 8};

std::vector<std::string> gCommands;   // commands the dialog heard

intptr_t itemsProc(WindowHandle, uint32_t message, uintptr_t wParam, intptr_t)
{
    if (message == kMsgCommand) {
        gCommands.push_back(std::to_string(platLowWord((intptr_t)wParam)) + "/" +
                            std::to_string(platHighWord((intptr_t)wParam)));
        return 1;
    }
    return 0;
}

class DialogItemsTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        gCommands.clear();
        platRegisterDialogTemplate(&kItemsTemplate);
        dialog_ = platCreateDialog(kTemplateItems, kNoWindow, itemsProc, 0);
        ASSERT_NE(kNoWindow, dialog_);
    }
    void pump()
    {
        platHeadlessDispatchPending(200);
        while (platHeadlessPendingInput()) {
            platHeadlessAdvanceClock(20);
            platHeadlessDispatchPending(200);
        }
    }
    WindowHandle dialog_ = kNoWindow;
};

TEST_F(DialogItemsTest, IntegersFollowTheSignedIntegerRule)
{
    struct Case {
        const char* text;
        int isSigned;
        int ok;
        uint32_t value;
    };
    const Case cases[] = {
        {"42", 1, 1, 42},
        {"  -17", 1, 1, (uint32_t)-17},
        {"\t7", 1, 1, 7},
        {"2147483647", 1, 1, 2147483647u},
        {"2147483648", 1, 0, 0},            // above the largest signed value
        {"-2147483648", 1, 1, 0x80000000u},
        {"4294967295", 0, 1, 4294967295u},
        {"4294967296", 0, 0, 0},
        {"-5", 0, 0, 0},                    // no sign when unsigned
        {"12 ", 1, 0, 0},                   // trailing blank
        {"1.5", 1, 0, 0},
        {"", 1, 0, 0},
        {"-", 1, 0, 0},
        {"+3", 1, 0, 0},
        {"abc", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(1, platSetDlgItemText(dialog_, kIdValue, c.text));
        int ok = -1;
        EXPECT_EQ(c.value, platGetDlgItemInt(dialog_, kIdValue, &ok, c.isSigned));
        EXPECT_EQ(c.ok, ok);
    }
    // Writing integers and reading texts back.
    char text[32];
    platSetDlgItemInt(dialog_, kIdValue, (uint32_t)-250, 1);
    EXPECT_EQ(4, platGetDlgItemText(dialog_, kIdValue, text, sizeof text));
    EXPECT_STREQ("-250", text);
    platSetDlgItemInt(dialog_, kIdValue, 4000000000u, 0);
    platGetDlgItemText(dialog_, kIdValue, text, sizeof text);
    EXPECT_STREQ("4000000000", text);
    // Cut to the buffer; a missing item reads empty and fails.
    EXPECT_EQ(3, platGetDlgItemText(dialog_, kIdValue, text, 4));
    EXPECT_STREQ("400", text);
    int ok = 1;
    EXPECT_EQ(0u, platGetDlgItemInt(dialog_, 999, &ok, 1));
    EXPECT_EQ(0, ok);
    EXPECT_EQ(0, platGetDlgItemText(dialog_, 999, text, sizeof text));
    EXPECT_STREQ("", text);
}

TEST_F(DialogItemsTest, CheckAndRadioHelpersSetStatesQuietly)
{
    EXPECT_EQ(1, platCheckRadioButton(dialog_, kIdFirst, kIdThird, kIdSecond));
    EXPECT_EQ(0, platIsDlgButtonChecked(dialog_, kIdFirst));
    EXPECT_EQ(1, platIsDlgButtonChecked(dialog_, kIdSecond));
    EXPECT_EQ(0, platIsDlgButtonChecked(dialog_, kIdThird));
    platCheckRadioButton(dialog_, kIdFirst, kIdThird, kIdThird);
    EXPECT_EQ(0, platIsDlgButtonChecked(dialog_, kIdSecond));
    EXPECT_EQ(1, platIsDlgButtonChecked(dialog_, kIdThird));
    platCheckDlgButton(dialog_, kIdBox, kBstIndeterminate);
    EXPECT_EQ(kBstIndeterminate, platIsDlgButtonChecked(dialog_, kIdBox));
    EXPECT_EQ(0, platIsDlgButtonChecked(dialog_, 999));
    EXPECT_EQ(0, platCheckDlgButton(dialog_, 999, 1));
    EXPECT_TRUE(gCommands.empty());
    // A plain radio button clicked reports without changing its own state.
    WindowHandle first = platGetDlgItem(dialog_, kIdFirst);
    platHeadlessClickOn(first, 5, 5, kButtonLeft);
    pump();
    ASSERT_EQ(1u, gCommands.size());
    EXPECT_EQ(std::to_string(kIdFirst) + "/0", gCommands[0]);
    EXPECT_EQ(0, platIsDlgButtonChecked(dialog_, kIdFirst));
}

TEST_F(DialogItemsTest, NotifyingStaticReportsClicksAndPictureShowsItsBitmap)
{
    // The graph frame reports; the plain label lets the click through to the dialog.
    platHeadlessClickOn(platGetDlgItem(dialog_, kIdGraph), 10, 10, kButtonLeft);
    platHeadlessClickOn(platGetDlgItem(dialog_, kIdLabel), 3, 3, kButtonLeft);
    pump();
    ASSERT_EQ(1u, gCommands.size());
    EXPECT_EQ(std::to_string(kIdGraph) + "/0", gCommands[0]);

    // The picture takes the bitmap's size and shows its pixels.
    static uint32_t pixels[6 * 4];
    for (int i = 0; i < 24; i++)
        pixels[i] = i % 6 < 3 ? 0xFF0000 : 0x0000FF;
    PlatImage image = {6, 4, 6, pixels};
    GdiHandle bitmap = platCreateBitmapFromImage(&image);
    WindowHandle picture = platGetDlgItem(dialog_, kIdPicture);
    EXPECT_EQ(0, platSendMessage(picture, kStmSetImage, kImageBitmap, (intptr_t)bitmap));
    EXPECT_EQ((intptr_t)bitmap, platSendMessage(picture, kStmGetImage, kImageBitmap, 0));
    PlatRect client;
    platGetClientRect(picture, &client);
    EXPECT_EQ(6, client.right);
    EXPECT_EQ(4, client.bottom);
    platUpdateWindow(picture);
    DcHandle dc = platGetDc(picture);
    EXPECT_EQ(platRgb(255, 0, 0), platGetPixel(dc, 1, 1));
    EXPECT_EQ(platRgb(0, 0, 255), platGetPixel(dc, 4, 2));
    platReleaseDc(picture, dc);
    // Setting another returns the one before; the static does not own it.
    EXPECT_EQ((intptr_t)bitmap, platSendMessage(picture, kStmSetImage, kImageBitmap, 0));
    platDestroyWindow(dialog_);
    EXPECT_TRUE(platDeleteObject(bitmap));
}

} // namespace
