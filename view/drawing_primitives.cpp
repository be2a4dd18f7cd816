// Lines, edges and polylines of the model on the current port or in the OpenGL frame, and
// their measuring twins chosen by gSegmentMode.
#include "view/drawing_primitives.h"

#include <GL/gl.h>
#include <cmath>

#include "core/defaults.h"
#include "core/edit_modes.h"
#include "core/services.h"
#include "core/tables.h"
#include "core/vector_math.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "shell/drawing_port.h"
#include "view/depth_cue.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/view_state.h"

int16_t gSegmentMode = 1;

// Window coordinates are cut to 16 bits for the port, as the device coordinates are.
static int32_t toDevice(double value)
{
    return (int16_t)truncatePixel(value);
}

void drawWindowLine(const int32_t from[2], const int32_t to[2])
{
    movePortPen((int16_t)from[0], (int16_t)from[1]);
    drawPortLineTo((int16_t)to[0], (int16_t)to[1]);
}

void drawModelLine(const double a[3], const double b[3])
{
    int32_t pa[2], pb[2];
    projectPointToWindow(a, pa);
    projectPointToWindow(b, pb);
    drawWindowLine(pa, pb);
}

bool isSegmentOutsideWindow(const double a[2], const double b[2])
{
    // While the Section Properties dialog is open every segment is drawn; that dialog does
    // not exist yet, so the culling always applies.
    return (a[0] < gDrawRect.left && b[0] < gDrawRect.left) ||
           (a[0] > gDrawRect.right && b[0] > gDrawRect.right) ||
           (a[1] < gDrawRect.top && b[1] < gDrawRect.top) ||
           (a[1] > gDrawRect.bottom && b[1] > gDrawRect.bottom);
}

bool isIntSegmentOutsideWindow(const int32_t a[2], const int32_t b[2])
{
    return (a[0] < gDrawRect.left && b[0] < gDrawRect.left) ||
           (a[0] > gDrawRect.right && b[0] > gDrawRect.right) ||
           (a[1] < gDrawRect.top && b[1] < gDrawRect.top) ||
           (a[1] > gDrawRect.bottom && b[1] > gDrawRect.bottom);
}

bool isEdgeOutsideWindow(const MeshEdge* edge)
{
    return isSegmentOutsideWindow(edge->node1->screen, edge->node2->screen);
}

bool isPointOnGridPlane(const double p[3])
{
    if (!gGridPlanesShown)
        return false;
    const uint8_t on[3] = {gGridPlaneXOn, gGridPlaneYOn, gGridPlaneZOn};
    int n = modelAxisCount();
    for (int axis = 0; axis < n; axis++)
        if (on[axis] && std::fabs(p[axis] - gGridPlanePosition[axis]) < 1e-6)
            return true;
    return false;
}

bool isSegmentOnGridPlane(const double a[3], const double b[3])
{
    if (!gGridPlanesShown)
        return false;
    const uint8_t on[3] = {gGridPlaneXOn, gGridPlaneYOn, gGridPlaneZOn};
    int n = modelAxisCount();
    for (int axis = 0; axis < n; axis++)
        if (on[axis] && std::fabs(a[axis] - gGridPlanePosition[axis]) < 1e-6 &&
            std::fabs(b[axis] - gGridPlanePosition[axis]) < 1e-6)
            return true;
    return false;
}

bool isPolylineOnGridPlane()
{
    if (!gGridPlanesShown || gDisplayPointCount < 1)
        return false;
    for (int i = 0; i + 1 < gDisplayPointCount; i++)
        if (!isSegmentOnGridPlane(gDisplayPointBuffer[i], gDisplayPointBuffer[i + 1]))
            return false;
    return gDisplayPointCount > 1 || isPointOnGridPlane(gDisplayPointBuffer[0]);
}

void drawEdgeLine(const MeshEdge* edge)
{
    if (isEdgeOutsideWindow(edge))
        return;
    if (gOpenGlView) {
        bool thick = isSegmentOnGridPlane(edge->node1->pos, edge->node2->pos);
        glLineWidth(thick ? 2.0f : (float)(gLineWidth > 0 ? gLineWidth : 1));
        glBegin(GL_LINES);
        glVertex3dv(edge->node1->pos);
        glVertex3dv(edge->node2->pos);
        glEnd();
        if (thick)
            glLineWidth((float)(gLineWidth > 0 ? gLineWidth : 1));
        return;
    }
    movePortPen(toDevice(edge->node1->screen[0]), toDevice(edge->node1->screen[1]));
    drawPortLineTo(toDevice(edge->node2->screen[0]), toDevice(edge->node2->screen[1]));
}

