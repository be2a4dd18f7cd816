// The coordinate input panel on the palette: fields shown by count and written with
// "%g", empty for a selection with nothing picked, numbers typed by the user read into
// the panel's values, the panel's own writes never read back, and the two pictures.
#include <string>

#include <gtest/gtest.h>

#include "app/coordinate_panels.h"
#include "interaction/edit_mode.h"
#include "platform/edit_control.h"
#include "platform/static_control.h"
#include "platform/window.h"
#include "post/input_panels.h"
#include "shell/tool_palettes.h"
#include "test_tool_palette_support.h"

using palette_test::createTestFrame;
using palette_test::receivedCommands;

namespace {

class CoordinatePanelTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        ASSERT_NE(createTestFrame(), kNoWindow);
    }

    void createPalette(int16_t edition = kEditionGeneral)
    {
        gEditionCode = edition;
        ASSERT_EQ(createMainToolPalette(), 1);
    }

    static WindowHandle field(int32_t id) { return platGetDlgItem(gToolPaletteWindow, id); }

    static std::string fieldText(int32_t id)
    {
        char text[64] = "";
        platGetWindowText(field(id), text, sizeof text);
        return text;
    }

    // Clicks into the field and types the text as the user would.
    static void typeInto(int32_t id, const char* text)
    {
        platHeadlessClickOn(field(id), 5, 5, kButtonLeft);
        platHeadlessAdvanceClock(100);
        platHeadlessDispatchPending(100); // the field has the focus before the keys come
        platSendMessage(field(id), kEmSetSel, 0, -1);
        platHeadlessTypeText(text);
        platHeadlessAdvanceClock(1000);
        platHeadlessDispatchPending(1000);
    }
};

} // namespace

TEST_F(CoordinatePanelTest, FieldsFollowTheCountAndShowTheValues)
{
    createPalette();
    double values[3] = {1.5, -2, 1e-7};
    gInputPanelValues = values;
    gInputFieldCount = 2;
    refreshInputPanels();
    EXPECT_EQ(fieldText(61), "1.5");
    EXPECT_EQ(fieldText(62), "-2");
    EXPECT_EQ(fieldText(63), ""); // only two values are written
    EXPECT_TRUE(platIsWindowVisible(field(62)));
    EXPECT_FALSE(platIsWindowVisible(field(63)));

    gInputFieldCount = 3;
    refreshInputPanels();
    EXPECT_TRUE(platIsWindowVisible(field(63)));
    EXPECT_EQ(fieldText(63), "1e-07");

    resetInputPanels();
    EXPECT_EQ(gInputFieldCount, 0);
    EXPECT_EQ(gInputPanelFramePicture, gDefaultFramePicture);
    EXPECT_EQ(gInputPanelModePicture, gDefaultReferencePicture);
    for (int32_t id = 61; id <= 63; id++)
        EXPECT_FALSE(platIsWindowVisible(field(id))) << id;
}

TEST_F(CoordinatePanelTest, ASelectionWithNothingPickedShowsEmptyFields)
{
    createPalette();
    gInputPanelValues = &gTypedObjectNumber;
    gInputFieldCount = 1;
    gTypedObjectNumber = 12;
    refreshCoordinateValues();
    EXPECT_EQ(fieldText(61), "12");
    gTypedObjectNumber = 0;
    refreshCoordinateValues();
    EXPECT_EQ(fieldText(61), "");

    showNumberInFirstField(7);
    showNumberInSecondField(8);
    EXPECT_EQ(fieldText(61), "7");
    EXPECT_EQ(fieldText(62), "8");
    showNumberInFirstField(-1);
    EXPECT_EQ(fieldText(61), "");
}

TEST_F(CoordinatePanelTest, TypedNumbersReachTheValuesAndTheFrame)
{
    createPalette();
    double values[3] = {0, 0, 0};
    gInputPanelValues = values;
    gInputFieldCount = 3;
    refreshInputPanels();
    receivedCommands().clear();

    typeInto(62, "2.5");
    EXPECT_EQ(fieldText(62), "2.5");
    EXPECT_EQ(values[1], 2.5);
    EXPECT_EQ(values[0], 0);
    bool frameHeard = false;
    for (const auto& command : receivedCommands())
        frameHeard |= command.id == 62;
    EXPECT_TRUE(frameHeard); // the palette commands see the field's notifications

    // A value out of range leaves the last readable one.
    typeInto(61, "5e99");
    EXPECT_EQ(values[0], 5e9);
}

TEST_F(CoordinatePanelTest, ThePanelsOwnWritesAreNotReadBack)
{
    createPalette();
    double values[3] = {1.23456789, 2, 3};
    gInputPanelValues = values;
    gInputFieldCount = 3;
    refreshInputPanels();
    EXPECT_EQ(fieldText(61), "1.23457");
    EXPECT_EQ(values[0], 1.23456789);
}

TEST_F(CoordinatePanelTest, TheSecondFieldNeverWritesPastThePickedNumber)
{
    createPalette();
    gInputPanelValues = &gTypedObjectNumber;
    gInputFieldCount = 2;
    refreshCoordinatePanel();
    gQuietUpdate = 1;
    platSetWindowText(field(62), "4");
    gQuietUpdate = 0;
    EXPECT_EQ(storeCoordinateFieldEntry(62), 0);
    platSetWindowText(field(61), "4");
    EXPECT_EQ(gTypedObjectNumber, 4);
}

TEST_F(CoordinatePanelTest, ReferencePictureSwitchesOnlyOnTheDrawingPlane)
{
    createPalette();
    installEditModeService(kSelectViewFrameForMode, nullptr); // the panel on its own, no view frames
    gInputPanelFramePicture = inputPanelPicture(801); // the drawing plane's frame
    refreshCoordinatePanel();

    gEditMode = 10; // selection: the frame is reselected, the reference stays
    toggleCoordinateReference();
    EXPECT_EQ(gRelativeCoordinates, 0);

    gEditMode = 1;
    toggleCoordinateReference();
    EXPECT_EQ(gRelativeCoordinates, 1);
    EXPECT_EQ(gInputPanelFramePicture, 0u); // selected anew

    gInputPanelFramePicture = inputPanelPicture(802);
    refreshCoordinatePanel();
    toggleCoordinateReference();
    EXPECT_EQ(gRelativeCoordinates, 1);
}

TEST_F(CoordinatePanelTest, PictureClicksReachTheFrameOnTheStandardPalette)
{
    createPalette();
    resetInputPanels();
    receivedCommands().clear();
    platHeadlessClickOn(platGetDlgItem(gToolPaletteWindow, 65), 3, 3, kButtonLeft);
    platHeadlessAdvanceClock(100);
    platHeadlessDispatchPending(100);
    ASSERT_FALSE(receivedCommands().empty());
    EXPECT_EQ(receivedCommands().back().id, 65);
}
