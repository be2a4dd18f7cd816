// Marker symbols drawn through an OpenGL frame land where the port markers land: filled
// kinds cover the node's pixel, the large ones reach their radius and no further, and the
// kinds without an OpenGL form draw nothing.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "core/tables.h"
#include "test_gl_frame_fixture.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "view/view_state.h"
#include "../model/model_fixture.h"

namespace {

class GlMarkerTest : public GlViewTest {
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

    // The marker of `kind` at the node drawn alone through an OpenGL frame.
    static PictureCopy drawGlMarker(NodeRecord* node, int16_t kind)
    {
        beginViewDrawing(&gMainViewBuffer, true);
        beginGlFrame(true, true);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glColor3f(0.0f, 0.0f, 0.0f);
        drawMarkerAtModelPoint(node->pos, kind);
        endGlFrame(nullptr, kGlFrameToBuffer);
        endViewDrawingNoCopy();
        return bufferPicture();
    }
};

TEST_F(GlMarkerTest, MarkersLandOnTheNodesPixel)
{
    NodeRecord* node = fixture::addNode(2.0, 1.0);
    int32_t p[2];
    projectPointToWindow(node->pos, p);
    struct Case {
        int16_t kind;
        int dx, dy;   // offset from the node's pixel
        bool drawn;
    };
    const Case cases[] = {
        {1, 0, 0, true},   {1, 5, 0, false},  {7, 0, 0, true},  {7, 2, 2, true},
        {12, 0, 0, true},  {12, 3, 0, true},  {12, 9, 0, false}, {13, 0, 0, true},
        {14, 0, 0, false}, {15, 0, 0, false}, {16, -1, 0, true}, {16, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PictureCopy picture = drawGlMarker(node, c.kind);
        EXPECT_EQ(picture.at(p[0] + c.dx, p[1] + c.dy) != 0xFFFFFFu, c.drawn) << c.dx << "," << c.dy;
    }
}

TEST_F(GlMarkerTest, OutlineKindsLeaveTheirCentre)
{
    NodeRecord* node = fixture::addNode(-3.0, 2.0);
    int32_t p[2];
    projectPointToWindow(node->pos, p);
    PictureCopy picture = drawGlMarker(node, 5); // circle of radius 6
    int ring = 0;
    for (int dx = -8; dx <= 8; dx++)
        ring += picture.at(p[0] + dx, p[1]) != 0xFFFFFFu;
    EXPECT_GE(ring, 2);
    EXPECT_EQ(picture.at(p[0], p[1]), 0xFFFFFFu);
}

} // namespace
