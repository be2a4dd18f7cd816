// Image lists: numbered pictures of one size cut from bitmap strips, optionally with a
// transparent mask colour, drawn onto device contexts by the list views and toolbars.
// Created by the program (the section shape list) and by the toolbars for their buttons.
#pragma once

#include <cstdint>

#include "platform/gdi.h"
#include "platform/types.h"

typedef uint32_t ImageListHandle;   // 0 is never a valid list

// Creation flags (kIlc*).
const uint32_t kIlcMask = 0x0001;      // pictures carry a transparency mask
const uint32_t kIlcColour = 0x0000;    // the display's colour format
const uint32_t kIlcColour24 = 0x0018;
const uint32_t kIlcColour32 = 0x0020;

// Drawing styles (kIld*).
const uint32_t kIldNormal = 0x0000;    // masked pixels left alone
const uint32_t kIldBlend50 = 0x0004;   // half-way to the highlight colour (selected items)
const uint32_t kIldGrayed = 0x0100;    // half-way to the button face (disabled buttons)

// A list of pictures of width x height; `initial` and `grow` are capacity hints. 0 for a
// size below 1.
ImageListHandle platImageListCreate(int32_t width, int32_t height, uint32_t flags, int initial,
                                    int grow);
// Adds the pictures of a bitmap strip (as many as fit its width, at least one); pixels of
// `maskColour` become transparent when the list has a mask. Returns the index of the
// first picture added, -1 for a bad list or bitmap. The bitmap stays the caller's.
int platImageListAddMasked(ImageListHandle list, GdiHandle bitmap, PlatColour maskColour);
// The same without a mask colour: every pixel is drawn.
int platImageListAdd(ImageListHandle list, GdiHandle bitmap);
int platImageListGetCount(ImageListHandle list);       // -1 for a bad list
// Size of one picture; 1 / 0.
int platImageListGetIconSize(ImageListHandle list, int32_t* width, int32_t* height);
// Colour of a picture's pixel (kColourInvalid when transparent or outside).
PlatColour platImageListGetPixel(ImageListHandle list, int index, int32_t x, int32_t y);
// Draws picture `index` with its top left at (x, y) in logical coordinates; 1 / 0.
int platImageListDraw(ImageListHandle list, int index, DcHandle dc, int32_t x, int32_t y,
                      uint32_t style);
// Removes every picture (index -1) or one; 1 / 0.
int platImageListRemove(ImageListHandle list, int index);
int platImageListDestroy(ImageListHandle list);         // 1 / 0
