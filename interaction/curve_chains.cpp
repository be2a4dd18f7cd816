// Curve chains: ordering the curve work list into connected chains and reversing chains.
#include "interaction/curve_chains.h"

#include <utility>
#include <vector>

#include "core/defaults.h"
#include "core/tables.h"
#include "model/curves.h"
#include "model/regions.h"

const int kChainListLimit = 300; // the ordering gives up at this many curves

// The two ends of a chain as the ordering compares them: end nodes or end key points.
static void chainEnds(const CurveRecord* chain, bool byNodes, const void** s, const void** e)
{
    if (byNodes) {
        *s = chain->nodeCount > 0 ? chain->nodes[0] : nullptr;
        *e = lastNodeOfCurveChain(chain);
    } else {
        *s = chain->startPoint;
        *e = curveChainEndPoint(chain);
    }
}

// Moves entry j of the list (and its flag) to position `to` < j, shifting the others up.
static void moveEntryDown(std::vector<CurveRecord*>& list, std::vector<uint8_t>& reversed, int j, int to)
{
    CurveRecord* c = list[j];
    for (int k = j; k > to; k--) {
        list[k] = list[k - 1];
        reversed[k] = reversed[k - 1];
    }
    list[to] = c;
}

static bool orderCurvesIntoChain(int16_t breaks, bool byNodes)
{
    int count = gCurveWorkCount;
    if (count <= 0 || count >= kChainListLimit)
        return false;
    std::vector<CurveRecord*> list(gCurveWorkList, gCurveWorkList + count);
    if (byNodes)
        for (CurveRecord* c : list)
            if (c->nodeCount == 0)
                return false;
    std::vector<uint8_t> reversed((size_t)count, 0);
    const void *head, *tail;
    chainEnds(list[0], byNodes, &head, &tail);
    int chainStart = 0, tries = 0;
    for (int j = 1; j < count;) {
        const void *s, *e;
        chainEnds(list[j], byNodes, &s, &e);
        if (s == head) {
            moveEntryDown(list, reversed, j, chainStart);
            reversed[chainStart] = 1;
            head = e;
        } else if (e == head) {
            moveEntryDown(list, reversed, j, chainStart);
            reversed[chainStart] = 0;
            head = s;
        } else if (s == tail) {
            reversed[j] = 0;
            tail = e;
        } else if (e == tail) {
            reversed[j] = 1;
            tail = s;
        } else if (tries < count - j - 1) {
            CurveRecord* c = list[j];
            for (int k = j; k + 1 < count; k++)
                list[k] = list[k + 1];
            list[count - 1] = c;
            tries++;
            continue;
        } else if (breaks == 0) {
            return false;
        } else {
            head = s;
            tail = e;
            reversed[j] = 0;
            chainStart = j;
            breaks--;
        }
        j++;
        tries = 0;
        if (j >= kChainListLimit)
            return false;
    }
    for (int i = 0; i < count; i++) {
        gCurveWorkList[i] = list[i];
        if (reversed[i])
            gCurveWorkList[i] = reverseCurveChain(list[i]);
    }
    return true;
}

bool orderCurvesIntoChainByNodes(int16_t breaks)
{
    return orderCurvesIntoChain(breaks, true);
}

bool orderCurvesIntoChainByPoints(int16_t breaks)
{
    return orderCurvesIntoChain(breaks, false);
}

// Swaps the first gModelDimension coordinates of two points.
static void swapPoints(double* a, double* b)
{
    int n = modelAxisCount();
    for (int i = 0; i < n; i++)
        std::swap(a[i], b[i]);
}

// Reverses the point array of a segment.
static void reversePointArray(CurveRecord* c)
{
    for (int i = 0, j = c->pointCount - 1; i < j; i++, j--)
        swapPoints(c->points[i], c->points[j]);
}

static bool isArcOrEllipseType(int16_t t)
{
    return (t >= 10 && t <= 14) || (t >= 16 && t <= 19) || (t >= 21 && t <= 23) || t == 211 ||
           t == 221 || t == 231 || t == 241 || t == 261 || t == 271;
}

