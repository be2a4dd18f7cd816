// The Divide menu and the division commands on a small model: the menu built from the lists
// (in another interface language too), the item dialogs refusing bad entries and
// normalising the lists, Other Weight's range, the Curve Division window's refusals, and
// the divisions the commands give: graded Divide and Reverse, Divide as a whole by length,
// the rectangle split into its sides, Divide Smart from the divided curves around, and a
// count chosen from the menu with and without Alt.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "geometry/curve_commands.h"
#include "app/curve_division_menu.h"
#include "interaction/edit_mode.h"
#include "interaction/selection_state.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "shell/dialog_items.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "support/headless_fixture.h"

namespace {

std::vector<std::string> gNotices; // texts of the notices shown during a test

void recordNotice(PlatModalLoop* loop, void*)
{
    gNotices.push_back(loop->text ? loop->text : "");
    platEndModalLoop(loop, kIdOk);
}

intptr_t plainFrameProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return platDefWindowProc(window, message, wParam, lParam);
}

// Presses a button of a dialog: its click notice reaches the dialog at once, so that a
// script can look at the dialog between two presses.
void clickControl(WindowHandle dialog, int32_t id)
{
    WindowHandle control = platGetDlgItem(dialog, id);
    ASSERT_NE(kNoWindow, control) << "control " << id;
    platSendMessage(dialog, kMsgCommand, (uintptr_t)(id | (kBnClicked << 16)), (intptr_t)control);
}

class CurveDivisionMenuTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        setRecordSizes();
        allocModelWorkspace();
        resetPointTable();
        resetNodeTable();
        gModelDimension = 3;
        gCoincidenceTolerance = 1e-6;
        gSubdivisionCount = 1;
        registerTestClass("DivisionFrame", plainFrameProc);
        gFrameWindow = platCreateWindow(0, "DivisionFrame", "Tessaron", kWsOverlappedWindow | kWsVisible, 0, 0,
                                        800, 600, kNoWindow, 0, nullptr);
        gEditionCode = kEditionGeneral;
        buildMenuBar();
        gNotices.clear();
        platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, nullptr, recordNotice, nullptr, 0);
        gEditMode = kEditModeSelectCurve;
    }
    void TearDown() override
    {
        destroyAllMenus();
        gFrameWindow = kNoWindow;
        gUiLanguage = kLanguageEnglish;
        HeadlessTest::TearDown();
    }

    // A selected straight line in the curve table.
    static CurveRecord* addLine(double x0, double y0, double x1, double y1, bool selected = true)
    {
        const double a[3] = {x0, y0, 0.0}, b[3] = {x1, y1, 0.0};
        CurveRecord* c = newCurveRecord();
        c->type = kCurveLine;
        resizeCurvePoints(c, 2);
        for (int i = 0; i < 3; i++) {
            c->points[0][i] = a[i];
            c->points[1][i] = b[i];
        }
        c->startPoint = findOrAddPoint(a);
        c->endPoint = findOrAddPoint(b);
        c->selected = selected ? 1 : 0;
        growCurveTable(gCurveCount);
        gCurveTable[gCurveCount++] = c;
        return c;
    }

    static std::vector<double> nodeX(const CurveRecord* chain)
    {
        std::vector<double> x;
        for (const CurveRecord* s = chain; s; s = s->next)
            for (int i = 0; i < s->nodeCount; i++)
                x.push_back(s->nodes[i]->pos[0]);
        return x;
    }

    static int elements(const CurveRecord* chain)
    {
        int count = 0;
        for (const CurveRecord* s = chain; s; s = s->next)
            count += s->elementCount;
        return count;
    }

    static std::string itemText(int position)
    {
        PlatMenuItemView view = {};
        platHeadlessGetMenuItem(gDivideMenu, position, &view);
        return view.text;
    }
    static bool itemChecked(int position)
    {
        PlatMenuItemView view = {};
        platHeadlessGetMenuItem(gDivideMenu, position, &view);
        return view.checked != 0;
    }
};

