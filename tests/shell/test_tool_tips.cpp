// Tool tip texts: the palette's texts by button, text set and layout, the toolbars of
// the animation and educational windows, the toolbars of tool windows by window and
// Korean text mode, and a tip shown on the palette when the mouse rests on a button.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "shell/window_handles.h"
#include "platform/toolbar.h"
#include "shell/dialog_items.h"
#include "app/startup.h"
#include "shell/tool_palettes.h"
#include "app/tool_tips.h"
#include "test_tool_palette_support.h"

namespace {

const char* const kUnchanged = "(unchanged)"; // what a record holds before the request

// The palette text of an id, kUnchanged when the routine left the record alone.
std::string paletteTip(uintptr_t id)
{
    PlatNmTtDispInfo record = {};
    record.header.id = id;
    record.header.code = kTtnGetDispInfo;
    record.text = kUnchanged;
    getToolTipText(&record);
    return record.text;
}

std::string auxTip(WindowHandle window, uintptr_t id)
{
    PlatNmTtDispInfo record = {};
    record.header.id = id;
    record.text = kUnchanged;
    getAuxToolbarTipText(window, &record);
    return record.text;
}

std::string panelTip(WindowHandle window, uintptr_t id)
{
    PlatNmTtDispInfo record = {};
    record.header.id = id;
    record.text = kUnchanged;
    getPanelToolbarTipText(window, &record);
    return record.text;
}

} // namespace

TEST(ToolTipTest, PaletteTextsBySetAndLayout)
{
    struct Case {
        int16_t language;
        uint8_t extended;
        uintptr_t id;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 1, "Straight Line"},
        {0, 0, 13, "Select region boundary"},
        {0, 0, 34, "Zoom in/out"},
        {0, 1, 34, "Zoom out"},
        {0, 0, 38, "Virtual trackball for view rotation"},
        {0, 0, 39, "Zoom dial to control the view scale"},
        {0, 0, 44, "Flipped Bottom view"},
        {0, 0, 56, "Diagonal view(-1,-1,-1)"},
        {0, 0, 59, "Save"},
        {0, 0, 60, kUnchanged},
        {0, 0, 67, "Create bitmap files"},
        {0, 0, 68, kUnchanged},
        {0, 0, 72, kUnchanged},
        {0, 0, 74, "Assing the layer to selected object"},
        {0, 0, 76, kUnchanged},
        {0, 0, 0, kUnchanged},
        {1, 0, 1, kUnchanged},
        {1, 0, 38, kUnchanged},
        {2, 0, 34, "Zoom in/out"},
        {2, 1, 34, "Zoom out"},
        {2, 0, 38, "Virtual trackball"},
        {2, 0, 39, "Zoom dial"},
        {2, 0, 40, "Front view"},
        {3, 0, 1, "画直线"},
        {3, 0, 34, "放大 缩小/放大"},
        {3, 1, 34, "放大"},
        {3, 0, 37, "移动到屏幕中心"},
        {3, 0, 38, "Virtual trackball"},
        {3, 0, 57, "New"},
        {3, 0, 60, kUnchanged},
        {4, 0, 1, kUnchanged},
    };
    for (const Case& c : cases) {
        gUiLanguage = c.language;
        gExtendedToolPalette = c.extended;
        EXPECT_EQ(paletteTip(c.id), c.text) << c.language << "/" << (int)c.extended << "/" << c.id;
    }
    gUiLanguage = 0;
    gExtendedToolPalette = 0;
}

TEST(ToolTipTest, AnimationAndEducationalToolbars)
{
    gAnimationWindow = 11;
    gSystemEquationDemoWindow = 12;
    gAdaptiveProcessWindow = 13;
    EXPECT_EQ(auxTip(11, 61), "Pause animation");
    EXPECT_EQ(auxTip(11, 67), "Record frames into bitmap files");
    EXPECT_EQ(auxTip(11, 68), kUnchanged);
    EXPECT_EQ(auxTip(12, 65), "Display text");
    EXPECT_EQ(auxTip(12, 69), "Back substitute");
    EXPECT_EQ(auxTip(13, 65), "Record frames into bitmap files");
    EXPECT_EQ(auxTip(13, 68), "Show mesh and contours");
    EXPECT_EQ(auxTip(13, 69), kUnchanged);
    EXPECT_EQ(auxTip(13, 60), kUnchanged);
    EXPECT_EQ(auxTip(14, 61), kUnchanged); // a window that is none of the three
}

