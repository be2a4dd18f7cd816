// The shaded picture drivers on small models: a cube of hexahedra bounded by six surface
// meshes of quadrilaterals, and an open plate of quadrilaterals. The pictures land in the
// main view buffer through the redraw dispatcher and the drivers: back faces of the cube
// culled, one colour level per lit side, the same picture by area subdivision and by depth
// sort, the transparent picture, the overlay, the stereo pair and the quick redraw.
#include <gtest/gtest.h>

#include <cstring>

#include "model/mesh_objects.h"
#include "view/view_pixel_capture.h"
#include "view/gl_picture.h"
#include "view/face_painting.h"
#include "view/face_projection.h"
#include "view/view_menu.h"
#include "view/view_redraw.h"
#include "view/drawing_primitives.h"
#include "view/shaded_pictures.h"
#include "view/shaded_pictures_settings.h"
#include "view/view_state.h"
#include "test_face_painting_fixture.h"
#include "../model/model_fixture.h"

namespace {

class ShadedPictureTest : public FacePaintingTest {
protected:
    void SetUp() override
    {
        FacePaintingTest::SetUp();
        gModelDimension = 3; // the model tables come with the main view workspace
        gAnalysisDimension = 3;
        setDefaultLights(&gLightSettings);
        gShadingContrast = 100;
        lookAt(30.0, 40.0, 0.0);
    }

    // The view turned by the angles, 25 pixels per unit, the point (1, 1, 1) at the centre.
    static void lookAt(double a, double b, double c)
    {
        gViewAngles[0] = a;
        gViewAngles[1] = b;
        gViewAngles[2] = c;
        anglesToRotationMatrix(gViewAngles, gViewRotation);
        gZoomFactor = 1.0;
        gZoomBaseScale = 25.0;
        gZoomScale2d = 25.0;
        applyZoom2dToViewMatrix();
        for (int k = 0; k < 3; k++)
            gViewCentre[k] = 1.0;
        gPanOffsetSlot[0] = kWidth / 2;
        gPanOffsetSlot[1] = kHeight / 2;
    }

    // The node of the grid point (i, j, k) of a cube of side 2 cut in 2 x 2 x 2.
    NodeRecord* gridNode(int i, int j, int k) { return grid_[i][j][k]; }

    // A cube of 8 hexahedra on (0..2)^3: its six sides are surface meshes of 2 x 2 quads
    // turned outward, bounding one volume mesh.
    void buildCube()
    {
        gGeometricKind = 3;
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                for (int k = 0; k < 3; k++)
                    grid_[i][j][k] = fixture::addNode(i, j, k);
        VolumeMeshRecord* volume = newVolumeMeshRecord();
        volume->surfaces = (SurfaceMeshRecord**)allocZeroedArray(6, sizeof(SurfaceMeshRecord*));
        volume->surfaceCount = 6;
        volume->elements = (ElementRecord**)allocZeroedArray(8, sizeof(ElementRecord*));
        volume->elementCount = 8;
        int h = 0;
        for (int i = 0; i < 2; i++)
            for (int j = 0; j < 2; j++)
                for (int k = 0; k < 2; k++) {
                    ElementRecord* hexa = newElementRecord(8, kElementKindSolid);
                    NodeRecord* corners[8] = {gridNode(i, j, k),         gridNode(i + 1, j, k),
                                              gridNode(i + 1, j + 1, k), gridNode(i, j + 1, k),
                                              gridNode(i, j, k + 1),     gridNode(i + 1, j, k + 1),
                                              gridNode(i + 1, j + 1, k + 1), gridNode(i, j + 1, k + 1)};
                    for (int n = 0; n < 8; n++)
                        hexa->nodes[n] = corners[n];
                    volume->elements[h++] = hexa;
                }
        int side = 0;
        for (int axis = 0; axis < 3; axis++)
            for (int end = 0; end < 3; end += 2)
                volume->surfaces[side++] = addSide(axis, end);
        resetVolumeMeshFlags(volume);
        growVolumeMeshTable(gVolumeMeshCount);
        gVolumeMeshTable[gVolumeMeshCount++] = volume;
    }