// Holds a modifier key down (the key state changes when its message is taken), and lets it
// go; a key pressed while Alt is held keeps the Alt release from opening the menu bar.
void deliverScriptedInput()
{
    platHeadlessAdvanceClock(1);
    while (platHeadlessPendingInput() > 0)
        platHeadlessAdvanceClock(10);
    platHeadlessDispatchPending(1000);
}
void holdKey(int virtualKey)
{
    platHeadlessKeyPress(virtualKey);
    deliverScriptedInput();
}
void releaseKey(int virtualKey)
{
    if (virtualKey == kVkMenu)
        platHeadlessKeyStroke(kVkShift);
    platHeadlessKeyRelease(virtualKey);
    deliverScriptedInput();
}

void expectValues(const std::vector<double>& got, const std::vector<double>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); i++)
        EXPECT_NEAR(got[i], want[i], 1e-9) << "entry " << i;
}

} // namespace

TEST_F(CurveDivisionMenuTest, MenuFollowsTheListsAndTheLanguage)
{
    EXPECT_EQ(platGetMenuItemCount(gDivideMenu), 22);
    EXPECT_EQ(gDivisionCount, 6);
    gUiLanguage = kLanguageChinese;
    buildDivideMenu();
    EXPECT_EQ(itemText(3), " 不分割");
    EXPECT_EQ(itemText(4), " 分割 1");
    EXPECT_EQ(itemText(12), " 自动分割");
    EXPECT_EQ(itemText(15), " W= 1:2");
    EXPECT_EQ(itemText(22), " 加权值项目...");
    EXPECT_TRUE(itemChecked(8));
    EXPECT_TRUE(itemChecked(14));
}

TEST_F(CurveDivisionMenuTest, CountFromTheMenuDividesAndAltSpreadsItOverTheSelection)
{
    CurveRecord* a = addLine(0, 0, 100, 0);
    CurveRecord* b = addLine(0, 10, 100, 10);
    refreshCurveSelectionFlags();
    handleDivideMenu(7); // " Divide &4"
    EXPECT_EQ(elements(a), 4);
    EXPECT_EQ(elements(b), 4);
    EXPECT_TRUE(itemChecked(7));
    EXPECT_FALSE(itemChecked(8));
    // With Alt the count 6 is shared by the two lines of equal length: 3 and 3.
    holdKey(kVkMenu);
    handleDivideMenu(8);
    releaseKey(kVkMenu);
    EXPECT_EQ(elements(a), 3);
    EXPECT_EQ(elements(b), 3);
    handleDivideMenu(3); // " Divide None"
    EXPECT_EQ(elements(a), 0);
    EXPECT_EQ(nodeX(b).size(), 0u);
}

TEST_F(CurveDivisionMenuTest, GradedDivideAndReverse)
{
    CurveRecord* line = addLine(0, 0, 7, 0);
    refreshCurveSelectionFlags();
    gDivisionCount = 3;
    gDivisionStartWeight = 1.0;
    gDivisionEndWeight = 4.0;
    redivideCurvesCommand();
    expectValues(nodeX(line), {0, 1, 3, 7});
    EXPECT_DOUBLE_EQ(line->scale[0], 1.0);
    EXPECT_DOUBLE_EQ(line->scale[1], 4.0);
    reverseSelectedCurveGrading();
    expectValues(nodeX(line), {0, 4, 6, 7});
    EXPECT_DOUBLE_EQ(line->scale[0], 4.0);
    EXPECT_DOUBLE_EQ(line->scale[1], 1.0);
    EXPECT_EQ(gDivisionCount, 3); // Reverse puts the count and weights back
    EXPECT_DOUBLE_EQ(gDivisionEndWeight, 4.0);
}

