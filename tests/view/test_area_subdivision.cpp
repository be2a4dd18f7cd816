// Hidden-surface painting by area subdivision: the overlap test of a face's bounds, the
// pixels the recursion reaches, the nearer of two overlapping faces winning whatever their
// order in the list, and the blending of translucent faces.
#include <gtest/gtest.h>

#include "view/area_subdivision.h"
#include "view/face_painting.h"
#include "view/gl_picture.h"
#include "test_face_painting_fixture.h"

namespace {

class AreaSubdivisionTest : public FacePaintingTest {};

TEST_F(AreaSubdivisionTest, OverlapCountsTouchingEdgesAndTruncatedBounds)
{
    RenderFace* f = face(node(5.9, 10.0), node(20.7, 10.0), node(10.0, 30.2));
    struct Case {
        int16_t x0, y0, x1, y1;
        bool overlaps;
    };
    const Case cases[] = {
        {0, 0, 4, 40, false},   // left of the face
        {0, 0, 5, 40, true},    // touches the truncated minimum x (5.9 -> 5)
        {20, 0, 40, 40, true},  // touches the maximum x (20.7 -> 20)
        {21, 0, 40, 40, false}, // right of it
        {0, 0, 40, 9, false},   // above it
        {0, 30, 40, 40, true},  // touches the bottom (30.2 -> 30)
        {8, 12, 9, 13, true},   // inside
    };
    for (const Case& k : cases)
        EXPECT_EQ(faceOverlapsRect(k.x0, k.y0, k.x1, k.y1, f), k.overlaps)
            << k.x0 << "," << k.y0 << "," << k.x1 << "," << k.y1;
}

TEST_F(AreaSubdivisionTest, PaintsExactlyThePixelsOfTheRectangleThatFacesCover)
{
    RenderFace* big = face(node(0, 0), node(119, 0), node(0, 99));
    big->partIndex = 7;
    RenderFace* list[1] = {big};
    struct Case {
        int16_t x0, y0, x1, y1;
        int count;     // faces passed
        int painted;   // pixels expected to change
    };
    const Case cases[] = {
        {20, 20, 20, 20, 1, 1}, // a 1 x 1 rectangle: one pixel
        {30, 20, 31, 20, 1, 2}, // 2 x 1: both pixels
        {10, 10, 12, 12, 1, 9}, // 3 x 3: all nine
        {10, 10, 12, 12, 0, 0}, // no faces: nothing
        {100, 80, 110, 90, 1, 0}, // bounds overlap, triangle does not cover
    };
    for (const Case& k : cases) {
        beginPainting();
        hiddenSurfaceBySubdivision(k.x0, k.y0, k.x1, k.y1, list, k.count, kPaintShaded);
        endPainting();
        int painted = 0;
        for (int32_t y = 0; y < kHeight; y++)
            for (int32_t x = 0; x < kWidth; x++)
                if (bufferPixel(x, y) != 0xFFFFFFu) {
                    painted++;
                    EXPECT_TRUE(x >= k.x0 && x <= k.x1 && y >= k.y0 && y <= k.y1) << x << "," << y;
                }
        EXPECT_EQ(painted, k.painted) << k.x0 << "," << k.y0 << "," << k.x1 << "," << k.y1;
    }
    EXPECT_EQ(big->partIndex, 7); // the faces are only read
}

TEST_F(AreaSubdivisionTest, NearerFaceWinsInEitherListOrder)
{
    gShadingContrast = 100;
    SurfaceMeshRecord nearPart = *part_;
    nearPart.colourIndex = 3; // blue
    part_->colourIndex = 1;   // red, the farther face
    RenderFace* farFace = face(node(10, 10, 0.0), node(90, 10, 0.0), node(50, 90, 0.0));
    RenderFace* nearFace = face(node(40, 10, 10.0), node(115, 10, 10.0), node(80, 90, 10.0));
    nearFace->part = &nearPart;
    RenderFace* orders[2][2] = {{farFace, nearFace}, {nearFace, farFace}};
    for (auto& list : orders) {
        beginPainting();
        hiddenSurfaceBySubdivision(0, 0, kWidth - 1, kHeight - 1, list, 2, kPaintShaded);
        endPainting();
        uint32_t overlap = bufferPixel(62, 30);
        EXPECT_GT(blue(overlap), red(overlap));
        uint32_t farOnly = bufferPixel(25, 15);
        EXPECT_GT(red(farOnly), blue(farOnly));
        EXPECT_EQ(bufferPixel(110, 90), 0xFFFFFFu);
    }
    savePicture("subdivision_nearer_wins");
}

TEST_F(AreaSubdivisionTest, TranslucentFacesBlendFrontToBackOverWhite)
{
    gShadingContrast = 100;
    gTransparencyOn = 1;
    part_->colourCode = 32761; // every face translucent
    part_->colourIndex = 3;    // blue
    RenderFace* back = face(node(10, 10, 0.0), node(90, 10, 0.0), node(50, 90, 0.0));
    RenderFace* front = face(node(40, 10, 10.0), node(115, 10, 10.0), node(80, 90, 10.0));
    RenderFace* list[2] = {back, front};
    renderFacesToBitmap(&gMainViewBuffer, list, kPaintShaded); // uses gRenderFaceCount
    EXPECT_EQ(bufferPixel(60, 30), 0xFFFFFFu);                // the count was 0: nothing
    gRenderFaceCount = 2;
    renderFacesToBitmap(&gMainViewBuffer, list, kPaintShaded);
    gRenderFaceCount = 0;
    gTransparencyOn = 0;
    uint32_t single = bufferPixel(25, 15);  // the back face alone
    uint32_t both = bufferPixel(62, 30);    // both layers
    uint32_t outside = bufferPixel(110, 90);
    EXPECT_EQ(outside, 0xFFFFFFu);
    // White shows through a translucent layer, less through two.
    EXPECT_GT(red(single), 0u);
    EXPECT_LT(red(single), 255u);
    EXPECT_LT(red(both), red(single));
    EXPECT_GT(blue(both), red(both));
    savePicture("subdivision_translucent");
}

} // namespace
