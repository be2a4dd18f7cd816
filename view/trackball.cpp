// The virtual trackball. Rotations are 3 x 3 in the row-vector convention of the view
// (rows model axes, columns screen x right, y up, depth toward the viewer): a model vector
// times the matrix gives its screen components. A drag always turns from its anchor (the
// first point) to the current cursor, applied to the orientation at the press, so the
// result does not depend on the speed of the mouse.
#include "view/trackball.h"

#include <cmath>
#include <cstring>

#include "core/defaults.h"
#include "core/edit_modes.h"
#include "core/services.h"
#include "core/tables.h"
#include "model/mesh_objects.h"
#include "platform/gdi.h"
#include "platform/image.h"
#include "platform/resource.h"
#include "shell/windows.h"
#include "shell/drawing_port.h"
#include "view/drawing_primitives.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/shaded_pictures_settings.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

PlatRect gTrackballRect = {0, 0, 84, 80};
PlatRect gTrackballInnerRect = {2, 2, 82, 78};
uint8_t gTrackballDragBusy = 0;
PackedPoint gTriadCentre = 0;
int16_t gTriadHalfSize = 0;
uint8_t gTrackballStripOn = 0;
uint8_t gGreenhouseSheetOpen = 0;
int16_t gBoxToolState = 0;

const double kTrackballCubeCorners[8][3] = {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1},
                                            {1, 1, -1},   {-1, 1, 1},  {1, -1, 1},  {1, 1, 1}};
const int16_t kTrackballCubeEdges[12][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 4}, {2, 4}, {2, 5},
                                            {3, 5}, {3, 6}, {1, 6}, {7, 4}, {7, 5}, {7, 6}};
const double kAxisTriadPoints[11][3] = {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1},
                                        {1, 1, -1},   {-1, 1, 1},  {1, -1, 1},  {1, 1, 1},
                                        {2, -1, -1},  {-1, 2, -1}, {-1, -1, 2}};
const int16_t kAxisTriadEdges[12][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 4}, {2, 4}, {2, 5},
                                        {3, 5}, {3, 6}, {1, 6}, {7, 4}, {7, 5}, {7, 6}};

static const int16_t kDragModeId = 998;  // the mode id while a view drag runs
static const int16_t kCornerScale = 16;  // pixels per cube unit in the strip and the triad
static const int16_t kLabelScale = 18;   // pixels per unit to the axis labels

// ---- Small vector routines (always over all three components) --------------------------

