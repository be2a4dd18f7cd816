// Orientation of a mesh part against the volume it bounds: a representative element of
// the part is matched to the volume element containing its nodes, and the element normal
// is compared with the direction from the volume element's centre to the face's centre.
#include "view/surface_orientation.h"

#include "core/memory.h"
#include "core/vector_math.h"
#include "model/mesh_objects.h"
#include "shell/shell.h"
#include "view/drawing_primitives.h"
#include "view/view_redraw.h"

uint8_t gNoMatchingVolumeOptOut = 0;   // cleared at start
uint8_t gSurfaceInsideNoticeShown = 0; // cleared at start

// Marks (1) the nodes of the part's boundary curve loops through their workMark.
static void markBoundaryLoopNodes(SurfaceMeshRecord* part)
{
    for (int c = 0; c < part->chainCount; c++)
        for (CurveRecord* segment = part->boundingChains[c]; segment != nullptr; segment = segment->next)
            for (int k = 0; k < segment->nodeCount; k++)
                if (segment->nodes[k] != nullptr)
                    segment->nodes[k]->workMark = 1;
}

// Peels the part from its boundary loops, layer by layer, and answers the first element
// of the innermost layer. A pass that removes no candidate ends the peeling too, so that
// parts not connected to their loops (or without loops) still get an answer.
static ElementRecord* peelToInnermostElement(SurfaceMeshRecord* part)
{
    int n = part->elementCount;
    for (int k = 0; k < part->nodeCount; k++)
        part->nodes[k]->workMark = 0;
    markBoundaryLoopNodes(part);
    uint8_t* candidate = (uint8_t*)allocZeroedArray(n, 1);
    uint8_t* isFree = (uint8_t*)allocZeroedArray(n, 1);
    for (int e = 0; e < n; e++) {
        candidate[e] = 1;
        isFree[e] = 1;
    }
    for (;;) {
        bool anyFree = false;
        for (int e = 0; e < n; e++) {
            if (!candidate[e])
                continue;
            const ElementRecord* element = part->elements[e];
            bool marked = false;
            for (int k = 0; k < element->nodeCount; k++)
                marked = marked || element->nodes[k]->workMark != 0;
            isFree[e] = marked ? 0 : 1;
            anyFree = anyFree || !marked;
        }
        if (!anyFree)
            break;
        int removed = 0;
        for (int e = 0; e < n; e++) {
            if (!candidate[e] || isFree[e])
                continue;
            candidate[e] = 0;
            removed++;
            const ElementRecord* element = part->elements[e];
            for (int k = 0; k < element->nodeCount; k++)
                element->nodes[k]->workMark = 1;
        }
        if (removed == 0)
            break;
    }
    ElementRecord* answer = nullptr;
    for (int e = 0; e < n && answer == nullptr; e++)
        if (candidate[e])
            answer = part->elements[e];
    for (int k = 0; k < part->nodeCount; k++)
        part->nodes[k]->workMark = 0;
    for (int c = 0; c < part->chainCount; c++)
        for (CurveRecord* segment = part->boundingChains[c]; segment != nullptr; segment = segment->next)
            for (int k = 0; k < segment->nodeCount; k++)
                if (segment->nodes[k] != nullptr)
                    segment->nodes[k]->workMark = 0;
    freeBlock(candidate);
    freeBlock(isFree);
    return answer;
}

ElementRecord* pickOrientationElement(SurfaceMeshRecord* part)
{
    if (part == nullptr || part->elementCount <= 0)
        return nullptr;
    if (!gDeformedShapeShown)
        return part->elements[0];
    ElementRecord* element = peelToInnermostElement(part);
    if (element != nullptr)
        return element;
    if (!gSurfaceInsideNoticeShown) {
        gSurfaceInsideNoticeShown = 1;
        showNotice("Surface inside could not be determined.");
    }
    return part->elements[0];
}

// Average of the element's node coordinates.
static void elementNodeAverage(const ElementRecord* element, double out[3])
{
    out[0] = out[1] = out[2] = 0.0;
    for (int k = 0; k < element->nodeCount; k++)
        for (int i = 0; i < 3; i++)
            out[i] += element->nodes[k]->pos[i];
    if (element->nodeCount > 0)
        for (int i = 0; i < 3; i++)
            out[i] /= element->nodeCount;
}

// Nodes of the volume element that carry the render mark.
static int countMarkedNodes(const ElementRecord* element)
{
    int count = 0;
    for (int k = 0; k < element->nodeCount; k++)
        if (element->nodes[k] != nullptr && element->nodes[k]->useCount != 0)
            count++;
    return count;
}

double isPartFaceOrientedOutward(SurfaceMeshRecord* part)
{
    if (part == nullptr || part->owningVolume == nullptr)
        return 1.0;
    ElementRecord* face = pickOrientationElement(part);
    if (face == nullptr)
        return 1.0;
    VolumeMeshRecord* volume = part->owningVolume;
    for (int k = 0; k < face->nodeCount; k++)
        face->nodes[k]->useCount = 1;
    ElementRecord* match = nullptr;
    for (int e = 0; e < volume->elementCount && match == nullptr; e++)
        if (countMarkedNodes(volume->elements[e]) >= face->nodeCount)
            match = volume->elements[e];
    if (match == nullptr) {
        if (!gNoMatchingVolumeOptOut && gOrientationNoticeArmed) {
            if (showNoticeWithOptOut("No matching volume for surface rendering."))
                gNoMatchingVolumeOptOut = 1;
        }
        gOrientationNoticeArmed = 0;
        int best = -1;
        for (int e = 0; e < volume->elementCount; e++) {
            int count = countMarkedNodes(volume->elements[e]);
            if (count >= best) {
                best = count;
                match = volume->elements[e];
            }
        }
    }
    double answer = 1.0;
    if (match != nullptr) {
        double normal[3], faceCentre[3], volumeCentre[3], outward[3];
        elementCentreNormal(face, normal);
        elementNodeAverage(face, faceCentre);
        elementNodeAverage(match, volumeCentre);
        unitVectorBetween(volumeCentre, faceCentre, outward);
        answer = dotProduct(normal, outward);
    }
    for (int k = 0; k < face->nodeCount; k++)
        face->nodes[k]->useCount = 0;
    return answer;
}
