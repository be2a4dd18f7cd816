// Marker symbols on the port and in the OpenGL frame, their picking twin, and the
// background gaps of curves at their nodes.
#include "view/projection.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <cmath>

#include "core/defaults.h"
#include "core/vector_math.h"
#include "shell/drawing_port.h"
#include "view/drawing_primitives.h"
#include "view/gl_picture.h"
#include "view/view_state.h"

// Whether the pixel lies inside gDrawRect, its four edges included.
static bool isInsideDrawRect(int32_t x, int32_t y)
{
    return x >= gDrawRect.left && x <= gDrawRect.right && y >= gDrawRect.top && y <= gDrawRect.bottom;
}

// The background colour: white on a white background, black on a black one.
static PlatColour backgroundColour()
{
    return isWhiteBackground() ? platRgb(255, 255, 255) : platRgb(0, 0, 0);
}

static PlatRect makeRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    PlatRect rect;
    setRectShorts(&rect, left, top, right, bottom);
    return rect;
}

static void portLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int32_t a[2] = {x1, y1}, b[2] = {x2, y2};
    drawWindowLine(a, b);
}

// Marker size of s pixels, scaled by the printer scale while printing.
static int32_t markerSize(int32_t s)
{
    if (gDrawTarget == kDrawTargetPrinter)
        return (int32_t)(s * gPrinterScale);
    return s;
}

void drawMarkerSymbol(const int32_t p[2], int16_t kind)
{
    int32_t x = p[0], y = p[1];
    if (!isInsideDrawRect(x, y))
        return;
    int32_t s1 = markerSize(1), s2 = markerSize(2), s3 = markerSize(3), s4 = markerSize(4),
            s5 = markerSize(5);
    switch (kind) {
    case 1:
    case 10:
        fillPortRect(makeRect(x - s1, y - s1, x + s2, y + s2));
        break;
    case 2:
        framePortRect(makeRect(x - s1, y - s1, x + s2, y + s2));
        setPortPixelClipped((int16_t)x, (int16_t)y, backgroundColour());
        break;
    case 3:
        portLine(x - s2, y - s2, x + s3, y + s3);
        portLine(x + s2, y - s2, x - s3, y + s3);
        break;
    case 4:
        portLine(x - s3, y - s3, x + s4, y + s4);
        portLine(x + s3, y - s3, x - s4, y + s4);
        break;
    case 5:
        drawPortEllipse(makeRect(x - s4, y - s4, x + s5, y + s5));
        break;
    case 6:
        drawPortEllipse(makeRect(x - s3, y - s3, x + s4, y + s4));
        break;
    case 7:
        fillPortRect(makeRect(x - s2, y - s2, x + s3, y + s3));
        break;
    case 8:
        framePortRect(makeRect(x - s2, y - s2, x + s3, y + s3));
        break;
    case 9:
        drawPortEllipse(makeRect(x - s1, y - s1, x + s2, y + s2));
        break;
    case 11:
        drawPortEllipse(makeRect(x - s2, y - s2, x + s2, y + s2));
        break;
    case 12:
        fillPortEllipse(makeRect(x - s4, y - s4, x + s5, y + s5));
        break;
    case 13:
        fillPortEllipse(makeRect(x - s3, y - s3, x + s4, y + s4));
        break;
    case 14:
        fillPortEllipse(makeRect(x - s2, y - s2, x + s2, y + s2));
        break;
    case 15:
        framePortRect(makeRect(x - 7, y - 7, x + 8, y + 8));
        break;
    default:
        break;
    }
}

// ---- OpenGL markers ------------------------------------------------------------------------

// Window x, y (y downward) and depth of a model point through the saved OpenGL matrices.
static void projectForGlMarker(const double p[3], double window[3])
{
    double q[3];
    for (int i = 0; i < 3; i++)
        q[i] = gModelShiftedToCentre ? p[i] : p[i] - gViewCentre[i];
    GLint viewport[4] = {gGlViewport[0], gGlViewport[1], gGlViewport[2], gGlViewport[3]};
    window[0] = window[1] = window[2] = 0.0;
    gluProject(q[0], q[1], q[2], gGlModelView, gGlProjection, viewport, &window[0], &window[1],
               &window[2]);
    window[1] = gViewPixelHeight - window[1];
}

