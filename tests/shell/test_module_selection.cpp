// The Module Selection dialog answered as a user would: the pictures light up as the
// pointer comes near them (one at a time, none in the gap), a click on the geotechnical
// picture chooses that module, anything else the general module; and the edition
// predicates with the adjustment made after a model is read.
#include <gtest/gtest.h>

#include "app/documents.h"
#include "core/defaults.h"
#include "platform/dialog.h"
#include "platform/platform.h"
#include "platform/static_control.h"
#include "shell/module_selection.h"
#include "shell/shell.h"
#include "shell/window_ops.h"
#include "support/headless_fixture.h"

namespace {

// What the user did and saw inside the dialog.
struct Visit {
    int32_t command = 1;                      // control clicked at the end
    intptr_t pictures[4][2] = {};             // the pictures of controls 1 and 2 after each move
    PlatRect areas[2] = {};                   // control rectangles in dialog coordinates
    char title[64] = "";                      // the dialog's caption
};

// Moves the pointer to a dialog point and records the two pictures shown.
void moveTo(WindowHandle dialog, int32_t x, int32_t y, intptr_t* pictures)
{
    platSendMessage(dialog, kMsgMouseMove, 0, platMakeLParam(x, y));
    pictures[0] = platSendDlgItemMessage(dialog, 1, kStmGetImage, kImageBitmap, 0);
    pictures[1] = platSendDlgItemMessage(dialog, 2, kStmGetImage, kImageBitmap, 0);
}

void visitModuleDialog(PlatModalLoop* loop, void* context)
{
    Visit* visit = static_cast<Visit*>(context);
    WindowHandle dialog = loop->window;
    platGetWindowText(dialog, visit->title, sizeof(visit->title));
    getDialogItemRectInDialog(dialog, 1, &visit->areas[0]);
    getDialogItemRectInDialog(dialog, 2, &visit->areas[1]);
    const PlatRect& geo = visit->areas[0];
    const PlatRect& gen = visit->areas[1];
    moveTo(dialog, geo.left + 5, geo.top + 5, visit->pictures[0]);      // over the geotechnical picture
    moveTo(dialog, gen.left - 10, gen.bottom + 20, visit->pictures[1]); // the general area's corner, edge included
    moveTo(dialog, 0, 0, visit->pictures[2]);                           // outside both areas
    moveTo(dialog, geo.right + 10, geo.bottom + 20, visit->pictures[3]); // back at the geotechnical corner
    platSendMessage(dialog, kMsgCommand, (uintptr_t)visit->command, 0);
}

class ModuleSelectionTest : public HeadlessTest {
protected:
    void runWith(Visit* visit)
    {
        platHeadlessAddModalHandler(kModalDialog, kModuleSelectionDialog, nullptr, visitModuleDialog,
                                    visit, 1);
        runModuleSelectionDialog();
    }
};

} // namespace

TEST_F(ModuleSelectionTest, HoverLightsOnePictureAndTheGeotechPictureChoosesIt)
{
    gEditionCode = kEditionGeneral;
    Visit visit;
    visit.command = 1;
    runWith(&visit);
    EXPECT_EQ(gEditionCode, kEditionGeotechnical);
    EXPECT_STREQ(visit.title, "Module Selection");
    ASSERT_EQ(platHeadlessModalCount(), 1);
    PlatModalRecord record;
    platHeadlessGetModalRecord(0, &record);
    EXPECT_EQ(record.result, 1);

    // Each move shows exactly the expected pictures: the lit one differs from the normal
    // one of the same control, and the normal pictures come back.
    intptr_t (&p)[4][2] = visit.pictures;
    EXPECT_NE(p[0][0], 0);
    EXPECT_NE(p[0][1], 0);
    EXPECT_NE(p[1][0], p[0][0]); // geotech back to normal ...
    EXPECT_NE(p[1][1], p[0][1]); // ... general lit
    EXPECT_EQ(p[2][0], p[1][0]); // in the gap: neither lit
    EXPECT_EQ(p[2][1], p[0][1]);
    EXPECT_EQ(p[3][0], p[0][0]); // geotech lit again
    EXPECT_EQ(p[3][1], p[0][1]);
}

TEST_F(ModuleSelectionTest, AnyOtherCommandChoosesTheGeneralModule)
{
    const int32_t commands[] = {2, 7}; // the general picture, or any other command
    for (int32_t command : commands) {
        gEditionCode = kEditionGeotechnical;
        Visit visit;
        visit.command = command;
        runWith(&visit);
        EXPECT_EQ(gEditionCode, kEditionGeneral) << command;
    }
}

TEST_F(ModuleSelectionTest, ChoosingTheCurrentModuleKeepsIt)
{
    gEditionCode = kEditionGeneral;
    Visit visit;
    visit.command = 2;
    runWith(&visit);
    EXPECT_EQ(gEditionCode, kEditionGeneral);
}

TEST(Edition, PredicatesAnswerTheirCodeOnly)
{
    struct Case {
        int16_t code;
        bool general, fluid, generalOrFluid, flow, geotech, prePost, greenhouse, unset;
    };
    const Case cases[] = {
        {kEditionGeneral, true, false, true, false, false, false, false, false},
        {kEditionFluid, false, true, true, false, false, false, false, false},
        {kEditionUnsaturatedFlow, false, false, false, true, false, false, false, false},
        {kEditionGeotechnical, false, false, false, false, true, false, false, false},
        {kEditionProcessorOnly, false, false, false, false, false, true, false, false},
        {kEditionGreenhouse, false, false, false, false, false, false, true, false},
        {kEditionUnset, false, false, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        gEditionCode = c.code;
        EXPECT_EQ(isGeneralEdition(), c.general) << c.code;
        EXPECT_EQ(isFluidEdition(), c.fluid) << c.code;
        EXPECT_EQ(isGeneralOrFluidEdition(), c.generalOrFluid) << c.code;
        EXPECT_EQ(isUnsaturatedFlowEdition(), c.flow) << c.code;
        EXPECT_EQ(isGeotechnicalEdition(), c.geotech) << c.code;
        EXPECT_EQ(isPreAndPostEdition(), c.prePost) << c.code;
        EXPECT_EQ(isGreenhouseEdition(), c.greenhouse) << c.code;
        EXPECT_EQ(isUnsetEdition(), c.unset) << c.code;
        EXPECT_EQ(gEditionCode, c.code);
    }
    resetEditionCode();
    EXPECT_EQ(gEditionCode, kEditionGeneral);
}

TEST(Edition, ModelReadIntoTheFlowModuleDropsItsStages)
{
    gEditionCode = kEditionGeneral;
    gMultiStageOn = 1;
    gStageCount = 4;
    applyEditionAfterModelRead();
    EXPECT_EQ(gMultiStageOn, 1);
    EXPECT_EQ(gStageCount, 4);
    gEditionCode = kEditionUnsaturatedFlow;
    applyEditionAfterModelRead();
    EXPECT_EQ(gMultiStageOn, 0);
    EXPECT_EQ(gStageCount, 0);
}
