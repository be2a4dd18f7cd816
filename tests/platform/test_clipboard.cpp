// The clipboard record: opening twice fails, text and bitmaps put and read back, the
// bitmap owned by the clipboard from the moment it is handed over, and the edit-field
// helpers that copy and paste in one call.
#include <cstring>

#include "platform/bitmap.h"
#include "platform/clipboard.h"
#include "platform/gdi.h"
#include "support/headless_fixture.h"

namespace {

class ClipboardTest : public HeadlessTest {
protected:
    void TearDown() override
    {
        platResetClipboard();
        HeadlessTest::TearDown();
    }
};

TEST_F(ClipboardTest, OpeningFailsWhileOpenHereOrElsewhere)
{
    ASSERT_TRUE(platOpenClipboard(kNoWindow));
    EXPECT_FALSE(platOpenClipboard(kNoWindow));
    EXPECT_TRUE(platCloseClipboard());
    EXPECT_FALSE(platCloseClipboard());

    platHeadlessHoldClipboard(1);
    EXPECT_FALSE(platOpenClipboard(kNoWindow));
    EXPECT_FALSE(platCopyTextToClipboard(kNoWindow, "x", -1));
    platHeadlessHoldClipboard(0);
    EXPECT_TRUE(platOpenClipboard(kNoWindow));
    EXPECT_TRUE(platCloseClipboard());
}

TEST_F(ClipboardTest, OperationsNeedTheClipboardOpen)
{
    char buffer[8] = "?";
    EXPECT_FALSE(platEmptyClipboard());
    EXPECT_FALSE(platSetClipboardText("abc", -1));
    EXPECT_EQ(platGetClipboardText(buffer, sizeof buffer), -1);
    EXPECT_STREQ(platHeadlessClipboardText(), "");
    GdiHandle bitmap = platCreateBitmap(4, 4, 32, nullptr);
    EXPECT_FALSE(platSetClipboardBitmap(bitmap));
    EXPECT_TRUE(platDeleteObject(bitmap));   // still the caller's
}

TEST_F(ClipboardTest, TextPutAndReadBackWithLengthAndCut)
{
    ASSERT_TRUE(platOpenClipboard(kNoWindow));
    ASSERT_TRUE(platEmptyClipboard());
    uint32_t sequence = platGetClipboardSequenceNumber();
    ASSERT_TRUE(platSetClipboardText("12.5e3 tail", 6));
    EXPECT_GT(platGetClipboardSequenceNumber(), sequence);
    char small[4];
    EXPECT_EQ(platGetClipboardText(small, sizeof small), 6);
    EXPECT_STREQ(small, "12.");
    char full[32];
    EXPECT_EQ(platGetClipboardText(full, sizeof full), 6);
    EXPECT_STREQ(full, "12.5e3");
    EXPECT_TRUE(platIsClipboardFormatAvailable(kClipboardText));
    EXPECT_FALSE(platIsClipboardFormatAvailable(kClipboardBitmap));
    EXPECT_TRUE(platCloseClipboard());
    // The contents outlive the close and are readable after a new open.
    EXPECT_STREQ(platHeadlessClipboardText(), "12.5e3");
    EXPECT_TRUE(platIsClipboardFormatAvailable(kClipboardText));
}

TEST_F(ClipboardTest, EditHelpersCopyAndPaste)
{
    ASSERT_TRUE(platCopyTextToClipboard(kNoWindow, "Node 12", -1));
    EXPECT_EQ(platGetOpenClipboardWindow(), kNoWindow);   // closed again
    char buffer[5];
    int32_t length = 0;
    ASSERT_TRUE(platPasteTextFromClipboard(kNoWindow, buffer, sizeof buffer, &length));
    EXPECT_STREQ(buffer, "Node");
    EXPECT_EQ(length, 7);

    // A copy replaces the text; emptying removes it and a paste then finds nothing.
    ASSERT_TRUE(platCopyTextToClipboard(kNoWindow, "", 0));
    ASSERT_TRUE(platPasteTextFromClipboard(kNoWindow, buffer, sizeof buffer, &length));
    EXPECT_EQ(length, 0);
    ASSERT_TRUE(platOpenClipboard(kNoWindow));
    ASSERT_TRUE(platEmptyClipboard());
    ASSERT_TRUE(platCloseClipboard());
    EXPECT_FALSE(platPasteTextFromClipboard(kNoWindow, buffer, sizeof buffer, &length));
    EXPECT_STREQ(buffer, "");
}

TEST_F(ClipboardTest, BitmapOwnershipPassesToTheClipboard)
{
    int objectsBefore = platCountGdiObjects();
    GdiHandle first = platCreateBitmap(8, 6, 32, nullptr);
    ASSERT_NE(first, 0u);
    ASSERT_TRUE(platOpenClipboard(kNoWindow));
    ASSERT_TRUE(platEmptyClipboard());
    ASSERT_TRUE(platSetClipboardBitmap(first));
    GdiHandle brush = platCreateSolidBrush(0);
    EXPECT_FALSE(platSetClipboardBitmap(brush));   // not a bitmap
    EXPECT_TRUE(platDeleteObject(brush));
    EXPECT_TRUE(platCloseClipboard());

    // Read back: the same handle, still alive, still the clipboard's.
    ASSERT_TRUE(platOpenClipboard(kNoWindow));
    EXPECT_EQ(platGetClipboardBitmap(), first);
    PlatBitmapDesc desc;
    ASSERT_TRUE(platGetBitmapDesc(first, &desc));
    EXPECT_EQ(desc.width, 8);
    EXPECT_EQ(desc.height, 6);
    // A second bitmap replaces the first, which the clipboard deletes.
    GdiHandle second = platCreateBitmap(2, 2, 32, nullptr);
    ASSERT_TRUE(platSetClipboardBitmap(second));
    EXPECT_EQ(platGetObjectKind(first), kGdiKindNone);
    // Emptying deletes the second.
    ASSERT_TRUE(platEmptyClipboard());
    EXPECT_EQ(platGetObjectKind(second), kGdiKindNone);
    EXPECT_EQ(platGetClipboardBitmap(), 0u);
    EXPECT_TRUE(platCloseClipboard());
    EXPECT_EQ(platCountGdiObjects(), objectsBefore);
}

} // namespace
