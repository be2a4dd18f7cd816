// The clip box: a wireframe box around the selected objects (or the model), with its eight
// corners, twelve edges and their window points, drawn over the main view plainly or in
// exclusive-or, moved, scaled or turned about one of its edges while a drag runs. Its
// edges are the handles of the move, rotate and resize mesh modes. One of the headers
// other folders include.
#pragma once

#include <cstdint>

#include "core/vector_math.h" // PackedPoint
#include "platform/types.h"

// A corner: its model point and its window point (x, y and depth, depth toward the viewer).
struct ClipBoxCorner {
    double model[3];  // model coordinates
    double window[3]; // window x, y and depth of the last projection
};

// An edge: its two corners, the model axis it is parallel to, its place around that axis
// through the box centre and whether it is drawn.
struct ClipBoxEdge {
    int16_t first;  // index of the first corner in gClipBoxCornerRecords
    int16_t second; // index of the second corner
    int16_t axis;   // 0 x, 1 y, 2 z
    double angle;   // radians in 0..2 pi about the axis, from +y toward +z (x edges), +z toward +x (y), +x toward +y (z)
    double radius;  // distance from the axis through the centre: half the cross-section's diagonal
    uint8_t shown;  // drawn (front edges, not seen end-on, not doubled on the screen)
};

const int kClipBoxCornerCount = 8; // corners of the box
const int kClipBoxEdgeCount = 12;  // edges of the box
const int32_t kClipBoxPickPixels = 10; // an edge is taken within this many pixels of the cursor

extern ClipBoxCorner gClipBoxCornerRecords[kClipBoxCornerCount]; // corner k as the geometry table gives it
extern int16_t gClipBoxCornerOrder[kClipBoxCornerCount];   // corner indices by depth, farthest first
extern ClipBoxEdge gClipBoxEdgeRecords[kClipBoxEdgeCount];       // the twelve edges
extern double gClipBoxCentre[3];      // middle of the box (model), centre of the mesh rotation and scaling
extern double gClipBoxCentrePixel[3]; // its window point
extern double gClipBoxPanOffset[2];   // pan offset under which the box is projected about its own centre

// Builds the box: kind 1 (and 2, 3) around the objects of the current plane or mesh
// command (the selection), kind 0 around the whole model. A side thinner than 1e-6 is
// widened to 2e-6. Sets the centre, the edges' axes, angles and radii and the pan offset.
void buildClipBox(int16_t kind);
// Window points of the corners and the centre (under the current drawing matrix, about
// the box centre), then the depth order.
void projectClipBoxCorners();
// The shown flags of the twelve edges: not those at the farthest corner, not those seen
// end-on, and of two edges that coincide on the screen only one.
void markClipBoxEdges();

// Draws the shown edges on the main view in the blue pen: plainly (plain true) or in
// exclusive-or, so that a second drawing erases the first.
void drawClipBoxOutline(bool plain);
// The same shifted by a screen offset in pixels.
void drawClipBoxEdgesOffset(bool plain, int32_t dx, int32_t dy);
// The same with every corner scaled per axis about gClipBoxCentre and projected again (the
// corners' stored window points are not changed).
void drawScaledClipBox(bool plain, const double factors[3]);

// The shown edge nearest to the window point within 10 pixels; -1 when none.
int findClipBoxEdgeAtCursor(PackedPoint point);

// ---- Turning the box about one of its edges ---------------------------------------------
// A drag that turns the drawn box about the axis of an edge: the cursor's distance across
// the edge on the screen gives the angle at which the edge sits on its circle about that
// axis. Only a band of cursor positions reaches the circle; outside it nothing changes.

struct ClipBoxEdgeRotation {
    int edge;            // the dragged edge
    double normal[2];    // screen normal of the edge (p, q)
    double cosine;       // offset of the circle point at angle 0 (cA)
    double sine;         // offset contribution of sin(angle) (cB)
    double current;      // the angle the edge is drawn at now (radians)
    double base[3][3];   // drawing matrix at the press
    double shown[3][3];  // drawing matrix the outline on the screen was drawn with
};

// Starts a turn about `edge` under the current drawing matrix: fills the record and gives
// the start angle (the edge's own angle). False for an edge out of range.
bool beginClipBoxEdgeRotation(int edge, ClipBoxEdgeRotation* rotation, double* startAngle);
// For a cursor inside the band: the new angle (at most half a radian from the last one),
// the outline erased and drawn again turned by (angle - start) in exclusive-or; the
// drawing matrix is left turned. False, nothing changed, outside the band or for a step
// that is too large.
bool trackClipBoxEdgeRotation(PackedPoint cursor, ClipBoxEdgeRotation* rotation, double* angle);

