// Vector algebra and plane frames: the cut-offs of unit vectors, normalising and cross
// products, the frame builders' rows and the shared plane frame setters.
#include <gtest/gtest.h>

#include <cmath>

#include "core/defaults.h"
#include "core/vector_math.h"

namespace {

void expectVector(const double* got, double x, double y, double z, const char* what,
                  double tol = 1e-12)
{
    EXPECT_NEAR(got[0], x, tol) << what;
    EXPECT_NEAR(got[1], y, tol) << what;
    EXPECT_NEAR(got[2], z, tol) << what;
}

void expectFrame(const AxisFrame& f, const double rows[3][3], const char* what)
{
    for (int r = 0; r < 3; r++)
        expectVector(f.row[r], rows[r][0], rows[r][1], rows[r][2], what);
}

class VectorMath : public ::testing::Test {
protected:
    void SetUp() override { gModelDimension = 3; }
};

// The degenerate-input contract as a table: which cut-off applies and what comes out.
TEST_F(VectorMath, CutoffsOfUnitVectorsNormalisingAndCrossProducts)
{
    const double origin[3] = {0, 0, 0};
    struct UnitCase {
        const char* name;
        void (*fn)(const double*, const double*, double*);
        double distance;
        bool zero;
    } units[] = {
        {"between 1e-30", unitVectorBetween, 1e-30, true},
        {"between 1e-20", unitVectorBetween, 1e-20, false},
        {"fine 1e-20", unitVectorBetweenFine, 1e-20, true},
        {"fine 1e-14", unitVectorBetweenFine, 1e-14, false},
        {"2d 1e-30", unitVectorBetween2d, 1e-30, true},
    };
    for (const UnitCase& c : units) {
        double b[3] = {0, c.distance, 0};
        double out[3] = {7, 7, 7};
        c.fn(origin, b, out);
        if (c.zero)
            expectVector(out, 0, 0, c.fn == unitVectorBetween2d ? 7 : 0, c.name);
        else
            expectVector(out, 0, 1, c.fn == unitVectorBetween2d ? 7 : 0, c.name);
    }

    struct NormCase {
        const char* name;
        short dim;
        double v[3];
        double length;
        double unit[3];
    } norms[] = {
        {"zero vector", 3, {0, 0, 0}, 0, {1, 0, 0}},
        {"tiny vector", 3, {0, 1e-30, 0}, 1e-30, {1, 0, 0}},
        {"ordinary", 3, {0, 3, 4}, 5, {0, 0.6, 0.8}},
        {"2-D model ignores z", 2, {0, 0, 5}, 0, {1, 0, 0}},
        {"2-D model keeps z", 2, {3, 4, 9}, 5, {0.6, 0.8, 9}},
    };
    for (NormCase& c : norms) {
        gModelDimension = c.dim;
        EXPECT_DOUBLE_EQ(normalizeVector(c.v), c.length) << c.name;
        expectVector(c.v, c.unit[0], c.unit[1], c.unit[2], c.name);
    }
    gModelDimension = 3;
    double v2[3] = {0, 0, 3};
    EXPECT_EQ(normalize2d(v2), 0.0);
    expectVector(v2, 1, 0, 3, "normalize2d degenerate");

    struct CrossCase {
        const char* name;
        double a[3], b[3], out[3];
    } crosses[] = {
        {"short product stays raw", {1, 0, 0}, {1, 1e-7, 0}, {0, 0, 1e-7}},
        {"long product made unit", {2, 0, 0}, {0, 3, 0}, {0, 0, 1}},
        {"parallel gives zero", {1, 2, 3}, {2, 4, 6}, {0, 0, 0}},
    };
    for (const CrossCase& c : crosses) {
        double out[3];
        crossProductUnit(c.a, c.b, out);
        expectVector(out, c.out[0], c.out[1], c.out[2], c.name, 1e-20);
    }
}

TEST_F(VectorMath, DistancesProductsAndAngles)
{
    const double a[3] = {1, 2, 3}, b[3] = {4, 6, 15};
    EXPECT_DOUBLE_EQ(pointDistance(a, b), 13.0);
    EXPECT_DOUBLE_EQ(planeDistance2d(a, b), 5.0);
    EXPECT_DOUBLE_EQ(dotProduct(a, b), 4 + 12 + 45);
    EXPECT_DOUBLE_EQ(dotProduct2d(a, b), 16.0);
    gModelDimension = 2;
    EXPECT_DOUBLE_EQ(pointDistance(a, b), 5.0);
    EXPECT_DOUBLE_EQ(dotProduct(a, b), 16.0);
    gModelDimension = 3;

    double out[3];
    crossProduct(a, b, out);
    expectVector(out, 2 * 15 - 3 * 6, 3 * 4 - 1 * 15, 1 * 6 - 2 * 4, "cross");
    crossProduct(a, b, out);
    double in[3] = {1, 2, 3};
    crossProduct(in, b, in); // the output may alias an input
    expectVector(in, out[0], out[1], out[2], "aliased cross");

    const double p[3] = {0, 0, 0}, q[3] = {1, 0, 0}, r[3] = {1, 1, 0};
    planeNormal3Points(p, q, r, out);
    expectVector(out, 0, 0, 1, "plane normal counter-clockwise");
    planeNormal3Points(p, r, q, out);
    expectVector(out, 0, 0, -1, "plane normal clockwise");

    const double right[3] = {0, 5, 0};
    EXPECT_NEAR(angleAtPoint(p, q, right), M_PI / 2, 1e-15);
    const double back[3] = {-2, 0, 0};
    EXPECT_NEAR(angleAtPoint(p, q, back), M_PI, 1e-15);
}

TEST_F(VectorMath, QuadNormalSumsCornerNormals)
{
    const double square[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    double n[3];
    EXPECT_DOUBLE_EQ(quadNormal(square, n), 4.0);
    expectVector(n, 0, 0, 1, "planar square");
    const double warped[4][3] = {{0, 0, 0}, {1, 0, 0.2}, {1, 1, 0}, {0, 1, 0.2}};
    quadNormal(warped, n);
    EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1.0, 1e-12);
    EXPECT_GT(n[2], 0.9);
}

TEST_F(VectorMath, FrameBuildersFillTheirRows)
{
    const double z[3] = {0, 0, 1};
    AxisFrame f;
    frameFromNormal(z, &f);
    const double fromNormal[3][3] = {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
    expectFrame(f, fromNormal, "frameFromNormal (0,0,1) picks the x axis");
    perpendicularAxesOf(z, &f);
    const double perpendicular[3][3] = {{0, 0, 1}, {0, -1, 0}, {1, 0, 0}};
    expectFrame(f, perpendicular, "perpendicularAxesOf");
    frameWithVectorAsSecond(z, &f);
    const double second[3][3] = {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
    expectFrame(f, second, "frameWithVectorAsSecond");

    const double p[3] = {0, 0, 0}, up[3] = {0, 0, 5}, flat[3] = {3, 4, 0};
    segmentFrameHorizontal(p, up, &f);
    const double vertical[3][3] = {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}};
    expectFrame(f, vertical, "segmentFrameHorizontal vertical");
    segmentFrameHorizontal(p, flat, &f);
    const double horizontal[3][3] = {{0.6, 0.8, 0}, {-0.8, 0.6, 0}, {0, 0, 1}};
    expectFrame(f, horizontal, "segmentFrameHorizontal horizontal");
    segmentFrameHorizontal(p, p, &f);
    const double coincident[3][3] = {{0, 0, -1}, {0, -1, 0}, {-1, 0, 0}};
    expectFrame(f, coincident, "segmentFrameHorizontal coincident points");

    const double xAxis[3] = {-2, 0, 0};
    vectorFrameFromXAxis(xAxis, &f);
    const double alongX[3][3] = {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}};
    expectFrame(f, alongX, "vectorFrameFromXAxis along -x");
    const double skew[3] = {1, 2, 2};
    vectorFrameFromXAxis(skew, &f);
    double third[3];
    crossProduct(f.row[0], f.row[1], third);
    expectVector(third, 1.0 / 3, 2.0 / 3, 2.0 / 3, "row1 x row2 = row3");
    EXPECT_NEAR(f.row[1][0], 0.0, 1e-15);

    const double q[3] = {1, 2, 3}, r[3] = {4, 2, 3}, s[3] = {1, 5, 7};
    buildFrame3Points(q, r, s, &f);
    const double threePoints[3][3] = {{1, 0, 0}, {0, 0.6, 0.8}, {0, -0.8, 0.6}};
    expectFrame(f, threePoints, "buildFrame3Points");

    segmentFrameAboutAxis(p, flat, &f, 2);
    const double aboutZ[3][3] = {{0.6, 0.8, 0}, {-0.8, 0.6, 0}, {0, 0, 1}};
    expectFrame(f, aboutZ, "segmentFrameAboutAxis z");
}

TEST_F(VectorMath, AxisAlignedFrameMatchesCoordinateAxes)
{
    double m[3][3];
    const double negY[3] = {0, -1, 0};
    EXPECT_EQ(axisAlignedFrame(negY, m), 1);
    double expected[3][3] = {{0, 1, 0}, {0, 0, -1}, {-1, 0, 0}};
    for (int i = 0; i < 3; i++)
        expectVector(m[i], expected[i][0], expected[i][1], expected[i][2], "-y");

    const double nearY[3] = {0, 0.995, 0.0998};
    EXPECT_EQ(axisAlignedFrame(nearY, m), 0);
    expectVector(m[1], 0, 0, 1, "near +y matches y");

    const double posZ[3] = {0, 0, 1};
    EXPECT_EQ(axisAlignedFrame(posZ, m), 0);
    expectVector(m[2], 0, 0, 1, "+z");

    const double skew[3] = {0.6, 0.8, 0};
    for (auto& row : m)
        row[0] = row[1] = row[2] = 5;
    EXPECT_EQ(axisAlignedFrame(skew, m), 0);
    for (int i = 0; i < 3; i++)
        expectVector(m[i], 0, 0, 0, "skew leaves zero");

    gModelDimension = 2;
    const double skew2d[3] = {0.6, 0.8, -0.3};
    EXPECT_EQ(axisAlignedFrame(skew2d, m), 1);
    expectVector(m[2], 0, 0, -1, "2-D falls to z with its sign");
}

TEST_F(VectorMath, OrthonormalizeKeepsThirdRowAndLongerAxis)
{
    double f[3][3] = {{2, 0.1, 0}, {0.1, 1, 0}, {0, 0, 3}};
    orthonormalizeFrame(f);
    expectVector(f[2], 0, 0, 1, "row 3 direction kept");
    expectVector(f[0], 2 / std::sqrt(4.01), 0.1 / std::sqrt(4.01), 0, "longer row 1 kept");
    EXPECT_NEAR(f[0][0] * f[1][0] + f[0][1] * f[1][1], 0.0, 1e-15);

    double g[3][3] = {{1, 0.1, 0}, {0.1, 2, 0}, {0, 0, 3}};
    orthonormalizeFrame(g);
    expectVector(g[1], 0.1 / std::sqrt(4.01), 2 / std::sqrt(4.01), 0, "longer row 2 kept");
}

TEST_F(VectorMath, RotatedTensorComponentWithIdentity)
{
    const double identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double s3[6] = {11, 22, 33, 12, 23, 31};
    gAnalysisDimension = 3;
    const double expected3[6] = {11, 22, 33, 12, 23, 31};
    for (int16_t i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(rotatedTensorComponent(s3, identity, i), expected3[i]) << i;
    gAnalysisDimension = 2;
    const double s2[3] = {11, 22, 12};
    EXPECT_DOUBLE_EQ(rotatedTensorComponent(s2, identity, 0), 11);
    EXPECT_DOUBLE_EQ(rotatedTensorComponent(s2, identity, 1), 22);
    EXPECT_DOUBLE_EQ(rotatedTensorComponent(s2, identity, 2), 12);

    // A 90-degree turn about z exchanges the normal components and flips the shear.
    const double turn[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    EXPECT_DOUBLE_EQ(rotatedTensorComponent(s2, turn, 0), 22);
    EXPECT_DOUBLE_EQ(rotatedTensorComponent(s2, turn, 2), -12);
}

TEST_F(VectorMath, PlaneFrameSetters)
{
    const double p[3] = {0, 0, 0}, q[3] = {2, 0, 0}, r[3] = {1, 3, 0};
    setPlaneFrame3Points(p, q, r);
    expectVector(gPlaneFrame.axisU, 1, 0, 0, "axisU");
    expectVector(gPlaneFrame.axisV, 0, 1, 0, "axisV");
    expectVector(gPlaneFrame.normal, 0, 0, 1, "normal");

    const double n[3] = {0, 0, 2};
    const double q2[3] = {0, 3, 0};
    setPlaneFrameFromNormal(p, q2, n);
    expectVector(gPlaneFrame.normal, 0, 0, 2, "normal keeps its length");
    expectVector(gPlaneFrame.axisU, 0, 1, 0, "axisU");
    expectVector(gPlaneFrame.axisV, -1, 0, 0, "axisV unit");
}

} // namespace
