// The small drawing routines of the model: window lines, model lines, node-to-node edges,
// the display point buffer as a polyline, and the segment and polyline routines that draw,
// widen the object screen box, measure the pick distance or test against the box by
// gSegmentMode; with them the pen and brush selectors, the colour palettes and the colour
// maps of the pictures. One of the headers other folders include. Called by the wireframe
// drawing, the curve drawing and the picking.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "model/sets.h"
#include "platform/gdi.h"

extern int16_t gSegmentMode; // 1 draw, 2 widen the screen box, 3 measure the pick distance, 9 test against the box

// Pen to `from`, line to `to` on the current port (the end pixel is not drawn).
void drawWindowLine(const int32_t from[2], const int32_t to[2]);
// Both points projected, then drawWindowLine.
void drawModelLine(const double a[3], const double b[3]);
// The edge between the window positions of its two nodes, culled when wholly outside.
void drawEdgeLine(const MeshEdge* edge);
bool isEdgeOutsideWindow(const MeshEdge* edge);
// True when both ends lie beyond one side of the drawing rectangle.
bool isSegmentOutsideWindow(const double a[2], const double b[2]);
bool isIntSegmentOutsideWindow(const int32_t a[2], const int32_t b[2]);
// The display point buffer as a polyline (OpenGL strip in an OpenGL frame).
void drawPolylineBuffer();
// The display point buffer projected through the auxiliary slot, joined without culling.
void drawPolylineBufferAux();
// The display point buffer or one window segment by gSegmentMode; the box test's result in
// mode 9, else 0.
int drawPolylineByMode();
int drawSegmentByMode(const int32_t a[2], const int32_t b[2]);
// Whether points lie on a shown grid plane (they are then drawn thicker on OpenGL).
bool isPointOnGridPlane(const double p[3]);
bool isSegmentOnGridPlane(const double a[3], const double b[3]);
bool isPolylineOnGridPlane();

// Projects the nodes in use (and, in node selection, the selected ones) into their window
// positions, then refreshes the depth-cue range over them.
void projectMarkedNodes();
// The nodes of the same choice projected through the auxiliary view slot, after emptying
// its drawn extent.
void projectMarkedNodesAux();
// A quadratic edge through its mid point as 16 window lines.
void drawQuadraticEdgeLine(const int32_t end1[2], const int32_t mid[2], const int32_t end2[2]);
// An arc of the given radius about the centre from one angle to the other (radians) in the
// plane of the first two coordinates, through the display point buffer; the normal is
// accepted for the callers' sake and does not change the plane.
void drawArcPolyline(const double centre[3], double radius, double fromAngle, double toAngle,
                     const double normal[3]);
// Projects every node of every segment of the chain into its window position (x, y).
void projectCurveChainNodes(CurveRecord* curve);

// ---- Pen selectors ------------------------------------------------------------------------
// The pen selectors of the model drawing: each selects a fixed pen into the current port,
// stores a brush as the port brush and sets the text colour as its name says, and records
// the colour index and line width the OpenGL path draws with. Also the property-set pens,
// the built colours, the colour-table slots and the cached pen sets of the grid planes.
// Called by every drawing routine of the model view.

