// The depth range of the projected picture and the depth-cue factor of a face.
// Called by the projection passes after every projection of the nodes and by the painters.
#include "view/depth_cue.h"

#include "core/tables.h"
#include "core/defaults.h"

uint8_t gDepthCuedOn = 0;
double gDepthMin = 1e29;
double gDepthMax = -1e29;
double gDepthRange = 0.0;
double gDepthCueFactor = 0.0;
int16_t gSupersampleFactor = 1;

// Widens the depth range with the node's window depth when it counts.
static void takeNodeDepth(const NodeRecord* node, bool markedOnly)
{
    if (node == nullptr || (markedOnly && node->useCount == 0))
        return;
    double depth = node->screen[2];
    if (depth < gDepthMin)
        gDepthMin = depth;
    if (depth > gDepthMax)
        gDepthMax = depth;
}

void computeDepthRange(bool markedOnly)
{
    if (!gDepthCuedOn)
        return;
    gDepthMin = 1e29;
    gDepthMax = -1e29;
    if (gGeometricKind == kGeometricKindLine) {
        for (int i = 0; i < gCurveCount; i++)
            for (CurveRecord* segment = gCurveTable[i]; segment != nullptr; segment = segment->next)
                for (int k = 0; k < segment->nodeCount; k++)
                    takeNodeDepth(segment->nodes[k], markedOnly);
    } else {
        for (int i = 0; i < gSurfaceMeshCount; i++) {
            SurfaceMeshRecord* mesh = gSurfaceMeshTable[i];
            for (int e = 0; e < mesh->edgeCount; e++) {
                takeNodeDepth(mesh->edges[e]->node1, markedOnly);
                takeNodeDepth(mesh->edges[e]->node2, markedOnly);
            }
        }
    }
    gDepthRange = gDepthMax - gDepthMin;
    if (gDepthRange < 0.0)
        gDepthRange = 0.0;
}

void computeDepthCueFactor(double depth)
{
    if (!gDepthCuedOn || gDepthRange < 1e-5) {
        gDepthCueFactor = 0.0;
        return;
    }
    if (gSupersampleFactor > 1)
        depth /= gSupersampleFactor;
    gDepthCueFactor = 0.7 * (gDepthMax - depth) / gDepthRange;
}
