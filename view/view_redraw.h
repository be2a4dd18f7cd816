// The redraw dispatcher of the main view: every picture is drawn through redrawModelView by
// road, picture kind and Graphic style; the wireframe picture and its GDI road. Called by
// every handler that changes what the main view shows.
#pragma once

#include <cstdint>

#include "platform/types.h"

extern WindowHandle gMainViewWindow; // the main model view window; kNoWindow while it does not exist
extern int16_t gGraphicStyle;        // Graphic style: 0 wireframe, 1 hidden removed, 2 shaded, 3 transparency, 4 outline, 5 broken mesh, 6 palette bitmap, 9 shaded primitives, 17 hidden with back faces
extern int16_t gSceneKind;           // 1 model scene, 3 model scene with member diagrams, 10 greenhouse scene

// Redraws the main view. road: 2 and 3 quick redraw after a zoom or pan step, 10 a result
// picture, 0 the chosen Graphic style, any other value the current picture. refreshExtents:
// the drawn extent is reset before drawing. rebuildFaces: the picture is rebuilt from the
// model (else kept faces are repainted). 0 without a main view window, else 1.
int redrawModelView(int16_t road, int16_t refreshExtents, int16_t rebuildFaces);
// The fallback picture: the wireframe (the depth-cued picture when that option is on).
void drawWireframeOrDepthCued();
// The overlays every picture draws over itself on the main view after drawing: the
// highlight of the selection in the selection modes.
void drawViewOverlays();
// The wireframe picture (picture kind 1) into the main view buffer; 0 without a main view.
int drawModelWireframe();
