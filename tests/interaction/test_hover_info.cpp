// The hover information: labels by edit mode, the coordinate tip and its limits, boxes that
// are erased from their underlay pixel for pixel, panel tips kept inside their panel and
// shown only after the item rested half a second under the mouse. The pictures of the
// tips are written under the test output folder.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/objects.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "interaction/hover_info.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "support/main_view_fixture.h"
#include "view/view_state.h"

namespace {

class HoverInfoTest : public MainViewTest {
protected:
    void SetUp() override
    {
        setUpMainView(500, 400);
        initHoverInfo();
        gShowObjectTip = 1;
        paintPicture();
    }

    // A picture to draw the tips over: diagonal stripes.
    static void paintPicture()
    {
        DcHandle dc = platGetDc(gMainViewWindow);
        for (int32_t y = 0; y < 400; y++)
            for (int32_t x = 0; x < 500; x++)
                if ((x + y) % 16 < 4)
                    platSetPixel(dc, x, y, platRgb(0, 0, 0));
        platReleaseDc(gMainViewWindow, dc);
    }

    static std::vector<uint32_t> viewPixels(PlatRect r)
    {
        std::vector<uint32_t> out;
        for (int32_t y = r.top; y <= r.bottom; y++)
            for (int32_t x = r.left; x <= r.right; x++)
                out.push_back(viewPixel(x, y) & 0xFFFFFF);
        return out;
    }

    static PackedPoint at(int32_t x, int32_t y)
    {
        PackedPoint p = 0;
        makePackedPoint(x, y, &p);
        return p;
    }

