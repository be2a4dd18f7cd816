// The OpenGL frame of the main view: the read-back into the view buffer (only white pixels
// taken, upside down, shadow darkening, the bitmap's last row and column untouched), the
// view-centred model, the matrices and depth range, and the same model drawn as the GDI
// wireframe and through an OpenGL frame landing on the same pixels under several views.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <cmath>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "core/memory.h"
#include "core/tables.h"
#include "platform/window_dc.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "test_gl_frame_fixture.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "view/view_state.h"
#include "../model/model_fixture.h"

namespace {

// A 217 x 167 main view: a 200 x 150 drawing area.
class GlFrameTest : public GlViewTest {
protected:
    void SetUp() override
    {
        setUpGlView(217, 167);
        gGeometricKind = 0;
        gZoomScale2d = 10.0;
        applyZoom2dToViewMatrix();
        gPanOffsetSlot[0] = 100.0;
        gPanOffsetSlot[1] = 75.0;
    }

    // An image of the drawing size filled with one colour, as a read-back would give it.
    static float* solidImage(float r, float g, float b)
    {
        int64_t count = (int64_t)(gViewPixelWidth + 1) * (gViewPixelHeight + 1);
        float* image = (float*)allocZeroedArray(count * 3, sizeof(float));
        for (int64_t i = 0; i < count; i++) {
            image[3 * i] = r;
            image[3 * i + 1] = g;
            image[3 * i + 2] = b;
        }
        return image;
    }
};

TEST_F(GlFrameTest, DrawingSizeFollowsTheClientArea)
{
    EXPECT_EQ(gViewPixelWidth, 200);
    EXPECT_EQ(gViewPixelHeight, 150);
    PictureCopy picture = bufferPicture();
    EXPECT_EQ(picture.width, 201); // the buffer covers the area inclusively
    EXPECT_EQ(picture.height, 151);
}

TEST_F(GlFrameTest, ReadBackFillsOnlyWhitePixelsUpsideDown)
{
    // A GDI mark before the frame, and a picture whose bottom image row differs.
    beginViewDrawing(&gMainViewBuffer, true);
    ASSERT_TRUE(beginGlFrame(true, true));
    EXPECT_EQ(gOpenGlView, 1);
    setPortPixelRgb(10, 20, 0, 0, 255); // GDI drawing made during the frame stays on top
    float* image = solidImage(1.0f, 0.0f, 0.0f);
    for (int32_t x = 0; x < gViewPixelWidth; x++) {
        image[3 * x] = 0.0f; // image row 0 (the bottom of the OpenGL picture) green
        image[3 * x + 1] = 1.0f;
    }
    ASSERT_TRUE(endGlFrame(image, kGlFrameToBuffer)); // the given image is used and freed
    EXPECT_EQ(gOpenGlView, 0);
    endViewDrawingNoCopy();
    PictureCopy picture = bufferPicture();
    EXPECT_EQ(picture.at(10, 20), 0x0000FFu);  // the GDI pixel survived
    EXPECT_EQ(picture.at(50, 50), 0xFF0000u);  // white took the OpenGL colour
    EXPECT_EQ(picture.at(50, 149), 0x00FF00u); // image row 0 is the last written bitmap row
    EXPECT_EQ(picture.at(50, 150), 0xFFFFFFu); // the bitmap's bottom row is never written
    EXPECT_EQ(picture.at(200, 50), 0xFFFFFFu); // nor its right column
    EXPECT_EQ(gLastBitmapPixelCount, 150 * 201);
    // A second frame finds no white pixel to fill: the picture stays.
    beginViewDrawing(&gMainViewBuffer, false);
    ASSERT_TRUE(beginGlFrame(true, true));
    ASSERT_TRUE(endGlFrame(solidImage(0.0f, 0.0f, 1.0f), kGlFrameToBuffer));
    endViewDrawingNoCopy();
    EXPECT_EQ(bufferPicture().at(50, 50), 0xFF0000u);
}

// A blue square of window pixels (10..40 from the left, 110..140 from the top) drawn in a
// frame that ends by `mode`.
static void drawSquareFrame(int16_t mode)
{
    beginViewDrawing(&gMainViewBuffer, true);
    beginGlFrame(true, true);
    setGlPixelOrtho();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3f(0.0f, 0.0f, 1.0f);
    glRecti(10, 10, 40, 40);
    endGlFrame(nullptr, mode);
    endViewDrawingNoCopy();
}

TEST_F(GlFrameTest, FrameEndsBySwapOrReadBack)
{
    struct Case {
        int16_t mode;
        uint32_t window; // the window pixel inside the square afterwards
        uint32_t buffer; // the buffer pixel there
    };
    const Case cases[] = {
        {kGlFrameSwap, 0x0000FF, 0xFFFFFF},          // straight onto the window
        {kGlFrameToBuffer, 0xFFFFFF, 0x0000FF},      // into the buffer only
        {kGlFrameToBufferShown, 0x0000FF, 0x0000FF}, // into the buffer, then shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        drawModelWireframe(); // a white window and buffer to start from
        drawSquareFrame(c.mode);
        PlatImage window;
        ASSERT_EQ(platCopyWindowPixels(gMainViewWindow, &window), 1);
        uint32_t pixel = 0;
        platGetImagePixel(&window, 20, 125, &pixel);
        platFreeImage(&window);
        EXPECT_EQ(pixel & 0xFFFFFF, c.window);
        EXPECT_EQ(bufferPicture().at(20, 125), c.buffer);
        EXPECT_EQ(bufferPicture().at(20, 105), 0xFFFFFFu); // outside the square
    }
}

TEST_F(GlFrameTest, ShadowedPixelsAreDarkenedAndForceOverwrites)
{
    gGlShadowMask = (uint8_t*)allocZeroedArray((int64_t)gViewPixelWidth * gViewPixelHeight, 1);
    gGlShadowMask[0 * gViewPixelWidth + 5] = 1; // bottom row, column 5
    float* image = solidImage(1.0f, 1.0f, 1.0f);
    setPortToBuffer(gMainViewBuffer);
    setPortPixelRgb(6, 149, 0, 0, 0);
    compositeGlPixelsIntoBitmap(gMainViewBuffer, image, false);
    PictureCopy picture = bufferPicture();
    EXPECT_EQ(picture.at(5, 149), 0xB2B2B2u); // 255 x 0.7 = 178
    EXPECT_EQ(picture.at(6, 149), 0x000000u); // not white: kept
    compositeGlPixelsIntoBitmap(gMainViewBuffer, image, true);
    EXPECT_EQ(bufferPicture().at(6, 149), 0xFFFFFFu); // forced
    freeBlock(image);
    freeBlock(gGlShadowMask);
    gGlShadowMask = nullptr;
}

TEST_F(GlFrameTest, FrameBracketRefusesNestingAndClosingTwice)
{
    ASSERT_TRUE(beginGlFrame(true, true));
    EXPECT_FALSE(beginGlFrame(true, true));
    EXPECT_TRUE(endGlFrame(nullptr, 9)); // another mode only closes the frame
    EXPECT_FALSE(endGlFrame(nullptr, kGlFrameToBuffer));
    gUseOpenGl = 0;
    EXPECT_FALSE(beginGlFrame(true, true));
    EXPECT_EQ(gOpenGlView, 0);
}

TEST_F(GlFrameTest, ModelIsViewCentredOnceDuringTheFrame)
{
    NodeRecord* a = fixture::addNode(4, 6, 1);
    NodeRecord* b = fixture::addNode(8, 6, 1);
    CurveRecord* curve = fixture::addLineChain({a, b});
    // A centre node that is also a model node, and one that is not.
    NodeRecord* own = newNodeRecord();
    own->pos[0] = 1.0;
    own->index = -1;
    NodeRecord* centres[2] = {a, own};
    gQuad8CentreNodes = centres;
    gQuad8CentreCount = 2;
    double firstPoint[3] = {curve->points ? curve->points[0][0] : 0.0, 0, 0};
    gViewCentre[0] = 2.0;
    gViewCentre[1] = 3.0;
    centreModelCoordinates(true);
    centreModelCoordinates(true);
    EXPECT_DOUBLE_EQ(a->pos[0], 2.0);
    EXPECT_DOUBLE_EQ(a->pos[1], 3.0);
    EXPECT_DOUBLE_EQ(own->pos[0], -1.0);
    if (curve->points != nullptr) {
        EXPECT_DOUBLE_EQ(curve->points[0][0], firstPoint[0] - 2.0);
    }
    // Projections see the same pixel while the model is centred.
    int32_t centred[2], stored[2];
    projectPointToWindow(a->pos, centred);
    centreModelCoordinates(false);
    projectPointToWindow(a->pos, stored);
    EXPECT_EQ(centred[0], stored[0]);
    EXPECT_EQ(centred[1], stored[1]);
    EXPECT_DOUBLE_EQ(a->pos[0], 4.0);
    EXPECT_DOUBLE_EQ(own->pos[0], 1.0);
    gQuad8CentreNodes = nullptr;
    gQuad8CentreCount = 0;
    freeBlock(own);
}

TEST_F(GlFrameTest, FrameEndRefreshesScreenPositionsOfContourFaces)
{
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(4, 0);
    fixture::addLineChain({a, b});
    // A face corner that is no mesh or curve node (a centre node of an 8-node face).
    NodeRecord* centre = newNodeRecord();
    centre->pos[0] = 2.0;
    centre->pos[1] = 3.0;
    centre->index = -1;
    RenderFace face = {};
    face.corner[0] = a, face.corner[1] = b, face.corner[2] = centre;
    RenderFace* faces[1] = {&face};
    gRenderFaces = faces;
    gRenderFaceCount = 1;
    gPictureKind = 4;
    EXPECT_TRUE(pictureNeedsFaceBounds());
    beginGlFrame(true, true);
    endGlFrame(nullptr, kGlFrameToBuffer);
    EXPECT_NEAR(a->screen[0], 100.0, 1e-3); // model (0, 0) at the pan offset
    EXPECT_NEAR(a->screen[1], 75.0, 1e-3);
    EXPECT_NEAR(b->screen[0], 140.0, 1e-3);
    EXPECT_NEAR(centre->screen[0], 120.0, 1e-3);
    EXPECT_NEAR(centre->screen[1], 45.0, 1e-3);
    EXPECT_NEAR(face.screenMin[1], 45.0, 1e-3); // the face's bounds from the new positions
    EXPECT_NEAR(face.screenMax[0], 140.0, 1e-3);
    gPictureKind = 2; // other pictures leave the face corners alone
    EXPECT_FALSE(pictureNeedsFaceBounds());
    gRenderFaces = nullptr;
    gRenderFaceCount = 0;
    freeBlock(centre);
}

TEST_F(GlFrameTest, MatricesAndDepthRange)
{
    // Orthographic: the view centre is drawn at the pan offset.
    gViewCentre[0] = 3.0;
    setGlViewMatrices();
    double out[3];
    projectPointThroughGl(gViewCentre, out);
    EXPECT_NEAR(out[0], 100.0, 1e-4); // the projection is read back in single precision
    EXPECT_NEAR(out[1], 75.0, 1e-4);
    EXPECT_DOUBLE_EQ(gGlModelView[14], 0.0);
    // Perspective without curves: the box of the drawing area.
    gPerspectiveOn = 1;
    setGlViewMatrices();
    EXPECT_DOUBLE_EQ(gGlViewBoundsMax[0], 200.0);
    EXPECT_DOUBLE_EQ(gGlViewBoundsMax[2], 200.0);
    EXPECT_NEAR(gGlNear, 75.0 / std::tan(27.0 * M_PI / 180.0), 1e-9);
    EXPECT_NEAR(gGlFar, gGlNear + 300.0, 1e-9);
    EXPECT_NEAR(gGlModelView[14], -200.0 - gGlNear, 1e-9);
    double eye = gGlModelView[14];
    // Back to orthographic: the depth translation stays until a view reset.
    gPerspectiveOn = 0;
    setGlViewMatrices();
    EXPECT_DOUBLE_EQ(gGlModelView[14], eye);
    EXPECT_DOUBLE_EQ(gGlModelView[12], 100.0);
    EXPECT_DOUBLE_EQ(gGlModelView[13], 75.0);
    resetGlViewMatrices();
    setGlViewMatrices();
    EXPECT_DOUBLE_EQ(gGlModelView[14], 0.0);
    // The matrix log lists the rows of the column-major matrix.
    char path[] = "/tmp/tessaron-matrix-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    FILE* file = fopen(path, "w+");
    gLogFile = file;
    writeMatrixToLog("OldView Transform Matrix", gGlModelView);
    gLogFile = nullptr;
    rewind(file);
    char line[128];
    ASSERT_NE(fgets(line, sizeof line, file), nullptr);
    EXPECT_STREQ(line, "OldView Transform Matrix\n");
    ASSERT_NE(fgets(line, sizeof line, file), nullptr);
    EXPECT_STREQ(line, "     10.0000       0.0000       0.0000     100.0000\n");
    fclose(file);
    remove(path);
}

// ---- The GDI wireframe and the OpenGL frame land on the same pixels ----------------------

// A view of the comparison table.
struct ViewCase {
    const char* name;     // picture file name
    double angles[3];     // view angles, degrees
    double zoom;          // pixels per model unit
    double pan[2];        // pan offset
    uint8_t perspective;  // perspective on
};

// A plate of 4 x 3 quadrilaterals (2 units each) with its edges, and three line curves,
// one rising out of the plate.
static void buildPlateModel()
{
    NodeRecord* grid[5][4];
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 4; j++)
            grid[i][j] = fixture::addNode(2.0 * i, 2.0 * j, 0.0);
    // The plate lists all its elements, nodes and edges, as a finished mesh does.
    std::vector<MeshEdge*> edges;
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 4; j++) {
            if (i < 4)
                edges.push_back(new MeshEdge{grid[i][j], grid[i + 1][j], 0});
            if (j < 3)
                edges.push_back(new MeshEdge{grid[i][j], grid[i][j + 1], 0});
        }
    SurfaceMeshRecord* plate = newSurfaceMeshRecord(0, 12, 20, (int)edges.size(), 0);
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 3; j++)
            plate->elements[3 * i + j] =
                fixture::makeFace({grid[i][j], grid[i + 1][j], grid[i + 1][j + 1], grid[i][j + 1]});
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 4; j++)
            plate->nodes[4 * i + j] = grid[i][j];
    for (size_t k = 0; k < edges.size(); k++)
        plate->edges[k] = edges[k];
    resetSurfaceMeshFlags(plate, 1);
    growSurfaceMeshTable(gSurfaceMeshCount);
    gSurfaceMeshTable[gSurfaceMeshCount++] = plate;
    NodeRecord* a = fixture::addNode(0.0, -2.0, 0.0);
    NodeRecord* b = fixture::addNode(8.0, -2.0, 0.0);
    NodeRecord* c = fixture::addNode(8.0, -2.0, 4.0);
    NodeRecord* d = fixture::addNode(0.0, 7.0, 0.0);
    NodeRecord* e = fixture::addNode(8.0, 9.0, 3.0);
    fixture::addLineChain({a, b, c});
    fixture::addLineChain({d, e});
}

