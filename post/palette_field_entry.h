// Return in a number field of the tool palette's coordinate panel: the typed values are
// applied to what the panel's title picture names (the next point of a drawing, the grid
// origin, the object to select by number, the view angles, the zoom factor). Called by the
// keyboard hook after the fields are read.
#pragma once

#include <cstdint>

// Selects object `number` of the current selection mode (nodes, curves, region boundaries,
// surface and volume meshes, elements), answering an invalid number with its own notice.
typedef void (*PaletteNumberSelection)(int32_t number);

// The selection modes' pick by typed number; null leaves those pictures without action.
void installPaletteNumberSelection(PaletteNumberSelection routine);

// Applies the values behind the panel's fields by the title picture shown; nothing while a
// file dialog is up or for the blank picture. A number is taken as the whole part of the
// value (limited to the 32-bit range, which no object number reaches).
void applyPaletteFieldEntry();

// The whole part of a typed number as an object number, held inside the 32-bit range.
int32_t typedObjectNumber(double value);
