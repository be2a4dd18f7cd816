// The menus of the running program as a user meets them: every menu of the bar, opened
// through the bar, shows each item enabled and checked as the model allows, and greyed when
// its command is not in the program (a fresh program, an opened model, a drawing mode); View
// > Grid Setting opens its dialog and applies it; Render's pictures change the view; the
// tool menus of the drawing modes tick the current kind; the Divide menu lists its items and
// divides the selected curve from a count or from its Curve Division window; Undo and Redo
// of the Edit menu step a drawn line back and forth; the Select, Reshape, Sphere and Surface
// menus tick the choice their modes use.
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/tables.h"
#include "geometry/curve_commands.h"
#include "geometry/drawing_modes.h"
#include "geometry/grid.h"
#include "app/curve_division_menu.h"
#include "app/menu_states.h"
#include "interaction/edit_mode.h"
#include "mesh/mesh_carving.h"
#include "mesh/mesh_menu.h"
#include "model/mesh_objects.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "shell/menus.h"
#include "support/program_fixture.h"
#include "view/gl_picture.h"
#include "view/test_render_face_meshes.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

namespace {

// What the user sees of one item of an open menu.
struct SeenItem {
    std::string text;
    bool enabled;
    bool checked;
    bool separator;
};

std::vector<SeenItem> gSeenItems; // the items of the menu opened last

// Reads the open menu's items and closes the menu, as a user looking and pressing Escape.
void readOpenMenu(PlatModalLoop*, void*)
{
    gSeenItems.clear();
    MenuHandle menu = platHeadlessOpenMenu();
    int count = platGetMenuItemCount(menu);
    for (int i = 1; i <= count; i++) {
        PlatMenuItemView view = {};
        platHeadlessGetMenuItem(menu, i, &view);
        gSeenItems.push_back({view.text, view.enabled != 0, view.checked != 0, view.separator != 0});
    }
    platHeadlessMenuCancel();
}

// Opens the menu with the number through the frame's bar and returns its items.
std::vector<SeenItem> openMenu(int16_t number)
{
    gSeenItems.clear();
    platHeadlessAddModalHandler(kModalPopupMenu, kAnyModalId, nullptr, readOpenMenu, nullptr, 1);
    platHeadlessOpenMenuByNumber(gFrameWindow, number);
    return gSeenItems;
}

// The positions of the enabled (or checked) items, separators left out.
std::set<int> positionsWhere(const std::vector<SeenItem>& items, bool checked)
{
    std::set<int> positions;
    for (size_t i = 0; i < items.size(); i++)
        if (!items[i].separator && (checked ? items[i].checked : items[i].enabled))
            positions.insert((int)i + 1);
    return positions;
}

// One menu's expected state: the enabled and the checked positions.
struct MenuExpectation {
    int16_t number;
    std::set<int> enabled;
    std::set<int> checked;
};

// Opens every menu of the table and compares what the user sees. File > Open Recent
// (item 3) and Project Setup (13) belong to the recent-files list and the project set-up,
// whose rules are theirs: they count as enabled when they are built.
void expectMenus(std::vector<MenuExpectation> table, const char* moment)
{
    for (MenuExpectation& expected : table) {
        for (int position : {3, 13})
            if (expected.number == 401 && isMenuCommandBuilt(401, (int16_t)position))
                expected.enabled.insert(position);
        std::vector<SeenItem> items = openMenu(expected.number);
        EXPECT_FALSE(items.empty()) << moment << ": menu " << expected.number << " did not open";
        EXPECT_EQ(positionsWhere(items, false), expected.enabled) << moment << ": enabled items of " << expected.number;
        EXPECT_EQ(positionsWhere(items, true), expected.checked) << moment << ": checked items of " << expected.number;
    }
}

// Clicks a control of a dialog or tool window and delivers what follows.
void clickControl(WindowHandle dialog, int32_t id)
{
    WindowHandle control = platGetDlgItem(dialog, id);
    ASSERT_NE(kNoWindow, control) << "control " << id;
    PlatRect rect;
    platGetClientRect(control, &rect);
    platHeadlessClickOn(control, rect.right / 2, rect.bottom / 2, kButtonLeft);
    platHeadlessDispatchPending(1000);
}

// The Grid Setting dialog's script: a new pitch typed, then O.K.
void typePitchAndAccept(PlatModalLoop* loop, void* pitch)
{
    platSetDlgItemText(loop->window, 8, static_cast<const char*>(pitch));
    clickControl(loop->window, 1);
}

// The element count of a curve chain.
int chainElementCount(const CurveRecord* chain)
{
    int count = 0;
    for (const CurveRecord* segment = chain; segment; segment = segment->next)
        count += segment->elementCount;
    return count;
}

class ProgramMenusTest : public ProgramTest {
protected:
    // A copy of the model with curves, in the test's home folder, to open and change.
    std::string modelCopy()
    {
        std::string copy = std::string(platGetHomeFolder()) + "/menus.vnx";
        EXPECT_TRUE(platCopyFile(dataModel("good_with_curves.vnx").c_str(), copy.c_str(), false));
        return copy;
    }

