// The model view of the running program, as a user meets it: a model named on the command
// line is drawn where its curves are, the palette is alive, the line tool makes a line from
// two clicks on the drawing grid, and a click that follows a mouse move at once is not lost.
#include <cstdlib>
#include <string>

#include "app/model_file_commands.h"
#include "core/tables.h"
#include "geometry/drawing_modes.h"
#include "interaction/edit_mode.h"
#include "platform/files.h"
#include "shell/tool_palettes.h"
#include "support/program_fixture.h"
#include "view/projection.h"

namespace {

// True when some pixel within `radius` of the client point of the main view is drawn.
bool drawnNear(const int32_t point[2], int radius = 2)
{
    for (int dy = -radius; dy <= radius; dy++)
        for (int dx = -radius; dx <= radius; dx++)
            if (ProgramTest::viewPixelAt(point[0] + dx, point[1] + dy) != 0xFFFFFF)
                return true;
    return false;
}

// The client point of the main view where a model point is drawn.
void clientPointOf(const double model[3], int32_t out[2])
{
    projectPointToWindow(model, out);
}

class ProgramViewTest : public ProgramTest {};

} // namespace

TEST_F(ProgramViewTest, CommandLineModelIsDrawnAndThePaletteIsAlive)
{
    int drawn = 0;
    bool endsDrawn = true;
    int linePicture = 0, curves = 0;
    step([&] {
        curves = gCurveCount;
        drawn = countDrawnViewPixels();
        for (int i = 0; i < gCurveCount; i++) {
            int32_t at[2];
            clientPointOf(gCurveTable[i]->startPoint->pos, at);
            endsDrawn = endsDrawn && drawnNear(at);
            clientPointOf(gCurveTable[i]->endPoint->pos, at);
            endsDrawn = endsDrawn && drawnNear(at);
        }
        linePicture = getToolButtonPicture(kEditModeDrawLine);
        savePicture("command_line_model");
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(curves, 2);
    EXPECT_GT(drawn, 50);
    EXPECT_TRUE(endsDrawn);
    EXPECT_EQ(linePicture, kToolPictureNormal); // enabled, not the greyed picture
}

TEST_F(ProgramViewTest, TwoClicksOfTheLineToolMakeALineOnTheGrid)
{
    std::string copy = std::string(platGetHomeFolder()) + "/lines.vnx";
    ASSERT_TRUE(platCopyFile(dataModel("good_with_curves.vnx").c_str(), copy.c_str(), false));
    const int32_t first[2] = {304, 304}, second[2] = {496, 400};
    int curvesAfterFirstClick = -1;
    step([] { platPostMessage(gFrameWindow, kMsgCommand, (uintptr_t)kEditModeDrawLine, 0); });
    step([&] {
        EXPECT_EQ(gEditMode, kEditModeDrawLine);
        clickInView(first[0], first[1]);
    });
    step([&] {
        curvesAfterFirstClick = gCurveCount;
        EXPECT_EQ(gDefiningPointCount, 1);
        // The press comes right behind the mouse move, before the move is handled.
        platHeadlessMouseMoveOn(gMainViewWindow, second[0], second[1]);
        platHeadlessDelay(0);
        platHeadlessMousePress(kButtonLeft);
        platHeadlessMouseRelease(kButtonLeft);
    });
    step([&] {
        savePicture("line_drawn");
        ASSERT_EQ(gCurveCount, 3);
        const CurveRecord* line = gCurveTable[2];
        int32_t start[2], end[2];
        clientPointOf(line->startPoint->pos, start);
        clientPointOf(line->endPoint->pos, end);
        // The points land on the grid node nearest to each click.
        EXPECT_LE(std::abs(start[0] - first[0]), 8);
        EXPECT_LE(std::abs(start[1] - first[1]), 8);
        EXPECT_LE(std::abs(end[0] - second[0]), 8);
        EXPECT_LE(std::abs(end[1] - second[1]), 8);
        int32_t middle[2] = {(start[0] + end[0]) / 2, (start[1] + end[1]) / 2};
        EXPECT_TRUE(drawnNear(middle, 1));
        chooseMenuItem(401, 7); // File > Save
    });
    // The saved file holds the new line: closed and read again.
    step([] { chooseMenuItem(401, 21); }); // File > Close
    int curvesAfterClose = -1, reopenedCurves = -1;
    step([&] {
        curvesAfterClose = gCurveCount;
        openModelFromCommandLine(copy.c_str());
        reopenedCurves = gCurveCount;
    });
    runProgram(copy.c_str());
    EXPECT_EQ(curvesAfterFirstClick, 2);
    EXPECT_EQ(curvesAfterClose, 0);
    EXPECT_EQ(reopenedCurves, 3);
}
