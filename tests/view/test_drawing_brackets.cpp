// The view drawing brackets by drawing target: a picture drawn to the window, to the view
// buffer (presented at the close, cursor marks renewed), to a capture buffer (kept from the
// screen), with the printer as port (untouched), and inside an OpenGL frame (both GDI
// steps do nothing); nested pairs act again on the same target; the buffer follows the
// window size and the direct/buffered switch; the quick redraw re-projects kept faces.
#include <gtest/gtest.h>

#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "platform/window_dc.h"
#include "post/result_views.h"
#include "test_gl_frame_fixture.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/shaded_pictures_settings.h"
#include "view/view_redraw.h"
#include "view/view_state.h"
#include "../model/model_fixture.h"

namespace {

// A 117 x 97 main view: a 100 x 80 drawing area.
class DrawingBracketsTest : public GlViewTest {
protected:
    void SetUp() override
    {
        setUpGlView(117, 97);
        gZoomScale2d = 10.0;
        applyZoom2dToViewMatrix();
        gPanOffsetSlot[0] = 20.0;
        gPanOffsetSlot[1] = 60.0;
        // A node marked under the cursor: its record shows whether the marks were renewed.
        gEditMode = 10;
        hoverNode_ = fixture::addNode(3.0, 2.0);
        hoverHighlightNode(hoverNode_);
    }

    // The window's client pixel.
    static uint32_t windowPixel(int32_t x, int32_t y)
    {
        PlatImage image;
        uint32_t value = 0xDEADBEEF;
        if (platCopyWindowPixels(gMainViewWindow, &image)) {
            platGetImagePixel(&image, x, y, &value);
            platFreeImage(&image);
        }
        return value & 0xFFFFFF;
    }

    // One picture: a red pixel at (x, y) between the brackets.
    static void drawPicture(int32_t x, int32_t y, bool clear)
    {
        beginViewDrawing(&gMainViewBuffer, clear);
        setPortPixelRgb((int16_t)x, (int16_t)y, 255, 0, 0);
        endViewDrawing(gMainViewBuffer);
    }