    // Steps that draw one line with the Line tool by two clicks on the grid.
    void drawOneLine()
    {
        step([] { platPostMessage(gFrameWindow, kMsgCommand, (uintptr_t)kEditModeDrawLine, 0); });
        step([] { clickInView(304, 304); });
        step([] { clickInView(496, 400); });
    }
};

// The menus of the general module's bar: File, Edit, View, Render, Divide, Mesh, Assign,
// Solve, Postpro, Help. The commands of Assign, Solve, Postpro and Help are not in the
// program: their items are greyed at every moment.
const int16_t kUnbuiltBarMenus[] = {504, 800};

// With a model: the post-processing menu offers Capture Image (19); Help its built items.
void addResultAndHelpMenus(std::vector<MenuExpectation>& table)
{
    for (int16_t number : kUnbuiltBarMenus)
        table.push_back({number, {}, {}});
    table.push_back({610, {19}, {}});
    table.push_back({920, {1, 4, 5, 6}, {}});
}

} // namespace

TEST_F(ProgramMenusTest, FreshProgramOffersOnlyNewOpenAndQuit)
{
    step([] {
        std::vector<MenuExpectation> table = {
            {401, {1, 2, 18, 22}, {}}, // Page Setup needs no model
            // Greyed menus keep their check marks: the Stick To switches, the current count
            // and weight, Identify Existing Nodes and Auto Solve are on from start-up.
            {402, {}, {24, 25, 26, 27}},
            {404, {}, {}},
            {405, {}, {}},
            {502, {}, {8, 14}},
            {503, {}, {31}},
            {504, {}, {}},
            {800, {}, {13}},
            {610, {}, {}},
            {920, {1, 4, 5, 6}, {}}, // Help stays enabled without a model
        };
        expectMenus(table, "fresh program");
    });
    runProgram();
}

