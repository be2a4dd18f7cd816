// Window text numbers, colour channels, slot pens, masked pictures and list-view rows:
// the channel conversions as a table, numbers read from and shown in a window's text,
// one pen and one brush per slot, the button-face mask of pictures, and appended rows.
#include <string>

#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/headless.h"
#include "platform/list_view.h"
#include "platform/message.h"
#include "platform/static_control.h"
#include "platform/system.h"
#include "platform/window.h"
#include "shell/dialog_items.h"
#include "shell/list_view_rows.h"
#include "shell/masked_pictures.h"
#include "shell/slot_pens.h"
#include "shell/window_text.h"
#include "support/headless_fixture.h"
#include "shell/drawing_pens.h"

namespace {

TEST(ColourChannels, SixteenAndEightBitConversions)
{
    struct Case16 { uint16_t wide; uint8_t narrow; };
    const Case16 down[] = {{0, 0}, {65535, 255}, {256, 0}, {255, 0}, {511, 1},
                           {32768, 127}, {32767, 127}, {2047, 7}, {1, 0}, {254, 0}};
    for (const Case16& c : down)
        EXPECT_EQ(c.narrow, channel16To8(c.wide)) << c.wide;
    struct Case8 { uint8_t narrow; uint16_t wide; };
    const Case8 up[] = {{0, 0}, {255, 65535}, {1, 511}, {127, 32767}};
    for (const Case8& c : up)
        EXPECT_EQ(c.wide, channel8To16(c.narrow)) << (int)c.narrow;
    Rgb16 colour = {65535, 32768, 0};
    Rgb8 out = {1, 1, 1};
    rgb16ToRgb8(&colour, &out);
    EXPECT_EQ(255, out.red);
    EXPECT_EQ(127, out.green);
    EXPECT_EQ(0, out.blue);
}

class WindowTextTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        registerTestClass("WindowTextTest", platDefWindowProc);
        window_ = platCreateWindow(0, "WindowTextTest", "", kWsOverlappedWindow | kWsVisible, 0,
                                   0, 300, 200, kNoWindow, 0, nullptr);
    }
    std::string textOf(WindowHandle window)
    {
        char text[256] = "";
        platGetWindowText(window, text, sizeof text);
        return text;
    }
    WindowHandle window_ = kNoWindow; // a plain top-level window
};

TEST_F(WindowTextTest, NumbersReadFromAndShownInAWindowsText)
{
    struct Case { const char* text; double value; };
    const Case reads[] = {{"1.5e3", 1500.0}, {"", 0.0}, {"abc", 0.0}, {"-2.5x", -2.5}};
    for (const Case& c : reads) {
        platSetWindowText(window_, c.text);
        EXPECT_EQ(c.value, readWindowNumber(window_)) << c.text;
    }
    struct Shown { double value; const char* text; };
    const Shown shows[] = {{0.1, "0.1"}, {1e-7, "1e-07"}, {1234567.0, "1.23457e+06"}, {-3.0, "-3"}};
    for (const Shown& c : shows) {
        showNumberInWindow(window_, c.value);
        EXPECT_EQ(c.text, textOf(window_)) << c.value;
    }
    clearWindowText(window_);
    EXPECT_EQ("", textOf(window_));
}

TEST_F(WindowTextTest, TakesThePendingMessageWithoutWaiting)
{
    platHeadlessDispatchPending(1000);
    PlatMessage message = {};
    EXPECT_FALSE(takePendingMessage(&message));
    platPostMessage(window_, kMsgUser + 1, 3, 4);
    ASSERT_TRUE(takePendingMessage(&message));
    EXPECT_EQ(window_, message.hwnd);
    EXPECT_EQ(kMsgUser + 1, message.message);
    EXPECT_EQ(3u, message.wParam);
    EXPECT_FALSE(takePendingMessage(&message));
}

TEST_F(WindowTextTest, SystemVersionIsRecorded)
{
    int major = 0, minor = 0;
    platGetHostVersion(&major, &minor);
    gSystemMajorVersion = -1;
    recordSystemVersion();
    EXPECT_EQ(major, gSystemMajorVersion);
}

TEST_F(WindowTextTest, OneSlotPenAndBrushPerIndex)
{
    createDrawingPens();
    gColourIndexTable[17] = platRgb(10, 20, 30);
    int before = platCountGdiObjects();
    makeSlotPenBrush(17);
    EXPECT_EQ(before + 2, platCountGdiObjects());
    makeSlotPenBrush(17);
    EXPECT_EQ(before + 2, platCountGdiObjects()); // the first pair was deleted
    EXPECT_EQ(kGdiKindPen, platGetObjectKind(gSlotPens[17]));
    EXPECT_EQ(kGdiKindBrush, platGetObjectKind(gSlotBrushes[17]));
    makeSlotPenBrush(-1);   // outside the table: nothing
    makeSlotPenBrush(1000);
    EXPECT_EQ(before + 2, platCountGdiObjects());
}

