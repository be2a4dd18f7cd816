// Nesting of the regions of a build: which joins, loose curves and regions lie inside
// each region, reduced to what lies directly inside it and not inside one of its nested
// regions. Called by the region builder once the regions are traced.
//
// Design notes: the pass works with work flags of the records it reads: a join's done,
// a region's mark, a curve's mark (set on loose curves) and a key point's use count (0 on
// the boundary of the region examined). The recursions over nested regions skip a region
// already on the current path, so that regions claiming each other cannot loop.
#include "model/regions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/tables.h"
#include "model/curves.h"

// Regions on the path of the current recursion.
static std::vector<const RegionRecord*> gNestingPath;

static bool isOnNestingPath(const RegionRecord* region)
{
    return std::find(gNestingPath.begin(), gNestingPath.end(), region) != gNestingPath.end();
}

template <typename T>
static T* copyToOwnedArray(const std::vector<T>& list)
{
    T* array = (T*)allocZeroedArray((int64_t)list.size(), sizeof(T));
    for (size_t i = 0; i < list.size(); i++)
        array[i] = list[i];
    return array;
}

// 0.05 x the largest extent of the display points of the curves taking part.
static void computeInsideTolerance()
{
    double lo[3] = {1e29, 1e29, 1e29}, hi[3] = {-1e29, -1e29, -1e29};
    for (int32_t k = 0; k < gRegionCurveCount; k++)
        for (const CurveRecord* s = gRegionCurveList[k]; s; s = s->next) {
            tessellateCurveForDisplay(s);
            for (int p = 0; p < gDisplayPointCount; p++)
                for (int i = 0; i < gModelDimension; i++) {
                    lo[i] = std::min(lo[i], gDisplayPointBuffer[p][i]);
                    hi[i] = std::max(hi[i], gDisplayPointBuffer[p][i]);
                }
        }
    double extent = 0.0;
    for (int i = 0; i < gModelDimension; i++)
        extent = std::max(extent, hi[i] - lo[i]);
    gInsideTolerance = 0.05 * extent;
}

// Marks the loose curves: every curve taking part, less those on a join.
static void markLooseCurves()
{
    for (int32_t k = 0; k < gRegionCurveCount; k++)
        gRegionCurveList[k]->mark = 1;
    for (int32_t j = 0; j < gCurveJoinCount; j++)
        for (int16_t c = 0; c < gCurveJoinTable[j]->curveCount; c++)
            gCurveJoinTable[j]->curves[c]->mark = 0;
}

// regionUses of every join: the number of regions having it on their boundary.
static void countRegionUses()
{
    for (int32_t j = 0; j < gCurveJoinCount; j++)
        gCurveJoinTable[j]->regionUses = 0;
    for (int32_t r = 0; r < gRegionCount; r++)
        for (int16_t j = 0; j < gRegionTable[r]->joinCount; j++)
            gRegionTable[r]->joins[j]->regionUses++;
}

bool regionsFlatAlike(const RegionRecord* r, const RegionRecord* g)
{
    double er[3], eg[3], m = 0.0;
    for (int i = 0; i < gModelDimension; i++) {
        er[i] = r->boxMax[i] - r->boxMin[i];
        eg[i] = g->boxMax[i] - g->boxMin[i];
        m = std::max(m, std::max(er[i], eg[i]));
    }
    const double tol = 0.001 * m;
    for (int i = 0; i < gModelDimension; i++)
        if (er[i] < tol && eg[i] < tol && std::fabs(er[i] - eg[i]) < tol)
            return true;
    return false;
}

void collectRegionContents(RegionRecord* region)
{
    double m[3][3];
    buildRegionOutline(region);
    computeOutlineFrame(region, m);
    rotateOutlinePoints(m);
    for (int32_t j = 0; j < gCurveJoinCount; j++)
        gCurveJoinTable[j]->done = gCurveJoinTable[j]->regionUses > 1 ? 0 : 1;
    for (int16_t j = 0; j < region->joinCount; j++)
        region->joins[j]->done = 0;
    markLooseCurves();
    for (int i = 0; i < gPointCount; i++)
        gPointTable[i]->useCount = 1;
    for (int16_t j = 0; j < region->joinCount; j++)
        for (int16_t c = 0; c < region->joins[j]->curveCount; c++)
            for (CurveRecord* s = region->joins[j]->curves[c]; s; s = s->next) {
                if (s->startPoint)
                    s->startPoint->useCount = 0;
                if (s->endPoint)
                    s->endPoint->useCount = 0;
            }
    std::vector<CurveJoin*> inside, own;
    for (int32_t j = 0; j < gCurveJoinCount; j++) {
        CurveJoin* join = gCurveJoinTable[j];
        if (isJoinInsideRegion(region, join, m))
            (join->done == 1 ? inside : own).push_back(join);
    }
    std::vector<CurveRecord*> curves;
    for (int32_t k = 0; k < gRegionCurveCount; k++) {
        CurveRecord* c = gRegionCurveList[k];
        if (c->mark && isCurveInsideRegion(region, c, m))
            curves.push_back(c);
    }
    for (int32_t j = 0; j < gCurveJoinCount; j++)
        gCurveJoinTable[j]->done = 0;
    for (CurveJoin* join : inside)
        join->done = 1;
    for (CurveJoin* join : own)
        join->done = 1;
    std::vector<RegionRecord*> regions;
    for (int32_t r = 0; r < gRegionCount; r++) {
        RegionRecord* g = gRegionTable[r];
        if (!regionsFlatAlike(region, g) && g->nested != 0)
            continue;
        for (int16_t j = 0; j < g->joinCount; j++)
            if (g->joins[j]->done == 1) {
                g->nested = 1;
                regions.push_back(g);
                break;
            }
    }
    freeBlock(region->insideJoins);
    freeBlock(region->insideCurves);
    freeBlock(region->insideRegions);
    region->insideJoins = copyToOwnedArray(inside);
    region->insideJoinCount = (int16_t)inside.size();
    region->insideCurves = copyToOwnedArray(curves);
    region->insideCurveCount = (int16_t)curves.size();
    region->insideRegions = copyToOwnedArray(regions);
    region->insideRegionCount = (int16_t)regions.size();
}

