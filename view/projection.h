// Model points to window pixels and back for the main view and its auxiliary and aerial
// slots, with the extent boxes every main-view projection widens. Called from every
// drawing routine, the picking code, the projection passes and the view commands.
#pragma once

#include <cstdint>

// Integer pixel (x, y) of a model point in the main view; widens gDrawnExtent.
void projectPointToWindow(const double point[3], int32_t out[2]);
// The same for the drawing grid's points.
void projectGridPointToWindow(const double point[3], int32_t out[2]);
// Integer pixel (x, y) and truncated depth.
void projectPointToWindowWithDepth(const double point[3], int32_t out[3]);
// Double pixels x, y and, when count is 3, the depth (count 2 leaves out[2] alone on the
// matrix road); widens gDrawnExtent.
void projectPointToWindowXYZ(const double point[3], double out[3], int count);
// Auxiliary slot: integer pixels, or doubles with the depth; widen gAuxDrawnExtent.
void projectPointToAuxWindow(const double point[3], int32_t out[2]);
void projectPointToAuxView(const double point[3], double out[3]);
// Aerial slot: integer pixels, or doubles with the depth; no extent box.
void projectPointToAerialWindow(const double point[3], int32_t out[2]);
void projectPointToAerialView(const double point[3], double out[3]);
// The main view transform about an explicit centre with the fixed perspective factor.
void perspectiveProjectPoint(const double point[3], double* out, const double centre[3], int count);

// The view-space transforms behind the projections (no pan offset).
void transformToViewSpace(const double point[3], double* out, int count);
void transformToAuxViewSpace(const double point[3], double out[3]);
void transformToAerialViewSpace(const double point[3], double out[3]);

// Back to model coordinates (no perspective, camera or construction plane undone).
// pixel: x, y and depth in view pixels; out relative to the view centre unless the model is
// shifted to the centre.
void windowPixelToModelPoint(const double pixel[3], double out[3]);
// The model point under an integer pixel on the screen plane through the view centre.
void pixelToModelPoint(const int32_t pixel[2], double out[3]);
// view: three doubles already relative to the pan offset; out in model coordinates.
void windowToModelPoint(const double view[3], double out[3]);

// Extent boxes.
void resetDrawnExtent();
void extendDrawnExtent(const double xy[2]);
void extendAuxDrawnExtent(const double xy[2]);
