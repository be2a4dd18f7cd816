// The two box tools of the trackball button (edit mode 38): the edge rotation tool, where a
// drag of a clip-box edge turns the view about the model axis along that edge, and the face
// point tool, where a spot pointed at on a box face is turned to face the viewer by a double
// click. Set up, stepped and cleaned up by the edit-mode machine (routines installed in
// app/services.cpp); the trackball strip's press switches them on and off.
//
// Design notes: the edge drag draws only the box outline, in exclusive-or, under the drawing
// matrix being tried; the model is redrawn once, after the release, from the rotation
// recovered out of the drawing matrix. The angle solver turns the base matrix of the press
// by the candidate angle and checks the edge's offset on the screen, so a candidate that the
// projection does not bear out is never taken.
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "core/defaults.h"
#include "core/edit_modes.h"
#include "core/services.h"
#include "core/vector_math.h"
#include "shell/drawing_port.h"
#include "shell/windows.h"
#include "view/clip_box.h"
#include "view/drawing_primitives.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/trackball.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

FacePointMarker gFacePointMarker = {{0, 0, 0, 0, 0}, -1, 0.0, 0.0};

static const double kEdgeStepLimit = 0.5;  // largest turn of one cursor move (radians)
static const double kOffsetTolerance = 2.0; // a tried angle must put the edge this close to the cursor

// ---- Shared steps ---------------------------------------------------------------------------

// The box around the whole model under the current view, projected and marked.
static void buildAndMarkClipBox(bool faces)
{
    buildClipBox(0);
    projectClipBoxCorners();
    markClipBoxEdges();
    if (faces)
        markClipBoxFaces();
}

// The view angles and the panels after the rotation changed.
static void refreshPanelValuesAndTrackball()
{
    redrawInputPanelValues();
    drawTrackballCircle();
}

// The full picture of the main view under the current rotation.
static void redrawViewAfterTurn()
{
    applyZoom2dToViewMatrix();
    keepCentreOnScreen();
    setGlPixelOrtho();
    redrawModelView(1, 1, 0);
}

// ---- Edge rotation tool ---------------------------------------------------------------------

void enterClipBoxMode()
{
    gLastOperationCode = kEditModeClipBox;
    setCoordinatePanelForModeService(kEditModeClipBox);
    buildClipBox(0);
    applyZoom2dToViewMatrix();
    setGlPixelOrtho();
    projectClipBoxCorners();
    markClipBoxEdges();
    drawClipBoxOutline(true);
}

double edgePerpendicularOffset(const EdgeDrag& drag, double x, double y)
{
    return drag.p * (x - gClipBoxCentrePixel[0]) + drag.q * (y - gClipBoxCentrePixel[1]);
}

void prepareEdgeDrag(int edge, EdgeDrag* drag)
{
    const ClipBoxEdge& e = gClipBoxEdgeRecords[edge];
    const double* a = gClipBoxCornerRecords[e.first].window;
    const double* b = gClipBoxCornerRecords[e.second].window;
    double dx = a[0] - b[0], dy = a[1] - b[1];
    drag->edge = edge;
    if (std::fabs(dx) > std::fabs(dy)) {
        drag->p = -dy / dx;
        drag->q = 1.0;
    } else if (dy != 0.0) {
        drag->p = 1.0;
        drag->q = -dx / dy;
    } else { // seen end-on: never shown, so never picked; stay defined
        drag->p = 1.0;
        drag->q = 0.0;
    }
    double f = std::sqrt(drag->p * drag->p + drag->q * drag->q);
    drag->reach = e.radius * gZoomScale2d * f;
    int u = (e.axis + 1) % 3, v = (e.axis + 2) % 3; // rows spanning the circle, in the angle's order
    drag->cA = (gViewDrawMatrix[u][0] * drag->p + gViewDrawMatrix[u][1] * drag->q) * e.radius;
    drag->cB = (gViewDrawMatrix[v][0] * drag->p + gViewDrawMatrix[v][1] * drag->q) * e.radius;
    drag->current = e.angle;
    drag->lastOffset = edgePerpendicularOffset(*drag, a[0], a[1]);
    saveDrawingMatrix(drag->base);
    saveDrawingMatrix(drag->previous);
}