TEST(ToolTipTest, ToolWindowToolbarsByWindowAndKoreanMode)
{
    gDynamicResponseWindow = 21;
    gCameraViewPanel = 22;
    gFrameDiagramWindow = 23;
    gEigenModesWindow = 24;
    gTimeHistoryStepViewWindow = 25;
    EXPECT_EQ(panelTip(21, 6), "Pause animation");
    EXPECT_EQ(panelTip(21, 14), "Record dynamic image");
    EXPECT_EQ(panelTip(21, 5), kUnchanged);
    EXPECT_EQ(panelTip(25, 5), "Pause animation");
    EXPECT_EQ(panelTip(25, 12), "Record dynamic image");
    EXPECT_EQ(panelTip(24, 26), "Start the eigenmode animation");
    EXPECT_EQ(panelTip(22, 19), "Move the camera downward");
    EXPECT_EQ(panelTip(99, 6), kUnchanged);

    gKoreanTextMode = 1;
    EXPECT_EQ(panelTip(22, 8), "레코딩/재생 중지");
    // The frame diagram's Korean texts belong to the greenhouse edition only.
    gEditionCode = kEditionGeneral;
    EXPECT_EQ(panelTip(23, 5), "Rotate the frame diagram");
    gEditionCode = kEditionGreenhouse;
    EXPECT_EQ(panelTip(23, 5), "다이아그램 회전");
    gEditionCode = kEditionGeneral;
    gKoreanTextMode = 0;
}

namespace {

class PaletteTipTest : public HeadlessTest {};

} // namespace

TEST_F(PaletteTipTest, RestingOnAButtonShowsItsText)
{
    ASSERT_NE(palette_test::createTestFrame(), kNoWindow);
    ASSERT_EQ(createMainToolPalette(), 1);
    PlatRect rect;
    ASSERT_TRUE(getToolButtonRect(2, &rect));
    platHeadlessMouseMoveOn(gToolPaletteWindow, rect.left + 4, rect.top + 4);
    platHeadlessAdvanceClock(50);
    platHeadlessDispatchPending(100);
    platHeadlessAdvanceClock(2000); // past the hover delay
    platHeadlessDispatchPending(100);

    WindowHandle tooltip = (WindowHandle)platSendMessage(gToolPaletteWindow, kTbGetTooltips, 0, 0);
    ASSERT_NE(tooltip, kNoWindow);
    char text[80] = "";
    PlatToolInfo info = {};
    info.size = sizeof info;
    info.window = gToolPaletteWindow;
    info.id = 2;
    info.text = text;
    platSendMessage(tooltip, kTtmGetText, 0, (intptr_t)&info);
    EXPECT_STREQ(text, "Circle");
}

TEST_F(PaletteTipTest, TheViewToolWindowsHaveTipsOfTheirOwn)
{
    ASSERT_NE(palette_test::createTestFrame(), kNoWindow);
    ASSERT_EQ(createMainToolPalette(), 1);
    platHeadlessMouseMoveOn(gTrackballWindow, 40, 40);
    platHeadlessAdvanceClock(50);
    platHeadlessDispatchPending(100);
    platHeadlessAdvanceClock(2000);
    platHeadlessDispatchPending(100);

    WindowHandle tooltip = (WindowHandle)platSendMessage(gToolPaletteWindow, kTbGetTooltips, 0, 0);
    char text[80] = "";
    PlatToolInfo info = {};
    info.size = sizeof info;
    info.window = gTrackballWindow;
    info.id = 38;
    info.text = text;
    platSendMessage(tooltip, kTtmGetText, 0, (intptr_t)&info);
    EXPECT_STREQ(text, "Virtual trackball for view rotation");
}
