// Line elements strung along divided curve chains, their attributes carried over a
// redivision, boundary conditions handed down to new nodes, and clearing of divisions.
#include "geometry/curve_commands.h"

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/services.h"
#include "core/tables.h"
#include "model/curves.h"
#include "model/sets.h"
#include "view/drawing_primitives.h"
#include "view/projection.h"

PropertySet* gSavedLineProperty = nullptr;               // set by the last remember
PropertySet** gSavedLineStageProperties = nullptr;       // owned copy, or null
PropertySet** gSavedLineStageSecondProperties = nullptr; // owned copy, or null

// Removes one segment's line elements from the model and empties its list.
static void removeCurveChainLineElementsOf(CurveRecord* segment)
{
    if (segment->elements)
        removeElementsOfObjects(segment->elements, segment->elementCount, 0); // frees the list too
    segment->elements = nullptr;
    segment->elementCount = 0;
}

// In a line model an undivided straight line becomes one member: a node at each end and
// gSubdivisionCount + 1 candidate points between them.
static void giveLineItsEndNodes(CurveRecord* segment)
{
    segment->nodes = (NodeRecord**)allocZeroedArray(2, sizeof(NodeRecord*));
    segment->nodes[0] = findOrAddNode(segment->startPoint->pos);
    segment->nodes[1] = findOrAddNode(segment->endPoint->pos);
    segment->nodeCount = 2;
    for (int i = 0; i < 2; i++)
        projectPointToWindowXYZ(segment->nodes[i]->pos, segment->nodes[i]->screen, 3);
    freeDivisionPoints(segment);
    if (gSubdivisionCount < 1)
        return;
    const int count = gSubdivisionCount + 1;
    segment->divisionPoints = (DivisionPoint**)allocZeroedArray(count, sizeof(DivisionPoint*));
    for (int i = 0; i < count; i++) {
        DivisionPoint* point = (DivisionPoint*)allocZeroedArray(1, sizeof(DivisionPoint));
        for (int c = 0; c < 3; c++)
            point->pos[c] = segment->startPoint->pos[c] +
                            (segment->endPoint->pos[c] - segment->startPoint->pos[c]) * i / gSubdivisionCount;
        if (i == 0)
            point->node = segment->nodes[0];
        else if (i == count - 1)
            point->node = segment->nodes[1];
        segment->divisionPoints[i] = point;
    }
    segment->divisionCount = (int16_t)count;
}

void buildCurveLineElements(CurveRecord* chain)
{
    if (isSketchCanvasShown())
        return;
    const bool assign = isNewElementPropertyAuto(kAutoAssignLines);
    NodeRecord* r = nullptr; // last node of the segments before
    for (CurveRecord* segment = chain; segment; segment = segment->next) {
        if (gGeometricKind == kGeometricKindLine && segment->nodeCount == 0 && segment->type == kCurveLine &&
            segment->startPoint && segment->endPoint)
            giveLineItsEndNodes(segment);
        if (segment->nodeCount <= 0 || !segment->nodes)
            continue;
        const bool bridge = r && r != segment->nodes[0];
        if (!bridge)
            r = segment->nodes[0];
        removeCurveChainLineElementsOf(segment);
        const int count = bridge ? segment->nodeCount : segment->nodeCount - 1;
        if (count <= 0)
            continue;
        segment->elements = (ElementRecord**)allocZeroedArray(count, sizeof(ElementRecord*));
        for (int i = 0; i < count; i++) {
            ElementRecord* element = newElementRecord(2, kElementKindLine);
            NodeRecord* next = segment->nodes[bridge ? i : i + 1];
            element->nodes[0] = r;
            element->nodes[1] = next;
            r = next;
            if (assign)
                assignEditedPropertySet(element);
            segment->elements[i] = element;
        }
        segment->elementCount = (int16_t)count;
    }
}

void buildAllCurveLineElements()
{
    for (int i = 0; i < gCurveCount; i++)
        if (gCurveTable[i])
            buildCurveLineElements(gCurveTable[i]);
}

