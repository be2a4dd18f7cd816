// The pen selectors of the model drawing and the pens built on demand: fixed pens and
// brushes chosen by table rows, the property-set pens of one drawing pass, the built
// colours that replace their own objects, the colour-table slots and the grid pen sets.
#include "view/drawing_primitives.h"

#include "core/memory.h"
#include "core/services.h"
#include "core/tables.h"
#include "platform/gdi.h"
#include "shell/drawing_port.h"
#include "view/gl_picture.h"

GdiHandle* gPropertyPens = nullptr;
GdiHandle* gPropertyPensWide = nullptr;
GdiHandle* gPropertyBrushes = nullptr;
int16_t gGridLineIndex[3] = {230, 231, 232};
int16_t gGridThickLineIndex[3] = {237, 238, 239};
int16_t gGridPlaneFillIndex[3] = {233, 234, 235};
int16_t gGridLabelIndex = 236;
uint8_t gDeformedShapeShown = 0;
uint8_t gDeformedOverlayOn = 0;
uint8_t gShowCurrentSetOnly = 0;
int16_t gShadingBrightness = 0;
uint8_t gSelectedLineThickness = 1;

// One selector: -1 in a field means the selector leaves that part alone.
struct PenRow {
    int16_t index;  // colour index written, -1 unchanged
    int pen;        // FixedPenId selected, -1 none
    int brush;      // FixedBrushId stored as the port brush, -1 unchanged
    int32_t text;   // text colour, -1 unchanged
    int16_t width;  // line width written, -1 unchanged
    uint8_t remembered; // the pen also becomes gPortPen
};

static void applyPenRow(const PenRow& row)
{
    if (row.index >= 0)
        gColourIndex = row.index;
    if (row.width >= 0)
        gLineWidth = row.width;
    if (row.pen >= 0) {
        GdiHandle pen = gFixedPens[row.pen];
        platSelectObject(gPortDC, pen);
        if (row.remembered)
            gPortPen = pen;
    }
    if (row.brush >= 0)
        gPortBrush = gFixedBrushes[row.brush];
    if (row.text >= 0)
        platSetTextColour(gPortDC, (PlatColour)row.text);
}

