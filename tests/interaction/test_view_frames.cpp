// The palette's coordinate panel following the edit mode: entering each mode shows the
// stated title and labels, the stated number of fields and the values behind them; a mode
// shown already is left alone, the parallel planes are set up every time, the selection
// modes start from no picked object, and a plane model shows fewer fields.
#include <gtest/gtest.h>

#include <string>

#include "../shell/test_tool_palette_support.h"
#include "app/coordinate_panels.h"
#include "core/defaults.h"
#include "geometry/drawing_modes.h"
#include "geometry/grid.h"
#include "app/view_frames.h"
#include "interaction/edit_mode.h"
#include "mesh/mesh_menu.h"
#include "platform/window.h"
#include "post/input_panels.h"
#include "shell/tool_palettes.h"
#include "view/view_state.h"

namespace {

class ViewFrameTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        ASSERT_NE(palette_test::createTestFrame(), kNoWindow);
        ASSERT_EQ(createMainToolPalette(), 1);
        gModelDimension = 3;
        static double angles[3] = {10, 20, 30};
        gViewAngles = angles;
    }

    static bool fieldShown(int32_t id)
    {
        return platIsWindowVisible(platGetDlgItem(gToolPaletteWindow, id));
    }
};

struct FrameCase {
    int16_t mode;      // edit mode code
    int32_t title;     // title picture
    int32_t label;     // label picture
    int16_t count;     // fields shown
    double* values;    // record behind them
};

TEST_F(ViewFrameTest, EachModeShowsItsFrame)
{
    const FrameCase cases[] = {
        {1, 801, 851, 3, gInputPoint},
        {-51, 801, 851, 3, gInputPoint},
        {10, 810, 860, 1, &gTypedObjectNumber},
        {11, 812, 860, 1, &gTypedObjectNumber},
        {91, 812, 860, 1, &gTypedObjectNumber},
        {12, 819, 860, 1, &gTypedObjectNumber},
        {13, 820, 860, 1, &gTypedObjectNumber},
        {14, 813, 860, 1, &gTypedObjectNumber},
        {15, 814, 860, 1, &gTypedObjectNumber},
        {17, 811, 860, 2, gPickedElementNumbers},
        {21, 816, 859, 1, &gContourLevelValue},
        {22, 805, 851, 3, gMoveDistance},
        {23, 817, 852, 3, gObjectAngles},
        {24, 818, 853, 3, gObjectScales},
        {25, 815, 855, 1, &gParallelPlanePosition},
        {26, 808, 851, 3, gCrossPoint},
        {28, 802, 851, 3, gGridOrigin},
        {38, 803, 852, 3, gViewAngles},
        {39, 806, 859, 1, &gZoomFactor},
        {317, 809, 854, 2, gPierceLineRatios},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.mode);
        setCoordinatePanelForMode(c.mode);
        EXPECT_EQ(gInputPanelFramePicture, inputPanelPicture(c.title));
        EXPECT_EQ(gInputPanelModePicture, inputPanelPicture(c.label));
        EXPECT_EQ(gInputFieldCount, c.count);
        EXPECT_EQ(gInputPanelValues, c.values);
        for (int32_t i = 0; i < 3; i++)
            EXPECT_EQ(fieldShown(kInputFieldFirst + i), i < c.count) << i;
    }
}

TEST_F(ViewFrameTest, EnteringASelectionModeThroughTheMachine)
{
    ASSERT_EQ(setEditMode(10), 1);
    EXPECT_EQ(gInputPanelFramePicture, inputPanelPicture(810));
    // A number typed into the field stays when the mode's frame is asked for again.
    gTypedObjectNumber = 4;
    setCoordinatePanelForMode(10);
    EXPECT_EQ(gTypedObjectNumber, 4);
    // Another mode and back starts again from no object.
    ASSERT_EQ(setEditMode(11), 1);
    ASSERT_EQ(setEditMode(10), 1);
    EXPECT_EQ(gTypedObjectNumber, 0);
    // The element modes show both numbers.
    ASSERT_EQ(setEditMode(16), 1);
    EXPECT_EQ(gInputFieldCount, 2);
    EXPECT_TRUE(fieldShown(kInputFieldFirst + 1));
}

