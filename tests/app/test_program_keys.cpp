// The program's keys as a user presses them in the running program, one test per key:
// Delete deletes the selection, Space ends a drawing with the points given, Return applies
// typed values (palette fields and the coordinate Input box) or ends a curve, Tab walks the
// Input box, the arrows, Home and End step the selection and the palette number, the
// function keys run their commands (F12 writes the view as a numbered bitmap), Escape plays
// the view transition, Shift, Ctrl and the lock keys switch the diagram and section
// options. Each checks what the key did to the model. The object numbers that View > Show
// Number draws are checked in the view's pixels, and the pictures written as PNG files.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/coordinate_panels.h"
#include "app/keyboard_hook.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/services.h"
#include "core/tables.h"
#include "geometry/curve_commands.h"
#include "geometry/drawing_modes.h"
#include "geometry/grid.h"
#include "interaction/edit_mode.h"
#include "interaction/object_numbers.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "platform/controls.h"
#include "platform/edit_control.h"
#include "platform/input.h"
#include "post/input_panels.h"
#include "post/result_views.h"
#include "shell/file_services.h"
#include "shell/menus.h"
#include "shell/tool_palettes.h"
#include "program_models.h"
#include "support/program_fixture.h"
#include "view/number_labels.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace {

const uint32_t kNodeNumberBlue = 0x0000FF;   // node numbers (0x00RRGGBB)
const uint32_t kObjectNumberRed = 0xFF0000;  // every other number

class ProgramKeysTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, 1, 0);
    }

    // A key pressed and released while the model view has the focus.
    static void strikeInView(int key)
    {
        platSetFocus(gMainViewWindow);
        platHeadlessKeyStroke(key);
    }
    static std::string textOf(WindowHandle window)
    {
        std::string text(platGetWindowTextLength(window) + 1, '\0');
        platGetWindowText(window, &text[0], (int)text.size());
        return text.c_str();
    }
    // Clicks into a field, selects its text and types over it, as a user does.
    static void typeInto(WindowHandle field, const char* text)
    {
        PlatRect client;
        platGetClientRect(field, &client);
        platHeadlessClickOn(field, client.right / 2, client.bottom / 2, kButtonLeft);
        platHeadlessKeyPress(kVkControl);
        platHeadlessKeyStroke(kVkA);
        platHeadlessKeyRelease(kVkControl);
        platHeadlessTypeText(text);
    }
    static WindowHandle paletteField(int index)
    {
        return platGetDlgItem(gToolPaletteWindow, kInputFieldFirst + index);
    }
    // Pixels of the colour within the box of half size `radius` around a client point.
    static int pixelsNear(int32_t x, int32_t y, int radius, uint32_t colour)
    {
        int count = 0;
        for (int dy = -radius; dy <= radius; dy++)
            for (int dx = -radius; dx <= radius; dx++)
                if (viewPixel(x + dx, y + dy) == colour)
                    count++;
        return count;
    }
    static int pixelsOfColour(uint32_t colour)
    {
        PlatRect client = {0, 0, 0, 0};
        platGetClientRect(gMainViewWindow, &client);
        int count = 0;
        for (int32_t y = client.top; y < client.bottom; y++)
            for (int32_t x = client.left; x < client.right; x++)
                if (viewPixel(x, y) == colour)
                    count++;
        return count;
    }
    // The client point of a model point.
    static void clientPointOf(const double model[3], int32_t out[2])
    {
        projectPointToWindow(model, out);
    }
};

