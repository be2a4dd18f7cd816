// Marker symbols of the model view: the fifteen marker kinds drawn on the current port or in
// the OpenGL frame, their picking twin, the key point marker, and the small background
// gaps punched into drawn curves at their division nodes. Called by the node, curve and
// selection highlights, the load arrows and the curve drawing.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "platform/types.h"

// Marker kind `kind` (1..15) around the window pixel p on the current port; nothing when p
// lies outside gDrawRect (its edges count as inside) or for another kind. Sizes grow by the
// printer scale while printing (kind 15 keeps its fixed 15-pixel frame).
void drawMarkerSymbol(const int32_t p[2], int16_t kind);
// The OpenGL form at a model point (kinds 1..13 and 16); nothing outside gDrawRect.
void drawMarkerSymbolGl(const double p[3], int16_t kind);
// The OpenGL form inside an OpenGL frame (unless printing), else the port form at the
// point's projection.
void drawMarkerAtModelPoint(const double p[3], int16_t kind);
// Marker kind 2 at the point.
void drawKeyPointMarker(const PointRecord* point);
// The picking twin of the port marker for kinds 1..6: lowers gPickDistance to the marker's
// distance from gPickCursorPoint; true when the pick point lies inside a filled marker.
bool measureMarkerToPick(const int32_t p[2], int16_t kind);

// True when the pixel lies strictly inside the drawing rectangle and is not the background.
bool isPixelDrawnInside(int16_t x, int16_t y, PlatRect rect);
// Small background gaps at the division nodes of one curve segment from node `start` on
// (the end node of a chain gets none).
void drawCurveNodeGaps(const CurveRecord* curve, int16_t start);
// The pixel at the window point and its four neighbours set to the background colour.
void drawPlusGap(const double p[2]);