TEST_F(ViewFrameTest, InputStylesAndSettingsChooseLabelsAndRecords)
{
    // Relative input on a construction plane.
    gRelativeCoordinates = 1;
    gConstructionPlaneActive = 1;
    setCoordinatePanelForMode(3);
    EXPECT_EQ(gInputPanelModePicture, inputPanelPicture(863));
    EXPECT_EQ(gInputPanelValues, gInputDelta);
    setCoordinatePanelForMode(29);
    EXPECT_EQ(gInputPanelModePicture, inputPanelPicture(863));
    gRelativeCoordinates = 0;
    gInputPanelFramePicture = 0; // what the relative-input switch does
    setCoordinatePanelForMode(3);
    EXPECT_EQ(gInputPanelModePicture, inputPanelPicture(862));
    EXPECT_EQ(gInputPanelValues, gInputPlanePoint);
    setCoordinatePanelForMode(26);
    EXPECT_EQ(gInputPanelValues, gInputPlanePoint);
    gConstructionPlaneActive = 0;
    // Cross point as ratios; a frame shown already is kept until another mode is shown.
    gCrossPointInCoordinates = 0;
    setCoordinatePanelForMode(26);
    EXPECT_EQ(gInputPanelValues, gInputPlanePoint);
    setCoordinatePanelForMode(39);
    setCoordinatePanelForMode(26);
    EXPECT_EQ(gInputPanelValues, gCrossPointRatios);
    // The parallel planes are set up again on every call, following their settings.
    setCoordinatePanelForMode(25);
    gParallelPlaneAxis = 2;
    setCoordinatePanelForMode(25);
    EXPECT_EQ(gInputPanelModePicture, inputPanelPicture(857));
    gParallelPlanesAlongAxis = 0;
    setCoordinatePanelForMode(25);
    EXPECT_EQ(gInputPanelModePicture, inputPanelPicture(858));
    EXPECT_EQ(gInputPanelValues, &gParallelPlaneRadius);
}

TEST_F(ViewFrameTest, ClippingPlaneWithoutSliceHidesTheFields)
{
    setCoordinatePanelForMode(39);
    GdiHandle label = gInputPanelModePicture;
    gSlicePlaneSet = 0;
    setCoordinatePanelForMode(27);
    EXPECT_EQ(gInputFieldCount, 0);
    EXPECT_EQ(gInputPanelFramePicture, gDefaultFramePicture);
    EXPECT_EQ(gInputPanelModePicture, label);
    EXPECT_FALSE(fieldShown(kInputFieldFirst));
    gSlicePlaneSet = 1;
    setCoordinatePanelForMode(27);
    EXPECT_EQ(gInputPanelFramePicture, inputPanelPicture(807));
    EXPECT_EQ(gInputFieldCount, 1);
}

TEST_F(ViewFrameTest, PlaneModelsShowTwoCoordinates)
{
    gModelDimension = 2;
    setCoordinatePanelForMode(2);
    EXPECT_EQ(gInputFieldCount, 2);
    setCoordinatePanelForMode(10);
    EXPECT_EQ(gInputFieldCount, 1);
    setCoordinatePanelForMode(18);
    EXPECT_EQ(gInputFieldCount, 2);
    // A mode without a frame keeps the last one.
    setCoordinatePanelForMode(80);
    EXPECT_EQ(gInputPanelFramePicture, inputPanelPicture(811));
}

} // namespace

namespace {

TEST_F(ViewFrameTest, ReferencePictureSwitchesToRelativeInput)
{
    gEditMode = 1;
    setCoordinatePanelForMode(1);
    toggleCoordinateReference();
    EXPECT_EQ(gRelativeCoordinates, 1);
    EXPECT_EQ(gInputPanelModePicture, inputPanelPicture(861));
    EXPECT_EQ(gInputPanelValues, gInputDelta);
    toggleCoordinateReference();
    EXPECT_EQ(gRelativeCoordinates, 0);
    EXPECT_EQ(gInputPanelModePicture, inputPanelPicture(851));
    EXPECT_EQ(gInputPanelValues, gInputPoint);
}

} // namespace

namespace {

TEST_F(ViewFrameTest, NumberFieldsStayBlankUntilAnObjectIsPicked)
{
    auto text = [](int32_t id) {
        char buffer[64] = "";
        platGetWindowText(platGetDlgItem(gToolPaletteWindow, id), buffer, sizeof buffer);
        return std::string(buffer);
    };
    setCoordinatePanelForMode(17);
    EXPECT_EQ(text(kInputFieldFirst), "");
    EXPECT_EQ(text(kInputFieldFirst + 1), "");
    gPickedElementNumbers[0] = 3;
    gPickedElementNumbers[1] = 12;
    refreshInputPanelValues();
    EXPECT_EQ(text(kInputFieldFirst), "3");
    EXPECT_EQ(text(kInputFieldFirst + 1), "12");
    setCoordinatePanelForMode(10);
    EXPECT_EQ(text(kInputFieldFirst), "");
}

} // namespace
