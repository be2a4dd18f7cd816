// Point-in-triangle tests and area coordinates in the plane, triangle quality, and the
// point-in-quadrilateral tests on the screen. Pure functions with literal cut-offs,
// called by meshing, picking, point location in elements and the ground depth.
#include <cmath>

#include "core/defaults.h"
#include "core/vector_math.h"

// ---------------------------------------------------------------------------------------
// Triangles
// ---------------------------------------------------------------------------------------

// Point in or on a triangle by the side of each edge. A point on an edge's line (within
// the cut-off e) decides at once by whether it lies within that edge.
static bool locatePointOnTriangleWithCutoff(const double* a, const double* b, const double* c,
                                            const double* q, double e)
{
    const double* corner[3] = {a, b, c};
    bool firstLeft = false;
    for (int i = 0; i < 3; i++) {
        const double* v0 = corner[i];
        const double* v1 = corner[(i + 1) % 3];
        double dx = v1[0] - v0[0];
        double dy = v1[1] - v0[1];
        double length = std::sqrt(dx * dx + dy * dy);
        dx /= length;
        dy /= length;
        double rx = q[0] - v0[0];
        double ry = q[1] - v0[1];
        double side = dx * ry - dy * rx;
        if (std::fabs(side) < e) {
            double along = dx * rx + dy * ry;
            return along >= -1e-6 && along <= length + 1e-6;
        }
        if (i == 0)
            firstLeft = side > 0.0;
        else if ((side > 0.0) != firstLeft)
            return false;
    }
    return true;
}

// True when q lies inside the triangle a, b, c or on its boundary (either orientation).
bool locatePointOnTriangle2d(const double* a, const double* b, const double* c, const double* q)
{
    return locatePointOnTriangleWithCutoff(a, b, c, q, 1e-15);
}

// locatePointOnTriangle2d with the collinearity cut-off 1e-6.
bool locatePointOnTriangle2dLoose(const double* a, const double* b, const double* c,
                                  const double* q)
{
    return locatePointOnTriangleWithCutoff(a, b, c, q, 1e-6);
}

// Area coordinates (L_A, L_B, L_C) of q in the triangle a, b, c. A triangle whose doubled
// area is at most the cut-off gets -1.1e29 three times, and the result is false.
static bool computeAreaCoords(const double* a, const double* b, const double* c,
                              const double* q, double* coords, double cutoff)
{
    double e = (a[0] - c[0]) * (b[1] - c[1]) - (a[1] - c[1]) * (b[0] - c[0]);
    if (std::fabs(e) <= cutoff) {
        coords[0] = coords[1] = coords[2] = kDegenerateAreaCoord;
        return false;
    }
    coords[0] = ((q[0] - c[0]) * (b[1] - c[1]) - (q[1] - c[1]) * (b[0] - c[0])) / e;
    coords[1] = ((a[0] - c[0]) * (q[1] - c[1]) - (a[1] - c[1]) * (q[0] - c[0])) / e;
    coords[2] = 1.0 - coords[0] - coords[1];
    return true;
}

// True when every area coordinate is at least the lower bound.
static bool allAtLeast(const double* coords, double low)
{
    return coords[0] >= low && coords[1] >= low && coords[2] >= low;
}

// Area coordinates of q; true when q is inside (every coordinate at least -1e-15).
bool triangleAreaCoords(const double* a, const double* b, const double* c, const double* q,
                        double* coords)
{
    return computeAreaCoords(a, b, c, q, coords, 1e-15) && allAtLeast(coords, -1e-15);
}

// Twin of triangleAreaCoords.
bool triangleAreaCoordsDup(const double* a, const double* b, const double* c, const double* q,
                           double* coords)
{
    return triangleAreaCoords(a, b, c, q, coords);
}

// Area coordinates of q; true when every coordinate is at least -1e-6.
bool triangleAreaCoordsLoose(const double* a, const double* b, const double* c,
                             const double* q, double* coords)
{
    return computeAreaCoords(a, b, c, q, coords, 1e-15) && allAtLeast(coords, -1e-6);
}

// Area coordinates of q; true when every coordinate is at least 0.
bool triangleAreaCoordsStrict(const double* a, const double* b, const double* c,
                              const double* q, double* coords)
{
    return computeAreaCoords(a, b, c, q, coords, 1e-15) && allAtLeast(coords, 0.0);
}

