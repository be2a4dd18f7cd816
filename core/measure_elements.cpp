// Element areas in the x-y plane, triangle areas in their own plane, point-in-triangle
// and point-in-quadrilateral tests in space, tetrahedron volumes and volume coordinates,
// and the volumes of hexahedra and wedges split into tetrahedra.
#include "core/vector_math.h"

#include <cmath>

#include "core/dense_matrix.h"
#include "core/defaults.h"
#include "core/records.h"

// ---------------------------------------------------------------------------------------
// Areas
// ---------------------------------------------------------------------------------------

// Signed area of the triangle a, b, c in the x-y plane, positive counter-clockwise.
double triangleSignedAreaXY(const double* a, const double* b, const double* c)
{
    return 0.5 * (a[0] * b[1] + b[0] * c[1] + c[0] * a[1] - a[1] * b[0] - b[1] * c[0] -
                  c[1] * a[0]);
}

// Signed x-y area of an element from its node positions: the corner triangle split of a
// 6-node triangle, a fan around the mean of the nodes for 4 and 8 nodes; 0 for other
// node counts.
double elementAreaXY(const ElementRecord* element)
{
    NodeRecord** nodes = element->nodes;
    int n = element->nodeCount;
    if (n == 3)
        return triangleSignedAreaXY(nodes[0]->pos, nodes[1]->pos, nodes[2]->pos);
    if (n == 6) {
        return triangleSignedAreaXY(nodes[0]->pos, nodes[1]->pos, nodes[5]->pos) +
               triangleSignedAreaXY(nodes[1]->pos, nodes[2]->pos, nodes[3]->pos) +
               triangleSignedAreaXY(nodes[3]->pos, nodes[4]->pos, nodes[5]->pos) +
               triangleSignedAreaXY(nodes[1]->pos, nodes[3]->pos, nodes[5]->pos);
    }
    if (n != 4 && n != 8)
        return 0.0;
    double centre[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < n; i++)
        for (int k = 0; k < gModelDimension; k++)
            centre[k] += nodes[i]->pos[k] / n;
    double area = 0.0;
    for (int i = 0; i < n; i++)
        area += triangleSignedAreaXY(nodes[i]->pos, nodes[(i + 1) % n]->pos, centre);
    return area;
}

// Area of the triangle a, b, c measured in its own plane. Leaves gPlaneFrame set to the
// triangle's frame (first axis a to b, normal from a to b and a to c).
double projectPointsToPlane2d(const double* a, const double* b, const double* c)
{
    setPlaneFrame3Points(a, b, c);
    const double* corner[3] = {a, b, c};
    double flat[3][2];
    for (int i = 0; i < 3; i++) {
        flat[i][0] = dotProduct(gPlaneFrame.axisU, corner[i]);
        flat[i][1] = dotProduct(gPlaneFrame.axisV, corner[i]);
    }
    return triangleSignedAreaXY(flat[0], flat[1], flat[2]);
}

// Projects x onto the in-plane axes u and v (dot products over the model dimension).
static void projectOntoAxes(const double* u, const double* v, const double* x, double* out)
{
    out[0] = dotProduct(u, x);
    out[1] = dotProduct(v, x);
}

// In-plane axes u, v from the directions a to b and c to d: n = u x w, v = n x u.
static void planeAxesFrom(const double* a, const double* b, const double* c, const double* d,
                          double* u, double* v)
{
    double w[3] = {0.0, 0.0, 0.0};
    double n[3];
    for (int i = 0; i < 3; i++)
        u[i] = 0.0;
    unitVectorBetween(a, b, u);
    unitVectorBetween(c, d, w);
    crossProductUnit(u, w, n);
    crossProductUnit(n, u, v);
}

// True when p's projection into the triangle's plane lies in the triangle.
bool isPointInTriangle3d(const double triangle[3][3], const double* p)
{
    double u[3], v[3];
    planeAxesFrom(triangle[0], triangle[1], triangle[0], triangle[2], u, v);
    double flat[4][2];
    for (int i = 0; i < 3; i++)
        projectOntoAxes(u, v, triangle[i], flat[i]);
    projectOntoAxes(u, v, p, flat[3]);
    double l[3];
    return triangleAreaCoords(flat[0], flat[1], flat[2], flat[3], l);
}