// The base turned about the edge's axis to put the edge at angle theta; corners projected
// and marked.
static void turnBaseTo(const EdgeDrag& drag, double theta)
{
    double rotation[3][3];
    const ClipBoxEdge& e = gClipBoxEdgeRecords[drag.edge];
    axisRotationMatrix(theta - e.angle, e.axis, rotation);
    setDrawMatrixToProduct(drag.base, rotation);
    projectClipBoxCorners();
    markClipBoxEdges();
}

// The drawing matrix of the outline on the screen back in place, corners projected and marked.
static void restorePreviousTurn(const EdgeDrag& drag)
{
    restoreDrawingMatrix(drag.previous);
    projectClipBoxCorners();
    markClipBoxEdges();
}

// The edge's offset under the current projection (its first corner's window point).
static double currentEdgeOffset(const EdgeDrag& drag)
{
    const double* a = gClipBoxCornerRecords[gClipBoxEdgeRecords[drag.edge].first].window;
    return edgePerpendicularOffset(drag, a[0], a[1]);
}

// +1 when a small turn forward moves the edge toward the cursor's offset t, else -1 (also
// when the turned edge is no longer shown).
static int probeEdgeDragDirection(const EdgeDrag& drag, double t)
{
    turnBaseTo(drag, drag.current + 0.01);
    int direction = -1;
    if (gClipBoxEdgeRecords[drag.edge].shown) {
        double probe = currentEdgeOffset(drag);
        if ((drag.lastOffset - t) * (drag.lastOffset - probe) > 0.0)
            direction = 1;
    }
    restorePreviousTurn(drag);
    return direction;
}

bool acceptEdgeAngleStep(double current, double theta, int direction, double* step)
{
    if (current < kPi / 2.0 && theta > 1.5 * kPi)
        current += 2.0 * kPi;
    else if (current > 1.5 * kPi && theta < kPi / 2.0)
        theta += 2.0 * kPi;
    double delta = theta - current;
    *step = std::fabs(delta);
    return ((delta > 0.0 && direction > 0) || (delta < 0.0 && direction < 0)) && *step < kEdgeStepLimit;
}

bool tryEdgeAngle(EdgeDrag* drag, double theta, double t)
{
    turnBaseTo(*drag, theta);
    if (gClipBoxEdgeRecords[drag->edge].shown && std::fabs(currentEdgeOffset(*drag) - t) <= kOffsetTolerance)
        return true;
    restorePreviousTurn(*drag);
    return false;
}

// Up to two angles for one value of sin theta, each kept when its step is accepted.
static void addEdgeAngleCandidates(const EdgeDrag& drag, double sine, int direction, double angles[4],
                                   double steps[4], int* count)
{
    if (std::fabs(sine) > 1.0)
        return;
    double theta1 = std::asin(sine);
    if (theta1 < 0.0)
        theta1 += 2.0 * kPi;
    double theta2 = theta1 <= kPi ? kPi - theta1 : 3.0 * kPi - theta1;
    for (double theta : {theta1, theta2}) {
        double step;
        if (acceptEdgeAngleStep(drag.current, theta, direction, &step)) {
            angles[*count] = theta;
            steps[*count] = step;
            (*count)++;
        }
    }
}

// Orders the candidates by step, smallest first (a Shell sort with halving gaps).
static void sortEdgeAngleCandidates(double angles[4], double steps[4], int count)
{
    for (int gap = count / 2; gap >= 1; gap /= 2)
        for (int i = gap; i < count; i++)
            for (int j = i; j >= gap && steps[j - gap] > steps[j]; j -= gap) {
                std::swap(steps[j], steps[j - gap]);
                std::swap(angles[j], angles[j - gap]);
            }
}