    NodeRecord* hoverNode_ = nullptr;
};

TEST_F(DrawingBracketsTest, BufferTargetPresentsAndRenewsTheMarks)
{
    beginViewDrawing(&gMainViewBuffer, true);
    EXPECT_EQ(gPortDC, gMainViewBuffer.memoryDc);
    setPortPixelRgb(10, 10, 255, 0, 0);
    EXPECT_NE(windowPixel(10, 10), 0xFF0000u); // not shown before the close
    EXPECT_EQ(gHoverNode, hoverNode_);
    EXPECT_NE(windowPixel(50, 40), 0xFFFFFFu); // the hover mark on the node at (50, 40)
    endViewDrawing(gMainViewBuffer);
    EXPECT_EQ(windowPixel(10, 10), 0xFF0000u);
    EXPECT_EQ(gHoverNode, nullptr); // the mark went with the old window picture
    EXPECT_EQ(windowPixel(50, 40), 0xFFFFFFu); // and left nothing on the new one
    EXPECT_EQ(bufferPicture().at(10, 10), 0xFF0000u);
}

TEST_F(DrawingBracketsTest, WindowTargetDrawsDirectlyAndLeavesTheBuffer)
{
    toggleOffscreenDrawing();
    ASSERT_EQ(gDrawTarget, 0);
    ASSERT_FALSE(isBufferCreated(gMainViewBuffer));
    toggleOffscreenDrawing(); // back to 1 with a new white buffer of the drawing area
    ASSERT_EQ(gDrawTarget, 1);
    EXPECT_EQ(bufferPicture().width, 101);
    EXPECT_EQ(bufferPicture().at(40, 40), 0xFFFFFFu);
    setPortToBuffer(gMainViewBuffer);
    setPortPixelRgb(30, 30, 0, 0, 255); // a mark in the buffer the window target must not touch
    gDrawTarget = 0;
    beginViewDrawing(&gMainViewBuffer, true);
    EXPECT_NE(gPortDC, gMainViewBuffer.memoryDc);
    setPortPixelRgb(12, 12, 255, 0, 0);
    EXPECT_EQ(windowPixel(12, 12), 0xFF0000u); // straight onto the window
    endViewDrawing(gMainViewBuffer);
    EXPECT_NE(windowPixel(30, 30), 0x0000FFu); // nothing copied from the buffer
    EXPECT_EQ(bufferPicture().at(30, 30), 0x0000FFu);
    EXPECT_EQ(bufferPicture().at(12, 12), 0xFFFFFFu);
}

TEST_F(DrawingBracketsTest, CaptureAndPrinterTargets)
{
    gDrawTarget = 4;
    drawPicture(15, 15, true);
    EXPECT_EQ(bufferPicture().at(15, 15), 0xFF0000u); // in the buffer
    EXPECT_NE(windowPixel(15, 15), 0xFF0000u);        // not on screen
    EXPECT_EQ(gHoverNode, hoverNode_);                // marks not renewed
    gDrawTarget = 3;
    DcHandle printerPort = gPortDC = 0x7777;
    beginViewDrawing(&gMainViewBuffer, true);
    EXPECT_EQ(gPortDC, printerPort);
    endViewDrawing(gMainViewBuffer);
    endViewDrawingNoCopy();
    EXPECT_EQ(gPortDC, printerPort);
    EXPECT_EQ(bufferPicture().at(15, 15), 0xFF0000u); // not cleared
    EXPECT_EQ(gHoverNode, hoverNode_);
    gPortDC = 0;
}

TEST_F(DrawingBracketsTest, OpenGlFrameMakesTheGdiStepsDoNothing)
{
    setPortToBuffer(gMainViewBuffer);
    setPortPixelRgb(20, 20, 0, 255, 0);
    beginViewDrawing(&gMainViewBuffer, true); // the OpenGL picture's opening bracket clears
    EXPECT_EQ(bufferPicture().at(20, 20), 0xFFFFFFu);
    setPortPixelRgb(21, 21, 0, 255, 0);
    ASSERT_TRUE(beginGlFrame(true, true));
    // A GDI picture called inside the frame neither clears nor presents.
    drawPicture(22, 22, true);
    EXPECT_EQ(bufferPicture().at(21, 21), 0x00FF00u);
    EXPECT_NE(windowPixel(22, 22), 0xFF0000u);
    EXPECT_EQ(gHoverNode, hoverNode_);
    endGlFrame(nullptr, kGlFrameToBuffer);
    EXPECT_NE(windowPixel(21, 21), 0x00FF00u); // read back, not presented
    endViewDrawingNoCopy();
    EXPECT_EQ(gHoverNode, nullptr); // only the marks were renewed
    EXPECT_NE(windowPixel(21, 21), 0x00FF00u);
}

TEST_F(DrawingBracketsTest, InnerPairActsAgainUnlessCaptured)
{
    beginViewDrawing(&gMainViewBuffer, true);
    setPortPixelRgb(5, 5, 255, 0, 0);
    // An inner pair under the buffer target shows the unfinished picture.
    drawPicture(6, 6, false);
    EXPECT_EQ(windowPixel(5, 5), 0xFF0000u);
    // Under the capture target the inner pair keeps it off the screen.
    setPortToBuffer(gMainViewBuffer);
    setPortPixelRgb(7, 7, 255, 0, 0);
    gDrawTarget = 4;
    drawPicture(8, 8, false);
    gDrawTarget = 1;
    EXPECT_NE(windowPixel(7, 7), 0xFF0000u);
    setPortToBuffer(gMainViewBuffer);
    endViewDrawing(gMainViewBuffer);
    EXPECT_EQ(windowPixel(7, 7), 0xFF0000u);
    EXPECT_EQ(windowPixel(8, 8), 0xFF0000u);
}

TEST_F(DrawingBracketsTest, BufferFollowsTheWindowSize)
{
    drawPicture(10, 10, true);
    platSetWindowPos(gMainViewWindow, kNoWindow, 0, 0, 157, 127, 0);
    platHeadlessDispatchPending(100);
    drawPicture(120, 90, true);
    PictureCopy picture = bufferPicture();
    EXPECT_EQ(picture.width, 141);
    EXPECT_EQ(picture.height, 111);
    EXPECT_EQ(picture.at(120, 90), 0xFF0000u);
    EXPECT_EQ(windowPixel(120, 90), 0xFF0000u);
}

TEST_F(DrawingBracketsTest, QuickRedrawProjectsKeptFaceCornersOnce)
{
    NodeRecord* n[4] = {fixture::addNode(0, 0), fixture::addNode(2, 0), fixture::addNode(2, 2),
                        fixture::addNode(0, 2)};
    RenderFace faces[2] = {};
    faces[0].corner[0] = n[0], faces[0].corner[1] = n[1], faces[0].corner[2] = n[2];
    faces[1].corner[0] = n[0], faces[1].corner[1] = n[2], faces[1].corner[2] = n[3];
    RenderFace* list[2] = {&faces[0], &faces[1]};
    gKeptFaceList = list;
    gKeptFaceCount = 2;
    gPictureKind = 4;
    gUseOpenGl = 0;
    drawPicture(1, 1, true);
    gZoomScale2d = 20.0;
    applyZoom2dToViewMatrix();
    gDiagramKindOrder[0] = 1; // a member diagram is shown: overlays without line elements
    gHideLineElements = 0;
    quickRedrawAfterZoom();
    EXPECT_EQ(gHideLineElements, 0); // the switch is given back
    gDiagramKindOrder[0] = -1;
    for (NodeRecord* node : n) {
        double expected[3];
        projectPointToWindowXYZ(node->pos, expected, 3);
        EXPECT_DOUBLE_EQ(node->screen[0], expected[0]);
        EXPECT_DOUBLE_EQ(node->screen[1], expected[1]);
    }
    EXPECT_DOUBLE_EQ(n[2]->screen[0], 60.0); // model (2, 2) at 20 pixels a unit
    gKeptFaceList = nullptr;
    gKeptFaceCount = 0;
}

} // namespace
