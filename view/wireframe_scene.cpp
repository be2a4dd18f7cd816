// The wireframe scene: curves by geometry or by their nodes and the edges of the shown
// surface meshes, in the pens chosen beforehand, on the current port.
#include "view/view_redraw.h"

#include "core/defaults.h"
#include "core/services.h"
#include "core/tables.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "view/drawing_primitives.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/view_state.h"

uint8_t gHideUnmeshedCurves = 0;


void drawCurveGeometry(const CurveRecord* segment)
{
    if (segment->type <= 0)
        return; // no curve, or a point curve without a line to draw
    tessellateCurveForDisplay(segment);
    drawPolylineBuffer();
}

void drawCurveByNodes(const CurveRecord* curve)
{
    if (curve == nullptr || curve->nodeCount == 0)
        return;
    const NodeRecord* previous = nullptr;
    int32_t last[2] = {0, 0};
    for (const CurveRecord* segment = curve; segment != nullptr; segment = segment->next)
        for (int k = 0; k < segment->nodeCount; k++) {
            const NodeRecord* node = segment->nodes[k];
            if (node == previous)
                continue; // the joint between two segments
            int32_t p[2];
            projectPointToWindow(node->pos, p);
            if (previous != nullptr)
                drawWindowLine(last, p);
            last[0] = p[0];
            last[1] = p[1];
            previous = node;
        }
}

void drawCurveChain(CurveRecord* curve, uint8_t skipMeshEdges)
{
    (void)skipMeshEdges; // curves made from mesh edges are not told apart yet
    if (curve == nullptr || !isCurveShown(curve))
        return;
    for (CurveRecord* segment = curve; segment != nullptr; segment = segment->next) {
        if (gGeometricKind == kGeometricKindLine && segment->nodeCount > 0) {
            // Line elements along the segment: node to node.
            drawCurveByNodes(segment);
        } else if (segment->inUse) {
            if (gShowMeshedCurves)
                drawCurveGeometry(segment);
            else
                drawCurveByNodes(segment);
        } else if (!gHideUnmeshedCurves) {
            drawCurveGeometry(segment);
        }
    }
}

void drawAllCurves()
{
    gSegmentMode = 1;
    markCurvesUsedByMeshes();
    for (int c = 0; c < gCurveCount; c++) {
        selectForegroundPen();
        drawCurveChain(gCurveTable[c], 1);
    }
}

void drawPartEdges(const SurfaceMeshRecord* mesh)
{
    for (int e = 0; e < mesh->edgeCount; e++)
        drawEdgeLine(mesh->edges[e]);
}

void drawMeshPartsByProperty()
{
    for (int m = 0; m < gSurfaceMeshCount; m++)
        if (isSurfaceMeshShown(gSurfaceMeshTable[m]))
            drawPartEdges(gSurfaceMeshTable[m]);
}

void drawWireframeScene()
{
    projectMarkedNodes();
    if (gSceneKind != 1 && gSceneKind != 3)
        return;
    if (gGridShown && !gCameraViewOn && !gOpenGlView) {
        drawGridPlanes();
    }
    selectForegroundPen();
    drawAllCurves();
    selectForegroundPen();
    drawMeshPartsByProperty();
}
