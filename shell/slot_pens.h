// Colour channels and the pens and brushes of the colour index slots: converting between
// 16-bit and 8-bit channels and remaking the pen and brush of one colour index from the
// colour index table. Called by the palette builders and the colour-table helpers.
#pragma once

#include <cstdint>

// A colour of three 16-bit channels (0..65535).
struct Rgb16 {
    uint16_t red;   // 0..65535
    uint16_t green; // 0..65535
    uint16_t blue;  // 0..65535
};

// A colour of three 8-bit channels (0..255).
struct Rgb8 {
    uint8_t red;   // 0..255
    uint8_t green; // 0..255
    uint8_t blue;  // 0..255
};

// ((c + 1) / 256) - 1 (65535 gives 255, 32768 gives 127, 511 gives 1); 0 for c below 255.
uint8_t channel16To8(uint16_t channel);
// 0 for 0, else c * 256 + 255 (255 gives 65535, 1 gives 511).
uint16_t channel8To16(uint8_t channel);
// Converts each channel with channel16To8.
void rgb16ToRgb8(const Rgb16* colour, Rgb8* out);
// Deletes the index's pen and brush when they exist and makes a solid brush and a
// 1-pixel solid pen of the index's colour in the colour index table.
void makeSlotPenBrush(int16_t index);
