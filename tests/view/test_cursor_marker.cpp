// The marks that follow the mouse: drawn in exclusive-or on the window, so that moving or
// removing a mark leaves the window picture exactly as it was; one mark per kind at a
// time, none on selected objects, the pen by panel and preview style, and the removal by
// edit mode that the closing view bracket runs.
#include <gtest/gtest.h>

#include "attributes/attribute_panels.h"
#include "shell/window_handles.h"
#include "core/objects.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "view/view_state.h"
#include "mesh/mesh_menu.h"
#include "platform/window_dc.h"
#include "shell/panel_windows.h"
#include "test_gl_frame_fixture.h"
#include "shell/drawing_pens.h"
#include "view/view_redraw.h"
#include "../model/model_fixture.h"

namespace {

// A 137 x 117 main view (120 x 100 drawing area) showing a picture with coloured lines, at
// 10 pixels a unit with model (0, 0) at pixel (20, 80).
class CursorMarkerTest : public GlViewTest {
protected:
    void SetUp() override
    {
        setUpGlView(137, 117);
        gUseOpenGl = 0;
        gZoomScale2d = 10.0;
        applyZoom2dToViewMatrix();
        gPanOffsetSlot[0] = 20.0;
        gPanOffsetSlot[1] = 80.0;
        beginViewDrawing(&gMainViewBuffer, true);
        for (int16_t x = 0; x < 120; x += 3)
            for (int16_t y = 0; y < 100; y++)
                setPortPixelRgb(x, y, (int16_t)(2 * x), (int16_t)(y * 2), 90);
        endViewDrawing(gMainViewBuffer);
        background_ = windowPicture();
    }

    static PictureCopy windowPicture()
    {
        PictureCopy copy;
        PlatImage image;
        if (!platCopyWindowPixels(gMainViewWindow, &image))
            return copy;
        copy.width = image.width;
        copy.height = image.height;
        copy.pixels.resize((size_t)copy.width * copy.height);
        for (int32_t y = 0; y < copy.height; y++)
            for (int32_t x = 0; x < copy.width; x++)
                platGetImagePixel(&image, x, y, &copy.pixels[(size_t)y * copy.width + x]);
        platFreeImage(&image);
        return copy;
    }

    // Pixels of the window that differ from the picture shown before any mark, inside the
    // box (x0, y0)..(x1, y1) inclusive; the whole window when no box is given.
    int changedPixels(int32_t x0 = 0, int32_t y0 = 0, int32_t x1 = 10000, int32_t y1 = 10000) const
    {
        PictureCopy now = windowPicture();
        int changed = 0;
        for (int32_t y = y0; y <= y1 && y < now.height; y++)
            for (int32_t x = x0; x <= x1 && x < now.width; x++)
                changed += now.at(x, y) != background_.at(x, y) ? 1 : 0;
        return changed;
    }