// A 4 x 1 bitmap: white, black, red, mid grey.
GdiHandle makeTestBitmap()
{
    const uint8_t bits[] = {255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 255, 0, 128, 128, 128, 0};
    return platCreateBitmap(4, 1, 32, bits);
}

// The masked pixels as 0x00RRGGBB words.
void readPixels(GdiHandle bitmap, uint32_t* out)
{
    const PlatImage* image = platGetBitmapImage(bitmap);
    ASSERT_NE(nullptr, image);
    for (int i = 0; i < 4; i++)
        out[i] = image->pixels[i];
}

TEST_F(WindowTextTest, PicturesAreMaskedWithTheButtonFace)
{
    createButtonFaceBrush();
    GdiHandle first = gButtonFaceBrush;
    createButtonFaceBrush();
    EXPECT_EQ(first, gButtonFaceBrush); // made once
    uint32_t face = 0;
    platGetBrushColour(kBrushButtonFace, &face);

    GdiHandle bitmap = makeTestBitmap();
    maskBitmapWithBrush(&bitmap);
    uint32_t pixels[4];
    readPixels(bitmap, pixels);
    EXPECT_EQ(face, pixels[0]);                   // white takes the button face
    EXPECT_EQ(0u, pixels[1]);                     // black stays black
    EXPECT_EQ(face & 0xFF0000u, pixels[2]);       // colours are combined bitwise
    EXPECT_EQ(face & 0x808080u, pixels[3]);
    maskBitmapWithBrush(&bitmap);                 // masking twice changes nothing more
    uint32_t again[4];
    readPixels(bitmap, again);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(pixels[i], again[i]);
    GdiHandle none = 0;
    maskBitmapWithBrush(&none);
    maskBitmapWithBrush(nullptr);
    platDeleteObject(bitmap);
}

const int32_t kPictureTemplate = 9300;
const PlatDialogItem kPictureItems[] = {
    {kClassStatic, 5, "", kSsBitmap, 5, 5, 20, 10},
    {kClassListView, 6, "", kLvsReport | kLvsNoColumnHeader, 5, 20, 100, 60},
};
const PlatDialogTemplate kPictureDialog = {
    kPictureTemplate, kWsCaption | kWsVisible, "Pictures", nullptr, 8, 120, 90, kPictureItems, 2};

TEST_F(WindowTextTest, DialogPicturesAndListRows)
{
    platRegisterDialogTemplate(&kPictureDialog);
    WindowHandle dialog = platCreateDialog(kPictureTemplate, window_, nullptr, 0);
    ASSERT_NE(kNoWindow, dialog);
    uint32_t face = 0;
    platGetBrushColour(kBrushButtonFace, &face);

    GdiHandle bitmap = makeTestBitmap();
    setDialogItemPicture(dialog, 5, bitmap);
    WindowHandle picture = platGetDlgItem(dialog, 5);
    EXPECT_EQ((intptr_t)bitmap, platSendMessage(picture, kStmGetImage, kImageBitmap, 0));
    uint32_t pixels[4];
    readPixels(bitmap, pixels);
    EXPECT_EQ(face, pixels[0]);
    setDialogItemPicture(dialog, 5, 0); // nothing without a bitmap
    EXPECT_EQ((intptr_t)bitmap, platSendMessage(picture, kStmGetImage, kImageBitmap, 0));

    GdiHandle plain = makeTestBitmap();
    setDialogItemBitmap(dialog, 5, plain);
    EXPECT_EQ((intptr_t)plain, platSendMessage(picture, kStmGetImage, kImageBitmap, 0));
    readPixels(plain, pixels);
    EXPECT_EQ(0xFFFFFFu, pixels[0] & 0xFFFFFFu); // shown unchanged
    refreshDialogItemPicture(dialog, 5);         // now masked like every dialog picture
    readPixels(plain, pixels);
    EXPECT_EQ(face, pixels[0]);

    WindowHandle list = platGetDlgItem(dialog, 6);
    PlatListViewColumn column = {};
    column.mask = kLvcfWidth;
    column.width = 80;
    platSendMessage(list, kLvmInsertColumn, 0, (intptr_t)&column);
    EXPECT_EQ(0, appendListViewItem(list, "first"));
    EXPECT_EQ(1, appendListViewItem(list, "second"));
    char text[32] = "";
    PlatListViewItem item = {};
    item.mask = kLvifText;
    item.item = 1;
    item.text = text;
    item.textMax = sizeof text;
    platSendMessage(list, kLvmGetItem, 0, (intptr_t)&item);
    EXPECT_STREQ("second", text);
    platDestroyWindow(dialog);
    platDeleteObject(bitmap);
    platDeleteObject(plain);
}

} // namespace
