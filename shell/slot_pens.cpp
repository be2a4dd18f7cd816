// Colour channels between 16 and 8 bits, and the pen and brush of one colour index slot
// remade from the colour index table. Called by the palette builders and the
// colour-table helpers.
#include "shell/slot_pens.h"

#include "platform/gdi.h"
#include "shell/drawing_pens.h"

// Channels 1 to 254 would come out as -1, that is 255 (full brightness) in 8 bits; they
// are the darkest shades and give 0 like channel 0.
uint8_t channel16To8(uint16_t channel)
{
    if (channel < 255)
        return 0;
    return (uint8_t)((((uint32_t)channel + 1) / 256) - 1);
}

uint16_t channel8To16(uint8_t channel)
{
    if (channel == 0)
        return 0;
    return (uint16_t)((uint32_t)channel * 256 + 255);
}

void rgb16ToRgb8(const Rgb16* colour, Rgb8* out)
{
    if (!colour || !out)
        return;
    out->red = channel16To8(colour->red);
    out->green = channel16To8(colour->green);
    out->blue = channel16To8(colour->blue);
}

// The table may not exist yet (before the drawing pens are made); the slot then stays
// as it is.
void makeSlotPenBrush(int16_t index)
{
    if (index < 0 || index >= kColourTableSize || !gColourIndexTable)
        return;
    if (gSlotBrushes[index] != 0) {
        platDeleteObject(gSlotBrushes[index]);
        gSlotBrushes[index] = 0;
    }
    if (gSlotPens[index] != 0) {
        platDeleteObject(gSlotPens[index]);
        gSlotPens[index] = 0;
    }
    PlatColour colour = gColourIndexTable[index];
    gSlotBrushes[index] = platCreateSolidBrush(colour);
    gSlotPens[index] = platCreatePen(kPenSolid, 1, colour);
}
