// Element corner angles, arrow-head barb directions, unit axis vectors and lengths.
#include <gtest/gtest.h>

#include <cmath>

#include "core/defaults.h"
#include "core/objects.h"
#include "core/tables.h"
#include "model/curves.h"

TEST(CornerAngles, SquareCornersAreRightAnglesAndADegenerateCornerToo)
{
    allocModelTables();
    resetNodeTable();
    gModelDimension = 3;
    const double square[4][3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    ElementRecord* quad = newElementRecord(4, kElementKindSurface);
    for (int k = 0; k < 4; k++)
        quad->nodes[k] = appendNodeAt(square[k]);
    for (int16_t k = 0; k < 4; k++)
        EXPECT_NEAR(elementCornerAngle(quad, k), M_PI / 2, 1e-12) << k;
    // A triangle with a 45-degree corner, and a corner whose neighbour sits on it.
    const double right[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    ElementRecord* tri = newElementRecord(3, kElementKindSurface);
    for (int k = 0; k < 3; k++)
        tri->nodes[k] = appendNodeAt(right[k]);
    EXPECT_NEAR(elementCornerAngle(tri, 1), M_PI / 4, 1e-12);
    EXPECT_NEAR(elementCornerAngle(tri, 0), M_PI / 2, 1e-12);
    tri->nodes[2] = tri->nodes[0];
    EXPECT_NEAR(elementCornerAngle(tri, 0), M_PI / 2, 1e-12); // zero unit vector
    freeElementRecord(quad);
    freeElementRecord(tri);
}

TEST(CornerAngles, ArrowBarbsAtTwentyFiveDegrees)
{
    gModelDimension = 3;
    setArrowHeadAngle(25.0);
    const double a = 25.0 * M_PI / 180.0;
    const double right[2] = {1.0, 0.0};
    double barbs[4];
    arrowBarbDirections(right, barbs);
    EXPECT_NEAR(barbs[0], std::cos(a), 1e-12);
    EXPECT_NEAR(barbs[1], std::sin(a), 1e-12);
    EXPECT_NEAR(barbs[2], std::cos(a), 1e-12);
    EXPECT_NEAR(barbs[3], -std::sin(a), 1e-12);
    // Longer inputs come out unit length.
    const double longer[2] = {0.0, 3.0};
    arrowBarbDirections(longer, barbs);
    EXPECT_NEAR(std::hypot(barbs[0], barbs[1]), 1.0, 1e-12);
    EXPECT_NEAR(barbs[0], -std::sin(a), 1e-12);
}

TEST(CornerAngles, ScreenArrowsThroughTheViewRotation)
{
    gModelDimension = 3;
    setArrowHeadAngle(25.0);
    const double identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            gViewRotation[i][j] = identity[i][j];
    const double up[3] = {0.0, 1.0, 0.0};
    double screen[2], barbs[4];
    screenArrowDirections(up, screen, barbs);
    EXPECT_DOUBLE_EQ(screen[0], 0.0);
    EXPECT_DOUBLE_EQ(screen[1], -1.0); // window y grows downward
    // Along the depth axis: a zero screen direction and barbs that stay zero.
    const double depth[3] = {0.0, 0.0, 1.0};
    screenArrowDirections(depth, screen, barbs);
    for (double b : barbs)
        EXPECT_DOUBLE_EQ(b, 0.0);
    double rotated[3];
    viewArrowDirections(up, rotated, barbs);
    EXPECT_DOUBLE_EQ(rotated[1], 1.0);
}

TEST(CornerAngles, AxisVectorsAndLengthsFollowTheModelDimension)
{
    gModelDimension = 2;
    double v[3] = {7, 7, 7};
    unitAxisVector(2, v);
    EXPECT_DOUBLE_EQ(v[0], 0.0);
    EXPECT_DOUBLE_EQ(v[1], 0.0);
    EXPECT_DOUBLE_EQ(v[2], 1.0);
    const double w[3] = {3.0, 4.0, 12.0};
    EXPECT_DOUBLE_EQ(vectorLength(w), 5.0);
    gModelDimension = 3;
    EXPECT_DOUBLE_EQ(vectorLength(w), 13.0);
    EXPECT_DOUBLE_EQ(vector2Length(w), 5.0);
    unitAxisVector(0, v);
    EXPECT_DOUBLE_EQ(v[0], 1.0);
    EXPECT_DOUBLE_EQ(v[2], 0.0);
}
