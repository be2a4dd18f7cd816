// The palette codes, band tables and palette appliers shared by both palette forms, the
// re-application of a palette by its code and the grid plane colours. The direct form of
// each palette is built by the direct builders of the colour maps; the indexed form by the
// indexed palette layouts.
#include "view/drawing_primitives.h"

#include "core/defaults.h"
#include "shell/drawing_port.h"
#include "shell/windows.h"
#include "view/palette_layouts.h"
#include "view/shading_palettes.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

int16_t gPaletteMode = 0;          // direct colour, the preference's default
int16_t gPaletteCode = 0;          // basic colours
int16_t gContourColourStyle = 0;   // Rainbow
uint8_t gSymmetricScale = 0;       // plain scale
uint8_t gReverseScaleBand = 0;     // lowest band first
uint8_t gShadeByPropertyColours = 0; // the shaded image colours its faces by material
int16_t gShadeBaseIndex = 1;       // start-up default, never changed
int16_t gShadeLastIndex = 1;       // written by the indexed builders
int16_t gRampLevelCount = 60;      // shading palettes
int16_t gGreyRampLength = 40;      // band palettes of 5 bands
int16_t gFirstBandIndex = 1;       // shading palettes start at the base index
int16_t gShadeStepFactor = 1;      // shading palettes
int16_t gShadeStepCount = 60;      // direct colour mode
int16_t gColourCodeModulus = 10000; // direct colour mode: no reduction
int16_t gDepthCueFirstIndex = 1;   // depth-cue grey ramp
int16_t gDepthCueLastIndex = 120;  // depth-cue grey ramp
uint8_t gStereoOn = 0;             // the Stereo option of the Graphic menu

// ---- Stored band tables (16-bit channels, lowest band first) ------------------------------

static const ColourChannels kRainbow5[5] = {
    {0, 32767, 65535},
    {0, 49151, 65535},
    {32767, 65535, 32767},
    {65535, 49151, 0},
    {65535, 32767, 0}};
static const ColourChannels kSoft5[5] = {
    {20479, 32767, 65535},
    {32767, 49151, 65535},
    {49151, 65535, 49151},
    {65535, 49151, 32767},
    {65535, 32767, 20479}};
static const ColourChannels kHard5[5] = {
    {0, 16383, 65535},
    {0, 49151, 65535},
    {32767, 65535, 32767},
    {65535, 49151, 0},
    {65535, 16383, 0}};
static const ColourChannels kStrong5[5] = {
    {0, 0, 65535},
    {0, 32767, 65535},
    {32767, 65535, 32767},
    {65535, 32767, 0},
    {65535, 0, 0}};
static const ColourChannels kRainbow10[10] = {
    {0, 4096, 61439},
    {8191, 32767, 65535},
    {12287, 49151, 65535},
    {16383, 57343, 65535},
    {20479, 65535, 65535},
    {65535, 65535, 20479},
    {65535, 57343, 16383},
    {65535, 49151, 12287},
    {65535, 32767, 8191},
    {61439, 4096, 0}};
static const ColourChannels kSoft10[10] = {
    {4096, 32767, 65535},
    {12287, 49151, 65535},
    {16383, 57343, 65535},
    {20479, 61441, 65535},
    {32767, 65535, 65535},
    {65535, 65535, 32767},
    {65535, 61441, 20479},
    {65535, 57343, 16383},
    {65535, 49151, 12287},
    {65535, 32767, 4096}};
static const ColourChannels kHard10[10] = {
    {0, 0, 61439},
    {0, 20479, 65535},
    {0, 32767, 65535},
    {0, 49151, 65535},
    {0, 65535, 65535},
    {65535, 65535, 0},
    {65535, 49151, 0},
    {65535, 32767, 0},
    {65535, 20479, 0},
    {61439, 0, 0}};
static const ColourChannels kStrong10[10] = {
    {0, 4096, 49151},
    {0, 8191, 57343},
    {0, 16383, 65535},
    {0, 49151, 65535},
    {0, 65535, 65535},
    {65535, 65535, 0},
    {65535, 49151, 0},
    {65535, 16383, 0},
    {57343, 8191, 0},
    {49151, 4096, 0}};