void selectWhitePen() { applyPenRow({10, kPenWhite1, -1, -1, 1, 0}); }
void selectLightGreyPen() { applyPenRow({11, kPenLightGrey1, -1, -1, 1, 0}); }
void selectGreyPen() { applyPenRow({12, kPenGrey1, -1, -1, 1, 0}); }
void selectPaleGreyPen() { applyPenRow({13, kPenPaleGrey1, -1, -1, 1, 0}); }
void selectBlackPen() { applyPenRow({15, kPenBlack1, -1, -1, 1, 0}); }
void selectLightGreyPenAlt() { applyPenRow({16, kPenDim1, -1, -1, -1, 0}); }
void selectDimGreyPenWidth3() { applyPenRow({16, kPenDim3, -1, -1, -1, 0}); }
void selectRedPen() { applyPenRow({20, kPenRed1, -1, -1, 1, 0}); }
void selectRedPenKeepWidth() { applyPenRow({20, kPenRed1, -1, -1, -1, 0}); }
void selectPinkPen() { applyPenRow({22, kPenPink1, -1, -1, 1, 0}); }
void selectSalmonPen() { applyPenRow({23, kPenSalmon1, -1, -1, 1, 0}); }
void selectSalmonPenKeepWidth() { applyPenRow({23, kPenSalmon1, -1, -1, -1, 0}); }
void selectRosePen() { applyPenRow({25, kPenRose1, -1, -1, 1, 0}); }
void selectBluePen() { applyPenRow({30, kPenBlue1, -1, -1, 1, 0}); }
void selectBluePenRemembered() { applyPenRow({30, kPenBlue1, -1, -1, 1, 1}); }
void selectLightBluePen() { applyPenRow({31, kPenLightBlue1, -1, -1, 1, 0}); }
void selectBlueLinePen() { applyPenRow({32, kPenSelectionBlue1, -1, -1, 1, 0}); }
void selectMidBluePen() { applyPenRow({34, kPenMidBlue1, -1, -1, -1, 0}); }
void selectCyanPen() { applyPenRow({35, kPenCyan1, -1, -1, 1, 0}); }
void selectGreenPen() { applyPenRow({40, kPenGreen1, -1, -1, 1, 0}); }
void selectLightGreenPen() { applyPenRow({41, kPenLightGreen1, -1, -1, 1, 0}); }
void selectBrightGreenPenWidth2() { applyPenRow({41, kPenBrightGreen2, -1, -1, 2, 0}); }
void selectOlivePen() { applyPenRow({51, kPenOlive1, -1, -1, 1, 0}); }
void selectOlivePenWidth2() { applyPenRow({51, kPenOlive2, -1, -1, 1, 0}); }
void selectYellowPen() { applyPenRow({52, kPenYellow1, -1, -1, 1, 0}); }
void selectPurplePen() { applyPenRow({54, kPenPurple1, -1, -1, 1, 0}); }
void selectMagentaPen() { applyPenRow({55, kPenMagenta1, -1, -1, 1, 0}); }
void selectMidGreyPen() { applyPenRow({-1, kPenMidGrey1, -1, -1, 1, 0}); }
void selectWhitePenBrush() { applyPenRow({10, kPenWhite1, kFixedBrushWhite, -1, 1, 0}); }
void selectBlackPenBrush() { applyPenRow({15, kPenBlack1, kFixedBrushBlack, -1, 1, 0}); }
void selectDimGreyPenBrush() { applyPenRow({16, kPenDim1, kFixedBrushDim, -1, 1, 0}); }
void selectSalmonPenBrush() { applyPenRow({23, kPenSalmon1, kFixedBrushSalmon, -1, 1, 0}); }
void selectBluePenBrush() { applyPenRow({30, kPenBlue1, kFixedBrushBlue, -1, 1, 0}); }
void selectBlueLinePenBrush() { applyPenRow({32, kPenSelectionBlue1, kFixedBrushSelectionBlue, -1, 1, 0}); }
void selectPaleBluePenBrush() { applyPenRow({33, kPenPaleBlue1, kFixedBrushPaleBlue, -1, 1, 0}); }
void selectPurplePenBrush() { applyPenRow({54, kPenPurple1, kFixedBrushPurple, -1, 1, 0}); }
void selectLavenderPenBrush() { applyPenRow({54, kPenLavender1, kFixedBrushLavender, -1, 1, 0}); }
void selectLightGreyPenBrushText() { applyPenRow({11, kPenLightGrey1, kFixedBrushLightGrey, (int32_t)platRgb(191, 191, 191), 1, 0}); }
void selectGreyPenBrushText() { applyPenRow({12, kPenGrey1, kFixedBrushGrey, (int32_t)platRgb(127, 127, 127), 1, 1}); }
void selectPaleGreyPenBrushText() { applyPenRow({13, kPenPaleGrey1, kFixedBrushPaleGrey, (int32_t)platRgb(223, 223, 223), 1, 1}); }
void selectBlackPenBrushText() { applyPenRow({15, kPenBlack1, kFixedBrushBlack, (int32_t)platRgb(0, 0, 0), -1, 1}); }
void selectRedPenBrushText() { applyPenRow({20, kPenRed1, kFixedBrushRed, (int32_t)platRgb(255, 0, 0), 1, 0}); }
void selectPinkPenBrushText() { applyPenRow({22, kPenPink1, kFixedBrushPink, (int32_t)platRgb(255, 159, 159), 1, 0}); }
void selectBluePenBrushText() { applyPenRow({30, kPenBlue1, kFixedBrushBlue, (int32_t)platRgb(0, 0, 255), 1, 0}); }
void selectLightBluePenBrushText() { applyPenRow({31, kPenLightBlue1, kFixedBrushLightBlue, (int32_t)platRgb(159, 159, 255), 1, 0}); }
void selectTealPenBrushText() { applyPenRow({37, kPenTeal1, kFixedBrushTeal, (int32_t)platRgb(47, 191, 191), 1, 0}); }
void selectGreenPenBrushText() { applyPenRow({40, kPenGreen1, kFixedBrushGreen, (int32_t)platRgb(0, 255, 0), 1, 0}); }
void selectDarkGreenPenBrushText() { applyPenRow({42, kPenDarkGreen1, kFixedBrushDarkGreen, (int32_t)platRgb(0, 127, 0), 1, 0}); }
void selectDarkGreenPenText() { applyPenRow({42, kPenDarkGreen1, -1, (int32_t)platRgb(0, 127, 0), 1, 0}); }
void selectPaleYellowPenBrushText() { applyPenRow({53, kPenPaleYellow1, kFixedBrushPaleYellow, (int32_t)platRgb(255, 255, 0), 1, 1}); }
void setLightGreyBrush() { applyPenRow({11, -1, kFixedBrushLightGrey, -1, 1, 0}); }
void setGreyBrush() { applyPenRow({12, -1, kFixedBrushGrey, -1, 1, 0}); }
void setPaleGreyBrush() { applyPenRow({13, -1, kFixedBrushPaleGrey, -1, 1, 0}); }
void setBlackBrush() { applyPenRow({15, -1, kFixedBrushBlack, -1, -1, 0}); }
void setRedBrush() { applyPenRow({20, -1, kFixedBrushRed, -1, 1, 0}); }
void setPalePinkBrushText() { applyPenRow({24, -1, kFixedBrushPalePink, (int32_t)platRgb(255, 223, 223), 1, 0}); }
void setBlueBrush() { applyPenRow({30, -1, kFixedBrushBlue, -1, 1, 0}); }
void setLightBlueBrush() { applyPenRow({31, -1, kFixedBrushLightBlue, -1, 1, 0}); }
void setPaleCyanBrush() { applyPenRow({36, -1, kFixedBrushPaleCyan, -1, 1, 0}); }
void setPaleYellowBrush() { applyPenRow({53, -1, kFixedBrushPaleYellow, -1, 1, 0}); }
void setTextColourBlack() { platSetTextColour(gPortDC, platRgb(0, 0, 0)); }
void setTextColourWhite() { platSetTextColour(gPortDC, platRgb(255, 255, 255)); }
void setTextColourGrey() { platSetTextColour(gPortDC, platRgb(127, 127, 127)); }
void setTextColourPaleGrey() { platSetTextColour(gPortDC, platRgb(223, 223, 223)); }
void setTextColourLightRed() { platSetTextColour(gPortDC, platRgb(255, 63, 63)); }
void setTextColourRed() { platSetTextColour(gPortDC, platRgb(255, 0, 0)); }
void setTextColourBlue() { platSetTextColour(gPortDC, platRgb(0, 0, 255)); }
void setTextColourMidBlue() { platSetTextColour(gPortDC, platRgb(63, 127, 255)); }