void drawPolylineBuffer()
{
    if (gOpenGlView) {
        bool thick = isPolylineOnGridPlane();
        glLineWidth(thick ? 2.0f : (float)(gLineWidth > 0 ? gLineWidth : 1));
        glBegin(GL_LINE_STRIP);
        for (int i = 0; i < gDisplayPointCount; i++)
            glVertex3dv(gDisplayPointBuffer[i]);
        glEnd();
        if (thick)
            glLineWidth(1.0f);
        return;
    }
    if (gDisplayPointCount < 2)
        return;
    double previous[3] = {0, 0, 0}, current[3] = {0, 0, 0};
    projectPointToWindowXYZ(gDisplayPointBuffer[0], previous, 2);
    for (int i = 1; i < gDisplayPointCount; i++) {
        projectPointToWindowXYZ(gDisplayPointBuffer[i], current, 2);
        if (!isSegmentOutsideWindow(previous, current)) {
            movePortPen(toDevice(previous[0]), toDevice(previous[1]));
            drawPortLineTo(toDevice(current[0]), toDevice(current[1]));
        }
        previous[0] = current[0];
        previous[1] = current[1];
    }
}

void drawPolylineBufferAux()
{
    if (gDisplayPointCount < 2)
        return;
    int32_t previous[2], current[2];
    projectPointToAuxWindow(gDisplayPointBuffer[0], previous);
    for (int i = 1; i < gDisplayPointCount; i++) {
        projectPointToAuxWindow(gDisplayPointBuffer[i], current);
        drawWindowLine(previous, current);
        previous[0] = current[0];
        previous[1] = current[1];
    }
}

int drawPolylineByMode()
{
    switch (gSegmentMode) {
    case 1:
        drawPolylineBuffer();
        return 0;
    case 2:
        extendBoxByDisplayPoints();
        return 0;
    case 3:
        pickNearestDisplaySegment();
        return 0;
    case 9:
        return anyDisplayPointInBox() ? 1 : 0;
    default:
        return 0;
    }
}

int drawSegmentByMode(const int32_t a[2], const int32_t b[2])
{
    switch (gSegmentMode) {
    case 1:
        drawWindowLine(a, b);
        return 0;
    case 2:
        extendBoxBySegment(a, b);
        return 0;
    case 3:
        pickTestScreenSegment(a, b);
        return 0;
    case 9:
        return segmentEndInBox(a, b) ? 1 : 0;
    default:
        return 0;
    }
}

void projectMarkedNodes()
{
    countNodeUsage(1);
    for (int i = 0; i < gNodeCount; i++) {
        NodeRecord* node = gNodeTable[i];
        if (node->useCount != 0 || (gEditMode == kEditModeSelectNode && node->mark2 != 0))
            projectPointToWindowXYZ(node->pos, node->screen, 3);
    }
    computeDepthRange(true);
}

void projectMarkedNodesAux()
{
    gAuxDrawnExtent[0] = gAuxDrawnExtent[1] = 2147483647;
    gAuxDrawnExtent[2] = gAuxDrawnExtent[3] = -2147483647;
    countNodeUsage(1);
    for (int i = 0; i < gNodeCount; i++) {
        NodeRecord* node = gNodeTable[i];
        if (node->useCount != 0 || (gEditMode == kEditModeSelectNode && node->mark2 != 0))
            projectPointToAuxView(node->pos, node->screen);
    }
}

void drawQuadraticEdgeLine(const int32_t end1[2], const int32_t mid[2], const int32_t end2[2])
{
    int32_t previous[2] = {end1[0], end1[1]};
    for (int step = 1; step <= 16; step++) {
        double t = 0.0625 * step, n1, n2, n3;
        quadraticShape1d(t, &n1, &n2, &n3);
        int32_t next[2];
        for (int i = 0; i < 2; i++)
            next[i] = (int32_t)(end1[i] * n1 + mid[i] * n2 + end2[i] * n3);
        drawWindowLine(previous, next);
        previous[0] = next[0];
        previous[1] = next[1];
    }
}

void drawArcPolyline(const double centre[3], double radius, double fromAngle, double toAngle,
                     const double normal[3])
{
    (void)normal;
    int32_t n = std::abs((int32_t)(int16_t)(80.0 * (toAngle - fromAngle) / M_PI)) + 1;
    if (n < 6)
        n = 6;
    growDisplayPointBuffers(n);
    gDisplayPointCount = (int16_t)n;
    double step = (toAngle - fromAngle) / (n - 1);
    for (int32_t i = 0; i < n; i++) {
        double angle = fromAngle + step * i;
        gDisplayPointBuffer[i][0] = centre[0] + radius * std::cos(angle);
        gDisplayPointBuffer[i][1] = centre[1] + radius * std::sin(angle);
        gDisplayPointBuffer[i][2] = centre[2];
    }
    drawPolylineBuffer();
}

void projectCurveChainNodes(CurveRecord* curve)
{
    for (CurveRecord* segment = curve; segment != nullptr; segment = segment->next)
        for (int k = 0; k < segment->nodeCount; k++)
            projectPointToWindowXYZ(segment->nodes[k]->pos, segment->nodes[k]->screen, 2);
}
