// The model's extents and the view centre derived from them, the passes that write every
// drawable node's window position, and the predicates about the window showing the model.
// Called by the redraw, the view commands, the clip box, the aerial view and the picking.
#include "view/view_redraw.h"

#include "core/defaults.h"
#include "core/edit_modes.h"
#include "core/objects.h"
#include "core/tables.h"
#include "model/mesh_objects.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/depth_cue.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/view_state.h"

double gModelExtentMin[3] = {0.0, 0.0, 0.0};
double gModelExtentMax[3] = {0.0, 0.0, 0.0};
double gCentredExtentMin[3] = {0.0, 0.0, 0.0};
double gCentredExtentMax[3] = {0.0, 0.0, 0.0};
double gAerialExtentMin[3] = {0.0, 0.0, 0.0};
double gAerialExtentMax[3] = {0.0, 0.0, 0.0};
double gObjectBoxCentre[3] = {0.0, 0.0, 0.0};

// Edit modes whose highlighted objects are re-projected by markVisibleNodes.
const int16_t kModeSelectSurfaceMesh = 14;
const int16_t kModeSelectVolumeMesh = 15;
const int16_t kModeSelectSurfaceElement = 17;
const int16_t kModeSelectVolumeElement = 18;

// An empty box: minimum 1e29 and maximum -1e29 per coordinate.
static void emptyBox(double lo[3], double hi[3])
{
    for (int i = 0; i < 3; i++) {
        lo[i] = 1e29;
        hi[i] = -1e29;
    }
}

// Widens the box with a point over the model-dimension coordinates.
static void widenBox(double lo[3], double hi[3], const double p[3])
{
    int n = modelAxisCount();
    for (int i = 0; i < n; i++) {
        if (p[i] < lo[i])
            lo[i] = p[i];
        if (p[i] > hi[i])
            hi[i] = p[i];
    }
}

static void widenByNodes(double lo[3], double hi[3], NodeRecord* const* nodes, int count)
{
    for (int k = 0; k < count; k++)
        if (nodes[k] != nullptr)
            widenBox(lo, hi, nodes[k]->pos);
}

// Widens the box with the nodes and both end key points of one curve segment.
static void widenBySegment(double lo[3], double hi[3], const CurveRecord* segment)
{
    widenByNodes(lo, hi, segment->nodes, segment->nodeCount);
    if (segment->startPoint != nullptr)
        widenBox(lo, hi, segment->startPoint->pos);
    if (segment->endPoint != nullptr)
        widenBox(lo, hi, segment->endPoint->pos);
}

static void boxMiddle(const double lo[3], const double hi[3], double centre[3])
{
    int n = modelAxisCount();
    for (int i = 0; i < n; i++)
        centre[i] = (lo[i] + hi[i]) * 0.5;
}

// Writes the node's window position on the road in force.
static void projectNode(NodeRecord* node)
{
    projectPointToWindowXYZ(node->pos, node->screen, gModelDimension);
}

void projectAllNodes()
{
    for (int i = 0; i < gNodeCount; i++)
        projectNode(gNodeTable[i]);
    computeDepthRange(false);
}

// Sets the use mark of every node of the element (those it has).
static void markElementNodes(const ElementRecord* element)
{
    for (int k = 0; k < element->nodeCount; k++)
        if (element->nodes[k] != nullptr)
            element->nodes[k]->useCount = 1;
}

static void markMeshNodes(const SurfaceMeshRecord* mesh)
{
    for (int k = 0; k < mesh->nodeCount; k++)
        if (mesh->nodes[k] != nullptr)
            mesh->nodes[k]->useCount = 1;
}

