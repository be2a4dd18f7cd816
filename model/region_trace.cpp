// Tracing of region boundaries: from the end of a join the trace walks from join to join
// through their joints, turning by the smallest angle in one sense of rotation, until it
// is back at its start; the loop is kept as a region when a ray along the bisector of
// its first turn crosses it an odd number of times. Called by the region builder.
#include "model/regions.h"

#include <cmath>
#include <vector>

#include "core/memory.h"
#include "core/defaults.h"
#include "core/vector_math.h"
#include "model/curves.h"

static const double kFullTurn = 6.283185307179586; // 2 pi

bool isStraightAngle(double angle)
{
    return angle >= kStraightAngleLow && angle <= kStraightAngleHigh;
}

bool isBelowStraightAngle(double angle)
{
    return angle < kStraightAngleLow;
}

void pointToPlaneCoordinates(const double* point, const double* axis1, const double* axis2,
                             double offset1, double offset2, double* out)
{
    double s1 = 0.0, s2 = 0.0;
    for (int i = 0; i < gModelDimension; i++) {
        s1 += axis1[i] * point[i];
        s2 += axis2[i] * point[i];
    }
    out[0] = s1 - offset1;
    out[1] = s2 - offset2;
}

// Does the segment (a0, b0)-(a1, b1) cross the ray b = 0, a > 0? 1 yes, 0 no, -1 when it
// cannot be told (parallel to the ray line, crossing near an end, or through the origin).
int segmentCrossesPositiveAxis(double a0, double b0, double a1, double b1)
{
    if (a0 < 0.0 && a1 < 0.0)
        return 0;
    if ((b0 > 0.0 && b1 > 0.0) || (b0 < 0.0 && b1 < 0.0))
        return 0;
    if (std::fabs(b1 - b0) <= 1e-9)
        return -1;
    const double t = -b0 / (b1 - b0);
    if (t < 0.0005 || t > 0.9995)
        return -1;
    const double a = a0 * (1.0 - t) + a1 * t;
    if (a > 0.0)
        return 1;
    return a < 0.0 ? 0 : -1;
}

void setTurnFrame(const CurveJoin* join, double angle, const double* d)
{
    double* f0 = gTurnFrame[0];
    double* f1 = gTurnFrame[1];
    double* f2 = gTurnFrame[2];
    for (int i = 0; i < 3; i++) {
        f0[i] = join->vectR[i];
        f2[i] = d[i];
    }
    crossProductUnit(f2, f0, f1);
    double b[3], p[3];
    for (int i = 0; i < 3; i++)
        b[i] = std::cos(angle / 2.0) * f0[i] + std::sin(angle / 2.0) * f1[i];
    crossProductUnit(f0, b, p);
    if (dotProduct(p, d) < 0.0)
        for (int i = 0; i < 3; i++) {
            b[i] = -b[i];
            f2[i] = -f2[i];
        }
    for (int i = 0; i < 3; i++)
        f1[i] = b[i];
}

// One ray test along gTurnFrame[0] from p over every segment of the path. Returns the
// crossings counted; *abandoned is set when a segment could not be decided.
static int countPathCrossings(CurveJoin** path, int16_t count, const double* p, bool* abandoned)
{
    const PointRecord* startPoint = path[0]->endPoint;
    const double off0 = dotProduct(p, gTurnFrame[0]), off1 = dotProduct(p, gTurnFrame[1]);
    int crossings = 0;
    *abandoned = false;
    for (int16_t j = 0; j < count; j++)
        for (int16_t c = 0; c < path[j]->curveCount; c++)
            for (const CurveRecord* s = path[j]->curves[c]; s; s = s->next) {
                tessellateCurveForDisplay(s);
                const int first = s->startPoint == startPoint ? 1 : 0;
                const int last = gDisplayPointCount - (s->endPoint == startPoint ? 2 : 1);
                double prev[2] = {0.0, 0.0};
                for (int k = first; k <= last; k++) {
                    double q[2];
                    pointToPlaneCoordinates(gDisplayPointBuffer[k], gTurnFrame[0], gTurnFrame[1],
                                            off0, off1, q);
                    if (k > first) {
                        const int r = segmentCrossesPositiveAxis(prev[0], prev[1], q[0], q[1]);
                        if (r < 0) {
                            *abandoned = true;
                            return crossings;
                        }
                        crossings += r;
                    }
                    prev[0] = q[0];
                    prev[1] = q[1];
                }
            }
    return crossings;
}

