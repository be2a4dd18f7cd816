// Orthonormal frames built from a vector, from points or from an axis, the rotation of
// a tensor component into a frame, and the setters of the shared plane frame. Used by
// modelling, meshing, load drawing, the DXF reader and the element formulations.
#include <cmath>

#include "core/defaults.h"
#include "core/vector_math.h"

// ---------------------------------------------------------------------------------------
// Frames around a given vector
// ---------------------------------------------------------------------------------------

// The two axes u, v completing a frame around n: axis k is the coordinate axis of the
// smallest |n_k| (ties to the lowest index), u = e_k x n and v = n x u, each made unit.
static void completeFrameAround(const double* n, double* u, double* v)
{
    double best = 1e29;
    int k = 0;
    for (int i = 0; i < gModelDimension; i++) {
        if (std::fabs(n[i]) < best) {
            best = std::fabs(n[i]);
            k = i;
        }
    }
    double axis[3] = {0.0, 0.0, 0.0};
    axis[k] = 1.0;
    crossProductUnit(axis, n, u);
    crossProductUnit(n, u, v);
}

// Copies n's model-dimension components unchanged into a frame row.
static void copyModelComponents(const double* n, double* row)
{
    for (int i = 0; i < gModelDimension; i++)
        row[i] = n[i];
}

// Frame with n as its third row: rows u, v, n.
void frameFromNormal(const double* n, AxisFrame* out)
{
    double u[3], v[3];
    completeFrameAround(n, u, v);
    copyModelComponents(u, out->row[0]);
    copyModelComponents(v, out->row[1]);
    copyModelComponents(n, out->row[2]);
}

// Frame with n as its first row: rows n, u, v.
void perpendicularAxesOf(const double* n, AxisFrame* out)
{
    double u[3], v[3];
    completeFrameAround(n, u, v);
    copyModelComponents(n, out->row[0]);
    copyModelComponents(u, out->row[1]);
    copyModelComponents(v, out->row[2]);
}

// Frame with n as its second row: rows v, n, u.
void frameWithVectorAsSecond(const double* n, AxisFrame* out)
{
    double u[3], v[3];
    completeFrameAround(n, u, v);
    copyModelComponents(v, out->row[0]);
    copyModelComponents(n, out->row[1]);
    copyModelComponents(u, out->row[2]);
}

// Frame of three points: row 1 from p to q, row 3 the normal of p, q, r and row 2 the
// in-plane axis towards r.
void buildFrame3Points(const double* p, const double* q, const double* r, AxisFrame* out)
{
    unitVectorBetweenFine(p, q, out->row[0]);
    unitVectorBetweenFine(p, r, out->row[1]);
    crossProductUnitOf(out->row[0], out->row[1], out->row[2]);
    crossProductUnitOf(out->row[2], out->row[0], out->row[1]);
}

// Unit direction from p to q over three components; zero for coincident points.
static double unitDirection3(const double* p, const double* q, double* d)
{
    for (int i = 0; i < 3; i++)
        d[i] = q[i] - p[i];
    double length = safeSqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (length > 0.0) {
        for (int i = 0; i < 3; i++)
            d[i] /= length;
    }
    return length;
}

// Sets the three components of a frame row.
static void setRow(double* row, double x, double y, double z)
{
    row[0] = x;
    row[1] = y;
    row[2] = z;
}

// Frame of the direction p to q with a horizontal second row and an upward third row.
// A vertical or null direction gets fixed rows (null counts as pointing down).
void segmentFrameHorizontal(const double* p, const double* q, AxisFrame* out)
{
    double d[3];
    unitDirection3(p, q, d);
    double a = d[0], b = d[1], c = d[2];
    double h = std::sqrt(a * a + b * b);
    if (h > 1e-6) {
        setRow(out->row[0], a, b, c);
        setRow(out->row[1], -b / h, a / h, 0.0);
        setRow(out->row[2], -a * c / h, -b * c / h, h);
        return;
    }
    double s = c > 0.0 ? 1.0 : -1.0;
    setRow(out->row[0], 0.0, 0.0, s);
    setRow(out->row[1], 0.0, s, 0.0);
    setRow(out->row[2], -1.0, 0.0, 0.0);
}