void markVisibleNodes()
{
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->useCount = 0;
    for (int f = 0; f < gRenderFaceCount; f++)
        for (int c = 0; c < 3; c++)
            if (gRenderFaces[f]->corner[c] != nullptr)
                gRenderFaces[f]->corner[c]->useCount = 1;
    for (int i = 0; i < gCurveCount; i++)
        for (CurveRecord* segment = gCurveTable[i]; segment != nullptr; segment = segment->next)
            for (int k = 0; k < segment->nodeCount; k++)
                if (segment->nodes[k] != nullptr)
                    segment->nodes[k]->useCount = 1;

    if (gEditMode == kModeSelectSurfaceElement) {
        for (int m = 0; m < gSurfaceMeshCount; m++) {
            SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
            for (int e = 0; e < mesh->elementCount; e++)
                if (mesh->elements[e]->selected && mesh->elements[e]->nodeCount > 0)
                    markElementNodes(mesh->elements[e]);
        }
    } else if (gEditMode == kModeSelectVolumeElement) {
        for (int m = 0; m < gVolumeMeshCount; m++) {
            VolumeMeshRecord* volume = gVolumeMeshTable[m];
            for (int e = 0; e < volume->elementCount; e++)
                if (volume->elements[e]->selected && volume->elements[e]->nodeCount > 0)
                    markElementNodes(volume->elements[e]);
        }
    } else if (gEditMode == kModeSelectSurfaceMesh) {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            if (gSurfaceMeshTable[m]->selected && gSurfaceMeshTable[m]->nodeCount > 0)
                markMeshNodes(gSurfaceMeshTable[m]);
    } else if (gEditMode == kModeSelectVolumeMesh) {
        for (int m = 0; m < gVolumeMeshCount; m++) {
            VolumeMeshRecord* volume = gVolumeMeshTable[m];
            if (!volume->selected || volume->surfaceCount <= 0)
                continue;
            for (int s = 0; s < volume->surfaceCount; s++)
                if (volume->surfaces[s] != nullptr)
                    markMeshNodes(volume->surfaces[s]);
        }
    }

    for (int i = 0; i < gNodeCount; i++)
        if (gNodeTable[i]->useCount != 0)
            projectNode(gNodeTable[i]);
    // Corner records outside the node table (render vertices) that still carry the mark;
    // a record shared by several faces is projected once, when it is met first.
    for (int f = 0; f < gRenderFaceCount; f++)
        for (int c = 0; c < 3; c++) {
            NodeRecord* corner = gRenderFaces[f]->corner[c];
            if (corner == nullptr || corner->useCount != 1)
                continue;
            bool inTable = corner->index >= 0 && corner->index < gNodeCount &&
                           gNodeTable[corner->index] == corner;
            if (!inTable) {
                projectNode(corner);
                corner->useCount = 2; // projected; cleared below with the others
            }
        }
    computeDepthRange(true);
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->useCount = 0;
    for (int f = 0; f < gRenderFaceCount; f++)
        for (int c = 0; c < 3; c++)
            if (gRenderFaces[f]->corner[c] != nullptr)
                gRenderFaces[f]->corner[c]->useCount = 0;
}

void projectRenderVertices()
{
    for (int i = 0; i < gRenderVertexCount; i++)
        projectNode(gRenderVertexTable[i]);
}

void projectAuxNodeList()
{
    for (int i = 0; i < gSectionNodeCount; i++)
        projectNode(gSectionNodeTable[i]);
}

void projectExplodedMeshNodes()
{
    for (int i = 0; i < gExplodedNodeCount; i++)
        projectNode(gExplodedNodeList[i]);
    projectRenderVertices();
    computeDepthRange(false);
}

void computeModelExtents()
{
    emptyBox(gModelExtentMin, gModelExtentMax);
    if (gNodeCount == 0 && gPointCount == 0) {
        for (int i = 0; i < 3; i++) {
            gModelExtentMin[i] = gGridMinimum[i];
            gModelExtentMax[i] = gGridMaximum[i];
        }
        return;
    }
    for (int i = 0; i < gNodeCount; i++)
        widenBox(gModelExtentMin, gModelExtentMax, gNodeTable[i]->pos);
    for (int i = 0; i < gPointCount; i++)
        widenBox(gModelExtentMin, gModelExtentMax, gPointTable[i]->pos);
}

void updateModelExtentCentre()
{
    computeModelExtents();
    int n = modelAxisCount();
    for (int i = 0; i < n; i++)
        gViewCentre[i] = (gModelExtentMin[i] + gModelExtentMax[i]) * 0.5;
    if (gGlContextWanted)
        for (int i = 0; i < n; i++) {
            gCentredExtentMin[i] = gModelExtentMin[i] - gViewCentre[i];
            gCentredExtentMax[i] = gModelExtentMax[i] - gViewCentre[i];
        }
}

void computeNodeExtents()
{
    emptyBox(gModelExtentMin, gModelExtentMax);
    for (int i = 0; i < gNodeCount; i++)
        widenBox(gModelExtentMin, gModelExtentMax, gNodeTable[i]->pos);
}

void computeMeshExtents()
{
    emptyBox(gModelExtentMin, gModelExtentMax);
    if (gGeometricKind == kGeometricKindVolume) {
        for (int m = 0; m < gVolumeMeshCount; m++) {
            VolumeMeshRecord* volume = gVolumeMeshTable[m];
            if (volume->selected && volume->nodeCount > 0)
                widenByNodes(gModelExtentMin, gModelExtentMax, volume->nodes, volume->nodeCount);
        }
    } else {
        for (int m = 0; m < gSurfaceMeshCount; m++) {
            SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
            if (mesh->selected && mesh->nodeCount > 0)
                widenByNodes(gModelExtentMin, gModelExtentMax, mesh->nodes, mesh->nodeCount);
        }
    }
}

