// The fixed pens and brushes of the pen selectors, the colour index table with its slot
// pens and brushes, and the colour index and line width of the current pen. Made at frame
// creation; read by the drawing port and the palette builders.
#include "shell/drawing_pens.h"

#include "core/memory.h"

// ============================== Globals ==============================
int16_t gColourIndex = 0;                          // written by every pen selector
int16_t gLineWidth = 0;                            // written with gColourIndex
GdiHandle gPortPen = 0;                            // the frame sets a 1-pixel black pen at creation
GdiHandle gPortBrush = 0;                          // the frame sets a solid black brush at creation
GdiHandle gFixedPens[kFixedPenCount] = {};         // made by createDrawingPens
GdiHandle gFixedBrushes[kFixedBrushCount] = {};    // made by createDrawingPens
GdiHandle gGreyLevelPens[kGreyLevelCount] = {};    // made by createDrawingPens
GdiHandle gGreyLevelBrushes[kGreyLevelCount] = {}; // made by createDrawingPens
PlatColour* gColourIndexTable = nullptr;           // allocated by createDrawingPens
uint8_t* gShadeColourTable = nullptr;              // allocated by createDrawingPens
GdiHandle gSlotPens[kColourTableSize] = {};        // remade one entry at a time by the palette code
GdiHandle gSlotBrushes[kColourTableSize] = {};     // remade with gSlotPens
int16_t gShadeIndexFirst = 0;                      // set by the palette builders
int16_t gShadeIndexLast = 0;                       // set by the palette builders

