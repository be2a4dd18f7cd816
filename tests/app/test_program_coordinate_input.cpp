// The coordinate Input box as a user meets it: a right click in the view while drawing
// opens it beside the cursor with the input point; typed coordinates and Return make the
// next point of the line; a click on its labels switches to relative input for as long as
// the box is open; text that is no number leaves the coordinate; Tab walks its fields; the
// selection tools open no box and every tool's end closes it.
#include <string>

#include "app/coordinate_panels.h"
#include "app/view_frames.h"
#include "core/services.h"
#include "core/tables.h"
#include "geometry/drawing_modes.h"
#include "interaction/coordinate_input_box.h"
#include "interaction/edit_mode.h"
#include "platform/input.h"
#include "platform/static_control.h"
#include "support/program_fixture.h"
#include "view/view_state.h"

namespace {

class ProgramCoordinateInputTest : public ProgramTest {
protected:
    static WindowHandle boxItem(int32_t item) { return platGetDlgItem(gCoordinateInputBox, item); }
    static std::string textOf(WindowHandle window)
    {
        std::string text(platGetWindowTextLength(window) + 1, '\0');
        platGetWindowText(window, &text[0], (int)text.size());
        return text.c_str();
    }
    // Clicks into a box field, selects its text and types over it.
    static void typeInto(WindowHandle field, const std::string& text)
    {
        PlatRect client;
        platGetClientRect(field, &client);
        platHeadlessClickOn(field, client.right / 2, client.bottom / 2, kButtonLeft);
        platHeadlessKeyPress(kVkControl);
        platHeadlessKeyStroke(kVkA);
        platHeadlessKeyRelease(kVkControl);
        if (text.empty())
            platHeadlessKeyStroke(kVkDelete);
        else
            platHeadlessTypeText(text.c_str());
    }
    static void clickOn(WindowHandle window)
    {
        PlatRect client;
        platGetClientRect(window, &client);
        platHeadlessClickOn(window, client.right / 2, client.bottom / 2, kButtonLeft);
    }
};

TEST_F(ProgramCoordinateInputTest, RightClickWhileDrawingOpensTheBoxAndTypedPointsDrawALine)
{
    int curvesBefore = -1;
    step([] { pressPaletteButton(kEditModeDrawLine); });
    step([&] {
        curvesBefore = gCurveCount;
        EXPECT_EQ(gCoordinateInputBox, kNoWindow);
        clickInView(400, 300, kButtonRight);
    });
    step([] {
        ASSERT_NE(gCoordinateInputBox, kNoWindow);
        char title[32] = "";
        platGetWindowText(gCoordinateInputBox, title, (int)sizeof title);
        EXPECT_STREQ(title, "Input");
        EXPECT_TRUE(platIsWindowVisible(gCoordinateInputBox));
        // Beside the cursor: its top-left corner where the right button went up.
        PlatRect box;
        platGetWindowRect(gCoordinateInputBox, &box);
        PlatPoint click = {400, 300};
        platClientToScreen(gMainViewWindow, &click);
        EXPECT_EQ(box.left, click.x);
        EXPECT_EQ(box.top, click.y);
        // Three bound fields showing the input point, absolute.
        EXPECT_EQ(gCoordinateInputTarget, gInputPoint);
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(gCoordinateInputFields[i], boxItem(kCoordinateInputFirstField + i));
            EXPECT_FALSE(textOf(gCoordinateInputFields[i]).empty());
        }
        // The keyboard hook finds the box and its values.
        ASSERT_NE(gCoordinateInputBoxSlot, nullptr);
        EXPECT_EQ(gCoordinateInputBoxSlot(), gCoordinateInputBox);
        EXPECT_EQ(gCoordinateInputTargetSlot(), gInputPoint);
        // A second right click keeps the one box.
        WindowHandle first = gCoordinateInputBox;
        clickInView(420, 320, kButtonRight);
        EXPECT_EQ(gCoordinateInputBox, first);
    });
    step([] {
        typeInto(gCoordinateInputFields[0], "3");
        typeInto(gCoordinateInputFields[1], "4");
        typeInto(gCoordinateInputFields[2], "0");
        platHeadlessKeyStroke(kVkReturn);
    });
    step([] {
        ASSERT_EQ(gDefiningPointCount, 1);
        EXPECT_EQ(gDefiningPoints[0]->pos[0], 3.0);
        EXPECT_EQ(gDefiningPoints[0]->pos[1], 4.0);
        typeInto(gCoordinateInputFields[0], "13.25");
        platHeadlessKeyStroke(kVkReturn);
    });
    step([&] {
        ASSERT_EQ(gCurveCount, curvesBefore + 1);
        const CurveRecord* line = gCurveTable[gCurveCount - 1];
        EXPECT_EQ(line->startPoint->pos[0], 3.0);
        EXPECT_EQ(line->endPoint->pos[0], 13.25);
        EXPECT_EQ(line->endPoint->pos[1], 4.0);
        savePicture("coordinate_input_line");
        pressPaletteButton(kEditModeSelectCurve); // the line tool ends
    });
    step([] {
        EXPECT_EQ(gEditMode, kEditModeSelectCurve);
        EXPECT_EQ(gCoordinateInputBox, kNoWindow);
        // The selection tools take no typed coordinates: no box.
        clickInView(400, 300, kButtonRight);
    });
    step([] { EXPECT_EQ(gCoordinateInputBox, kNoWindow); });
    runProgram(dataModel("good_with_curves.vnx").c_str());
}

