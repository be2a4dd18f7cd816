// The Graphic menu switches and shading options that the shaded pictures read: the hidden
// surface method, the overlay of the shaded image, the redraw switches of the drivers and
// the colouring options. Set by the Graphic menu, the Shading Options dialog and the
// preferences; read by the shaded picture drivers and the face painters.
#pragma once

#include <cstdint>

extern int16_t gHiddenSurfaceMethod;   // 0 area subdivision, 1 depth sort and painting in order, else the depth buffer
extern int16_t gOverlayCode;           // overlay of the shaded image: 0 none, 1-4 mesh, 5-8 outline (black, white, brighter, darker)
extern uint8_t gDrawWithoutClear;      // pictures draw over the buffer without clearing it
extern uint8_t gInstantUpdateOn;       // Graphic > Instant Update: view rotations redraw the whole picture at every step
extern uint8_t gInstantUpdateActive;   // set while the view is redrawn during a drag with Instant Update on
extern uint8_t gKeepViewSnapshot;      // every picture ends by renewing the view snapshot
extern uint8_t gTrussFrameRenderingOn; // line-element members drawn as shaded solids
extern uint8_t gColourByProperty;      // faces coloured by the property set of their element
extern uint8_t gShadowOn;              // the Shadow option of the Graphic menu
extern uint8_t gHideLineElements;      // the overlays leave out line elements
extern uint8_t gShadedImageUpdateOn;   // display option: shaded image updated after a view change (no wait cursor)
extern uint8_t gTransparencyUpdateOn;  // display option: transparent picture updated after a view change