// A new array of gStageCount entries holding a copy of `source`, or null for none.
static PropertySet** copyStageSets(PropertySet* const* source)
{
    if (!source || gStageCount <= 0)
        return nullptr;
    PropertySet** copy = (PropertySet**)allocZeroedArray(gStageCount, sizeof(PropertySet*));
    for (int s = 0; s < gStageCount; s++)
        copy[s] = source[s];
    return copy;
}

void carryLineElementAttributes(CurveRecord* chain, uint8_t remember)
{
    if (!chain)
        return;
    if (remember) {
        ElementRecord* first = chain->elementCount > 0 && chain->elements ? chain->elements[0] : nullptr;
        gSavedLineProperty = first ? first->propertySet : nullptr;
        gSavedLineStageProperties = (PropertySet**)freeBlockReturningNull(gSavedLineStageProperties);
        gSavedLineStageSecondProperties = (PropertySet**)freeBlockReturningNull(gSavedLineStageSecondProperties);
        if (first && gMultiStageOn && first->stagePropertySets) {
            gSavedLineStageProperties = copyStageSets(first->stagePropertySets);
            if (gCoupledAnalysis && first->otherStagePropertySets)
                gSavedLineStageSecondProperties = copyStageSets(first->otherStagePropertySets);
        }
        return;
    }
    for (CurveRecord* segment = chain; segment; segment = segment->next)
        for (int i = 0; i < segment->elementCount; i++) {
            ElementRecord* element = segment->elements[i];
            if (gSavedLineProperty)
                element->propertySet = gSavedLineProperty;
            if (gSavedLineStageProperties) {
                freeBlock(element->stagePropertySets);
                element->stagePropertySets = copyStageSets(gSavedLineStageProperties);
            }
            if (gSavedLineStageSecondProperties) {
                freeBlock(element->otherStagePropertySets);
                element->otherStagePropertySets = copyStageSets(gSavedLineStageSecondProperties);
            }
        }
}

void propagateCurveBoundaryToNodes(CurveRecord* chain)
{
    for (CurveRecord* segment = chain; segment; segment = segment->next) {
        if (!segment->boundarySet)
            continue;
        for (int i = 0; i < segment->nodeCount; i++) {
            NodeRecord* node = segment->nodes[i];
            if (!node || node->boundarySet)
                continue;
            node->boundarySet = segment->boundarySet;
            if (segment->stageBoundarySets && gStageCount > 0 && !node->stageBoundarySets) {
                node->stageBoundarySets = (BoundaryConditionSet**)allocZeroedArray(gStageCount, sizeof(BoundaryConditionSet*));
                for (int s = 0; s < gStageCount; s++)
                    node->stageBoundarySets[s] = segment->stageBoundarySets[s];
            }
        }
    }
}

void freeDivisionPoints(CurveRecord* segment)
{
    for (int i = 0; segment->divisionPoints && i < segment->divisionCount; i++)
        freeBlock(segment->divisionPoints[i]);
    segment->divisionPoints = (DivisionPoint**)freeBlockReturningNull(segment->divisionPoints);
    segment->divisionCount = 0;
}

void clearCurveChainNodes(CurveRecord* chain)
{
    for (CurveRecord* segment = chain; segment; segment = segment->next) {
        freeDivisionPoints(segment);
        segment->nodes = (NodeRecord**)freeBlockReturningNull(segment->nodes);
        segment->nodeCount = 0;
    }
}

void removeCurveChainLineElements(CurveRecord* chain)
{
    for (CurveRecord* segment = chain; segment; segment = segment->next)
        removeCurveChainLineElementsOf(segment);
}

void clearCurveChainDivisions(CurveRecord* chain)
{
    clearCurveChainNodes(chain);
    removeCurveChainLineElements(chain);
}

void redivideCurveChain(CurveRecord* chain)
{
    if (!chain)
        return;
    carryLineElementAttributes(chain, 1);
    clearCurveChainDivisions(chain);
    updateChainDivisionNodes(chain);
    buildCurveLineElements(chain);
    carryLineElementAttributes(chain, 0);
    propagateCurveBoundaryToNodes(chain);
    projectCurveChainNodes(chain);
}