bool solveEdgeAngle(EdgeDrag* drag, double t, double* theta)
{
    int direction = probeEdgeDragDirection(*drag, t);
    double length = drag->cA * drag->cA + drag->cB * drag->cB;
    double d = length - t * t;
    if (d < -1e-6 || length <= 0.0)
        return false;
    double sines[2];
    int sineCount;
    if (std::fabs(d) < 1e-6) {
        sines[0] = drag->cB * t / length;
        sineCount = 1;
    } else {
        double w = std::sqrt(d);
        sines[0] = (drag->cB * t - drag->cA * w) / length;
        sines[1] = (drag->cB * t + drag->cA * w) / length;
        sineCount = 2;
    }
    double angles[4], steps[4];
    int count = 0;
    for (int i = 0; i < sineCount; i++)
        addEdgeAngleCandidates(*drag, sines[i], direction, angles, steps, &count);
    sortEdgeAngleCandidates(angles, steps, count);
    for (int i = 0; i < count; i++)
        if (tryEdgeAngle(drag, angles[i], t)) {
            *theta = angles[i];
            return true;
        }
    return false;
}

void dragClipBoxEdge(EdgeDrag* drag, PackedPoint cursor)
{
    double t = edgePerpendicularOffset(*drag, packedPointX(cursor), packedPointY(cursor));
    if (t < -drag->reach || t > drag->reach)
        return;
    double theta;
    if (!solveEdgeAngle(drag, t, &theta))
        return;
    double turned[3][3];
    saveDrawingMatrix(turned);
    restorePreviousTurn(*drag); // erase the outline as it stands
    drawClipBoxOutline(false);
    restoreDrawingMatrix(turned);
    projectClipBoxCorners();
    markClipBoxEdges();
    if (theta > 2.0 * kPi)
        theta -= 2.0 * kPi;
    drag->current = theta;
    drag->lastOffset = t;
    saveDrawingMatrix(drag->previous);
    drawClipBoxOutline(false);
}

// The view after a drag that turned the drawing matrix: rotation and angles from it, the
// picture redrawn with the box over it.
static void applyEdgeDragToView()
{
    if (isEducationalViewActive())
        recoverAuxRotation();
    else
        recoverRotationFromDrawMatrix();
    rotationToViewAngles(isEducationalViewActive() ? gAuxRotation : gViewRotation, gViewAngles);
    refreshViewAfterZoom(1, 1);
    drawBoxToolOverlay();
    refreshPanelValuesAndTrackball();
}

bool clickClipBoxMode()
{
    PackedPoint press = getCursorInHoverWindow();
    int edge = findClipBoxEdgeAtCursor(press);
    if (edge < 0)
        return false;
    EdgeDrag drag;
    prepareEdgeDrag(edge, &drag);
    drawClipBoxOutline(false);
    PackedPoint last = press;
    while (isMouseButtonDown()) {
        PackedPoint cursor = pollCursorPointIn(gMainViewWindow);
        if (packedPointsEqual(cursor, last))
            continue;
        last = cursor;
        dragClipBoxEdge(&drag, cursor);
    }
    if (packedPointsEqual(last, press))
        return true;
    applyEdgeDragToView();
    return true;
}

void endClipBoxMode()
{
    gBoxToolState = 0;
    presentMainViewBuffer();
    clearInputPanels();
}

// ---- Face point tool ------------------------------------------------------------------------

void enterFacePointMode()
{
    gLastOperationCode = kEditModeClipBox;
    setCoordinatePanelForModeService(kEditModeClipBox);
    buildAndMarkClipBox(true);
    drawClipBoxEdges();
    gFacePointMarker.face = -1;
    PackedPoint centre;
    makePackedPoint(truncatePixel(gClipBoxCentrePixel[0]), truncatePixel(gClipBoxCentrePixel[1]), &centre);
    drawFacePointMarker(centre, 0);
}

