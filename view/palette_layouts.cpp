// The indexed palettes: each builder writes its palette code, fills a local list of colour
// table entries in one pass, hands it to the colour table and realizes the main view
// window's palette.
#include "view/palette_layouts.h"

#include "core/defaults.h"
#include "core/tables.h"
#include "model/sets.h"
#include "shell/drawing_port.h"
#include "shell/windows.h"
#include "view/drawing_primitives.h"
#include "view/view_redraw.h"

// Room for a whole colour table: the property shading palette of 15 sets writes 960 entries,
// far more than the 270 of the largest band palette.
const int kPaletteListCapacity = 1000;

// The list being built: items in list order with their colour table entries.
struct PaletteList {
    ColourTableEntry items[kPaletteListCapacity]; // the items
    int16_t count;                               // items in use
};

static PaletteList gPaletteList; // the one list under construction (built in one pass)

// The list emptied for a new palette.
static PaletteList& startPaletteList()
{
    gPaletteList.count = 0;
    return gPaletteList;
}

// Appends an item; channels wrap within 16 bits as the layouts say.
static void addItem(PaletteList* list, int32_t entry, int32_t red, int32_t green, int32_t blue)
{
    if (list->count >= kPaletteListCapacity)
        return;
    ColourTableEntry* item = &list->items[list->count++];
    item->index = (int16_t)entry;
    item->red = (uint16_t)red;
    item->green = (uint16_t)green;
    item->blue = (uint16_t)blue;
}

// Appends an item at the next consecutive entry from the shade base index.
static void addNext(PaletteList* list, int32_t red, int32_t green, int32_t blue)
{
    addItem(list, gShadeBaseIndex + list->count, red, green, blue);
}

// Only the window and the main view buffer take indexed palettes.
static bool isPaletteTarget()
{
    return gDrawTarget == kDrawTargetWindow || gDrawTarget == kDrawTargetBuffer;
}

// Hands the list to the colour table, records the last entry written and realizes the
// main view window's palette.
static void handOver(const PaletteList* list)
{
    if (list->count == 0)
        return;
    setColourTableEntries(gMainViewWindow, list->count, list->items);
    int16_t last = list->items[0].index;
    for (int i = 1; i < list->count; i++)
        if (list->items[i].index > last)
            last = list->items[i].index;
    gShadeLastIndex = last;
    if (gMainViewWindow != kNoWindow)
        realizeWindowPalette(gMainViewWindow);
}

// The shade layout of the 60-level shading palettes.
static void setShadingLayout(int16_t modulus)
{
    gRampLevelCount = 60;
    gShadeStepFactor = 1;
    gFirstBandIndex = gShadeBaseIndex;
    gShadeStepCount = 60;
    gColourCodeModulus = modulus;
}

// The seven 32-level ramps (grey, red, green, blue, yellow, magenta, cyan) at entries
// first.., first+32.., and so on; channel 2048 k - 1.
static void addBasicRamps(PaletteList* list, int firstRamp)
{
    static const uint8_t kRampChannels[7][3] = {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                                {1, 1, 0}, {1, 0, 1}, {0, 1, 1}};
    for (int r = firstRamp; r < 7; r++)
        for (int k = 1; k <= 32; k++) {
            int32_t v = 2048 * k - 1;
            addItem(list, 32 * r + k, kRampChannels[r][0] * v, kRampChannels[r][1] * v,
                    kRampChannels[r][2] * v);
        }
}

// Entries 225..240: white, light grey, black, white.
static void addBasicFixedEntries(PaletteList* list)
{
    for (int e = 225; e <= 240; e++) {
        int32_t v = e <= 233 || e >= 238 ? 65535 : e <= 236 ? 49151 : 0;
        addItem(list, e, v, v, v);
    }
}

void buildBasicColourPalette()
{
    if (!isPaletteTarget())
        return;
    gPaletteCode = 0;
    PaletteList& list = startPaletteList();
    addBasicRamps(&list, 0);
    addBasicFixedEntries(&list);
    handOver(&list);
}

void buildBasicColourPaletteAlt()
{
    setShadingLayout(4);
    PaletteList& list = startPaletteList();
    for (int k = 1; k <= 60; k++)
        addNext(&list, 28800 + 544 * k, 28800 + 544 * k, 28800 + 544 * k);
    const ColourChannels* strong = strongBandColours(21);
    for (int b = 0; b < 21; b++)
        addNext(&list, strong[b].red, strong[b].green, strong[b].blue);
    for (int e = 82; e <= 96; e++)
        addItem(&list, e, 0, 4096 * (e - 81) - 1, 0);
    addBasicRamps(&list, 3); // blue, yellow, magenta, cyan
    addBasicFixedEntries(&list);
    for (int e = 241; e <= 244; e++)
        addItem(&list, e, 0, 0, 0);
    // The colour table is the window's palette: realizing it (in handOver) is all it takes.
    handOver(&list);
}

