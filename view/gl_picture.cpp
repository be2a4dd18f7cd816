// The OpenGL picture test of the renderer. Called by the redo of mesh generations and by
// the selection modes before they draw their highlights.
#include "view/gl_picture.h"

uint8_t gUseOpenGl = 0;   // set with the Use OpenGL option
int16_t gPictureKind = kPictureNone; // set by the picture commands

bool isGlShadedPicture()
{
    if (!gUseOpenGl)
        return false;
    switch (gPictureKind) {
    case kPictureShaded:
    case kPictureTransparent:
    case kPictureContour:
    case kPictureHiddenRemoved:
    case kPictureOutline:
    case kPicturePaletteShaded:
    case kPictureHiddenBackFaces:
        return true;
    default:
        return false;
    }
}
