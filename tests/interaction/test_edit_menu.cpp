// The Edit menu of the model view: Send Behind's new table order, the redo count that Undo
// raises and any other item drops, Redo refused without it, the Stick To switches with their
// check marks, and Clear in the curve selection mode deleting the selected curves with Undo
// bringing them back.
#include <vector>

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "geometry/grid.h"
#include "interaction/edit_mode.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "platform/headless.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "support/headless_fixture.h"

namespace {

intptr_t plainFrameProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return platDefWindowProc(window, message, wParam, lParam);
}

void answerOk(PlatModalLoop* loop, void*)
{
    platEndModalLoop(loop, kIdOk);
}

class EditMenuTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        setRecordSizes();
        allocModelWorkspace();
        resetPointTable();
        resetNodeTable();
        gModelDimension = 3;
        registerTestClass("EditFrame", plainFrameProc);
        gFrameWindow = platCreateWindow(0, "EditFrame", "Tessaron", kWsOverlappedWindow | kWsVisible, 0, 0, 800,
                                        600, kNoWindow, 0, nullptr);
        gEditionCode = kEditionGeneral;
        buildMenuBar();
        platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, nullptr, answerOk, nullptr, 0);
    }
    void TearDown() override
    {
        destroyAllMenus();
        gFrameWindow = kNoWindow;
        HeadlessTest::TearDown();
    }
    // Five lines numbered by their x position, the listed ones selected.
    static std::vector<CurveRecord*> addFiveLines(const std::vector<int>& selected)
    {
        std::vector<CurveRecord*> curves;
        for (int i = 1; i <= 5; i++) {
            const double a[3] = {(double)i, 0, 0}, b[3] = {(double)i, 1, 0};
            CurveRecord* c = newCurveRecord();
            c->type = kCurveLine;
            resizeCurvePoints(c, 2);
            for (int k = 0; k < 3; k++) {
                c->points[0][k] = a[k];
                c->points[1][k] = b[k];
            }
            c->startPoint = findOrAddPoint(a);
            c->endPoint = findOrAddPoint(b);
            for (int s : selected)
                c->selected = c->selected || s == i;
            growCurveTable(gCurveCount);
            gCurveTable[gCurveCount++] = c;
            curves.push_back(c);
        }
        return curves;
    }
    // The table order as the lines' numbers.
    static std::vector<int> tableOrder()
    {
        std::vector<int> order;
        for (int c = 0; c < gCurveCount; c++)
            order.push_back((int)gCurveTable[c]->points[0][0]);
        return order;
    }
    static bool checked(int position)
    {
        PlatMenuItemView view = {};
        platHeadlessGetMenuItem(getMenuHandle(402), position, &view);
        return view.checked != 0;
    }
};

} // namespace

TEST_F(EditMenuTest, SendBehindPutsTheSelectedCurvesFirstInTheirOrder)
{
    struct Case {
        std::vector<int> selected;
        std::vector<int> order;
    };
    const Case cases[] = {
        {{2, 4}, {2, 4, 1, 3, 5}},
        {{3, 4}, {3, 4, 1, 2, 5}},
        {{5}, {5, 1, 2, 3, 4}},
        {{}, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        gCurveCount = 0;
        freeTrailingCurveRecords(); // the lines of the case before
        addFiveLines(c.selected);
        gUndoAvailable = 1;
        handleEditMenu(18);
        EXPECT_EQ(tableOrder(), c.order);
        EXPECT_EQ(gUndoAvailable, 0);
    }
}

TEST_F(EditMenuTest, RedoCountRisesWithUndoAndDropsWithAnyOtherItem)
{
    gLastOperationCode = 16; // an element selection step: its Undo clears the undo flag
    gUndoAvailable = 1;
    handleEditMenu(1);
    EXPECT_EQ(gRedoCount, 1);
    EXPECT_EQ(gUndoAvailable, 0);
    handleEditMenu(2);
    EXPECT_EQ(gRedoCount, 0);
    EXPECT_EQ(gUndoAvailable, 1);
    handleEditMenu(2); // nothing left to redo
    EXPECT_EQ(gRedoCount, 0);
    handleEditMenu(1);
    handleEditMenu(24); // any other item drops the redo data
    EXPECT_EQ(gRedoCount, 0);
}

TEST_F(EditMenuTest, StickToItemsFlipTheirSwitchesAndChecks)
{
    refreshEditMenuState();
    const int items[] = {24, 25, 26, 27};
    uint8_t* switches[] = {&gStickToGrid, &gStickToCurveEnd, &gStickToNode, &gStickToControlPoint};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(*switches[i], 1) << items[i]; // on from start-up
        EXPECT_TRUE(checked(items[i]));
        handleEditMenu((int16_t)items[i]);
        EXPECT_EQ(*switches[i], 0);
        EXPECT_FALSE(checked(items[i]));
    }
}

TEST_F(EditMenuTest, ClearDeletesTheSelectedCurvesAndUndoBringsThemBack)
{
    addFiveLines({2, 4});
    gEditMode = kEditModeSelectCurve;
    gSelectionState = kSelectionStateCurves;
    EXPECT_TRUE(clearSelectedObjects());
    EXPECT_EQ(gCurveCount, 3);
    EXPECT_EQ(gLastOperationCode, -203);
    EXPECT_EQ(gUndoAvailable, 1);
    handleEditMenu(1); // Undo
    EXPECT_EQ(gCurveCount, 5);
    EXPECT_EQ(gRedoCount, 1);
}