void setForegroundTextColour()
{
    platSetTextColour(gPortDC, isWhiteBackground() ? platRgb(0, 0, 0) : platRgb(255, 255, 255));
}

void setBackgroundTextColour()
{
    platSetTextColour(gPortDC, isWhiteBackground() ? platRgb(255, 255, 255) : platRgb(0, 0, 0));
}

// While a deformed mesh is drawn over its undeformed picture.
static bool isDeformedOverlay()
{
    return gDeformedShapeShown && gDeformedOverlayOn;
}

void selectForegroundPen()
{
    if (isDeformedOverlay())
        applyPenRow({30, kPenBlue1, -1, -1, 1, 0});
    else if (isWhiteBackground())
        applyPenRow({15, kPenBlack1, kFixedBrushBlack, -1, 1, 0});
    else
        applyPenRow({10, kPenWhite1, kFixedBrushWhite, -1, 1, 0});
}

void selectDimForegroundPen()
{
    if (isDeformedOverlay())
        applyPenRow({31, kPenLightBlue1, -1, -1, 1, 0});
    else if (isWhiteBackground())
        applyPenRow({16, kPenDim1, kFixedBrushDim, -1, 1, 0});
    else
        applyPenRow({17, kPenDarkGrey1, kFixedBrushDimDark, -1, 1, 0});
}

// The foreground pen (and brush) by the background alone, remembered or not.
static void selectForegroundByBackground(bool withBrush, uint8_t remembered)
{
    if (isWhiteBackground())
        applyPenRow({15, kPenBlack1, withBrush ? kFixedBrushBlack : -1, -1, 1, remembered});
    else
        applyPenRow({10, kPenWhite1, withBrush ? kFixedBrushWhite : -1, -1, 1, remembered});
}

void selectForegroundPenBrush() { selectForegroundByBackground(true, 0); }
void selectForegroundPenPlain() { selectForegroundByBackground(true, 1); }
void selectForegroundPenOnly() { selectForegroundByBackground(false, 0); }

void selectBackgroundPenBrush()
{
    if (isWhiteBackground())
        applyPenRow({10, kPenWhite1, kFixedBrushWhite, -1, 1, 1});
    else
        applyPenRow({15, kPenBlack1, kFixedBrushBlack, -1, 1, 1});
}

void selectBlueLinePenGl()
{
    if (gSelectedLineThickness == 1)
        applyPenRow({32, kPenSelectionBlue1, kFixedBrushSelectionBlue, -1, 1, 0});
    else
        applyPenRow({32, kPenSelectionBlue2, kFixedBrushSelectionBlue, -1, 2, 0});
    setGlColourFromCode(gColourIndex);
    setGlLineWidth(gLineWidth);
}

void selectCurrentPropertyPen()
{
    applyPenRow({-1, kPenPurple2, kFixedBrushPurple, -1, 2, 0});
    if (gOpenGlView) {
        gColourIndex = 54;
        setGlColourFromCode(gColourIndex);
    }
}