// Sets the view of a table row about the middle of the plate.
static void applyView(const ViewCase& view)
{
    gViewCentre[0] = 4.0;
    gViewCentre[1] = 3.0;
    gViewCentre[2] = 0.0;
    for (int i = 0; i < 3; i++)
        gViewAngles[i] = view.angles[i];
    anglesToRotationMatrix(gViewAngles, gViewRotation);
    gZoomScale2d = view.zoom;
    applyZoom2dToViewMatrix();
    gPanOffsetSlot[0] = view.pan[0];
    gPanOffsetSlot[1] = view.pan[1];
    gPerspectiveOn = view.perspective;
    setGlViewMatrices(); // the GDI road projects through these in perspective
}

// The wireframe scene drawn through an OpenGL frame and read back into the view buffer.
static void drawGlWireframe()
{
    beginViewDrawing(&gMainViewBuffer, true);
    beginGlFrame(true, true);
    glDisable(GL_LIGHTING);
    glColor3f(0.0f, 0.0f, 0.0f);
    drawWireframeScene();
    endGlFrame(nullptr, kGlFrameToBufferShown);
    endViewDrawingNoCopy();
}

// Share of the drawn pixels of `a` that have a drawn pixel of `b` within `reach` pixels.
static double coveredShare(const PictureCopy& a, const PictureCopy& b, int reach, int* drawn)
{
    int count = 0, covered = 0;
    for (int32_t y = 0; y < a.height - 1; y++)
        for (int32_t x = 0; x < a.width - 1; x++) {
            if (a.at(x, y) == 0xFFFFFF)
                continue;
            count++;
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; dy++)
                for (int dx = -reach; dx <= reach && !found; dx++) {
                    int32_t u = x + dx, v = y + dy;
                    found = u >= 0 && v >= 0 && u < b.width && v < b.height && b.at(u, v) != 0xFFFFFF;
                }
            covered += found ? 1 : 0;
        }
    *drawn = count;
    return count > 0 ? (double)covered / count : 0.0;
}