// Frame whose third row is the unit vector of v, the second perpendicular to the x axis
// and the first in the plane of v and the x axis.
void vectorFrameFromXAxis(const double* v, AxisFrame* out)
{
    static const double kOrigin[3] = {0.0, 0.0, 0.0};
    double d[3];
    unitDirection3(kOrigin, v, d);
    double a = d[0], b = d[1], c = d[2];
    double e = std::sqrt(b * b + c * c);
    if (e > 1e-6) {
        setRow(out->row[0], e, -a * b / e, -a * c / e);
        setRow(out->row[1], 0.0, c / e, -b / e);
        setRow(out->row[2], a, b, c);
        return;
    }
    double s = a > 0.0 ? 1.0 : -1.0;
    setRow(out->row[0], 0.0, 0.0, 1.0);
    setRow(out->row[1], 0.0, -s, 0.0);
    setRow(out->row[2], s, 0.0, 0.0);
}

// Frame of the direction p to q whose second row is the unit vector of (axis k) x d.
// Any k outside 0..2 leaves row 2 as the caller filled it. A direction parallel to axis
// k has no such row; it then gets the second row of the smallest-component frame.
void segmentFrameAboutAxis(const double* p, const double* q, AxisFrame* out, int16_t k)
{
    double d[3];
    unitDirection3(p, q, d);
    setRow(out->row[0], d[0], d[1], d[2]);
    double h = 0.0;
    if (k == 0) {
        h = safeSqrt(d[1] * d[1] + d[2] * d[2]);
        if (h > 0.0)
            setRow(out->row[1], 0.0, -d[2] / h, d[1] / h);
    } else if (k == 1) {
        h = safeSqrt(d[0] * d[0] + d[2] * d[2]);
        if (h > 0.0)
            setRow(out->row[1], d[2] / h, 0.0, -d[0] / h);
    } else if (k == 2) {
        h = safeSqrt(d[0] * d[0] + d[1] * d[1]);
        if (h > 0.0)
            setRow(out->row[1], -d[1] / h, d[0] / h, 0.0);
    }
    if (k >= 0 && k <= 2 && h <= 0.0) {
        double v[3];
        completeFrameAround(d, out->row[1], v);
    }
    crossProductUnit(out->row[0], out->row[1], out->row[2]);
}

// Matrix taking coordinates relative to an extrusion direction along a coordinate axis
// into model coordinates: its third column is that axis with the direction's sign.
// Returns 1 for a negative direction; a skew direction in a 3-D model leaves M zero.
uint8_t axisAlignedFrame(const double* d, double m[3][3])
{
    int dim = gModelDimension;
    for (int i = 0; i < dim; i++)
        for (int j = 0; j < dim; j++)
            m[i][j] = 0.0;
    int k = dim;
    for (int i = 0; i < dim; i++) {
        if (std::fabs(std::fabs(d[i]) - 1.0) < 0.01) {
            k = i;
            break;
        }
    }
    if (k > 2)
        return 0;
    double s = d[k] > 0.0 ? 1.0 : -1.0;
    if (k == 0) {
        setRow(m[0], 0.0, 0.0, s);
        setRow(m[1], s, 0.0, 0.0);
        setRow(m[2], 0.0, 1.0, 0.0);
    } else if (k == 1) {
        setRow(m[0], 0.0, 1.0, 0.0);
        setRow(m[1], 0.0, 0.0, s);
        setRow(m[2], s, 0.0, 0.0);
    } else {
        setRow(m[0], s, 0.0, 0.0);
        setRow(m[1], 0.0, 1.0, 0.0);
        setRow(m[2], 0.0, 0.0, s);
    }
    return s < 0.0 ? 1 : 0;
}