TEST_F(CurveDivisionMenuTest, DivideAsAWholeSharesTheCountByLength)
{
    struct Case {
        std::vector<double> lengths;
        int16_t count;
        std::vector<int> expected; // elements per curve; empty: refused
    };
    const Case cases[] = {
        {{100, 100}, 5, {3, 2}},
        {{100, 100, 0.001, 0.001}, 5, {2, 1, 1, 1}},
        {{10, 10, 10}, 2, {}},
    };
    for (const Case& c : cases) {
        gCurveCount = 0;
        freeTrailingCurveRecords(); // the lines of the case before
        gNotices.clear();
        std::vector<CurveRecord*> curves;
        for (size_t i = 0; i < c.lengths.size(); i++)
            curves.push_back(addLine(0, 20.0 * i, c.lengths[i], 20.0 * i));
        refreshCurveSelectionFlags();
        gDivisionCount = c.count;
        redivideSelectedCurves();
        if (c.expected.empty()) {
            ASSERT_EQ(gNotices.size(), 1u);
            EXPECT_EQ(gNotices[0], "The number of selected curves is greater than the number of division!");
            for (CurveRecord* curve : curves)
                EXPECT_EQ(elements(curve), 0);
            continue;
        }
        EXPECT_TRUE(gNotices.empty());
        for (size_t i = 0; i < curves.size(); i++)
            EXPECT_EQ(elements(curves[i]), c.expected[i]) << "curve " << i;
        EXPECT_EQ(gDivisionCount, c.count);
    }
}

TEST_F(CurveDivisionMenuTest, CtrlWithDivideSetsNodesAtTheDefiningPoints)
{
    const double vertices[4][3] = {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}, {10, 0, 0}};
    CurveRecord* polyline = newCurveRecord();
    polyline->type = kCurvePolyline;
    resizeCurvePoints(polyline, 4);
    for (int p = 0; p < 4; p++)
        for (int i = 0; i < 3; i++)
            polyline->points[p][i] = vertices[p][i];
    polyline->startPoint = findOrAddPoint(vertices[0]);
    polyline->endPoint = findOrAddPoint(vertices[3]);
    polyline->selected = 1;
    growCurveTable(0);
    gCurveTable[gCurveCount++] = polyline;
    refreshCurveSelectionFlags();
    holdKey(kVkControl);
    handleDivideMenu(1); // " Divide" with Ctrl: by control points
    releaseKey(kVkControl);
    expectValues(nodeX(polyline), {0, 1, 4, 10});
    EXPECT_EQ(elements(polyline), 3);
    EXPECT_EQ(gCurveDivisionWindow, kNoWindow); // the window did not open
    EXPECT_EQ(gDivisionCount, 6);               // the current count stays
}

TEST_F(CurveDivisionMenuTest, CurveThatBoundsAMeshKeepsItsDivisionsWithOneNotice)
{
    CurveRecord* meshed = addLine(0, 0, 10, 0);
    CurveRecord* other = addLine(0, 5, 10, 5);
    CurveRecord* alsoMeshed = addLine(0, 10, 10, 10);
    gDivisionCount = 2;
    gDivisionRatio = 1.0;
    updateChainDivisionNodes(meshed);
    SurfaceMeshRecord* mesh = newSurfaceMeshRecord(2, 0, 0, 0, 0);
    mesh->boundingChains[0] = meshed;
    mesh->boundingChains[1] = alsoMeshed;
    growSurfaceMeshTable(gSurfaceMeshCount);
    gSurfaceMeshTable[gSurfaceMeshCount++] = mesh;
    refreshCurveSelectionFlags();
    const std::vector<double> before = nodeX(meshed);
    gDivisionCount = 4;
    redivideCurvesCommand();
    undivideSelectedCurves();
    reverseSelectedCurveGrading();
    redivideCurvesCommand();
    EXPECT_EQ(nodeX(meshed), before);
    EXPECT_EQ(elements(alsoMeshed), 0);
    EXPECT_EQ(elements(other), 4);
    // Divide and Undivide warn once each; Reverse reads the marks as they stand, silently.
    EXPECT_EQ(gNotices, std::vector<std::string>(3, "Meshed curve(s) could not be redivided."));
}

TEST_F(CurveDivisionMenuTest, SelectedRectangleIsDividedAsFourSides)
{
    CurveRecord* rectangle = newCurveRecord();
    rectangle->type = kCurveRectangle;
    resizeCurvePoints(rectangle, 5);
    const double corners[5][3] = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}, {0, 0, 0}};
    for (int p = 0; p < 5; p++)
        for (int i = 0; i < 3; i++)
            rectangle->points[p][i] = corners[p][i];
    rectangle->startPoint = findOrAddPoint(corners[0]);
    rectangle->endPoint = rectangle->startPoint;
    rectangle->selected = 1;
    growCurveTable(0);
    gCurveTable[gCurveCount++] = rectangle;
    refreshCurveSelectionFlags();
    gDivisionCount = 2;
    gDivisionStartWeight = gDivisionEndWeight = 1.0;
    redivideCurvesCommand();
    ASSERT_EQ(gCurveCount, 4);
    for (int c = 0; c < 4; c++) {
        EXPECT_EQ(gCurveTable[c]->type, kCurveLine);
        EXPECT_EQ(elements(gCurveTable[c]), 2) << "side " << c;
    }
}

