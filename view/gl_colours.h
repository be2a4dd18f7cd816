// The OpenGL colour and line width of the current pen, set from the colour index the pen
// selectors store, so that a picture drawn through OpenGL takes the colours of the GDI path.
#pragma once

#include <cstdint>

extern uint8_t gTransparencyOn;    // transparent shading: OpenGL alpha 0.6 instead of 1
extern float gCustomGlColour[3];   // colour of index 1000 (custom RGB), channels 0..1

// Sets the OpenGL colour of a colour index (10..55, 100, 1000, 10000 + property set);
// any other code leaves it unchanged; nothing outside an OpenGL frame. Returns true when
// a colour was set (also false outside a frame).
bool setGlColourFromCode(int16_t code);
// The OpenGL colour (channels 0..1) of a colour index; false for a code without one.
bool glColourOfCode(int16_t code, float rgb[3]);
// glLineWidth inside an OpenGL frame; nothing outside one.
void setGlLineWidth(int16_t width);
