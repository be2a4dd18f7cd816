// The codes of the main view that every folder passes: the roads and flags of a redraw, the
// picture kinds, the Graphic styles and the display scopes. The redraw itself and the words
// that hold the kind and the style belong to the view code (view/view.h); the codes are here
// because the model code asks for redraws too (through core/services.h).
#pragma once

#include <cstdint>

// Roads of redrawModelView: which picture is drawn.
const int16_t kRedrawCurrent = -1;     // the current picture
const int16_t kRedrawGraphicStyle = 0; // the picture of the chosen Graphic style
const int16_t kRedrawNewView = 1;      // the current picture in a new view (as -1)
const int16_t kRedrawQuickZoom = 2;    // quick redraw after a zoom step
const int16_t kRedrawQuickPan = 3;     // quick redraw after a pan or scroll step
const int16_t kRedrawResult = 10;      // the result picture

// The two flags of redrawModelView.
const int16_t kKeepExtents = 0;        // the drawn extent stays
const int16_t kRefreshExtents = 1;     // the drawn extent is reset, grid planes and scroll bars follow
const int16_t kKeepFaces = 0;          // the kept render faces are repainted in the new view
const int16_t kRebuildFaces = 1;       // the picture is rebuilt from the model

// Picture kinds (gPictureKind): what the main view shows.
const int16_t kPictureNone = 0;            // nothing drawn yet
const int16_t kPictureWireframe = 1;       // wireframe
const int16_t kPictureShaded = 2;          // shaded image
const int16_t kPictureTransparent = 3;     // transparent shaded image
const int16_t kPictureContour = 4;         // contour
const int16_t kPictureHiddenRemoved = 6;   // hidden lines removed
const int16_t kPictureIsoSurface = 7;      // iso-surface (a result picture with a second item)
const int16_t kPictureSurfacePlot = 8;     // surface plot
const int16_t kPictureVector = 10;         // vector
const int16_t kPictureOutline = 11;        // outline
const int16_t kPictureBrokenMesh = 12;     // broken mesh
const int16_t kPicturePhreatic = 13;       // phreatic surface
const int16_t kPictureFlowPath = 14;       // flow path
const int16_t kPictureFlowDischarge = 15;  // flow discharge
const int16_t kPicturePaletteShaded = 16;  // shaded image through a palette bitmap
const int16_t kPictureHiddenBackFaces = 17; // hidden removed with back faces
const int16_t kPictureDeformedShape = 19;  // deformed shape

// Graphic styles (gGraphicStyle): the picture the Graphic menu chose.
const int16_t kStyleWireframe = 0;       // wireframe
const int16_t kStyleHiddenRemoved = 1;   // hidden removed
const int16_t kStyleShaded = 2;          // shaded image
const int16_t kStyleTransparency = 3;    // transparency
const int16_t kStyleOutline = 4;         // outline
const int16_t kStyleBrokenMesh = 5;      // broken mesh
const int16_t kStylePaletteShaded = 6;   // shaded image through a palette bitmap
const int16_t kStylePrimitives = 9;      // the shaded-primitive renderer
const int16_t kStyleHiddenBackFaces = 17; // hidden removed with back faces

// Display scopes (gDisplayScope of core/defaults.h): which objects a picture shows.
const int16_t kScopeAll = 0;            // all objects
const int16_t kScopeSelected = 1;       // the selected objects
const int16_t kScopeClippingPlane = 2;  // the clipping plane
const int16_t kScopeCrossPlanes = 3;    // cross planes
const int16_t kScopeParallelPlanes = 4; // parallel planes
