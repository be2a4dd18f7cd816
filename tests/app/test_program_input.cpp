// Typing into the program as a user does: the Degree field of the centre and angle arc and
// the palette's coordinate fields refuse letters, nothing, values out of range and texts
// that are no number with their notices and keep the value in force; a long number is read
// whole; the coordinate fields follow the mouse over the view and are cleared when the
// tool ends; Tab walks through them; the keyboard hook's keys change the model as they
// should.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/coordinate_panels.h"
#include "core/tables.h"
#include "geometry/drawing_modes.h"
#include "geometry/grid.h"
#include "interaction/edit_mode.h"
#include "platform/edit_control.h"
#include "platform/input.h"
#include "post/result_views.h"
#include "shell/tool_palettes.h"
#include "support/program_fixture.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace {

class ProgramInputTest : public ProgramTest {
protected:
    // Palette button `button` as a click on it sends it.
    static void pressPaletteButton(int16_t button)
    {
        platPostMessage(gFrameWindow, kMsgCommand, (uintptr_t)button, 0);
    }
    // The palette's coordinate field 61 + index.
    static WindowHandle coordinateField(int index)
    {
        return platGetDlgItem(gToolPaletteWindow, kInputFieldFirst + index);
    }
    static std::string textOf(WindowHandle window)
    {
        std::string text(platGetWindowTextLength(window) + 1, '\0');
        platGetWindowText(window, &text[0], (int)text.size());
        return text.c_str();
    }
    // Clicks into a field (which takes the focus), selects its text and types over it, as a
    // user does; an empty text deletes what was there.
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
    void SetUp() override
    {
        ProgramTest::SetUp();
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, 1, 0);
    }
};

// The texts a user types that no number field takes, each with a note of why.
struct RefusedText {
    std::string text;
    const char* why;
};

const std::vector<RefusedText>& refusedTexts()
{
    static const std::vector<RefusedText> texts = {
        {"abc", "letters"},
        {"", "nothing"},
        {"12abc", "a number with letters after it"},
        {"1e308999", "too large for any value: not its first digits"},
        {"1" + std::string(300, '1'), "longer than the field takes"},
    };
    return texts;
}

