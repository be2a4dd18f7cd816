// Region outlines and inside tests: a region's boundary as a closed polygon of display
// points (gOutlinePoints), the frame in which that polygon lies flat, the bounding box,
// and the ray-crossing tests of points, curves and joins against the outline. Used by
// the nesting pass, the region-boundary selection, terrain meshing and meshing on
// surface primitives.
#include "model/regions.h"

#include <cmath>

#include "core/defaults.h"
#include "core/vector_math.h"
#include "model/curves.h"

// ---------------------------------------------------------------------------------------
// Boxes
// ---------------------------------------------------------------------------------------

static void extendBoxByPoint(const double* p, double* boxMin, double* boxMax)
{
    for (int i = 0; i < gModelDimension; i++) {
        if (p[i] < boxMin[i])
            boxMin[i] = p[i];
        if (p[i] > boxMax[i])
            boxMax[i] = p[i];
    }
}

void extendBoxByCurve(const CurveRecord* curve, double* boxMin, double* boxMax)
{
    for (const CurveRecord* s = curve; s; s = s->next) {
        if (s->startPoint)
            extendBoxByPoint(s->startPoint->pos, boxMin, boxMax);
        if (s->endPoint)
            extendBoxByPoint(s->endPoint->pos, boxMin, boxMax);
        for (int k = 0; k < s->pointCount; k++)
            extendBoxByPoint(s->points[k], boxMin, boxMax);
    }
}

void computeRegionBox(RegionRecord* region)
{
    for (int i = 0; i < 3; i++) {
        region->boxMin[i] = 1e29;
        region->boxMax[i] = -1e29;
    }
    for (int16_t j = 0; j < region->joinCount; j++)
        for (int16_t c = 0; c < region->joins[j]->curveCount; c++)
            extendBoxByCurve(region->joins[j]->curves[c], region->boxMin, region->boxMax);
    for (int16_t c = 0; c < region->insideCurveCount; c++)
        extendBoxByCurve(region->insideCurves[c], region->boxMin, region->boxMax);
}

// ---------------------------------------------------------------------------------------
// The outline
// ---------------------------------------------------------------------------------------

static void copyPoint(double* to, const double* from)
{
    for (int i = 0; i < 3; i++)
        to[i] = from[i];
}

// Each curve gives its points from the end where the walk enters it up to, but not
// including, the end where the walk leaves it.
void appendCurveToOutline(CurveRecord* curve, uint8_t forwards)
{
    if (forwards) {
        for (CurveRecord* s = curve; s; s = s->next) {
            tessellateCurveForDisplay(s);
            resizeRegionVectorLists(gOutlinePointCount + gDisplayPointCount);
            for (int k = 0; k + 1 < gDisplayPointCount; k++)
                copyPoint(gOutlinePoints[gOutlinePointCount++], gDisplayPointBuffer[k]);
        }
        return;
    }
    int32_t added = 0;
    for (CurveRecord* s = curve; s; s = s->next) {
        tessellateCurveForDisplay(s);
        if (gDisplayPointCount > 0)
            added += gDisplayPointCount - 1;
    }
    resizeRegionVectorLists(gOutlinePointCount + added);
    int32_t slot = gOutlinePointCount + added - 1;
    gOutlinePointCount += added;
    for (CurveRecord* s = curve; s; s = s->next) {
        tessellateCurveForDisplay(s);
        for (int k = 1; k < gDisplayPointCount; k++)
            copyPoint(gOutlinePoints[slot--], gDisplayPointBuffer[k]);
    }
}

void buildRegionOutline(const RegionRecord* region)
{
    gOutlinePointCount = 0;
    if (region->joinCount == 0)
        return;
    const PointRecord* p = region->joins[0]->startPoint;
    for (int16_t j = 0; j < region->joinCount; j++) {
        const CurveJoin* join = region->joins[j];
        const bool backwards = p == join->endPoint;
        const PointRecord* r = p;
        for (int16_t n = 0; n < join->curveCount; n++) {
            CurveRecord* c = join->curves[backwards ? join->curveCount - 1 - n : n];
            if (!r || r == c->startPoint) {
                appendCurveToOutline(c, 1);
                r = curveChainEndPoint(c);
            } else {
                appendCurveToOutline(c, 0);
                r = c->startPoint;
            }
        }
        p = backwards ? join->startPoint : join->endPoint;
    }
}

// Multiplies the 3 x 3 matrix m with v over three coordinates.
static void multiplyMatrixVector(const double m[3][3], const double* v, double* out)
{
    for (int i = 0; i < 3; i++)
        out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
}

// Index of the largest (largest set) or smallest extent, the first on ties.
static int extremeAxis(const double* e, bool largest)
{
    int k = 0;
    for (int i = 1; i < 3; i++)
        if (largest ? e[i] > e[k] : e[i] < e[k])
            k = i;
    return k;
}