void selectOtherPropertyPen()
{
    applyPenRow({-1, kPenSalmon1, kFixedBrushSalmon, -1, 1, 0});
    if (gOpenGlView) {
        gColourIndex = 22;
        setGlColourFromCode(gColourIndex);
    }
}

void selectPropertySetPen(const PropertySet* set)
{
    int n = set->setNumber;
    if (gPropertyPens == nullptr || n < 0 || n >= gPropertySetCount)
        return;
    gColourIndex = (int16_t)(10000 + n);
    bool wide = !gShowCurrentSetOnly && set == editedPropertySet();
    gLineWidth = wide ? 2 : 1;
    platSelectObject(gPortDC, wide ? gPropertyPensWide[n] : gPropertyPens[n]);
    gPortBrush = gPropertyBrushes[n];
}

// The colour count of the property pens, kept from their making so that the deletion
// frees exactly what was made.
static int16_t gPropertyPenCount = 0;

void createPropertyPens()
{
    if (gPropertySetCount < 1)
        return;
    deletePropertyPens();
    gPropertyPenCount = gPropertySetCount;
    gPropertyPens = (GdiHandle*)allocZeroedArray(gPropertyPenCount, sizeof(GdiHandle));
    gPropertyPensWide = (GdiHandle*)allocZeroedArray(gPropertyPenCount, sizeof(GdiHandle));
    gPropertyBrushes = (GdiHandle*)allocZeroedArray(gPropertyPenCount, sizeof(GdiHandle));
    for (int n = 0; n < gPropertyPenCount; n++) {
        const uint8_t* c = gPropertySetTable[n]->colour;
        PlatColour colour = platRgb(c[0], c[1], c[2]);
        gPropertyPens[n] = platCreatePen(kPenSolid, 1, colour);
        gPropertyPensWide[n] = platCreatePen(kPenSolid, 2, colour);
        gPropertyBrushes[n] = platCreateSolidBrush(colour);
    }
}

void deletePropertyPens()
{
    if (gPropertyPens == nullptr)
        return;
    for (int n = 0; n < gPropertyPenCount; n++) {
        platDeleteObject(gPropertyPens[n]);
        platDeleteObject(gPropertyPensWide[n]);
        platDeleteObject(gPropertyBrushes[n]);
    }
    freeBlock(gPropertyPens);
    freeBlock(gPropertyPensWide);
    freeBlock(gPropertyBrushes);
    gPropertyPens = gPropertyPensWide = gPropertyBrushes = nullptr;
    gPropertyPenCount = 0;
}

// The objects of the built-colour routines, one set per routine.
static GdiHandle gCustomPen = 0, gCustomBrush = 0;
static GdiHandle gShadeEntryPen = 0;
static GdiHandle gGreyPen = 0, gGreyBrush = 0;
static GdiHandle gShadedPen = 0;
static GdiHandle gShadedPairPen = 0, gShadedPairBrush = 0;

// Replaces a kept pen and brush by new ones of the colour.
static void replacePenBrush(GdiHandle* pen, GdiHandle* brush, PlatColour colour)
{
    if (*brush)
        platDeleteObject(*brush);
    if (*pen)
        platDeleteObject(*pen);
    *brush = platCreateSolidBrush(colour);
    *pen = platCreatePen(kPenSolid, 1, colour);
}

void setCustomPenBrush(const PlatColour* colour)
{
    replacePenBrush(&gCustomPen, &gCustomBrush, *colour);
    gPortBrush = gCustomBrush;
    gPortPen = gCustomPen;
}

// The colour of entry n of the shade colour table (red, green, blue, 0).
static PlatColour shadeEntryColour(int16_t n)
{
    if (gShadeColourTable == nullptr || n < 0 || n >= kColourTableSize)
        return platRgb(0, 0, 0);
    const uint8_t* e = gShadeColourTable + 4 * n;
    return platRgb(e[0], e[1], e[2]);
}

void setShadeEntryPenBrush(int16_t n)
{
    PlatColour colour = shadeEntryColour(n);
    setCustomPenBrush(&colour);
}

void selectShadeEntryPen(int16_t n)
{
    if (gShadeEntryPen)
        platDeleteObject(gShadeEntryPen);
    gShadeEntryPen = platCreatePen(kPenSolid, 1, shadeEntryColour(n));
    gPortPen = gShadeEntryPen;
    platSelectObject(gPortDC, gShadeEntryPen);
}

