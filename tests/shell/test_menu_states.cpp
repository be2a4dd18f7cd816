// The menu states on the general module's bar: the record of built commands and the greying
// it drives (a command built later enables its item without touching the state code), the
// model menus enabled and disabled with the document, the File, Edit and Mesh rules, the
// FEM Simulation submenu by the open educational windows, the diagram menu put in the bar
// for a frame model with its Suppress item cycling, the diagram kind checks with and
// without Shift, and the radio checks of the mode menus through their slots.
#include <string>

#include <gtest/gtest.h>

#include "app/menu_states.h"
#include "app/model_file_commands.h"
#include "app/startup.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "geometry/drawing_modes.h"
#include "interaction/edit_mode.h"
#include "interaction/selection_state.h"
#include "model/analysis_settings.h"
#include "model/mesh_objects.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "post/result_views.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "shell/window_handles.h"
#include "support/headless_fixture.h"
#include "view/view_redraw.h"

namespace {

intptr_t plainFrameProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return platDefWindowProc(window, message, wParam, lParam);
}

// The scripted keys taken as the program would take them.
void deliverScriptedInput()
{
    platHeadlessAdvanceClock(1);
    while (platHeadlessPendingInput() > 0)
        platHeadlessAdvanceClock(10);
    platHeadlessDispatchPending(1000);
}

class MenuStatesTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        setRecordSizes();
        allocModelWorkspace();
        registerTestClass("MenuStatesFrame", plainFrameProc);
        gFrameWindow = platCreateWindow(0, "MenuStatesFrame", "Tessaron", kWsOverlappedWindow | kWsVisible, 0,
                                        0, 800, 600, kNoWindow, 0, nullptr);
        gEditionCode = kEditionGeneral;
        installModelFileCommands(); // as the start-up does before it builds the bar
        buildMenuBar();
    }
    void TearDown() override
    {
        destroyAllMenus();
        gMainViewWindow = kNoWindow;
        gFrameWindow = kNoWindow;
        HeadlessTest::TearDown();
    }
    // A document view: any window stands for it in these rules.
    static void openDocumentView() { gMainViewWindow = gFrameWindow; }

    static PlatMenuItemView item(MenuHandle menu, int position)
    {
        PlatMenuItemView view = {};
        platHeadlessGetMenuItem(menu, position, &view);
        return view;
    }
    static bool enabled(int16_t number, int position) { return item(getMenuHandle(number), position).enabled != 0; }
    static bool checked(MenuHandle menu, int position) { return item(menu, position).checked != 0; }
    static std::string text(MenuHandle menu, int position) { return item(menu, position).text; }

    static CurveRecord* addSelectedLine()
    {
        CurveRecord* curve = newCurveRecord();
        curve->type = 1;
        curve->selected = 1;
        growCurveTable(gCurveCount);
        gCurveTable[gCurveCount++] = curve;
        return curve;
    }
};

} // namespace