uint8_t isTracedLoopValid(CurveJoin** path, int16_t count)
{
    const double* p = path[0]->endPoint->pos;
    double v[3], b[3], n[3];
    for (int i = 0; i < 3; i++) {
        v[i] = gTurnFrame[0][i];
        b[i] = gTurnFrame[1][i];
        n[i] = gTurnFrame[2][i];
        gTurnFrame[0][i] = b[i];
    }
    int crossings = 0;
    for (int attempt = 0; attempt < 10; attempt++) {
        crossProductUnit(n, gTurnFrame[0], gTurnFrame[1]);
        crossProductUnit(gTurnFrame[0], gTurnFrame[1], gTurnFrame[2]);
        bool abandoned = false;
        crossings = countPathCrossings(path, count, p, &abandoned);
        if (!abandoned)
            break;
        // The next ray lies between the join's direction and the bisector.
        const double s = 0.1 * (attempt + 1);
        for (int i = 0; i < 3; i++)
            gTurnFrame[0][i] = (1.0 - s) * v[i] + s * b[i];
        normalizeVector(gTurnFrame[0]);
    }
    return (uint8_t)(crossings % 2 == 1);
}

void dropVisitedCandidates(CurveJoin** joins, CurveJoint** joints, uint8_t* sides,
                           double (*normals)[3], int16_t* count)
{
    int16_t kept = 0;
    for (int16_t k = 0; k < *count; k++) {
        if (joints[k]->visited)
            continue;
        joins[kept] = joins[k];
        joints[kept] = joints[k];
        sides[kept] = sides[k];
        for (int i = 0; i < 3; i++)
            normals[kept][i] = normals[k][i];
        kept++;
    }
    *count = kept;
}

// ---------------------------------------------------------------------------------------
// The trace
// ---------------------------------------------------------------------------------------

// The candidates of one side of a join: neighbours, joints, side flags, turn normals.
struct TraceCandidates {
    std::vector<CurveJoin*> joins;    // neighbour joins
    std::vector<CurveJoint*> joints;  // joint with each
    std::vector<uint8_t> sides;       // 1: the neighbour meets with its start point
    std::vector<double> normals;      // oriented turn normal of each, three doubles per entry
    int16_t count;                    // candidates left

    double* normal(int k) { return &normals[3 * k]; }
};

// Gathers the candidates on one side of J with their oriented turn normals.
static void collectCandidates(const CurveJoin* join, uint8_t side, TraceCandidates* c)
{
    const int16_t n = side == 1 ? join->rightCount : join->leftCount;
    CurveJoin** joins = side == 1 ? join->rightJoins : join->leftJoins;
    CurveJoint** joints = side == 1 ? join->rightJoints : join->leftJoints;
    const uint8_t* sides = side == 1 ? join->rightAtStart : join->leftAtStart;
    for (int16_t k = 0; k < n; k++) {
        if (!joints[k])
            continue; // a joint that linking could not find takes no part
        c->joins.push_back(joins[k]);
        c->joints.push_back(joints[k]);
        c->sides.push_back(sides[k]);
        const double sign = joints[k]->joinA == join ? 1.0 : -1.0;
        for (int i = 0; i < 3; i++)
            c->normals.push_back(sign * joints[k]->normal[i]);
    }
    c->count = (int16_t)c->joins.size();
}