// Length of a frame row over the model dimension.
static double rowLength(const double* row)
{
    double sum = 0.0;
    for (int i = 0; i < gModelDimension; i++)
        sum += row[i] * row[i];
    return safeSqrt(sum);
}

// Restores a drifted frame to orthonormal: row 3 keeps its direction, and whichever of
// rows 1 and 2 is longer keeps its direction in the plane (row 2 on a tie).
void orthonormalizeFrame(double frame[3][3])
{
    double length1 = rowLength(frame[0]);
    double length2 = rowLength(frame[1]);
    double length3 = rowLength(frame[2]);
    if (length3 > 0.0) {
        for (int i = 0; i < gModelDimension; i++)
            frame[2][i] /= length3;
    }
    if (length1 > length2) {
        crossProductUnit(frame[2], frame[0], frame[1]);
        crossProductUnit(frame[1], frame[2], frame[0]);
    } else {
        crossProductUnit(frame[1], frame[2], frame[0]);
        crossProductUnit(frame[2], frame[0], frame[1]);
    }
}

// One component of a symmetric tensor rotated into the frame whose rows are r1..r3.
// s holds xx, yy, xy in a 2-D analysis, else xx, yy, zz, xy, yz, zx. Components below
// the analysis dimension are normal, the next three the shears x'y', y'z', z'x'.
double rotatedTensorComponent(const double* s, const double r[3][3], int16_t i)
{
    int adim = gAnalysisDimension;
    double t[3][3] = {};
    if (adim == 2) {
        t[0][0] = s[0];
        t[1][1] = s[1];
        t[0][1] = t[1][0] = s[2];
    } else {
        for (int k = 0; k < gModelDimension; k++)
            t[k][k] = s[k];
        t[0][1] = t[1][0] = s[3];
        t[1][2] = t[2][1] = s[4];
        t[0][2] = t[2][0] = s[5];
    }
    static const int kShearRows[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    int a = i;
    int b = i;
    if (i >= adim) {
        int j = i - adim;
        if (j < 0 || j > 2)
            return 0.0;
        a = kShearRows[j][0];
        b = kShearRows[j][1];
    } else if (i < 0) {
        return 0.0;
    }
    double sum = 0.0;
    for (int p = 0; p < adim; p++) {
        double row = 0.0;
        for (int q = 0; q < adim; q++)
            row += t[p][q] * r[b][q];
        sum += r[a][p] * row;
    }
    return sum;
}

// ---------------------------------------------------------------------------------------
// The shared plane frame
// ---------------------------------------------------------------------------------------

// Sets gPlaneFrame to the frame of three points: axisU from p to q, the normal of
// p, q, r and axisV in the plane towards r.
void setPlaneFrame3Points(const double* p, const double* q, const double* r)
{
    unitVectorBetween(p, q, gPlaneFrame.axisU);
    unitVectorBetween(p, r, gPlaneFrame.axisV);
    crossProductUnit(gPlaneFrame.axisU, gPlaneFrame.axisV, gPlaneFrame.normal);
    crossProductUnit(gPlaneFrame.normal, gPlaneFrame.axisU, gPlaneFrame.axisV);
}

// Sets gPlaneFrame from a normal (copied unchanged) and an in-plane direction p to q
// (not projected into the plane); axisV completes the frame.
void setPlaneFrameFromNormal(const double* p, const double* q, const double* n)
{
    gPlaneFrame.normal[0] = n[0];
    gPlaneFrame.normal[1] = n[1];
    gPlaneFrame.normal[2] = n[2];
    unitVectorBetween(p, q, gPlaneFrame.axisU);
    crossProductUnit(gPlaneFrame.normal, gPlaneFrame.axisU, gPlaneFrame.axisV);
}