// One pass of the outline frame: the rotation n that turns the outline, as seen through
// m, toward its own axes. Returns true when the outline already lies flat.
static bool outlineFramePass(const double m[3][3], double n[3][3])
{
    double lo[3] = {1e29, 1e29, 1e29}, hi[3] = {-1e29, -1e29, -1e29};
    double loPoint[3][3] = {}, hiPoint[3][3] = {};
    for (int32_t k = 0; k < gOutlinePointCount; k++) {
        double q[3];
        multiplyMatrixVector(m, gOutlinePoints[k], q);
        for (int i = 0; i < 3; i++) {
            if (q[i] < lo[i]) {
                lo[i] = q[i];
                copyPoint(loPoint[i], q);
            }
            if (q[i] > hi[i]) {
                hi[i] = q[i];
                copyPoint(hiPoint[i], q);
            }
        }
    }
    const double e[3] = {hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]};
    const int a = extremeAxis(e, true), b = extremeAxis(e, false);
    int c = 0;
    while (c == a || c == b)
        c++;
    const bool flat = e[b] < 0.001 * e[a];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            n[i][j] = 0.0;
    if (flat) {
        n[0][a] = 1.0;
        n[2][b] = 1.0;
    } else {
        unitVectorBetween(hiPoint[a], loPoint[a], n[0]);
        unitVectorBetween(hiPoint[c], loPoint[c], n[1]);
        if (std::fabs(dotProduct(n[0], n[1])) > 0.9) {
            int l = 0;
            for (int i = 1; i < 3; i++)
                if (std::fabs(n[0][i]) < std::fabs(n[0][l]))
                    l = i;
            const int mm = (l + 1) % 3, nn = (mm + 1) % 3;
            n[1][l] = 0.0;
            n[1][mm] = -n[0][nn];
            n[1][nn] = n[0][mm];
            const double len = std::sqrt(n[1][mm] * n[1][mm] + n[1][nn] * n[1][nn]);
            n[1][mm] /= len;
            n[1][nn] /= len;
        }
        crossProductUnit(n[0], n[1], n[2]);
    }
    crossProductUnit(n[2], n[0], n[1]);
    return flat;
}

