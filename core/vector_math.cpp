// Distances, unit vectors, dot and cross products, normalising, plane normals and corner
// angles. Leaf routines of the inner loops of meshing, picking and drawing: arguments by
// address, results in place, no allocation. Degenerate input gives the fixed values
// below (a zero unit vector, (1, 0, 0) for a null vector, a raw short cross product).
#include "core/vector_math.h"

#include "core/defaults.h"

// ---------------------------------------------------------------------------------------
// Distances and unit vectors
// ---------------------------------------------------------------------------------------

// Euclidean distance of two points over the model dimension.
double pointDistance(const double* a, const double* b)
{
    double sum = 0.0;
    for (int i = 0; i < gModelDimension; i++) {
        double d = b[i] - a[i];
        sum += d * d;
    }
    return safeSqrt(sum);
}

// Twin of pointDistance, the distance behind unitVectorBetweenFine.
double pointDistanceDup(const double* a, const double* b)
{
    return pointDistance(a, b);
}

// Distance over the first two components, whatever the model dimension.
double planeDistance2d(const double* a, const double* b)
{
    double dx = b[0] - a[0];
    double dy = b[1] - a[1];
    return safeSqrt(dx * dx + dy * dy);
}

// out = (b - a) / |b - a| over the first dim components; zero when the points are closer
// than the cut-off.
static void unitVectorWithCutoff(const double* a, const double* b, double* out, int dim,
                                 double cutoff)
{
    double sum = 0.0;
    for (int i = 0; i < dim; i++) {
        double d = b[i] - a[i];
        sum += d * d;
    }
    double length = safeSqrt(sum);
    if (length < cutoff) {
        for (int i = 0; i < dim; i++)
            out[i] = 0.0;
        return;
    }
    for (int i = 0; i < dim; i++)
        out[i] = (b[i] - a[i]) / length;
}

// Unit vector from a to b over the model dimension; zero below a distance of 1e-29.
void unitVectorBetween(const double* a, const double* b, double* out)
{
    unitVectorWithCutoff(a, b, out, gModelDimension, 1e-29);
}

// Unit vector from a to b over the model dimension; zero below a distance of 1e-15.
void unitVectorBetweenFine(const double* a, const double* b, double* out)
{
    unitVectorWithCutoff(a, b, out, gModelDimension, 1e-15);
}

// Unit vector from a to b over the first two components; zero below 1e-29.
void unitVectorBetween2d(const double* a, const double* b, double* out)
{
    unitVectorWithCutoff(a, b, out, 2, 1e-29);
}

// ---------------------------------------------------------------------------------------
// Products and normalising
// ---------------------------------------------------------------------------------------

// Dot product over the model dimension.
double dotProduct(const double* a, const double* b)
{
    double sum = 0.0;
    for (int i = 0; i < gModelDimension; i++)
        sum += a[i] * b[i];
    return sum;
}

// Twin of dotProduct.
double dotProductDup(const double* a, const double* b)
{
    return dotProduct(a, b);
}

// Dot product of the first two components.
double dotProduct2d(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1];
}

// Normalises v over the model dimension and returns its length before normalising. A
// vector not longer than 1e-29 becomes (1, 0, 0), all three components written.
double normalizeVector(double* v)
{
    double sum = 0.0;
    for (int i = 0; i < gModelDimension; i++)
        sum += v[i] * v[i];
    double length = safeSqrt(sum);
    if (length > 1e-29) {
        for (int i = 0; i < gModelDimension; i++)
            v[i] /= length;
    } else {
        v[0] = 1.0;
        v[1] = 0.0;
        v[2] = 0.0;
    }
    return length;
}

// Twin of normalizeVector.
double normalizeVectorDup(double* v)
{
    return normalizeVector(v);
}

// Normalises the first two components; a null vector becomes (1, 0).
double normalize2d(double* v)
{
    double length = safeSqrt(v[0] * v[0] + v[1] * v[1]);
    if (length > 1e-29) {
        v[0] /= length;
        v[1] /= length;
    } else {
        v[0] = 1.0;
        v[1] = 0.0;
    }
    return length;
}

// out = a x b over three components; out may be one of the inputs.
void crossProduct(const double* a, const double* b, double* out)
{
    double x = a[1] * b[2] - a[2] * b[1];
    double y = a[2] * b[0] - a[0] * b[2];
    double z = a[0] * b[1] - a[1] * b[0];
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

// Twin of crossProduct writing into a point's coordinates.
void crossProductToPoint(const double* a, const double* b, double* out)
{
    crossProduct(a, b, out);
}

// out = a x b, made unit when longer than 1e-6; a shorter product keeps its raw value
// (not zeroed), which callers test for near-parallel input.
void crossProductUnit(const double* a, const double* b, double* out)
{
    crossProduct(a, b, out);
    double length = safeSqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
    if (length > 1e-6) {
        out[0] /= length;
        out[1] /= length;
        out[2] /= length;
    }
}

// Twin of crossProductUnit.
void crossProductUnitOf(const double* a, const double* b, double* out)
{
    crossProductUnit(a, b, out);
}

// ---------------------------------------------------------------------------------------
// Normals and angles
// ---------------------------------------------------------------------------------------

// Unit normal of the plane through p, q, r, right-handed in that order.
void planeNormal3Points(const double* p, const double* q, const double* r, double* out)
{
    double pq[3] = {0.0, 0.0, 0.0};
    double qr[3] = {0.0, 0.0, 0.0};
    unitVectorBetween(p, q, pq);
    unitVectorBetween(q, r, qr);
    crossProductUnit(pq, qr, out);
}

// Normal of a four-point face: the normalised sum of its four corner normals, so a
// warped face gets an average. Returns the length of the sum before normalising.
double quadNormal(const double points[4][3], double* out)
{
    double edge[4][3] = {};
    for (int i = 0; i < 4; i++)
        unitVectorBetween(points[i], points[(i + 1) % 4], edge[i]);
    for (int k = 0; k < gModelDimension; k++)
        out[k] = 0.0;
    for (int i = 0; i < 4; i++) {
        double corner[3];
        crossProductUnit(edge[i], edge[(i + 1) % 4], corner);
        for (int k = 0; k < gModelDimension; k++)
            out[k] += corner[k];
    }
    return normalizeVector(out);
}

// Angle in radians at p between the directions to a and to b.
double angleAtPoint(const double* p, const double* a, const double* b)
{
    double u[3] = {0.0, 0.0, 0.0};
    double w[3] = {0.0, 0.0, 0.0};
    unitVectorBetween(p, a, u);
    unitVectorBetween(p, b, w);
    return safeAcos(dotProduct(u, w));
}
