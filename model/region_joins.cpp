// The region build from the shown curves: rectangles split into lines, coincident end
// points merged, curves gathered into curve joins, joins linked through curve joints,
// closed joins made regions, dangling joins pruned, joins merged at pass points, the
// remaining loops traced and the nesting found. Called by the region-boundary selection,
// terrain meshing, meshing on surface primitives and destructive modelling.
#include "model/regions.h"

#include <vector>

#include "core/objects.h"
#include "core/memory.h"
#include "core/vector_math.h"
#include "core/tables.h"
#include "core/services.h"
#include "model/curves.h"
#include "model/mesh_objects.h"

// ---------------------------------------------------------------------------------------
// Small list helpers
// ---------------------------------------------------------------------------------------

// Copies a scratch list into a new owned array (null for an empty list).
template <typename T>
static T* copyToOwnedArray(const std::vector<T>& list)
{
    T* array = (T*)allocZeroedArray((int64_t)list.size(), sizeof(T));
    for (size_t i = 0; i < list.size(); i++)
        array[i] = list[i];
    return array;
}

// Removes entry i of the join table, the later joins moving down one place.
static void removeJoinAt(int32_t i)
{
    for (int32_t k = i; k + 1 < gCurveJoinCount; k++)
        gCurveJoinTable[k] = gCurveJoinTable[k + 1];
    gCurveJoinCount--;
    gCurveJoinTable[gCurveJoinCount] = nullptr;
}

// ---------------------------------------------------------------------------------------
// Curves taking part and their end points
// ---------------------------------------------------------------------------------------

// Replaces every reference to key point `from` by `to` in the end points of the curve
// and primitive segments, so that no record keeps a point that leaves the table.
static void redirectKeyPoint(PointRecord* from, PointRecord* to)
{
    for (int i = 0; i < gCurveCount; i++)
        for (CurveRecord* s = gCurveTable[i]; s; s = s->next) {
            if (s->startPoint == from)
                s->startPoint = to;
            if (s->endPoint == from)
                s->endPoint = to;
        }
    for (int i = 0; i < gPrimitiveCount; i++) {
        CurveRecord* p = gPrimitiveTable[i];
        if (p && p->startPoint == from)
            p->startPoint = to;
        if (p && p->endPoint == from)
            p->endPoint = to;
    }
}

// Merges the coincident end points of the curves taking part into one key point each.
static void mergeCoincidentEndPoints()
{
    for (int j = 0; j < gPointCount - 1; j++) {
        PointRecord* pj = gPointTable[j];
        if (pj->useCount == 0)
            continue;
        for (int i = gPointCount - 1; i > j; i--) {
            PointRecord* pi = gPointTable[i];
            if (pi->useCount == 0 || !pointsCoincide(pj->pos, pi->pos, gCoincidenceTolerance))
                continue;
            for (int32_t k = 0; k < gRegionCurveCount; k++) {
                CurveRecord* c = gRegionCurveList[k];
                if (c->startPoint == pi)
                    c->startPoint = pj;
                CurveRecord* last = c;
                while (last->next)
                    last = last->next;
                if (last->endPoint == pi)
                    last->endPoint = pj;
            }
            // The ends now meet at pj: its count must include them, or a junction of
            // three curves would pass for a pass point.
            pj->useCount += pi->useCount;
            redirectKeyPoint(pi, pj);
            removePointAt(i);
        }
    }
}

// Looks for an unmarked curve of the list that starts or ends at p, scanning from index
// `from` to the end and, when that was not a scan from the beginning, once more from the
// beginning. Returns its index or -1.
static int32_t findContinuation(const PointRecord* p, int32_t from)
{
    for (int pass = 0; pass < 2; pass++) {
        for (int32_t k = from; k < gRegionCurveCount; k++) {
            CurveRecord* c = gRegionCurveList[k];
            if (c->mark == 0 && (c->startPoint == p || curveChainEndPoint(c) == p))
                return k;
        }
        if (from == 0)
            break;
        from = 0;
    }
    return -1;
}

