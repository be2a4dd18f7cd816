// Hidden-surface painting by recursive area subdivision: a pixel rectangle of the current
// port is halved until single pixels remain, each level keeping only the faces whose screen
// bounds overlap it; at a pixel the pixel painters decide what shows. Called by the face
// painters of the shaded and contour pictures and by the section and broken-mesh views.
#pragma once

#include <cstdint>

#include "view/view_redraw.h"

// Paints the faces into the rectangle x0..x1, y0..y1 (both edges included) of the current
// port. The face array is only read; mode goes to the pixel painter unchanged (0 shaded,
// 1 and 2 contour bands, 3 and above plain zones). Pixels that no face covers are left.
void hiddenSurfaceBySubdivision(int16_t x0, int16_t y0, int16_t x1, int16_t y1, RenderFace** faces,
                                int32_t count, int16_t mode);
// True when the face's screen bounds, truncated to whole pixels, touch or overlap the
// rectangle.
bool faceOverlapsRect(int16_t x0, int16_t y0, int16_t x1, int16_t y1, const RenderFace* face);
