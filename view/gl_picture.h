// Whether the current picture is an OpenGL picture drawn from render faces (shaded,
// hidden-surface and contour pictures), which the selection highlights of the GDI path
// must not draw over.
#pragma once

#include <cstdint>

extern uint8_t gUseOpenGl;   // the Use OpenGL option
extern int16_t gPictureKind; // kind of picture the main view shows

// True when OpenGL is on and the picture kind is 2, 3, 4, 6, 11, 16 or 17.
bool isGlShadedPicture();
