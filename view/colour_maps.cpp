// Direct colour palettes in the shade colour table and the shading rules of faces and
// pixels. All products and quotients are taken in doubles and truncated toward zero.
#include "view/drawing_primitives.h"

#include <cmath>

#include "core/defaults.h"
#include "core/tables.h"
#include "model/sets.h"
#include "shell/drawing_port.h"
#include "view/depth_cue.h"
#include "view/gl_picture.h"

int16_t gShadingContrast = 100;
double gDepthCueAmount = 0.0;
int16_t gDeformedShapeColour = 3;
int16_t gUndeformedShapeColour = 1;
int16_t gVectorColourOption = 0;
int16_t gPhreaticColourOption = 0;

void storeColourTableEntry(int16_t n, uint16_t red, uint16_t green, uint16_t blue)
{
    if (gShadeColourTable == nullptr || n < 0 || n >= kColourTableSize)
        return;
    uint8_t* e = gShadeColourTable + 4 * n;
    e[0] = (uint8_t)(red / 256);
    e[1] = (uint8_t)(green / 256);
    e[2] = (uint8_t)(blue / 256);
    e[3] = 0;
}

ShadeColour shadeTableEntry(int16_t n)
{
    ShadeColour c = {0, 0, 0, 0};
    if (gShadeColourTable == nullptr || n < 0 || n >= kColourTableSize)
        return c;
    const uint8_t* e = gShadeColourTable + 4 * n;
    c.red = e[0];
    c.green = e[1];
    c.blue = e[2];
    return c;
}

// The start of every direct builder: false unless drawing to the window or the view buffer;
// records the code and the direct layout values.
static bool beginDirectPalette(int16_t code, bool whiteEntryZero = true)
{
    if (gDrawTarget != 0 && gDrawTarget != 1)
        return false;
    gPaletteCode = code;
    gShadeStepCount = 60;
    gColourCodeModulus = 10000;
    if (whiteEntryZero)
        storeColourTableEntry(0, 65535, 65535, 65535);
    return true;
}

// Entry of colour i of n, reversed with the "Reverse Scale Band" option.
static int16_t bandEntry(int i, int n)
{
    return (int16_t)(gReverseScaleBand ? n - i : i + 1);
}

void buildDirectBasicPalette(int16_t code)
{
    if (!beginDirectPalette(code))
        return;
    const uint16_t f = 65535;
    storeColourTableEntry(1, f, 0, 0);
    storeColourTableEntry(2, 0, f, 0);
    storeColourTableEntry(3, 0, 0, f);
    storeColourTableEntry(4, f, f, 0);
    storeColourTableEntry(5, f, 0, f);
    storeColourTableEntry(6, 0, f, f);
}

void buildDirectBandPalette(int16_t n, int16_t code)
{
    const ColourChannels* table = currentBandColours(n);
    if (table == nullptr || !beginDirectPalette(code))
        return;
    for (int i = 0; i < n; i++)
        storeColourTableEntry(bandEntry(i, n), table[i].red, table[i].green, table[i].blue);
}

// Clamps a channel accumulator into 0..65535.
static int32_t clampChannel(int32_t v)
{
    return v < 0 ? 0 : v > 65535 ? 65535 : v;
}

