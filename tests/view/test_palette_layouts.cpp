// The indexed palettes as the painters find them in the colour index table: for a table of
// palettes and entries, the colour each entry holds, the palette code recorded and the
// last entry written; reversed band order; the drawing-target gate.
#include <gtest/gtest.h>

#include <functional>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/tables.h"
#include "model/sets.h"
#include "shell/drawing_pens.h"
#include "shell/slot_pens.h"
#include "support/main_view_fixture.h"
#include "view/palette_layouts.h"
#include "view/drawing_primitives.h"

namespace {

class PaletteLayoutTest : public MainViewTest {
protected:
    void SetUp() override
    {
        setUpMainView(60, 60);
        gPaletteMode = 1;
        gDrawTarget = 1;
        gContourColourStyle = 0;
        gReverseScaleBand = 0;
        gSymmetricScale = 0;
    }
};

// The colour table's colour of three 16-bit channels.
PlatColour wide(uint16_t red, uint16_t green, uint16_t blue)
{
    return platRgb(channel16To8(red), channel16To8(green), channel16To8(blue));
}

struct EntryCase {
    const char* what;            // the case
    std::function<void()> build; // builds the palette
    int16_t code;                // palette code recorded
    int16_t entry;               // colour table entry
    uint16_t red, green, blue;   // its 16-bit colour
};

TEST_F(PaletteLayoutTest, EntriesHoldTheStatedColours)
{
    auto band = [](int16_t n) { return [n] { buildColourPalette(n); }; };
    const EntryCase cases[] = {
        {"basic grey ramp start", applyContourPalette, 0, 1, 2047, 2047, 2047},
        {"basic grey ramp end", applyContourPalette, 0, 32, 65535, 65535, 65535},
        {"basic red ramp", applyContourPalette, 0, 33, 2047, 0, 0},
        {"basic cyan ramp end", applyContourPalette, 0, 224, 0, 65535, 65535},
        {"basic light grey", applyContourPalette, 0, 234, 49151, 49151, 49151},
        {"basic black", applyContourPalette, 0, 237, 0, 0, 0},
        {"basic white", applyContourPalette, 0, 240, 65535, 65535, 65535},
        {"material yellowish ramp", applyShadingPalette60, 1, 61, 29344, 29344, 19560},
        {"material orange ramp end", applyShadingPalette60, 1, 240, 64800, 40800, 20400},
        // 1..5 bands share the 5-band palette; the example of the Rainbow band 1.
        {"5 bands grey ramp", band(3), 50, 1, 17407, 17407, 17407},
        {"5 bands first band level 1", band(3), 50, 41, 0, 9089, 18194},
        {"5 bands first band level 40", band(5), 50, 80, 0, 32723, 65501},
        {"10 bands full channel reaches 65535", band(10), 100, 22 + 22 * 9 + 22, 61439, 4095, 0},
        {"20 bands level 1 of band 1", band(20), 200, 12, 0, 0, 21503},
        {"15 fixed bands, no grey ramp", band(15), 3, 1, 0, 0, 9727},
        {"100 bands first colour", band(100), 400, 101, 1535, 1023, 65535},
        {"100 bands colour 50", band(100), 400, 151, 27135, 52223, 27135},
        {"100 bands colour 99", band(100), 400, 200, 64511, 2047, 1791},
        {"depth cue first", applyDepthCuePalette, 10, 1, 61439, 61439, 61439},
        {"depth cue last", applyDepthCuePalette, 10, 120, 511, 511, 511},
        {"stereo both levels 0", applyStereoPalette, 40, 1, 65535, 65535, 65535},
        {"stereo left 1 right 0", applyStereoPalette, 40, 16, 20223, 65535, 65535},
        {"stereo red-blue level 0 is off", applyStereoPaletteBlue, 41, 1, 0, 0, 0},
        {"stereo green ramp", applyStereoPalette, 40, 227, 0, 15615, 0},
        {"light ramps grey", applyLightPalette, 6, 1, 35583, 35583, 35583},
        {"light ramps blue high", applyLightPalette, 6, 41, 16639, 16639, 25599},
        {"vector surfaces", applyVectorSurfacePalette, 9, 49, 0, 0, 16383},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        gPaletteCode = -1;
        c.build();
        EXPECT_EQ(gPaletteCode, c.code);
        EXPECT_EQ(gColourIndexTable[c.entry], wide(c.red, c.green, c.blue));
    }
}

TEST_F(PaletteLayoutTest, GreyStylesAndLastEntries)
{
    struct Case {
        int16_t style, bands, code, lastEntry, entry;
        uint16_t grey;
    };
    const Case cases[] = {
        {4, 3, 50, 240, 41, 16384},          // grey 5 bands: first band level 1
        {4, 10, 100, 242, 23, 0},            // grey 10 bands: band 0 level 1 is black
        {5, 15, 3, 240, 17, 16384 + 2304},   // grey 15 bands: no grey ramp
        {6, 21, 210, 242, 12, 16384},        // all 242 items of 21 grey bands
        {4, 100, 400, 200, 101, 16384},      // 100 greys, then the bands
        {0, 11, 110, 264, 22 + 22 * 5 + 1, 0}, // 11 bands run past entry 240
        {1, 31, 310, 224, 1, 16383 + 6144},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bands);
        gContourColourStyle = c.style;
        buildColourPalette(c.bands);
        EXPECT_EQ(gPaletteCode, c.code);
        EXPECT_EQ(gShadeLastIndex, c.lastEntry);
        if (c.grey != 0) {
            EXPECT_EQ(gColourIndexTable[c.entry], wide(c.grey, c.grey, c.grey));
        }
    }
    // The 11-band neutral middle band (239,239,239) at 22 levels: its top level is about v.
    gContourColourStyle = 1;
    buildColourPalette(11);
    EXPECT_EQ(gColourIndexTable[22 + 22 * 5 + 22], wide(61439, 61439, 61439));
    // Style 5 has no 11-band palette: nothing is built.
    gContourColourStyle = 5;
    gPaletteCode = -1;
    buildColourPalette(11);
    EXPECT_EQ(gPaletteCode, -1);
}