static void crossVector(const double a[3], const double b[3], double out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

static double dotVector(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

static double vectorLength(const double v[3])
{
    return safeSqrt(dotVector(v, v));
}

// ---- Sphere arithmetic ------------------------------------------------------------------

void screenPointToSphere(PackedPoint point, PackedPoint centre, int16_t radius, double out[3])
{
    int16_t dx = (int16_t)(packedPointX(point) - packedPointX(centre));
    int16_t dy = (int16_t)(packedPointY(point) - packedPointY(centre));
    double r = radius != 0 ? (double)radius : 1.0;
    double x = dx / r;
    double y = -dy / r;
    double d = x * x + y * y;
    if (d < 1.0) {
        out[0] = x;
        out[1] = y;
        out[2] = safeSqrt(1.0 - d);
        return;
    }
    double l = safeSqrt(d);
    out[0] = x / l;
    out[1] = y / l;
    out[2] = 0.0;
}

bool isInsideTrackballSquare(PackedPoint point, PackedPoint centre, int16_t radius)
{
    int16_t dx = (int16_t)(packedPointX(point) - packedPointX(centre));
    int16_t dy = (int16_t)(packedPointY(point) - packedPointY(centre));
    return dx >= -radius && dx <= radius && dy >= -radius && dy <= radius;
}

int16_t trackballDistance(PackedPoint point, PackedPoint centre)
{
    double dx = (int16_t)(packedPointX(point) - packedPointX(centre));
    double dy = (int16_t)(packedPointY(point) - packedPointY(centre));
    return (int16_t)std::sqrt(dx * dx + dy * dy);
}

void rotationBetweenSpherePoints(double out[3][3], const double from[3], const double to[3])
{
    double n[3];
    crossVector(from, to, n);
    double s = vectorLength(n);
    double c = dotVector(from, to);
    if (s > 0.0) {
        n[0] /= s;
        n[1] /= s;
        n[2] /= s;
    } else {
        n[0] = n[1] = n[2] = 0.0;
    }
    double x = n[0], y = n[1], z = n[2], e = 1.0 - c;
    out[0][0] = e * x * x + c;
    out[0][1] = e * x * y + s * z;
    out[0][2] = e * x * z - s * y;
    out[1][0] = e * x * y - s * z;
    out[1][1] = e * y * y + c;
    out[1][2] = e * y * z + s * x;
    out[2][0] = e * x * z + s * y;
    out[2][1] = e * y * z - s * x;
    out[2][2] = e * z * z + c;
}

void trackballRotation(PackedPoint from, PackedPoint to, PackedPoint centre, int16_t radius,
                       double out[3][3])
{
    double a[3], b[3];
    screenPointToSphere(from, centre, radius, a);
    screenPointToSphere(to, centre, radius, b);
    rotationBetweenSpherePoints(out, a, b);
}

// ---- The strip's sphere picture ---------------------------------------------------------

// A lit grey ball on the face colour of the palette, drawn in code.
static int paintTrackballSphere(PlatImage* image)
{
    const double cx = image->width / 2.0, cy = image->height / 2.0;
    const double radius = 38.0;
    for (int32_t y = 0; y < image->height; y++) {
        for (int32_t x = 0; x < image->width; x++) {
            double dx = (x + 0.5 - cx) / radius, dy = (y + 0.5 - cy) / radius;
            double d = dx * dx + dy * dy;
            uint32_t colour = 0xD4D0C8;
            if (d <= 1.0) {
                double z = std::sqrt(1.0 - d);
                // Light from the upper left and in front.
                double lit = 0.35 * (-dx) + 0.45 * (-dy) + 0.82 * z;
                lit = lit < 0 ? 0 : lit;
                int level = 120 + (int)(120 * lit);
                level = level > 250 ? 250 : level;
                colour = (uint32_t)level << 16 | (uint32_t)level << 8 | (uint32_t)(level + 5 > 255 ? 255 : level + 5);
                if (d > 0.93)
                    colour = 0x808080; // the rim
            }
            image->pixels[y * image->stride + x] = colour;
        }
    }
    return 1;
}

static void registerTrackballPictures()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    static const PlatBitmapResource kPictures[] = {
        {kTrackballSphereBitmap, "TrackballSphere", 84, 83, nullptr, paintTrackballSphere},
    };
    platRegisterBitmapResources(kPictures, 1);
}

// ---- Pictures ---------------------------------------------------------------------------

// The rotation the strip shows: the auxiliary one while an educational window is current.
static double (*shownRotation())[3]
{
    return isEducationalViewActive() ? gAuxRotation : gViewRotation;
}

// Screen offsets and depth of a point under the rotation.
static void projectCubePoint(const double point[3], double (*rotation)[3], double* sx, double* sy,
                             double* depth)
{
    double x = 0, y = 0, z = 0;
    for (int k = 0; k < 3; k++) {
        x += point[k] * rotation[k][0];
        y += point[k] * rotation[k][1];
        z += point[k] * rotation[k][2];
    }
    *sx = x;
    *sy = -y;
    *depth = z;
}

void drawAxisLabel(int32_t x, int32_t y, int16_t index)
{
    static const char* const kLabels[5] = {"X", "Y", "Z", "U", "V"};
    if (index < 0 || index > 4)
        return;
    drawPortText(x, y, kLabels[index]);
}

// The two-pass cube drawing shared by the strip and the triad: hidden edges (those that
// touch the corner of least depth) first in grey, then the front edges; corner 0 gets a
// small square, drawn before the front edges when it is hidden.
struct CubeView {
    int32_t corner[11][2];  // pixels of the points
    int32_t label[3][2];    // pixels of the axis labels
    int hidden;             // the hidden corner
};

static void computeCubeView(PackedPoint centre, bool triad, CubeView* view)
{
    double (*rotation)[3] = shownRotation();
    int cx = packedPointX(centre), cy = packedPointY(centre);
    int count = triad ? 11 : 8;
    double leastDepth = 0;
    view->hidden = 0;
    for (int c = 0; c < count; c++) {
        const double* point = triad ? kAxisTriadPoints[c] : kTrackballCubeCorners[c];
        double sx, sy, depth;
        projectCubePoint(point, rotation, &sx, &sy, &depth);
        view->corner[c][0] = cx + (int32_t)(kCornerScale * sx);
        view->corner[c][1] = cy + (int32_t)(kCornerScale * sy);
        if (c < 8 && (c == 0 || depth < leastDepth)) {
            leastDepth = depth;
            view->hidden = c;
        }
    }
    for (int a = 0; a < 3; a++) {
        // The labels sit beyond the axis end corner (the cube) or the axis tip (the triad).
        const double* point = triad ? kAxisTriadPoints[8 + a] : kTrackballCubeCorners[a + 1];
        double sx, sy, depth;
        projectCubePoint(point, rotation, &sx, &sy, &depth);
        view->label[a][0] = cx + (int32_t)(kLabelScale * sx);
        view->label[a][1] = cy + (int32_t)(kLabelScale * sy);
    }
}

static void drawCubeEdge(const CubeView* view, int e)
{
    const int16_t* edge = kTrackballCubeEdges[e];
    movePortPen(view->corner[edge[0]][0], view->corner[edge[0]][1]);
    drawPortLineTo(view->corner[edge[1]][0], view->corner[edge[1]][1]);
}

static void fillCornerSquare(const CubeView* view)
{
    PlatRect square = {view->corner[0][0] - 2, view->corner[0][1] - 2, view->corner[0][0] + 2,
                       view->corner[0][1] + 2};
    fillPortRect(square);
}

// Draws the cube (and for the triad its axes) on the current port.
static void drawCubePasses(const CubeView* view, bool triad, bool whiteFront)
{
    bool drawn[12] = {};
    // Hidden edges in grey; an axis edge's label in black unless its end is the hidden corner.
    for (int e = 0; e < 12; e++) {
        const int16_t* edge = kTrackballCubeEdges[e];
        if (edge[0] != view->hidden && edge[1] != view->hidden)
            continue;
        selectGreyPenBrushText();
        drawCubeEdge(view, e);
        if (e < 3) {
            if (e + 1 != view->hidden) {
                selectBlackPen();
                setTextColourBlack();
            }
            drawAxisLabel(view->label[e][0], view->label[e][1], (int16_t)e);
        }
        drawn[e] = true;
    }
    bool squareFilled = false;
    if (drawn[0] && drawn[1] && drawn[2]) {
        selectGreyPenBrushText();
        fillCornerSquare(view);
        squareFilled = true;
    }
    if (triad) {
        // The three axes run on from the axis end corner to the tip, in black.
        selectBlackPen();
        for (int a = 0; a < 3; a++) {
            movePortPen(view->corner[a + 1][0], view->corner[a + 1][1]);
            drawPortLineTo(view->corner[8 + a][0], view->corner[8 + a][1]);
        }
    }
    for (int e = 0; e < 12; e++) {
        if (drawn[e])
            continue;
        if (whiteFront) {
            selectWhitePen();
            setTextColourWhite();
        } else {
            selectBlackPenBrushText();
        }
        drawCubeEdge(view, e);
        if (e < 3)
            drawAxisLabel(view->label[e][0], view->label[e][1], (int16_t)e);
    }
    if (!squareFilled) {
        if (whiteFront)
            selectWhitePenBrush();
        else
            selectBlackPenBrushText();
        fillCornerSquare(view);
    }
}

void drawTrackballCube(PackedPoint centre, int16_t radius)
{
    (void)radius; // the picture does not depend on it
    if (gTrackballWindow == kNoWindow)
        return;
    registerTrackballPictures();
    CubeView view;
    computeCubeView(centre, false, &view);
    setPortToWindow(gTrackballWindow);
    GdiHandle sphere = platLoadBitmap(kTrackballSphereBitmap);
    if (sphere) {
        blitBitmapAt(gPortDC, sphere, 0, 0);
        platDeleteObject(sphere);
    }
    GdiHandle savedClip = savePortClip();
    clipPortToRect(gTrackballRect);
    selectFontArial13();
    bool facePointTool = gEditMode == kEditModeClipBox && gBoxToolState == 2;
    drawCubePasses(&view, false, facePointTool);
    if (facePointTool) {
        // The face point tool's arrow across the ball.
        static const int16_t kArrow[7][2] = {{-18, -3}, {10, -3}, {10, -8}, {18, 0},
                                             {10, 8},   {10, 3},  {-18, 3}};
        PlatPoint arrow[7];
        int cx = packedPointX(centre), cy = packedPointY(centre);
        for (int i = 0; i < 7; i++)
            arrow[i] = PlatPoint{cx + kArrow[i][0], cy + kArrow[i][1]};
        selectBlackPenBrushText();
        fillPortPolygon(arrow, 7);
    }
    selectFontArial18();
    restorePortClip(savedClip);
    releasePort(gTrackballWindow);
}

void drawTrackballCircle()
{
    if (gGreenhouseSheetOpen || gTrackballWindow == kNoWindow)
        return;
    int picture = getToolButtonPicture(kTrackballButton);
    if (picture == 0 || picture == 1)
        return;
    platGetClientRect(gTrackballWindow, &gTrackballRect);
    gTrackballInnerRect = {gTrackballRect.left + 2, gTrackballRect.top + 2,
                           gTrackballRect.right - 2, gTrackballRect.bottom - 2};
    PackedPoint centre;
    makePackedPoint((gTrackballRect.left + gTrackballRect.right) / 2,
                    (gTrackballRect.top + gTrackballRect.bottom) / 2, &centre);
    int16_t radius = (int16_t)((gTrackballRect.right - gTrackballRect.left) / 2 - 1);
    drawTrackballCube(centre, radius);
}

void drawAxisTriad(WindowHandle window)
{
    if (window == kNoWindow)
        return;
    CubeView view;
    computeCubeView(gTriadCentre, true, &view);
    setPortToWindow(window);
    GdiHandle savedClip = savePortClip();
    clipPortToRect(getWindowDrawArea(window));
    selectFontArial13();
    drawCubePasses(&view, true, false);
    selectFontArial18();
    restorePortClip(savedClip);
    releasePort(window);
}

// ---- Drags ------------------------------------------------------------------------------

void drawRotationPreview()
{
    applyZoom2dToViewMatrix();
    setGlPixelOrtho();
    if (gInstantUpdateOn) {
        bool smallLineModel = gGeometricKind == 1 && gElementCount < 20;
        if (!smallLineModel)
            gInstantUpdateActive = 1;
        refreshViewAfterZoom(1, 1);
        gInstantUpdateActive = 0;
        return;
    }
    if (gMainViewWindow == kNoWindow)
        return;
    beginWindowDrawing(gMainViewWindow, kBracketXor);
    selectPinkPen();
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* curve = gCurveTable[c];
        if (curve == nullptr || !curve->visible || !curve->active || !isCurveShown(curve))
            continue;
        for (const CurveRecord* segment = curve; segment != nullptr; segment = segment->next)
            drawCurveGeometry(segment);
    }
    endWindowDrawing();
}

