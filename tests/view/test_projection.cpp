// Projection of model points to window pixels and back: the default view over the grid,
// truncation, plane models, points stored relative to the centre, the back-projections,
// the view angles of a rotation, keeping the centre's pixel still, and the extent passes.
#include <gtest/gtest.h>

#include <cmath>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "geometry/grid.h"
#include "model/mesh_objects.h"
#include "view/depth_cue.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "view/view_state.h"
#include "../model/model_fixture.h"

namespace {

// An empty 3-D model with the workspace, a 10 x 8 grid area at 16 pixels per unit, and the
// view reset as it is for a window whose drawing area is 400 x 300 pixels.
class ProjectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setRecordSizes();
        allocModelWorkspace();
        gModelDimension = 3;
        gGeometricKind = 0;
        gGridScale = 1.0;
        gGridPitch = 16;
        updateViewScaleTolerances();
        gGridMinimum[0] = 0.0;
        gGridMinimum[1] = 0.0;
        gGridMaximum[0] = 10.0;
        gGridMaximum[1] = 8.0;
        resetDefaultView(400, 300);
    }

    // The reset of the default view with the given drawing area (no window: the area is
    // what the main view's draw area would be).
    static void resetDefaultView(int width, int height)
    {
        resetViewToDefault();
        // With no main view window the draw area is empty; place the view as the reset
        // does for a window of the given size.
        gViewCentre[0] = gViewCentre[1] = gViewCentre[2] = 0.0;
        gWindowCentre[0] = (int16_t)(width / 2);
        gWindowCentre[1] = (int16_t)(height / 2);
        gPanOffsetSlot[0] = gWindowCentre[0] - (gGridMaximum[0] - gGridMinimum[0]) * gZoomBaseScale * 0.5;
        gPanOffsetSlot[1] = gWindowCentre[1] + (gGridMaximum[1] - gGridMinimum[1]) * gZoomBaseScale * 0.5;
        keepCentreOnScreen();
    }
};

TEST_F(ProjectionTest, DefaultViewPutsTheGridAreaInTheMiddle)
{
    EXPECT_DOUBLE_EQ(gZoomFactor, 1.0);
    EXPECT_DOUBLE_EQ(gPerspectiveFactor, 0.001);
    EXPECT_EQ(gGridState, 4);
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++)
            EXPECT_DOUBLE_EQ(gViewRotation[r][c], r == c ? 1.0 : 0.0);
    // Model (0, 0) at the bottom-left of the grid area, (10, 8) at its top-right.
    double origin[3] = {0, 0, 0}, corner[3] = {10, 8, 0};
    int32_t a[2], b[2];
    projectPointToWindow(origin, a);
    projectPointToWindow(corner, b);
    EXPECT_EQ(a[0], 120);
    EXPECT_EQ(a[1], 214);
    EXPECT_EQ(b[0], 280);
    EXPECT_EQ(b[1], 86);
    EXPECT_LT(b[1], a[1]); // model y up, screen y down
}

TEST_F(ProjectionTest, IntegerPixelsTruncateTowardZero)
{
    struct Case {
        double x;
        int32_t pixel;
    } cases[] = {{99.99, 99}, {-0.4, 0}, {-0.7, 0}, {10.9, 10}, {-1.5, -1}};
    gViewCentre[0] = gViewCentre[1] = gViewCentre[2] = 0.0;
    gPanOffsetSlot[0] = gPanOffsetSlot[1] = 0.0;
    gZoomScale2d = 1.0;
    applyZoom2dToViewMatrix();
    for (const Case& c : cases) {
        double p[3] = {c.x, 0, 0};
        int32_t out[2];
        projectPointToWindow(p, out);
        EXPECT_EQ(out[0], c.pixel) << c.x;
    }
    EXPECT_EQ(truncatePixel(-0.7), 0);
}

TEST_F(ProjectionTest, RoundTripWithinAPixelUnderRotationZoomPanAndPerspective)
{
    double angles[3] = {30, 45, 60};
    for (int i = 0; i < 3; i++)
        gViewAngles[i] = angles[i];
    anglesToRotationMatrix(gViewAngles, gViewRotation);
    gZoomFactor = 2.5;
    updateZoomScale();
    applyZoom2dToViewMatrix();
    gPanOffsetSlot[0] += 37;
    gPanOffsetSlot[1] -= 12;
    double points[][3] = {{1, 2, 3}, {-4, 0.5, 2}, {9, 7, -1}};
    for (auto& p : points) {
        double pixel[3] = {0, 0, 0};
        projectPointToWindowXYZ(p, pixel, 3);
        double back[3];
        windowPixelToModelPoint(pixel, back);
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(back[i] + gViewCentre[i], p[i], 1e-9);
    }
    // With perspective the pixel moves toward the centre for points behind it.
    double behind[3];
    double p[3] = {9, 7, -1};
    double flat[3];
    projectPointToWindowXYZ(p, flat, 3);
    gPerspectiveOn = 1;
    projectPointToWindowXYZ(p, behind, 3);
    double w = 1.0 - flat[2] * 0.001;
    EXPECT_NEAR(behind[0] - gPanOffsetSlot[0], (flat[0] - gPanOffsetSlot[0]) / w, 1e-9);
}