TEST_F(ProgramInputTest, DegreeFieldRefusesWhatIsNoAngleAndKeepsItsAngle)
{
    const int32_t centre[2] = {400, 400}, start[2] = {496, 400};
    int curvesBefore = -1;
    step([] { pressPaletteButton(kEditModeDrawCircle); });
    step([] { chooseMenuItem(512, 5); }); // Circle > "Center && Angle Arc"
    step([&] {
        ASSERT_NE(gCenterAngleArcPanel, kNoWindow);
        curvesBefore = gCurveCount;
        clickInView(centre[0], centre[1]);
    });
    step([&] { clickInView(start[0], start[1]); });
    std::vector<RefusedText> texts = refusedTexts();
    texts.push_back({"400", "out of the allowed range"});
    for (size_t i = 0; i < texts.size(); i++) {
        step([&, i] {
            ASSERT_EQ(gDefiningPointCount, 2); // "Make Circle" is enabled
            typeInto(platGetDlgItem(gCenterAngleArcPanel, 2), texts[i].text);
            platHeadlessKeyStroke(kVkReturn); // presses "Make Circle"
        });
        step([&, i] {
            SCOPED_TRACE(texts[i].why);
            std::vector<std::string> shown = notices();
            ASSERT_EQ(shown.size(), i + 1);
            EXPECT_EQ(shown.back(), "Invalid angle. Out of allowable range.");
            EXPECT_EQ(gArcAngle, 90.0);
            EXPECT_EQ(textOf(platGetDlgItem(gCenterAngleArcPanel, 2)), "90");
            EXPECT_EQ(gCurveCount, curvesBefore); // no arc made from a refused angle
        });
    }
    // A number longer than the field shows is read whole: all its digits count.
    step([] { typeInto(platGetDlgItem(gCenterAngleArcPanel, 2), "0000000000000000000000000000045.5"); });
    step([] {
        EXPECT_EQ(gArcAngle, 45.5);
        platHeadlessKeyStroke(kVkReturn);
    });
    step([&] {
        EXPECT_EQ(gCurveCount, curvesBefore + 1); // the arc, with the typed angle
        EXPECT_EQ(notices().size(), refusedTexts().size() + 1);
        savePicture("degree_field_arc");
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
}

TEST_F(ProgramInputTest, CoordinateFieldsRefuseWhatIsNoNumberAndTypedPointsDrawALine)
{
    int curvesBefore = -1;
    double pointBefore[3] = {0, 0, 0};
    step([] { pressPaletteButton(kEditModeDrawLine); });
    step([&] {
        ASSERT_EQ(gInputFieldCount, 3);
        curvesBefore = gCurveCount;
        for (int i = 0; i < 3; i++)
            pointBefore[i] = gInputPoint[i];
    });
    const std::vector<RefusedText>& texts = refusedTexts();
    for (size_t i = 0; i < texts.size(); i++) {
        step([&, i] {
            typeInto(coordinateField(0), "5");
            typeInto(coordinateField(1), texts[i].text);
            platHeadlessKeyStroke(kVkReturn);
        });
        step([&, i] {
            SCOPED_TRACE(texts[i].why);
            std::vector<std::string> shown = notices();
            ASSERT_EQ(shown.size(), i + 1);
            EXPECT_EQ(shown.back(), "Invalid numeric value.");
            for (int k = 0; k < 3; k++)
                EXPECT_EQ(gInputPoint[k], pointBefore[k]); // the 5 typed beside it too
            EXPECT_EQ(gDefiningPointCount, 0);
            EXPECT_EQ(platGetFocus(), coordinateField(1));
        });
    }
    // Two typed points make a line between them.
    step([] {
        typeInto(coordinateField(0), "3");
        typeInto(coordinateField(1), "4");
        typeInto(coordinateField(2), "0");
        platHeadlessKeyStroke(kVkReturn);
    });
    step([] {
        ASSERT_EQ(gDefiningPointCount, 1);
        EXPECT_EQ(gDefiningPoints[0]->pos[0], 3.0);
        EXPECT_EQ(gDefiningPoints[0]->pos[1], 4.0);
        typeInto(coordinateField(0), "13.25");
        typeInto(coordinateField(2), "0");
        platHeadlessKeyStroke(kVkReturn);
    });
    step([&] {
        ASSERT_EQ(gCurveCount, curvesBefore + 1);
        const CurveRecord* line = gCurveTable[gCurveCount - 1];
        EXPECT_EQ(line->startPoint->pos[0], 3.0);
        EXPECT_EQ(line->endPoint->pos[0], 13.25);
        EXPECT_EQ(line->endPoint->pos[1], 4.0);
        savePicture("typed_line");
        // The mouse draws on after the typing.
        clickInView(304, 304);
    });
    step([] { clickInView(496, 304); });
    step([&] { EXPECT_EQ(gCurveCount, curvesBefore + 2); });
    runProgram(dataModel("good_with_curves.vnx").c_str());
}

TEST_F(ProgramInputTest, FieldsFollowTheMouseAndClearWhenTheToolEnds)
{
    const int32_t cursor[2] = {330, 270};
    double shown[3] = {0, 0, 0};
    step([] { pressPaletteButton(kEditModeDrawLine); });
    step([&] { platHeadlessMouseMoveOn(gMainViewWindow, cursor[0], cursor[1]); });
    step([&] {
        for (int i = 0; i < 3; i++)
            shown[i] = std::atof(textOf(coordinateField(i)).c_str());
        // The fields show the grid node the cursor would snap to.
        int32_t window[2];
        projectPointToWindow(shown, window);
        EXPECT_LE(std::abs(window[0] - cursor[0]), 8);
        EXPECT_LE(std::abs(window[1] - cursor[1]), 8);
        EXPECT_FALSE(textOf(coordinateField(0)).empty());
        // They move with the mouse.
        platHeadlessMouseMoveOn(gMainViewWindow, cursor[0] + 96, cursor[1] + 64);
    });
    step([&] {
        double moved[3];
        for (int i = 0; i < 3; i++)
            moved[i] = std::atof(textOf(coordinateField(i)).c_str());
        EXPECT_NE(moved[0], shown[0]);
        EXPECT_NE(moved[1], shown[1]);
        pressPaletteButton(kEditModeSelectCurve); // the line tool ends
    });
    step([] {
        EXPECT_EQ(gEditMode, kEditModeSelectCurve);
        EXPECT_EQ(textOf(coordinateField(0)), ""); // no curve picked
        EXPECT_FALSE(platIsWindowVisible(coordinateField(1)));
        EXPECT_FALSE(platIsWindowVisible(coordinateField(2)));
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
}

TEST_F(ProgramInputTest, TabWalksThroughTheFieldsOfTheModeInUse)
{
    struct Case {
        int16_t mode;
        std::vector<int> order; // the field (0-2) each Tab reaches
    };
    const std::vector<Case> cases = {
        {kEditModeDrawLine, {0, 1, 2, 0}},
        {kEditModeSelectCurve, {0, 0}},
        {16, {0, 1, 0}}, // line elements: number and table number
    };
    for (const Case& c : cases) {
        step([&c] { pressPaletteButton(c.mode); });
        step([&c] {
            ASSERT_EQ(gEditMode, c.mode);
            platSetFocus(gMainViewWindow);
        });
        for (size_t k = 0; k < c.order.size(); k++) {
            step([] { platHeadlessKeyStroke(kVkTab); });
            step([&c, k] { EXPECT_EQ(platGetFocus(), coordinateField(c.order[k])) << "mode " << c.mode << " Tab " << k; });
        }
    }
    // The Tab keys the program took leave no key held: the mouse draws on.
    int curves = -1;
    step([] { pressPaletteButton(kEditModeDrawLine); });
    step([&] {
        curves = gCurveCount;
        clickInView(304, 304);
    });
    step([] { clickInView(496, 304); });
    step([&] { EXPECT_EQ(gCurveCount, curves + 1); });
    runProgram(dataModel("good_with_curves.vnx").c_str());
}

// The keys of the hook and what each does to the model.
TEST_F(ProgramInputTest, HookKeysChangeTheModel)
{
    int curves = -1;
    step([] { pressPaletteButton(kEditModeDrawCurve); });
    step([&] {
        curves = gCurveCount;
        clickInView(304, 304);
    });
    step([] { clickInView(400, 352); });
    step([] { clickInView(496, 304); });
    step([] {
        platSetFocus(gMainViewWindow);
        platHeadlessKeyStroke(kVkReturn); // Return ends the open-ended curve
    });
    step([&] {
        EXPECT_EQ(gCurveCount, curves + 1);
        EXPECT_GT(gCurveTable[gCurveCount - 1]->pointCount, 2);
        pressPaletteButton(kEditModeDrawLine);
    });
    step([&] {
        curves = gCurveCount;
        clickInView(304, 400);
    });
    step([] {
        EXPECT_EQ(gDefiningPointCount, 1);
        platSetFocus(gMainViewWindow);
        platHeadlessKeyStroke(kVkSpace); // Space takes the last point again: a point curve
    });
    step([&] {
        EXPECT_EQ(gCurveCount, curves + 1);
        EXPECT_EQ(gCurveTable[gCurveCount - 1]->type, 0);
        clickInView(304, 448);
    });
    step([] {
        EXPECT_EQ(gDefiningPointCount, 1);
        platSetFocus(gMainViewWindow);
        platHeadlessKeyStroke(kVkDelete); // Delete steps the drawing back
    });
    step([] {
        EXPECT_EQ(gDefiningPointCount, 0);
        platHeadlessKeyStroke(kVkF1 + 3); // F4
    });
    step([] {
        EXPECT_EQ(gGridSubdivisions, 4);
        EXPECT_EQ(gGridSubdivisionOn, 1);
        platHeadlessKeyStroke(kVkF1);
    });
    step([] {
        EXPECT_EQ(gGridSubdivisions, 1);
        EXPECT_EQ(gGridSubdivisionOn, 0);
        platHeadlessMouseMoveOn(gMainViewWindow, 352, 352);
    });
    step([] { platHeadlessKeyStroke(kVkLeft); }); // an arrow takes the hover point
    step([] {
        int32_t window[2];
        projectPointToWindow(gInputPoint, window);
        EXPECT_LE(std::abs(window[0] - 352), 8);
        EXPECT_LE(std::abs(window[1] - 352), 8);
        EXPECT_EQ(std::atof(textOf(coordinateField(0)).c_str()), gInputPoint[0]);
        // Escape with no custom view set says so and changes nothing.
        platHeadlessKeyStroke(kVkEscape);
    });
    double anglesBefore[3] = {0, 0, 0};
    step([&] {
        EXPECT_EQ(notices().back(), "Set view 1 and 2 before creating the transition frames.");
        // Views 1 and 2 stored (View > Set Custom View 1 and 2): Escape plays the transition
        // and ends on view 2.
        for (int i = 0; i < 3; i++)
            anglesBefore[i] = gViewAngles[i];
        setCustomViewCommand(1);
        gViewAngles[1] = 30.0;
        anglesToRotationMatrix(gViewAngles, gViewRotation);
        setCustomViewCommand(2);
        gViewAngles[1] = anglesBefore[1];
        anglesToRotationMatrix(gViewAngles, gViewRotation);
        platHeadlessKeyStroke(kVkEscape);
    });
    step([] {
        EXPECT_EQ(gViewAngles[1], 30.0);
        savePicture("after_transition");
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
}

} // namespace