// Makes one join from the curve at index `first`: follows the curves through pass
// points (and, with anyFirstStep, takes the first continuation whatever the point).
static void growJoinFrom(int32_t first, bool anyFirstStep)
{
    std::vector<CurveRecord*> curves;
    CurveRecord* c = gRegionCurveList[first];
    curves.push_back(c);
    c->mark = 1;
    uint8_t lastForward = 1;
    PointRecord* p = curveChainEndPoint(c);
    int32_t from = 0; // the first continuation is looked for from the beginning
    bool firstStep = true;
    while ((firstStep && anyFirstStep) || p->useCount == 2) {
        const int32_t k = findContinuation(p, from);
        firstStep = false;
        if (k < 0)
            break;
        c = gRegionCurveList[k];
        curves.push_back(c);
        c->mark = 1;
        if (c->startPoint == p) {
            lastForward = 1;
            p = curveChainEndPoint(c);
        } else {
            lastForward = 0;
            p = c->startPoint;
        }
        from = k + 1;
    }
    resizeCurveJoinTable(gCurveJoinCount + 1);
    CurveJoin* join = (CurveJoin*)allocZeroedArray(1, sizeof(CurveJoin));
    join->curves = copyToOwnedArray(curves);
    join->curveCount = (int16_t)curves.size();
    join->lastForward = lastForward;
    gCurveJoinTable[gCurveJoinCount++] = join;
}

void buildCurveJoins()
{
    for (int i = 0; i < gPointCount; i++)
        gPointTable[i]->useCount = 0;
    for (int32_t k = 0; k < gRegionCurveCount; k++) {
        CurveRecord* c = gRegionCurveList[k];
        c->mark = 0;
        c->startPoint->useCount++;
        curveChainEndPoint(c)->useCount++;
    }
    mergeCoincidentEndPoints();
    resizeCurveJoinTable(0);
    // First pass: joins starting at a point that is no pass point.
    for (;;) {
        int32_t first = -1;
        for (int32_t k = 0; k < gRegionCurveCount && first < 0; k++)
            if (gRegionCurveList[k]->mark == 0 && gRegionCurveList[k]->startPoint->useCount != 2)
                first = k;
        if (first < 0)
            break;
        growJoinFrom(first, false);
    }
    // Second pass: closed loops made of pass points only.
    for (int32_t k = 0; k < gRegionCurveCount; k++)
        if (gRegionCurveList[k]->mark == 0)
            growJoinFrom(k, true);
    for (int32_t i = 0; i < gCurveJoinCount; i++) {
        CurveJoin* join = gCurveJoinTable[i];
        CurveRecord* last = join->curves[join->curveCount - 1];
        join->leftCount = 0;
        join->rightCount = 0;
        join->startPoint = join->curves[0]->startPoint;
        join->endPoint = (join->curveCount < 2 || join->lastForward == 1)
                             ? curveChainEndPoint(last)
                             : last->startPoint;
        joinStartDirection(join, join->vectL);
        joinEndDirection(join, join->vectR);
    }
}

// ---------------------------------------------------------------------------------------
// Joints
// ---------------------------------------------------------------------------------------

bool jointMatches(const CurveJoint* joint, const CurveJoin* a, const CurveJoin* b, uint8_t endA,
                  uint8_t endB)
{
    if (joint->point != (endA == 1 ? a->startPoint : a->endPoint))
        return false;
    return (joint->joinA == a && joint->joinB == b && joint->endA == endA && joint->endB == endB) ||
           (joint->joinA == b && joint->joinB == a && joint->endA == endB && joint->endB == endA);
}