// Delete in curve selection: the selected curve leaves the model and the others stay; it
// is kept past the count for Edit > Undo, and the nodes only it held go with the next
// operation that draws. Backspace does the same; Delete in another window does nothing to
// the model.
TEST_F(ProgramKeysTest, DeleteRemovesTheSelectedCurveAndItsNodes)
{
    int curves = -1, nodes = -1;
    CurveRecord* kept = nullptr;
    CurveRecord* deleted = nullptr;
    step([] { pressPaletteButton(kEditModeSelectCurve); });
    step([] { strikeInView(kVkHome); }); // curve 1 alone
    step([] { strikeInView(kVkF1 + 3); }); // F4: divided into four
    step([] { strikeInView(kVkHome); });
    step([&] {
        ASSERT_EQ(gEditMode, kEditModeSelectCurve);
        ASSERT_EQ(gCurveTable[0]->selected, 1);
        ASSERT_EQ(gCurveTable[0]->nodeCount, 5);
        curves = gCurveCount;
        nodes = gNodeCount;
        deleted = gCurveTable[0];
        kept = gCurveTable[1];
        // Delete with the focus elsewhere changes nothing.
        platSetFocus(gToolPaletteWindow);
        platHeadlessKeyStroke(kVkDelete);
    });
    step([&] {
        EXPECT_EQ(gCurveCount, curves);
        strikeInView(kVkDelete);
    });
    step([&] {
        EXPECT_EQ(gCurveCount, curves - 1);
        EXPECT_EQ(gCurveTable[0], kept);
        EXPECT_EQ(gCurveTable[gCurveCount], deleted); // past the count, for Undo
        EXPECT_EQ(gDocumentModified, 1);
        EXPECT_EQ(gUndoAvailable, 1);
        ASSERT_TRUE(chooseMenuItem(kMenuEdit, 1)); // Undo
    });
    step([&] {
        EXPECT_EQ(gCurveCount, curves);
        // The curve Undo counted in again, picked by its number.
        ASSERT_TRUE(gCurveTable[0] == deleted || gCurveTable[gCurveCount - 1] == deleted);
        strikeInView(gCurveTable[0] == deleted ? kVkHome : kVkEnd);
    });
    step([] { strikeInView(kVkDelete); });
    step([] { pressPaletteButton(kEditModeDrawLine); });
    step([] { typeInto(paletteField(0), "0.5"); });
    step([] { platHeadlessKeyStroke(kVkReturn); }); // the next drawing frees what was deleted
    step([&] {
        EXPECT_EQ(gCurveCount, curves - 1);
        EXPECT_EQ(gNodeCount, nodes - 5);
        pressPaletteButton(kEditModeSelectCurve);
    });
    // Backspace deletes the other one the same way.
    step([] { strikeInView(kVkHome); });
    step([] { strikeInView(kVkBack); });
    step([&] {
        EXPECT_EQ(gCurveCount, curves - 2);
        savePicture("keys_delete");
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
}

// Space in the polyline drawing ends the polyline through the points clicked so far.
TEST_F(ProgramKeysTest, SpaceEndsAPolylineWithThePointsGiven)
{
    int curves = -1;
    step([] { pressPaletteButton(kEditModeDrawCurve); });
    step([] { ASSERT_TRUE(chooseMenuItem(kMenuCurve, 6)); }); // Curve > Polyline
    step([&] {
        curves = gCurveCount;
        clickInView(304, 304);
    });
    step([] { clickInView(400, 352); });
    step([] { clickInView(496, 304); });
    step([] {
        EXPECT_EQ(gDefiningPointCount, 3);
        strikeInView(kVkSpace);
    });
    step([&] {
        ASSERT_EQ(gCurveCount, curves + 1);
        const CurveRecord* polyline = gCurveTable[gCurveCount - 1];
        EXPECT_EQ(polyline->type, 36);
        EXPECT_EQ(polyline->pointCount, 3);
        EXPECT_EQ(gDefiningPointCount, 0);
        savePicture("keys_space_polyline");
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
}

// Return after typing into the palette's coordinate fields takes the point; Return in the
// view ends an open-ended curve with the points given.
TEST_F(ProgramKeysTest, ReturnAppliesTypedPaletteValuesAndEndsACurve)
{
    int curves = -1;
    step([] { pressPaletteButton(kEditModeDrawLine); });
    step([&] {
        curves = gCurveCount;
        typeInto(paletteField(0), "1.5");
    });
    step([] { typeInto(paletteField(1), "2.5"); });
    step([] { platHeadlessKeyStroke(kVkReturn); });
    step([] {
        EXPECT_EQ(gDefiningPointCount, 1);
        EXPECT_EQ(gInputPoint[0], 1.5);
        EXPECT_EQ(gInputPoint[1], 2.5);
        typeInto(paletteField(0), "4");
    });
    step([] { platHeadlessKeyStroke(kVkReturn); });
    step([&] {
        ASSERT_EQ(gCurveCount, curves + 1);
        const CurveRecord* line = gCurveTable[gCurveCount - 1];
        EXPECT_EQ(line->startPoint->pos[0], 1.5);
        EXPECT_EQ(line->startPoint->pos[1], 2.5);
        EXPECT_EQ(line->endPoint->pos[0], 4.0);
        EXPECT_EQ(line->endPoint->pos[1], 2.5);
        pressPaletteButton(kEditModeDrawCurve);
    });
    step([&] {
        curves = gCurveCount;
        clickInView(304, 304);
    });
    step([] { clickInView(400, 352); });
    step([] { clickInView(496, 304); });
    step([] { clickInView(560, 400); });
    step([] { strikeInView(kVkReturn); });
    step([&] {
        ASSERT_EQ(gCurveCount, curves + 1);
        EXPECT_EQ(gCurveTable[gCurveCount - 1]->pointCount, 4);
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
}

// A stand-in of the coordinate Input box: a window with the box's three fields (items 3,
// 4 and 5), reached by the keys through the box's slot.
WindowHandle gStandInBox = kNoWindow;

intptr_t standInBoxProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return platDefWindowProc(window, message, wParam, lParam);
}

// Tab walks the Input box's fields (from outside them to the first, wrapping after the
// last); Return in a field takes the typed coordinates as the next point, and with Return
// again in the view (no points pending) the box's values are applied once more.
TEST_F(ProgramKeysTest, InputBoxTabAndReturnTakeTheTypedPoint)
{
    WindowHandle fields[3] = {kNoWindow, kNoWindow, kNoWindow};
    int curves = -1;
    step([] { pressPaletteButton(kEditModeDrawLine); });
    step([&] {
        registerTestClass("StandInInputBox", standInBoxProc);
        gStandInBox = platCreateWindow(0, "StandInInputBox", "Input", kWsOverlappedWindow | kWsVisible, 900, 600,
                                       160, 110, gMainViewWindow, 0, nullptr);
        for (int i = 0; i < 3; i++)
            fields[i] = platCreateWindow(0, kClassEdit, "", kWsChild | kWsVisible | kWsBorder, 30, 5 + 26 * i, 100,
                                         22, gStandInBox, 3 + i, nullptr);
        gCoordinateInputBoxSlot = [] { return gStandInBox; };
        curves = gCurveCount;
        strikeInView(kVkTab);
    });
    step([&] {
        EXPECT_EQ(platGetFocus(), fields[0]);
        platHeadlessTypeText("10");
        platHeadlessKeyStroke(kVkTab);
    });
    step([&] {
        EXPECT_EQ(platGetFocus(), fields[1]);
        platHeadlessTypeText("20");
        platHeadlessKeyStroke(kVkTab);
    });
    step([&] {
        EXPECT_EQ(platGetFocus(), fields[2]);
        platHeadlessTypeText("0");
        platHeadlessKeyStroke(kVkTab);
    });
    step([&] {
        EXPECT_EQ(platGetFocus(), fields[0]); // wraps to the first
        platHeadlessKeyStroke(kVkReturn);
    });
    step([&] {
        EXPECT_EQ(gDefiningPointCount, 1);
        EXPECT_EQ(gInputPoint[0], 10.0);
        EXPECT_EQ(gInputPoint[1], 20.0);
        // A text that is no number leaves its coordinate as it was.
        typeInto(fields[0], "30");
    });
    step([&] { typeInto(fields[1], "abc"); });
    step([] { platHeadlessKeyStroke(kVkReturn); });
    step([&] {
        ASSERT_EQ(gCurveCount, curves + 1);
        const CurveRecord* line = gCurveTable[gCurveCount - 1];
        EXPECT_EQ(line->startPoint->pos[0], 10.0);
        EXPECT_EQ(line->startPoint->pos[1], 20.0);
        EXPECT_EQ(line->endPoint->pos[0], 30.0);
        EXPECT_EQ(line->endPoint->pos[1], 20.0);
        platDestroyWindow(gStandInBox);
        gStandInBox = kNoWindow;
        gCoordinateInputBoxSlot = nullptr;
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
}

// Home, End, Left and Right in curve selection step the picked curve and the palette
// number, wrapping at both ends; with Shift held the first step after a turn picks the
// same curve again. Up and Down are taken and change nothing.
TEST_F(ProgramKeysTest, ArrowsHomeAndEndStepTheSelectionAndThePaletteNumber)
{
    struct Press {
        int key;
        bool shift;
        int expected; // the curve number picked after the key; 0: the last curve
    };
    const std::vector<Press> presses = {
        {kVkHome, false, 1}, {kVkRight, false, 2}, {kVkRight, false, 3}, {kVkLeft, false, 2},
        {kVkLeft, false, 1}, {kVkLeft, false, 0},  {kVkRight, false, 1}, {kVkEnd, false, 0},
        {kVkHome, false, 1}, {kVkRight, true, 2},  {kVkRight, true, 3},  {kVkLeft, true, 3},
        {kVkLeft, true, 2},  {kVkUp, false, 2},    {kVkDown, false, 2},
    };
    // Two more lines beside the model's two curves.
    step([] { pressPaletteButton(kEditModeDrawLine); });
    step([] { clickInView(304, 420); });
    step([] { clickInView(496, 420); });
    step([] { clickInView(304, 460); });
    step([] { clickInView(496, 460); });
    step([] { pressPaletteButton(kEditModeSelectCurve); });
    for (size_t k = 0; k < presses.size(); k++) {
        const Press& press = presses[k];
        step([press] {
            ASSERT_EQ(gEditMode, kEditModeSelectCurve);
            platSetFocus(gMainViewWindow);
            if (press.shift)
                platHeadlessKeyPress(kVkShift);
            platHeadlessKeyStroke(press.key);
            if (press.shift)
                platHeadlessKeyRelease(kVkShift);
        });
        step([press, k] {
            ASSERT_GE(gCurveCount, 4);
            int expected = press.expected == 0 ? gCurveCount : press.expected;
            EXPECT_EQ((int)gTypedObjectNumber, expected) << "press " << k;
            EXPECT_EQ(std::atoi(textOf(paletteField(0)).c_str()), expected) << "press " << k;
            if (press.shift || press.key == kVkUp || press.key == kVkDown)
                return; // Shift adds to the selection (or takes a curve picked again out)
            EXPECT_EQ(gCurveTable[expected - 1]->selected, 1) << "press " << k;
            int selected = 0;
            for (int c = 0; c < gCurveCount; c++)
                selected += gCurveTable[c]->selected == 1;
            EXPECT_EQ(selected, 1) << "press " << k;
        });
    }
    runProgram(dataModel("good_with_curves.vnx").c_str());
}

// The function keys: F1 to F11 give their number to the mode (the grid subdivision in the
// drawing modes, the division count of the selected curves in curve selection); F1 clears
// the subdivision option and the others set it; F12 writes the view as the model's next
// numbered bitmap.
TEST_F(ProgramKeysTest, FunctionKeysRunTheirCommands)
{
    struct Case {
        int16_t mode;
        int key;
        int subdivisions; // the grid subdivisions after the key (drawing modes), else -1
        int curveNodes;   // the nodes of the selected curve after it (curve selection), else -1
        uint8_t subdivisionOn;
    };
    const std::vector<Case> cases = {
        {kEditModeDrawLine, kVkF1 + 4, 5, -1, 1},  {kEditModeDrawLine, kVkF1 + 10, 11, -1, 1},
        {kEditModeDrawLine, kVkF1, 1, -1, 0},      {kEditModeSelectCurve, kVkF1 + 2, -1, 4, 1},
        {kEditModeSelectCurve, kVkF1 + 6, -1, 8, 1}, {kEditModeSelectCurve, kVkF1, -1, 2, 0},
    };
    for (const Case& c : cases) {
        step([c] { pressPaletteButton(c.mode); });
        if (c.mode == kEditModeSelectCurve)
            step([] { strikeInView(kVkHome); });
        step([c] { strikeInView(c.key); });
        step([c] {
            EXPECT_EQ(gGridSubdivisionOn, c.subdivisionOn) << "key " << c.key;
            if (c.subdivisions >= 0) {
                EXPECT_EQ(gGridSubdivisions, c.subdivisions) << "key " << c.key;
            }
            if (c.curveNodes >= 0) {
                EXPECT_EQ(gCurveTable[0]->nodeCount, c.curveNodes) << "key " << c.key;
            }
        });
    }
    // F12 twice: good_with_curves1.BMP and good_with_curves2.BMP, the view's picture.
    step([] { strikeInView(kVkF12); });
    step([] { strikeInView(kVkF12); });
    step([] {
        EXPECT_EQ(gSnapshotCount, 2);
        EXPECT_EQ(gGridSubdivisionOn, 1);
        for (const char* name : {"good_with_curves1.BMP", "good_with_curves2.BMP"}) {
            FileSpec spec;
            fileSpecInCurrentFolder(name, &spec);
            PlatImage image = {};
            ASSERT_TRUE(platReadBmpFile(spec.path, &image)) << spec.path;
            PlatRect client = {0, 0, 0, 0};
            platGetClientRect(gMainViewWindow, &client);
            EXPECT_EQ(image.width, client.right - client.left);
            EXPECT_EQ(image.height, client.bottom - client.top);
            // The picture is the view's: a pixel of the drawn curves matches.
            int same = 0, drawn = 0;
            for (int32_t y = 0; y < image.height; y += 3)
                for (int32_t x = 0; x < image.width; x += 3) {
                    uint32_t pixel = 0;
                    platGetImagePixel(&image, x, y, &pixel);
                    uint32_t view = viewPixel(x + client.left, y + client.top);
                    if (view != 0xFFFFFF) {
                        drawn++;
                        same += (pixel & 0xFFFFFF) == view;
                    }
                }
            EXPECT_GT(drawn, 0);
            EXPECT_EQ(same, drawn);
            platFreeImage(&image);
            releaseFileSpec(&spec);
        }
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
}

// Escape plays the transition from custom view 1 to view 2 and ends on view 2; with the
// views not set it says so and turns nothing.
TEST_F(ProgramKeysTest, EscapePlaysTheViewTransition)
{
    double angle = 0.0;
    step([] { strikeInView(kVkEscape); });
    step([&] {
        EXPECT_EQ(notices().back(), "Set view 1 and 2 before creating the transition frames.");
        angle = gViewAngles[1];
        setCustomViewCommand(1);
        gViewAngles[1] = angle + 40.0;
        anglesToRotationMatrix(gViewAngles, gViewRotation);
        setCustomViewCommand(2);
        gViewAngles[1] = angle;
        anglesToRotationMatrix(gViewAngles, gViewRotation);
        strikeInView(kVkEscape);
    });
    step([&] { EXPECT_EQ(gViewAngles[1], angle + 40.0); });
    runProgram(dataModel("good_with_curves.vnx").c_str());
}

// Ctrl over a section picture (display scopes 2 to 4) switches the three section options
// and redraws; elsewhere it changes nothing. Shift, Caps Lock and Num Lock without member
// diagrams shown change nothing.
TEST_F(ProgramKeysTest, CtrlSwitchesTheSectionOptionsAndShiftNeedsDiagrams)
{
    struct Case {
        int16_t scope;
        int key;
        uint8_t optionsAfter;     // each section option after the key (all start at 0)
        uint8_t diagramValuesAfter;
    };
    const std::vector<Case> cases = {
        {2, kVkControl, 1, 0}, {3, kVkControl, 1, 0}, {4, kVkControl, 1, 0}, {0, kVkControl, 0, 0},
        {5, kVkControl, 0, 0}, {2, kVkShift, 0, 0},   {2, kVkCapital, 0, 0}, {2, kVkNumLock, 0, 0},
    };
    for (const Case& c : cases) {
        step([c] {
            for (uint8_t& option : gSectionDisplayOptions)
                option = 0;
            gShowDiagramValues = 0;
            gDisplayScope = c.scope;
            strikeInView(c.key);
        });
        step([c] {
            for (uint8_t option : gSectionDisplayOptions)
                EXPECT_EQ(option, c.optionsAfter) << "scope " << c.scope << " key " << c.key;
            EXPECT_EQ(gShowDiagramValues, c.diagramValuesAfter) << "key " << c.key;
            EXPECT_FALSE(anyDiagramKindShown());
        });
    }
    step([] { gDisplayScope = 0; });
    runProgram(dataModel("good_with_curves.vnx").c_str());
}

// View > Show Number in node selection with nothing selected numbers the nodes of the shown
// curves in blue over each node; in curve selection the curves in red at their middle; the
// item then reads "Hide Number" and a second choice takes the numbers away. Outside the
// selection tools it says "Press one of the selection tools first!".
TEST_F(ProgramKeysTest, ShowNumberDrawsTheNumbersOfTheSelectionTool)
{
    int32_t nodePoint[2] = {0, 0}, curvePoint[2] = {0, 0};
    step([] { pressPaletteButton(36); }); // fit the model to the view
    step([] { ASSERT_TRUE(chooseMenuItem(kMenuView, 12)); });
    step([] {
        EXPECT_EQ(notices().back(), "Press one of the selection tools first!");
        EXPECT_EQ(gShowNumbers, 0);
        pressPaletteButton(kEditModeSelectCurve);
    });
    step([] { strikeInView(kVkHome); });
    step([] { strikeInView(kVkF1 + 2); }); // curve 1 in three: nodes to number
    step([] { strikeInView(kVkEscape); });
    step([] { pressPaletteButton(kEditModeSelectNode); });
    step([&] {
        EXPECT_EQ(pixelsOfColour(kNodeNumberBlue), 0);
        ASSERT_TRUE(chooseMenuItem(kMenuView, 12));
    });
    step([&] {
        EXPECT_EQ(gShowNumbers, 1);
        EXPECT_STREQ(menuItem(kMenuView, 12).text, "Hide Number");
        // A blue number just below and around every node of the divided curve.
        for (int k = 0; k < gCurveTable[0]->nodeCount; k++) {
            clientPointOf(gCurveTable[0]->nodes[k]->pos, nodePoint);
            EXPECT_GT(pixelsNear(nodePoint[0], nodePoint[1] + 4, 8, kNodeNumberBlue), 0) << "node " << k;
        }
        savePicture("keys_node_numbers");
        ASSERT_TRUE(chooseMenuItem(kMenuView, 12)); // Hide Number
    });
    step([] {
        EXPECT_EQ(gShowNumbers, 0);
        EXPECT_EQ(pixelsOfColour(kNodeNumberBlue), 0);
        EXPECT_STREQ(menuItem(kMenuView, 12).text, "Show Number");
        pressPaletteButton(kEditModeSelectCurve);
    });
    step([] { ASSERT_TRUE(chooseMenuItem(kMenuView, 12)); });
    step([&] {
        EXPECT_EQ(gShowNumbers, 1);
        EXPECT_EQ(pixelsOfColour(kNodeNumberBlue), 0);
        double middle[3] = {0, 0, 0};
        for (int c = 0; c < gCurveCount; c++) {
            getCurveMidpoint(gCurveTable[c], middle);
            clientPointOf(middle, curvePoint);
            EXPECT_GT(pixelsNear(curvePoint[0], curvePoint[1] + 4, 8, kObjectNumberRed), 0) << "curve " << c;
        }
        savePicture("keys_curve_numbers");
        strikeInView(kVkEnd); // the last curve alone: its number alone is drawn again
    });
    step([&] {
        double middle[3] = {0, 0, 0};
        for (int c = 0; c < gCurveCount; c++) {
            getCurveMidpoint(gCurveTable[c], middle);
            clientPointOf(middle, curvePoint);
            int red = pixelsNear(curvePoint[0], curvePoint[1] + 4, 8, kObjectNumberRed);
            if (c == gCurveCount - 1)
                EXPECT_GT(red, 0) << "curve " << c;
            else
                EXPECT_EQ(red, 0) << "curve " << c;
        }
        pressPaletteButton(kEditModeDrawLine); // leaving the selection tool hides them
    });
    step([&] {
        EXPECT_EQ(gShowNumbers, 0);
        EXPECT_STREQ(menuItem(kMenuView, 12).text, "Show Number");
        double middle[3] = {0, 0, 0};
        getCurveMidpoint(gCurveTable[gCurveCount - 1], middle);
        clientPointOf(middle, curvePoint);
        EXPECT_EQ(pixelsNear(curvePoint[0], curvePoint[1] + 4, 8, kObjectNumberRed), 0);
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
}

// View > Show Number with Ctrl held in surface element selection numbers the elements
// within their kind, each number in red at the middle of its element; Shut Invisible Node
// is checked by its switch.
TEST_F(ProgramKeysTest, ShowNumberWithCtrlNumbersElementsWithinTheirKind)
{
    SurfaceMeshRecord* quads = nullptr;
    step([&] {
        quads = addQuadMesh(0.0, 0.0, 1.0, 2, 2);
        redrawModelView(-1, 1, 1);
    });
    step([] { pressPaletteButton(36); }); // fit
    step([] { pressPaletteButton(kEditModeSelectSurfaceElement); });
    step([] {
        ASSERT_EQ(gEditMode, kEditModeSelectSurfaceElement);
        platHeadlessKeyPress(kVkControl);
    });
    step([] { ASSERT_TRUE(chooseMenuItem(kMenuView, 12)); });
    step([&] {
        platHeadlessKeyRelease(kVkControl);
        EXPECT_EQ(gShowNumbers, 1);
        EXPECT_EQ(gNumberWithinKind, 1);
        for (int e = 0; e < 4; e++) {
            double middle[3] = {0, 0, 0};
            for (int k = 0; k < 4; k++)
                for (int i = 0; i < 3; i++)
                    middle[i] += quads->elements[e]->nodes[k]->pos[i] / 4.0;
            int32_t point[2];
            clientPointOf(middle, point);
            EXPECT_GT(pixelsNear(point[0], point[1] + 4, 8, kObjectNumberRed), 0) << "element " << e;
        }
        savePicture("keys_element_numbers");
        ASSERT_TRUE(chooseMenuItem(kMenuView, 17)); // Shut Invisible Node
    });
    step([] {
        EXPECT_EQ(gShutInvisibleNodes, 1);
        EXPECT_TRUE(menuItem(kMenuView, 17).checked);
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
}

} // namespace