void buildPaletteScheme60()
{
    if (!isPaletteTarget())
        return;
    gPaletteCode = 1;
    setShadingLayout(4);
    PaletteList& list = startPaletteList();
    for (int k = 1; k <= 60; k++)
        addNext(&list, 28800 + 544 * k, 28800 + 544 * k, 28800 + 544 * k);
    for (int k = 1; k <= 60; k++)
        addNext(&list, 28800 + 544 * k, 28800 + 544 * k, 19200 + 360 * k);
    for (int k = 1; k <= 60; k++)
        addNext(&list, 9600 + 180 * k, 19200 + 360 * k, 28800 + 544 * k);
    for (int k = 1; k <= 60; k++)
        addNext(&list, 28800 + 600 * k, 19200 + 360 * k, 9600 + 180 * k);
    handOver(&list);
}

// Level k (1..60) of a property colour channel byte: reaches 256 a at level 60.
static int32_t propertyLevel(int32_t a, int k)
{
    if (a <= 0)
        return 0;
    int32_t step = 2 * a + 2;
    return 256 * a - 60 * step + k * step;
}

void buildPropertyShadePalette()
{
    if (!isPaletteTarget())
        return;
    gPaletteCode = 603;
    setShadingLayout(16);
    PaletteList& list = startPaletteList();
    for (int k = 1; k <= 60; k++)
        addNext(&list, 28800 + 544 * k, 28800 + 544 * k, 28800 + 544 * k);
    int sets = gPropertySetCount < 15 ? gPropertySetCount : 15;
    for (int n = 0; n < sets; n++) {
        const uint8_t* c = gPropertySetTable[n]->colour;
        for (int k = 1; k <= 60; k++)
            addNext(&list, propertyLevel(c[0], k), propertyLevel(c[1], k), propertyLevel(c[2], k));
    }
    handOver(&list);
}

// ---- Contour band palettes -------------------------------------------------------------

// The layout of a band palette of the styles 0..3.
struct BandLayout {
    int16_t bands;     // band count
    int16_t code;      // palette code
    int16_t levels;    // levels per band (L), also the grey ramp's length
    int32_t greyBase;  // grey ramp: base + step k
    int32_t greyStep;
    int32_t divisor;   // band level rule D
    int32_t startMul;  // K
    int32_t levelMul;  // M
};

static const BandLayout kBandLayouts[] = {
    {5, 50, 40, 16383, 1024, 54, 14, 1},  {10, 100, 22, 27135, 1536, 32, 10, 1},
    {11, 110, 22, 27135, 1536, 32, 10, 1}, {20, 200, 11, 16383, 4096, 16, 5, 1},
    {21, 210, 11, 16383, 4096, 16, 5, 1}, {30, 300, 7, 16383, 6144, 32, 11, 3},
    {31, 310, 7, 16383, 6144, 32, 11, 3},
};

// Level k of a band channel v by the band level rule (D, K, M).
static int32_t bandLevel(int32_t v, int32_t d, int32_t kMul, int32_t mMul, int k)
{
    int32_t s = (v + 1) / d;
    int32_t start = s * kMul == 0 ? 0 : s * kMul - 1;
    return start + k * mMul * s;
}

// The band colour b of n, lowest first, or highest first with Reverse Scale Band.
static ColourChannels bandColour(const ColourChannels* table, int n, int b)
{
    return table[gReverseScaleBand ? n - 1 - b : b];
}

void buildIndexedBandPalette(int16_t bandCount)
{
    if (!isPaletteTarget())
        return;
    const BandLayout* layout = nullptr;
    for (const BandLayout& l : kBandLayouts)
        if (l.bands == bandCount)
            layout = &l;
    const ColourChannels* table = currentBandColours(bandCount);
    if (layout == nullptr || table == nullptr)
        return;
    gPaletteCode = layout->code;
    PaletteList& list = startPaletteList();
    for (int k = 1; k <= layout->levels; k++) {
        int32_t g = layout->greyBase + layout->greyStep * k;
        addNext(&list, g, g, g);
    }
    for (int b = 0; b < bandCount; b++) {
        ColourChannels c = bandColour(table, bandCount, b);
        for (int k = 1; k <= layout->levels; k++)
            addNext(&list, bandLevel(c.red, layout->divisor, layout->startMul, layout->levelMul, k),
                    bandLevel(c.green, layout->divisor, layout->startMul, layout->levelMul, k),
                    bandLevel(c.blue, layout->divisor, layout->startMul, layout->levelMul, k));
    }
    handOver(&list);
}

