// The pen selectors of the model drawing: each selects a fixed pen into the current port,
// stores a brush as the port brush and sets the text colour as its name says, and records
// the colour index and line width the OpenGL path draws with. Also the property-set pens,
// the built colours, the colour-table slots and the cached pen sets of the grid planes.
// Called by every drawing routine of the model view.
#pragma once

#include <cstdint>

#include "attributes/property_sets.h"
#include "platform/gdi.h"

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