// One step of a drag: back to the orientation at the press, then turned from the anchor
// to the cursor on a ball that grows to the cursor when it leaves it.
static void turnFromAnchor(double (*rotation)[3], const double start[3][3], PackedPoint anchor,
                           PackedPoint cursor, PackedPoint centre, int16_t radius)
{
    int16_t d = trackballDistance(cursor, centre);
    int16_t ball = d < radius ? radius : d;
    double turn[3][3];
    trackballRotation(anchor, cursor, centre, ball, turn);
    std::memcpy(rotation, start, sizeof(double) * 9);
    multiplyMatrix3InPlace(turn, rotation);
}

// The strip's centre and radius from its inner rectangle.
static void stripCentre(PackedPoint* centre, int16_t* radius)
{
    makePackedPoint((gTrackballInnerRect.left + gTrackballInnerRect.right) / 2,
                    (gTrackballInnerRect.top + gTrackballInnerRect.bottom) / 2, centre);
    *radius = (int16_t)((gTrackballInnerRect.right - gTrackballInnerRect.left) / 2);
}

void dragTrackballStrip(uint8_t drag)
{
    bool boxTool = gEditMode == kEditModeClipBox;
    if (!drag) {
        // The paint: only the picture (the button's state is not touched, which would ask
        // for another paint).
        drawTrackballCircle();
        return;
    }
    if (gGreenhouseSheetOpen || gTrackballDragBusy)
        return;
    gTrackballDragBusy = 1;
    setCoordinatePanelForModeService(kEditModeClipBox);
    if (gTrackballWindow != kNoWindow) {
        platGetClientRect(gTrackballWindow, &gTrackballRect);
        gTrackballInnerRect = {gTrackballRect.left + 2, gTrackballRect.top + 2,
                               gTrackballRect.right - 2, gTrackballRect.bottom - 2};
    }
    PackedPoint centre;
    int16_t radius;
    stripCentre(&centre, &radius);
    pollEventsTrackCursor();
    WindowHandle window = gHoverWindow != kNoWindow ? gHoverWindow : gTrackballWindow;
    PackedPoint cursor = getCursorInWindow(window);
    bool started = isInsideTrackballSquare(cursor, centre, radius);
    PackedPoint anchor = cursor, last = cursor;
    bool educational = isEducationalViewActive();
    double (*rotation)[3] = educational ? gAuxRotation : gViewRotation;
    double start[3][3];
    std::memcpy(start, rotation, sizeof start);
    if (!boxTool)
        setToolButtonPicture(kTrackballButton, 4);
    if (!educational)
        drawRotationPreview();
    while (isMouseButtonDown()) {
        cursor = pollCursorPointIn(window);
        if (!started) {
            anchor = last = cursor;
            started = true;
        }
        if (packedPointsEqual(cursor, last))
            continue;
        if (!educational)
            drawRotationPreview(); // erase
        turnFromAnchor(rotation, start, anchor, cursor, centre, radius);
        drawTrackballCube(centre, radius);
        rotationToViewAngles(rotation, gViewAngles);
        redrawInputPanelValues();
        if (!educational)
            drawRotationPreview();
        last = cursor;
    }
    if (started) {
        if (!educational)
            drawRotationPreview(); // the last preview goes before the full picture
        refreshViewAfterZoom(1, 1);
    }
    if (!boxTool)
        setToolButtonPicture(kTrackballButton, 2);
    gTrackballDragBusy = 0;
}