// Level k (1..16) of a 15-band channel.
static int32_t fifteenBandLevel(int32_t v, int k)
{
    int32_t a = (v + 1) / 4;
    int32_t start = a == 0 ? 0 : a - 1;
    return start + k * ((3 * a) / 16);
}

void buildIndexedFifteenBandPalette()
{
    if (!isPaletteTarget())
        return;
    gPaletteCode = 3;
    const ColourChannels* table = currentBandColours(15);
    PaletteList& list = startPaletteList();
    for (int b = 0; b < 15; b++) {
        ColourChannels c = bandColour(table, 15, b);
        for (int k = 1; k <= 16; k++)
            addNext(&list, fifteenBandLevel(c.red, k), fifteenBandLevel(c.green, k),
                    fifteenBandLevel(c.blue, k));
    }
    handOver(&list);
}

void buildIndexedHundredBandPalette()
{
    if (!isPaletteTarget())
        return;
    gPaletteCode = 400;
    PaletteList& list = startPaletteList();
    for (int i = 0; i < 100; i++)
        addNext(&list, 14335 + 512 * i, 14335 + 512 * i, 14335 + 512 * i);
    int32_t red = 1535, green = 1023, blue = 65535;
    for (int i = 0; i < 100; i++) {
        int32_t entry = gReverseScaleBand ? gShadeBaseIndex + 199 - i : gShadeBaseIndex + 100 + i;
        addItem(&list, entry, red, green, blue);
        red += i <= 50 ? 512 : 768;
        green += i < 50 ? 1024 : -1024;
        blue -= i <= 50 ? 768 : 512;
    }
    handOver(&list);
}

// The layout of a grey band palette of the styles 4..9.
struct GreyBandLayout {
    int16_t bands;    // band count
    int16_t code;     // palette code of the count
    int16_t levels;   // grey levels per band
    int16_t rampLength; // leading grey ramp length (0 none)
    int32_t rampBase; // leading grey ramp: base + step k (k from 1; from 0 for 100 bands)
    int32_t rampStep;
    int32_t bandBase; // band b, level k: base + bandStep b + levelStep (k - 1)
    int32_t bandStep;
    int32_t levelStep;
};

static const GreyBandLayout kGreyBandLayouts[] = {
    {5, 50, 40, 40, 16383, 1024, 16384, 6400, 400},
    {10, 100, 22, 22, 27135, 1536, 0, 3200, 800},
    {15, 3, 16, 0, 0, 0, 16384, 2304, 1000},
    {20, 200, 11, 11, 16383, 4096, 16384, 1600, 1600},
    {21, 210, 11, 11, 16383, 4096, 16384, 1536, 1600},
    {30, 300, 7, 7, 16383, 6144, 16384, 1024, 2048},
    {100, 400, 1, 100, 14335, 512, 16384, 450, 0},
};

void buildIndexedGreyBandPalette(int16_t bandCount)
{
    if (!isPaletteTarget())
        return;
    const GreyBandLayout* layout = nullptr;
    for (const GreyBandLayout& l : kGreyBandLayouts)
        if (l.bands == bandCount)
            layout = &l;
    if (layout == nullptr)
        return;
    gPaletteCode = layout->code;
    PaletteList& list = startPaletteList();
    // The 100-band grey ramp counts from 0, the others from 1.
    int first = bandCount == 100 ? 0 : 1;
    for (int k = first; k < first + layout->rampLength; k++) {
        int32_t g = layout->rampBase + layout->rampStep * k;
        addNext(&list, g, g, g);
    }
    for (int b = 0; b < bandCount; b++)
        for (int k = 1; k <= layout->levels; k++) {
            int32_t g = layout->bandBase + layout->bandStep * b + layout->levelStep * (k - 1);
            addNext(&list, g, g, g);
        }
    handOver(&list);
}

// ---- Light, vector, depth-cue, phreatic and stereo palettes ------------------------------