static const ColourChannels kRainbow20[20] = {
    {0, 0, 57343},
    {4095, 8191, 65535},
    {8191, 16383, 65535},
    {12287, 24575, 65535},
    {16383, 32767, 65535},
    {20479, 40959, 65535},
    {24575, 49151, 65535},
    {28672, 57343, 65535},
    {32767, 65535, 65535},
    {49151, 65535, 65535},
    {65535, 65535, 49151},
    {65535, 65535, 32767},
    {65535, 57343, 28672},
    {65535, 49151, 24575},
    {65535, 40959, 20479},
    {65535, 32767, 16383},
    {65535, 24575, 12287},
    {65535, 16383, 8191},
    {65535, 8191, 4095},
    {57343, 0, 0}};
static const ColourChannels kSoft20[20] = {
    {0, 0, 57343},
    {6144, 8191, 65535},
    {12287, 16383, 65535},
    {18431, 24575, 65535},
    {24575, 32767, 65535},
    {30719, 40959, 65535},
    {36863, 49151, 65535},
    {43007, 57343, 65535},
    {49151, 65535, 65535},
    {57343, 65535, 65535},
    {65535, 65535, 57343},
    {65535, 65535, 49151},
    {65535, 57343, 43007},
    {65535, 49151, 36863},
    {65535, 40959, 30719},
    {65535, 32767, 24575},
    {65535, 24575, 18431},
    {65535, 16383, 12287},
    {65535, 8191, 6144},
    {57343, 0, 0}};
static const ColourChannels kHard20[20] = {
    {0, 0, 57343},
    {0, 8191, 65535},
    {0, 16383, 65535},
    {0, 24575, 65535},
    {0, 32767, 65535},
    {0, 40959, 65535},
    {0, 49151, 65535},
    {0, 57343, 65535},
    {0, 65535, 65535},
    {32767, 65535, 65535},
    {65535, 65535, 32767},
    {65535, 65535, 0},
    {65535, 57343, 0},
    {65535, 49151, 0},
    {65535, 40959, 0},
    {65535, 32767, 0},
    {65535, 24575, 0},
    {65535, 16383, 0},
    {65535, 8191, 0},
    {57343, 0, 0}};
static const ColourChannels kStrong20[20] = {
    {0, 0, 32767},
    {0, 0, 49151},
    {0, 0, 65535},
    {0, 12287, 65535},
    {0, 24575, 65535},
    {0, 32767, 65535},
    {0, 40959, 65535},
    {0, 49151, 65535},
    {0, 65535, 65535},
    {36863, 65535, 65535},
    {65535, 65535, 36863},
    {65535, 65535, 0},
    {65535, 49151, 0},
    {65535, 40959, 0},
    {65535, 32767, 0},
    {65535, 24575, 0},
    {65535, 12287, 0},
    {65535, 0, 0},
    {49151, 0, 0},
    {32767, 0, 0}};
static const ColourChannels kRainbow30[30] = {
    {0, 0, 45055},
    {0, 0, 51199},
    {0, 0, 57343},
    {0, 6053, 63487},
    {4095, 12197, 65535},
    {8191, 18341, 65535},
    {12287, 24485, 65535},
    {12287, 29605, 65535},
    {12287, 34725, 65535},
    {12287, 39845, 65535},
    {12287, 44965, 65535},
    {12287, 50085, 65535},
    {12287, 55295, 65535},
    {12287, 60415, 65535},
    {40959, 65535, 65535},
    {65535, 65535, 40959},
    {65535, 60415, 12287},
    {65535, 55295, 12287},
    {65535, 50085, 12287},
    {65535, 44965, 12287},
    {65535, 39845, 12287},
    {65535, 34725, 12287},
    {65535, 29605, 12287},
    {65535, 24485, 12287},
    {65535, 18341, 8191},
    {65535, 12197, 4095},
    {63487, 6053, 0},
    {57343, 0, 0},
    {51199, 0, 0},
    {45055, 0, 0}};
static const ColourChannels kSoft30[30] = {
    {0, 12287, 45055},
    {0, 16383, 51199},
    {0, 20497, 57343},
    {0, 24577, 63487},
    {4095, 28671, 65535},
    {8191, 32767, 65535},
    {12287, 36863, 65535},
    {12287, 40959, 65535},
    {12287, 45055, 65535},
    {12287, 49151, 65535},
    {12287, 53247, 65535},
    {12287, 57343, 65535},
    {12287, 60415, 65535},
    {12287, 63487, 65535},
    {40959, 65535, 65535},
    {65535, 65535, 40959},
    {65535, 63487, 12287},
    {65535, 60415, 12287},
    {65535, 57343, 12287},
    {65535, 53247, 12287},
    {65535, 49151, 12287},
    {65535, 45055, 12287},
    {65535, 40959, 12287},
    {65535, 36863, 12287},
    {65535, 32767, 8191},
    {65535, 28671, 4095},
    {63487, 24577, 0},
    {57343, 20497, 0},
    {51199, 16383, 0},
    {45055, 12287, 0}};