    // The 2 x 2 quads of the cube side at position `end` (0 or 2) across `axis`, each
    // turned so that its normal points out of the cube; colour index 4.
    SurfaceMeshRecord* addSide(int axis, int end)
    {
        int u = (axis + 1) % 3, v = (axis + 2) % 3;
        ElementRecord* quads[4];
        int q = 0;
        for (int a = 0; a < 2; a++)
            for (int b = 0; b < 2; b++) {
                int steps[4][2] = {{a, b}, {a + 1, b}, {a + 1, b + 1}, {a, b + 1}};
                NodeRecord* corners[4];
                for (int n = 0; n < 4; n++) {
                    int at[3];
                    at[axis] = end;
                    at[u] = steps[n][0];
                    at[v] = steps[n][1];
                    corners[n] = gridNode(at[0], at[1], at[2]);
                }
                if (end == 0)
                    quads[q++] = fixture::makeFace({corners[0], corners[3], corners[2], corners[1]});
                else
                    quads[q++] = fixture::makeFace({corners[0], corners[1], corners[2], corners[3]});
            }
        SurfaceMeshRecord* mesh = fixture::addSurfaceMesh({quads[0], quads[1], quads[2], quads[3]});
        mesh->colourIndex = 4;
        return mesh;
    }

    // A plate of 3 x 3 quadrilaterals on (0..2)^2 in the plane z = 1 (no volume).
    void buildPlate()
    {
        gGeometricKind = 2;
        NodeRecord* n[4][4];
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 4; j++)
                n[i][j] = fixture::addNode(i * 2.0 / 3.0, j * 2.0 / 3.0, 1.0);
        std::vector<ElementRecord*> quads;
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                quads.push_back(fixture::makeFace({n[i][j], n[i + 1][j], n[i + 1][j + 1], n[i][j + 1]}));
        SurfaceMeshRecord* mesh = fixture::addSurfaceMesh(
            {quads[0], quads[1], quads[2], quads[3], quads[4], quads[5], quads[6], quads[7], quads[8]});
        mesh->colourIndex = 4;
    }

    // A copy of the buffer's pixels.
    static std::vector<uint32_t> picture()
    {
        std::vector<uint32_t> pixels;
        for (int32_t y = 0; y < kHeight; y++)
            for (int32_t x = 0; x < kWidth; x++)
                pixels.push_back(bufferPixel(x, y));
        return pixels;
    }

    // Pixels whose channels differ by more than the tolerance.
    static int countDifferent(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int tolerance = 0)
    {
        int n = 0;
        for (size_t i = 0; i < a.size(); i++)
            for (int shift = 0; shift < 24; shift += 8) {
                int d = (int)((a[i] >> shift) & 0xFF) - (int)((b[i] >> shift) & 0xFF);
                if (d > tolerance || -d > tolerance) {
                    n++;
                    break;
                }
            }
        return n;
    }

    static int countPixels(bool (*test)(uint32_t))
    {
        int n = 0;
        for (uint32_t p : picture())
            n += test(p);
        return n;
    }

    NodeRecord* grid_[3][3][3] = {}; // the cube's grid nodes
};