void addCurveJoint(CurveJoin* a, CurveJoin* b, uint8_t endA, uint8_t endB)
{
    for (int32_t i = 0; i < gCurveJointCount; i++)
        if (jointMatches(gCurveJointTable[i], a, b, endA, endB))
            return;
    resizeCurveJointTable(gCurveJointCount + 1);
    CurveJoint* joint = (CurveJoint*)allocZeroedArray(1, sizeof(CurveJoint));
    joint->joinA = a;
    joint->joinB = b;
    joint->endA = endA;
    joint->endB = endB;
    joint->point = endA == 1 ? a->startPoint : a->endPoint;
    const double* u = endA == 1 ? a->vectL : a->vectR;
    const double* w = endB == 1 ? b->vectL : b->vectR;
    joint->angle = safeAcos(dotProduct(u, w));
    if (isBelowStraightAngle(joint->angle))
        crossProductUnit(u, w, joint->normal);
    gCurveJointTable[gCurveJointCount++] = joint;
}

// Empties a join's neighbour lists before they are made anew.
static void clearJoinNeighbours(CurveJoin* join)
{
    join->leftJoins = (CurveJoin**)freeBlockReturningNull(join->leftJoins);
    join->rightJoins = (CurveJoin**)freeBlockReturningNull(join->rightJoins);
    join->leftJoints = (CurveJoint**)freeBlockReturningNull(join->leftJoints);
    join->rightJoints = (CurveJoint**)freeBlockReturningNull(join->rightJoints);
    join->leftAtStart = (uint8_t*)freeBlockReturningNull(join->leftAtStart);
    join->rightAtStart = (uint8_t*)freeBlockReturningNull(join->rightAtStart);
    join->leftCount = 0;
    join->rightCount = 0;
}

// Fills one side's joint list with the first matching joint of each neighbour.
static CurveJoint** findSideJoints(CurveJoin* join, CurveJoin** neighbours, const uint8_t* atStart,
                                   int16_t count, uint8_t end)
{
    CurveJoint** joints = (CurveJoint**)allocZeroedArray(count, sizeof(CurveJoint*));
    for (int16_t k = 0; k < count; k++) {
        for (int32_t i = 0; i < gCurveJointCount && !joints[k]; i++)
            if (jointMatches(gCurveJointTable[i], join, neighbours[k], end, atStart[k]))
                joints[k] = gCurveJointTable[i];
        if (!joints[k])
            tellUser("Mismatching Curve Joint");
    }
    return joints;
}

void linkCurveJoins()
{
    for (int32_t i = 0; i < gCurveJoinCount; i++) {
        CurveJoin* join = gCurveJoinTable[i];
        clearJoinNeighbours(join);
        std::vector<CurveJoin*> left, right;
        std::vector<uint8_t> leftFlags, rightFlags;
        for (int32_t l = 0; l < gCurveJoinCount; l++) {
            CurveJoin* other = gCurveJoinTable[l];
            if (other == join)
                continue;
            const PointRecord* p = join->startPoint;
            const PointRecord* q = join->endPoint;
            if (p == other->startPoint || p == other->endPoint) {
                const uint8_t flag = p != other->endPoint ? 1 : 0;
                left.push_back(other);
                leftFlags.push_back(flag);
                addCurveJoint(join, other, 1, flag);
            }
            if (q == other->startPoint || q == other->endPoint) {
                const uint8_t flag = q == other->startPoint ? 1 : 0;
                right.push_back(other);
                rightFlags.push_back(flag);
                addCurveJoint(join, other, 0, flag);
            }
        }
        join->leftJoins = copyToOwnedArray(left);
        join->leftAtStart = copyToOwnedArray(leftFlags);
        join->leftCount = (int16_t)left.size();
        join->rightJoins = copyToOwnedArray(right);
        join->rightAtStart = copyToOwnedArray(rightFlags);
        join->rightCount = (int16_t)right.size();
    }
    for (int32_t i = 0; i < gCurveJoinCount; i++) {
        CurveJoin* join = gCurveJoinTable[i];
        join->leftJoints = findSideJoints(join, join->leftJoins, join->leftAtStart, join->leftCount, 1);
        join->rightJoints =
            findSideJoints(join, join->rightJoins, join->rightAtStart, join->rightCount, 0);
    }
}

