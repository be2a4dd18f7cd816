// Scalar helpers: the clamps and cut-offs every geometric routine relies on, the degree
// snapping, the line shape functions and the small integer helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "core/vector_math.h"
#include "core/defaults.h"

namespace {

struct UnaryCase {
    const char* name;
    double (*fn)(double);
    double x;
    double expected;
};

// Each clamp and cut-off as a table: inputs just outside the domain, at the boundary
// and inside, with exact expected values where the helper snaps.
TEST(ScalarMath, ClampsAndCutoffsGiveFixedValues)
{
    const UnaryCase cases[] = {
        {"acos above 1", safeAcos, 1.0000000001, 0.0},
        {"acos below -1", safeAcos, -1.0000000001, kPi},
        {"acos at 1", safeAcos, 1.0, 0.0},
        {"acos inside", safeAcos, 0.5, std::acos(0.5)},
        {"asin at 1", safeAsin, 1.0, kHalfPi},
        {"asin below -1", safeAsin, -1.5, -kHalfPi},
        {"asin inside", safeAsin, -0.5, std::asin(-0.5)},
        {"sqrt negative", safeSqrt, -4.0, 0.0},
        {"sqrt at cut-off", safeSqrt, 1e-99, 0.0},
        {"sqrt above cut-off", safeSqrt, 1e-98, 1e-49},
        {"sqrt ordinary", safeSqrt, 16.0, 4.0},
        {"cos near 90", cosDegrees, 90.0000005, 0.0},
        {"cos -270", cosDegrees, -270.0, 0.0},
        {"cos 60", cosDegrees, 60.0, std::cos(60.0 * 0.017453292)},
        {"sin -180", sinDegrees, -180.0, 0.0},
        {"sin tiny", sinDegrees, 5e-7, 0.0},
        {"sin 30", sinDegrees, 30.0, std::sin(30.0 * 0.017453292)},
        {"log2 of 8", log2Of, 8.0, std::log(8.0) / 0.693147180559945},
    };
    for (const UnaryCase& c : cases) {
        double got = c.fn(c.x);
        if (c.expected == 0.0)
            EXPECT_EQ(got, 0.0) << c.name;
        else
            EXPECT_DOUBLE_EQ(got, c.expected) << c.name;
    }
    EXPECT_NE(cosDegrees(89.99), 0.0);
    EXPECT_NE(sinDegrees(360.0), 0.0); // only 0 and 180 snap
    EXPECT_TRUE(std::isnan(safeAcos(std::nan(""))));
}

TEST(ScalarMath, QuadraticShapeFunctionsInterpolateThreeNodes)
{
    struct Case { double x, n1, n2, n3; } cases[] = {
        {0.0, 1, 0, 0}, {0.5, 0, 1, 0}, {1.0, 0, 0, 1}, {0.25, 0.375, 0.75, -0.125}};
    for (const Case& c : cases) {
        double n1, n2, n3;
        quadraticShape1d(c.x, &n1, &n2, &n3);
        EXPECT_DOUBLE_EQ(n1, c.n1) << c.x;
        EXPECT_DOUBLE_EQ(n2, c.n2) << c.x;
        EXPECT_DOUBLE_EQ(n3, c.n3) << c.x;
        EXPECT_NEAR(n1 + n2 + n3, 1.0, 1e-15);
    }
}

TEST(ScalarMath, NiceStepUsesFirstStepAboveDragLength)
{
    struct Case { double a, b, expected; } cases[] = {
        {0.123456, 7, 0.1},       // c = 10
        {0.123456, 150, 0.12},    // c = 200
        {0.123456, 5000, 0.1234}, // c = 10000 (none of the first eleven above)
        {-0.37, 1, 0.0},          // c = 2: 1 is not above 1; truncation toward zero
        {0.99, 0.5, 0.0},         // c = 1
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(truncateToNiceStep(c.a, c.b), c.expected) << c.a << " " << c.b;
    // Out of the 32-bit range the product is clamped rather than undefined.
    EXPECT_DOUBLE_EQ(truncateToNiceStep(1e12, 5000), 2147483647.0 / 10000);
}

TEST(ScalarMath, IntegerHelpers)
{
    PlatRect rect = {10, 20, 10, 20};
    int16_t w = 0, h = 0;
    getRectExtent(&rect, &w, &h);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
    rect = {0, 0, 99, 49};
    getRectExtent(&rect, &w, &h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 50);

    EXPECT_EQ(wrapIndex(5, 5), 0);
    EXPECT_EQ(wrapIndex(4, 5), 4);
    EXPECT_EQ(wrapIndex(9, 5), 4);

    EXPECT_EQ(integerPower(3, 4), 81);
    EXPECT_EQ(integerPower(7, 0), 1);
    EXPECT_EQ(integerPower(7, -2), 1);
    EXPECT_EQ(integerPower(-2, 3), -8);
    EXPECT_EQ(integerPower(2, 32), 0); // wraps as 32-bit multiplication

    EXPECT_TRUE(sameSign(1, 2));
    EXPECT_TRUE(sameSign(-1, -0.5));
    EXPECT_FALSE(sameSign(0, 1));
    EXPECT_FALSE(sameSign(0, 0));
    EXPECT_FALSE(sameSign(-1, 1));
}

double shiftedSquare(double x, double parameter)
{
    return x * x - parameter;
}

TEST(ScalarMath, BisectionStopsAtCurveLengthResolution)
{
    gCurrentCurveLength = 1.0;
    double root = bisectRoot(0.0, 4.0, shiftedSquare(0.0, 2.0), 2.0, shiftedSquare);
    EXPECT_NEAR(root, std::sqrt(2.0), 0.005);
    // A zero curve length would never meet the stopping test: it still ends.
    gCurrentCurveLength = 0.0;
    root = bisectRoot(0.0, 4.0, shiftedSquare(0.0, 2.0), 2.0, shiftedSquare);
    EXPECT_NEAR(root, std::sqrt(2.0), 1e-12);
}

} // namespace