// Closes the traced loop into a region when the ray test accepts it.
static uint8_t closeTracedLoop(int16_t depth)
{
    if (!isTracedLoopValid(gTraceJoinStack, depth))
        return 0;
    resizeRegionTable(gRegionCount + 1);
    RegionRecord* region = (RegionRecord*)allocZeroedArray(1, sizeof(RegionRecord));
    region->joins = (CurveJoin**)allocZeroedArray(depth, sizeof(CurveJoin*));
    for (int16_t k = 0; k < depth; k++) {
        region->joins[k] = gTraceJoinStack[k];
        gTraceJointStack[k]->used = 1;
    }
    region->joinCount = depth;
    gRegionTable[gRegionCount++] = region;
    return 1;
}

// Chooses the next joint below depth 0: the smallest oriented angle among the candidates
// whose turn normal is parallel to the incoming one. Returns -1 when none qualifies.
static int chooseNextJoint(TraceCandidates* c, const double* g)
{
    static const double kThresholds[2] = {0.966, 0.866};
    const bool noReference = std::sqrt(dotProduct(g, g)) < 0.1;
    for (double threshold : kThresholds) {
        double best = 1e29;
        int choice = -1;
        for (int k = 0; k < c->count; k++) {
            const CurveJoint* joint = c->joints[k];
            if (joint->visited)
                continue;
            double a;
            if (isStraightAngle(joint->angle)) {
                a = joint->angle;
            } else {
                const double d = noReference ? 1.0 : dotProduct(g, c->normal(k));
                if (!(std::fabs(d) > threshold))
                    continue;
                a = d >= 0.0 ? joint->angle : kFullTurn - joint->angle;
            }
            if (a < best) {
                best = a;
                choice = k;
            }
        }
        if (choice >= 0)
            return choice;
    }
    return -1;
}

static void negate(double* v)
{
    for (int i = 0; i < 3; i++)
        v[i] = -v[i];
}

static void copyVector(double* to, const double* from)
{
    for (int i = 0; i < 3; i++)
        to[i] = from[i];
}

// Starts one trace from J through candidate k at depth 0, unless its joint already bounds
// a region. Returns 1 when a region was made.
static uint8_t startTrace(CurveJoin* join, TraceCandidates* c, int k, double angle)
{
    CurveJoint* joint = c->joints[k];
    if (joint->used != 0)
        return 0;
    gTraceJointStack[0] = joint;
    setTurnFrame(join, angle, c->normal(k));
    double d[3];
    copyVector(d, c->normal(k));
    return traceRegionFromJoin(c->joins[k], c->sides[k], 1, d);
}

// Depth 0 with exactly two candidates: the two faces on either side of J's end.
static uint8_t traceTwoCandidates(CurveJoin* join, TraceCandidates* c)
{
    double a[2] = {c->joints[0]->angle, c->joints[1]->angle};
    if (isBelowStraightAngle(a[0]) && isBelowStraightAngle(a[1])) {
        if (dotProduct(c->normal(0), c->normal(1)) > 0.5) {
            const int m = a[0] > a[1] ? 0 : 1;
            negate(c->normal(m));
            a[m] = kFullTurn - a[m];
        }
    } else {
        for (int k = 0; k < 2; k++)
            if (isStraightAngle(c->joints[k]->angle)) {
                copyVector(c->normal(k), c->normal(1 - k));
                negate(c->normal(k));
            }
    }
    uint8_t result = 0;
    for (int k = 0; k < 2; k++)
        if (startTrace(join, c, k, a[k]) == 1)
            result = 1;
    return result;
}

// The reference normal of the most parallel pair of turning candidates; false when no
// two of them share a plane (best below 0.866).
static bool findReferenceNormal(TraceCandidates* c, double* reference)
{
    double best = 0.0, bestDot = 0.0;
    int bk = -1, bl = -1;
    for (int k = 0; k < c->count; k++)
        for (int l = k + 1; l < c->count; l++) {
            if (isStraightAngle(c->joints[k]->angle) || isStraightAngle(c->joints[l]->angle))
                continue;
            const double d = dotProduct(c->normal(k), c->normal(l));
            if (std::fabs(d) > best) {
                best = std::fabs(d);
                bestDot = d;
                bk = k;
                bl = l;
            }
        }
    if (best < 0.866)
        return false;
    if (best > 0.999) {
        copyVector(reference, c->normal(bk));
        return true;
    }
    const double sign = bestDot < 0.0 ? -1.0 : 1.0;
    for (int i = 0; i < 3; i++)
        reference[i] = c->normal(bk)[i] + sign * c->normal(bl)[i];
    normalizeVector(reference);
    return true;
}