void buildDirectHundredScale()
{
    if (!beginDirectPalette(400))
        return;
    int16_t style = gContourColourStyle;
    int32_t w = gSymmetricScale ? 8192 : 6144;
    int32_t r, g, b;
    if (style == 3) {
        int32_t base = gSymmetricScale ? 65535 : 32767;
        r = 50175;
        g = 0;
        b = 0;
        for (int i = 0; i < 100; i++) {
            storeColourTableEntry(bandEntry(i, 100), (uint16_t)r, (uint16_t)g, (uint16_t)b);
            int32_t d = w * (i - 50);
            if (i < 15)
                r += 1024;
            if (i > 50)
                r = base - d;
            if (i >= 86)
                b = 152575 - 1024 * i;
            else if (i <= 50)
                b = base + d;
            else
                b = 65535;
            if (i >= 16 && i <= 49)
                g += 1872;
            else if (i >= 51 && i <= 84)
                g -= 1872;
            if (i <= 15 || i >= 85)
                g = 0;
            r = clampChannel(r);
            b = clampChannel(b);
            if (g > 65535)
                g = 65535;
        }
        return;
    }
    // Rainbow (and any other style), Soft and Hard.
    int32_t base = gSymmetricScale ? 65535 : (style == 2 ? 32767 : 49151);
    int32_t step = style == 1 ? 983 : 1310;
    r = 65535;
    g = style == 1 ? 16383 : 0;
    b = 0;
    for (int i = 0; i < 100; i++) {
        storeColourTableEntry(bandEntry(i, 100), (uint16_t)r, (uint16_t)g, (uint16_t)b);
        int32_t d = w * (i - 50);
        if (i > 50)
            r = base - d;
        b = i <= 50 ? base + d : 65535;
        if (i < 50)
            g += step;
        else
            g -= step;
        b = clampChannel(b);
        if (r < 0)
            r = 0;
        if (g > 65535)
            g = 65535;
    }
}

double geometricSum(double r, double n)
{
    return (1.0 - std::pow(r, n)) / (1.0 - r);
}

// The single-hue style set-up of a band count: the three accumulators and their steps.
struct StyleScale {
    double a, b, c;    // accumulators
    double da, db, dc; // steps
    double ra, rc;     // ratios of the geometric steps (Blue and Red)
    int k1, k2;        // breaks of the two-hue styles (Blue-green and Red-yellow)
};

static StyleScale styleScaleFor(int16_t style, int16_t n)
{
    StyleScale s = {};
    if (style == 4) {
        s.a = 16000;
        s.da = n == 5 ? 9600 : n == 10 ? 4800 : n == 20 ? 2400 : n == 21 ? 2200 : n == 30 ? 1600
               : n == 100 ? 480 : 48000.0 / n;
    } else if (style == 5 || style == 6) {
        s.a = 32000;
        s.db = 65500.0 / (n - 0.7);
        double pa = n - 1, pc = n - 0.7;
        if (n == 5) {
            s.ra = 0.6; s.rc = 3.0; pa = n - 0.7;
        } else if (n == 10) {
            s.ra = 0.6; s.rc = 2.2;
        } else if (n == 30 || n == 100) {
            s.ra = 0.9; s.rc = n == 30 ? 1.2 : 1.06; pc = n - 1;
        } else { // 20, 21 (and 15, between the ten- and twenty-band scales)
            s.ra = 0.9; s.rc = 1.8;
        }
        s.da = 33500.0 / geometricSum(s.ra, pa);
        s.dc = 65500.0 / geometricSum(s.rc, pc);
    } else if (style == 7 || style == 8) {
        s.a = 33500;
        struct Row { int16_t n; int k1, k2; double da, db, dc; };
        static const Row rows[] = {{5, 2, 4, 16000, 32000, 40000},  {10, 3, 7, 16000, 16000, 20000},
                                   {20, 6, 14, 4000, 8000, 9000},   {21, 6, 15, 4000, 8000, 9000},
                                   {30, 9, 21, 2666, 5333, 6000},   {100, 30, 70, 800, 1600, 2000},
                                   {15, 4, 10, 8000, 10917, 13100}};
        for (const Row& row : rows)
            if (row.n == n) {
                s.k1 = row.k1; s.k2 = row.k2; s.da = row.da; s.db = row.db; s.dc = row.dc;
            }
    }
    return s;
}

// Truncates a double accumulator and keeps it at most 65500.
static double advance(double value, double step)
{
    double v = (double)(int32_t)(value + step);
    return v > 65500 ? 65500 : v;
}