// ---- Faces and the whole-box drawing ----------------------------------------------------

const int kClipBoxFaceCount = 6; // faces of the box
extern uint8_t gClipBoxFaceFront[kClipBoxFaceCount]; // face k does not touch the farthest corner
extern uint8_t gClipBoxOverlayOn; // the box is drawn over the OpenGL picture (plane modes)

// The front flags of the six faces: a face is a front face unless one of its corners is
// the farthest corner.
void markClipBoxFaces();
// The corner k (0..3) of face `face`, in order around the face.
int clipBoxFaceCorner(int face, int k);
// All twelve edges on the main view in copy mode; nothing while OpenGL draws the view.
void drawClipBoxEdges();
// The twelve edges as OpenGL lines about gViewCentre: light blue (31) where they touch the
// farthest corner by the drawing matrix's depth column, blue (30) elsewhere.
void drawClipBoxEdgesGl();
// The overlay lines over an OpenGL picture while gClipBoxOverlayOn is set: lighting off,
// the box edges, lighting on.
void drawGlViewOverlayLines();

// ---- The box tools of the trackball button (edit mode 38) --------------------------------
// The edge rotation tool (gBoxToolState 1: dragging a box edge turns the view about the
// model axis along that edge) and the face point tool (gBoxToolState 2: a spot pointed at
// on a box face, double-clicked, is turned to face the viewer). view/box_tools.cpp.

// The face point marker: the marked point, then the ends of the two lines across the face.
struct FacePointMarker {
    PackedPoint points[5]; // m0 the point, m1-m2 and m3-m4 the lines across the face
    int16_t face;          // the marked face, -1 when none is drawn
    double v;              // face parameter along corners 1 -> 0 (and 2 -> 3)
    double u;              // face parameter along corners 2 -> 1 (and 3 -> 0)
};
extern FacePointMarker gFacePointMarker;

// A drag of one edge by the edge rotation tool: its screen normal, the reach of the
// offsets, the coefficients of the offset on its circle and the matrices of the drag.
struct EdgeDrag {
    int edge;            // the dragged edge
    double p, q;         // screen normal of the edge
    double reach;        // offsets lie within -reach..reach (R x zoom x |(p, q)|)
    double cA, cB;       // offset of the circle point at angle theta: cA cos + cB sin
    double current;      // angle the edge is drawn at now (radians)
    double lastOffset;   // offset of the last accepted cursor
    double base[3][3];   // drawing matrix at the press
    double previous[3][3]; // drawing matrix the outline on the screen was drawn with
};

// Edge rotation tool: set-up (box built, projected, marked and drawn plainly), press step
// (true when an edge was taken) and clean-up (window repainted from its buffer).
void enterClipBoxMode();
bool clickClipBoxMode();
void endClipBoxMode();
// The drag record of `edge` under the current drawing matrix and the cursor's offset rule.
void prepareEdgeDrag(int edge, EdgeDrag* drag);
double edgePerpendicularOffset(const EdgeDrag& drag, double x, double y);
// The angle at which the dragged edge sits at offset t, turned in the direction the cursor
// moves and less than half a radian from the current one; the drawing matrix is left
// turned to it. False, matrix as before, when there is none.
bool solveEdgeAngle(EdgeDrag* drag, double t, double* theta);
// True when the step from `current` to `theta` has the sign of `direction` and is below
// half a radian (across 0 / 2 pi both ways); *step gets its magnitude.
bool acceptEdgeAngleStep(double current, double theta, int direction, double* step);
// Turns the base by theta minus the edge's angle: true, left turned, when the edge is still
// shown and its offset lies within 2 of t; otherwise the previous matrix is put back.
bool tryEdgeAngle(EdgeDrag* drag, double theta, double t);
// One cursor point of the drag: the outline erased and drawn at the new angle.
void dragClipBoxEdge(EdgeDrag* drag, PackedPoint cursor);

// Face point tool: set-up, the marker, the press step, the look-at and the clean-up.
void enterFacePointMode();
// Marks the face under window point `point` (choice 0, 1 front faces, 2 back faces, more all
// faces) in exclusive-or; choices other than 0 erase the previous marker first. Nothing
// changes when no such face holds the point.
void drawFacePointMarker(PackedPoint point, int16_t choice);
void clickFacePointMode();
// Turns the view so that the marked point faces the viewer.
void lookAtFacePoint();
void endFacePointMode();
// After a picture drawn while a box tool runs: the box outline, and the marker again.
void drawBoxToolOverlay();