// Emits the vertex of window point (x, y downward) at the depth, unprojected into the
// coordinates the frame draws in.
static void glMarkerVertex(double x, double y, double depth)
{
    GLint viewport[4] = {gGlViewport[0], gGlViewport[1], gGlViewport[2], gGlViewport[3]};
    double m[3] = {0.0, 0.0, 0.0};
    gluUnProject(x, gViewPixelHeight - y, depth, gGlModelView, gGlProjection, viewport, &m[0],
                 &m[1], &m[2]);
    glVertex3d(m[0], m[1], m[2]);
}

// The square x-a..x+b, y-a..y+b as a quad or a line loop.
static void glMarkerSquare(GLenum mode, double x, double y, double z, double a, double b)
{
    glBegin(mode);
    glMarkerVertex(x - a, y - a, z);
    glMarkerVertex(x + b, y - a, z);
    glMarkerVertex(x + b, y + b, z);
    glMarkerVertex(x - a, y + b, z);
    glEnd();
}

// The two diagonals of the square x-a..x+a.
static void glMarkerCross(double x, double y, double z, double a)
{
    glBegin(GL_LINES);
    glMarkerVertex(x - a, y - a, z);
    glMarkerVertex(x + a, y + a, z);
    glMarkerVertex(x + a, y - a, z);
    glMarkerVertex(x - a, y + a, z);
    glEnd();
}

// A closed line of n segments (or a filled polygon of n vertices) of radius r from angle 0.
static void glMarkerCircle(GLenum mode, double x, double y, double z, double r, int n)
{
    glBegin(mode);
    int last = mode == GL_POLYGON ? n - 1 : n;
    for (int i = 0; i <= last; i++) {
        double angle = 2.0 * M_PI * i / n;
        glMarkerVertex(x + r * std::cos(angle), y + r * std::sin(angle), z);
    }
    glEnd();
}

void drawMarkerSymbolGl(const double p[3], int16_t kind)
{
    double w[3];
    projectForGlMarker(p, w);
    if (w[0] < gDrawRect.left || w[0] > gDrawRect.right || w[1] < gDrawRect.top ||
        w[1] > gDrawRect.bottom)
        return;
    double t1 = 1, t2 = 2, t3 = 4;
    double x = w[0] - 1.0, y = w[1], z = w[2];
    if (isPointOnGridPlane(p)) {
        t2 = 3;
        t3 = 5;
        x = w[0] - 1.5;
    }
    const double t6 = 6; // the fixed size, on and off a grid plane
    switch (kind) {
    case 1:
    case 10: glMarkerSquare(GL_QUADS, x, y, z, t1, t2); break;
    case 2: glMarkerSquare(GL_LINE_LOOP, x, y, z, t1, t2); break;
    case 3: glMarkerCross(x, y, z, t3); break;
    case 4: glMarkerCross(x, y, z, t6); break;
    case 5: glMarkerCircle(GL_LINE_STRIP, x, y, z, t6, 8); break;
    case 6: glMarkerCircle(GL_LINE_STRIP, x, y, z, t3, 8); break;
    case 7: glMarkerSquare(GL_QUADS, x, y, z, t2, t3); break;
    case 8: glMarkerSquare(GL_LINE_LOOP, x, y, z, t2, t3); break;
    case 9: glMarkerCircle(GL_LINE_STRIP, x, y, z, t1, 6); break;
    case 11: glMarkerCircle(GL_LINE_STRIP, x, y, z, t2, 6); break;
    case 12: glMarkerCircle(GL_POLYGON, x, y, z, t6, 8); break;
    case 13: glMarkerCircle(GL_POLYGON, x, y, z, t3, 8); break;
    case 16: glMarkerSquare(GL_QUADS, x, y, z, t1, t1); break;
    default: break; // 14 and 15 have no OpenGL form
    }
}

void drawMarkerAtModelPoint(const double p[3], int16_t kind)
{
    if (gOpenGlView && gDrawTarget != kDrawTargetPrinter) {
        drawMarkerSymbolGl(p, kind);
        return;
    }
    int32_t w[2];
    projectPointToWindow(p, w);
    drawMarkerSymbol(w, kind);
}