void dragTrackballInView()
{
    if (gMainViewWindow == kNoWindow)
        return;
    setCoordinatePanelForModeService(kEditModeClipBox);
    PackedPoint stripCentrePoint;
    int16_t stripRadius;
    stripCentre(&stripCentrePoint, &stripRadius);
    int16_t savedModeId = gCurrentModeId;
    gCurrentModeId = kDragModeId;
    double middle[3] = {0, 0, 0}, size = 0;
    computeShownObjectBox(middle, &size);
    int32_t pixel[2];
    projectPointToWindow(middle, pixel);
    PackedPoint centre;
    makePackedPoint(pixel[0], pixel[1], &centre);
    int16_t radius = (int16_t)(size * gZoomScale2d);
    if (radius < 1)
        radius = 1;
    PackedPoint cursor = pollCursorInHoverWindow();
    bool started = isInsideTrackballSquare(cursor, centre, radius);
    PackedPoint anchor = cursor, last = cursor;
    double start[3][3];
    std::memcpy(start, gViewRotation, sizeof start);
    drawRotationPreview();
    while (isMouseButtonDown()) {
        cursor = pollCursorPointIn(gMainViewWindow);
        if (!started) {
            anchor = last = cursor;
            started = true;
        }
        if (packedPointsEqual(cursor, last))
            continue;
        redrawCursorMarker();
        gCurrentModeId = kDragModeId;
        drawRotationPreview(); // erase
        turnFromAnchor(gViewRotation, start, anchor, cursor, centre, radius);
        drawTrackballCube(stripCentrePoint, stripRadius);
        rotationToViewAngles(gViewRotation, gViewAngles);
        redrawInputPanelValues();
        drawRotationPreview();
        last = cursor;
    }
    gCurrentModeId = savedModeId;
    if (started) {
        drawRotationPreview();
        refreshViewAfterZoom(1, 1);
    }
}

