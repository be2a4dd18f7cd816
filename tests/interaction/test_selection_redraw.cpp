// The selection as the user sees it in the model view: objects picked by a click or taken by
// Select All in their selection mode are highlighted in blue over the picture, exactly
// those; a full redraw draws the highlight again; clearing the selection removes it.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "interaction/selection_state.h"
#include "interaction/surface_selection_aid_state.h"
#include "model/mesh_objects.h"
#include "shell/offscreen_buffers.h"
#include "support/main_view_fixture.h"
#include "view/drawing_primitives.h"
#include "view/gl_picture.h"
#include "view/view_state.h"
#include "../model/model_fixture.h"

namespace {

const uint32_t kHighlightBlue = 0x3F3FFF; // the 1-pixel selection pen (63, 63, 255)

PackedPoint at(int32_t x, int32_t y)
{
    PackedPoint p;
    makePackedPoint(x, y, &p);
    return p;
}

// A 300 x 200 main view at 10 pixels per unit with model (0, 0) at pixel (50, 150), holding
// two line curves a-b and b-c and a surface mesh of two squares to the left of x = 0.
class SelectionRedrawTest : public MainViewTest {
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
        gSelectedLineThickness = 1;
        a = fixture::addNode(0, 0);
        b = fixture::addNode(10, 0);
        c = fixture::addNode(10, 10);
        bottom = fixture::addLineChain({a, b});
        right = fixture::addLineChain({b, c});
        NodeRecord* s[6] = {fixture::addNode(-4, 0), fixture::addNode(-2, 0), fixture::addNode(-2, 2),
                            fixture::addNode(-4, 2), fixture::addNode(-2, 4), fixture::addNode(-4, 4)};
        lower = fixture::makeFace({s[0], s[1], s[2], s[3]});
        upper = fixture::makeFace({s[3], s[2], s[4], s[5]});
        fixture::addSurfaceMesh({lower, upper});
        redrawModelView(-1, 1, 1);
        projectMarkedNodes();
    }

    static bool isBlue(int32_t x, int32_t y) { return viewPixel(x, y) == kHighlightBlue; }

    NodeRecord *a = nullptr, *b = nullptr, *c = nullptr;
    CurveRecord *bottom = nullptr, *right = nullptr;
    ElementRecord *lower = nullptr, *upper = nullptr;
};

TEST_F(SelectionRedrawTest, ClickedNodeIsMarkedUntilCleared)
{
    ASSERT_EQ(setEditMode(10), 1);
    gSelectionState = 5;
    markNodesOfShownMeshes();
    NodeRecord* node = pickNodeAtPoint(at(151, 149));
    ASSERT_EQ(node, b);
    toggleNodeSelection(node);
    redrawSelectionByState();
    // The 5 x 5 square around (150, 150); node a at (50, 150) has none.
    EXPECT_TRUE(isBlue(148, 148));
    EXPECT_TRUE(isBlue(152, 152));
    EXPECT_FALSE(isBlue(150, 150));
    EXPECT_FALSE(isBlue(48, 148));
    // A full redraw draws the highlight again over the new picture.
    redrawModelView(-1, 1, 0);
    EXPECT_TRUE(isBlue(148, 148));
    // Clearing the selection and presenting the picture removes it.
    clearSelectionByState();
    presentMainViewBuffer();
    redrawSelectionByState();
    EXPECT_FALSE(isBlue(148, 148));
}

TEST_F(SelectionRedrawTest, ClickedCurveIsHighlightedAlone)
{
    ASSERT_EQ(setEditMode(11), 1);
    gSelectionState = 1;
    CurveRecord* curve = pickCurveAtPoint(at(100, 151));
    ASSERT_EQ(curve, bottom);
    toggleCurveSelection(curve);
    EXPECT_EQ(curve->selectionOrder, gCurveSelectionCounter - 1);
    redrawSelectionByState();
    EXPECT_TRUE(isBlue(100, 150));
    EXPECT_FALSE(isBlue(150, 100)); // the other curve keeps its picture colour
    // In another mode the curve highlight is not drawn.
    presentMainViewBuffer();
    gEditMode = 12;
    redrawSelectionByState();
    EXPECT_FALSE(isBlue(100, 150));
}

TEST_F(SelectionRedrawTest, ClickedElementOutlineIsHighlighted)
{
    gElementPickKind = 2;
    ASSERT_EQ(setEditMode(17), 1);
    gSelectionState = 12;
    int32_t number = 0;
    // Inside the upper square (model -3, 3 -> pixel (20, 120)).
    ElementRecord* element = pickElementAtPoint(at(20, 120), &number);
    ASSERT_EQ(element, upper);
    EXPECT_EQ(number, 2);
    element->selected = 1;
    redrawSelectionByState();
    EXPECT_TRUE(isBlue(10, 120));  // its left side (x = -4 -> pixel 10)
    EXPECT_TRUE(isBlue(20, 110));  // its top (y = 4 -> pixel 110)
    EXPECT_FALSE(isBlue(20, 150)); // the lower square's bottom edge is not highlighted
}

TEST_F(SelectionRedrawTest, SelectAllTakesEveryObjectOfTheMode)
{
    struct Case {
        int16_t mode, state;
        int32_t x, y;   // a highlighted pixel afterwards
    };
    const Case cases[] = {
        {10, 5, 48, 148},   // node a's marker
        {11, 1, 150, 100},  // the right curve
        {17, 12, 20, 150},  // the lower square's bottom edge
    };
    gElementPickKind = 2;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        ASSERT_EQ(setEditMode(k.mode), 1);
        EXPECT_EQ(gSelectionState, k.state);
        presentMainViewBuffer();
        EXPECT_FALSE(isBlue(k.x, k.y));
        selectAllInCurrentMode();
        EXPECT_TRUE(isBlue(k.x, k.y));
        EXPECT_EQ(gLastOperationCode, k.mode);
        // Every object of the mode's kind is selected (leaving the mode drops them again).
        if (k.mode == 10) {
            for (int i = 0; i < gNodeCount; i++)
                EXPECT_EQ(gNodeTable[i]->mark2, 1) << i;
        } else if (k.mode == 11) {
            EXPECT_EQ(bottom->selected, 1);
            EXPECT_EQ(right->selected, 1);
        } else {
            EXPECT_EQ(lower->selected, 1);
            EXPECT_EQ(upper->selected, 1);
        }
    }
    // Select All in the base-curve pick selects nothing.
    clearCurveSelection();
    gEditMode = 91;
    selectAllInCurrentMode();
    EXPECT_EQ(bottom->selected, 0);
}

TEST_F(SelectionRedrawTest, PrimitiveAndBoundaryStatesDrawNothingAndEdgeModeIsRestored)
{
    gEditMode = 11;
    bottom->selected = 1;
    for (int16_t state : {7, 8}) {
        gSelectionState = state;
        presentMainViewBuffer();
        redrawSelectionByState();
        EXPECT_FALSE(isBlue(100, 150)) << state;
    }
    // On an OpenGL frame the edge colour mode ends as the selection aid says.
    gOpenGlView = 1;
    gGlEdgeColourMode = 2;
    redrawSelectionByState();
    EXPECT_EQ(gGlEdgeColourMode, 1);
    gSurfaceSelectionAidOn = 1;
    redrawSelectionByState();
    EXPECT_EQ(gGlEdgeColourMode, 3);
    gOpenGlView = 0;
}

} // namespace