    static void savePicture(WindowHandle window, const char* name)
    {
        PlatImage* image = nullptr;
        if (!platGetWindowSurface(window, &image, nullptr, nullptr))
            return;
        platCreateFolder("/tmp/tessaron-pictures");
        platCreateFolder("/tmp/tessaron-pictures/hover");
        EXPECT_TRUE(platWriteImagePng(image, (std::string("/tmp/tessaron-pictures/hover/") + name + ".png").c_str()));
    }
};

struct LabelCase {
    int16_t mode;
    int32_t index, value;
    const char* name; // curve or mesh name, or null
    int count;
    const char* first;
    const char* second;
};

TEST_F(HoverInfoTest, LabelsByEditMode)
{
    CurveRecord* curve = newCurveRecord();
    gCurveTable[4] = curve;
    gCurveCount = 5;
    const LabelCase cases[] = {
        {10, 0, -1, nullptr, 1, "N 1", ""},
        {11, 4, -1, nullptr, 1, "C 5", ""},
        {11, 4, -1, "Beam", 1, "C 5:Beam", ""},
        {12, 2, -1, nullptr, 1, "P 3", ""},
        {13, 0, -1, nullptr, 2, "Right-button click", "to generate mesh"},
        {16, 6, 2, nullptr, 2, "CE 7", "(3)"},
        {17, 0, -1, nullptr, 2, "SE 1", "Unassigned"},
        {18, 9, 0, nullptr, 2, "VE 10", "(1)"},
        {1, 0, -1, nullptr, 0, "", ""},  // a drawing mode has no label
        {21, 3, -1, nullptr, 0, "", ""}, // no contour display in the program: nothing
    };
    for (const LabelCase& c : cases) {
        gEditMode = c.mode;
        strcpy(curve->name, c.name ? c.name : "");
        char lines[2][256] = {};
        int count = composeObjectLabel(c.index, c.value, lines);
        EXPECT_EQ(count, c.count) << "mode " << c.mode;
        if (count > 0) {
            EXPECT_STREQ(lines[0], c.first) << "mode " << c.mode;
        }
        if (count > 1) {
            EXPECT_STREQ(lines[1], c.second) << "mode " << c.mode;
        }
    }
}

TEST_F(HoverInfoTest, NodeLabelIsDrawnBelowRightOfTheCursorAndErasedPixelForPixel)
{
    gEditMode = 10;
    PlatRect around = {80, 80, 260, 200};
    std::vector<uint32_t> before = viewPixels(around);
    showObjectLabelAtCursor(at(100, 100), 0, -1, nullptr);
    PlatRect box = gObjectTipRect;
    EXPECT_EQ(box.left, 105);
    EXPECT_EQ(box.top, 110);
    EXPECT_EQ(box.bottom, 110 + 12 + 3);
    EXPECT_EQ(box.right, 105 + measureViewTextWidth("N 1") + 10);
    EXPECT_EQ(viewPixel(box.left + 2, box.top + 2) & 0xFFFFFF, 0xFFFFBFu); // pale yellow
    EXPECT_EQ(viewPixel(box.left, box.top) & 0xFFFFFF, 0x7F7F7Fu);         // grey frame
    int black = 0;
    for (int32_t y = box.top + 1; y < box.bottom; y++)
        for (int32_t x = box.left + 1; x < box.right; x++)
            black += (viewPixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
    EXPECT_GT(black, 5); // the text
    savePicture(gMainViewWindow, "node_label");

    // A label elsewhere erases the first; erasing leaves the picture as it was.
    showObjectLabelAtCursor(at(150, 120), 0, -1, nullptr);
    EXPECT_EQ(gObjectTipRect.left, 155);
    showObjectLabelAtCursor(at(150, 120), -1, -1, nullptr);
    EXPECT_LT(gObjectTipRect.left, -900);
    EXPECT_EQ(viewPixels(around), before);
}

TEST_F(HoverInfoTest, NothingWhileTipsAreOffAndNoBoxLeftOrAboveTheWindow)
{
    gEditMode = 10;
    PlatRect around = {0, 0, 120, 60};
    std::vector<uint32_t> before = viewPixels(around);
    gShowObjectTip = 0;
    showObjectLabelAtCursor(at(50, 20), 0, -1, nullptr);
    EXPECT_LT(gObjectTipRect.left, -900);
    gShowObjectTip = 1;
    const char* line = "N 1";
    PlatRect box = drawTipTextBox(gMainViewWindow, at(10, -5), &line, 1);
    EXPECT_EQ(box.left, kNoTipRect);
    box = drawTipTextBox(gMainViewWindow, at(-950, 10), &line, 1);
    EXPECT_EQ(box.left, kNoTipRect);
    EXPECT_EQ(viewPixels(around), before);
}

// The frame diagram's pair: the pixels saved into the second underlay, a two-line box with
// the delta drawn over them, and the second underlay copied back.
TEST_F(HoverInfoTest, BoxWithDeltaErasedFromTheSecondUnderlay)
{
    PlatRect area = {300, 40, 420, 100};
    std::vector<uint32_t> before = viewPixels(area);
    const char* lines[2] = {"M=12.5", "  x=0.25"};
    const char* first = lines[0];
    int32_t width = std::max(measureViewTextWidth(lines[0]), measureViewTextWidth(lines[1]));
    PlatRect expect = {310, 50, 310 + width + 10, 50 + 24 + 3};
    saveSecondUnderlay(gMainViewWindow, expect);
    PlatRect box = drawTipTextBoxWithDelta(gMainViewWindow, at(310, 50), lines, 2);
    EXPECT_EQ(box.right, expect.right);
    EXPECT_EQ(box.bottom, expect.bottom);
    EXPECT_NE(viewPixels(area), before);
    savePicture(gMainViewWindow, "delta_tip");
    PlatRect single = drawTipTextBox(gMainViewWindow, at(310, 50), &first, 1);
    EXPECT_EQ(single.bottom, 50 + 12 + 3);
    eraseTipFromSecondUnderlay(gMainViewWindow, box);
    EXPECT_EQ(viewPixels(area), before);
    eraseTipFromSecondUnderlay(gMainViewWindow, {kNoTipRect, kNoTipRect, kNoTipRect, kNoTipRect}); // none: nothing
    EXPECT_EQ(viewPixels(area), before);
}

TEST_F(HoverInfoTest, CoordinateTipTextAndItsLimits)
{
    double plane[3] = {1.5, -2.0, 7.0};
    char text[128];
    gAnalysisDimension = 2;
    gViewAngles[0] = gViewAngles[1] = 0.0;
    formatCoordinateTipText(plane, text, sizeof text);
    EXPECT_STREQ(text, "1.5,-2");
    gViewAngles[1] = 1.5; // turned out of the plane by more than a degree
    formatCoordinateTipText(plane, text, sizeof text);
    EXPECT_STREQ(text, "1.5,-2,7");
    gViewAngles[1] = 0.9;
    formatCoordinateTipText(plane, text, sizeof text);
    EXPECT_STREQ(text, "1.5,-2");
    gAnalysisDimension = 3;
    formatCoordinateTipText(plane, text, sizeof text);
    EXPECT_STREQ(text, "1.5,-2,7");

    // The tip: a box from 3 pixels above-left of the cursor, the text on the cursor's row.
    showObjectLabelAtCursor(at(200, 150), -10000, -1, plane);
    EXPECT_EQ(gObjectTipRect.left, 197);
    EXPECT_EQ(gObjectTipRect.top, 147);
    EXPECT_EQ(gObjectTipRect.bottom, 165);
    EXPECT_EQ(gObjectTipRect.right, 197 + measureViewTextWidth("1.5,-2,7") + 13);
    savePicture(gMainViewWindow, "coordinate_tip");

    // A coordinate beyond 1e10 shows no tip, but the grid point marker still moves.
    gGridShown = 1;
    double far[3] = {2e10, 0.0, 0.0};
    showObjectLabelAtCursor(at(200, 150), -10000, -1, far);
    EXPECT_LT(gObjectTipRect.left, -900);
    EXPECT_GT(gGridPointMarkerPixel[0], -900);
    showObjectLabelAtCursor(at(-10000, -10000), -10000, -1, nullptr); // no cursor: all away
    EXPECT_LT(gGridPointMarkerPixel[0], -900);
}

// A panel with two buttons to hang tips on.
WindowHandle makePanel(WindowHandle* first, WindowHandle* second)
{
    WindowHandle panel = platCreateWindow(0, "ViewWindow", "", kWsPopup | kWsVisible, 600, 0, 200, 120,
                                          kNoWindow, 0, nullptr);
    *first = platCreateWindow(0, "BUTTON", "A", kWsChild | kWsVisible, 10, 10, 60, 20, panel, 101, nullptr);
    *second = platCreateWindow(0, "BUTTON", "B", kWsChild | kWsVisible, 120, 10, 60, 20, panel, 102, nullptr);
    platHeadlessDispatchPending(100);
    return panel;
}

TEST_F(HoverInfoTest, PanelTipAfterHalfASecondKeptOnTheSameItemAndInsideThePanel)
{
    WindowHandle a, b;
    WindowHandle panel = makePanel(&a, &b);
    const WindowHandle controls[2] = {a, b};
    const char* texts[2] = {"Young's modulus", "A tip that would pass the right side of the panel"};
    const PackedPoint points[2] = {at(10, 32), at(150, 32)};
    registerPanelItemTips(controls, texts, nullptr, points, 2);
    gShowItemTip = 1;
    EXPECT_TRUE(areTipsEnabledFor(panel));

    updateHoverTip(panel, 0); // the item comes under the mouse
    EXPECT_EQ(gItemTipCurrent, -1);
    platHeadlessAdvanceClock(400); // 24 ticks: not yet
    updateHoverTip(panel, 0);
    EXPECT_EQ(gItemTipCurrent, -1);
    platHeadlessAdvanceClock(150); // past 30 ticks
    updateHoverTip(panel, 0);
    EXPECT_EQ(gItemTipCurrent, 0);
    EXPECT_EQ(gItemTipRect.left, 10);
    EXPECT_EQ(gItemTipRect.top, 32);
    EXPECT_EQ(gItemTipRect.bottom, 47);
    savePicture(panel, "panel_tip");
    PlatRect kept = gItemTipRect;
    updateHoverTip(panel, 0); // staying: the same tip, not drawn again
    EXPECT_EQ(gItemTipRect.left, kept.left);

    // The next control: its tip waits half a second again, then sits 3 pixels inside.
    updateHoverTip(panel, 1);
    EXPECT_EQ(gItemTipCurrent, -1);
    platHeadlessAdvanceClock(600);
    updateHoverTip(panel, 1);
    EXPECT_EQ(gItemTipCurrent, 1);
    PlatRect client = {0, 0, 0, 0};
    platGetClientRect(panel, &client);
    EXPECT_EQ(gItemTipRect.right, client.right - 3);
    EXPECT_LT(gItemTipRect.left, 150);

    // -1 erases it; with item tips off nothing is shown.
    updateHoverTip(panel, -1);
    EXPECT_EQ(gItemTipCurrent, -1);
    EXPECT_LT(gItemTipRect.left, -900);
    gShowItemTip = 0;
    updateHoverTip(panel, 0);
    platHeadlessAdvanceClock(600);
    updateHoverTip(panel, 0);
    EXPECT_EQ(gItemTipCurrent, -1);
    clearPanelItemTips();
    platDestroyWindow(panel);
}

TEST_F(HoverInfoTest, TipUnderAPanelControlIsErasedPixelForPixel)
{
    WindowHandle a, b;
    WindowHandle panel = makePanel(&a, &b);
    PlatImage* image = nullptr;
    auto panelPixels = [&] {
        std::vector<uint32_t> out;
        platGetWindowSurface(panel, &image, nullptr, nullptr);
        for (int32_t y = 0; y < 120; y++)
            for (int32_t x = 0; x < 200; x++) {
                uint32_t v = 0;
                platGetImagePixel(image, x, y, &v);
                out.push_back(v & 0xFFFFFF);
            }
        return out;
    };
    std::vector<uint32_t> before = panelPixels();
    const WindowHandle controls[1] = {a};
    const char* texts[1] = {"Cohesion"};
    const TipQuantity stress = {3, "kN/m2"};
    const TipQuantity* quantities[1] = {&stress};
    const PackedPoint points[1] = {at(10, 50)};
    registerPanelItemTips(controls, texts, quantities, points, 1);
    gShowItemTip = 1;
    gTipUnitsShown = 1;
    updateHoverTip(panel, 0);
    platHeadlessAdvanceClock(600);
    updateHoverTip(panel, 0);
    ASSERT_EQ(gItemTipCurrent, 0);
    EXPECT_EQ(gItemTipRect.top, 50 - 12); // the unit line moves the box up
    EXPECT_NE(panelPixels(), before);
    updateHoverTip(panel, -1);
    EXPECT_EQ(panelPixels(), before);
    clearPanelItemTips();
    platDestroyWindow(panel);
}

TEST_F(HoverInfoTest, CoordinateReadoutBoxShowsAndHides)
{
    PlatRect around = {290, 190, 450, 260};
    std::vector<uint32_t> before = viewPixels(around);
    createCoordinateBox();
    EXPECT_LT(gCoordinateBoxRect.left, -900);
    const double point[3] = {1.0, 2.0, 3.0};
    showCursorCoordinates(point, at(300, 200));
    EXPECT_EQ(gCoordinateBoxRect.left, 315);
    EXPECT_NE(viewPixels(around), before);
    hideCursorCoordinates();
    EXPECT_EQ(viewPixels(around), before);
}

TEST_F(HoverInfoTest, TextWidthsGrowWithTheText)
{
    int32_t one = measureViewTextWidth("N 1");
    int32_t more = measureViewTextWidth("N 12345");
    EXPECT_GT(one, 0);
    EXPECT_GT(more, one);
    EXPECT_EQ(measureViewTextWidth(""), 0);
    EXPECT_GT(measureCharWidthInFont("W", 12, 0, 0), measureCharWidthInFont("i", 12, 0, 0));
}

} // namespace