TEST_F(GlFrameTest, WireframeLandsOnTheSamePixelsThroughOpenGl)
{
    buildPlateModel();
    const ViewCase views[] = {
        {"plan", {0, 0, 0}, 12.0, {100, 75}, 0},
        {"rotated", {30, 20, 0}, 10.0, {90, 80}, 0},
        {"rotated_zoomed_panned", {-40, 35, 15}, 14.0, {115, 68}, 0},
        {"perspective", {30, -25, 0}, 10.0, {100, 75}, 1},
        {"perspective_panned", {-20, 40, 10}, 9.0, {85, 82}, 1},
    };
    for (const ViewCase& view : views) {
        SCOPED_TRACE(view.name);
        applyView(view);
        ASSERT_EQ(drawModelWireframe(), 1);
        PictureCopy gdi = bufferPicture();
        drawGlWireframe();
        PictureCopy gl = bufferPicture();
        EXPECT_TRUE(writePicture(gdi, "gl_frame", std::string(view.name) + "_gdi"));
        EXPECT_TRUE(writePicture(gl, "gl_frame", std::string(view.name) + "_opengl"));
        int gdiDrawn = 0, glDrawn = 0;
        double gdiCovered = coveredShare(gdi, gl, 1, &gdiDrawn);
        double glCovered = coveredShare(gl, gdi, 1, &glDrawn);
        EXPECT_GT(gdiDrawn, 300);
        EXPECT_GT(glDrawn, 300);
        EXPECT_GE(gdiCovered, 0.97);
        EXPECT_GE(glCovered, 0.97);
        // The model is back in stored coordinates and the screen positions are current.
        EXPECT_EQ(gModelShiftedToCentre, 0);
        EXPECT_DOUBLE_EQ(gNodeTable[0]->pos[0], 0.0);
        double expected[3];
        projectPointToWindowXYZ(gNodeTable[0]->pos, expected, 3);
        EXPECT_NEAR(gSurfaceMeshTable[0]->nodes[0]->screen[0], expected[0], 1e-9);
    }
}

} // namespace