TEST_F(ProjectionTest, PixelOfTheViewCentreMapsBackToTheViewCentre)
{
    gViewCentre[0] = 3.0;
    gViewCentre[1] = 2.0;
    int32_t pixel[2];
    projectPointToWindow(gViewCentre, pixel);
    double back[3];
    pixelToModelPoint(pixel, back);
    EXPECT_NEAR(back[0], 3.0, 1.0 / 16);
    EXPECT_NEAR(back[1], 2.0, 1.0 / 16);
}

TEST_F(ProjectionTest, PlaneModelIgnoresTheThirdCoordinate)
{
    gModelDimension = 2;
    double angles[3] = {20, 30, 0};
    anglesToRotationMatrix(angles, gViewRotation);
    applyZoom2dToViewMatrix();
    double a[3] = {1, 2, 0}, b[3] = {1, 2, 555};
    int32_t pa[2], pb[2];
    projectPointToWindow(a, pa);
    projectPointToWindow(b, pb);
    EXPECT_EQ(pa[0], pb[0]);
    EXPECT_EQ(pa[1], pb[1]);
    double xyz[3] = {0, 0, 0};
    projectPointToWindowXYZ(b, xyz, 3);
    EXPECT_EQ(xyz[2], 0.0);
}

TEST_F(ProjectionTest, CountTwoLeavesTheDepthAloneOnTheMatrixRoad)
{
    double p[3] = {1, 1, 1};
    double out[3] = {0, 0, 42.0};
    projectPointToWindowXYZ(p, out, 2);
    EXPECT_EQ(out[2], 42.0);
}

TEST_F(ProjectionTest, ShiftedCoordinatesProjectLikeTheTruePoint)
{
    gViewCentre[0] = 5;
    gViewCentre[1] = 4;
    gViewCentre[2] = 1;
    double p[3] = {7, 1, 3};
    int32_t plain[2], shifted[2];
    projectPointToWindow(p, plain);
    double stored[3] = {p[0] - 5, p[1] - 4, p[2] - 1};
    gModelShiftedToCentre = 1;
    projectPointToWindow(stored, shifted);
    EXPECT_EQ(plain[0], shifted[0]);
    EXPECT_EQ(plain[1], shifted[1]);
    // The back-projection then gives model coordinates.
    double pixel[3];
    projectPointToWindowXYZ(stored, pixel, 3);
    double back[3];
    windowPixelToModelPoint(pixel, back);
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(back[i], p[i], 1e-9);
}