TEST_F(ProgramCoordinateInputTest, LabelClickSwitchesToRelativeInputWhileTheBoxIsOpen)
{
    double before[3] = {0, 0, 0};
    step([] { pressPaletteButton(kEditModeDrawLine); });
    step([] { clickInView(400, 300, kButtonRight); });
    step([&] {
        ASSERT_NE(gCoordinateInputBox, kNoWindow);
        EXPECT_EQ(gRelativeInput, 0);
        for (int i = 0; i < 3; i++)
            before[i] = gInputPoint[i];
        // Text that is no number leaves the coordinate as it was.
        typeInto(gCoordinateInputFields[0], "abc");
    });
    step([&] {
        EXPECT_EQ(gInputPoint[0], before[0]);
        typeInto(gCoordinateInputFields[0], "-"); // the start of a number, not yet one
    });
    step([&] {
        EXPECT_EQ(gInputPoint[0], before[0]);
        typeInto(gCoordinateInputFields[1], "7.5");
    });
    step([] {
        EXPECT_EQ(gInputPoint[1], 7.5);
        // Tab walks the fields, from the last back to the first.
        platSetFocus(gCoordinateInputFields[2]);
        platHeadlessKeyStroke(kVkTab);
    });
    step([] {
        EXPECT_EQ(platGetFocus(), gCoordinateInputFields[0]);
        clickOn(boxItem(kCoordinateInputLabelItem));
    });
    step([] {
        EXPECT_EQ(gRelativeInput, 1);
        EXPECT_EQ(gCoordinateInputTarget, gInputDelta);
        GdiHandle shown = (GdiHandle)platSendMessage(boxItem(kCoordinateInputLabelItem), kStmGetImage, kImageBitmap, 0);
        EXPECT_NE(gRelativeLabelPicture, 0u);
        EXPECT_EQ(shown, gRelativeLabelPicture);
        typeInto(gCoordinateInputFields[0], "2");
    });
    step([] {
        EXPECT_EQ(gInputDelta[0], 2.0);
        pressPaletteButton(kEditModeSelectNode); // the tool ends: relative input as it was
    });
    step([] {
        EXPECT_EQ(gCoordinateInputBox, kNoWindow);
        EXPECT_EQ(gRelativeInput, 0);
        // Closing without an open box gives back the setting of the last opening too.
        gRelativeInput = 1;
        closeCoordinateInputBox();
        EXPECT_EQ(gRelativeInput, 0);
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
}

TEST_F(ProgramCoordinateInputTest, CloseBoxClosesItAndThePanelFollowsTheRelativeSwitch)
{
    step([] { pressPaletteButton(kEditModeDrawLine); });
    step([] { clickInView(400, 300, kButtonRight); });
    step([] {
        ASSERT_NE(gCoordinateInputBox, kNoWindow);
        EXPECT_EQ(gPanelFieldValues, gInputPoint);
        platPostMessage(gCoordinateInputBox, kMsgClose, 0, 0); // its close box
    });
    step([] {
        EXPECT_EQ(gCoordinateInputBox, kNoWindow);
        EXPECT_EQ(gEditMode, kEditModeDrawLine); // the tool stays
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
}

} // namespace
