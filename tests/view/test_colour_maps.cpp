// Palettes and contour colour maps in direct colour mode: the band tables by style and
// count (symmetric and reversed), the computed 100-colour and single-hue scales, the
// palette chosen for a band count, re-application by code, and the shading rules.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "shell/drawing_pens.h"
#include "view/drawing_primitives.h"
#include "view/view_redraw.h"

namespace {

struct Rgb {
    int r, g, b;
};

class ColourMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        createDrawingPens(); // the shade colour table
        gDrawTarget = 1;
        gPaletteMode = 0;
        gContourColourStyle = 0;
        gSymmetricScale = 0;
        gReverseScaleBand = 0;
        gMainViewWindow = 1; // any non-null handle: the palettes are built only with a view
    }
    static Rgb entry(int n)
    {
        ShadeColour c = shadeTableEntry((int16_t)n);
        return {c.red, c.green, c.blue};
    }
    static void expectEntry(int n, Rgb want, const char* what)
    {
        Rgb got = entry(n);
        EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b)
            << what << " entry " << n << ": (" << got.r << "," << got.g << "," << got.b << ")";
    }
};

TEST_F(ColourMapTest, BandTablesByStyleCountAndOptions)
{
    struct Case {
        int16_t style, bands;
        uint8_t symmetric, reversed;
        int entry;
        Rgb colour;
        int16_t code;
        const char* what;
    } cases[] = {
        {0, 5, 0, 0, 1, {0, 127, 255}, 50, "Rainbow 5, lowest band"},
        {0, 3, 0, 0, 5, {255, 127, 0}, 50, "counts 1 to 5 share the 5-band palette"},
        {3, 5, 1, 0, 3, {191, 191, 191}, 50, "Strong symmetric middle band"},
        {2, 5, 1, 0, 3, {223, 223, 223}, 50, "Hard symmetric middle band"},
        {0, 5, 0, 1, 1, {255, 127, 0}, 50, "reversed: the highest band first"},
        {1, 11, 0, 0, 6, {239, 239, 239}, 110, "Soft 11: neutral middle band"},
        {1, 11, 0, 0, 1, {16, 127, 255}, 110, "Soft 11: first band"},
        {0, 10, 0, 0, 1, {0, 16, 239}, 100, "a 16-bit channel given in full (4096)"},
        {3, 30, 0, 0, 30, {63, 0, 0}, 300, "Strong 30, highest band"},
        {0, 15, 0, 0, 8, {191, 255, 191}, 3, "the fixed 15-band table"},
    };
    for (const Case& c : cases) {
        gContourColourStyle = c.style;
        gSymmetricScale = c.symmetric;
        gReverseScaleBand = c.reversed;
        buildColourPalette(c.bands);
        expectEntry(c.entry, c.colour, c.what);
        EXPECT_EQ(gPaletteCode, c.code) << c.what;
        expectEntry(0, {255, 255, 255}, c.what);
    }
}

TEST_F(ColourMapTest, StylesWithoutAPaletteForTheCount)
{
    gPaletteCode = 77;
    gContourColourStyle = 5;
    buildColourPalette(11); // styles 4..9 have no 11-band palette
    EXPECT_EQ(gPaletteCode, 77);
    gMainViewWindow = kNoWindow;
    gContourColourStyle = 0;
    buildColourPalette(5); // no view: nothing
    EXPECT_EQ(gPaletteCode, 77);
}

TEST_F(ColourMapTest, ComputedScalesGiveTheTellingRows)
{
    struct Case {
        int16_t style, bands;
        int entry;
        Rgb colour;
    } cases[] = {
        {4, 5, 1, {62, 62, 62}},       {4, 5, 5, {212, 212, 212}},
        {5, 5, 1, {0, 0, 125}},        {5, 5, 2, {4, 59, 183}},     {5, 5, 5, {183, 238, 253}},
        {6, 5, 3, {219, 119, 18}},     {7, 10, 3, {0, 0, 255}},     {7, 10, 4, {0, 0, 255}},
        {7, 10, 9, {78, 255, 193}},    {8, 5, 5, {255, 250, 0}},
        {0, 100, 1, {255, 0, 0}},      {0, 100, 100, {0, 5, 255}},  {1, 100, 1, {255, 63, 0}},
        {1, 100, 100, {0, 67, 255}},   {3, 100, 1, {195, 0, 0}},    {3, 100, 100, {0, 0, 203}},
    };
    for (const Case& c : cases) {
        gContourColourStyle = c.style;
        buildColourPalette(c.bands);
        expectEntry(c.entry, c.colour, "computed scale");
    }
}

TEST_F(ColourMapTest, ReapplyingByCode)
{
    gPaletteCode = 4; // no palette of its own: the 30-band palette
    applyColourScheme();
    EXPECT_EQ(gPaletteCode, 300);
    gContourColourStyle = 4;
    buildColourPalette(20); // a grey style records code 50
    EXPECT_EQ(gPaletteCode, 50);
    gContourColourStyle = 0;
    applyColourScheme(); // plays back as the 5-band colours
    expectEntry(1, {0, 127, 255}, "code 50 re-applied");
}

TEST_F(ColourMapTest, VectorArrowColours)
{
    gVectorColourOption = 2;
    buildDirectVectorArrowColours();
    EXPECT_EQ(entry(0).b, 28150 / 256);
    EXPECT_EQ(entry(9).b, 65500 / 256);
    EXPECT_EQ(entry(10).r, 6000 / 256);
    EXPECT_EQ(entry(19).g, 60000 / 256);
}

TEST_F(ColourMapTest, ShadingRules)
{
    gShadeStepCount = 60;
    gShadingContrast = 40;
    EXPECT_NEAR(scaleShadeWithContrast(30), 0.8, 1e-12);
    EXPECT_NEAR(scaleShadeWithContrast(0), 0.6, 1e-12);

    ShadeColour c;
    gShadingBrightness = 0;
    shadeColourByLevel(200, 100, 50, 1.0, 1, 3, &c); // option 1, kind 3: darker (x 0.7)
    EXPECT_EQ(c.red, 140);
    gAnalysisDimension = 3;
    gShadingBrightness = 100; // t = 0.5: level 1 gives white
    shadeColourByLevelTinted(200, 100, 50, 1.0, 0.0, 0, 0, &c);
    EXPECT_EQ(c.red, 255);
    EXPECT_EQ(c.blue, 255);
    gShadingBrightness = 0;
    gAnalysisDimension = 2; // plain product: the tint alone shows
    shadeColourByLevelTinted(0, 0, 255, 1.0, 0.5, 0, 0, &c);
    EXPECT_EQ(c.red, 127);
    EXPECT_EQ(c.blue, 254);
    shadeColourByLevelTinted(0, 0, 255, 1.0, -0.5, 0, 0, &c);
    EXPECT_EQ(c.blue, 127);
    gAnalysisDimension = 3;
    gContourColourStyle = 4; // Gray: level 1 -> factor 1, level 0 -> 0.6
    shadeColourByLevelTinted(100, 100, 100, 1.0, 0.0, 0, 0, &c);
    EXPECT_EQ(c.red, 100);
    shadeColourByLevelTinted(100, 100, 100, 0.0, 0.0, 0, 0, &c);
    EXPECT_EQ(c.red, 60);
    gUndeformedShapeColour = 3;
    faceColourForCode(32751, 1.0, 0.0, 0, 0, &c);
    EXPECT_EQ(c.red, 255);
    EXPECT_EQ(c.green, 127);
}

} // namespace