TEST_F(ShadedPictureTest, CubeShowsThreeLitSidesByEitherHiddenSurfaceMethod)
{
    buildCube();
    std::vector<uint32_t> pictures[2];
    for (int16_t method = 0; method < 2; method++) {
        gHiddenSurfaceMethod = method;
        gGraphicStyle = 2;
        ASSERT_EQ(redrawModelView(0, 1, 1), 1);
        EXPECT_EQ(gPictureKind, 2);
        EXPECT_EQ(gLastOperationCode, -144);
        EXPECT_EQ(gHiddenSurfaceMethod, method);
        savePicture(method == 0 ? "cube_area_subdivision" : "cube_depth_sort");
        pictures[method] = picture();
        // Six sides of four quads of two triangles are kept; the three sides turned away
        // from the viewer are culled.
        ASSERT_EQ(gKeptFaceCount, 48);
        EXPECT_EQ(gRenderFaces, nullptr);
        computeFaceViewNormals(gKeptFaceList, gKeptFaceCount);
        int visible = 0;
        RenderFace** culled = keepVisibleFaces(gKeptFaceList, gKeptFaceCount, &visible);
        EXPECT_EQ(visible, 24);
        freeBlock(culled);
        // Background around the cube, the cube over the centre, one colour per visible side.
        EXPECT_EQ(bufferPixel(2, 2), 0xFFFFFFu);
        EXPECT_EQ(bufferPixel(kWidth - 3, kHeight - 3), 0xFFFFFFu);
        EXPECT_NE(bufferPixel(kWidth / 2, kHeight / 2), 0xFFFFFFu);
        EXPECT_EQ(countColours(0, 0, kWidth - 1, kHeight - 1), 3) << "method " << method;
    }
    // The painter's algorithm (whole shade steps) and the subdivision (the shade at each
    // pixel) agree within a shade step, but for edge pixels.
    EXPECT_LT(countDifferent(pictures[0], pictures[1], 8), kWidth * kHeight / 30);
}

TEST_F(ShadedPictureTest, OpenPlateIsPaintedFromBothSides)
{
    // Without meshes the picture is the cleared buffer.
    drawShadedImage();
    EXPECT_EQ(gKeptFaceCount, 0);
    EXPECT_EQ(bufferPixel(kWidth / 2, kHeight / 2), 0xFFFFFFu);
    buildPlate();
    const double views[2][3] = {{20.0, 30.0, 0.0}, {200.0, 30.0, 0.0}}; // front, then from below
    for (const auto& angles : views) {
        lookAt(angles[0], angles[1], angles[2]);
        drawShadedImage();
        computeFaceViewNormals(gKeptFaceList, gKeptFaceCount);
        int visible = 0;
        RenderFace** culled = keepVisibleFaces(gKeptFaceList, gKeptFaceCount, &visible);
        EXPECT_EQ(visible, 18); // an open plate is never culled
        freeBlock(culled);
        EXPECT_NE(bufferPixel(kWidth / 2, kHeight / 2), 0xFFFFFFu) << angles[0];
        EXPECT_EQ(bufferPixel(1, 1), 0xFFFFFFu);
    }
    savePicture("plate_from_below");
}

TEST_F(ShadedPictureTest, TransparentPictureBlendsAndKeepsTheMethod)
{
    buildCube();
    drawShadedImage();
    uint32_t opaque = bufferPixel(kWidth / 2, kHeight / 2);
    gHiddenSurfaceMethod = 1;
    gGraphicStyle = 3;
    redrawModelView(0, 0, 1);
    savePicture("cube_transparent");
    EXPECT_EQ(gPictureKind, 3);
    EXPECT_EQ(gHiddenSurfaceMethod, 1);
    EXPECT_EQ(gTransparencyOn, 1);
    uint32_t seeThrough = bufferPixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(red(seeThrough) + green(seeThrough) + blue(seeThrough), red(opaque) + green(opaque) + blue(opaque));
    EXPECT_EQ(bufferPixel(2, 2), 0xFFFFFFu);
    gTransparencyOn = 0;
}