void computeOutlineFrame(const RegionRecord* region, double m[3][3])
{
    (void)region; // the outline of the region is already in gOutlinePoints
    double current[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    for (int pass = 0; pass < 4; pass++) {
        double n[3][3];
        const bool flat = outlineFramePass(current, n);
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                m[i][j] = n[i][0] * current[0][j] + n[i][1] * current[1][j] + n[i][2] * current[2][j];
        if (flat)
            return;
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                current[i][j] = m[i][j];
    }
}

void rotateOutlinePoints(const double m[3][3])
{
    for (int32_t k = 0; k < gOutlinePointCount; k++) {
        double q[3];
        multiplyMatrixVector(m, gOutlinePoints[k], q);
        copyPoint(gOutlinePoints[k], q);
    }
}

// ---------------------------------------------------------------------------------------
// Inside tests
// ---------------------------------------------------------------------------------------

int16_t rayCrossesOutlineEdge(const double* p, const double* a, const double* b, int16_t k,
                              double* t, uint8_t mode)
{
    const int dim = mode == 1 ? gModelDimension : 2;
    double u[3] = {0.0, 0.0, 0.0}, w[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < dim; i++) {
        u[i] = a[i] - p[i];
        w[i] = b[i] - p[i];
    }
    if (mode == 1 && dim > 2 && std::fabs(u[2]) > gInsideTolerance &&
        std::fabs(w[2]) > gInsideTolerance)
        return 0;
    // Along x (k 0, 1) the edge must straddle y = 0; along y (k 2, 3) it must straddle x = 0.
    const int along = k < 2 ? 0 : 1, across = 1 - along;
    const bool positive = k == 0 || k == 2;
    if (positive && u[along] < 0.0 && w[along] < 0.0)
        return 0;
    if (!positive && u[along] > 0.0 && w[along] > 0.0)
        return 0;
    if ((u[across] > 0.0 && w[across] > 0.0) || (u[across] < 0.0 && w[across] < 0.0))
        return 0;
    if (std::fabs(w[across] - u[across]) <= 1e-9)
        return -1;
    *t = -u[across] / (w[across] - u[across]);
    const double x = u[along] * (1.0 - *t) + w[along] * *t;
    if (k < 2 && x == 0.0)
        return -1;
    if (positive ? x > 0.0 : x < 0.0)
        return 1;
    return 0;
}

// Does the outline's coordinate c turn at vertex v (so the ray only touches it there)?
static bool outlineTurnsAt(int32_t v, int c)
{
    const int32_t n = gOutlinePointCount;
    const double prev = gOutlinePoints[(v + n - 1) % n][c];
    const double here = gOutlinePoints[v][c];
    const double next = gOutlinePoints[(v + 1) % n][c];
    return (here - prev) * (next - here) < 0.0;
}

// Counts the crossings of ray k with the outline, a vertex met by two edges counted once
// (twice when the outline only touches the ray line there). Returns -1 when undecidable.
static int countRayCrossings(const double* p, int16_t k, uint8_t mode)
{
    const int32_t n = gOutlinePointCount;
    const int c = k < 2 ? 1 : 0;
    int crossings = 0;
    int16_t firstResult = 0, prevResult = 0;
    double firstT = 0.0, prevT = 0.0;
    for (int32_t j = 0; j < n; j++) {
        double t = 0.0;
        const int16_t r = rayCrossesOutlineEdge(p, gOutlinePoints[j], gOutlinePoints[(j + 1) % n], k,
                                                &t, mode);
        if (r < 0)
            return -1;
        if (j == n - 1 && n > 1 && r > 0 && t > 0.999 && firstResult > 0 && firstT < 0.001)
            crossings += outlineTurnsAt(0, c) ? 1 : 0;
        else if (j > 0 && prevResult > 0 && prevT > 0.999 && t < 0.001 && r > 0)
            crossings += outlineTurnsAt(j, c) ? 1 : 0;
        else if (r > 0)
            crossings++;
        if (j == 0) {
            firstResult = r;
            firstT = t;
        }
        prevResult = r;
        prevT = t;
    }
    return crossings;
}

// Depth at p (mode 0): the third coordinate of the nearest crossing in each direction,
// weighted by inverse distance; exactly a crossing's depth when p lies on it.
static double depthAtPoint(const double* p)
{
    const int32_t n = gOutlinePointCount;
    double distance[4], depth[4];
    for (int16_t k = 0; k < 4; k++) {
        distance[k] = 1e29;
        depth[k] = 0.0;
        for (int32_t j = 0; j < n; j++) {
            const double* a = gOutlinePoints[j];
            const double* b = gOutlinePoints[(j + 1) % n];
            double t = 0.0;
            if (rayCrossesOutlineEdge(p, a, b, k, &t, 0) <= 0)
                continue;
            const double x = a[0] + t * (b[0] - a[0]) - p[0];
            const double y = a[1] + t * (b[1] - a[1]) - p[1];
            const double d = std::sqrt(x * x + y * y);
            if (d < distance[k]) {
                distance[k] = d;
                depth[k] = a[2] + t * (b[2] - a[2]);
            }
        }
    }
    for (int k = 0; k < 4; k++)
        if (distance[k] < 1e-6)
            return depth[k];
    double sum = 0.0, weights = 0.0;
    for (int k = 0; k < 4; k++) {
        sum += depth[k] / distance[k];
        weights += 1.0 / distance[k];
    }
    return sum / weights;
}

int16_t isPointInsideOutline(const double* point, double* depth, uint8_t mode)
{
    bool depthDone = false;
    for (int16_t k = 0; k < 4; k++) {
        const int crossings = countRayCrossings(point, k, mode);
        if (crossings < 0)
            continue; // undecidable along this ray: the next direction decides
        if (crossings % 2 == 0)
            return 0;
        if (mode == 0 && !depthDone && depth) {
            *depth = depthAtPoint(point);
            depthDone = true;
        }
    }
    return 1;
}

int16_t isPointInsideRegion(const RegionRecord* region, const double* point, const double m[3][3])
{
    (void)region; // the region's outline is already in gOutlinePoints, rotated by m
    double p[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < gModelDimension; j++)
            p[i] += m[i][j] * point[j];
    double depth = 0.0;
    return isPointInsideOutline(p, &depth, 1);
}

// The first key point of the segments of one curve that is not on the region's
// boundary (use count not 0), or null.
static const PointRecord* firstPointOffBoundary(const CurveRecord* curve)
{
    for (const CurveRecord* s = curve; s; s = s->next) {
        if (s->startPoint && s->startPoint->useCount != 0)
            return s->startPoint;
        if (s->endPoint && s->endPoint->useCount != 0)
            return s->endPoint;
    }
    return nullptr;
}

uint8_t isCurveInsideRegion(const RegionRecord* region, const CurveRecord* curve,
                            const double m[3][3])
{
    const PointRecord* p = firstPointOffBoundary(curve);
    return p ? (uint8_t)isPointInsideRegion(region, p->pos, m) : 0;
}

uint8_t isJoinInsideRegion(const RegionRecord* region, const CurveJoin* join, const double m[3][3])
{
    for (int16_t c = 0; c < join->curveCount; c++) {
        const PointRecord* p = firstPointOffBoundary(join->curves[c]);
        if (p)
            return (uint8_t)isPointInsideRegion(region, p->pos, m);
    }
    return 0;
}

bool isCurveMidpointInsideRegion(const RegionRecord* region, CurveRecord* curve)
{
    double m[3][3];
    buildRegionOutline(region);
    computeOutlineFrame(region, m);
    rotateOutlinePoints(m);
    tessellateCurveForDisplay(curve);
    double p[3];
    if (gDisplayPointCount > 2) {
        copyPoint(p, gDisplayPointBuffer[(gDisplayPointCount + 1) / 2 - 1]);
    } else {
        for (int i = 0; i < 3; i++)
            p[i] = 0.5 * (gDisplayPointBuffer[0][i] + gDisplayPointBuffer[1][i]);
    }
    return isPointInsideRegion(region, p, m) == 1;
}
