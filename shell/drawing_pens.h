// The fixed pens and brushes the pen selectors choose from, the colour index and line
// width of the current pen that the OpenGL path reads, the port's pen and brush, and the
// 1000-entry colour index table with its slot pens and brushes. Made once by
// createDrawingPens at frame creation; read by the drawing port's selectors and the
// palette builders.
#pragma once

#include <cstdint>

#include "platform/gdi.h"

// ---- Fixed pens (gFixedPens indices): colour and width in the name --------------------
enum FixedPenId {
    kPenWhite1, kPenWhite2, kPenWhite3,            // index 10 (255,255,255)
    kPenLightGrey1,                                // index 11 (191,191,191)
    kPenGrey1, kPenGrey2,                          // index 12 (127,127,127)
    kPenPaleGrey1,                                 // index 13 (223,223,223)
    kPenDarkGrey1,                                 // index 14 and 17 (63,63,63)
    kPenBlack1, kPenBlack2, kPenBlack3,            // index 15 (0,0,0)
    kPenDim1, kPenDim2, kPenDim3,                  // index 16 (191,191,191), own pens
    kPenRed1, kPenDarkRed2,                        // index 20 (255,0,0) 1; (127,0,0) 2
    kPenPink1,                                     // index 22 (255,159,159)
    kPenSalmon1, kPenSalmon2, kPenSalmon3,         // index 23 (255,127,127)
    kPenRose1,                                     // index 25 (255,191,223)
    kPenBlue1, kPenBlue2,                          // index 30 (63,63,255) 1; (0,0,255) 2
    kPenLightBlue1,                                // index 31 (159,159,255)
    kPenSelectionBlue1, kPenSelectionBlue2,        // index 32 (63,63,255) 1; (127,127,255) 2
    kPenPaleBlue1,                                 // index 33 (223,223,255)
    kPenMidBlue1,                                  // index 34 (127,127,255)
    kPenCyan1,                                     // index 35 (63,255,255)
    kPenTeal1,                                     // index 37 (47,191,191)
    kPenGreen1, kPenGreen2, kPenDarkGreen2,        // index 40 (0,239,0) 1, 2; (0,127,0) 2
    kPenLightGreen1, kPenBrightGreen2,             // index 41 (143,255,143) 1; (63,255,63) 2
    kPenDarkGreen1,                                // index 42 (0,127,0)
    kPenOlive1, kPenOlive2,                        // index 51 (159,159,0) 1; (159,127,0) 2
    kPenYellow1,                                   // index 52 (255,255,0)
    kPenPaleYellow1,                               // index 53 (255,255,191)
    kPenPurple1, kPenPurple2, kPenLavender1,       // index 54 (191,0,191) 1, 2; (255,223,255) 1
    kPenMagenta1,                                  // index 55 (255,0,255)
    kPenThickPurple3,                              // index 100 (159,0,159) 3
    kPenMidGrey1,                                  // (144,144,144) rubber bands
    kPenGrey239w3, kPenGrey223w3, kPenGrey63w3,    // 3-pixel greys of the background-dependent selectors
    kPenGrey127Second1,                            // second 1-pixel (127,127,127)
    kPenPink3,                                     // (255,191,191) 3
    kFixedPenCount
};

// ---- Fixed brushes (gFixedBrushes indices) ---------------------------------------------
enum FixedBrushId {
    kFixedBrushWhite, kFixedBrushLightGrey, kFixedBrushGrey, kFixedBrushPaleGrey,
    kFixedBrushDarkGrey, kFixedBrushBlack, kFixedBrushDim, kFixedBrushDimDark,
    kFixedBrushRed, kFixedBrushPink, kFixedBrushSalmon, kFixedBrushPalePink, kFixedBrushRose,
    kFixedBrushBlue, kFixedBrushLightBlue, kFixedBrushSelectionBlue, kFixedBrushPaleBlue,
    kFixedBrushPaleCyan, kFixedBrushTeal, kFixedBrushGreen, kFixedBrushDarkGreen,
    kFixedBrushPaleYellow, kFixedBrushPurple, kFixedBrushLavender, kFixedBrushDarkPurple,
    kFixedBrushDarkOlive,
    kFixedBrushCount
};

const int kColourTableSize = 1000; // entries of the colour index table
const int kGreyLevelCount = 12;    // grey-level pens and brushes

extern int16_t gColourIndex;       // colour index of the current pen (read by the OpenGL path); 0 before the first selector
extern int16_t gLineWidth;         // line width in pixels of the current pen (OpenGL glLineWidth); 0 before the first selector
extern GdiHandle gPortPen;         // pen remembered as the port's pen (polygon outlines)
extern GdiHandle gPortBrush;       // brush of the port's fills
extern GdiHandle gFixedPens[kFixedPenCount];       // FixedPenId; made by createDrawingPens, never deleted
extern GdiHandle gFixedBrushes[kFixedBrushCount];  // FixedBrushId; same lifetime
extern GdiHandle gGreyLevelPens[kGreyLevelCount];    // 1-pixel pens of the twelve grey levels
extern GdiHandle gGreyLevelBrushes[kGreyLevelCount]; // solid brushes of the twelve grey levels
extern PlatColour* gColourIndexTable; // 1000 colours, white at start; null before createDrawingPens
extern uint8_t* gShadeColourTable;    // 1000 x (red, green, blue, 0), zeroed at start
extern GdiHandle gSlotPens[kColourTableSize];    // per table entry: 1-pixel pen, 0 while unset
extern GdiHandle gSlotBrushes[kColourTableSize]; // per table entry: solid brush, 0 while unset
extern int16_t gShadeIndexFirst;   // first colour index of the shading band range in force
extern int16_t gShadeIndexLast;    // last colour index of that range

// Makes every fixed pen and brush, the grey levels, the shade table and the colour index
// table (all white) and empties the slots. Called once at frame creation; a second call
// does nothing.
void createDrawingPens();
// Deletes every non-null slot pen and brush and empties the slots.
void deleteSlotPensBrushes();