// ---------------------------------------------------------------------------------------
// Removing and merging joins
// ---------------------------------------------------------------------------------------

// Drops every entry naming `gone` from one side list and its parallel arrays.
static void dropNeighbour(CurveJoin** joins, CurveJoint** joints, uint8_t* atStart, int16_t* count,
                          const CurveJoin* gone)
{
    int16_t kept = 0;
    for (int16_t k = 0; k < *count; k++) {
        if (joins[k] == gone)
            continue;
        joins[kept] = joins[k];
        if (joints)
            joints[kept] = joints[k];
        atStart[kept] = atStart[k];
        kept++;
    }
    *count = kept;
}

void freeCurveJoin(CurveJoin* join)
{
    for (int32_t i = 0; i < gCurveJoinCount; i++) {
        CurveJoin* other = gCurveJoinTable[i];
        if (other == join)
            continue;
        dropNeighbour(other->leftJoins, other->leftJoints, other->leftAtStart, &other->leftCount, join);
        dropNeighbour(other->rightJoins, other->rightJoints, other->rightAtStart,
                      &other->rightCount, join);
    }
    int32_t kept = 0;
    for (int32_t i = 0; i < gCurveJointCount; i++) {
        CurveJoint* joint = gCurveJointTable[i];
        if (joint->joinA == join || joint->joinB == join)
            freeBlock(joint);
        else
            gCurveJointTable[kept++] = joint;
    }
    for (int32_t i = kept; i < gCurveJointCount; i++)
        gCurveJointTable[i] = nullptr;
    gCurveJointCount = kept;
    freeCurveJoinRecord(join);
}

void replaceCurveJoin(CurveJoin* absorbed, CurveJoin* surviving)
{
    // Every entry is replaced (not only the first), so that no list keeps the absorbed
    // join once it is freed; the lists are made anew before anything walks them.
    for (int32_t i = 0; i < gCurveJoinCount; i++) {
        CurveJoin* other = gCurveJoinTable[i];
        if (other == absorbed)
            continue;
        for (int16_t k = 0; k < other->leftCount; k++)
            if (other->leftJoins[k] == absorbed)
                other->leftJoins[k] = surviving;
        for (int16_t k = 0; k < other->rightCount; k++)
            if (other->rightJoins[k] == absorbed)
                other->rightJoins[k] = surviving;
    }
    for (int32_t i = 0; i < gCurveJointCount; i++) {
        if (gCurveJointTable[i]->joinA == absorbed)
            gCurveJointTable[i]->joinA = surviving;
        if (gCurveJointTable[i]->joinB == absorbed)
            gCurveJointTable[i]->joinB = surviving;
    }
}

// Sets every join end point's use count to the number of not-done joins ending there.
static void countJoinEnds()
{
    for (int32_t i = 0; i < gCurveJoinCount; i++) {
        gCurveJoinTable[i]->startPoint->useCount = 0;
        gCurveJoinTable[i]->endPoint->useCount = 0;
    }
    for (int32_t i = 0; i < gCurveJoinCount; i++)
        if (gCurveJoinTable[i]->done == 0) {
            gCurveJoinTable[i]->startPoint->useCount++;
            gCurveJoinTable[i]->endPoint->useCount++;
        }
}

bool pruneDanglingJoins()
{
    bool any = false;
    bool removed = true;
    while (removed) {
        removed = false;
        countJoinEnds();
        for (int32_t i = gCurveJoinCount - 1; i >= 0; i--) {
            CurveJoin* join = gCurveJoinTable[i];
            if (join->done != 0 || (join->startPoint->useCount != 1 && join->endPoint->useCount != 1))
                continue;
            freeCurveJoin(join);
            removeJoinAt(i);
            removed = true;
            any = true;
        }
    }
    return any;
}

// The side lists that move from one join to another with a merge.
struct SideLists {
    CurveJoin** joins;   // neighbours
    CurveJoint** joints; // joints with them
    uint8_t* atStart;    // side flags
    int16_t count;       // entries
};

