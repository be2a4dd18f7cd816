// Which mesh parts and elements a picture draws and with which colour code. Called by the
// picture drivers and the result views before the face list is built.
#pragma once

#include <cstdint>

#include "core/records.h"

// Colour codes of parts and elements read by the face painters.
const int16_t kColourResultBand = 32759;       // result colouring: band colour, shaded
const int16_t kColourOwn = 32760;              // own display colour, shaded
const int16_t kColourTransparent = 32761;      // transparent face
const int16_t kColourResultFlat = 32762;       // result colouring at full brightness
const int16_t kColourResultBand2 = 32763;      // result colouring: band colour, shaded
const int16_t kColourOwn2 = 32764;             // own display colour, shaded
const int16_t kColourResultBand3 = 32765;      // result colouring: band colour, shaded
const int16_t kColourResultBand4 = 32766;      // result colouring: band colour, shaded
const int16_t kColourNotPainted = -32767;      // face not painted

// Drawn flags of the parts and draw flags of their elements, with the Skip Invisible Surface
// treatment of volume models.
void setElementDrawFlags();
// Colour codes of every part and element for the picture about to be drawn.
void markPartColourCodes(int16_t code, uint8_t allParts);
// Gives the part and its elements the code; a colourIndex >= 0 becomes the part's colour.
void setPartColourCode(SurfaceMeshRecord* part, int16_t colourIndex, int16_t code);
// Property-based volume colour index of the elements on volume surfaces.
void assignVolumePropertyIndices();
