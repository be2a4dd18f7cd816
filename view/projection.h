// Model points to window pixels and back for the main view and its auxiliary and aerial
// slots, with the extent boxes every main-view projection widens; on them the pick state,
// the screen-segment and rubber-band box tests, the markers and the element edges and
// triangles the picks measure. One of the headers other folders include. Called from every
// drawing routine, the picking code, the projection passes and the view commands.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "core/vector_math.h"
#include "platform/types.h"
#include "shell/shell.h"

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

// ---- Screen segments ----------------------------------------------------------------------
// Screen segments measured instead of drawn: the pixel distance of a cursor to a segment,
// the pick test of one segment or of the display polyline, the point of a model segment under
// the cursor, and the object screen box widened or tested by segments and display points.
// Called by the segment and polyline routines of the view in their measuring modes.

extern int32_t gObjectScreenBoxMax[2]; // largest x, y of the object measured, or the selection box's corner
extern int32_t gObjectScreenBoxMin[2]; // smallest x, y of the same

// Distance in pixels from the cursor to the screen segment ab, or -1 when the cursor lies
// outside the segment's bounding box widened by half the limit.
int32_t screenSegmentDistance(PackedPoint cursor, const int32_t a[2], const int32_t b[2], int32_t limit);
// Lowers gPickDistance to the segment's distance from gPickCursorPoint when nearer; returns it.
int32_t pickTestScreenSegment(const int32_t a[2], const int32_t b[2]);
// The pick test over the display polyline, recording the third coordinate of the point under
// the cursor on the best segment.
void pickNearestDisplaySegment();
// The point of model segment AB under the cursor (t not clamped).
void cursorPointOnSegment(PackedPoint cursor, const double a[3], const double b[3], double p[3]);
// Widens the object screen box by a segment, or by every projected display point.
void extendBoxBySegment(const int32_t a[2], const int32_t b[2]);
void extendBoxByDisplayPoints();
// True when a or b lies in the box (edges included), or when any display point does.
bool segmentEndInBox(const int32_t a[2], const int32_t b[2]);
bool anyDisplayPointInBox();
// Empties the object screen box before a measuring pass.
void resetObjectScreenBox();

// ---- Pick state ---------------------------------------------------------------------------
// The state of the current pick: the window point picked at, the best distance found so
// far, and what the nearest curve point was. Written by the pick routines and the measuring
// passes of the drawing primitives; read by the selection modes.

extern PackedPoint gPickCursorPoint; // window point of the current pick
extern int32_t gPickDistance;        // best distance so far in pixels
extern double gPickPointZ;           // third model coordinate of the nearest curve point found
extern double gPickedCurvePoint[3];  // model point under the cursor on the last winning segment (curve and line-element selection)
extern int16_t gSearchRangePixels;   // "Search Range" of the Tolerance preferences, pixels (5)

// ---- Rubber band --------------------------------------------------------------------------
// Rubber-band rectangles dragged over a view (box selection, the zoom window) and the box
// tests that decide whether a node, element, curve or mesh lies inside the rectangle or
// crosses it; the screen boxes of meshes, the model box of a curve, the smooth-joint test
// of two curves and the shrinking box shown after a copy. Called by the selection modes,
// the zoom window, the region boundary selection and the clipboard copy.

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

// ---- Markers ------------------------------------------------------------------------------
// Marker symbols of the model view: the fifteen marker kinds drawn on the current port or in
// the OpenGL frame, their picking twin, the key point marker, and the small background
// gaps punched into drawn curves at their division nodes. Called by the node, curve and
// selection highlights, the load arrows and the curve drawing.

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

// ---- Element edges ------------------------------------------------------------------------
// The edges of an element as it is drawn for its element type: the solid edges of volume
// elements, the outline of plane elements, the consecutive pairs of line elements. Used by
// the element drawing and the box tests of the selection.

const int kMaxElementEdges = 24; // edges of the largest element (20-node brick)

// One edge: the two node pointers.
struct ElementEdge {
    NodeRecord* a; // first node
    NodeRecord* b; // second node
};

// The edges of the element for typeCode (100: the type of its property set; nothing
// without one).
void collectElementEdges(const ElementRecord* element, ElementEdge* edges, int16_t* count,
                         int16_t typeCode);
// The solid edges by node count (4, 6, 8, 10, 15, 20); other counts give none.
void collectSolidEdges(const ElementRecord* element, ElementEdge* edges, int16_t* count);

// ---- Face triangulation -------------------------------------------------------------------
// Triangles of one surface element for rendering and picking: the corner table by node
// count (3, 4, 6 or 8 nodes; an 8-node face around its centre point), and the centre point
// of an 8-node face in model and window coordinates.

const int16_t kFaceCentreNode = 8; // corner table entry standing for an 8-node face's centre

extern int16_t gFaceCornerTable[8][3]; // corners of each triangle of the last triangulated element

// Fills gFaceCornerTable for the element's node count and writes the triangle count; other
// node counts leave both unchanged.
void triangulateElementFace(const ElementRecord* element, int16_t* outCount);
// The weighted sums of an 8-node face's nodes (-0.25 at corners, 0.5 at midsides), over the
// model dimension; nothing for other elements.
void quad8CentrePoint(const ElementRecord* element, double out[3]);
void quad8CentreWindowPoint(const ElementRecord* element, double out[3]);