void placeAxisTriadByDrag()
{
    if (gMainViewWindow == kNoWindow || gGreenhouseSheetOpen)
        return;
    PlatRect strip = gTrackballRect;
    if (gTrackballWindow != kNoWindow)
        platGetClientRect(gTrackballWindow, &strip);
    gTriadHalfSize = (int16_t)((strip.right - strip.left) / 2 - 1);
    gTrackballStripOn = 0;
    PackedPoint last = getCursorInHoverWindow();
    PlatRect area = getWindowDrawArea(gMainViewWindow);
    bool inside = false;
    PackedPoint place = 0;
    while (isMouseButtonDown()) {
        pollEventsTrackCursor();
        if (isEducationalViewActive() || gHoverWindow != gMainViewWindow)
            continue;
        PackedPoint cursor = getCursorInWindow(gMainViewWindow);
        if (packedPointsEqual(cursor, last))
            continue;
        last = cursor;
        inside = isPointInRect(area, cursor);
        if (inside) {
            presentMainViewBuffer();
            gTriadCentre = cursor;
            place = cursor;
            drawAxisTriad(gMainViewWindow);
        }
    }
    presentMainViewBuffer();
    if (inside) {
        gTriadCentre = place;
        drawAxisTriad(gMainViewWindow);
        gTrackballStripOn = 1;
    }
}