void selectWhitePen(); // white (255,255,255)
void selectLightGreyPen(); // light grey (191,191,191)
void selectGreyPen(); // grey (127,127,127)
void selectPaleGreyPen(); // pale grey (223,223,223)
void selectBlackPen(); // black
void selectLightGreyPenAlt(); // dim grey (191,191,191), width unchanged
void selectDimGreyPenWidth3(); // dim grey 3 pixels, width unchanged
void selectRedPen(); // red
void selectRedPenKeepWidth(); // red, width unchanged
void selectPinkPen(); // pink (255,159,159)
void selectSalmonPen(); // salmon (255,127,127)
void selectSalmonPenKeepWidth(); // salmon, width unchanged
void selectRosePen(); // rose (255,191,223)
void selectBluePen(); // blue (63,63,255)
void selectBluePenRemembered(); // blue, remembered as the port pen
void selectLightBluePen(); // light blue (159,159,255)
void selectBlueLinePen(); // selection blue (63,63,255)
void selectMidBluePen(); // mid blue (127,127,255), width unchanged
void selectCyanPen(); // cyan (63,255,255)
void selectGreenPen(); // green (0,239,0)
void selectLightGreenPen(); // light green (143,255,143)
void selectBrightGreenPenWidth2(); // bright green 2 pixels
void selectOlivePen(); // olive (159,159,0)
void selectOlivePenWidth2(); // olive 2 pixels; the width stays recorded as 1
void selectYellowPen(); // yellow
void selectPurplePen(); // purple (191,0,191)
void selectMagentaPen(); // magenta
void selectMidGreyPen(); // rubber-band grey (144,144,144); index unchanged
void selectWhitePenBrush(); // white pen and brush
void selectBlackPenBrush(); // black pen and brush
void selectDimGreyPenBrush(); // dim grey pen and brush
void selectSalmonPenBrush(); // salmon pen and brush
void selectBluePenBrush(); // blue pen, (0,0,255) brush
void selectBlueLinePenBrush(); // selection blue pen, (127,127,255) brush
void selectPaleBluePenBrush(); // pale blue pen and brush
void selectPurplePenBrush(); // purple pen and brush
void selectLavenderPenBrush(); // lavender pen and brush
void selectLightGreyPenBrushText(); // light grey pen, brush and text
void selectGreyPenBrushText(); // grey pen, brush and text, remembered
void selectPaleGreyPenBrushText(); // pale grey pen, brush and text, remembered
void selectBlackPenBrushText(); // black pen, brush and text, remembered; width unchanged
void selectRedPenBrushText(); // red pen, brush and text
void selectPinkPenBrushText(); // pink pen, brush and text
void selectBluePenBrushText(); // blue pen, (0,0,255) brush and text
void selectLightBluePenBrushText(); // light blue pen, brush and text
void selectTealPenBrushText(); // teal pen, brush and text
void selectGreenPenBrushText(); // green pen, (0,255,0) brush and text
void selectDarkGreenPenBrushText(); // dark green pen, brush and text
void selectDarkGreenPenText(); // dark green pen and text; brush unchanged
void selectPaleYellowPenBrushText(); // pale yellow pen and brush, yellow text, remembered
void setLightGreyBrush(); // light grey brush
void setGreyBrush(); // grey brush
void setPaleGreyBrush(); // pale grey brush
void setBlackBrush(); // black brush; width unchanged
void setRedBrush(); // red brush
void setPalePinkBrushText(); // pale pink brush and text
void setBlueBrush(); // blue (0,0,255) brush
void setLightBlueBrush(); // light blue brush
void setPaleCyanBrush(); // pale cyan brush
void setPaleYellowBrush(); // pale yellow brush
void setTextColourBlack(); // text colour (0,0,0) only
void setTextColourWhite(); // text colour (255,255,255) only
void setTextColourGrey(); // text colour (127,127,127) only
void setTextColourPaleGrey(); // text colour (223,223,223) only
void setTextColourLightRed(); // text colour (255,63,63) only
void setTextColourRed(); // text colour (255,0,0) only
void setTextColourBlue(); // text colour (0,0,255) only
void setTextColourMidBlue(); // text colour (63,127,255) only

// Text in the foreground colour (black on white, white on black) or the background colour.
void setForegroundTextColour();
void setBackgroundTextColour();

// Selectors that follow the view background (and the deformed-shape overlay).
void selectForegroundPen();
void selectDimForegroundPen();
void selectForegroundPenBrush();
void selectForegroundPenPlain();
void selectForegroundPenOnly();
void selectBackgroundPenBrush();

// Selectors that also serve OpenGL.
void selectBlueLinePenGl();       // selected objects: 1 or 2 pixels by the display option
void selectCurrentPropertyPen();  // 2-pixel purple
void selectOtherPropertyPen();    // salmon
void selectPropertySetPen(const PropertySet* set);

// Pens and brushes in the display colour of each property set, made around one drawing pass.
extern GdiHandle* gPropertyPens;      // 1-pixel pen per property set, null outside a pass
extern GdiHandle* gPropertyPensWide;  // 2-pixel pen per property set
extern GdiHandle* gPropertyBrushes;   // solid brush per property set
void createPropertyPens();
void deletePropertyPens();