// True when p's projection into the quadrilateral's mean plane (spanned by its
// diagonals) lies in the triangle 0, 1, 2 or 0, 2, 3.
bool isPointInQuad3d(const double quad[4][3], const double* p)
{
    double u[3], v[3];
    planeAxesFrom(quad[0], quad[2], quad[1], quad[3], u, v);
    double flat[5][2];
    for (int i = 0; i < 4; i++)
        projectOntoAxes(u, v, quad[i], flat[i]);
    projectOntoAxes(u, v, p, flat[4]);
    double l[3];
    if (triangleAreaCoords(flat[0], flat[1], flat[2], flat[4], l))
        return true;
    return triangleAreaCoords(flat[0], flat[2], flat[3], flat[4], l);
}

// ---------------------------------------------------------------------------------------
// Volumes
// ---------------------------------------------------------------------------------------

// Volume of a tetrahedron (never negative): the determinant of the rows (1, x, y, z)
// of its corners times 1/6.
double tetrahedronVolume(const double corners[4][3])
{
    double m[kDenseStride15][kDenseStride15];
    for (int i = 0; i < 4; i++) {
        m[i][0] = 1.0;
        m[i][1] = corners[i][0];
        m[i][2] = corners[i][1];
        m[i][3] = corners[i][2];
    }
    return std::fabs(matrixDeterminant(m, 4) * kOneSixth);
}

// Volume coordinates of p: Lk is the volume with corner k replaced by p over the whole
// volume. Outside when a partial volume exceeds the whole, a coordinate leaves
// [low, high] or the partial volumes sum above sumFactor times the whole.
static int computeVolumeCoords(const double corners[4][3], const double* p, double* l,
                               double low, double high, double sumFactor)
{
    double volume = tetrahedronVolume(corners);
    if (volume < 1e-50)
        return kTetraDegenerate;
    bool outside = false;
    double sum = 0.0;
    for (int k = 0; k < 4; k++) {
        double part[4][3];
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 3; j++)
                part[i][j] = i == k ? p[j] : corners[i][j];
        double partVolume = tetrahedronVolume(part);
        if (partVolume > volume)
            outside = true;
        l[k] = partVolume / volume;
        sum += partVolume;
    }
    for (int k = 0; k < 4; k++)
        if (l[k] > high || l[k] < low)
            outside = true;
    if (sum > volume * sumFactor)
        outside = true;
    return outside ? kTetraOutside : kTetraInside;
}

// Volume coordinates of p in the tetrahedron: kTetraInside, kTetraOutside (l written in
// both cases) or kTetraDegenerate below a volume of 1e-50 (l not written).
int tetrahedronVolumeCoords(const double corners[4][3], const double* p, double* l)
{
    return computeVolumeCoords(corners, p, l, -1e-13, 1.0000000000001, 1.0001);
}

// tetrahedronVolumeCoords with the looser bounds of the volume mesh generators.
int tetrahedronVolumeCoordsLoose(const double corners[4][3], const double* p, double* l)
{
    return computeVolumeCoords(corners, p, l, -0.001, 1.001, 1.001);
}

// Sum of the volumes of the given tetrahedra of a corner list.
static double splitVolume(const double corners[][3], const int split[][4], int count)
{
    double volume = 0.0;
    for (int t = 0; t < count; t++) {
        double tet[4][3];
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 3; j++)
                tet[i][j] = corners[split[t][i]][j];
        volume += tetrahedronVolume(tet);
    }
    return volume;
}

// Volume of a hexahedron (8-node corner order) as five tetrahedra.
double hexahedronVolume(const double corners[8][3])
{
    static const int kHexSplit[5][4] = {
        {0, 2, 3, 7}, {0, 5, 7, 4}, {2, 7, 5, 6}, {0, 1, 2, 5}, {0, 2, 7, 5}};
    return splitVolume(corners, kHexSplit, 5);
}

// Volume of a wedge (6-node corner order) as three tetrahedra.
double wedgeVolume(const double corners[6][3])
{
    static const int kWedgeSplit[3][4] = {{0, 1, 2, 4}, {0, 2, 4, 3}, {3, 2, 4, 5}};
    return splitVolume(corners, kWedgeSplit, 3);
}
