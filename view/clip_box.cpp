// The clip box around the selection or the model: its geometry, its projection and edge
// marks, its outline drawn plainly or in exclusive-or (moved, scaled or turned about an
// edge while a drag runs) and the pick of the edge under the cursor. Called by the move,
// rotate and resize mesh modes.
//
// Design notes: the box is projected about its own centre under gClipBoxPanOffset, so
// that a drawing matrix turned about the box (the mesh rotation) leaves the centre where
// the view puts it. The window points are only as current as the last projection; the
// drawing routines use them as they are.
#include "view/clip_box.h"

#include <GL/gl.h>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "core/defaults.h"
#include "core/vector_math.h"
#include "shell/drawing_port.h"
#include "view/drawing_primitives.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

ClipBoxCorner gClipBoxCornerRecords[kClipBoxCornerCount];
int16_t gClipBoxCornerOrder[kClipBoxCornerCount] = {0, 1, 2, 3, 4, 5, 6, 7};
ClipBoxEdge gClipBoxEdgeRecords[kClipBoxEdgeCount];
double gClipBoxCentre[3] = {0.0, 0.0, 0.0};
double gClipBoxCentrePixel[3] = {0.0, 0.0, 0.0};
double gClipBoxPanOffset[2] = {0.0, 0.0};
uint8_t gClipBoxFaceFront[kClipBoxFaceCount] = {0, 0, 0, 0, 0, 0};
uint8_t gClipBoxOverlayOn = 0; // set by the plane modes while OpenGL draws the view

// ---- Geometry tables ----------------------------------------------------------------------