TEST_F(ProgramMenusTest, OpenedModelEnablesTheBuiltCommandsOnly)
{
    int16_t mode = -1;
    step([&] {
        mode = gEditMode;
        std::vector<MenuExpectation> table = {
            // New, Open, Save As, Update File Status, Get Info, Page Setup, Print, Close,
            // Quit; Save waits for a change.
            {401, {1, 2, 8, 15, 16, 18, 19, 21, 22}, {}},
            // Stick To items (the XY grid plane is on); no undo, selection or clipboard yet.
            {402, {24, 25, 26, 27}, {24, 25, 26, 27}},
            // Grid Setting, the preset and custom views, Show Numbers, Hide Objects, Show
            // Mismatching Volume Surface, the two hover aids.
            {404, {1, 5, 6, 7, 12, 13, 15, 17, 19, 20, 24}, {}},
            // Wireframe, Shaded Image, Transparency, Perspective, Depth Cued and the two Skip
            // options; Stereo is greyed after every model reset; the wireframe style is checked.
            {405, {1, 5, 7, 10, 12, 19, 20, 21}, {1, 20}},
            // Every item but Reverse Weight (no selected curve is divided).
            {502, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 21, 22}, {8, 14}},
            // Carve Mesh and Identify Existing Nodes.
            {503, {25, 31}, {31}},
        };
        addResultAndHelpMenus(table);
        expectMenus(table, "opened model");
        // Get Preset View opens with its seventeen directions.
        std::vector<SeenItem> presets = openMenu(138);
        ASSERT_EQ(presets.size(), 18u);
        EXPECT_EQ(presets[0].text, "Front");
        EXPECT_TRUE(presets[16].enabled);
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_NE(mode, kEditModeSelectCurve); // the Edit rules above assume no selection mode
}

TEST_F(ProgramMenusTest, DrawingModeShowsItsToolMenuAndUndoFollowsTheLine)
{
    std::string copy = modelCopy();
    int curvesBefore = -1, curvesAfterUndo = -1, curvesAfterRedo = -1;
    step([&] { curvesBefore = gCurveCount; });
    drawOneLine();
    step([&] {
        // The Line menu sits in the bar with its current kind ticked; the constrained lines
        // are not in the program. The drawn line is a change (Save), can be undone, and is
        // selected undivided (Reverse Weight greyed).
        std::vector<MenuExpectation> table = {
            {511, {1}, {1}},
            {401, {1, 2, 7, 8, 15, 16, 18, 19, 21, 22}, {}},
            {402, {1, 24, 25, 26, 27}, {24, 25, 26, 27}},
            {404, {1, 5, 6, 7, 12, 13, 15, 17, 19, 20, 24}, {}},
            {405, {1, 5, 7, 10, 12, 19, 20, 21}, {1, 20}},
            {502, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 21, 22}, {8, 14}},
            {503, {25, 31}, {31}},
        };
        addResultAndHelpMenus(table);
        expectMenus(table, "line mode");
        std::vector<SeenItem> edit = openMenu(402);
        ASSERT_GE(edit.size(), 2u);
        EXPECT_TRUE(edit[0].enabled) << "Undo after a line";
        EXPECT_FALSE(edit[1].enabled) << "Redo before an Undo";
        EXPECT_TRUE(chooseMenuItem(402, 1)); // Edit > Undo
    });
    step([&] {
        curvesAfterUndo = gCurveCount;
        std::vector<SeenItem> edit = openMenu(402);
        ASSERT_GE(edit.size(), 2u);
        EXPECT_TRUE(edit[1].enabled) << "Redo after an Undo";
        EXPECT_TRUE(chooseMenuItem(402, 2)); // Edit > Redo
    });
    step([&] { curvesAfterRedo = gCurveCount; });
    runProgram(copy.c_str());
    EXPECT_EQ(curvesAfterUndo, curvesBefore);     // the line reopened with its first point
    EXPECT_EQ(curvesAfterRedo, curvesBefore + 1); // and finished again
}

