// Elements: construction with the shape code from kind and node count, the sub-triangle
// array, freeing with every link the element may hold, and removal from the element
// table (with the anchors that name a removed host). Called by the generators, mesh
// editing, the model files and the freeing operations of meshes and curves.
#include "core/objects.h"

#include "core/memory.h"
#include "core/services.h"
#include "core/tables.h"
#include "core/defaults.h"

// Shape codes by kind and node count.
struct ShapeRule {
    int kind;        // kElementKindLine, kElementKindSurface or kElementKindSolid
    int nodeCount;   // number of nodes
    uint8_t shape;   // kShape* code
};

static const ShapeRule kShapeRules[] = {
    {kElementKindLine, 2, kShapeLine2},    {kElementKindLine, 3, kShapeLine3},
    {kElementKindSurface, 3, kShapeTri3},  {kElementKindSurface, 6, kShapeTri6},
    {kElementKindSurface, 4, kShapeQuad4}, {kElementKindSurface, 8, kShapeQuad8},
    {kElementKindSolid, 4, kShapeTet4},    {kElementKindSolid, 10, kShapeTet10},
    {kElementKindSolid, 6, kShapeWedge6},  {kElementKindSolid, 16, kShapeWedge16},
    {kElementKindSolid, 8, kShapeHex8},    {kElementKindSolid, 20, kShapeHex20},
    {kElementKindSolid, 12, kShapeSolid12},{kElementKindSolid, 15, kShapeSolid15},
};

uint8_t shapeCodeOf(int nodeCount, int kind)
{
    if (kind == kElementKindShell)
        kind = kElementKindSurface;
    for (const ShapeRule& rule : kShapeRules)
        if (rule.kind == kind && rule.nodeCount == nodeCount)
            return rule.shape;
    return 0;
}

// A new element of n nodes: node pointer and node value arrays of n entries, index word
// -1, and in multi-stage models per-stage property arrays of gStageCount null entries.
ElementRecord* newElementRecord(int nodeCount, int kind)
{
    ElementRecord* e = (ElementRecord*)allocZeroedArray(1, sizeof(ElementRecord));
    e->nodes = (NodeRecord**)allocZeroedArray(nodeCount, sizeof(NodeRecord*));
    e->nodeValues = (double*)allocZeroedArray(nodeCount, sizeof(double));
    e->indexWord = -1;
    e->nodeCount = (uint8_t)nodeCount;
    e->shapeCode = shapeCodeOf(nodeCount, kind);
    if (gMultiStageOn && gStageCount > 0) {
        e->stagePropertySets = (PropertySet**)allocZeroedArray(gStageCount, sizeof(PropertySet*));
        if (gCoupledAnalysis)
            e->otherStagePropertySets = (PropertySet**)allocZeroedArray(gStageCount, sizeof(PropertySet*));
    }
    return e;
}

void allocElementPointArray(ElementRecord* element)
{
    if (element->subTriangleCount > 0)
        element->subTriangles = (SubTriangle*)allocZeroedArray(element->subTriangleCount, sizeof(SubTriangle));
}

// 1 line, 2 surface, 3 solid shapes; any other code is reported and gives 0.
int elementFamilyOfShape(const ElementRecord* element)
{
    int shape = element->shapeCode;
    if (shape == 1 || shape == 2)
        return 1;
    if (shape >= 3 && shape <= 6)
        return 2;
    if (shape >= 7 && shape <= 20)
        return 3;
    tellUser("Element shape not defined.");
    return 0;
}

// The arrays every element owns: per-stage property arrays, node array and node values.
static void freeElementArrays(ElementRecord* e)
{
    e->stagePropertySets = (PropertySet**)freeBlockReturningNull(e->stagePropertySets);
    e->otherStagePropertySets = (PropertySet**)freeBlockReturningNull(e->otherStagePropertySets);
    if (e->nodeCount != 0) {
        e->nodes = (NodeRecord**)freeBlockReturningNull(e->nodes);
        e->nodeValues = (double*)freeBlockReturningNull(e->nodeValues);
        e->multiStepValues = (double*)freeBlockReturningNull(e->multiStepValues);
        e->analysisArray = freeBlockReturningNull(e->analysisArray);
    }
}

