// View > Hide Objects, the greenhouse Hide menu and Help > Update History in the running
// program, as a user meets them: a curve picked in the curve selection mode goes from the
// picture with "Selected Objects" and comes back with "Reverse" or "None"; the submenu's
// items that are in the program are enabled; the update history dialog lists the updates
// newest first. The greenhouse member hiding and the panel predicate are checked on the
// flags they set.
#include <functional>
#include <string>
#include <vector>

#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "greenhouse/greenhouse_display.h"
#include "greenhouse/virtual_trackball_option.h"
#include "model/sets.h"
#include "platform/dialog.h"
#include "platform/list_box.h"
#include "platform/message_box.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "support/program_fixture.h"
#include "view/hide_objects.h"
#include "view/projection.h"
#include "view/update_history.h"

namespace {

const int16_t kHideObjectsMenu = 134;
const int16_t kViewMenu = 404;

// Drawn pixels within `radius` of a client point of the main view.
int drawnNear(const int32_t point[2], int radius = 2)
{
    int count = 0;
    for (int dy = -radius; dy <= radius; dy++)
        for (int dx = -radius; dx <= radius; dx++)
            if (ProgramTest::viewPixelAt(point[0] + dx, point[1] + dy) != 0xFFFFFF)
                count++;
    return count;
}

void clientMiddle(const CurveRecord* curve, int32_t out[2])
{
    int32_t p[2], q[2];
    projectPointToWindow(curve->startPoint->pos, p);
    projectPointToWindow(curve->endPoint->pos, q);
    out[0] = (p[0] + q[0]) / 2;
    out[1] = (p[1] + q[1]) / 2;
}

class ProgramHideObjectsTest : public ProgramTest {};

} // namespace

TEST_F(ProgramHideObjectsTest, SelectedReverseAndNoneFromTheMenu)
{
    struct Seen {
        uint8_t lineShown, arcShown, lineSelected;
        int linePixels;
    };
    std::vector<Seen> seen;
    int32_t lineMiddle[2] = {0, 0};
    std::vector<PlatMenuItemView> items;
    auto look = [&](const char* picture) {
        seen.push_back({gCurveTable[0]->visible, gCurveTable[1]->visible, gCurveTable[0]->selected,
                        drawnNear(lineMiddle)});
        savePicture(picture);
    };
    step([] { pressPaletteButton(36); }); // fit the view to the model
    step([] { pressPaletteButton(11); }); // curve selection
    step([&] {
        clientMiddle(gCurveTable[0], lineMiddle);
        clickInView(lineMiddle[0], lineMiddle[1] + 1);
    });
    step([&] {
        look("hide_1_selected_line");
        for (int p = 1; p <= 14; p++)
            items.push_back(menuItem(kHideObjectsMenu, p));
        EXPECT_TRUE(chooseMenuItem(kHideObjectsMenu, 2)); // Selected Objects
    });
    step([&] {
        look("hide_2_selected_hidden");
        EXPECT_TRUE(chooseMenuItem(kHideObjectsMenu, 4)); // Reverse
    });
    step([&] {
        look("hide_3_reversed");
        EXPECT_TRUE(chooseMenuItem(kHideObjectsMenu, 1)); // None
    });
    step([&] { look("hide_4_none"); });
    runProgram(dataModel("good_with_curves.vnx").c_str());

    ASSERT_EQ(seen.size(), 4u);
    const uint8_t lineShown[4] = {1, 0, 1, 1};
    const uint8_t arcShown[4] = {1, 1, 0, 1};
    const uint8_t lineSelected[4] = {1, 0, 0, 0};
    for (size_t i = 0; i < seen.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].lineShown, lineShown[i]);
        EXPECT_EQ(seen[i].arcShown, arcShown[i]);
        EXPECT_EQ(seen[i].lineSelected, lineSelected[i]);
        EXPECT_EQ(seen[i].linePixels > 0, lineShown[i] == 1); // gone from the picture
    }
    ASSERT_EQ(items.size(), 14u);
    EXPECT_STREQ(items[1].text, "Selected Objects");
    for (int p = 0; p < 4; p++)
        EXPECT_TRUE(items[p].enabled) << p + 1;
    EXPECT_FALSE(items[5].enabled); // "Primitive Surfaces" is not in the program yet
}

