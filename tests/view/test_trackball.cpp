// The virtual trackball: sphere points of screen points, the rotation between two sphere
// points checked against rotations computed by hand (a quarter turn about the screen y
// axis, the identity for equal points, orthonormality), the square test and distance, and
// the axis labels.
#include <gtest/gtest.h>

#include <cmath>

#include "core/vector_math.h"
#include "view/clip_box.h"
#include "view/trackball.h"

namespace {

PackedPoint at(int32_t x, int32_t y)
{
    PackedPoint point;
    makePackedPoint(x, y, &point);
    return point;
}

// row vector v times m
void timesMatrix(const double v[3], const double m[3][3], double out[3])
{
    for (int c = 0; c < 3; c++)
        out[c] = v[0] * m[0][c] + v[1] * m[1][c] + v[2] * m[2][c];
}

TEST(TrackballSphere, ScreenPointsMapToTheBallAndItsRim)
{
    struct Case {
        int32_t x, y;       // screen point, centre (100, 100), radius 40
        double expect[3];
    } cases[] = {
        {100, 100, {0, 0, 1}},                      // the centre faces the viewer
        {140, 100, {1, 0, 0}},                      // right edge: on the rim
        {100, 60, {0, 1, 0}},                       // screen y grows downward, sphere y up
        {120, 100, {0.5, 0, std::sqrt(0.75)}},      // halfway to the right
        {200, 100, {1, 0, 0}},                      // outside: put on the rim
        {180, 20, {std::sqrt(0.5), std::sqrt(0.5), 0}}, // outside on the diagonal
    };
    for (const Case& c : cases) {
        double out[3];
        screenPointToSphere(at(c.x, c.y), at(100, 100), 40, out);
        for (int k = 0; k < 3; k++)
            EXPECT_NEAR(out[k], c.expect[k], 1e-12) << c.x << "," << c.y << " component " << k;
    }
}

TEST(TrackballSphere, SquareTestIncludesItsBorderAndDistanceTruncates)
{
    EXPECT_TRUE(isInsideTrackballSquare(at(140, 60), at(100, 100), 40));
    EXPECT_TRUE(isInsideTrackballSquare(at(60, 140), at(100, 100), 40));
    EXPECT_FALSE(isInsideTrackballSquare(at(141, 100), at(100, 100), 40));
    EXPECT_FALSE(isInsideTrackballSquare(at(100, 59), at(100, 100), 40));
    EXPECT_EQ(trackballDistance(at(103, 104), at(100, 100)), 5);
    EXPECT_EQ(trackballDistance(at(101, 101), at(100, 100)), 1); // sqrt 2 truncated
}

TEST(TrackballRotation, EqualPointsGiveTheIdentity)
{
    double a[3] = {0.6, 0, 0.8};
    double m[3][3];
    rotationBetweenSpherePoints(m, a, a);
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++)
            EXPECT_NEAR(m[r][c], r == c ? 1.0 : 0.0, 1e-15);
}

TEST(TrackballRotation, DragByTheRadiusTurnsAQuarterAboutScreenY)
{
    // From the centre straight right by the radius: the front point goes to the right edge.
    // By hand, a quarter turn about y (row-vector form) takes z to x, x to -z, keeps y.
    double m[3][3];
    trackballRotation(at(100, 100), at(140, 100), at(100, 100), 40, m);
    const double expected[3][3] = {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}};
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++)
            EXPECT_NEAR(m[r][c], expected[r][c], 1e-12) << r << "," << c;
}

TEST(TrackballRotation, TakesTheFirstPointToTheSecondAndStaysOrthonormal)
{
    const double points[][3] = {{0, 0, 1}, {0.48, -0.6, 0.64}, {-0.8, 0, 0.6}, {0, 1, 0}};
    for (const auto& a : points) {
        for (const auto& b : points) {
            double m[3][3], image[3];
            rotationBetweenSpherePoints(m, a, b);
            timesMatrix(a, m, image);
            for (int k = 0; k < 3; k++)
                EXPECT_NEAR(image[k], b[k], 1e-12);
            for (int r = 0; r < 3; r++)
                for (int s = 0; s < 3; s++) {
                    double dot = m[r][0] * m[s][0] + m[r][1] * m[s][1] + m[r][2] * m[s][2];
                    EXPECT_NEAR(dot, r == s ? 1.0 : 0.0, 1e-12);
                }
            double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                         m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
            EXPECT_NEAR(det, 1.0, 1e-12); // a turn, never a mirror
        }
    }
}

TEST(TrackballRotation, BackToTheAnchorRestoresTheOrientation)
{
    // The drag is always measured from its anchor, so returning there gives the identity.
    double m[3][3];
    trackballRotation(at(90, 110), at(90, 110), at(100, 100), 40, m);
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++)
            EXPECT_NEAR(m[r][c], r == c ? 1.0 : 0.0, 1e-15);
}

TEST(TrackballTables, CubeEdgesRunFromCornerZeroAlongTheAxes)
{
    for (int axis = 0; axis < 3; axis++) {
        const int16_t* edge = kTrackballCubeEdges[axis];
        EXPECT_EQ(edge[0], 0);
        const double* a = kTrackballCubeCorners[edge[0]];
        const double* b = kTrackballCubeCorners[edge[1]];
        for (int k = 0; k < 3; k++)
            EXPECT_EQ(b[k] - a[k], k == axis ? 2.0 : 0.0);
        const double* tip = kAxisTriadPoints[8 + axis];
        EXPECT_EQ(tip[axis], 2.0); // the triad's axis runs on past the cube
    }
}

// The edge rotation's step test: a step in the direction asked and below half a radian is
// taken, also across 0 / 2 pi both ways; its magnitude is the step.
TEST(BoxEdgeRotation, AngleStepsAreTakenInTheirDirectionAndBelowHalfARadian)
{
    const double twoPi = 2.0 * std::acos(-1.0);
    struct Case {
        double current, theta;
        int direction;
        bool taken;
        double step;
    } cases[] = {
        {0.2, 0.4, 1, true, 0.2},
        {0.2, 0.4, -1, false, 0.2},
        {0.4, 0.2, -1, true, 0.2},
        {0.1, 6.2, -1, true, 0.1 + twoPi - 6.2},  // backward across 0
        {6.2, 0.1, 1, true, 0.1 + twoPi - 6.2},   // forward across 2 pi
        {6.2, 0.1, -1, false, 0.1 + twoPi - 6.2},
        {1.0, 1.6, 1, false, 0.6},                // too large a step
        {1.0, 1.0, 1, false, 0.0},                // no step
    };
    for (const Case& c : cases) {
        double step = -1.0;
        EXPECT_EQ(acceptEdgeAngleStep(c.current, c.theta, c.direction, &step), c.taken)
            << c.current << " -> " << c.theta;
        EXPECT_NEAR(step, c.step, 1e-12) << c.current << " -> " << c.theta;
    }
}

} // namespace
