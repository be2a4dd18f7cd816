// The text fonts: the set made once, measured through the port; the selectors by size
// code; the scaled label font that replaces (and frees) its predecessor; the dialog font
// setters on a dialog with and without its title line.
#include <gtest/gtest.h>

#include "platform/message.h"
#include "shell/fonts.h"
#include "shell/frame_window.h"
#include "test_drawing_support.h"

namespace {

class FontTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        createTextFonts();
        setPortToWindow(makeSurface(100, 60));
    }

    static GdiHandle currentFont() { return platGetCurrentObject(gPortDC, kGdiKindFont); }

    // Advance width of a text in the port's current font.
    static int32_t widthOf(const char* text)
    {
        int32_t width = 0, height = 0;
        platGetTextExtent(gPortDC, text, (int)strlen(text), &width, &height);
        return width;
    }
};

} // namespace

TEST_F(FontTest, SetHoldsTwentyTwoDistinctFontsOfTheAskedFacesAndHeights)
{
    for (int i = 0; i < kTextFontCount; i++) {
        ASSERT_NE(gTextFonts[i], 0u) << i;
        for (int j = 0; j < i; j++)
            ASSERT_NE(gTextFonts[i], gTextFonts[j]);
    }
    PlatFontSpec spec;
    ASSERT_TRUE(platGetFontSpec(gTextFonts[kFontArialBold15], &spec));
    EXPECT_STREQ(spec.face, "arial bold");
    EXPECT_EQ(spec.height, 15);
    EXPECT_EQ(spec.weight, kFontWeightNormal); // boldness comes from the face name
    EXPECT_FALSE(spec.italic);
    ASSERT_TRUE(platGetFontSpec(gTextFonts[kFontSymbol16], &spec));
    EXPECT_STREQ(spec.face, "symbol");
    GdiHandle first = gTextFonts[0];
    createTextFonts(); // a second call makes nothing
    EXPECT_EQ(gTextFonts[0], first);
}

TEST_F(FontTest, SelectorsChangeTheMeasuredText)
{
    selectFontArial10();
    EXPECT_EQ(currentFont(), gTextFonts[kFontArial10]);
    int32_t small = widthOf("Tessaron");
    PlatTextMetrics metrics;
    ASSERT_TRUE(platGetTextMetrics(gPortDC, &metrics));
    int32_t smallHeight = metrics.height;
    selectFontArial18b();
    int32_t large = widthOf("Tessaron");
    selectFontArialBold18();
    int32_t bold = widthOf("Tessaron");
    ASSERT_TRUE(platGetTextMetrics(gPortDC, &metrics));
    EXPECT_GT(metrics.height, smallHeight);
    EXPECT_GT(large, small);
    EXPECT_GT(bold, large);
    selectFontArial14Set2();
    EXPECT_EQ(currentFont(), gTextFonts[kFontArial14Set2]);
    EXPECT_TRUE(isStandardArialFont(gTextFonts[kFontArial14]));
    EXPECT_FALSE(isStandardArialFont(gTextFonts[kFontArial14Set2]));
    EXPECT_FALSE(isStandardArialFont(gTextFonts[kFontArialBold16]));
    EXPECT_FALSE(isStandardArialFont(0));
}

TEST_F(FontTest, SizeCodeTable)
{
    struct Case { int16_t code, bold, second; int font; };
    const Case cases[] = {
        {9, 0, 0, kFontArial13},  {9, 1, 0, kFontArialBold13},  {9, 0, 1, kFontArial10Set2},  {9, 1, 1, kFontArialBold10Set2},
        {10, 0, 0, kFontArial14}, {10, 1, 0, kFontArialBold15}, {10, 0, 1, kFontArial12Set2}, {10, 1, 1, kFontArialBold12Set2},
        {11, 0, 0, kFontArial16}, {11, 1, 0, kFontArialBold16}, {11, 0, 1, kFontArial13Set2}, {11, 1, 1, kFontArialBold13Set2},
        {12, 0, 0, kFontArial18}, {12, 1, 0, kFontArialBold18}, {12, 0, 1, kFontArial14Set2}, {12, 1, 1, kFontArialBold14Set2},
    };
    for (const Case& c : cases) {
        selectFontSymbol10();
        selectFontBySizeCode(c.code, c.bold, c.second);
        EXPECT_EQ(currentFont(), gTextFonts[c.font]) << c.code << " " << c.bold << " " << c.second;
    }
    selectFontSymbol12();
    selectFontBySizeCode(8, 0, 0);
    selectFontBySizeCode(13, 1, 1);
    EXPECT_EQ(currentFont(), gTextFonts[kFontSymbol12]);
}

TEST_F(FontTest, ScaledFontIsOneAndAHalfTimesTheSizeAndReplacesItsPredecessor)
{
    selectFontArial12();
    selectScaledFont(2, 13);
    EXPECT_EQ(currentFont(), gTextFonts[kFontArial12]); // other kinds change nothing
    selectScaledFont(4, 13);
    PlatFontSpec spec;
    ASSERT_TRUE(platGetFontSpec(currentFont(), &spec));
    EXPECT_EQ(spec.height, 19);
    EXPECT_STREQ(spec.face, "arial");
    EXPECT_EQ(spec.weight, kFontWeightNormal);
    GdiHandle first = gScaledFont;
    int objects = platCountGdiObjects();
    selectScaledFont(1, 20);
    selectScaledFont(6, 20);
    EXPECT_EQ(platCountGdiObjects(), objects); // each replaced scaled font is deleted
    EXPECT_EQ(platGetObjectKind(first), kGdiKindNone);
    ASSERT_TRUE(platGetFontSpec(currentFont(), &spec));
    EXPECT_EQ(spec.height, 30);
    EXPECT_EQ(platGetObjectKind(gTextFonts[kFontArial12]), kGdiKindFont); // set fonts are never deleted
}

TEST_F(FontTest, DialogFontSettersReachOnlyExistingControls)
{
    gSansFont12 = createTextFont("MS Sans Serif", 12, kFontNormal);
    gArialFont16 = createTextFont("arial", 16, kFontBold);
    gArialFont14 = createTextFont("arial", 14, kFontBold);
    PlatFontSpec spec;
    ASSERT_TRUE(platGetFontSpec(gArialFont16, &spec));
    EXPECT_EQ(spec.weight, kFontWeightBold);

    WindowHandle dialog = makeSurface(200, 100);
    WindowHandle title = platCreateWindow(0, "Static", "Title", kWsChild | kWsVisible, 0, 0, 100, 20, dialog, 9999, nullptr);
    WindowHandle item = platCreateWindow(0, "Static", "Item", kWsChild | kWsVisible, 0, 30, 100, 20, dialog, 120, nullptr);
    ASSERT_NE(title, kNoWindow);
    setDialogTitleLineFont(dialog);
    setDialogItemSmallFont(dialog, 120);
    setDialogItemSmallFont(dialog, 121); // no such control: nothing
    setControlDialogFont(dialog);
    EXPECT_EQ((GdiHandle)platSendMessage(title, kMsgGetFont, 0, 0), gArialFont16);
    EXPECT_EQ((GdiHandle)platSendMessage(item, kMsgGetFont, 0, 0), gArialFont14);

    WindowHandle bare = makeSurface(200, 100); // no title line: nothing happens
    setDialogTitleLineFont(bare);
    EXPECT_EQ(platHeadlessFailureCount(), 0);
}