void buildIndexedLightPalette(int16_t code)
{
    if (!isPaletteTarget())
        return;
    gPaletteCode = code;
    PaletteList& list = startPaletteList();
    for (int k = 1; k <= 40; k++) {
        int32_t g = code == 81 ? 16383 + 1024 * k : 34815 + 768 * k;
        addNext(&list, g, g, g);
    }
    // Which channels are high in the five ramps: blue, green and blue, green, red and
    // green, red.
    static const uint8_t kHigh[5][3] = {{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    for (int r = 0; r < 5; r++)
        for (int k = 1; k <= 40; k++) {
            int32_t low = 16383 + 256 * k, high = 24575 + 1024 * k;
            addNext(&list, kHigh[r][0] ? high : low, kHigh[r][1] ? high : low,
                    kHigh[r][2] ? high : low);
        }
    handOver(&list);
}

// Level k (1..16) of a channel of the 15-band light ramps, never negative.
static int32_t lightBandLevel(int32_t v, int k)
{
    int32_t start = v > 0 ? (v + 1) / 8 + 8191 : 8191;
    int32_t step = v > 0 ? (v - start) / 16 : -512;
    int32_t level = start + k * step;
    return level < 0 ? 0 : level;
}

void buildIndexedFifteenBandLightPalette()
{
    if (!isPaletteTarget())
        return;
    gPaletteCode = 7;
    const ColourChannels* table = currentBandColours(15);
    PaletteList& list = startPaletteList();
    for (int k = 1; k <= 16; k++)
        addNext(&list, 32767 + 2048 * k, 32767 + 2048 * k, 32767 + 2048 * k);
    for (int b = 0; b < 14; b++)
        for (int k = 1; k <= 16; k++)
            addNext(&list, lightBandLevel(table[b].red, k), lightBandLevel(table[b].green, k),
                    lightBandLevel(table[b].blue, k));
    handOver(&list);
}

void buildIndexedVectorSurfacePalette()
{
    if (!isPaletteTarget())
        return;
    gPaletteCode = 9;
    PaletteList& list = startPaletteList();
    for (int k = 1; k <= 48; k++)
        addNext(&list, 27903 + 768 * k, 27903 + 768 * k, 27903 + 768 * k);
    for (int j = 0; j <= 12; j++)
        addNext(&list, 0, 1024 * j, 16383 + 1024 * j);
    for (int j = 13; j <= 36; j++)
        addNext(&list, 1024 * (j - 12), 1024 * j, 16383 + 1024 * j);
    for (int j = 37; j <= 47; j++)
        addNext(&list, 24576 + 2048 * (j - 36), 36864 + 2048 * (j - 36), 53247 + 1024 * (j - 36));
    for (int m = 0; m < 48; m++)
        addNext(&list, 49152, 16383 + 1024 * m, 8191 + 512 * m);
    for (int m = 0; m < 48; m++)
        addNext(&list, 16383 + 512 * m, 16383 + 512 * m, 8191 + 1024 * m);
    for (int m = 0; m < 48; m++)
        addNext(&list, 16383 + 512 * m, 16383 + 512 * m, 57343);
    handOver(&list);
}

void buildIndexedDepthCuePalette()
{
    if (!isPaletteTarget())
        return;
    gPaletteCode = 10;
    PaletteList& list = startPaletteList();
    for (int k = 1; k <= 120; k++)
        addNext(&list, 61951 - 512 * k, 61951 - 512 * k, 61951 - 512 * k);
    gDepthCueFirstIndex = 1;
    gDepthCueLastIndex = 120;
    handOver(&list);
}

void buildIndexedPhreaticPalette()
{
    if (!isPaletteTarget())
        return;
    gPaletteCode = 12;
    PaletteList& list = startPaletteList();
    for (int k = 1; k <= 80; k++)
        addNext(&list, 16383 + 512 * k, 16383 + 512 * k, 16383 + 512 * k);
    if (gPhreaticColourOption == 2) {
        for (int k = 1; k <= 80; k++)
            addNext(&list, 16383 + 512 * k, 16383 + 512 * k, 16383 + 512 * k);
    } else {
        ColourChannels c = currentBandColours(5)[1];
        for (int k = 1; k <= 80; k++)
            addNext(&list, bandLevel(c.red, 108, 28, 1, k), bandLevel(c.green, 108, 28, 1, k),
                    bandLevel(c.blue, 108, 28, 1, k));
    }
    handOver(&list);
}

// Left (red) and right levels of the stereo composition; level 0 is full, or off in the
// red-blue form.
static int32_t stereoLeftLevel(int j, bool blue)
{
    return j == 0 ? (blue ? 0 : 65535) : 20223 + 3072 * (j - 1);
}

static int32_t stereoRightLevel(int k, bool blue)
{
    return k == 0 ? (blue ? 0 : 65535) : 22271 + 3328 * (k - 1);
}

void buildIndexedStereoPalette(int16_t code)
{
    if (!isPaletteTarget())
        return;
    bool blue = code == 41;
    gPaletteCode = blue ? 41 : 40;
    gShadeStepFactor = 4;
    PaletteList& list = startPaletteList();
    for (int j = 0; j < 15; j++)
        for (int k = 0; k < 15; k++) {
            int32_t right = stereoRightLevel(k, blue);
            addItem(&list, 1 + 15 * j + k, stereoLeftLevel(j, blue), blue ? 0 : right, right);
        }
    addItem(&list, 226, 65535, 65535, 65535);
    for (int m = 0; m < 14; m++)
        addItem(&list, 227 + m, 0, 15615 + 3328 * m, 0);
    handOver(&list);
}