// Built colours: each routine keeps one pen (and brush) of its own, replaced on every call.
void setCustomPenBrush(const PlatColour* colour);
void setShadeEntryPenBrush(int16_t n);
void selectShadeEntryPen(int16_t n);
void setGreyLevelPenBrush(double level);
void selectShadedPen(double r, double g, double b, double level);
void selectShadedPenBrush(double r, double g, double b, double level);
// The channel of a shaded colour: the shading rule shared with the face shading.
int32_t shadedChannel(double fraction, double level);

// Colour-table slots and grey levels as the port's pen and brush (nothing selected).
void selectSlotPenBrush(int16_t n);
void selectGreyLevelPenBrush(int16_t n);

// Cached pen sets of the grid planes (kind 0, 1 or 2).
void selectGridPlaneFill(int16_t kind);
void selectGridLinePen(int16_t kind);
void selectGridThickLinePen(int16_t kind);
void invalidateCachedPenSets();
extern int16_t gGridLineIndex[3];      // colour-table entries of the thin grid lines per plane
extern int16_t gGridThickLineIndex[3]; // entries of the thick grid lines
extern int16_t gGridPlaneFillIndex[3]; // entries of the plane fills
extern int16_t gGridLabelIndex;        // entry of the grid labels

extern uint8_t gDeformedShapeShown;  // a deformed mesh is shown
extern uint8_t gDeformedOverlayOn;   // the deformed mesh is drawn over its undeformed picture
extern uint8_t gShowCurrentSetOnly;  // "Show Current Set Only" of the property panel
extern int16_t gShadingBrightness;   // brightness percentage 0..100 of the Rendering preferences
extern uint8_t gSelectedLineThickness; // selected-object line thickness of the display options (1 or 2)

// ---- Palettes -----------------------------------------------------------------------------
// Colour palettes of the shaded, contour, depth-cued and stereo pictures: the palette codes,
// the contour colour styles and band counts, the stored band tables, the choice of palette
// for a band count, the re-application of the last palette by its code, the shade layout
// the painters read, and the colours of the grid planes. Called by the picture routines,
// the animation playback and the grid display.

// A colour as three 16-bit channels (65535 full).
struct ColourChannels {
    uint16_t red;   // red channel
    uint16_t green; // green channel
    uint16_t blue;  // blue channel
};

extern int16_t gPaletteMode;         // 1 indexed palette mode; any other value direct colour
extern int16_t gPaletteCode;         // code of the palette built last (a stored format)
extern uint8_t gShadeByPropertyColours; // the shaded image colours faces by property set
extern int16_t gContourColourStyle;  // 0 Rainbow, 1 Soft, 2 Hard, 3 Strong, 4 Gray, 5 Blue, 6 Red, 7 Blue-green, 8 Red-yellow
extern uint8_t gSymmetricScale;      // the contour scale is symmetric about a value
extern uint8_t gReverseScaleBand;    // "Reverse Scale Band": band colours in reverse order
extern uint8_t gStereoOn;            // the Stereo option of the Graphic menu

// Shade layout read by the painters.
extern int16_t gShadeBaseIndex;      // first colour index of indexed palettes (1)
extern int16_t gShadeLastIndex;      // last colour index written by the indexed palette built last
extern int16_t gRampLevelCount;      // shade levels per ramp
extern int16_t gGreyRampLength;      // length of the grey ramp leading a band palette
extern int16_t gFirstBandIndex;      // colour index of the first band ramp
extern int16_t gShadeStepFactor;     // 4, 9 or 1
extern int16_t gShadeStepCount;      // shade steps of a light level (60 in direct colour mode)
extern int16_t gColourCodeModulus;   // ramps a face colour code below 20000 is reduced modulo
extern int16_t gDepthCueFirstIndex;  // first colour index of the depth-cue grey ramp
extern int16_t gDepthCueLastIndex;   // last colour index of the depth-cue grey ramp


