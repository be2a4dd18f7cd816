// The OpenGL picture test of the renderer. Called by the redo of mesh generations and by
// the selection modes before they draw their highlights.
#include "view/gl_picture.h"

uint8_t gUseOpenGl = 0;   // set with the Use OpenGL option
int16_t gPictureKind = 0; // set by the picture commands

bool isGlShadedPicture()
{
    if (!gUseOpenGl)
        return false;
    switch (gPictureKind) {
    case 2:
    case 3:
    case 4:
    case 6:
    case 11:
    case 16:
    case 17:
        return true;
    default:
        return false;
    }
}
