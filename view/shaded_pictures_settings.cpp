// Storage of the Graphic menu switches and shading options read by the shaded pictures.
// Their meaning is in view/shaded_pictures_settings.h.
#include "view/shaded_pictures_settings.h"

int16_t gHiddenSurfaceMethod = 0;   // area subdivision until the preferences say otherwise
int16_t gOverlayCode = 0;           // no overlay
uint8_t gDrawWithoutClear = 0;      // pictures clear the buffer
uint8_t gInstantUpdateActive = 0;   // no drag in progress
uint8_t gKeepViewSnapshot = 0;      // no snapshot after every picture
uint8_t gTrussFrameRenderingOn = 0; // members drawn as lines
uint8_t gColourByProperty = 0;      // faces in their part's colour
uint8_t gShadowOn = 0;              // no shadow
uint8_t gHideLineElements = 0;      // overlays draw line elements
uint8_t gShadedImageUpdateOn = 1;   // shaded image updated after view changes
uint8_t gTransparencyUpdateOn = 1;  // transparent picture updated after view changes
