// The OpenGL context and frame state of the main view and the projection-road choice.
// Written by the OpenGL set-up and frame code; read by the projections and drawing brackets.
#include "view/gl_picture.h"

#include "view/view_state.h"

uint8_t gGlContextWanted = 1;
uint8_t gGlContextReady = 0;
uint8_t gOpenGlView = 0;
double gGlModelView[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
double gGlProjection[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
int32_t gGlViewport[4] = {0, 0, 1, 1};
int32_t gViewPixelWidth = 0;
int32_t gViewPixelHeight = 0;

bool isGlProjectionRoad()
{
    return gUseOpenGl && gGlContextReady && (gPerspectiveOn || gCameraViewOn);
}