void unmarkNestedContents(RegionRecord* region)
{
    gNestingPath.push_back(region);
    for (int16_t i = 0; i < region->insideRegionCount; i++) {
        RegionRecord* child = region->insideRegions[i];
        if (isOnNestingPath(child))
            continue;
        for (int16_t k = 0; k < child->insideRegionCount; k++)
            child->insideRegions[k]->mark = 0;
        for (int16_t k = 0; k < child->insideCurveCount; k++)
            child->insideCurves[k]->mark = 0;
        unmarkNestedContents(child);
    }
    gNestingPath.pop_back();
}

void clearNestedJoinFlags(RegionRecord* region)
{
    gNestingPath.push_back(region);
    for (int16_t i = 0; i < region->insideRegionCount; i++) {
        RegionRecord* child = region->insideRegions[i];
        if (isOnNestingPath(child))
            continue;
        for (int16_t j = 0; j < child->joinCount; j++)
            if (!(child->mark == 1 && child->joins[j]->regionUses == 1))
                child->joins[j]->done = 0;
        for (int16_t j = 0; j < child->insideJoinCount; j++)
            child->insideJoins[j]->done = 0;
        clearNestedJoinFlags(child);
    }
    gNestingPath.pop_back();
}

void keepDirectNesting(RegionRecord* region)
{
    gNestingPath.push_back(region);
    for (int16_t i = 0; i < region->insideRegionCount; i++)
        if (!isOnNestingPath(region->insideRegions[i]))
            keepDirectNesting(region->insideRegions[i]);
    gNestingPath.pop_back();
    for (int16_t k = 0; k < region->insideCurveCount; k++)
        region->insideCurves[k]->mark = 1;
    for (int16_t k = 0; k < region->insideRegionCount; k++)
        region->insideRegions[k]->mark = 1;
    unmarkNestedContents(region);
    int16_t kept = 0;
    for (int16_t k = 0; k < region->insideCurveCount; k++)
        if (region->insideCurves[k]->mark)
            region->insideCurves[kept++] = region->insideCurves[k];
    region->insideCurveCount = kept;
    kept = 0;
    for (int16_t k = 0; k < region->insideRegionCount; k++)
        if (region->insideRegions[k]->mark != 0)
            region->insideRegions[kept++] = region->insideRegions[k];
    region->insideRegionCount = kept;
    countRegionUses();
    for (int16_t k = 0; k < region->insideJoinCount; k++)
        region->insideJoins[k]->done = 1;
    clearNestedJoinFlags(region);
    kept = 0;
    for (int16_t k = 0; k < region->insideJoinCount; k++)
        if (region->insideJoins[k]->done != 0)
            region->insideJoins[kept++] = region->insideJoins[k];
    region->insideJoinCount = kept;
}

void findRegionNesting()
{
    computeInsideTolerance();
    markLooseCurves();
    countRegionUses();
    for (int32_t r = 0; r < gRegionCount; r++)
        computeRegionBox(gRegionTable[r]);
    for (int32_t r = 0; r < gRegionCount; r++) {
        gRegionTable[r]->insideRegionCount = 0;
        gRegionTable[r]->nested = 0;
    }
    for (int32_t r = 0; r < gRegionCount; r++)
        collectRegionContents(gRegionTable[r]);
    for (int32_t r = 0; r < gRegionCount; r++)
        gRegionTable[r]->mark = 1;
    for (int32_t r = 0; r < gRegionCount; r++)
        for (int16_t k = 0; k < gRegionTable[r]->insideRegionCount; k++)
            gRegionTable[r]->insideRegions[k]->mark = 0;
    for (int32_t r = 0; r < gRegionCount; r++)
        if (gRegionTable[r]->mark == 1)
            keepDirectNesting(gRegionTable[r]);
}