// Corner k: which of the minimum (0) or maximum (1) coordinate it takes per axis.
static const int8_t kCornerSide[kClipBoxCornerCount][3] = {
    {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
};
// Edge k: its corners and axis.
static const int8_t kEdgeCorners[kClipBoxEdgeCount][3] = {
    {0, 1, 0}, {4, 5, 0}, {7, 6, 0}, {3, 2, 0}, {5, 6, 1}, {4, 7, 1},
    {0, 3, 1}, {1, 2, 1}, {7, 3, 2}, {4, 0, 2}, {5, 1, 2}, {6, 2, 2},
};
// Face k: its corners in order around it; its edges join corners 0-1, 1-2, 2-3, 3-0.
static const int8_t kFaceCorners[6][4] = {
    {0, 1, 2, 3}, {1, 5, 6, 2}, {5, 4, 7, 6}, {4, 0, 3, 7}, {1, 0, 4, 5}, {3, 2, 6, 7},
};
static const int8_t kFaceEdges[6][4] = {
    {0, 7, 3, 6}, {10, 4, 11, 7}, {1, 5, 2, 4}, {9, 6, 8, 5}, {0, 9, 1, 10}, {3, 11, 2, 8},
};

// The edge's angle about its axis: quadrant by edge (pi - a, pi + a, 2 pi - a, a).
static double edgeAngle(int edge, const double quarter[3])
{
    double a = quarter[edge / 4];
    switch (edge % 4) {
    case 0: return kPi - a;
    case 1: return kPi + a;
    case 2: return 2.0 * kPi - a;
    default: return a;
    }
}

// ---- Building and projecting --------------------------------------------------------------

// The extents the box takes by kind into lo and hi.
static void clipBoxExtents(int16_t kind, double lo[3], double hi[3])
{
    if (kind == 0)
        computeModelExtents();
    else
        computeClipObjectExtents();
    for (int i = 0; i < 3; i++) {
        lo[i] = gModelExtentMin[i];
        hi[i] = gModelExtentMax[i];
        if (i >= gModelDimension || lo[i] > hi[i]) // an axis the model does not use, or nothing found
            lo[i] = hi[i] = 0.0;
    }
}

void buildClipBox(int16_t kind)
{
    double lo[3], hi[3], side[3];
    clipBoxExtents(kind, lo, hi);
    for (int i = 0; i < 3; i++) {
        side[i] = hi[i] - lo[i];
        if (side[i] < 1e-6) {
            hi[i] += 1e-6;
            lo[i] -= 1e-6;
            side[i] = 2e-10; // the angles and radii see the box as thin as it was
        }
    }
    for (int i = 0; i < gModelDimension && i < 3; i++)
        gClipBoxCentre[i] = (lo[i] + hi[i]) * 0.5;
    for (int k = 0; k < kClipBoxCornerCount; k++)
        for (int i = 0; i < 3; i++)
            gClipBoxCornerRecords[k].model[i] = kCornerSide[k][i] ? hi[i] : lo[i];
    const double quarter[3] = {std::atan(side[2] / side[1]), std::atan(side[0] / side[2]),
                               std::atan(side[1] / side[0])};
    const double radius[3] = {0.5 * std::sqrt(side[1] * side[1] + side[2] * side[2]),
                              0.5 * std::sqrt(side[2] * side[2] + side[0] * side[0]),
                              0.5 * std::sqrt(side[0] * side[0] + side[1] * side[1])};
    for (int e = 0; e < kClipBoxEdgeCount; e++) {
        ClipBoxEdge& edge = gClipBoxEdgeRecords[e];
        edge.first = kEdgeCorners[e][0];
        edge.second = kEdgeCorners[e][1];
        edge.axis = kEdgeCorners[e][2];
        edge.angle = edgeAngle(e, quarter);
        edge.radius = radius[edge.axis];
    }
    double centrePixel[3] = {0.0, 0.0, 0.0}, viewCentrePixel[3] = {0.0, 0.0, 0.0};
    projectPointToWindowXYZ(gClipBoxCentre, centrePixel, 2);
    projectPointToWindowXYZ(gViewCentre, viewCentrePixel, 2);
    for (int i = 0; i < 2; i++)
        gClipBoxPanOffset[i] = gPanOffsetSlot[i] + centrePixel[i] - viewCentrePixel[i];
}

// Orders gClipBoxCornerOrder by depth, farthest (smallest) first: a Shell sort with gaps 4,
// 2, 1, in which a corner moves only past corners of strictly greater depth.
static void sortCornersByDepth()
{
    for (int gap = 4; gap >= 1; gap /= 2)
        for (int i = gap; i < kClipBoxCornerCount; i++) {
            int16_t moving = gClipBoxCornerOrder[i];
            int j = i;
            while (j >= gap && gClipBoxCornerRecords[gClipBoxCornerOrder[j - gap]].window[2] > gClipBoxCornerRecords[moving].window[2]) {
                gClipBoxCornerOrder[j] = gClipBoxCornerOrder[j - gap];
                j -= gap;
            }
            gClipBoxCornerOrder[j] = moving;
        }
}

void projectClipBoxCorners()
{
    double savedCentre[3], savedPan[2];
    std::memcpy(savedCentre, gViewCentre, sizeof(savedCentre));
    savedPan[0] = gPanOffsetSlot[0];
    savedPan[1] = gPanOffsetSlot[1];
    for (int i = 0; i < 3; i++)
        gViewCentre[i] = gClipBoxCentre[i];
    gPanOffsetSlot[0] = gClipBoxPanOffset[0];
    gPanOffsetSlot[1] = gClipBoxPanOffset[1];
    int count = modelAxisCount();
    for (int k = 0; k < kClipBoxCornerCount; k++)
        projectPointToWindowXYZ(gClipBoxCornerRecords[k].model, gClipBoxCornerRecords[k].window, count);
    projectPointToWindowXYZ(gClipBoxCentre, gClipBoxCentrePixel, count);
    std::memcpy(gViewCentre, savedCentre, sizeof(savedCentre));
    gPanOffsetSlot[0] = savedPan[0];
    gPanOffsetSlot[1] = savedPan[1];
    sortCornersByDepth();
}

// ---- Edge marks ---------------------------------------------------------------------------

// The window coordinate c (0 x, 1 y, 2 depth) of a corner, truncated.
static int32_t cornerPixel(int corner, int c)
{
    return truncatePixel(gClipBoxCornerRecords[corner].window[c]);
}

// The edge of face f joining its corners i and i + 1 (mod 4).
static ClipBoxEdge& faceEdge(int f, int i)
{
    return gClipBoxEdgeRecords[kFaceEdges[f][i & 3]];
}

// Hides one of two edges that coincide on the screen on face f, by its depths.
static void hideCoincidingFaceEdges(int f, int endOnAxis)
{
    const int8_t* c = kFaceCorners[f];
    double d0 = gClipBoxCornerRecords[c[0]].window[2], d1 = gClipBoxCornerRecords[c[1]].window[2];
    double d2 = gClipBoxCornerRecords[c[2]].window[2];
    if (faceEdge(f, 0).axis == endOnAxis) { // edges 1-2 and 3-0 coincide
        (d0 > d1 ? faceEdge(f, 1) : faceEdge(f, 3)).shown = 0;
        return;
    }
    if (faceEdge(f, 1).axis == endOnAxis) { // edges 0-1 and 2-3 coincide
        (d2 > d1 ? faceEdge(f, 0) : faceEdge(f, 2)).shown = 0;
        return;
    }
    int32_t x0 = cornerPixel(c[0], 0), x1 = cornerPixel(c[1], 0), x2 = cornerPixel(c[2], 0);
    int32_t y0 = cornerPixel(c[0], 1), y1 = cornerPixel(c[1], 1), y2 = cornerPixel(c[2], 1);
    bool alongX = std::abs(x0 - x1) > std::abs(y0 - y1);
    double k0 = alongX ? x0 : y0, k1 = alongX ? x1 : y1, k2 = alongX ? x2 : y2;
    double l0 = alongX ? y0 : x0, l1 = alongX ? y1 : x1, l2 = alongX ? y2 : x2;
    if (k0 == k1 || k1 == k2)
        return; // a side of no length along k: no slope to compare
    double s1 = (l0 - l1) / (k0 - k1), s2 = (l1 - l2) / (k1 - k2);
    if (std::fabs(std::fabs(s1) - std::fabs(s2)) > 0.001)
        return;
    int32_t e0 = cornerPixel(c[0], 2), e1 = cornerPixel(c[1], 2), e2 = cornerPixel(c[2], 2);
    int hideA, hideB; // the two edges meeting at the face's farthest corner
    if (e0 > e1 && e1 > e2) { hideA = 1; hideB = 2; }
    else if (e0 > e1) { hideA = 0; hideB = 1; }
    else if (e1 > e2) { hideA = 2; hideB = 3; }
    else { hideA = 0; hideB = 3; }
    faceEdge(f, hideA).shown = 0;
    faceEdge(f, hideB).shown = 0;
}

void markClipBoxEdges()
{
    int endOnAxis = -1;
    for (int e : {0, 4, 8}) {
        const ClipBoxEdge& edge = gClipBoxEdgeRecords[e];
        if (cornerPixel(edge.first, 0) == cornerPixel(edge.second, 0) &&
            cornerPixel(edge.first, 1) == cornerPixel(edge.second, 1))
            endOnAxis = edge.axis;
    }
    int farthest = gClipBoxCornerOrder[0];
    for (ClipBoxEdge& edge : gClipBoxEdgeRecords)
        edge.shown = (edge.first == farthest || edge.second == farthest || edge.axis == endOnAxis) ? 0 : 1;
    for (int f = 0; f < 6; f++)
        hideCoincidingFaceEdges(f, endOnAxis);
}

// ---- Drawing ------------------------------------------------------------------------------

// Draws the shown edges between the window points given per corner (x, y), shifted by the
// offset, on the main view in the blue pen.
static void drawShownEdges(bool plain, const double points[kClipBoxCornerCount][2], int32_t dx, int32_t dy)
{
    if (gMainViewWindow == kNoWindow)
        return;
    beginWindowDrawing(gMainViewWindow, plain ? kBracketPlain : kBracketXor);
    selectBluePen();
    for (const ClipBoxEdge& edge : gClipBoxEdgeRecords) {
        if (!edge.shown)
            continue;
        movePortPen(truncatePixel(points[edge.first][0]) + dx, truncatePixel(points[edge.first][1]) + dy);
        drawPortLineTo(truncatePixel(points[edge.second][0]) + dx, truncatePixel(points[edge.second][1]) + dy);
    }
    endWindowDrawing();
}

// The corners' stored window points as (x, y) pairs.
static void storedCornerPoints(double points[kClipBoxCornerCount][2])
{
    for (int k = 0; k < kClipBoxCornerCount; k++) {
        points[k][0] = gClipBoxCornerRecords[k].window[0];
        points[k][1] = gClipBoxCornerRecords[k].window[1];
    }
}

void drawClipBoxOutline(bool plain)
{
    drawClipBoxEdgesOffset(plain, 0, 0);
}

void drawClipBoxEdgesOffset(bool plain, int32_t dx, int32_t dy)
{
    double points[kClipBoxCornerCount][2];
    storedCornerPoints(points);
    drawShownEdges(plain, points, dx, dy);
}

void drawScaledClipBox(bool plain, const double factors[3])
{
    double points[kClipBoxCornerCount][2];
    double savedCentre[3], savedPan[2];
    std::memcpy(savedCentre, gViewCentre, sizeof(savedCentre));
    savedPan[0] = gPanOffsetSlot[0];
    savedPan[1] = gPanOffsetSlot[1];
    for (int i = 0; i < 3; i++)
        gViewCentre[i] = gClipBoxCentre[i];
    gPanOffsetSlot[0] = gClipBoxPanOffset[0];
    gPanOffsetSlot[1] = gClipBoxPanOffset[1];
    for (int k = 0; k < kClipBoxCornerCount; k++) {
        double scaled[3], window[3] = {0.0, 0.0, 0.0};
        for (int i = 0; i < 3; i++)
            scaled[i] = (gClipBoxCornerRecords[k].model[i] - gClipBoxCentre[i]) * factors[i] + gClipBoxCentre[i];
        projectPointToWindowXYZ(scaled, window, 2);
        points[k][0] = window[0];
        points[k][1] = window[1];
    }
    std::memcpy(gViewCentre, savedCentre, sizeof(savedCentre));
    gPanOffsetSlot[0] = savedPan[0];
    gPanOffsetSlot[1] = savedPan[1];
    drawShownEdges(plain, points, 0, 0);
}

// ---- Edge pick ----------------------------------------------------------------------------

int findClipBoxEdgeAtCursor(PackedPoint point)
{
    int found = -1;
    int32_t best = kClipBoxPickPixels;
    for (int e = 0; e < kClipBoxEdgeCount; e++) {
        const ClipBoxEdge& edge = gClipBoxEdgeRecords[e];
        if (!edge.shown)
            continue;
        int32_t a[2] = {cornerPixel(edge.first, 0), cornerPixel(edge.first, 1)};
        int32_t b[2] = {cornerPixel(edge.second, 0), cornerPixel(edge.second, 1)};
        int32_t d = screenSegmentDistance(point, a, b, best);
        if (d >= 0 && d < best) {
            best = d;
            found = e;
        }
    }
    return found;
}

// ---- Edge rotation ------------------------------------------------------------------------

// The offset across the edge of a window point: its distance from the centre pixel along
// the edge's screen normal.
static double offsetAcrossEdge(const ClipBoxEdgeRotation& r, double x, double y)
{
    return r.normal[0] * (x - gClipBoxCentrePixel[0]) + r.normal[1] * (y - gClipBoxCentrePixel[1]);
}

bool beginClipBoxEdgeRotation(int edge, ClipBoxEdgeRotation* r, double* startAngle)
{
    if (edge < 0 || edge >= kClipBoxEdgeCount)
        return false;
    const ClipBoxEdge& e = gClipBoxEdgeRecords[edge];
    const double* a = gClipBoxCornerRecords[e.first].window;
    const double* b = gClipBoxCornerRecords[e.second].window;
    double dx = a[0] - b[0], dy = a[1] - b[1];
    if (std::fabs(dx) > std::fabs(dy)) {
        r->normal[0] = -dy / dx;
        r->normal[1] = 1.0;
    } else if (dy != 0.0) {
        r->normal[0] = 1.0;
        r->normal[1] = -dx / dy;
    } else {
        r->normal[0] = 1.0; // seen end-on: no such edge is shown, but stay defined
        r->normal[1] = 0.0;
    }
    r->edge = edge;
    saveDrawingMatrix(r->base);
    saveDrawingMatrix(r->shown);
    // Rows of the two axes spanning the circle's plane, in the order the angle runs.
    int u = (e.axis + 1) % 3, v = (e.axis + 2) % 3;
    r->cosine = (gViewDrawMatrix[u][0] * r->normal[0] + gViewDrawMatrix[u][1] * r->normal[1]) * e.radius;
    r->sine = (gViewDrawMatrix[v][0] * r->normal[0] + gViewDrawMatrix[v][1] * r->normal[1]) * e.radius;
    r->current = e.angle;
    *startAngle = e.angle;
    return true;
}

// The angle nearest to `current` at which the circle point has offset t; false when t is
// out of reach or the nearest angle is half a radian or more away.
static bool solveEdgeAngle(const ClipBoxEdgeRotation& r, double t, double* angle)
{
    double reach = std::sqrt(r.cosine * r.cosine + r.sine * r.sine);
    if (reach < 1e-9 || std::fabs(t) > reach)
        return false;
    double phase = std::atan2(r.sine, r.cosine), spread = std::acos(t / reach);
    bool found = false;
    double best = 0.5;
    for (double candidate : {phase + spread, phase - spread}) {
        double step = std::remainder(candidate - r.current, 2.0 * kPi);
        if (std::fabs(step) < best) {
            best = std::fabs(step);
            *angle = r.current + step;
            found = true;
        }
    }
    return found;
}

// The drawing matrix turned about the edge's axis by `turn` from the base; corners
// projected and marked.
static void turnBoxDrawing(const ClipBoxEdgeRotation& r, double turn)
{
    double rotation[3][3];
    axisRotationMatrix(turn, gClipBoxEdgeRecords[r.edge].axis, rotation);
    setDrawMatrixToProduct(r.base, rotation);
    projectClipBoxCorners();
    markClipBoxEdges();
}

bool trackClipBoxEdgeRotation(PackedPoint cursor, ClipBoxEdgeRotation* r, double* angle)
{
    double t = offsetAcrossEdge(*r, packedPointX(cursor), packedPointY(cursor));
    double next;
    if (!solveEdgeAngle(*r, t, &next))
        return false;
    restoreDrawingMatrix(r->shown); // erase the outline as it was drawn
    projectClipBoxCorners();
    markClipBoxEdges();
    drawClipBoxOutline(false);
    turnBoxDrawing(*r, next - gClipBoxEdgeRecords[r->edge].angle);
    saveDrawingMatrix(r->shown);
    drawClipBoxOutline(false);
    r->current = next;
    *angle = next;
    return true;
}

// ---- Faces and the whole box --------------------------------------------------------------

int clipBoxFaceCorner(int face, int k)
{
    return kFaceCorners[face][k & 3];
}

void markClipBoxFaces()
{
    int farthest = gClipBoxCornerOrder[0];
    for (int f = 0; f < kClipBoxFaceCount; f++) {
        gClipBoxFaceFront[f] = 1;
        for (int k = 0; k < 4; k++)
            if (kFaceCorners[f][k] == farthest)
                gClipBoxFaceFront[f] = 0;
    }
}

void drawClipBoxEdges()
{
    if (gUseOpenGl || gMainViewWindow == kNoWindow)
        return;
    beginWindowDrawing(gMainViewWindow, kBracketPlain);
    selectBluePen();
    for (const ClipBoxEdge& edge : gClipBoxEdgeRecords) {
        movePortPen(cornerPixel(edge.first, 0), cornerPixel(edge.first, 1));
        drawPortLineTo(cornerPixel(edge.second, 0), cornerPixel(edge.second, 1));
    }
    endWindowDrawing();
}

void drawClipBoxEdgesGl()
{
    int farthest = 0;
    double nearest = 0.0;
    for (int k = 0; k < kClipBoxCornerCount; k++) {
        const double* m = gClipBoxCornerRecords[k].model;
        double depth = m[0] * gViewDrawMatrix[0][2] + m[1] * gViewDrawMatrix[1][2] + m[2] * gViewDrawMatrix[2][2];
        if (k == 0 || depth < nearest) {
            nearest = depth;
            farthest = k;
        }
    }
    for (const ClipBoxEdge& edge : gClipBoxEdgeRecords) {
        bool back = edge.first == farthest || edge.second == farthest;
        setGlColourFromCode(back ? 31 : 30);
        const double* a = gClipBoxCornerRecords[edge.first].model;
        const double* b = gClipBoxCornerRecords[edge.second].model;
        glBegin(GL_LINES);
        glVertex3d(a[0] - gViewCentre[0], a[1] - gViewCentre[1], a[2] - gViewCentre[2]);
        glVertex3d(b[0] - gViewCentre[0], b[1] - gViewCentre[1], b[2] - gViewCentre[2]);
        glEnd();
    }
}

void drawGlViewOverlayLines()
{
    if (!gClipBoxOverlayOn)
        return;
    glDisable(GL_LIGHTING);
    drawClipBoxEdgesGl();
    glEnable(GL_LIGHTING);
}
