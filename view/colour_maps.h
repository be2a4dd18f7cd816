// Contour colour maps and face shading in direct colour mode: the direct form of every
// palette in the shade colour table, the computed contour scales, and the shading rules
// that turn a base colour, a light level, a tint, the boundary overlay option and a pixel
// kind into an 8-bit colour. Called by the palette appliers and the face and pixel painters.
#pragma once

#include <cstdint>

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
