// The indexed palettes: the layout of every palette of the indexed palette mode in the
// colour index table (which entries hold which ramps of shade levels) and the builders that
// write them through the colour table and realize the main view's palette. Called by the
// palette appliers when the palette mode is indexed.
#pragma once

#include <cstdint>

// Basic colours, code 0: 32-level grey and colour ramps and fixed entries (240 entries).
void buildBasicColourPalette();
// The 244-entry basic palette of the educational windows (no palette code; any target).
void buildBasicColourPaletteAlt();
// Material shading, code 1: four 60-level ramps.
void buildPaletteScheme60();
// Property shading, code 603: 60 greys and 60 levels of the first 15 property set colours.
void buildPropertyShadePalette();
// Contour band palettes of the colour styles 0..3 for 5, 10, 11, 20, 21, 30 or 31 bands,
// from the current band table of the count (filled by copyBandColours before).
void buildIndexedBandPalette(int16_t bandCount);
// 15 fixed bands of 16 levels, code 3.
void buildIndexedFifteenBandPalette();
// 100 greys and 100 band colours, code 400.
void buildIndexedHundredBandPalette();
// The grey band palettes of the styles 4..9 for 5, 10, 15, 20, 21, 30 or 100 bands.
void buildIndexedGreyBandPalette(int16_t bandCount);
// Light ramps: code 6 (light grey ramp first) or code 81 (darker grey ramp first).
void buildIndexedLightPalette(int16_t code);
// 15-band light ramps, code 7.
void buildIndexedFifteenBandLightPalette();
// Vector picture surfaces, code 9.
void buildIndexedVectorSurfacePalette();
// 120 descending greys of the depth-cued picture, code 10.
void buildIndexedDepthCuePalette();
// Phreatic surface, code 12 (the 5-band table filled before).
void buildIndexedPhreaticPalette();
// Stereo composition, code 40 (red and cyan) or 41 (red and blue).
void buildIndexedStereoPalette(int16_t code);