TEST_F(PaletteLayoutTest, ReverseScaleBandReversesBandsButNotTheGreyRamp)
{
    gReverseScaleBand = 1;
    buildColourPalette(5);
    EXPECT_EQ(gColourIndexTable[1], wide(17407, 17407, 17407));
    // The first band ramp is now the orange (255,127,0) band.
    EXPECT_EQ(gColourIndexTable[41], wide(18194, 9089, 0));
    buildColourPalette(100);
    EXPECT_EQ(gColourIndexTable[200], wide(1535, 1023, 65535));
    EXPECT_EQ(gColourIndexTable[101], wide(64511, 2047, 1791));
}

TEST_F(PaletteLayoutTest, PropertyShadingUsesAtMostFifteenSets)
{
    for (int n = 0; n < 16; n++) {
        gPropertySetTable[n] = (PropertySet*)allocZeroedArray(1, sizeof(PropertySet));
        gPropertySetTable[n]->colour[n % 3] = 255;
    }
    gPropertySetCount = 16;
    buildPropertyShadePalette();
    EXPECT_EQ(gPaletteCode, 603);
    EXPECT_EQ(gColourCodeModulus, 16);
    EXPECT_EQ(gShadeLastIndex, 60 + 15 * 60);
    EXPECT_EQ(gColourIndexTable[61], wide(35072, 0, 0));  // set 1 (255, 0, 0), level 1
    EXPECT_EQ(gColourIndexTable[120], wide(65280, 0, 0)); // level 60
    EXPECT_EQ(gColourIndexTable[121], wide(0, 35072, 0)); // set 2 (0, 255, 0)
}

TEST_F(PaletteLayoutTest, OnlyTheWindowAndTheBufferTakePalettes)
{
    applyContourPalette();
    PlatColour before = gColourIndexTable[61];
    gDrawTarget = 3; // printing
    applyShadingPalette60();
    EXPECT_EQ(gPaletteCode, 0);
    EXPECT_EQ(gColourIndexTable[61], before);
    // The educational basic palette builds on any target and records no code.
    buildBasicColourPaletteAlt();
    EXPECT_EQ(gPaletteCode, 0);
    EXPECT_EQ(gColourIndexTable[61], wide(0, 0, 32767)); // first colour of the Strong 21 bands
    EXPECT_EQ(gColourIndexTable[82], wide(0, 4095, 0));
    EXPECT_EQ(gColourIndexTable[244], wide(0, 0, 0));
}

TEST_F(PaletteLayoutTest, ReappliedSchemesBuildTheirIndexedForms)
{
    gPaletteCode = 4;
    applyColourScheme();
    EXPECT_EQ(gPaletteCode, 300);
    EXPECT_EQ(gShadeLastIndex, 217);
    gPaletteCode = 81;
    applyColourScheme();
    EXPECT_EQ(gPaletteCode, 81);
    EXPECT_EQ(gColourIndexTable[1], wide(17407, 17407, 17407));
    gPaletteCode = 7;
    applyColourScheme();
    EXPECT_EQ(gPaletteCode, 7);
    EXPECT_EQ(gColourIndexTable[1], wide(34815, 34815, 34815));
}

} // namespace

// The shaded image's palette: property shading while the faces take their set's colour,
// the material shading otherwise.
TEST_F(PaletteLayoutTest, CurrentPaletteFollowsThePropertyColouring)
{
    gPropertySetTable[0] = (PropertySet*)allocZeroedArray(1, sizeof(PropertySet));
    gPropertySetTable[0]->colour[2] = 255;
    gPropertySetCount = 1;
    gShadeByPropertyColours = 1;
    applyCurrentPalette();
    EXPECT_EQ(gPaletteCode, 603);
    EXPECT_EQ(gColourIndexTable[120], wide(0, 0, 65280)); // the set's colour, level 60
    gShadeByPropertyColours = 0;
    applyCurrentPalette();
    EXPECT_EQ(gPaletteCode, 1);
}