TEST_F(ProgramHideObjectsTest, HidingTheRestLeavesTheSelectedCurveDrawn)
{
    uint8_t lineShown = 0, arcShown = 1, lineSelected = 0;
    int32_t lineMiddle[2] = {0, 0};
    int linePixels = 0;
    step([] { pressPaletteButton(36); });
    step([] { pressPaletteButton(11); });
    step([&] {
        clientMiddle(gCurveTable[0], lineMiddle);
        clickInView(lineMiddle[0], lineMiddle[1] + 1);
    });
    step([&] { EXPECT_TRUE(chooseMenuItem(kHideObjectsMenu, 3)); }); // Unselected Objects
    step([&] {
        lineShown = gCurveTable[0]->visible;
        arcShown = gCurveTable[1]->visible;
        lineSelected = gCurveTable[0]->selected;
        linePixels = drawnNear(lineMiddle);
        savePicture("hide_unselected");
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(lineShown, 1);
    EXPECT_EQ(lineSelected, 1);
    EXPECT_EQ(arcShown, 0);
    EXPECT_GT(linePixels, 0);
}

TEST_F(ProgramHideObjectsTest, HidingWithNothingSelectedChangesNothing)
{
    std::vector<uint8_t> shown;
    step([] { EXPECT_TRUE(chooseMenuItem(kHideObjectsMenu, 2)); });
    step([&] {
        for (int c = 0; c < gCurveCount; c++)
            shown.push_back(gCurveTable[c]->visible);
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(shown, (std::vector<uint8_t>{1, 1}));
}

// ---- Help > Update History ----

namespace {

struct HistoryDialogUser {
    std::vector<std::string> lines;
    std::string caption;
};

void readHistoryAndClose(PlatModalLoop* loop, void* context)
{
    HistoryDialogUser* user = static_cast<HistoryDialogUser*>(context);
    WindowHandle dialog = loop->window;
    intptr_t count = platSendDlgItemMessage(dialog, kUpdateHistoryList, kLbGetCount, 0, 0);
    for (intptr_t i = 0; i < count; i++) {
        char text[600] = "";
        platSendDlgItemMessage(dialog, kUpdateHistoryList, kLbGetText, (uintptr_t)i, (intptr_t)text);
        user->lines.push_back(text);
    }
    char caption[128] = "";
    platGetWindowText(dialog, caption, (int)sizeof caption);
    user->caption = caption;
    WindowHandle ok = platGetDlgItem(dialog, kIdOk);
    PlatRect rect;
    platGetClientRect(ok, &rect);
    platHeadlessClickOn(ok, rect.right / 2, rect.bottom / 2, kButtonLeft);
    for (int i = 0; i < 20 && platHeadlessPendingInput() > 0; i++) {
        platHeadlessAdvanceClock(20);
        platHeadlessDispatchPending(1000);
    }
}

} // namespace

TEST_F(ProgramHideObjectsTest, UpdateHistoryListsTheUpdatesNewestFirst)
{
    HistoryDialogUser user;
    PlatMenuItemView item = {};
    bool listLeftOpen = true;
    step([&] {
        item = menuItem(kMenuHelp, 5);
        platHeadlessAddModalHandler(kModalDialog, kUpdateHistoryDialog, nullptr, readHistoryAndClose, &user, 1);
        EXPECT_TRUE(chooseMenuItem(kMenuHelp, 5));
    });
    step([&] { listLeftOpen = gUpdateHistory != nullptr; });
    runProgram();
    EXPECT_STREQ(item.text, "Update History");
    EXPECT_TRUE(item.enabled);
    EXPECT_EQ(user.caption, "Update History");
    ASSERT_EQ(user.lines.size(), 128u);
    EXPECT_EQ(user.lines[0].rfind("128  2026.12.18.", 0), 0u) << user.lines[0];
    EXPECT_EQ(user.lines[127].rfind("  1  2025. 1. 6.", 0), 0u) << user.lines[127];
    EXPECT_FALSE(listLeftOpen); // released when the dialog closed
}

// ---- Greenhouse member hiding ----

namespace {

// A member curve of one line element whose property set has the name.
CurveRecord* addMemberCurve(PropertySet* set, const char* name)
{
    std::snprintf(set->name, sizeof set->name, "%s", name);
    CurveRecord* curve = newCurveRecord();
    curve->elements = (ElementRecord**)allocZeroedArray(1, sizeof(ElementRecord*));
    curve->elements[0] = newElementRecord(2, kElementKindLine);
    curve->elements[0]->propertySet = set;
    curve->elementCount = 1;
    growCurveTable(gCurveCount);
    gCurveTable[gCurveCount++] = curve;
    return curve;
}

void resetGreenhouseFlags()
{
    handleGreenhouseHideMenu(941, 1, 1); // Show All
}

} // namespace

TEST(GreenhouseDisplay, MemberCurvesFollowTheHideItems)
{
    setRecordSizes();
    allocModelTables();
    resetGreenhouseFlags();
    static PropertySet rafter = {}, trussColumn = {}, eavePurlin = {}, chord = {}, portal = {};
    CurveRecord* rafterCurve = addMemberCurve(&rafter, "Rafter");
    CurveRecord* columnCurve = addMemberCurve(&trussColumn, "Truss Column");
    CurveRecord* eaveCurve = addMemberCurve(&eavePurlin, "Eave Purlin");
    CurveRecord* chordCurve = addMemberCurve(&chord, "Truss Inclined Chord");
    CurveRecord* gateCurve = addMemberCurve(&portal, "PortalPost");
    CurveRecord* bare = newCurveRecord(); // no line elements: never touched
    bare->visible = 0;
    bare->active = 0;
    growCurveTable(gCurveCount);
    gCurveTable[gCurveCount++] = bare;
    eaveCurve->visible = 0;
    eaveCurve->active = 0;

    for (int16_t item = 6; item <= 13; item++)
        handleGreenhouseHideMenu(941, item, 1); // every member item: hidden
    EXPECT_EQ(rafterCurve->visible, 0);
    EXPECT_EQ(chordCurve->visible, 0);
    EXPECT_EQ(gateCurve->visible, 0);
    EXPECT_EQ(columnCurve->visible, 1); // no item hides it
    EXPECT_EQ(eaveCurve->visible, 0);   // not a member set: keeps its flag...
    EXPECT_EQ(eaveCurve->active, 1);    // ...and is made active
    EXPECT_EQ(bare->visible, 0);
    EXPECT_EQ(bare->active, 0);

    handleGreenhouseHideMenu(942, 6, 1); // "Rafters" again (the Korean menu): shown
    EXPECT_EQ(rafterCurve->visible, 1);
    EXPECT_EQ(chordCurve->visible, 0);
    resetGreenhouseFlags();
    EXPECT_EQ(chordCurve->visible, 1);
    EXPECT_EQ(gateCurve->visible, 1);
}

TEST(GreenhouseDisplay, SolidHidingAndTheTrackballPanel)
{
    resetGreenhouseFlags();
    EXPECT_FALSE(isGreenhouseSolidHidingOn());
    for (int16_t item = 2; item <= 5; item++) {
        SCOPED_TRACE(item);
        handleGreenhouseHideMenu(941, item, 1);
        EXPECT_TRUE(isGreenhouseSolidHidingOn());
        handleGreenhouseHideMenu(941, item, 1);
        EXPECT_FALSE(isGreenhouseSolidHidingOn());
    }
    int16_t edition = gEditionCode;
    gTrackballPanelShown = 0;
    gEditionCode = kEditionGreenhouse;
    EXPECT_FALSE(isTrackballPanelAllowed());
    gTrackballPanelShown = 1;
    EXPECT_TRUE(isTrackballPanelAllowed());
    gTrackballPanelShown = 0;
    gEditionCode = edition == kEditionGreenhouse ? 0 : edition;
    EXPECT_TRUE(isTrackballPanelAllowed()); // other editions always have the panel
    gTrackballPanelShown = 1;
    gEditionCode = edition;
}
