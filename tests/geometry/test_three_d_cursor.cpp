// The 3-D cursor driven by Ctrl-drag in the model view: switched on, moved to the grid
// node under the cursor, or caught by a key point within the pick distance.
#include <gtest/gtest.h>

#include "core/objects.h"
#include "core/tables.h"
#include "geometry/drawing_modes.h"
#include "geometry/grid.h"
#include "grid_fixture.h"
#include "app/window_dispatch.h"
#include "platform/input.h"
#include "shell/offscreen_buffers.h"

namespace {

using ThreeDCursor = GridViewTest;

TEST_F(ThreeDCursor, CtrlDragMovesTheCursorOverTheGrid)
{
    gStickToGrid = 1;
    int32_t a[2], b[2];
    pixelOf(5.2, 5.1, 0.0, a);
    pixelOf(12.3, 7.8, 0.0, b);
    platHeadlessKeyPress(kVkControl);
    queueViewDrag({{a[0], a[1]}, {a[0] + 20, a[1] + 5}, {b[0], b[1]}});
    viewClickInModelView();
    platHeadlessKeyRelease(kVkControl);
    EXPECT_EQ(g3dCursorOn, 1);
    EXPECT_DOUBLE_EQ(gGridCursorPoint[0], 12.0);
    EXPECT_DOUBLE_EQ(gGridCursorPoint[1], 8.0);
    // the drop lines reach the view
    int32_t c[2];
    pixelOf(12.0, 4.0, 0.0, c);
    draw3dCursorLines(gGridCursorPoint);
    EXPECT_NE(viewPixel(c[0], c[1]), viewPixel(c[0] + 5, c[1]));
}

TEST_F(ThreeDCursor, AKeyPointNearTheCursorCatchesIt)
{
    double key[3] = {7.3, 4.6, 0.0};
    findOrAddPoint(key);
    int32_t near[2];
    pixelOf(7.5, 4.5, 0.0, near); // a few pixels away
    platHeadlessKeyPress(kVkControl);
    queueViewDrag({{near[0] + 40, near[1]}, {near[0], near[1]}}); // objects count once a plane is found
    viewClickInModelView();
    platHeadlessKeyRelease(kVkControl);
    EXPECT_DOUBLE_EQ(gGridCursorPoint[0], 7.3);
    EXPECT_DOUBLE_EQ(gGridCursorPoint[1], 4.6);
}

} // namespace