// Takes the left (left set) or right side lists out of a join, leaving them empty.
static SideLists takeSide(CurveJoin* join, bool left)
{
    SideLists s;
    if (left) {
        s = {join->leftJoins, join->leftJoints, join->leftAtStart, join->leftCount};
        join->leftJoins = nullptr;
        join->leftJoints = nullptr;
        join->leftAtStart = nullptr;
        join->leftCount = 0;
    } else {
        s = {join->rightJoins, join->rightJoints, join->rightAtStart, join->rightCount};
        join->rightJoins = nullptr;
        join->rightJoints = nullptr;
        join->rightAtStart = nullptr;
        join->rightCount = 0;
    }
    return s;
}

// Replaces a join's left or right side lists, freeing the ones it had.
static void putSide(CurveJoin* join, bool left, SideLists s)
{
    SideLists old = takeSide(join, left);
    freeBlock(old.joins);
    freeBlock(old.joints);
    freeBlock(old.atStart);
    if (left) {
        join->leftJoins = s.joins;
        join->leftJoints = s.joints;
        join->leftAtStart = s.atStart;
        join->leftCount = s.count;
    } else {
        join->rightJoins = s.joins;
        join->rightJoints = s.joints;
        join->rightAtStart = s.atStart;
        join->rightCount = s.count;
    }
}

// Puts the other join's curves (reversed when asked) before or after the join's own.
static void spliceCurves(CurveJoin* join, const CurveJoin* other, bool otherFirst, bool reversed)
{
    std::vector<CurveRecord*> curves;
    std::vector<CurveRecord*> added(other->curves, other->curves + other->curveCount);
    if (reversed)
        added.assign(added.rbegin(), added.rend());
    if (otherFirst)
        curves = added;
    curves.insert(curves.end(), join->curves, join->curves + join->curveCount);
    if (!otherFirst)
        curves.insert(curves.end(), added.begin(), added.end());
    freeBlock(join->curves);
    join->curves = copyToOwnedArray(curves);
    join->curveCount = (int16_t)curves.size();
}

// Finds a not-done partner, from the last join down to i + 1, with an end at point p.
static int32_t findMergePartner(int32_t i, const PointRecord* p)
{
    for (int32_t j = gCurveJoinCount - 1; j > i; j--) {
        const CurveJoin* join = gCurveJoinTable[j];
        if (join->done == 1)
            continue;
        if (join->startPoint == p || join->endPoint == p)
            return j;
    }
    return -1;
}

// Merges join j into join i at i's end point q (atEnd) or start point p.
static void mergeJoinInto(CurveJoin* a, CurveJoin* b, bool atEnd)
{
    const PointRecord* meet = atEnd ? a->endPoint : a->startPoint;
    const bool bStarts = b->startPoint == meet;
    if (atEnd && bStarts) {
        a->endPoint = b->endPoint;
        putSide(a, false, takeSide(b, false));
        for (int i = 0; i < 3; i++)
            a->vectR[i] = b->vectR[i];
        a->lastForward = b->lastForward;
        spliceCurves(a, b, false, false);
    } else if (atEnd) {
        a->endPoint = b->startPoint;
        putSide(a, false, takeSide(b, true));
        for (int i = 0; i < 3; i++)
            a->vectR[i] = b->vectL[i];
        a->lastForward = b->startPoint != b->curves[0]->startPoint ? 1 : 0;
        spliceCurves(a, b, false, true);
    } else if (bStarts) {
        a->startPoint = b->endPoint;
        putSide(a, true, takeSide(b, false));
        for (int i = 0; i < 3; i++)
            a->vectL[i] = b->vectR[i];
        spliceCurves(a, b, true, true);
    } else {
        a->startPoint = b->startPoint;
        putSide(a, true, takeSide(b, true));
        for (int i = 0; i < 3; i++)
            a->vectL[i] = b->vectL[i];
        spliceCurves(a, b, true, false);
    }
}

