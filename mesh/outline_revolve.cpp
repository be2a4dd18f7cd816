// Outlines turned about the revolution axis of the revolve and twist commands: an edge
// outline revolved by an angle, and the path a node follows to its revolved image with
// the sweep's layer positions and angles. Nodes go through the scratch node, so that
// node merging applies.
#include "mesh/outline_sweeps.h"

#include "core/defaults.h"
#include "core/objects.h"
#include "shell/shell.h"
#include "model/curves.h"
#include "model/regions.h"
#include "mesh/mesh_command_state.h"

// Commits a node at `position` through the scratch node.
static NodeRecord* commitNodeAt(const double* position)
{
    for (int k = 0; k < 3; k++)
        gScratchNode->pos[k] = position[k];
    return commitScratchNode();
}

// Places a division point of a revolved outline and, at a node position, its node.
static void placeRevolvedPoint(Outline* result, int j, const double* position)
{
    DivisionPoint* point = result->divisionPoints[j];
    for (int k = 0; k < gModelDimension && k < 3; k++)
        point->pos[k] = position[k];
    if (!isDivisionMultipleOfOrder((int16_t)j))
        return;
    point->node = commitNodeAt(point->pos);
    if (result->nodeCount < result->nodeCapacity)
        result->nodes[result->nodeCount++] = point->node;
}

Outline* revolveOutline(const Outline* outline, double shift, double angle)
{
    Outline* result = newOutlineWithDivisionPoints(outline->nodeCount);
    result->nodeCount = 0;
    for (int j = 0; j < outline->divisionCount && j < result->divisionCapacity; j++) {
        double frame[3];
        double radius;
        double own;
        pointToAxisFrame(outline->divisionPoints[j]->pos, frame);
        computePolarAboutCentre(frame, &radius, &own);
        double position[3] = {0, 0, 0};
        polarToModelPointWithOffset(shift, own + angle, frame, radius, position);
        placeRevolvedPoint(result, j, position);
    }
    return result;
}

// The sweep step `l` of the layer arrays (0 when the sweep set-up made none).
static double layerValue(const double* values, int l)
{
    return values ? values[l] : 0.0;
}

Outline* revolveArcOutline(NodeRecord* startNode, NodeRecord* endNode)
{
    if (gSweepDivisionCount <= 0) {
        showNotice("Zero number of division.");
        return nullptr;
    }
    int nodes = gSweepDivisionCount + 1;
    Outline* outline = newOutlineWithDivisionPoints((int16_t)nodes);
    double frame[3];
    double radius;
    double own;
    pointToAxisFrame(startNode->pos, frame);
    computePolarAboutCentre(frame, &radius, &own);
    outline->nodeCount = 0;
    outline->nodes[outline->nodeCount++] = startNode;
    int last = outline->divisionCapacity - 1;
    if (outline->divisionCapacity > 0) {
        for (int k = 0; k < 3; k++)
            outline->divisionPoints[0]->pos[k] = startNode->pos[k];
        outline->divisionPoints[0]->node = startNode;
        for (int l = 1; l < last; l++) {
            double position[3] = {0, 0, 0};
            polarToModelPointWithOffset(layerValue(gLayerPositions, l), layerValue(gLayerAngles, l) + own,
                                        frame, radius, position);
            placeRevolvedPoint(outline, l, position);
        }
        for (int k = 0; k < 3; k++)
            outline->divisionPoints[last]->pos[k] = endNode->pos[k];
        outline->divisionPoints[last]->node = endNode;
    } else {
        // Without division points the path holds its nodes only.
        for (int l = 1; l < nodes - 1; l++) {
            double position[3] = {0, 0, 0};
            polarToModelPointWithOffset(layerValue(gLayerPositions, l), layerValue(gLayerAngles, l) + own,
                                        frame, radius, position);
            outline->nodes[outline->nodeCount++] = commitNodeAt(position);
        }
    }
    outline->nodes[outline->nodeCount++] = endNode;
    return outline;
}