TEST_F(MenuStatesTest, DispatchRowsRecordWhichCommandsAreBuilt)
{
    struct Case {
        int16_t number;
        int16_t position;
        bool built;
    };
    const Case cases[] = {
        {401, 1, true},   {401, 5, false},  {401, 3, true},   // Open Recent: submenu 209 built
        {402, 1, true},   {402, 4, false},  {402, 8, false},  // Duplicate and: submenu 137 not built
        {402, 24, true},  {404, 1, true},   {404, 5, true},   // Get Preset View: submenu 138 built
        {404, 3, false},  {404, 6, true},   {404, 12, true}, {136, 2, false}, {136, 5, true},
        {405, 1, true},   {405, 2, false},
        {405, 15, false}, {405, 23, false}, {502, 7, true},   {502, 22, true},
        {503, 25, true},  {503, 1, false},  {503, 3, false},  {503, 31, true},
        {511, 1, true},   {511, 2, false},  {512, 9, true},   {516, 4, true},
        {138, 10, false}, {138, 11, true},  {800, 14, false}, {920, 1, true},
        {920, 2, false},
        {9999, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isMenuCommandBuilt(c.number, c.position), c.built) << c.number << " item " << c.position;
}

TEST_F(MenuStatesTest, ModelMenusFollowTheDocumentAndUnbuiltItemsStayGrey)
{
    // Help's handler taken out for the test: its items are then unbuilt and grey.
    MenuCommandHandler help = setMenuCommandHandler(920, nullptr);
    // No document: the model menus are disabled, Help keeps its (unbuilt, grey) items.
    EXPECT_FALSE(enabled(404, 1));
    EXPECT_FALSE(enabled(402, 24));
    EXPECT_EQ(gEditMenuDisabled, 1);
    openDocumentView();
    syncModelMenusWithDocument();
    EXPECT_EQ(gModelMenusOn, 1);
    EXPECT_TRUE(enabled(404, 1));   // Grid Setting
    EXPECT_FALSE(enabled(404, 2));  // Define Planes: not in the program
    EXPECT_FALSE(enabled(405, 11)); // Stereo is off and greyed for every new model
    EXPECT_FALSE(enabled(920, 1));
    // A handler installed later turns its items on with no change to the state code.
    setMenuCommandHandler(920, help);
    refreshMenusOnPopup(gHelpMenu);
    EXPECT_FALSE(enabled(920, 1)); // Help was left as the rules had it ...
    enableModelMenus(1);
    EXPECT_TRUE(enabled(920, 1)); // ... until the model menus were enabled again
    // The document goes: everything but File and Help greyed again, the Edit menu too.
    gMainViewWindow = kNoWindow;
    syncModelMenusWithDocument();
    EXPECT_EQ(gModelMenusOn, 0);
    EXPECT_FALSE(enabled(404, 1));
    EXPECT_FALSE(enabled(402, 24));
    EXPECT_TRUE(enabled(401, 1));
}

TEST_F(MenuStatesTest, FileMenuSwapsSaveAndAppendByTheChange)
{
    openDocumentView();
    MenuHandle file = getMenuHandle(401);
    gDocumentModified = 0;
    updateFileMenuState();
    EXPECT_FALSE(item(file, 7).enabled); // "&Save"
    EXPECT_TRUE(item(file, 5).enabled);  // "Append Solved Data..." (before the greying)
    gDocumentModified = 1;
    updateFileMenuState();
    EXPECT_TRUE(item(file, 7).enabled);
    EXPECT_FALSE(item(file, 5).enabled);
    // Without a document view Import, Save As and Close go grey.
    gMainViewWindow = kNoWindow;
    updateFileMenuState();
    EXPECT_FALSE(item(file, 8).enabled);
    EXPECT_FALSE(item(file, 21).enabled);
    EXPECT_FALSE(item(file, 14).enabled);
}

TEST_F(MenuStatesTest, EditMenuFollowsUndoSelectionAndObjects)
{
    openDocumentView();
    enableModelMenus(1);
    MenuHandle edit = getMenuHandle(402);
    gEditMode = kEditModeSelectCurve;
    gSelectionState = kSelectionStateCurves;
    gUndoAvailable = 0;
    gObjectsSelected = 0;
    updateEditMenuState();
    EXPECT_FALSE(item(edit, 1).enabled);  // Undo
    EXPECT_FALSE(item(edit, 7).enabled);  // Clear
    EXPECT_FALSE(item(edit, 22).enabled); // Select All: no curve yet
    addSelectedLine();
    addSelectedLine();
    gUndoAvailable = 1;
    gObjectsSelected = 1;
    updateEditMenuState();
    EXPECT_TRUE(item(edit, 1).enabled);
    EXPECT_TRUE(item(edit, 7).enabled);
    EXPECT_TRUE(item(edit, 22).enabled);
    // Link / Merge and Separate follow two selected curves by the rules but are not built.
    EXPECT_FALSE(item(edit, 10).enabled);
    EXPECT_FALSE(item(edit, 12).enabled);
    // The popup refresh: Send Behind in curve selection, Redo by the redo count.
    gRedoCount = 1;
    refreshMenusOnPopup(edit);
    EXPECT_TRUE(item(edit, 18).enabled);
    EXPECT_TRUE(item(edit, 2).enabled);
    EXPECT_TRUE(checked(edit, 24)); // Stick To Grid is on from start-up
    gEditMode = kEditModeDrawLine;
    gRedoCount = 0;
    refreshMenusOnPopup(edit);
    EXPECT_FALSE(item(edit, 18).enabled);
    EXPECT_FALSE(item(edit, 2).enabled);
}

TEST_F(MenuStatesTest, FemSimulationItemsByTheOpenWindows)
{
    MenuHandle simulation = getSubmenuSlot(132);
    ASSERT_NE(simulation, 0u);
    updateFemSimulationMenu();
    for (int position = 1; position <= 6; position++)
        EXPECT_TRUE(item(simulation, position).enabled) << position;
    gElementStiffnessWindow = gFrameWindow;
    updateFemSimulationMenu();
    for (int position = 1; position <= 6; position++)
        EXPECT_EQ(item(simulation, position).enabled != 0, position == 2) << position;
    gElementStiffnessWindow = kNoWindow;
}

TEST_F(MenuStatesTest, FrameModelTakesItsDiagramMenuAndSuppressCycles)
{
    openDocumentView();
    gAnalysisType = 8; // plane frame
    gGeometricKind = 0;
    installPostprocessMenu();
    EXPECT_EQ(gDiagramMenuNumber, 614);
    EXPECT_EQ(gPostprocessMenuNumber, 0);
    EXPECT_GE(findSubmenuPosition(gMenuBar, gCurrentDiagramMenu), 0);
    EXPECT_LT(findSubmenuPosition(gMenuBar, findMenuHandleByNumber(610)), 0); // Postpro left the bar
    // The Separate position of 614 serves as the Suppress item of a continuum model.
    MenuHandle diagram = getMenuHandle(614);
    EXPECT_EQ(text(diagram, 20), "Suppress Embedded Bar Dia");
    updateSuppressDiagramItem(1, 0);
    EXPECT_EQ(text(diagram, 20), "Suppress Frame Member Dia");
    updateSuppressDiagramItem(1, 0);
    EXPECT_EQ(text(diagram, 20), "Suppress None");
    updateSuppressDiagramItem(1, 0);
    EXPECT_EQ(text(diagram, 20), "Suppress Embedded Bar Dia");
    // A solid model goes back to the Postpro menu.
    gAnalysisType = 3;
    installPostprocessMenu();
    EXPECT_EQ(gDiagramMenuNumber, 0);
    EXPECT_EQ(gPostprocessMenuNumber, 610);
    EXPECT_GE(findSubmenuPosition(gMenuBar, findMenuHandleByNumber(610)), 0);
}

TEST_F(MenuStatesTest, DiagramKindsWithAndWithoutShift)
{
    for (int16_t& order : gDiagramKindOrder)
        order = -1;
    MenuHandle truss = findMenuHandleByNumber(613);
    toggleDiagramKind(613, 1, 9, 0);
    toggleDiagramKind(613, 1, 9, 2);
    EXPECT_FALSE(checked(truss, 1)); // without Shift only the clicked kind stays
    EXPECT_TRUE(checked(truss, 3));
    platHeadlessKeyPress(kVkShift);
    deliverScriptedInput(); // the key state follows the key's message
    toggleDiagramKind(613, 1, 9, 0);
    platHeadlessKeyRelease(kVkShift);
    deliverScriptedInput();
    EXPECT_TRUE(checked(truss, 1));
    EXPECT_TRUE(checked(truss, 3));
    EXPECT_EQ(gDiagramKindOrder[2], 0);
    EXPECT_EQ(gDiagramKindOrder[0], 1);
}

TEST_F(MenuStatesTest, ModeMenusAreRadioCheckedThroughTheirSlots)
{
    struct Case {
        int16_t number;
        int16_t* kind;
        int16_t value;
        int checkedPosition;
    };
    const Case cases[] = {
        {512, &gCircleKind, 14, 5}, {512, &gCircleKind, 19, 10}, {515, &gEllipseKind, 23, 3},
        {516, &gSplineKind, 34, 4}, {511, &gLineConstraint, 0, 1},
    };
    for (const Case& c : cases) {
        *c.kind = c.value;
        checkModeMenuChoice(c.number);
        MenuHandle menu = getSubmenuSlot(c.number);
        int count = platGetMenuItemCount(menu);
        for (int position = 1; position <= count; position++)
            EXPECT_EQ(checked(menu, position), position == c.checkedPosition) << c.number << " item " << position;
    }
}