void computeClipObjectExtents()
{
    emptyBox(gModelExtentMin, gModelExtentMax);
    if (isGreenhouseEdition()) {
        for (int i = 0; i < gCurveCount; i++)
            widenByNodes(gModelExtentMin, gModelExtentMax, gCurveTable[i]->nodes,
                         gCurveTable[i]->nodeCount);
    } else if (gVolumeMeshCount > 0) {
        for (int m = 0; m < gVolumeMeshCount; m++)
            if (gVolumeMeshTable[m]->selected)
                widenByNodes(gModelExtentMin, gModelExtentMax, gVolumeMeshTable[m]->nodes,
                             gVolumeMeshTable[m]->nodeCount);
    } else if (gSurfaceMeshCount == 0) {
        for (int i = 0; i < gCurveCount; i++)
            if (gCurveTable[i]->selected)
                widenBySegment(gModelExtentMin, gModelExtentMax, gCurveTable[i]);
    } else {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            if (gSurfaceMeshTable[m]->selected)
                widenByNodes(gModelExtentMin, gModelExtentMax, gSurfaceMeshTable[m]->nodes,
                             gSurfaceMeshTable[m]->nodeCount);
    }
    boxMiddle(gModelExtentMin, gModelExtentMax, gObjectBoxCentre);
}

void computeAerialViewCentre()
{
    emptyBox(gAerialExtentMin, gAerialExtentMax);
    for (int i = 0; i < gCurveCount; i++)
        for (CurveRecord* segment = gCurveTable[i]; segment != nullptr; segment = segment->next)
            if (segment->active && segment->visible && isCurveShown(segment))
                widenBySegment(gAerialExtentMin, gAerialExtentMax, segment);
    for (int m = 0; m < gSurfaceMeshCount; m++)
        if (isSurfaceMeshShown(gSurfaceMeshTable[m]))
            widenByNodes(gAerialExtentMin, gAerialExtentMax, gSurfaceMeshTable[m]->nodes,
                         gSurfaceMeshTable[m]->nodeCount);
    for (int m = 0; m < gVolumeMeshCount; m++)
        if (isVolumeMeshShown(gVolumeMeshTable[m]))
            widenByNodes(gAerialExtentMin, gAerialExtentMax, gVolumeMeshTable[m]->nodes,
                         gVolumeMeshTable[m]->nodeCount);
    boxMiddle(gAerialExtentMin, gAerialExtentMax, gAerialViewCentre);
}

void computeShownObjectBox(double centre[3], double* size)
{
    double lo[3], hi[3];
    emptyBox(lo, hi);
    if (gNodeCount == 0) {
        for (int i = 0; i < 3; i++) {
            lo[i] = gGridMinimum[i];
            hi[i] = gGridMaximum[i];
        }
    } else {
        for (int m = 0; m < gVolumeMeshCount; m++)
            if (isVolumeMeshShown(gVolumeMeshTable[m]))
                widenByNodes(lo, hi, gVolumeMeshTable[m]->nodes, gVolumeMeshTable[m]->nodeCount);
        for (int m = 0; m < gSurfaceMeshCount; m++)
            if (isSurfaceMeshShown(gSurfaceMeshTable[m]))
                widenByNodes(lo, hi, gSurfaceMeshTable[m]->nodes, gSurfaceMeshTable[m]->nodeCount);
        for (int i = 0; i < gCurveCount; i++)
            if (isCurveVisibleActive(gCurveTable[i]))
                widenBySegment(lo, hi, gCurveTable[i]);
    }
    int n = modelAxisCount();
    double largest = 0.0;
    for (int i = 0; i < n; i++) {
        centre[i] = (lo[i] + hi[i]) * 0.5;
        double side = hi[i] - lo[i];
        if (side > largest)
            largest = side;
    }
    *size = largest;
}

double setToleranceFromExtents()
{
    int n = modelAxisCount();
    double largest = 0.0;
    for (int i = 0; i < n; i++) {
        double side = gModelExtentMax[i] - gModelExtentMin[i];
        if (side > largest)
            largest = side;
    }
    gCoincidenceTolerance = 1e-5 * largest;
    return gCoincidenceTolerance;
}

bool isOpenGlDrawingActive()
{
    return gUseOpenGl && gGlContextReady;
}

bool isCursorOverAerialWindow()
{
    return gAerialWindow != kNoWindow && gAerialWindow == gHoverWindow;
}

bool isEducationalViewActive()
{
    if (gActiveAuxWindow != kNoWindow &&
        (gActiveAuxWindow == gRecoveryWindow || gActiveAuxWindow == gRecoveryTextWindow))
        return true;
    return gAdaptiveProcessWindow != kNoWindow;
}
