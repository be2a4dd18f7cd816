// Deleting selected curves with their refusals, the trailing store of deleted and set-aside
// curves (Undo counts them in again), removing single curves, and merging curves that
// carry the same division nodes.
#include "geometry/curve_commands.h"

#include <vector>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/services.h"
#include "core/tables.h"
#include "model/curves.h"
#include "model/sets.h"
#include "model/regions.h"
#include "model/mesh_objects.h"
#include "shell/shell.h"
#include "view/view_redraw.h"

int16_t gIntersectionPieceCount = 0;    // pieces of the last intersection
int16_t gIntersectionOriginalCount = 0; // curves it set aside

// ---------------------------------------------------------------------------------------
// The trailing store
// ---------------------------------------------------------------------------------------

void moveCurveToListEnd(int index)
{
    if (index < 0 || index >= gCurveCount)
        return;
    CurveRecord* curve = gCurveTable[index];
    for (int k = index; k < gCurveCount - 1; k++)
        gCurveTable[k] = gCurveTable[k + 1];
    gCurveCount--;
    gCurveTable[gCurveCount] = curve;
}

void restoreCurvesPastCount()
{
    while (gCurveCount < gCurveCapacity && gCurveTable[gCurveCount])
        gCurveCount++;
    growCurveTable(gCurveCount);
}

void removeCurveFromTable(CurveRecord* curve)
{
    for (int i = 0; i < gCurveCount; i++) {
        if (gCurveTable[i] != curve)
            continue;
        freeCurveRecord(curve);
        for (int k = i; k < gCurveCount - 1; k++)
            gCurveTable[k] = gCurveTable[k + 1];
        gCurveCount--;
        gCurveTable[gCurveCount] = nullptr;
        return;
    }
}

void freeDetachedCurveRecord(CurveRecord* segment)
{
    if (!segment)
        return;
    freeBlock(segment->points);
    freeBlock(segment->nodes);
    if (segment->elements)
        removeElementsOfObjects(segment->elements, segment->elementCount, 0);
    freeCurveRecord(segment->next);
    freeBlock(segment->divisionPoints);
    freeBlock(segment->extraElements);
    freeBlock(segment);
}

void freeAllCurves()
{
    gFreeingAllCurves = 1;
    freeTrailingCurveRecords();
    for (int i = gCurveCount - 1; i >= 0; i--) {
        freeCurveRecord(gCurveTable[i]);
        gCurveTable[i] = nullptr;
    }
    gFreeingAllCurves = 0;
    gCurveCount = 0;
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        if (!mesh)
            continue;
        mesh->boundingChains = (CurveRecord**)freeBlockReturningNull(mesh->boundingChains);
        mesh->chainCount = 0;
    }
    shrinkCurveTable(0);
    // The stage lists keep no entry past their count either: nothing could bring a freed
    // curve back through an exchange of the counts.
    if (gMultiStageOn)
        for (int s = 0; s < gStageCount; s++)
            if (StageRecord* stage = stageAt(s)) {
                for (int k = 0; stage->curves && k < stage->curveCapacity; k++)
                    stage->curves[k] = nullptr;
                stage->curveCount = 0;
                stage->savedCurveCount = 0;
            }
}

void resetCurveTableTail()
{
    for (int i = gCurveCount; i < gCurveCapacity; i++)
        gCurveTable[i] = nullptr;
}

void setRetainFlag(CurveRecord* chain)
{
    for (CurveRecord* s = chain; s; s = s->next)
        s->scratch = 1;
}

// ---------------------------------------------------------------------------------------
// Marks of the delete checks
// ---------------------------------------------------------------------------------------

static std::vector<uint8_t> gWaterTableMarks; // per counted curve: it defines the water table

// True when `segment` is one of the chain's segments.
static bool chainHoldsSegment(const CurveRecord* chain, const CurveRecord* segment)
{
    for (const CurveRecord* s = chain; s; s = s->next)
        if (s == segment)
            return true;
    return false;
}