void drawKeyPointMarker(const PointRecord* point)
{
    if (point != nullptr)
        drawMarkerAtModelPoint(point->pos, 2);
}

// Whether the pick point lies in the rectangle, left and top inside, right and bottom out.
static bool isPickInside(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    int32_t px = packedPointX(gPickCursorPoint), py = packedPointY(gPickCursorPoint);
    return px >= left && px < right && py >= top && py < bottom;
}

static void measureSide(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int32_t a[2] = {x1, y1}, b[2] = {x2, y2};
    pickTestScreenSegment(a, b);
}

bool measureMarkerToPick(const int32_t p[2], int16_t kind)
{
    int32_t x = p[0], y = p[1];
    if (!isInsideDrawRect(x, y))
        return false;
    bool hit = false;
    switch (kind) {
    case 1: hit = isPickInside(x - 1, y - 1, x + 2, y + 2); break;
    case 5: hit = isPickInside(x - 4, y - 4, x + 5, y + 5); break;
    case 6: hit = isPickInside(x - 3, y - 3, x + 4, y + 4); break;
    case 2:
        measureSide(x + 2, y + 2, x - 1, y + 2);
        measureSide(x + 2, y - 1, x - 1, y - 1);
        measureSide(x + 2, y + 2, x + 2, y - 1);
        measureSide(x - 1, y + 2, x - 1, y - 1);
        return false;
    case 3:
        measureSide(x - 1, y - 1, x + 1, y + 1);
        measureSide(x + 1, y - 1, x - 1, y + 1);
        return false;
    case 4:
        measureSide(x - 3, y - 3, x + 3, y + 3);
        measureSide(x + 3, y - 3, x - 3, y + 3);
        return false;
    default:
        return false;
    }
    if (hit)
        gPickDistance = 0;
    return hit;
}

// ---- Gaps ----------------------------------------------------------------------------------

bool isPixelDrawnInside(int16_t x, int16_t y, PlatRect rect)
{
    if (x <= rect.left || x >= rect.right || y <= rect.top || y >= rect.bottom)
        return false;
    return isPortPixelForeground(x, y);
}

// Punches the gap of one node: the nine pixels around it in a fixed order, each drawn
// pixel inside the rectangle set to the background; the node is done at the first pixel
// that does not qualify once more than one has been set.
static void punchNodeGap(const double screen[3])
{
    static const int8_t kOffsets[9][2] = {{0, 0},  {1, 0},  {-1, 0}, {0, 1},  {0, -1},
                                          {1, 1},  {-1, 1}, {1, -1}, {-1, -1}};
    int32_t x = (int32_t)screen[0], y = (int32_t)screen[1];
    PlatColour background = backgroundColour();
    int set = 0;
    for (int i = 0; i < 9; i++) {
        int16_t px = (int16_t)(x + kOffsets[i][0]), py = (int16_t)(y + kOffsets[i][1]);
        if (isPixelDrawnInside(px, py, gDrawRect)) {
            setPortPixelClipped(px, py, background);
            set++;
        } else if (set > 1) {
            return;
        }
    }
}

void drawCurveNodeGaps(const CurveRecord* curve, int16_t start)
{
    if (curve == nullptr || curve->nodes == nullptr)
        return;
    int last = curve->next != nullptr ? curve->nodeCount - 1 : curve->nodeCount - 2;
    if (gUseOpenGl) {
        glColor3d(1.0, 1.0, 1.0);
        for (int k = start; k <= last; k++)
            drawMarkerSymbolGl(curve->nodes[k]->pos, 1);
        glColor3d(0.0, 0.0, 0.0);
        return;
    }
    for (int k = start; k <= last; k++)
        punchNodeGap(curve->nodes[k]->screen);
}

void drawPlusGap(const double p[2])
{
    static const int8_t kOffsets[5][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    int32_t x = (int32_t)p[0], y = (int32_t)p[1];
    PlatColour background = backgroundColour();
    for (int i = 0; i < 5; i++)
        setPortPixelClipped((int16_t)(x + kOffsets[i][0]), (int16_t)(y + kOffsets[i][1]), background);
}