void reverseSegmentGeometry(CurveRecord* segment)
{
    for (CurveRecord* c = segment; c != nullptr; c = c->next) {
        std::swap(c->startPoint, c->endPoint);
        int16_t t = c->type;
        if (t == 1) {
            if (c->pointCount >= 2)
                swapPoints(c->points[0], c->points[1]);
        } else if (isArcOrEllipseType(t)) {
            static const int16_t pairs[][2] = {{11, 12}, {16, 17}, {211, 221}, {261, 271}};
            for (const auto& p : pairs) {
                if (t == p[0])
                    c->type = p[1];
                else if (t == p[1])
                    c->type = p[0];
            }
            if ((t == 21 || t == 23) && c->pointCount >= 3) {
                swapPoints(c->points[1], c->points[2]);
                std::swap(c->geometry[10], c->geometry[11]);
            }
            if (t == 22 && c->pointCount >= 2 && c->startPoint != nullptr) {
                int n = modelAxisCount();
                for (int i = 0; i < n; i++)
                    c->points[1][i] = c->startPoint->pos[i];
            }
            for (int i = 0; i < 3; i++)
                c->geometry[i] = -c->geometry[i];
        } else if (t == 31 || t == 32 || t == 33 || t == 35 || t == 36 || t == 37 || t == 41) {
            if (t == 31)
                for (int i = 0; i < 3; i++)
                    std::swap(c->geometry[3 + i], c->geometry[6 + i]);
            reversePointArray(c);
        }
    }
}

void reverseSegmentNodes(CurveRecord* segment)
{
    for (CurveRecord* c = segment; c != nullptr; c = c->next) {
        for (int i = 0, j = c->nodeCount - 1; i < j; i++, j--)
            std::swap(c->nodes[i], c->nodes[j]);
        for (int i = 0; i < c->nodeCount; i++)
            c->nodes[i]->storedValue = 1.0 - c->nodes[i]->storedValue;
    }
}

void reverseSegmentElements(CurveRecord* segment)
{
    for (CurveRecord* c = segment; c != nullptr; c = c->next) {
        for (int i = 0, j = c->elementCount - 1; i < j; i++, j--)
            std::swap(c->elements[i], c->elements[j]);
        for (int e = 0; e < c->elementCount; e++) {
            ElementRecord* element = c->elements[e];
            for (int i = 0, j = element->nodeCount - 1; i < j; i++, j--)
                std::swap(element->nodes[i], element->nodes[j]);
        }
    }
}

// Replaces every reference to the old first segment by the new one.
static void replaceChainReferences(CurveRecord* old, CurveRecord* now)
{
    for (int i = 0; i < gCurveCount; i++)
        if (gCurveTable[i] == old)
            gCurveTable[i] = now;
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        for (int k = 0; k < mesh->chainCount; k++)
            if (mesh->boundingChains[k] == old)
                mesh->boundingChains[k] = now;
    }
    for (int j = 0; j < gCurveJoinCount; j++) {
        CurveJoin* join = gCurveJoinTable[j];
        for (int k = 0; k < join->curveCount; k++)
            if (join->curves[k] == old)
                join->curves[k] = now;
    }
    for (int r = 0; r < gRegionCount; r++) {
        RegionRecord* region = gRegionTable[r];
        for (int k = 0; k < region->insideCurveCount; k++)
            if (region->insideCurves[k] == old)
                region->insideCurves[k] = now;
    }
}

CurveRecord* reverseCurveChain(CurveRecord* chain)
{
    if (chain == nullptr)
        return nullptr;
    CurveRecord* previous = nullptr;
    CurveRecord* c = chain;
    while (c != nullptr) {
        CurveRecord* next = c->next;
        c->next = previous;
        previous = c;
        c = next;
    }
    CurveRecord* first = previous;
    reverseSegmentGeometry(first);
    reverseSegmentNodes(first);
    reverseSegmentElements(first);
    if (first != chain)
        replaceChainReferences(chain, first);
    return first;
}
