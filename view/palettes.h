// Colour palettes of the shaded, contour, depth-cued and stereo pictures: the palette codes,
// the contour colour styles and band counts, the stored band tables, the choice of palette
// for a band count, the re-application of the last palette by its code, the shade layout
// the painters read, and the colours of the grid planes. Called by the picture routines,
// the animation playback and the grid display.
#pragma once

#include <cstdint>

// A colour as three 16-bit channels (65535 full).
struct ColourChannels {
    uint16_t red;   // red channel
    uint16_t green; // green channel
    uint16_t blue;  // blue channel
};

extern int16_t gPaletteMode;         // 1 indexed palette mode; any other value direct colour
extern int16_t gPaletteCode;         // code of the palette built last (a stored format)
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
void applyBandPalette(int16_t bandCount); // styles 0..3: 5, 10, 11, 20, 21, 30, 31 bands
void applyStylePalette(int16_t bandCount); // styles 4..9: 5, 10, 15, 20, 21, 30, 100 bands
