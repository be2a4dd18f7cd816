// Rubber-band rectangles dragged over a view (box selection, the zoom window) and the box
// tests that decide whether a node, element, curve or mesh lies inside the rectangle or
// crosses it; the screen boxes of meshes, the model box of a curve, the smooth-joint test
// of two curves and the shrinking box shown after a copy. Called by the selection modes,
// the zoom window, the region boundary selection and the clipboard copy.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "platform/types.h"
#include "shell/shell.h"

const int16_t kMinDragPixels = 6; // a drag narrower and lower than this yields no rectangle

extern PlatRect gRubberBandRect; // the last dragged rectangle (client pixels of its window)
extern uint8_t gBoxSelectMode;   // 0 while dragging; 1 inside only (dragged down), 2 touching too (dragged up)

// Drags a rubber band in the main view (or the drawing window under the cursor) until the
// buttons are up; 1 with gRubberBandRect and gBoxSelectMode set, 0 when too small.
int dragRubberBandRect();
// The same in the given drawing window, with one drawing bracket for the whole drag.
int dragRubberBandInWindow(WindowHandle window);
// The zoom window: a rectangle with the aspect of the drawing area; 1 zoom in, -1 zoom out
// (Ctrl at release), 0 when the press lies outside the area or the drag is too small.
int dragZoomWindowRect();

// Box tests against gRubberBandRect, edges included.
bool isPointInRect(PlatRect rect, PackedPoint point);
bool isNodeInRubberBand(const NodeRecord* node);
bool isElementInRubberBand(const ElementRecord* element);
bool doesElementCrossRubberBand(const ElementRecord* element, int16_t drawingClass);
bool isCurveInRubberBand(const CurveRecord* segment);
bool doesCurveCrossRubberBand(const CurveRecord* chain);
bool isSurfaceMeshInRubberBand(const SurfaceMeshRecord* mesh);
bool doesSurfaceMeshCrossRubberBand(const SurfaceMeshRecord* mesh);
bool isVolumeMeshInRubberBand(const VolumeMeshRecord* volume);
bool doesVolumeMeshCrossRubberBand(const VolumeMeshRecord* volume);
// Whether the line through the screen points P and Q crosses the rectangle (not when both
// lie beyond one side).
bool doesSegmentCrossRubberBand(const double p[2], const double q[2]);

// left/right and top/bottom as the smaller and larger of the two coordinates.
void setNormalizedRect(PlatRect* rect, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The screen boxes of every surface mesh, then of every volume mesh over its surfaces.
void computeSurfaceMeshScreenBoxes();
void computeMeshScreenBoxes();
// The model-space box of a curve or primitive by its type.
void curveModelBox(const CurveRecord* curve, double smallest[3], double largest[3]);
// True when two chains share an end node and run on smoothly there.
bool areCurvesContinuousAtJoint(const CurveRecord* a, const CurveRecord* b);
// The shrinking box shown on the main view after a copy to the clipboard (20 frames).
void animateCaptureBox(WindowHandle window, PlatRect rect);
// Waits until the tick count has moved on by more than ms (or wrapped).
void waitMilliseconds(uint32_t ms);