void buildDirectStyleColours(int16_t n)
{
    if (!beginDirectPalette(50))
        return;
    int16_t style = gContourColourStyle;
    if (style == 9) {
        for (int i = 0; i < n; i++)
            storeColourTableEntry((int16_t)(i + 1), 65535, 65535, 65535);
        return;
    }
    StyleScale s = styleScaleFor(style, n);
    for (int i = 0; i < n; i++) {
        uint16_t a = (uint16_t)s.a, b = (uint16_t)s.b, c = (uint16_t)s.c;
        if (style == 4)
            storeColourTableEntry(bandEntry(i, n), a, a, a);
        else if (style == 5 || style == 7)
            storeColourTableEntry(bandEntry(i, n), c, b, a);
        else
            storeColourTableEntry(bandEntry(i, n), a, b, c);
        if (style == 4) {
            s.a = advance(s.a, s.da);
        } else if (style == 5 || style == 6) {
            s.a = advance(s.a, s.da);
            s.b = advance(s.b, s.db);
            s.c = advance(s.c, s.dc);
            s.da *= s.ra;
            s.dc *= s.rc;
        } else if (i < s.k1) {
            s.a = advance(s.a, s.da);
        } else if (i < s.k2) {
            s.a = advance(s.a, s.da);
            s.b = advance(s.b, s.db);
        } else {
            s.b = advance(s.b, s.db);
            s.c = advance(s.c, s.dc);
            s.a = advance(s.a, -s.da);
        }
    }
}

void buildDirectLightPalette()
{
    if (!beginDirectPalette(6))
        return;
    storeColourTableEntry(1, 16383, 16383, 65535);
    storeColourTableEntry(2, 32767, 32767, 65535);
    storeColourTableEntry(3, 16383, 65535, 16383);
    storeColourTableEntry(4, 65535, 65535, 16383);
    storeColourTableEntry(5, 65535, 16383, 16383);
}

void buildDirectVectorSurfacePalette()
{
    if (!beginDirectPalette(9))
        return;
    storeColourTableEntry(1, 49151, 57343, 65535);
    storeColourTableEntry(2, 49151, 65535, 32767);
    storeColourTableEntry(3, 40959, 40959, 57343);
    storeColourTableEntry(4, 40959, 40959, 57343);
}

void buildDirectPhreaticPalette()
{
    if (!beginDirectPalette(12))
        return;
    if (gPhreaticColourOption == 2) {
        storeColourTableEntry(1, 65535, 65535, 65535);
    } else {
        const ColourChannels* table = currentBandColours(5);
        storeColourTableEntry(1, table[1].red, table[1].green, table[1].blue);
    }
}

void buildDirectPropertyPalette()
{
    if (!beginDirectPalette(603))
        return;
    for (int n = 0; n < gPropertySetCount; n++) {
        const uint8_t* c = gPropertySetTable[n]->colour;
        storeColourTableEntry((int16_t)(n + 1), (uint16_t)(c[0] * 256), (uint16_t)(c[1] * 256),
                              (uint16_t)(c[2] * 256));
    }
}

void buildDirectDepthCuePalette()
{
    if (gDrawTarget != 0 && gDrawTarget != 1)
        return;
    gPaletteCode = 10;
    for (int i = 0; i < 120; i++) {
        uint16_t grey = (uint16_t)(61439 - 512 * i);
        storeColourTableEntry((int16_t)i, grey, grey, grey);
    }
    gDepthCueFirstIndex = 1;
    gDepthCueLastIndex = 120;
}

// Ten arrow colours from a working colour: each channel grows by its step before each write.
static void writeArrowRun(int first, int32_t colour[3], const int32_t step[3])
{
    for (int e = first; e < first + 10; e++) {
        for (int k = 0; k < 3; k++) {
            colour[k] += step[k];
            if (colour[k] > 65535)
                colour[k] = 65535;
            if (colour[k] < 0)
                colour[k] = 0;
        }
        storeColourTableEntry((int16_t)e, (uint16_t)colour[0], (uint16_t)colour[1], (uint16_t)colour[2]);
    }
}

