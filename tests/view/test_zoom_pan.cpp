// Zoom and pan of the main view: the dial's factor scale both ways, the wheel step keeping
// the pan offset, zoom rectangles in and out, fitting the model into the drawing area, and
// the right-button pan dragged through the headless driver.
#include <gtest/gtest.h>

#include <cmath>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/tables.h"
#include "view/projection.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "shell/message_pump.h"
#include "support/main_view_fixture.h"
#include "shell/drawing_pens.h"
#include "view/view_redraw.h"
#include "view/view_state.h"
#include "../model/model_fixture.h"

namespace {

TEST(ZoomDial, SliderPositionsOfFactors)
{
    struct Case {
        double factor;
        int16_t position;
    } cases[] = {{1, 0}, {1.5, 17}, {0.5, -34}, {700, 295}, {1e6, 306}, {0.0005, -323}, {1024, 306}};
    for (const Case& c : cases)
        EXPECT_EQ(zoomFactorToSliderPos(c.factor), c.position) << c.factor;
}

TEST(ZoomDial, FactorsOfSliderPositions)
{
    struct Case {
        int16_t position;
        double factor;
    } cases[] = {{0, 1}, {17, 1.5}, {306, 1024}, {400, 1024}, {-306, 0.00097656},
                 {-400, 0.00097656}, {20, 1.58}, {-1, 0.98}};
    for (const Case& c : cases)
        EXPECT_NEAR(sliderPosToZoomFactor(c.position), c.factor, 1e-12) << c.position;
}

// A 400 x 200 main view over a model whose view is one pixel per unit, no rotation.
class ZoomPanTest : public MainViewTest {
protected:
    void SetUp() override
    {
        setUpMainView(400, 200);
        gZoomBaseScale = 1.0;
        gZoomFactor = 1.0;
        updateZoomScale();
        applyZoom2dToViewMatrix();
        gPanOffsetSlot[0] = 10.0;
        gPanOffsetSlot[1] = 20.0;
    }
};

TEST_F(ZoomPanTest, WheelStepsByATenthAndKeepsThePan)
{
    zoomByMouseWheel(120);
    EXPECT_NEAR(gZoomFactor, 1.1, 1e-12);
    zoomByMouseWheel(-360); // one step whatever the size
    EXPECT_NEAR(gZoomFactor, 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(gPanOffsetSlot[0], 10.0);
    EXPECT_DOUBLE_EQ(gPanOffsetSlot[1], 20.0);
    EXPECT_NEAR(gZoomScale2d, 1.0, 1e-12);
}

TEST_F(ZoomPanTest, ZoomRectanglesByTheirWidth)
{
    struct Case {
        int32_t width;
        int result;
        double factor;
    } cases[] = {{80, 1, 5.0}, {20, 1, 10.0}, {3, 1, 1.0}, {80, -1, 0.2}};
    for (const Case& c : cases) {
        gZoomFactor = 1.0;
        gRubberBandRect = {100, 50, 100 + c.width, 50 + c.width / 2};
        zoomToRubberBand(c.result);
        EXPECT_NEAR(gZoomFactor, c.factor, 1e-9) << c.width << " " << c.result;
    }
}

TEST_F(ZoomPanTest, ZoomInPutsTheRectangleCentreAtTheWindowCentre)
{
    double p[3] = {0, 0, 0};
    // The model point under the rectangle's centre ends at the window centre.
    gRubberBandRect = {120, 60, 200, 100}; // centre (160, 80), a fifth of the width
    double before[3];
    projectPointToWindowXYZ(p, before, 2);
    zoomToRubberBand(1);
    double after[3];
    projectPointToWindowXYZ(p, after, 2);
    EXPECT_NEAR(after[0], (before[0] - 160) * 5 + 200, 1e-9);
    EXPECT_NEAR(after[1], (before[1] - 80) * 5 + 100, 1e-9);
}

TEST_F(ZoomPanTest, FitFillsNineTenthsAndIsStable)
{
    fixture::addNode(0, 0, 0);
    fixture::addNode(50, 10, 0);
    fitViewToModel();
    applyZoom2dToViewMatrix();
    double min[2], max[2];
    projectedModelExtents(min, max);
    EXPECT_NEAR(max[0] - min[0], 360.0, 1e-6); // 0.9 of 400
    EXPECT_NEAR((min[0] + max[0]) / 2, 200.0, 1e-6);
    EXPECT_NEAR((min[1] + max[1]) / 2, 100.0, 1e-6);
    double factor = gZoomFactor;
    fitViewToModel();
    EXPECT_NEAR(gZoomFactor, factor, 1e-9);
}

TEST_F(ZoomPanTest, FitLeavesASinglePixelModelAlone)
{
    fixture::addNode(3, 3, 0);
    fitViewToModel();
    EXPECT_DOUBLE_EQ(gZoomFactor, 1.0);
    EXPECT_DOUBLE_EQ(gPanOffsetSlot[0], 10.0);
}

TEST_F(ZoomPanTest, RightButtonDragPansByWholePixels)
{
    gPanOffsetSlot[0] = 10.7;
    platHeadlessMouseMoveOn(gMainViewWindow, 100, 100);
    platHeadlessMousePress(kButtonRight);
    for (int i = 0; i < 1000 && gLastMessage.message != kMsgRButtonDown; i++)
        pollEventsTrackCursor();
    platHeadlessMouseMoveOn(gMainViewWindow, 130, 90);
    platHeadlessMouseMoveOn(gMainViewWindow, 140, 80);
    platHeadlessMouseRelease(kButtonRight);
    dragPanRightButton();
    EXPECT_DOUBLE_EQ(gPanOffsetSlot[0], 10.0 + 40);
    EXPECT_DOUBLE_EQ(gPanOffsetSlot[1], 20.0 - 20);
}

} // namespace