TEST_F(ShadedPictureTest, OverlayDarkensMeshOrOutlinePixelsAndIsReleased)
{
    buildCube();
    auto isBlack = [](uint32_t p) { return p == 0u; };
    drawShadedImage();
    EXPECT_EQ(countPixels(isBlack), 0);
    gOverlayCode = 1; // black mesh lines
    drawShadedImageViaBitmap();
    EXPECT_EQ(gPictureKind, 16);
    EXPECT_EQ(gOverlayPixels, nullptr);
    int mesh = countPixels(isBlack);
    savePicture("cube_mesh_overlay");
    gOverlayCode = 5; // black outline
    drawShadedImageViaBitmap();
    int outline = countPixels(isBlack);
    savePicture("cube_outline_overlay");
    EXPECT_GT(outline, 20);
    EXPECT_GT(mesh, outline + 20); // the inner element edges too
    // In a plane analysis black mesh lines are drawn as line pixels over the shading.
    gAnalysisDimension = 2;
    gOverlayCode = 1;
    drawShadedImageViaBitmap();
    EXPECT_GT(countPixels(isBlack), outline);
    gAnalysisDimension = 3;
    // Overlay code 0 draws no overlay and leaves the pixel copy alone.
    uint8_t* kept = gOverlayPixels;
    captureOverlayImage(0);
    EXPECT_EQ(gOverlayPixels, kept);
    gOverlayCode = 0;
}

TEST_F(ShadedPictureTest, StereoPairTurnsTheSecondEyeAndRestoresTheMatrix)
{
    buildCube();
    double before[3][3];
    std::memcpy(before, gViewDrawMatrix, sizeof(before));
    gStereoOn = 1;
    drawShadedImage();
    gStereoOn = 0;
    savePicture("cube_stereo");
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++)
            EXPECT_DOUBLE_EQ(gViewDrawMatrix[r][c], before[r][c]);
    auto redOnly = [](uint32_t p) { return p != 0xFFFFFFu && ((p >> 16) & 0xFF) > 0 && (p & 0xFFFF) == 0; };
    auto cyanOnly = [](uint32_t p) { return p != 0xFFFFFFu && ((p >> 16) & 0xFF) == 0 && (p & 0xFF) > 0; };
    EXPECT_GT(countPixels(redOnly), 0);  // fringe of the first eye
    EXPECT_GT(countPixels(cyanOnly), 0); // fringe of the second eye
    EXPECT_EQ(gCapturedPixelsA, nullptr);
}

TEST_F(ShadedPictureTest, QuickRedrawRepaintsTheKeptFacesWithoutRebuilding)
{
    buildCube();
    gGraphicStyle = 2;
    redrawModelView(0, 1, 1);
    std::vector<uint32_t> full = picture();
    RenderFace** kept = gKeptFaceList;
    redrawModelView(-1, 0, 0); // the current picture, no rebuild
    EXPECT_EQ(gKeptFaceList, kept);
    EXPECT_EQ(countDifferent(full, picture()), 0);
    // Panned by 10 pixels and projected again, as the view commands do: the quick redraw
    // paints the same picture 10 pixels to the right.
    gPanOffsetSlot[0] += 10;
    projectAllNodes();
    redrawModelView(-1, 0, 0);
    EXPECT_EQ(gKeptFaceList, kept);
    std::vector<uint32_t> moved = picture();
    int mismatches = 0;
    for (int32_t y = 0; y < kHeight; y++)
        for (int32_t x = 0; x + 10 < kWidth; x++)
            mismatches += moved[y * kWidth + x + 10] != full[y * kWidth + x];
    EXPECT_LT(mismatches, 20);
    EXPECT_NE(countDifferent(full, moved), 0);
    // During an instant-update drag the quick redraw paints by depth sort whatever the
    // method: the picture of method 1, not that of the subdivision.
    gPanOffsetSlot[0] -= 10;
    gHiddenSurfaceMethod = 1;
    drawShadedImage();
    std::vector<uint32_t> sorted = picture();
    gHiddenSurfaceMethod = 0;
    redrawShadedImageQuick();
    EXPECT_GT(countDifferent(sorted, picture()), 0);
    gInstantUpdateActive = 1;
    redrawShadedImageQuick();
    gInstantUpdateActive = 0;
    EXPECT_EQ(countDifferent(sorted, picture()), 0);
    // A line-element model switches truss-frame rendering on.
    gGeometricKind = 1;
    drawShadedImage();
    EXPECT_EQ(gTrussFrameRenderingOn, 1);
    gTrussFrameRenderingOn = 0;
}

} // namespace