TEST_F(CurveDivisionMenuTest, DivideSmartTakesTheSizesOfTheDividedCurvesAround)
{
    // Two divided references of 1-unit divisions beside the ends of an undivided line of 10.
    CurveRecord* left = addLine(0, 1, 0, 6, false);
    CurveRecord* right = addLine(10, 1, 10, 6, false);
    CurveRecord* line = addLine(0, 0, 10, 0);
    gDivisionCount = 5;
    gDivisionRatio = 1.0;
    updateChainDivisionNodes(left);
    updateChainDivisionNodes(right);
    smartDivideSelectedCurves();
    EXPECT_EQ(countChainNodes(line), 11);
    EXPECT_NEAR(line->scale[1] / line->scale[0], 1.0, 1e-9);
    std::vector<double> x = nodeX(line);
    ASSERT_EQ(x.size(), 11u);
    for (int i = 0; i <= 10; i++)
        EXPECT_NEAR(x[i], i, 1e-9);
    // With nothing undivided left, the command says so.
    gNotices.clear();
    smartDivideSelectedCurves();
    ASSERT_EQ(gNotices.size(), 1u);
    EXPECT_EQ(gNotices[0], "No curves to be divided.");
}

namespace {

// Division Items: OK with a 0 entry is refused; the 0 removed, OK normalises 4, 2, 4.
void editEntriesWithAZero(PlatModalLoop* loop, void*)
{
    clickControl(loop->window, 1);
    EXPECT_FALSE(loop->ended);
    clickControl(loop->window, 4); // Remove the 0 the refusal made current
    clickControl(loop->window, 1);
}

// Division Items: a count of 1000 goes in through the field and is refused by OK.
void typeOneThousand(PlatModalLoop* loop, void*)
{
    platSetDlgItemText(loop->window, 12, "1000");
    platHeadlessDispatchPending(100);
    clickControl(loop->window, 1);
    EXPECT_FALSE(loop->ended);
    clickControl(loop->window, 2);
}

// Weight Items: OK at once.
void acceptWeights(PlatModalLoop* loop, void*)
{
    clickControl(loop->window, 1);
}

// Other Weight: an out-of-range start is refused, then 2 : 3 accepted.
void typeOtherWeight(PlatModalLoop* loop, void*)
{
    platSetDlgItemText(loop->window, 3, "0");
    platHeadlessDispatchPending(100);
    clickControl(loop->window, 1);
    EXPECT_FALSE(loop->ended);
    platSetDlgItemText(loop->window, 3, "2");
    platSetDlgItemText(loop->window, 4, "3");
    platHeadlessDispatchPending(100);
    clickControl(loop->window, 1);
}

} // namespace

TEST_F(CurveDivisionMenuTest, DivisionItemsRefuseBadEntriesAndNormaliseTheList)
{
    const int16_t entries[] = {4, 2, 4, 0};
    for (int i = 0; i < 4; i++)
        gDivisionList[i] = entries[i];
    gDivisionListCount = 4;
    gCurrentDivisionEntry = 0;
    buildDivideMenu();
    platHeadlessAddModalHandler(kModalDialog, kDivisionItemsDialog, nullptr, editEntriesWithAZero, nullptr, 1);
    editDivisionItems();
    ASSERT_EQ(gNotices.size(), 1u);
    EXPECT_EQ(gNotices[0], "Invalid division menu settings.");
    ASSERT_EQ(gDivisionListCount, 2);
    EXPECT_EQ(gDivisionList[0], 2);
    EXPECT_EQ(gDivisionList[1], 4);
    EXPECT_EQ(gDivisionList[gCurrentDivisionEntry], gDivisionCount);
    EXPECT_EQ(platGetMenuItemCount(gDivideMenu), 16); // the menu was rebuilt
    EXPECT_EQ(itemText(5), " Divide &4");

    gNotices.clear();
    platHeadlessAddModalHandler(kModalDialog, kDivisionItemsDialog, nullptr, typeOneThousand, nullptr, 1);
    editDivisionItems();
    EXPECT_EQ(gNotices.size(), 1u);
    EXPECT_EQ(gDivisionListCount, 2); // cancelled: the list as it was
    EXPECT_EQ(gDivisionList[0] + gDivisionList[1], 6);
}

