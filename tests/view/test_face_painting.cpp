// The polygon face painter: bands cut at the whole values of the corner values, stepped
// shading, the painter's algorithm over a depth-sorted list, the grey level bands of the
// slope display, the overlay channel rule, and the supersampled area-subdivision road that
// smooths the edges of line-element models.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "view/depth_cue.h"
#include "view/depth_sort.h"
#include "view/face_painting.h"
#include "view/drawing_primitives.h"
#include "view/shaded_pictures.h"
#include "test_face_painting_fixture.h"

namespace {

class FacePainterTest : public FacePaintingTest {};

// A face over most of the view: A (10, 80), B (100, 80), C (55, 10).
TEST_F(FacePainterTest, BandsFollowTheWholeLevelsOfTheCornerValues)
{
    struct Case {
        double s0, s1, s2;   // corner values at A, B and C
        int colours;         // bands painted
        uint32_t nearC;      // band colour near C: 0 red, 1 green, 2 blue
    };
    const Case cases[] = {
        {0.2, 0.3, 0.9, 1, 0},        // one whole level: one polygon
        {0.2, 0.5, 2.7, 3, 2},        // bands 0, 1 and 2
        {0.5, 1.0, 2.5, 3, 2},        // middle value on a whole level: three-point band polygon
        {0.2, 2.0, 2.0000001, 2, 1},  // top edge within the tolerance: stops at level 2
    };
    NodeRecord* a = node(10, 80);
    NodeRecord* b = node(100, 80);
    NodeRecord* c = node(55, 10);
    for (const Case& k : cases) {
        RenderFace* f = face(a, b, c, k.s0, k.s1, k.s2);
        beginPainting();
        paintRenderFace(f, kPaintBands);
        endPainting();
        EXPECT_EQ(countColours(0, 0, kWidth - 1, kHeight - 1), k.colours) << k.s0 << " " << k.s1 << " " << k.s2;
        uint32_t nearA = bufferPixel(16, 77);
        EXPECT_GT(red(nearA), green(nearA)); // band 0 is red
        EXPECT_GT(red(nearA), blue(nearA));
        uint32_t p = bufferPixel(55, 15);
        uint32_t channel[3] = {red(p), green(p), blue(p)};
        for (int other = 0; other < 3; other++) {
            if (other != (int)k.nearC) {
                EXPECT_GT(channel[k.nearC], channel[other]) << k.s2;
            }
        }
        EXPECT_EQ(bufferPixel(5, 5), 0xFFFFFFu); // outside the face
    }
    savePicture("face_bands");
    // Shaded contour bands of a face in its own colour (code 32760): one colour, shaded by
    // the face's light level, whatever its corner values.
    RenderFace* own = face(a, b, c, 0.2, 0.5, 2.7);
    beginPainting();
    paintRenderFace(own, kPaintShadedBands);
    endPainting();
    EXPECT_EQ(countColours(0, 0, kWidth - 1, kHeight - 1), 1);
}

TEST_F(FacePainterTest, SteppedShadingGivesOneColourPerWholeShadeStep)
{
    gShadingContrast = 100;
    gShadeStepCount = 60;
    // A plate of two triangles, shade 0 on the left edge and 9.99 on the right edge.
    NodeRecord* p0 = node(10, 20);
    NodeRecord* p1 = node(110, 20);
    NodeRecord* p2 = node(110, 80);
    NodeRecord* p3 = node(10, 80);
    RenderFace* list[2] = {face(p0, p1, p2, 0.0, 9.99, 9.99), face(p0, p2, p3, 0.0, 9.99, 0.0)};
    paintFacesInOrder(&gMainViewBuffer, list, 2, kPaintShaded);
    EXPECT_EQ(countColours(0, 0, kWidth - 1, kHeight - 1), 10);
    // Brighter to the right, the same along a column.
    EXPECT_LT(red(bufferPixel(15, 50)), red(bufferPixel(105, 50)));
    EXPECT_EQ(bufferPixel(60, 30), bufferPixel(60, 70));
    savePicture("stepped_shading");
}

TEST_F(FacePainterTest, DepthSortedListPaintsTheNearerFaceOverTheFarther)
{
    gShadingContrast = 100;
    SurfaceMeshRecord nearPart = *part_;
    nearPart.colourIndex = 3; // blue
    part_->colourIndex = 1;   // red, the farther face
    RenderFace* farFace = face(node(10, 10, 0.0), node(90, 10, 0.0), node(50, 90, 0.0), 50, 50, 50);
    RenderFace* nearFace = face(node(40, 10, 10.0), node(115, 10, 10.0), node(80, 90, 10.0), 50, 50, 50);
    nearFace->part = &nearPart;
    RenderFace* list[2] = {nearFace, farFace}; // the wrong painting order
    gModelDimension = 3;
    sortFacesByDepth(list, 2);
    EXPECT_EQ(list[0], farFace);
    paintFacesInOrder(&gMainViewBuffer, list, 2, kPaintShaded);
    uint32_t overlap = bufferPixel(62, 30);
    EXPECT_GT(blue(overlap), red(overlap));
    uint32_t farOnly = bufferPixel(25, 15);
    EXPECT_GT(red(farOnly), blue(farOnly));
    savePicture("depth_sorted_pair");
}

TEST_F(FacePainterTest, LevelBandsOfTheSlopeDisplayStayWithinTheGreyScale)
{
    const int32_t points[6] = {10, 80, 110, 80, 60, 5};
    const double values[3] = {0.0, 4.5, 12.0};
    beginPainting();
    paintTriangleInLevelBands(points, values, 0, 1);
    endPainting();
    uint32_t low = bufferPixel(14, 78);
    EXPECT_EQ(red(low), 51u); // level 0: grey 0.2
    EXPECT_EQ(bufferPixel(60, 8), 0xFFFFFFu); // levels 10 and above: 1.0, never brighter
    for (int32_t x = 12; x < 108; x += 7) {
        uint32_t p = bufferPixel(x, 76);
        EXPECT_EQ(red(p), green(p));
        EXPECT_EQ(green(p), blue(p));
    }
    // Corners are sorted ascending with their pixels; equal values keep their order.
    int32_t pts[6] = {1, 1, 2, 2, 3, 3};
    double vals[3] = {5.0, 1.0, 5.0};
    sortTriangleCornersByValue(pts, vals, 3);
    EXPECT_EQ(pts[0], 2);
    EXPECT_EQ(pts[2], 1);
    EXPECT_EQ(pts[4], 3);
    EXPECT_EQ(vals[0], 1.0);
    savePicture("slope_level_bands");
}

TEST(OverlayChannelValue, FollowsTheOverlayCode)
{
    struct Case {
        int32_t channel;
        int16_t code;
        int32_t expected;
    };
    const Case cases[] = {{100, 1, 0}, {100, 5, 0}, {100, 2, 255}, {7, 6, 255}, {100, 3, 202}, {170, 3, 255},
                          {169, 7, 254}, {130, 4, 100}, {130, 8, 100}, {100, 9, 0}, {100, 0, 0}};
    for (const Case& k : cases)
        EXPECT_EQ(overlayChannelValue(k.channel, k.code), k.expected) << k.channel << " code " << k.code;
}

TEST_F(FacePainterTest, SupersamplingScalesSharedCornersOnceAndSmoothsEdges)
{
    gGeometricKind = 1; // line-element model: the supersampled road
    gModelDimension = 3;
    NodeRecord* shared = node(20, 90, 2.0);
    RenderFace* f1 = face(shared, node(110, 90, 2.0), node(100, 10, 2.0));
    RenderFace* f2 = face(shared, node(100, 10, 2.0), node(30, 30, 2.0));
    RenderFace* list[2] = {f1, f2};
    computeFaceListSpan(list, 2);
    EXPECT_DOUBLE_EQ(gFaceListSpan, 90.0);
    scaleFaceListGeometry(list, 2, 4);
    EXPECT_DOUBLE_EQ(shared->screen[0], 80.0); // once, although two faces use it
    EXPECT_DOUBLE_EQ(shared->screen[2], 8.0);
    EXPECT_DOUBLE_EQ(f2->screenMax[0], 400.0);
    unscaleFaceListGeometry(list, 2, 4);
    EXPECT_DOUBLE_EQ(shared->screen[0], 20.0);
    EXPECT_DOUBLE_EQ(f2->screenMax[0], 100.0);

    // Sharp edges without supersampling, blended edges with a factor of 4.
    gRenderFaceCount = 2;
    gSupersampleFactor = 1;
    renderFacesToBitmap(&gMainViewBuffer, list, kPaintShaded);
    int sharp = countColours(0, 0, kWidth - 1, kHeight - 1);
    savePicture("edge_without_supersampling");
    gSupersampleFactor = 4;
    renderFacesToBitmap(&gMainViewBuffer, list, kPaintShaded);
    int smooth = countColours(0, 0, kWidth - 1, kHeight - 1);
    savePicture("edge_supersampled_by_4");
    gSupersampleFactor = 1;
    EXPECT_EQ(sharp, 1);
    EXPECT_GT(smooth, 3);
    EXPECT_DOUBLE_EQ(shared->screen[0], 20.0); // every scaled quantity divided back
    EXPECT_DOUBLE_EQ(f1->screenMin[1], 10.0);
    EXPECT_FALSE(isBufferCreated(gSupersampleBuffer));
    EXPECT_NE(bufferPixel(60, 70), 0xFFFFFFu);
    gRenderFaceCount = 0;
}

} // namespace