void setGreyLevelPenBrush(double level)
{
    int32_t g = (int32_t)(256.0 * level - 1.0);
    if (g <= 0)
        g = 1;
    if (g > 255)
        g = 255;
    replacePenBrush(&gGreyPen, &gGreyBrush, platRgb(g, g, g));
    gPortBrush = gGreyBrush;
    gPortPen = gGreyPen;
}

int32_t shadedChannel(double fraction, double level)
{
    double t = 1.0 - gShadingBrightness * 0.005;
    int32_t value;
    if (level > t) {
        double d = (level - t) * 2.0;
        int32_t w = (int32_t)(d * 255.0);
        value = (int32_t)(255.0 * fraction * (1.0 - d) + w);
    } else {
        value = (int32_t)(255.0 * fraction * level / t);
    }
    return value & 0xFF;
}

// The colour of a base colour (fractions) at a light level.
static PlatColour shadedColour(double r, double g, double b, double level)
{
    return platRgb(shadedChannel(r, level), shadedChannel(g, level), shadedChannel(b, level));
}

void selectShadedPen(double r, double g, double b, double level)
{
    if (gShadedPen)
        platDeleteObject(gShadedPen);
    gShadedPen = platCreatePen(kPenSolid, 1, shadedColour(r, g, b, level));
    platSelectObject(gPortDC, gShadedPen);
}

void selectShadedPenBrush(double r, double g, double b, double level)
{
    replacePenBrush(&gShadedPairPen, &gShadedPairBrush, shadedColour(r, g, b, level));
    gPortBrush = gShadedPairBrush;
    gPortPen = gShadedPairPen;
    platSelectObject(gPortDC, gShadedPairPen);
}

void selectSlotPenBrush(int16_t n)
{
    if (n < 0 || n >= kColourTableSize)
        return;
    gPortBrush = gSlotBrushes[n];
    gPortPen = gSlotPens[n];
}

void selectGreyLevelPenBrush(int16_t n)
{
    if (n < 0 || n >= kGreyLevelCount)
        return;
    gPortBrush = gGreyLevelBrushes[n];
    gPortPen = gGreyLevelPens[n];
}

// A cached pen set of the grid planes: pens (and, for the fills, brushes) of three
// colour-table entries, rebuilt at first use after an invalidation.
struct GridPenSet {
    uint8_t stale;        // rebuild before the next use
    GdiHandle pens[3];    // 1-pixel pens per kind
    GdiHandle brushes[3]; // solid brushes per kind (plane fills only)
};

static GridPenSet gGridFillSet = {1, {0, 0, 0}, {0, 0, 0}};
static GridPenSet gGridLineSet = {1, {0, 0, 0}, {0, 0, 0}};
static GridPenSet gGridThickSet = {1, {0, 0, 0}, {0, 0, 0}};

static void rebuildGridPenSet(GridPenSet* set, const int16_t entries[3], bool withBrushes)
{
    if (!set->stale)
        return;
    for (int k = 0; k < 3; k++) {
        if (set->pens[k])
            platDeleteObject(set->pens[k]);
        if (set->brushes[k])
            platDeleteObject(set->brushes[k]);
        set->pens[k] = set->brushes[k] = 0;
        PlatColour colour = platRgb(255, 255, 255);
        if (gColourIndexTable != nullptr && entries[k] >= 0 && entries[k] < kColourTableSize)
            colour = gColourIndexTable[entries[k]];
        set->pens[k] = platCreatePen(kPenSolid, 1, colour);
        if (withBrushes)
            set->brushes[k] = platCreateSolidBrush(colour);
    }
    set->stale = 0;
}

void selectGridPlaneFill(int16_t kind)
{
    rebuildGridPenSet(&gGridFillSet, gGridPlaneFillIndex, true);
    if (kind >= 0 && kind <= 2) {
        gPortBrush = gGridFillSet.brushes[kind];
        gPortPen = gGridFillSet.pens[kind];
    }
    platSelectObject(gPortDC, gPortPen);
}

void selectGridLinePen(int16_t kind)
{
    rebuildGridPenSet(&gGridLineSet, gGridLineIndex, false);
    if (kind >= 0 && kind <= 2)
        gPortPen = gGridLineSet.pens[kind];
    platSelectObject(gPortDC, gPortPen);
}

void selectGridThickLinePen(int16_t kind)
{
    rebuildGridPenSet(&gGridThickSet, gGridThickLineIndex, false);
    if (kind >= 0 && kind <= 2)
        gPortPen = gGridThickSet.pens[kind];
    platSelectObject(gPortDC, gPortPen);
}

void invalidateCachedPenSets()
{
    gGridFillSet.stale = gGridLineSet.stale = gGridThickSet.stale = 1;
}