static const ColourChannels kHard30[30] = {
    {0, 0, 32767},
    {0, 0, 38911},
    {0, 0, 45055},
    {0, 0, 51199},
    {4096, 8191, 57343},
    {8191, 10239, 63487},
    {12287, 16383, 65535},
    {12287, 22527, 65535},
    {12287, 28671, 65535},
    {12287, 34815, 65535},
    {12287, 40959, 65535},
    {12287, 47103, 65535},
    {12287, 53247, 65535},
    {12287, 59391, 65535},
    {40959, 65535, 65535},
    {65535, 65535, 40959},
    {65535, 59391, 12287},
    {65535, 53247, 12287},
    {65535, 47103, 12287},
    {65535, 40959, 12287},
    {65535, 34815, 12287},
    {65535, 28671, 12287},
    {65535, 22527, 12287},
    {65535, 16383, 12287},
    {63487, 10239, 8191},
    {57343, 8191, 0},
    {51199, 0, 0},
    {45055, 0, 0},
    {38911, 0, 0},
    {32767, 0, 0}};
static const ColourChannels kStrong30[30] = {
    {0, 0, 16383},
    {0, 0, 24575},
    {0, 0, 32767},
    {0, 0, 40959},
    {0, 0, 49151},
    {0, 0, 57343},
    {0, 0, 65535},
    {0, 16383, 65535},
    {0, 24575, 65535},
    {0, 32767, 65535},
    {0, 40959, 65535},
    {0, 49151, 65535},
    {0, 57343, 65535},
    {0, 65535, 65535},
    {40959, 65535, 65535},
    {65535, 65535, 40959},
    {65535, 65535, 0},
    {65535, 57343, 0},
    {65535, 49151, 0},
    {65535, 40959, 0},
    {65535, 32767, 0},
    {65535, 24575, 0},
    {65535, 16383, 0},
    {65535, 0, 0},
    {57343, 0, 0},
    {49151, 0, 0},
    {40959, 0, 0},
    {32767, 0, 0},
    {24575, 0, 0},
    {16383, 0, 0}};
static const ColourChannels kFixed15[15] = {
    {0, 0, 32767},
    {0, 0, 49151},
    {0, 0, 65535},
    {0, 16383, 65535},
    {0, 32767, 65535},
    {0, 49151, 65535},
    {0, 65535, 65535},
    {49151, 65535, 49151},
    {65535, 65535, 0},
    {65535, 49151, 0},
    {65535, 32767, 0},
    {65535, 16383, 0},
    {65535, 0, 0},
    {49151, 0, 0},
    {32767, 0, 0}};

static const ColourChannels kNeutralBand = {61439, 61439, 61439}; // (239, 239, 239)

// The current band tables, filled by copyBandColours.
static ColourChannels gBand5[5], gBand10[10], gBand11[11], gBand20[20], gBand21[21], gBand30[30],
    gBand31[31];

// The stored table of a style (0 and 4..9 Rainbow) for 5, 10, 20 or 30 bands.
static const ColourChannels* storedBandTable(int16_t style, int16_t bands)
{
    static const ColourChannels* const tables[4][4] = {
        {kRainbow5, kRainbow10, kRainbow20, kRainbow30},
        {kSoft5, kSoft10, kSoft20, kSoft30},
        {kHard5, kHard10, kHard20, kHard30},
        {kStrong5, kStrong10, kStrong20, kStrong30},
    };
    int s = style >= 1 && style <= 3 ? style : 0;
    int b = bands == 5 ? 0 : bands == 10 ? 1 : bands == 20 ? 2 : 3;
    return tables[s][b];
}

const ColourChannels* currentBandColours(int16_t bandCount)
{
    switch (bandCount) {
    case 5: return gBand5;
    case 10: return gBand10;
    case 11: return gBand11;
    case 20: return gBand20;
    case 21: return gBand21;
    case 30: return gBand30;
    case 31: return gBand31;
    case 15: return kFixed15;
    default: return nullptr;
    }
}