void markWaterTableCurves()
{
    gWaterTableMarks.assign(gCurveCount > 0 ? gCurveCount : 0, 0);
    if (!gWaterTableDefined)
        return;
    for (int i = 0; i < gCurveCount; i++) {
        CurveRecord* curve = gCurveTable[i];
        if (!gStagedWaterTables) {
            for (int k = 0; k < gWaterTableRecord.curveCount && k < kWaterTableObjectLimit; k++)
                if (chainHoldsSegment(curve, gWaterTableRecord.curves[k]))
                    gWaterTableMarks[i] = 1;
            continue;
        }
        // A staged water table protects its curves like a mesh does.
        for (int s = 0; gStageWaterTables && s < gStageCount; s++)
            for (int k = 0; k < gStageWaterTables[s].curveCount && k < kWaterTableObjectLimit; k++)
                if (chainHoldsSegment(curve, gStageWaterTables[s].curves[k]))
                    for (CurveRecord* seg = curve; seg; seg = seg->next)
                        seg->inUse = 1;
    }
}

// Every curve that hosts an embedded bar counts as used.
static void markEmbeddedBarHosts()
{
    for (int b = 0; gEmbeddedBarList && b < gEmbeddedBarCount; b++) {
        const EmbeddedBarRecord* bar = gEmbeddedBarList[b];
        if (!bar || !bar->curveSegment)
            continue;
        for (int i = 0; i < gCurveCount; i++)
            if (chainHoldsSegment(gCurveTable[i], bar->curveSegment))
                for (CurveRecord* s = gCurveTable[i]; s; s = s->next)
                    s->inUse = 1;
    }
}

// True when the chain lies on the curve list of a surface primitive.
static bool isOnPrimitiveList(const CurveRecord* chain)
{
    for (int p = 0; gPrimitiveTable && p < gPrimitiveCount; p++) {
        const CurveRecord* primitive = gPrimitiveTable[p];
        for (int k = 0; primitive && primitive->boundingCurves && k < primitive->boundingCount; k++)
            if (primitive->boundingCurves[k] == chain)
                return true;
    }
    return false;
}

// Takes the chain off the curve list of every primitive; true when any held it.
static bool detachFromPrimitives(const CurveRecord* chain)
{
    bool held = false;
    for (int p = 0; gPrimitiveTable && p < gPrimitiveCount; p++) {
        CurveRecord* primitive = gPrimitiveTable[p];
        if (!primitive || !primitive->boundingCurves)
            continue;
        for (int k = primitive->boundingCount - 1; k >= 0; k--) {
            if (primitive->boundingCurves[k] != chain)
                continue;
            for (int j = k; j < primitive->boundingCount - 1; j++)
                primitive->boundingCurves[j] = primitive->boundingCurves[j + 1];
            primitive->boundingCount--;
            held = true;
        }
    }
    return held;
}