TEST_F(ProjectionTest, ViewAnglesOfARotationComeBackRoundedDown)
{
    struct Case {
        double in[3];
        double out[3];
    } cases[] = {
        {{30, 45, 60}, {29.9, 44.9, 59.9}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        double m[3][3], first[3][3];
        anglesToRotationMatrix(c.in, m);
        anglesToRotationMatrix(c.in, first);
        double angles[3];
        rotationToViewAngles(m, angles);
        for (int i = 0; i < 3; i++) {
            EXPECT_NEAR(angles[i], c.out[i], 1e-9) << i;
            EXPECT_GE(angles[i], 0.0);
            EXPECT_LT(angles[i], 360.0);
        }
        for (int r = 0; r < 3; r++)
            for (int k = 0; k < 3; k++)
                EXPECT_LT(std::fabs(m[r][k] - first[r][k]), 0.002);
    }
}

TEST_F(ProjectionTest, AxisRotationsAndProducts)
{
    double m[3][3];
    axisRotationMatrix(3.14159265358979 / 2, 2, m);
    EXPECT_NEAR(m[0][1], 1.0, 1e-12);
    EXPECT_NEAR(m[1][0], -1.0, 1e-12);
    double keep[3][3] = {{9, 9, 9}, {9, 9, 9}, {9, 9, 9}};
    axisRotationMatrix(1.0, 5, keep);
    EXPECT_EQ(keep[0][0], 9.0);
    double angles[3] = {359.96, 10.04, -0.05};
    roundAnglesToTenthDegree(angles);
    EXPECT_DOUBLE_EQ(angles[0], 359.9);
    EXPECT_DOUBLE_EQ(angles[1], 10.0);
    EXPECT_DOUBLE_EQ(angles[2], 0.0);
}

TEST_F(ProjectionTest, KeepingTheCentreOnScreenKeepsItsPixel)
{
    fixture::addNode(2, 2, 0);
    fixture::addNode(12, 6, 4);
    double old[3] = {gViewCentre[0], gViewCentre[1], gViewCentre[2]};
    int32_t before[2], after[2];
    projectPointToWindow(old, before);
    keepCentreOnScreen();
    EXPECT_DOUBLE_EQ(gViewCentre[0], 7.0);
    EXPECT_DOUBLE_EQ(gViewCentre[1], 4.0);
    EXPECT_DOUBLE_EQ(gViewCentre[2], 2.0);
    projectPointToWindow(old, after);
    EXPECT_NEAR(after[0], before[0], 1);
    EXPECT_NEAR(after[1], before[1], 1);
}

TEST_F(ProjectionTest, ZoomAboutTheCentreScalesAndKeepsTheCentrePixel)
{
    fixture::addNode(0, 0, 0);
    fixture::addNode(10, 8, 0);
    keepCentreOnScreen();
    int32_t before[2], after[2];
    projectPointToWindow(gViewCentre, before);
    double scale = gZoomScale2d;
    zoomAboutViewCentre(0.5);
    EXPECT_DOUBLE_EQ(gZoomScale2d, scale * 2);
    projectPointToWindow(gViewCentre, after);
    EXPECT_NEAR(after[0], before[0], 1);
    EXPECT_NEAR(after[1], before[1], 1);
}

TEST_F(ProjectionTest, DrawnExtentWidensWithEveryMainProjection)
{
    resetDrawnExtent();
    double a[3] = {0, 0, 0}, b[3] = {10, 8, 0};
    int32_t pa[2], pb[2];
    projectPointToWindow(a, pa);
    projectPointToWindow(b, pb);
    EXPECT_EQ(gDrawnExtent[0], pa[0]);
    EXPECT_EQ(gDrawnExtent[2], pb[0]);
    EXPECT_EQ(gDrawnExtent[1], pb[1]);
    EXPECT_EQ(gDrawnExtent[3], pa[1]);
    // The auxiliary box stands still while printing.
    int32_t saved[4] = {gAuxDrawnExtent[0], gAuxDrawnExtent[1], gAuxDrawnExtent[2], gAuxDrawnExtent[3]};
    gDrawTarget = 3;
    double xy[2] = {-500, 900};
    extendAuxDrawnExtent(xy);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(gAuxDrawnExtent[i], saved[i]);
    gDrawTarget = 1;
}

TEST_F(ProjectionTest, ExtentsFallBackToTheGridAndCoverKeyPoints)
{
    computeModelExtents();
    EXPECT_DOUBLE_EQ(gModelExtentMax[0], 10.0);
    EXPECT_DOUBLE_EQ(gModelExtentMax[1], 8.0);
    updateModelExtentCentre();
    EXPECT_DOUBLE_EQ(gViewCentre[0], 5.0);
    EXPECT_DOUBLE_EQ(gViewCentre[1], 4.0);

    double at[3] = {-3, 20, 1};
    findOrAddPoint(at);
    computeModelExtents();
    EXPECT_DOUBLE_EQ(gModelExtentMin[0], -3.0);
    EXPECT_DOUBLE_EQ(gModelExtentMax[1], 20.0);
    EXPECT_NEAR(setToleranceFromExtents(), 0.0, 1e-12); // one point: no side
}

TEST_F(ProjectionTest, MarkVisibleNodesProjectsOnlyDrawableNodes)
{
    NodeRecord* a = fixture::addNode(0, 0, 0);
    NodeRecord* b = fixture::addNode(4, 0, 0);
    NodeRecord* loose = fixture::addNode(2, 5, 0);
    fixture::addLineChain({a, b});
    loose->screen[0] = -77;
    markVisibleNodes();
    EXPECT_EQ(loose->screen[0], -77);   // not on anything drawn: old position kept
    int32_t pixel[2];
    projectPointToWindow(b->pos, pixel);
    EXPECT_NEAR(b->screen[0], pixel[0], 1.0);
    for (int i = 0; i < gNodeCount; i++)
        EXPECT_EQ(gNodeTable[i]->useCount, 0);

    projectAllNodes();
    EXPECT_NE(loose->screen[0], -77);
}

TEST_F(ProjectionTest, DepthRangeSpansTheCurveNodesWhenCued)
{
    gGeometricKind = 1;
    gDepthCuedOn = 1;
    NodeRecord* a = fixture::addNode(0, 0, -2);
    NodeRecord* b = fixture::addNode(1, 0, 3);
    fixture::addLineChain({a, b});
    projectAllNodes();
    EXPECT_DOUBLE_EQ(gDepthMin, std::fmin(a->screen[2], b->screen[2]));
    EXPECT_DOUBLE_EQ(gDepthRange, std::fabs(a->screen[2] - b->screen[2]));
    EXPECT_GT(gDepthRange, 0.0);
    computeDepthCueFactor(gDepthMin);
    EXPECT_NEAR(gDepthCueFactor, 0.7, 1e-12);
    computeDepthCueFactor(gDepthMax);
    EXPECT_NEAR(gDepthCueFactor, 0.0, 1e-12);
}

} // namespace