const ColourChannels* strongBandColours(int16_t bandCount)
{
    static ColourChannels strong21[21];
    if (bandCount != 21)
        return nullptr;
    for (int i = 0; i < 10; i++)
        strong21[i] = kStrong20[i];
    strong21[10] = kNeutralBand;
    for (int i = 10; i < 20; i++)
        strong21[i + 1] = kStrong20[i];
    return strong21;
}

void copyBandColours(int16_t n)
{
    int16_t style = gContourColourStyle;
    switch (n) {
    case 5: {
        const ColourChannels* table = storedBandTable(style, 5);
        for (int i = 0; i < 5; i++)
            gBand5[i] = table[i];
        if (gSymmetricScale) {
            // The symmetric scale puts a neutral grey in the middle band.
            uint16_t grey = style == 2 ? 57343 : style == 3 ? 49151 : 61439;
            gBand5[2] = {grey, grey, grey};
        }
        break;
    }
    case 10: case 20: case 30: {
        ColourChannels* target = n == 10 ? gBand10 : n == 20 ? gBand20 : gBand30;
        const ColourChannels* table = storedBandTable(style, n);
        for (int i = 0; i < n; i++)
            target[i] = table[i];
        break;
    }
    case 11: case 21: case 31: {
        // The even table with a neutral band inserted in the middle.
        int16_t half = (n - 1) / 2;
        ColourChannels* target = n == 11 ? gBand11 : n == 21 ? gBand21 : gBand31;
        const ColourChannels* table = storedBandTable(style, n - 1);
        for (int i = 0; i < half; i++)
            target[i] = table[i];
        target[half] = kNeutralBand;
        for (int i = half; i < n - 1; i++)
            target[i + 1] = table[i];
        break;
    }
    default:
        break;
    }
}

// The indexed form of the palettes is laid out in the colour index table by the indexed
// palette layouts; the direct form is built here through the colour maps.
static bool isDirectMode()
{
    return gPaletteMode != 1;
}

void applyContourPalette()
{
    if (isDirectMode())
        buildDirectBasicPalette(0);
    else
        buildBasicColourPalette();
}

void applyShadingPalette60()
{
    if (isDirectMode())
        buildDirectBasicPalette(0); // the direct form of the material shading is the basic palette
    else
        buildPaletteScheme60();
}

// The palette of the shaded image: the property shading palette while the shaded image
// colours faces by property set, else the material shading.
void applyCurrentPalette()
{
    if (gShadeByPropertyColours)
        applyPropertyShadePalette();
    else
        applyShadingPalette60();
}

void applyFifteenBandPalette()
{
    if (isDirectMode())
        buildDirectBandPalette(15, 3);
    else
        buildIndexedFifteenBandPalette();
}

void applyHundredBandPalette()
{
    if (isDirectMode())
        buildDirectHundredScale();
    else
        buildIndexedHundredBandPalette();
}

void applyLightPalette()
{
    if (isDirectMode())
        buildDirectLightPalette();
    else
        buildIndexedLightPalette(6);
}

void applyVectorSurfacePalette()
{
    if (isDirectMode())
        buildDirectVectorSurfacePalette();
    else
        buildIndexedVectorSurfacePalette();
}

void applyDepthCuePalette()
{
    if (isDirectMode())
        buildDirectDepthCuePalette();
    else
        buildIndexedDepthCuePalette();
}

void applyPhreaticPalette()
{
    copyBandColours(5);
    if (isDirectMode())
        buildDirectPhreaticPalette();
    else
        buildIndexedPhreaticPalette();
}

void applyPropertyShadePalette()
{
    if (isDirectMode())
        buildDirectPropertyPalette();
    else
        buildPropertyShadePalette();
}

void applyStereoPalette()
{
    if (!isDirectMode())
        buildIndexedStereoPalette(40);
}

void applyStereoPaletteBlue()
{
    if (!isDirectMode())
        buildIndexedStereoPalette(41);
}

// The palette code of a band count for the styles 0..3.
static int16_t bandPaletteCode(int16_t n)
{
    switch (n) {
    case 5: return 50;
    case 10: return 100;
    case 11: return 110;
    case 20: return 200;
    case 21: return 210;
    case 30: return 300;
    case 31: return 310;
    default: return 0;
    }
}