// A joint-interface curve follows the selection of the curve its first node lies on.
static void selectJointInterfacesWithHosts()
{
    for (int i = 0; i < gCurveCount; i++) {
        CurveRecord* joint = gCurveTable[i];
        if (!isJointInterfaceCurve(joint) || joint->nodeCount < 1)
            continue;
        const NodeRecord* node = joint->nodes[0];
        for (int j = 0; j < gCurveCount; j++) {
            if (j == i)
                continue;
            bool holds = false;
            for (const CurveRecord* s = gCurveTable[j]; s && !holds; s = s->next)
                for (int k = 0; k < s->nodeCount && !holds; k++)
                    holds = s->nodes[k] == node;
            if (!holds)
                continue;
            if (gCurveTable[j]->selected)
                joint->selected = 1;
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------
// Deleting
// ---------------------------------------------------------------------------------------

bool deleteSelectedCurves()
{
    const int countBefore = gCurveCount;
    markCurvesUsedByMeshes();
    markWaterTableCurves();
    markEmbeddedBarHosts();
    selectJointInterfacesWithHosts();
    bool meshed = false, waterTable = false, onPrimitive = false;
    for (int i = gCurveCount - 1; i >= 0; i--) {
        CurveRecord* curve = gCurveTable[i];
        if (!curve || !curve->selected)
            continue;
        if (curve->inUse) {
            meshed = true;
        } else if (i < (int)gWaterTableMarks.size() && gWaterTableMarks[i]) {
            waterTable = true;
        } else if ((int8_t)curve->extraElementCount == -1) {
            onPrimitive = true;
        } else if (isOnPrimitiveList(curve)) {
            if (detachFromPrimitives(curve))
                moveCurveToListEnd(i);
        } else if (curve->paired) {
            // Interface pairs are deleted by the interface code, not here.
        } else {
            moveCurveToListEnd(i);
        }
    }
    if (meshed && waterTable)
        showNotice("Water table curve(s) and meshed curve(s) could not be deleted.");
    if (meshed && onPrimitive)
        showNotice("Curve(s) on meshes or primitives could not be deleted.");
    else if (meshed && !waterTable)
        showNotice("Meshed curve(s) could not be deleted.");
    else if (waterTable && !meshed)
        showNotice("Water table curve(s) could not be deleted.");
    else if (onPrimitive)
        showNotice("Curve(s) on primitives could not be deleted.");
    if (gCurveCount == countBefore)
        return false;
    compactStageCurveLists();
    return true;
}

bool deleteSelectedCurvesCommand(uint8_t showNote)
{
    (void)showNote; // the deletion note has no text of its own
    if (!confirmEditDiscardingResults(kEditGeometry, "Deleting a curve", 1))
        return false;
    freeTrailingCurveRecords();
    const bool deleted = deleteSelectedCurves();
    redrawModelView(kRedrawGraphicStyle, kKeepExtents, kRebuildFaces);
    return deleted;
}

void undoCurveDeletion()
{
    restoreCurvesPastCount();
    redrawModelView(kRedrawGraphicStyle, kKeepExtents, kRebuildFaces);
    swapStageListCounts();
}

// ---------------------------------------------------------------------------------------
// Merging duplicates
// ---------------------------------------------------------------------------------------

bool compareCurveChainNodes(const CurveRecord* a, const CurveRecord* b)
{
    for (;;) {
        if (!a && !b)
            return true;
        if (!a || !b)
            return false;
        const int n = a->nodeCount;
        if (n == 0 || n != b->nodeCount || !a->nodes || !b->nodes)
            return false;
        bool same = true, reversed = true;
        for (int k = 0; k < n; k++) {
            same = same && a->nodes[k] == b->nodes[k];
            reversed = reversed && a->nodes[k] == b->nodes[n - 1 - k];
        }
        if (!same && !reversed)
            return false;
        a = a->next;
        b = b->next;
    }
}

void mergeDuplicateCurves()
{
    freeTrailingCurveRecords();
    for (int i = 0; i < gCurveCount; i++)
        for (CurveRecord* s = gCurveTable[i]; s; s = s->next)
            s->inUse = 0;
    markEmbeddedBarHosts();
    for (int i = gCurveCount - 1; i >= 0; i--) {
        CurveRecord* curve = gCurveTable[i];
        if (!curve || curve->inUse)
            continue;
        int j = 0;
        for (; j < gCurveCount; j++)
            if (j != i && compareCurveChainNodes(curve, gCurveTable[j]))
                break;
        if (j == gCurveCount)
            continue;
        CurveRecord* survivor = gCurveTable[j];
        if (curve->keep)
            survivor->keep = 1;
        for (int m = 0; m < gSurfaceMeshCount; m++) {
            SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
            for (int k = 0; mesh && mesh->boundingChains && k < mesh->chainCount; k++)
                if (mesh->boundingChains[k] == curve)
                    mesh->boundingChains[k] = survivor;
        }
        moveCurveToListEnd(i);
    }
    freeTrailingCurveRecords();
}

void collapseChainToPolyline(CurveRecord* chain)
{
    if (!chain || !chain->next)
        return;
    bool hasNodes = false;
    for (const CurveRecord* s = chain; s; s = s->next)
        hasNodes = hasNodes || s->nodeCount > 0;
    if (!hasNodes)
        return;
    CurveRecord* list[1] = {chain};
    Outline* outline = buildOutlineFromCurves(list, 1);
    if (!outline)
        return;
    curveFromOutline(outline, chain);
    freeOutline(outline);
}

void exchangeIntersectionCurves()
{
    const int p = gIntersectionPieceCount, o = gIntersectionOriginalCount;
    if (p > gCurveCount)
        return;
    // The last p counted curves go, one by one from the last, behind the o kept ones.
    for (int n = 0; n < p; n++) {
        const int from = gCurveCount - 1;
        CurveRecord* piece = gCurveTable[from];
        for (int k = from; k < from + o; k++)
            gCurveTable[k] = gCurveTable[k + 1];
        gCurveTable[from + o] = piece;
        gCurveCount--;
    }
    gCurveCount += o;
    gIntersectionPieceCount = (int16_t)o;
    gIntersectionOriginalCount = (int16_t)p;
}