namespace {

struct PenSpec {
    int id;          // FixedPenId
    uint8_t red;     // colour
    uint8_t green;
    uint8_t blue;
    int width;       // pixels
};

struct BrushSpec {
    int id;          // FixedBrushId
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

const PenSpec kPenSpecs[] = {
    {kPenWhite1, 255, 255, 255, 1}, {kPenWhite2, 255, 255, 255, 2}, {kPenWhite3, 255, 255, 255, 3},
    {kPenLightGrey1, 191, 191, 191, 1},
    {kPenGrey1, 127, 127, 127, 1}, {kPenGrey2, 127, 127, 127, 2},
    {kPenPaleGrey1, 223, 223, 223, 1},
    {kPenDarkGrey1, 63, 63, 63, 1},
    {kPenBlack1, 0, 0, 0, 1}, {kPenBlack2, 0, 0, 0, 2}, {kPenBlack3, 0, 0, 0, 3},
    {kPenDim1, 191, 191, 191, 1}, {kPenDim2, 191, 191, 191, 2}, {kPenDim3, 191, 191, 191, 3},
    {kPenRed1, 255, 0, 0, 1}, {kPenDarkRed2, 127, 0, 0, 2},
    {kPenPink1, 255, 159, 159, 1},
    {kPenSalmon1, 255, 127, 127, 1}, {kPenSalmon2, 255, 127, 127, 2}, {kPenSalmon3, 255, 127, 127, 3},
    {kPenRose1, 255, 191, 223, 1},
    {kPenBlue1, 63, 63, 255, 1}, {kPenBlue2, 0, 0, 255, 2},
    {kPenLightBlue1, 159, 159, 255, 1},
    {kPenSelectionBlue1, 63, 63, 255, 1}, {kPenSelectionBlue2, 127, 127, 255, 2},
    {kPenPaleBlue1, 223, 223, 255, 1},
    {kPenMidBlue1, 127, 127, 255, 1},
    {kPenCyan1, 63, 255, 255, 1},
    {kPenTeal1, 47, 191, 191, 1},
    {kPenGreen1, 0, 239, 0, 1}, {kPenGreen2, 0, 239, 0, 2}, {kPenDarkGreen2, 0, 127, 0, 2},
    {kPenLightGreen1, 143, 255, 143, 1}, {kPenBrightGreen2, 63, 255, 63, 2},
    {kPenDarkGreen1, 0, 127, 0, 1},
    {kPenOlive1, 159, 159, 0, 1}, {kPenOlive2, 159, 127, 0, 2},
    {kPenYellow1, 255, 255, 0, 1},
    {kPenPaleYellow1, 255, 255, 191, 1},
    {kPenPurple1, 191, 0, 191, 1}, {kPenPurple2, 191, 0, 191, 2}, {kPenLavender1, 255, 223, 255, 1},
    {kPenMagenta1, 255, 0, 255, 1},
    {kPenThickPurple3, 159, 0, 159, 3},
    {kPenMidGrey1, 144, 144, 144, 1},
    {kPenGrey239w3, 239, 239, 239, 3}, {kPenGrey223w3, 223, 223, 223, 3}, {kPenGrey63w3, 63, 63, 63, 3},
    {kPenGrey127Second1, 127, 127, 127, 1},
    {kPenPink3, 255, 191, 191, 3},
};

const BrushSpec kBrushSpecs[] = {
    {kFixedBrushWhite, 255, 255, 255}, {kFixedBrushLightGrey, 191, 191, 191},
    {kFixedBrushGrey, 127, 127, 127}, {kFixedBrushPaleGrey, 223, 223, 223},
    {kFixedBrushDarkGrey, 63, 63, 63}, {kFixedBrushBlack, 0, 0, 0},
    {kFixedBrushDim, 191, 191, 191}, {kFixedBrushDimDark, 63, 63, 63},
    {kFixedBrushRed, 255, 0, 0}, {kFixedBrushPink, 255, 159, 159},
    {kFixedBrushSalmon, 255, 127, 127}, {kFixedBrushPalePink, 255, 223, 223},
    {kFixedBrushRose, 255, 191, 223}, {kFixedBrushBlue, 0, 0, 255},
    {kFixedBrushLightBlue, 159, 159, 255}, {kFixedBrushSelectionBlue, 127, 127, 255},
    {kFixedBrushPaleBlue, 223, 223, 255}, {kFixedBrushPaleCyan, 191, 223, 223},
    {kFixedBrushTeal, 47, 191, 191}, {kFixedBrushGreen, 0, 255, 0},
    {kFixedBrushDarkGreen, 0, 127, 0}, {kFixedBrushPaleYellow, 255, 255, 191},
    {kFixedBrushPurple, 191, 0, 191}, {kFixedBrushLavender, 255, 223, 255},
    {kFixedBrushDarkPurple, 63, 0, 63}, {kFixedBrushDarkOlive, 95, 95, 0},
};

// First channel of each grey level as 16-bit triples with equal channels; the grey byte
// is the channel divided by 256.
const uint16_t kGreyLevelChannels[kGreyLevelCount] = {12287, 16383, 20479, 24575, 28671, 32767,
                                                      36863, 40956, 45055, 49151, 53247, 57370};

} // namespace

void createDrawingPens()
{
    if (gColourIndexTable)
        return; // made once for the run
    gShadeColourTable = (uint8_t*)allocZeroedArray(kColourTableSize, 4);
    for (const PenSpec& spec : kPenSpecs)
        gFixedPens[spec.id] = platCreatePen(kPenSolid, spec.width, platRgb(spec.red, spec.green, spec.blue));
    for (const BrushSpec& spec : kBrushSpecs)
        gFixedBrushes[spec.id] = platCreateSolidBrush(platRgb(spec.red, spec.green, spec.blue));
    for (int i = 0; i < kGreyLevelCount; i++) {
        uint32_t grey = kGreyLevelChannels[i] / 256;
        gGreyLevelPens[i] = platCreatePen(kPenSolid, 1, platRgb(grey, grey, grey));
        gGreyLevelBrushes[i] = platCreateSolidBrush(platRgb(grey, grey, grey));
    }
    gColourIndexTable = (PlatColour*)allocZeroedArray(kColourTableSize, sizeof(PlatColour));
    for (int i = 0; i < kColourTableSize; i++) {
        gColourIndexTable[i] = platRgb(255, 255, 255);
        gSlotPens[i] = 0;
        gSlotBrushes[i] = 0;
    }
}

void deleteSlotPensBrushes()
{
    for (int i = 0; i < kColourTableSize; i++) {
        if (gSlotPens[i])
            platDeleteObject(gSlotPens[i]);
        if (gSlotBrushes[i])
            platDeleteObject(gSlotBrushes[i]);
        gSlotPens[i] = 0;
        gSlotBrushes[i] = 0;
    }
}