void freeElementRecord(ElementRecord* element)
{
    if (!element)
        return;
    freeElementArrays(element);
    dropElementFromLoadSets(element);
    freeBlock(element);
}

// Frees the element and everything that refers to it from outside the mesh: the
// traveling-load path, the embedded bar store, its anchor block, sub-grid and owned
// record, and its entries in load sets.
void freeElementWithLinks(ElementRecord* element)
{
    if (!element)
        return;
    dropElementLinks(element);
    if (isAnchorElement(element))
        element->connectivitySet = freeBlockReturningNull(element->connectivitySet);
    freeElementArrays(element);
    if (element->subTriangleCount != 0)
        element->subTriangles = (SubTriangle*)freeBlockReturningNull(element->subTriangles);
    if (element->ownedRecord) {
        freeBlock(element->ownedRecord->array);
        element->ownedRecord = (ElementOwnedRecord*)freeBlockReturningNull(element->ownedRecord);
    }
    dropElementFromLoadSets(element);
    freeBlock(element);
}

// Takes the element at `index` out of the table; the later ones move down and an
// emptied table is freed.
static void takeOutOfTable(int index)
{
    for (int i = index; i < gElementCount - 1; i++)
        gElementTable[i] = gElementTable[i + 1];
    gElementCount--;
    gElementTable[gElementCount] = nullptr;
    if (gElementCount == 0)
        gElementTable = (ElementRecord**)freeBlockReturningNull(gElementTable);
}

static int findInTable(const ElementRecord* element)
{
    for (int i = 0; i < gElementCount; i++)
        if (gElementTable[i] == element)
            return i;
    return -1;
}

// True when the element is an anchor whose block names `host`.
static bool isAnchorOf(const ElementRecord* anchor, const ElementRecord* host)
{
    if (!isAnchorElement(anchor) || !anchor->connectivitySet)
        return false;
    const AnchorBlock* block = (const AnchorBlock*)anchor->connectivitySet;
    return block->hosts[0] == host || block->hosts[1] == host;
}

void removeElementFromTable(ElementRecord* element)
{
    int index = findInTable(element);
    if (index >= 0)
        takeOutOfTable(index);
    if (gAnchorsPresent) {
        bool removedAny = false;
        for (int i = gElementCount - 1; i >= 0; i--) {
            ElementRecord* anchor = gElementTable[i];
            if (anchor != element && isAnchorOf(anchor, element)) {
                takeOutOfTable(i);
                freeElementWithLinks(anchor);
                removedAny = true;
            }
        }
        if (removedAny)
            gAnchorsPresent = anchorsInModel() ? 1 : 0;
    }
    freeElementWithLinks(element);
}

// Marks the given elements (selected ones only when asked) and the anchors that name a
// marked host, keeps the unmarked table elements in order, and frees the marked
// elements of the given array and the array itself.
void removeElementsOfObjects(ElementRecord** elements, int count, int selectedOnly)
{
    for (int i = 0; i < gElementCount; i++)
        gElementTable[i]->removalMark = 0;
    for (int i = 0; i < count; i++)
        if (elements[i] && (!selectedOnly || elements[i]->selected))
            elements[i]->removalMark = 1;
    if (gAnchorsPresent) {
        for (int i = 0; i < gElementCount; i++) {
            ElementRecord* anchor = gElementTable[i];
            if (!isAnchorElement(anchor) || !anchor->connectivitySet)
                continue;
            const AnchorBlock* block = (const AnchorBlock*)anchor->connectivitySet;
            for (int h = 0; h < 2; h++)
                if (block->hosts[h] && block->hosts[h]->removalMark)
                    anchor->removalMark = 1;
        }
    }
    int kept = 0;
    for (int i = 0; i < gElementCount; i++)
        if (!gElementTable[i]->removalMark)
            gElementTable[kept++] = gElementTable[i];
    gElementCount = kept;
    if (gElementTable)
        gElementTable = (ElementRecord**)reallocArray(gElementTable, kept, sizeof(ElementRecord*));
    for (int i = 0; i < count; i++)
        if (elements[i] && elements[i]->removalMark)
            freeElementWithLinks(elements[i]);
    freeBlock(elements);
}