TEST_F(CurveDivisionMenuTest, WeightItemsOfOneRatioKeepOne)
{
    const double weights[3][2] = {{1, 1}, {1, 2}, {2, 4}};
    for (int i = 0; i < 3; i++) {
        gWeightList[i][0] = weights[i][0];
        gWeightList[i][1] = weights[i][1];
    }
    gWeightListCount = 3;
    gCurrentWeightEntry = 0;
    buildDivideMenu();
    platHeadlessAddModalHandler(kModalDialog, kWeightItemsDialog, nullptr, acceptWeights, nullptr, 1);
    editWeightItems();
    ASSERT_EQ(gWeightListCount, 2);
    EXPECT_DOUBLE_EQ(gWeightList[1][0], 1.0); // 1:2 stands first after the sort and stays
    EXPECT_DOUBLE_EQ(gWeightList[1][1], 2.0);
    EXPECT_EQ(platGetMenuItemCount(gDivideMenu), 20);
}

TEST_F(CurveDivisionMenuTest, OtherWeightChecksItsRangeAndBecomesCurrent)
{
    CurveRecord* line = addLine(0, 0, 5, 0);
    refreshCurveSelectionFlags();
    gDivisionCount = 2;
    platHeadlessAddModalHandler(kModalDialog, kOtherWeightDialog, nullptr, typeOtherWeight, nullptr, 1);
    handleDivideMenu(gOtherWeightPosition);
    ASSERT_EQ(gNotices.size(), 1u);
    EXPECT_EQ(gNotices[0], "Invalid division weight.");
    EXPECT_DOUBLE_EQ(gCustomWeightStart, 2.0);
    EXPECT_DOUBLE_EQ(gCustomWeightEnd, 3.0);
    EXPECT_DOUBLE_EQ(gDivisionRatio, 1.5);
    EXPECT_TRUE(itemChecked(gOtherWeightPosition));
    EXPECT_FALSE(itemChecked(14));
    expectValues(nodeX(line), {0, 2, 5}); // divisions 2 and 3
}

TEST_F(CurveDivisionMenuTest, CurveDivisionWindowRefusesNoDivisionsAndNoWeight)
{
    CurveRecord* line = addLine(0, 0, 8, 0);
    openCurveDivisionWindow();
    ASSERT_NE(gCurveDivisionWindow, kNoWindow);
    EXPECT_EQ(gDivisionWindowCount, gDivisionCount);
    platSetDlgItemText(gCurveDivisionWindow, 9, "0");
    handleCurveDivisionWindowCommand(9);
    handleCurveDivisionWindowCommand(1);
    platSetDlgItemText(gCurveDivisionWindow, 9, "4");
    handleCurveDivisionWindowCommand(9);
    platSetDlgItemText(gCurveDivisionWindow, 7, "0");
    handleCurveDivisionWindowCommand(7);
    handleCurveDivisionWindowCommand(1);
    ASSERT_EQ(gNotices.size(), 2u);
    EXPECT_EQ(gNotices[0], "The number of divisions should be greater than 0.");
    EXPECT_EQ(gNotices[1], "The values of division weight should be greater than 0.");
    EXPECT_EQ(elements(line), 0);
    platSetDlgItemText(gCurveDivisionWindow, 7, "1");
    handleCurveDivisionWindowCommand(7);
    handleCurveDivisionWindowCommand(11); // one down: 3
    handleCurveDivisionWindowCommand(1);
    EXPECT_EQ(elements(line), 3);
    closeCurveDivisionWindow();
    EXPECT_EQ(gCurveDivisionWindow, kNoWindow);
}