// Depth 0 with more than two candidates, taken plane by plane.
static uint8_t traceManyCandidates(CurveJoin* join, TraceCandidates* c)
{
    uint8_t result = 0;
    while (c->count > 1) {
        if (c->count == 2)
            return traceTwoCandidates(join, c) == 1 ? 1 : result;
        double reference[3];
        if (!findReferenceNormal(c, reference)) {
            for (int k = 0; k < c->count; k++) {
                c->joints[k]->visited = 1;
                if (startTrace(join, c, k, c->joints[k]->angle) == 1)
                    result = 1;
            }
            c->count = 0;
            break;
        }
        double lo = 1e29, hi = -1e29;
        int kLo = -1, kHi = -1;
        for (int k = 0; k < c->count; k++) {
            CurveJoint* joint = c->joints[k];
            double a;
            if (isStraightAngle(joint->angle)) {
                a = joint->angle;
            } else {
                const double d = dotProduct(reference, c->normal(k));
                if (!(std::fabs(d) > 0.966))
                    continue; // another plane: left for a later turn of the loop
                a = d >= 0.0 ? joint->angle : kFullTurn - joint->angle;
            }
            joint->visited = 1;
            if (a < lo) {
                lo = a;
                kLo = k;
            }
            if (a > hi) {
                hi = a;
                kHi = k;
            }
        }
        if (kLo < 0 || kHi < 0)
            return 0;
        const double a0 = c->joints[kLo]->angle;
        double a1 = c->joints[kHi]->angle;
        if (isBelowStraightAngle(hi) && dotProduct(c->normal(kLo), c->normal(kHi)) > 0.5) {
            negate(c->normal(kHi));
            a1 = kFullTurn - a1;
        }
        if (startTrace(join, c, kLo, a0) == 1)
            result = 1;
        if (c->joints[kHi]->used == 0 && isStraightAngle(c->joints[kHi]->angle)) {
            copyVector(c->normal(kHi), c->normal(kLo));
            negate(c->normal(kHi));
        }
        if (startTrace(join, c, kHi, a1) == 1)
            result = 1;
        dropVisitedCandidates(c->joins.data(), c->joints.data(), c->sides.data(),
                              (double(*)[3])c->normals.data(), &c->count);
    }
    return result;
}

uint8_t traceRegionFromJoin(CurveJoin* join, uint8_t side, int16_t depth, const double* incoming)
{
    if (join->done != 0)
        return 0;
    TraceCandidates c;
    collectCandidates(join, side, &c);
    resizeTraceJoinStack(depth + 1);
    resizeTraceJointStack(depth + 1);
    if (depth > 0) {
        if (join == gTraceJoinStack[0])
            return closeTracedLoop(depth);
        const int choice = chooseNextJoint(&c, incoming);
        if (choice < 0)
            return 0;
        CurveJoint* joint = c.joints[choice];
        gTraceJoinStack[depth] = join;
        gTraceJointStack[depth] = joint;
        joint->visited = 1;
        double* d = c.normal(choice);
        if (joint->used == 0) {
            if (isStraightAngle(joint->angle))
                copyVector(d, incoming);
            else if (dotProduct(incoming, d) < 0.0)
                negate(d);
        }
        double next[3];
        copyVector(next, d);
        return traceRegionFromJoin(c.joins[choice], c.sides[choice], (int16_t)(depth + 1), next);
    }
    if (c.count == 0)
        return 0;
    gTraceJoinStack[0] = join;
    if (c.count == 2)
        return traceTwoCandidates(join, &c);
    return traceManyCandidates(join, &c);
}