// Area coordinates of q with a band of 0.0001 around the edges: kAreaCoordsOutside,
// kAreaCoordsOnEdge or kAreaCoordsInside. Degenerate below a doubled area of 1e-6.
int32_t triangleAreaCoordsTol(const double* a, const double* b, const double* c,
                              const double* q, double* coords)
{
    static const double kBand = std::nextafter(0.0001, 0.0); // just below 0.0001
    if (!computeAreaCoords(a, b, c, q, coords, 1e-6))
        return kAreaCoordsOutside;
    if (!allAtLeast(coords, -kBand))
        return kAreaCoordsOutside;
    if (!allAtLeast(coords, kBand))
        return kAreaCoordsOnEdge;
    return kAreaCoordsInside;
}

// True when no edge is shorter than 1e-6 and no two edges are parallel.
bool isProperTriangle(const double points[3][3])
{
    double edge[3][3] = {};
    for (int i = 0; i < 3; i++) {
        const double* p = points[i];
        const double* q = points[(i + 1) % 3];
        double length = pointDistance(p, q);
        if (length < 1e-6)
            return false;
        for (int k = 0; k < gModelDimension; k++)
            edge[i][k] = (p[k] - q[k]) / length;
    }
    for (int i = 0; i < 3; i++) {
        double c = dotProduct(edge[i], edge[(i + 1) % 3]);
        if (std::fabs(std::fabs(c) - 1.0) < 1e-6)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Quadrilaterals
// ---------------------------------------------------------------------------------------

// False when a diagonal component is below 1e-6 in magnitude: the quadrilateral is seen
// edge-on (or a diagonal runs along a screen axis) and is never hit.
static bool diagonalsUsable(const double* p0, const double* p1, const double* p2,
                            const double* p3)
{
    double d[4] = {p0[0] - p2[0], p0[1] - p2[1], p1[0] - p3[0], p1[1] - p3[1]};
    for (int i = 0; i < 4; i++)
        if (std::fabs(d[i]) < 1e-6)
            return false;
    return true;
}

// Side test of (x, y) against the quadrilateral's edges: every edge must see the point
// on the side edge 0 sees it. An exact zero (the point on an edge line) ends the test
// with true.
static bool insideQuadEdges(const double* corner[4], double x, double y)
{
    bool firstPositive = false;
    for (int i = 0; i < 4; i++) {
        const double* pi = corner[i];
        const double* pj = corner[(i + 1) % 4];
        double c = (pj[0] - pi[0]) * (y - pi[1]) - (pj[1] - pi[1]) * (x - pi[0]);
        if (c == 0.0)
            return true;
        if (i == 0)
            firstPositive = c > 0.0;
        else if ((c > 0.0) != firstPositive)
            return false;
    }
    return true;
}

// True when the cursor lies in the screen quadrilateral with corners in order.
bool pointInScreenQuad(PackedPoint cursor, const double corners[4][2])
{
    if (!diagonalsUsable(corners[0], corners[1], corners[2], corners[3]))
        return false;
    const double* corner[4] = {corners[0], corners[1], corners[2], corners[3]};
    return insideQuadEdges(corner, packedPointX(cursor), packedPointY(cursor));
}

// True when q (first two coordinates) lies in the quadrilateral's plan; h then receives
// the third coordinate interpolated in the triangle 0, 1, 2 or 0, 2, 3 holding q.
bool interpolateQuadHeight(const double corners[4][3], const double* q, double* h)
{
    if (!diagonalsUsable(corners[0], corners[1], corners[2], corners[3]))
        return false;
    const double* corner[4] = {corners[0], corners[1], corners[2], corners[3]};
    if (!insideQuadEdges(corner, q[0], q[1]))
        return false;
    double l[3];
    if (triangleAreaCoords(corners[0], corners[1], corners[2], q, l)) {
        *h = corners[0][2] * l[0] + corners[1][2] * l[1] + corners[2][2] * l[2];
        return true;
    }
    if (triangleAreaCoords(corners[0], corners[2], corners[3], q, l)) {
        *h = corners[0][2] * l[0] + corners[2][2] * l[1] + corners[3][2] * l[2];
        return true;
    }
    return false;
}
