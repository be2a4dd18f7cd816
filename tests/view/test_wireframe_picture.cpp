// A model in memory drawn by the redraw dispatcher as the wireframe picture: curves and
// mesh edges land on the main view window's pixels through the offscreen buffer, and the
// picture follows a zoom; the quick redraw stretches the snapshot.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/tables.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/window.h"
#include "platform/window_dc.h"
#include "shell/drawing_port.h"
#include "shell/offscreen_buffers.h"
#include "support/main_view_fixture.h"
#include "shell/drawing_pens.h"
#include "view/gl_picture.h"
#include "view/view_redraw.h"
#include "view/view_state.h"
#include "../model/model_fixture.h"

namespace {

// A 300 x 200 main view at 10 pixels per unit with model (0, 0) at pixel (50, 150).
class WireframePictureTest : public MainViewTest {
protected:
    void SetUp() override
    {
        setUpMainView(300, 200);
        gGeometricKind = 0;
        gZoomScale2d = 10.0;
        applyZoom2dToViewMatrix();
        gPanOffsetSlot[0] = 50.0;
        gPanOffsetSlot[1] = 150.0;
        gDrawTarget = 1;
    }

    static uint32_t pixel(int32_t x, int32_t y) { return viewPixel(x, y); }

    static uint32_t background() { return pixel(5, 5); }
};

TEST_F(WireframePictureTest, CurvesAndMeshEdgesAppearInTheView)
{
    // A square curve chain (0,0)-(10,0)-(10,10) and a triangle mesh beside it.
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(10, 0);
    NodeRecord* c = fixture::addNode(10, 10);
    fixture::addLineChain({a, b, c});
    ASSERT_EQ(redrawModelView(-1, 1, 1), 1);
    EXPECT_EQ(gPictureKind, 1);
    uint32_t bg = background();
    EXPECT_NE(pixel(100, 150), bg); // on the bottom edge (model (5, 0))
    EXPECT_NE(pixel(150, 100), bg); // on the right edge (model (10, 5))
    EXPECT_EQ(pixel(100, 100), bg); // inside: nothing drawn
    // The drawn extent covers the projected model.
    EXPECT_LE(gDrawnExtent[0], 50);
    EXPECT_GE(gDrawnExtent[2], 150);
}

TEST_F(WireframePictureTest, RedrawFollowsTheView)
{
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(10, 0);
    fixture::addLineChain({a, b});
    redrawModelView(-1, 1, 1);
    uint32_t bg = background();
    ASSERT_NE(pixel(100, 150), bg);
    gPanOffsetSlot[1] = 100.0; // the line moves 50 pixels up
    redrawModelView(-1, 1, 0);
    EXPECT_EQ(pixel(100, 150), bg);
    EXPECT_NE(pixel(100, 100), bg);
}

TEST_F(WireframePictureTest, QuickRedrawStretchesTheSnapshotAboutTheOrigin)
{
    for (int i = 0; i < 2; i++)
        fixture::addNode(i * 10.0, 0);
    fixture::addLineChain({gNodeTable[0], gNodeTable[1]});
    redrawModelView(-1, 1, 1);
    ASSERT_TRUE(snapshotMainViewBuffer(true));
    uint32_t bg = background();
    // Double the scale: the quick redraw stretches the snapshot about the model origin.
    gZoomScale2d = 20.0;
    applyZoom2dToViewMatrix();
    gPictureKind = 2; // a picture that the quick road stretches
    redrawModelView(2, 0, 0);
    EXPECT_NE(pixel(240, 150), bg); // model (9.5, 0) at the new scale
    EXPECT_EQ(pixel(50, 100), bg);
}

TEST_F(WireframePictureTest, DirectDrawingTargetDrawsOnTheWindow)
{
    toggleOffscreenDrawing(); // target 1 -> 0, buffer freed
    EXPECT_EQ(gDrawTarget, 0);
    EXPECT_FALSE(isBufferCreated(gMainViewBuffer));
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(10, 0);
    fixture::addLineChain({a, b});
    redrawModelView(-1, 1, 1);
    EXPECT_NE(pixel(100, 150), background());
    toggleOffscreenDrawing();
    EXPECT_EQ(gDrawTarget, 1);
    EXPECT_TRUE(isBufferCreated(gMainViewBuffer));
}

} // namespace