TEST_F(ProgramMenusTest, CircleMenuTicksTheChosenKind)
{
    int16_t kind = 0;
    step([] { platPostMessage(gFrameWindow, kMsgCommand, (uintptr_t)kEditModeDrawCircle, 0); });
    step([&] {
        expectMenus({{512, {1, 2, 3, 4, 5, 7, 8, 9, 10}, {1}}}, "circle mode");
        EXPECT_TRUE(chooseMenuItem(512, 9)); // "Three Point Circle"
    });
    step([&] {
        kind = gCircleKind;
        expectMenus({{512, {1, 2, 3, 4, 5, 7, 8, 9, 10}, {9}}}, "after Three Point Circle");
        // A menu whose commands are not built refuses the choice.
        EXPECT_FALSE(chooseMenuItem(800, 14));
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(kind, 18);
}

TEST_F(ProgramMenusTest, GridSettingOpensItsDialogAndAppliesThePitch)
{
    int16_t pitchBefore = 0, pitchAfter = 0;
    static char pitch[8];
    step([&] {
        pitchBefore = gGridPitch;
        std::snprintf(pitch, sizeof pitch, "%d", pitchBefore == 20 ? 25 : 20);
        platHeadlessAddModalHandler(kModalDialog, kGridSettingDialog, nullptr, typePitchAndAccept, pitch, 1);
        EXPECT_TRUE(chooseMenuItem(404, 1));
    });
    step([&] { pitchAfter = gGridPitch; });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_NE(pitchAfter, pitchBefore);
    EXPECT_EQ(std::to_string(pitchAfter), std::string(pitch));
    bool dialogRan = false;
    for (int i = 0; i < platHeadlessModalCount(); i++) {
        PlatModalRecord record;
        if (platHeadlessGetModalRecord(i, &record) && record.kind == kModalDialog && record.id == kGridSettingDialog)
            dialogRan = record.result == 1;
    }
    EXPECT_TRUE(dialogRan);
}

TEST_F(ProgramMenusTest, WireframeAndShadedImageDrawDifferentPictures)
{
    std::vector<int64_t> wireframe, shaded;
    int16_t wireStyle = -1, shadedStyle = -1;
    step([] {
        render_mesh::addPlate(4, 10.0); // a surface to shade, in the XY plane of the view
        EXPECT_TRUE(chooseMenuItem(405, 1)); // Render > Wireframe
    });
    step([&] {
        wireStyle = gGraphicStyle;
        wireframe = drawnViewPixels();
        savePicture("menus_wireframe");
        EXPECT_TRUE(chooseMenuItem(405, 5)); // Render > Shaded Image
    });
    step([&] {
        shadedStyle = gGraphicStyle;
        shaded = drawnViewPixels();
        savePicture("menus_shaded");
        expectMenus({{405, {1, 5, 7, 10, 12, 19, 20, 21}, {5, 20}}}, "after Shaded Image");
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(wireStyle, 0);
    EXPECT_EQ(shadedStyle, 2);
    EXPECT_GT(wireframe.size(), 50u);
    EXPECT_NE(wireframe, shaded);
}

TEST_F(ProgramMenusTest, DivideMenuListsItsItemsAndDividesTheDrawnLine)
{
    std::string copy = modelCopy();
    std::vector<SeenItem> items;
    int elements = -1, checkedCount = 0;
    drawOneLine();
    step([&] {
        items = openMenu(502);
        ASSERT_EQ(gCurveCount, 3);
        EXPECT_TRUE(chooseMenuItem(502, 6)); // " Divide &3"
    });
    step([&] {
        elements = chainElementCount(gCurveTable[2]);
        std::vector<SeenItem> after = openMenu(502);
        ASSERT_EQ(after.size(), 22u);
        EXPECT_TRUE(after[5].checked);
        EXPECT_FALSE(after[7].checked); // the count 6 gave up its check
        EXPECT_TRUE(after[18].enabled); // Reverse Weight: the selected line is divided now
        checkedCount = gDivisionCount;
    });
    runProgram(copy.c_str());
    const char* texts[] = {" Divide", "", " Divide None", " Divide &1", " Divide &2", " Divide &3",
                           " Divide &4", " Divide &6", " Divide &8", " Divide 1&0", " Divide 20",
                           " Divide Smart", "", " W= 1:1", " W= 1:2", " W= 1:3", " W= 1:4",
                           " Other Weight...", " Reverse Weight", "", " Division Items...",
                           " Weight Items..."};
    ASSERT_EQ(items.size(), 22u);
    for (size_t i = 0; i < items.size(); i++) {
        EXPECT_EQ(items[i].separator, texts[i][0] == 0) << "item " << i + 1;
        if (!items[i].separator && i > 0) {
            EXPECT_EQ(items[i].text, texts[i]) << "item " << i + 1;
        }
    }
    EXPECT_EQ(items[0].text, "Divide"); // the refresh drops the leading blank
    EXPECT_TRUE(items[7].checked);     // count 6
    EXPECT_TRUE(items[13].checked);    // weight 1:1
    EXPECT_FALSE(items[18].enabled);   // nothing divided is selected yet
    EXPECT_EQ(elements, 3);
    EXPECT_EQ(checkedCount, 3);
}

TEST_F(ProgramMenusTest, CurveDivisionWindowDividesByTheTypedCount)
{
    std::string copy = modelCopy();
    int elements = -1;
    int16_t modeInWindow = -1;
    drawOneLine();
    step([&] { EXPECT_TRUE(chooseMenuItem(502, 1)); }); // " Divide": the Curve Division window
    step([&] {
        modeInWindow = gEditMode;
        ASSERT_NE(gCurveDivisionWindow, kNoWindow);
        WindowHandle window = platHeadlessFindWindow(nullptr, "Curve Division");
        EXPECT_EQ(window, gCurveDivisionWindow);
        // The window's curve selection starts empty: every curve is selected from the menu.
        EXPECT_TRUE(chooseMenuItem(402, 22)); // Edit > Select All
    });
    step([&] {
        platSetDlgItemText(gCurveDivisionWindow, 9, "5");
        platHeadlessDispatchPending(100);
        clickControl(gCurveDivisionWindow, 1); // Divide
    });
    step([&] { elements = chainElementCount(gCurveTable[2]); });
    runProgram(copy.c_str());
    EXPECT_EQ(modeInWindow, kEditModeSelectCurve);
    EXPECT_EQ(elements, 5);
}

TEST_F(ProgramMenusTest, ViewTogglesPresetViewsAndCarveMesh)
{
    bool markChecked = false, carvingOpen = false;
    uint8_t markOn = 0, identifyOn = 1;
    double angles[3] = {0, 0, 0};
    step([] { EXPECT_TRUE(chooseMenuItem(404, 19)); }); // View > Mark Object Under Cursor
    step([&] {
        markOn = gMarkObjectUnderCursor;
        std::vector<SeenItem> view = openMenu(404);
        markChecked = view.size() >= 19 && view[18].checked;
        EXPECT_TRUE(chooseMenuItem(138, 3)); // View > Get Preset View > Top
    });
    step([&] {
        for (int i = 0; i < 3; i++)
            angles[i] = gViewAngles[i];
        EXPECT_TRUE(chooseMenuItem(503, 31)); // Mesh > Identify Existing Nodes
    });
    step([&] {
        identifyOn = gIdentifyExistingNodes;
        expectMenus({{503, {25, 31}, {}}}, "after Identify Existing Nodes");
        EXPECT_TRUE(chooseMenuItem(503, 25)); // Mesh > Carve Mesh
    });
    step([&] {
        carvingOpen = gCarvingWindow != kNoWindow && platHeadlessFindWindow(nullptr, "Mesh Carving") != kNoWindow;
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(markOn, 1);
    EXPECT_TRUE(markChecked);
    EXPECT_DOUBLE_EQ(angles[0], 90.0);
    EXPECT_DOUBLE_EQ(angles[1], 0.0);
    EXPECT_EQ(identifyOn, 0);
    EXPECT_TRUE(carvingOpen);
}

TEST_F(ProgramMenusTest, SelectMenuTicksTheSurfaceOptionOfTheMode)
{
    std::set<int> first, chosen, refreshed;
    step([] { platPostMessage(gFrameWindow, kMsgCommand, (uintptr_t)kEditModeSelectSurfaceMesh, 0); });
    step([&] {
        first = positionsWhere(openMenu(522), true);
        EXPECT_TRUE(chooseMenuItem(522, 3)); // "Intra Surface Only"
    });
    step([&] {
        chosen = positionsWhere(openMenu(522), true);
        // Marks lost on the way come back when the menu opens: the option decides them.
        MenuHandle menu = platHeadlessFindMenu(gFrameWindow, 522);
        for (int position = 1; position <= 3; position++)
            platCheckMenuItem(menu, (uint32_t)(position - 1), kMfByPosition | kMfUnchecked);
        refreshed = positionsWhere(openMenu(522), true);
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(first, std::set<int>{1});
    EXPECT_EQ(chosen, std::set<int>{3});
    EXPECT_EQ(refreshed, std::set<int>{3});
}

TEST_F(ProgramMenusTest, ModeMenusTickTheKindTheirModesUse)
{
    struct Case {
        int16_t menu;
        std::function<void()> choose; // what the mode's kind or option is now
        std::set<int> checked;
    };
    const std::vector<Case> cases = {
        {519, [] { gCurveReshapeChoice = 3; }, {3}},                        // Resize Curve
        {521, [] { gPrimitiveReshapeChoice = 2; }, {2}},                    // Move Primitive
        {518, [] { gSphereKind = 89; }, {2}},                               // Sphere by 2 Points
        {517, [] { gSurfaceKindType = kSurfaceKindNurbs; gShowControlNet = 1; }, {4, 8}},
        {517, [] { gSurfaceKindType = kSurfaceKindFlatPlane; gShowControlNet = 0; gShowControlCurves = 1; }, {1, 7}},
    };
    std::vector<std::set<int>> seen;
    step([&] {
        for (const Case& c : cases) {
            c.choose();
            MenuHandle menu = platHeadlessFindMenu(gFrameWindow, c.menu);
            refreshMenusOnPopup(menu); // the menu opens
            std::set<int> checked;
            for (int position = 1; position <= platGetMenuItemCount(menu); position++)
                if (menuItem(c.menu, position).checked)
                    checked.insert(position);
            seen.push_back(checked);
        }
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    ASSERT_EQ(seen.size(), cases.size());
    for (size_t i = 0; i < cases.size(); i++)
        EXPECT_EQ(seen[i], cases[i].checked) << "case " << i << ", menu " << cases[i].menu;
}