// The two runs of arrow colours from a base: first the base's own channels grow, then the
// others.
static void writeArrowPair(int first, const int32_t base[3], int16_t option)
{
    int32_t colour[3] = {base[0], base[1], base[2]};
    int32_t step1[3], step2[3];
    for (int k = 0; k < 3; k++) {
        if (option == 0) {
            step1[k] = step2[k] = 3000;
        } else if (option == 1) {
            step1[k] = step2[k] = -3000;
        } else {
            step1[k] = base[k] != 0 ? 4150 : 0;
            step2[k] = base[k] != 0 ? 0 : 6000;
        }
    }
    writeArrowRun(first, colour, step1);
    writeArrowRun(first + 10, colour, step2);
}

void buildDirectVectorArrowColours()
{
    if (gDrawTarget != 0 && gDrawTarget != 1)
        return;
    gPaletteCode = 410;
    static const int32_t bases[7][3] = {{0, 0, 0},         {65535, 65535, 65535}, {0, 0, 24000},
                                        {24000, 0, 0},     {24000, 24000, 0},     {0, 24000, 24000},
                                        {0, 0, 24000}};
    int16_t option = gVectorColourOption;
    if (option < 0 || option > 6)
        return; // no base colour for the other options
    writeArrowPair(0, bases[option], option);
    if (option == 6) {
        const int32_t red[3] = {24000, 0, 0};
        writeArrowPair(20, red, option);
    }
}

double scaleShadeWithContrast(double step)
{
    double b = 1.0 - gShadingContrast * 0.01;
    return step / gShadeStepCount * (1.0 - b) + b;
}

int16_t overlayActionFor(int16_t option, int16_t kind)
{
    static const int16_t table[5][5] = {
        {0, 1, 2, 3, 4}, // option 0
        {1, 1, 0, 4, 1}, // options 1 and 5
        {2, 0, 2, 2, 3}, // options 2 and 6
        {3, 4, 2, 3, 0}, // options 3 and 7
        {4, 1, 3, 0, 4}, // options 4 and 8
    };
    if (option < 0 || option > 8 || kind < 0 || kind > 4)
        return 0;
    int row = option == 0 ? 0 : (option - 1) % 4 + 1;
    return table[row][kind];
}

void brightenHalfway(int rgb[3])
{
    for (int k = 0; k < 3; k++)
        rgb[k] = rgb[k] / 2 + 127;
}

void blendTowardWhite(int rgb[3], double f)
{
    int w = (int)(255.0 * f);
    for (int k = 0; k < 3; k++) {
        int c = (int)(rgb[k] * (1.0 - f) + w);
        rgb[k] = c > 255 ? 255 : c;
    }
}

void setGreyBytes(double level, ShadeColour* out)
{
    uint8_t g = (uint8_t)(int)(255.0 * level);
    *out = {g, g, g, 0};
}

// The colour at level l with the brightness threshold: blended toward white above it.
static void shadeWithThreshold(int rgb[3], double l)
{
    double t = 1.0 - gShadingBrightness * 0.005;
    if (l > t) {
        double f = 2.0 * (l - t);
        int w = (int)(255.0 * f);
        for (int k = 0; k < 3; k++)
            rgb[k] = (int)(rgb[k] * (1.0 - f) + w);
    } else {
        for (int k = 0; k < 3; k++)
            rgb[k] = (int)(rgb[k] * l / t);
    }
}

static void finishShade(int rgb[3], ShadeColour* out)
{
    if (gDepthCuedOn)
        blendTowardWhite(rgb, gDepthCueAmount);
    out->red = (uint8_t)rgb[0];
    out->green = (uint8_t)rgb[1];
    out->blue = (uint8_t)rgb[2];
    out->zero = 0;
}

void shadeColourByLevel(int r, int g, int b, double level, int16_t option, int16_t kind, ShadeColour* out)
{
    int rgb[3] = {r, g, b};
    int16_t action = overlayActionFor(option, kind);
    if (action == 0) {
        for (int k = 0; k < 3; k++)
            rgb[k] = (int)(rgb[k] * level);
    } else if (action == 1) {
        rgb[0] = rgb[1] = rgb[2] = 0;
    } else if (action == 2) {
        rgb[0] = rgb[1] = rgb[2] = 255;
    } else {
        double l = level;
        if (action == 4)
            l *= (r == 255 && g == 255 && b == 255) ? 0.5 : 0.7;
        shadeWithThreshold(rgb, l);
        if (action == 3)
            brightenHalfway(rgb);
    }
    finishShade(rgb, out);
}