bool mergeJoinsAtPassPoints()
{
    bool any = false;
    bool merged = true;
    while (merged) {
        merged = false;
        countJoinEnds();
        for (int32_t i = gCurveJoinCount - 2; i >= 0; i--) {
            CurveJoin* a = gCurveJoinTable[i];
            if (a->done == 1)
                continue;
            int32_t j = -1;
            bool atEnd = false;
            if (a->endPoint->useCount == 2) {
                j = findMergePartner(i, a->endPoint);
                atEnd = true;
            } else if (a->startPoint->useCount == 2) {
                j = findMergePartner(i, a->startPoint);
            }
            if (j < 0)
                continue;
            CurveJoin* b = gCurveJoinTable[j];
            mergeJoinInto(a, b, atEnd);
            replaceCurveJoin(b, a);
            removeJoinAt(j);
            freeCurveJoinRecord(b);
            merged = true;
            any = true;
        }
    }
    return any;
}

// ---------------------------------------------------------------------------------------
// The build
// ---------------------------------------------------------------------------------------

// Puts the shown curves (type not 0) of the work list or the curve table into
// gRegionCurveList, allocated with exactly as many slots.
static void collectRegionCurves(uint8_t fromWorkList)
{
    CurveRecord** source = fromWorkList ? gCurveWorkList : gCurveTable;
    const int32_t count = fromWorkList ? gCurveWorkCount : gCurveCount;
    std::vector<CurveRecord*> taking;
    for (int32_t i = 0; i < count; i++)
        if (source[i]->type != 0 && isCurveShown(source[i]))
            taking.push_back(source[i]);
    freeBlock(gRegionCurveList); // the list of a previous build
    gRegionCurveList = copyToOwnedArray(taking);
    gRegionCurveCount = (int32_t)taking.size();
}

// Makes a region of every closed join not yet done; true when one was made.
static bool makeRegionsOfClosedJoins()
{
    bool made = false;
    for (int32_t i = 0; i < gCurveJoinCount; i++) {
        CurveJoin* join = gCurveJoinTable[i];
        if (join->done == 0 && join->startPoint == join->endPoint) {
            newRegionFromJoin(join);
            join->done = 1;
            made = true;
        }
    }
    return made;
}

// Traces every join from its end side with a clean set of visited flags.
static void traceAllJoins()
{
    static const double kNoNormal[3] = {0.0, 0.0, 0.0};
    resizeTraceJointStack(0);
    resizeTraceJoinStack(0);
    for (int32_t i = 0; i < gCurveJoinCount; i++) {
        for (int32_t k = 0; k < gCurveJointCount; k++)
            gCurveJointTable[k]->visited = 0;
        traceRegionFromJoin(gCurveJoinTable[i], 1, 0, kNoNormal);
    }
    resizeTraceJointStack(-1);
    resizeTraceJoinStack(-1);
}

void buildRegionBoundaries(uint8_t fromWorkList)
{
    for (int i = gCurveCount - 1; i >= 0; i--)
        if (gCurveTable[i]->type == kCurveRectangle)
            splitRectangleIntoLines(gCurveTable[i]);
    collectRegionCurves(fromWorkList);
    buildCurveJoins();
    resizeCurveJointTable(0);
    linkCurveJoins();
    resizeRegionTable(0);
    const int32_t joinCount = gCurveJoinCount;
    for (int32_t i = 0; i < gCurveJoinCount; i++)
        gCurveJoinTable[i]->done = 0;
    for (;;) {
        const bool made = makeRegionsOfClosedJoins();
        const bool pruned = pruneDanglingJoins();
        const bool merged = mergeJoinsAtPassPoints();
        if (!made && !pruned && !merged)
            break;
    }
    if (gCurveJoinCount != joinCount) {
        resizeCurveJointTable(-1);
        resizeCurveJointTable(0);
        linkCurveJoins();
    }
    traceAllJoins();
    findRegionNesting();
    dumpCurveJoins();
    clearRegionMarks();
}