    PictureCopy background_;
};

TEST_F(CursorMarkerTest, NodeMarksMoveAndLeaveThePictureUnchanged)
{
    NodeRecord* a = fixture::addNode(2.0, 2.0); // pixel (40, 60)
    NodeRecord* b = fixture::addNode(8.0, 5.0); // pixel (100, 30)
    hoverHighlightNode(a);
    EXPECT_EQ(gHoverNode, a);
    int marked = changedPixels();
    EXPECT_GT(changedPixels(36, 56, 44, 64), 0);
    EXPECT_EQ(changedPixels(36, 56, 44, 64), marked); // nothing outside the mark
    hoverHighlightNode(a); // the same node again: drawn once
    EXPECT_EQ(changedPixels(), marked);
    hoverHighlightNode(b);
    EXPECT_EQ(changedPixels(36, 56, 44, 64), 0);
    EXPECT_GT(changedPixels(96, 26, 104, 34), 0);
    hoverHighlightNode(nullptr);
    EXPECT_EQ(gHoverNode, nullptr);
    EXPECT_EQ(changedPixels(), 0);
    // A selected node gets no mark; the previous one is removed.
    hoverHighlightNode(a);
    b->mark2 = 1;
    hoverHighlightNode(b);
    EXPECT_EQ(gHoverNode, nullptr);
    EXPECT_EQ(changedPixels(), 0);
}

TEST_F(CursorMarkerTest, ObjectMarksOfEachKindAreRemovedWithoutTrace)
{
    NodeRecord* n[8];
    for (int k = 0; k < 8; k++)
        n[k] = fixture::addNode(1.0 + 4.0 * ((k + 1) / 2 % 2), 1.0 + 4.0 * (k / 2 % 2), k < 4 ? 0.0 : 3.0);
    CurveRecord* curve = fixture::addLineChain({n[0], n[1], n[2]});
    ElementRecord* face = fixture::makeFace({n[0], n[1], n[2], n[3]});
    ElementRecord* brick = newElementRecord(8, kElementKindSolid);
    for (int k = 0; k < 8; k++)
        brick->nodes[k] = n[k];
    SurfaceMeshRecord* mesh = fixture::addSurfaceMesh({face});
    mesh->chainCount = 1;
    mesh->boundingChains = (CurveRecord**)allocZeroedArray(1, sizeof(CurveRecord*));
    mesh->boundingChains[0] = curve;
    VolumeMeshRecord* volume = newVolumeMeshRecord();
    volume->surfaces = (SurfaceMeshRecord**)allocZeroedArray(2, sizeof(SurfaceMeshRecord*));
    volume->surfaces[0] = volume->surfaces[1] = mesh; // a chain shared by two surfaces is drawn once
    volume->surfaceCount = 2;
    struct Case {
        const char* name;
        void (*hover)(void* object);
        void* object;
        int16_t selectionState;
    };
    const Case cases[] = {
        {"curve", [](void* o) { hoverHighlightCurve((CurveRecord*)o); }, curve, 11},
        {"line element", [](void* o) { hoverHighlightElement((ElementRecord*)o); }, face, 11},
        {"surface element", [](void* o) { hoverHighlightElement((ElementRecord*)o); }, face, 12},
        {"volume element", [](void* o) { hoverHighlightElement((ElementRecord*)o); }, brick, 13},
        {"surface mesh", [](void* o) { hoverHighlightSurfaceMesh((SurfaceMeshRecord*)o); }, mesh, 12},
        {"volume mesh", [](void* o) { hoverHighlightVolumeMesh((VolumeMeshRecord*)o); }, volume, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gSelectionState = c.selectionState;
        c.hover(c.object);
        EXPECT_GT(changedPixels(), 10);
        c.hover(nullptr);
        EXPECT_EQ(changedPixels(), 0);
    }
    // A selected curve shows no mark, and the one shown before goes.
    hoverHighlightElement(face);
    curve->selected = 1;
    hoverHighlightCurve(curve);
    EXPECT_EQ(gHoverCurve, nullptr);
    hoverHighlightElement(nullptr);
    EXPECT_EQ(changedPixels(), 0);
    freeElementRecord(brick);
    freeVolumeMeshRecord(volume);
}

TEST_F(CursorMarkerTest, SnapMarkersFollowThePoint)
{
    PackedPoint p, q;
    makePackedPoint(50, 50, &p);
    makePackedPoint(70, 40, &q);
    moveSnapMarker(p);
    EXPECT_EQ(gSnapMarkerPos, p);
    EXPECT_GT(changedPixels(44, 44, 56, 56), 0);
    moveSnapMarker(q);
    EXPECT_EQ(changedPixels(44, 44, 56, 56), 0);
    EXPECT_GT(changedPixels(64, 34, 76, 46), 0);
    PackedPoint none;
    makePackedPoint(-1000, 5, &none);
    moveSnapMarker(none); // an x below -999 only removes the marker
    EXPECT_EQ(gSnapMarkerPos, gNoCursorPoint);
    EXPECT_EQ(changedPixels(), 0);
    // The second marker waits for the Auto Mesh(Primitive) tool window.
    moveSecondSnapMarker(p);
    EXPECT_EQ(gSecondSnapMarkerPos, gNoCursorPoint);
    EXPECT_EQ(changedPixels(), 0);
    gAutoMeshPrimitiveWindow = gMainViewWindow;
    moveSecondSnapMarker(p);
    EXPECT_GT(changedPixels(44, 44, 56, 56), 0);
    moveSecondSnapMarker(gNoCursorPoint);
    EXPECT_EQ(changedPixels(), 0);
    gAutoMeshPrimitiveWindow = kNoWindow;
}

TEST_F(CursorMarkerTest, HoverPenByPanelAndPreviewStyle)
{
    WindowHandle panel = gMainViewWindow; // any window stands for an open panel
    struct Case {
        WindowHandle propertyPanel, loadPanel, currentPanel;
        uint8_t preview;
        bool plain;
        int16_t colourIndex;
    };
    const Case cases[] = {
        {kNoWindow, kNoWindow, kNoWindow, 0, true, 100},
        {kNoWindow, panel, panel, 1, false, 55},
        {kNoWindow, panel, panel, 0, true, 100},
        {kNoWindow, panel, kNoWindow, 1, true, 100},
        {panel, kNoWindow, kNoWindow, 0, true, 12},
        {panel, panel, panel, 1, false, 12},
    };
    for (const Case& c : cases) {
        gPropertyPanel = c.propertyPanel;
        gLoadConditionPanel = c.loadPanel;
        gCurrentToolPanel = c.currentPanel;
        gAssignPreviewOn = c.preview;
        EXPECT_EQ(isPlainHoverStyle(), c.plain);
        setPortToBuffer(gMainViewBuffer);
        selectHoverPen();
        EXPECT_EQ(gColourIndex, c.colourIndex);
    }
    gPropertyPanel = gLoadConditionPanel = gCurrentToolPanel = kNoWindow;
    gAssignPreviewOn = 0;
}

TEST_F(CursorMarkerTest, RemovalByEditModeAndForgetting)
{
    NodeRecord* a = fixture::addNode(2.0, 2.0);
    NodeRecord* b = fixture::addNode(6.0, 2.0);
    fixture::addLineChain({a, b});
    PackedPoint p;
    makePackedPoint(60, 30, &p);
    // Each mode takes off only its own mark.
    gEditMode = 10;
    hoverHighlightNode(a);
    moveSnapMarker(p);
    redrawCursorMarker();
    EXPECT_EQ(gHoverNode, nullptr);
    EXPECT_EQ(gSnapMarkerPos, p);
    gEditMode = 3;
    gMarkObjectUnderCursor = 1;
    gShowObjectTip = 0;
    redrawCursorMarker();
    EXPECT_EQ(gSnapMarkerPos, gNoCursorPoint);
    EXPECT_EQ(changedPixels(), 0);
    gEditMode = 11;
    hoverHighlightCurve(gCurveTable[0]);
    redrawCursorMarker();
    EXPECT_EQ(gHoverCurve, nullptr);
    EXPECT_EQ(changedPixels(), 0);
    // Forgetting clears the record and leaves the window as it is.
    gEditMode = 10;
    hoverHighlightNode(b);
    int marked = changedPixels();
    forgetCursorMarker();
    EXPECT_EQ(gHoverNode, nullptr);
    EXPECT_EQ(changedPixels(), marked);
    EXPECT_NE(gMainViewWindow, kNoWindow);
}

} // namespace
