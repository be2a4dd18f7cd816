// Pictures masked with the button-face colour so that their white background matches
// the dialog controls: the shared button-face brush, masking a bitmap in place, and
// showing a masked picture in a static control. Called by the dialog item helpers and
// the tool palettes.
#pragma once

#include <cstdint>

#include "platform/types.h"

extern GdiHandle gButtonFaceBrush; // solid brush of the system button-face colour; made at start-up

// Makes gButtonFaceBrush (once; a second call keeps the first brush).
void createButtonFaceBrush();
// Masks the bitmap (white takes the button-face colour, black stays, other colours are
// combined bitwise), sets it as the static control's picture and repaints the control;
// the repaint result.
int setControlPictureMasked(WindowHandle control, GdiHandle bitmap);
// Masks the bitmap in place; nothing for a null handle.
void maskBitmapWithBrush(GdiHandle* bitmap);