// The window point (x, y) of corner k of face f.
static void faceCornerPixel(int f, int k, double out[2])
{
    const double* w = gClipBoxCornerRecords[clipBoxFaceCorner(f, k)].window;
    out[0] = w[0];
    out[1] = w[1];
}

static double cross2(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

// The face parameters of point (x, y) on face f: true when the face holds it.
static bool faceHoldsPoint(int f, double x, double y, double* v, double* u)
{
    double c0[2], c1[2], c2[2];
    faceCornerPixel(f, 0, c0);
    faceCornerPixel(f, 1, c1);
    faceCornerPixel(f, 2, c2);
    double det = cross2(c0[0] - c1[0], c0[1] - c1[1], c1[0] - c2[0], c1[1] - c2[1]);
    if (std::fabs(det) < 1e-5)
        return false;
    *v = cross2(x - c2[0], y - c2[1], c1[0] - c2[0], c1[1] - c2[1]) / det;
    *u = cross2(c0[0] - c1[0], c0[1] - c1[1], x - c2[0], y - c2[1]) / det;
    return *v >= 0.0 && *v <= 1.0 && *u >= 0.0 && *u <= 1.0;
}

// The three lines of a marker: centre to m0, m1 to m2, m3 to m4 (drawing already begun).
static void drawMarkerLines(const PackedPoint m[5])
{
    selectLightGreyPen();
    movePortPen(truncatePixel(gClipBoxCentrePixel[0]), truncatePixel(gClipBoxCentrePixel[1]));
    drawPortLineToPoint(m[0]);
    movePortPenToPoint(m[1]);
    drawPortLineToPoint(m[2]);
    movePortPenToPoint(m[3]);
    drawPortLineToPoint(m[4]);
}

// A point between two window points: a x s + b x (1 - s), truncated.
static PackedPoint blendPixel(const double a[2], const double b[2], double s)
{
    PackedPoint out;
    makePackedPoint(truncatePixel(a[0] * s + b[0] * (1.0 - s)), truncatePixel(a[1] * s + b[1] * (1.0 - s)), &out);
    return out;
}

void drawFacePointMarker(PackedPoint point, int16_t choice)
{
    if (gMainViewWindow == kNoWindow)
        return;
    double x = packedPointX(point), y = packedPointY(point), v = 0.0, u = 0.0;
    int face = -1;
    for (int f = 0; f < kClipBoxFaceCount && face < 0; f++) {
        bool admitted = choice <= 1 ? gClipBoxFaceFront[f] != 0 : (choice == 2 ? gClipBoxFaceFront[f] == 0 : true);
        if (admitted && faceHoldsPoint(f, x, y, &v, &u))
            face = f;
    }
    if (face < 0)
        return;
    double c[4][2];
    for (int k = 0; k < 4; k++)
        faceCornerPixel(face, k, c[k]);
    PackedPoint m[5] = {point, blendPixel(c[0], c[1], v), blendPixel(c[3], c[2], v), blendPixel(c[1], c[2], u),
                        blendPixel(c[0], c[3], u)};
    beginWindowDrawing(gMainViewWindow, kBracketXor);
    if (choice != 0 && gFacePointMarker.face >= 0)
        drawMarkerLines(gFacePointMarker.points); // erase the previous marker
    drawMarkerLines(m);
    endWindowDrawing();
    std::memcpy(gFacePointMarker.points, m, sizeof m);
    gFacePointMarker.face = (int16_t)face;
    gFacePointMarker.v = v;
    gFacePointMarker.u = u;
}

void clickFacePointMode()
{
    if (takeDoubleClick()) {
        lookAtFacePoint();
        return;
    }
    PackedPoint last = getCursorInHoverWindow();
    if (!packedPointsEqual(last, gFacePointMarker.points[0]))
        drawFacePointMarker(last, isKeyDown(kKeyAlt) ? 2 : 1);
    while (isMouseButtonDown()) {
        PackedPoint cursor = pollCursorPointIn(gMainViewWindow);
        if (packedPointsEqual(cursor, last) || packedPointsEqual(cursor, gFacePointMarker.points[0]))
            continue;
        last = cursor;
        drawFacePointMarker(cursor, isKeyDown(kKeyAlt) ? 2 : 1);
    }
}

// The model point of the marker minus the box centre.
static void facePointDirection(double d[3])
{
    int f = gFacePointMarker.face;
    double v = gFacePointMarker.v, u = gFacePointMarker.u;
    for (int i = 0; i < 3; i++) {
        double c0 = gClipBoxCornerRecords[clipBoxFaceCorner(f, 0)].model[i];
        double c1 = gClipBoxCornerRecords[clipBoxFaceCorner(f, 1)].model[i];
        double c2 = gClipBoxCornerRecords[clipBoxFaceCorner(f, 2)].model[i];
        double c3 = gClipBoxCornerRecords[clipBoxFaceCorner(f, 3)].model[i];
        d[i] = (c0 * v + c1 * (1.0 - v)) * u + (c3 * v + c2 * (1.0 - v)) * (1.0 - u) - gClipBoxCentre[i];
    }
}

void lookAtFacePoint()
{
    if (gFacePointMarker.face < 0)
        return;
    double d[3];
    facePointDirection(d);
    double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    double h = std::sqrt(d[0] * d[0] + d[2] * d[2]);
    bool educational = isEducationalViewActive();
    double (*rotation)[3] = educational ? gAuxRotation : gViewRotation;
    double psi, phi;
    if (h < 1e-6 || length <= 0.0) {
        psi = 0.0;
        phi = d[1] >= 0.0 ? 1.5 * kPi : kPi / 2.0;
    } else {
        psi = safeAcos(d[2] / h);
        if (d[0] > 0.0)
            psi = 2.0 * kPi - psi;
        double angles[3] = {0.0, psi * 57.29577951, 0.0};
        anglesToRotationMatrix(angles, rotation);
        double e[3] = {0.0, 0.0, 0.0};
        if (educational)
            modelToAuxViewAxes(d, e, 3);
        else
            modelToViewAxes(d, e, 3);
        phi = safeAcos(e[2] / length);
        if (e[1] < 0.0)
            phi = 2.0 * kPi - phi;
    }
    double turn[3][3], tilt[3][3];
    axisRotationMatrix(psi, 1, turn);
    restoreViewRotation(turn);
    axisRotationMatrix(phi, 0, tilt);
    multiplyMatrix3InPlace(tilt, rotation);
    rotationToViewAngles(rotation, gViewAngles);
    roundAnglesToTenthDegree(gViewAngles);
    anglesToRotationMatrix(gViewAngles, rotation);
    redrawViewAfterTurn();
    buildAndMarkClipBox(true);
    drawClipBoxEdges();
    refreshPanelValuesAndTrackball();
    gFacePointMarker.face = -1;
    PackedPoint centre;
    makePackedPoint(truncatePixel(gClipBoxCentrePixel[0]), truncatePixel(gClipBoxCentrePixel[1]), &centre);
    drawFacePointMarker(centre, 0);
}

void endFacePointMode()
{
    gBoxToolState = 0;
    gFacePointMarker.face = -1;
    if (isEducationalViewActive())
        applyZoom3dToViewMatrix();
    else
        redrawViewAfterTurn();
    clearInputPanels();
}

// ---- Overlay ----------------------------------------------------------------------------------

void drawBoxToolOverlay()
{
    if (gEditMode != kEditModeClipBox || gBoxToolState == 0)
        return;
    buildAndMarkClipBox(gBoxToolState == 2);
    if (gBoxToolState == 1) {
        drawClipBoxOutline(true);
        return;
    }
    drawClipBoxEdges();
    if (gFacePointMarker.face >= 0) {
        PackedPoint point = gFacePointMarker.points[0];
        gFacePointMarker.face = -1;
        drawFacePointMarker(point, 0);
    }
}