void applyBandPalette(int16_t n)
{
    copyBandColours(n);
    if (isDirectMode())
        buildDirectBandPalette(n, bandPaletteCode(n));
    else
        buildIndexedBandPalette(n);
}

void applyStylePalette(int16_t n)
{
    if (isDirectMode())
        buildDirectStyleColours(n);
    else
        buildIndexedGreyBandPalette(n);
}

void buildColourPalette(int16_t n)
{
    if (gMainViewWindow == kNoWindow)
        return;
    int16_t style = gContourColourStyle;
    if (style < 0 || style > 9)
        return;
    if (style <= 3) {
        if (n >= 1 && n <= 5)
            applyBandPalette(5);
        else if (n == 10 || n == 11 || n == 20 || n == 21 || n == 30 || n == 31)
            applyBandPalette(n);
        else if (n == 14 || n == 15)
            applyFifteenBandPalette();
        else if (n == 100)
            applyHundredBandPalette();
        return;
    }
    if (n >= 1 && n <= 5)
        applyStylePalette(5);
    else if (n == 10 || n == 20 || n == 21 || n == 30 || n == 100)
        applyStylePalette(n);
    else if (n == 14 || n == 15)
        applyStylePalette(15);
}

void applyColourScheme()
{
    switch (gPaletteCode) {
    case 0: applyContourPalette(); break;
    case 1: applyShadingPalette60(); break;
    case 3: applyFifteenBandPalette(); break;
    case 4: applyBandPalette(30); break;
    case 6: applyLightPalette(); break;
    case 7:
        if (isDirectMode())
            applyFifteenBandPalette();
        else
            buildIndexedFifteenBandLightPalette();
        break;
    case 9: applyVectorSurfacePalette(); break;
    case 10: applyDepthCuePalette(); break;
    case 50: applyBandPalette(5); break;
    case 100: applyBandPalette(10); break;
    case 110: applyBandPalette(11); break;
    case 200: applyBandPalette(20); break;
    case 210: applyBandPalette(21); break;
    case 300: applyBandPalette(30); break;
    case 310: applyBandPalette(31); break;
    case 400: applyHundredBandPalette(); break;
    case 81:
        if (isDirectMode())
            applyLightPalette();
        else
            buildIndexedLightPalette(81);
        break;
    case 40: applyStereoPalette(); break;
    case 41: applyStereoPaletteBlue(); break;
    case 410: buildDirectVectorArrowColours(); break;
    case 20: applyRedBlueGridPalette(); break;
    case 30: applyFourRampPalette60(); break;
    case 603: applyPropertyShadePalette(); break;
    default: break;
    }
}

void resetPaletteCode()
{
    gPaletteCode = 0;
}

void setGridPlaneColours()
{
    if (gDrawTarget != 0 && gDrawTarget != 1)
        return;
    if (gZoomInProgress && gZoomPaletteBuilt)
        return;
    if (gStereoOn) {
        gGridLabelIndex = 15;
        for (int i = 0; i < 3; i++) {
            gGridLineIndex[i] = 30;
            gGridThickLineIndex[i] = 30;
            gGridPlaneFillIndex[i] = 1;
        }
    } else {
        gGridLabelIndex = 236;
        for (int i = 0; i < 3; i++) {
            gGridLineIndex[i] = (int16_t)(230 + i);
            gGridThickLineIndex[i] = (int16_t)(237 + i);
            gGridPlaneFillIndex[i] = (int16_t)(233 + i);
        }
        bool white = isWhiteBackground();
        uint16_t fill = white ? 65535 : 0;
        uint16_t line = white ? 49151 : 16383;  // (191) on white, (63) on black
        uint16_t thick = white ? 40959 : 32767; // (159) on white, (127) on black
        uint16_t label = white ? 0 : 65535;
        for (int i = 0; i < 3; i++) {
            setColourTableEntry(gMainViewWindow, (int16_t)(233 + i), fill, fill, fill);
            setColourTableEntry(gMainViewWindow, (int16_t)(230 + i), line, line, line);
            setColourTableEntry(gMainViewWindow, (int16_t)(237 + i), thick, thick, thick);
        }
        setColourTableEntry(gMainViewWindow, 236, label, label, label);
    }
    gZoomPaletteBuilt = 1;
}