// The current band table of each band count (5, 10, 11, 20, 21, 30, 31), lowest band first.
const ColourChannels* currentBandColours(int16_t bandCount);
// The Strong 21-band table (the 20-band Strong table with the neutral middle band), for the
// basic palette of the educational windows; null for another count.
const ColourChannels* strongBandColours(int16_t bandCount);
// Fills the current band table of the count from the stored tables of the current style.
void copyBandColours(int16_t bandCount);
// The palette of a band count for the current contour colour style (nothing without a main
// view window, or for a count or style outside the tables).
void buildColourPalette(int16_t bandCount);
// Builds again the palette of gPaletteCode.
void applyColourScheme();
// gPaletteCode back to 0.
void resetPaletteCode();
// The grid plane colour indices and colour-table entries 230 to 239.
void setGridPlaneColours();

// The palette appliers (each builds its palette in the form of the palette mode).
void applyStereoPalette();           // code 40, indexed only
void applyStereoPaletteBlue();       // code 41, indexed only
void applyContourPalette();          // code 0, basic colours
void applyShadingPalette60();        // code 1, material shading
void applyFifteenBandPalette();      // code 3
void applyHundredBandPalette();      // code 400
void applyLightPalette();            // code 6
void applyVectorSurfacePalette();    // code 9
void applyDepthCuePalette();         // code 10
void applyPhreaticPalette();         // code 12
void applyPropertyShadePalette();    // code 603
// The palette of the shaded image: code 603 while gShadeByPropertyColours is set, else
// code 1. The shaded-image painter sets the flag first.
void applyCurrentPalette();
void applyBandPalette(int16_t bandCount); // styles 0..3: 5, 10, 11, 20, 21, 30, 31 bands
void applyStylePalette(int16_t bandCount); // styles 4..9: 5, 10, 15, 20, 21, 30, 100 bands

// ---- Colour maps --------------------------------------------------------------------------
// Contour colour maps and face shading in direct colour mode: the direct form of every
// palette in the shade colour table, the computed contour scales, and the shading rules
// that turn a base colour, a light level, a tint, the boundary overlay option and a pixel
// kind into an 8-bit colour. Called by the palette appliers and the face and pixel painters.

extern int16_t gShadingContrast;       // "Shading Contrast" percentage 0..100
extern double gDepthCueAmount;         // depth-cue fraction of the face being painted
extern int16_t gDeformedShapeColour;   // "Color of Deformed Shape": 1 Black, 2 Blue, 3 Red, 4 Gray
extern int16_t gUndeformedShapeColour; // "Color of Undeformed Shape"
extern int16_t gVectorColourOption;    // vector colour option of the vector picture
extern int16_t gPhreaticColourOption;  // colour option of the phreatic surface picture

// An 8-bit colour: red, green, blue and a zero byte.
struct ShadeColour {
    uint8_t red;   // red byte
    uint8_t green; // green byte
    uint8_t blue;  // blue byte
    uint8_t zero;  // always 0
};

// Entry n of the shade colour table from three 16-bit channels (their high bytes).
void storeColourTableEntry(int16_t n, uint16_t red, uint16_t green, uint16_t blue);
ShadeColour shadeTableEntry(int16_t n);

// Direct builders (nothing unless the drawing target is the window or the view buffer).
void buildDirectBasicPalette(int16_t code);
void buildDirectBandPalette(int16_t bandCount, int16_t code);
void buildDirectHundredScale();
void buildDirectStyleColours(int16_t bandCount);
void buildDirectLightPalette();
void buildDirectVectorSurfacePalette();
void buildDirectPhreaticPalette();
void buildDirectPropertyPalette();
void buildDirectDepthCuePalette();
void buildDirectVectorArrowColours();

// Shading.
double scaleShadeWithContrast(double step);
int16_t overlayActionFor(int16_t option, int16_t kind);
void shadeColourByLevel(int r, int g, int b, double level, int16_t option, int16_t kind, ShadeColour* out);
void shadeColourByLevelTinted(int r, int g, int b, double level, double tint, int16_t option,
                              int16_t kind, ShadeColour* out);
void faceColourForCode(int16_t code, double level, double tint, int16_t option, int16_t kind,
                       ShadeColour* out);
void shadeTableEntryColour(int16_t n, double level, double tint, ShadeColour* out);
void brightenHalfway(int rgb[3]);
void blendTowardWhite(int rgb[3], double fraction);
void setGreyBytes(double level, ShadeColour* out);
double geometricSum(double r, double n);