void shadeColourByLevelTinted(int r, int g, int b, double level, double tint, int16_t option,
                              int16_t kind, ShadeColour* out)
{
    int rgb[3] = {r, g, b};
    int16_t action = overlayActionFor(option, kind);
    bool shade = true;
    if (action == 0) {
        if (tint > 0.00001) {
            int w = (int)(255.0 * tint);
            for (int k = 0; k < 3; k++) {
                int c = (int)(rgb[k] * (1.0 - tint) + w);
                rgb[k] = c > 255 ? 255 : c;
            }
        } else if (tint < -0.00001) {
            for (int k = 0; k < 3; k++)
                rgb[k] = (int)(rgb[k] * -tint);
        }
    } else if (action == 4) {
        if (tint > 0.00001)
            action = 0;
    } else if (action == 3) {
        if (tint > 0.00001) {
            rgb[0] = rgb[1] = rgb[2] = 255;
            shade = false;
        }
    } else {
        rgb[0] = rgb[1] = rgb[2] = action == 1 ? 0 : 255;
        shade = false;
    }
    if (shade) {
        double l = level;
        if (gAnalysisDimension == 2 || gTransparencyOn || gDepthCuedOn) {
            if (action == 4)
                l *= 0.7;
            for (int k = 0; k < 3; k++)
                rgb[k] = (int)(rgb[k] * l);
            if (action == 3)
                brightenHalfway(rgb);
        } else if (gContourColourStyle == 4) {
            double lp = 0.5 * l + 0.6;
            if (action == 4)
                lp *= 0.7;
            else if (action == 3)
                lp *= 1.5;
            if (lp >= 1.0)
                lp = 1.0;
            for (int k = 0; k < 3; k++)
                rgb[k] = (int)(rgb[k] * lp);
        } else {
            if (action == 4)
                l *= 0.7;
            shadeWithThreshold(rgb, l);
            if (action == 3)
                brightenHalfway(rgb);
        }
    }
    finishShade(rgb, out);
}

// The colour of a deformed or undeformed shape choice.
static void shapeColour(int16_t choice, int rgb[3])
{
    if (choice == 3) {
        rgb[0] = 255; rgb[1] = 127; rgb[2] = 127;
    } else if (choice == 4) {
        rgb[0] = rgb[1] = rgb[2] = 195;
    } else { // 1 Black and 2 Blue (and any other choice)
        rgb[0] = 127; rgb[1] = 127; rgb[2] = 255;
    }
}

void faceColourForCode(int16_t code, double level, double tint, int16_t option, int16_t kind,
                       ShadeColour* out)
{
    int rgb[3];
    if (code == 32750 || code == 32751) {
        shapeColour(code == 32750 ? gDeformedShapeColour : gUndeformedShapeColour, rgb);
        shadeColourByLevel(rgb[0], rgb[1], rgb[2], level, option, kind, out);
    } else if (code == 32730) {
        shadeColourByLevel(255, 191, 0, level, option, kind, out);
    } else if (code == 0) {
        ShadeColour e = shadeTableEntry(0);
        shadeColourByLevel(e.red, e.green, e.blue, level, option, kind, out);
    } else {
        ShadeColour e = shadeTableEntry(code);
        shadeColourByLevelTinted(e.red, e.green, e.blue, level, tint, option, kind, out);
    }
}

void shadeTableEntryColour(int16_t n, double level, double tint, ShadeColour* out)
{
    ShadeColour e = shadeTableEntry(n);
    if (n == 0)
        shadeColourByLevel(e.red, e.green, e.blue, level, 0, 0, out);
    else
        shadeColourByLevelTinted(e.red, e.green, e.blue, level, tint, 0, 0, out);
}
