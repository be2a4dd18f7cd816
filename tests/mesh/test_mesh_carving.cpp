// The Mesh Carving command as a user drives it: opening by the model's meshes, the two
// selection steps with their buttons and edit modes, the kind changes, the object limit,
// the setting fields, Carve running the kind's driver, collapsing the window, and the end
// of the command putting the edit mode and the two-dimensional override back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objects.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "mesh/mesh_carving.h"
#include "mesh/remesh_settings.h"
#include "model/mesh_objects.h"
#include "core/defaults.h"
#include "platform/combo_box.h"
#include "platform/headless.h"
#include "platform/message.h"
#include "shell/dialog_items.h"
#include "shell/panel_windows.h"
#include "shell/shell.h"
#include "app/window_dispatch.h"
#include "support/main_view_fixture.h"

namespace {

void answerOk(PlatModalLoop* loop, void*)
{
    platEndModalLoop(loop, kIdOk);
}

int gDriverRuns[5]; // runs of the recording drivers by kind

bool recordKind1() { gDriverRuns[1]++; return true; }
bool recordKind2() { gDriverRuns[2]++; return true; }
bool recordKind3() { gDriverRuns[3]++; return true; }
bool recordKind4() { gDriverRuns[4]++; return true; }

class MeshCarvingTest : public MainViewTest {
protected:
    void SetUp() override
    {
        setUpMainView(400, 300);
        platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, nullptr, answerOk, nullptr, 0);
        resetRemeshSettings();
        resetCarvingSettings();
        gAnalysisDimension = 3;
        for (int& runs : gDriverRuns)
            runs = 0;
        installCarvingDriver(1, recordKind1);
        installCarvingDriver(2, recordKind2);
        installCarvingDriver(3, recordKind3);
        installCarvingDriver(4, recordKind4);
    }

    void TearDown() override
    {
        if (gCarvingWindow != kNoWindow)
            endCurrentMode(0);
        HeadlessTest::TearDown();
    }

    static SurfaceMeshRecord* addSurface()
    {
        SurfaceMeshRecord* mesh = newEmptySurfaceMesh();
        growSurfaceMeshTable(gSurfaceMeshCount);
        gSurfaceMeshTable[gSurfaceMeshCount++] = mesh;
        return mesh;
    }

    static VolumeMeshRecord* addVolume()
    {
        VolumeMeshRecord* volume = newVolumeMeshRecord();
        growVolumeMeshTable(gVolumeMeshCount);
        gVolumeMeshTable[gVolumeMeshCount++] = volume;
        return volume;
    }

    // A line curve from (0, 0) to (1, 0) in the curve table (drawn when it is a tool).
    static CurveRecord* addCurve()
    {
        const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
        CurveRecord* curve = newLineCurveBetweenNodes(appendNodeAt(a), appendNodeAt(b));
        growCurveTable(gCurveCount);
        gCurveTable[gCurveCount++] = curve;
        return curve;
    }

    static bool enabled(int32_t id)
    {
        return platIsWindowEnabled(platGetDlgItem(gCarvingWindow, id)) != 0;
    }

    static std::vector<std::string> noticesShown()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < platHeadlessModalCount(); i++) {
            PlatModalRecord record;
            if (platHeadlessGetModalRecord(i, &record))
                texts.push_back(record.text);
        }
        return texts;
    }

    static std::string comboText(int index)
    {
        char text[128] = "";
        platSendMessage(gCarvingKindCombo, kCbGetLbText, (uintptr_t)index, (intptr_t)text);
        return text;
    }

    static int windowHeight()
    {
        PlatRect r;
        platGetWindowRect(gCarvingWindow, &r);
        return r.bottom - r.top;
    }
};

TEST_F(MeshCarvingTest, OpensByTheModelsMeshesAndOnlyOnce)
{
    setEditMode(kEditModeSelectCurve);
    gUndoAvailable = 1;
    openMeshCarvingCommand();
    ASSERT_NE(gCarvingWindow, kNoWindow);
    EXPECT_EQ(gCurrentModeId, kMeshCarvingCommand);
    EXPECT_EQ(gCurrentToolPanel, gCarvingWindow);
    EXPECT_EQ(gUndoAvailable, 0);
    ASSERT_EQ(platSendMessage(gCarvingKindCombo, kCbGetCount, 0, 0), 4);
    EXPECT_EQ(comboText(0), "Carve Surface Mesh by Curve");
    EXPECT_EQ(comboText(3), "Carve Volume Mesh by Surface Primitive");
    // No volume meshes: kind 1, choosing the object surface meshes; every button off.
    EXPECT_EQ(gCarvingKind, kCarveSurfaceByCurve);
    EXPECT_EQ(platSendMessage(gCarvingKindCombo, kCbGetCurSel, 0, 0), 0);
    EXPECT_EQ(gEditMode, kEditModeSelectSurfaceMesh);
    EXPECT_FALSE(enabled(1) || enabled(2) || enabled(3));

    WindowHandle first = gCarvingWindow;
    openMeshCarvingCommand();
    EXPECT_EQ(gCarvingWindow, first);

    // Ending returns to the edit mode of before; opening with a volume mesh starts in kind 3.
    endCurrentMode(0);
    EXPECT_EQ(gCarvingWindow, kNoWindow);
    EXPECT_EQ(gCurrentModeId, 0);
    EXPECT_EQ(gLastOperationCode, kMeshCarvingCommand);
    EXPECT_EQ(gEditMode, kEditModeSelectCurve);
    addVolume();
    openMeshCarvingCommand();
    EXPECT_EQ(gCarvingKind, kCarveVolumeBySurface);
    EXPECT_EQ(gEditMode, kEditModeSelectVolumeMesh);
}

TEST_F(MeshCarvingTest, TwoStepsFillTheListsAndCarveRunsTheKindsDriver)
{
    SurfaceMeshRecord* a = addSurface();
    SurfaceMeshRecord* b = addSurface();
    CurveRecord* cutter = addCurve();
    openMeshCarvingCommand();

    // Nothing selected: the object button stays off and pressing it stores nothing.
    refreshCarvingSelection(2);
    EXPECT_FALSE(enabled(2));
    handleCarvingCommand(2, 0);
    EXPECT_EQ(gCarvingObjectCount, 0);
    EXPECT_EQ(gEditMode, kEditModeSelectSurfaceMesh);

    a->selected = b->selected = 1;
    refreshCarvingSelection(2);
    EXPECT_TRUE(enabled(2));
    EXPECT_FALSE(enabled(3));
    handleCarvingCommand(2, 0);
    ASSERT_EQ(gCarvingObjectCount, 2);
    EXPECT_EQ(gCarvingSurfaceList[0], a);
    EXPECT_EQ(gCarvingSurfaceList[1], b);
    EXPECT_EQ(gEditMode, kEditModeSelectCurve);
    EXPECT_FALSE(enabled(1));

    a->selected = b->selected = 0;
    cutter->selected = 1;
    refreshCarvingSelection(1);
    EXPECT_TRUE(enabled(3));
    handleCarvingCommand(3, 0);
    ASSERT_EQ(gCarvingToolCount, 1);
    EXPECT_EQ(gCarvingCurveList[0], cutter);
    EXPECT_EQ(gEditMode, kEditModeSelectSurfaceMesh);
    EXPECT_TRUE(enabled(1));

    handleCarvingCommand(1, 0);
    EXPECT_EQ(gDriverRuns[1], 1);
    EXPECT_EQ(gDriverRuns[2] + gDriverRuns[3] + gDriverRuns[4], 0);
    EXPECT_FALSE(enabled(1));
}

TEST_F(MeshCarvingTest, KindChangesKeepOrEmptyTheLists)
{
    SurfaceMeshRecord* surface = addSurface();
    openMeshCarvingCommand(); // the surface-mesh selection starts with nothing selected
    surface->selected = 1;
    handleCarvingCommand(2, 0);
    ASSERT_EQ(gCarvingObjectCount, 1);
    gCarvingToolCount = 1;

    // 1 -> 2 through the combo: the object surfaces stay, the tools go.
    platSendMessage(gCarvingKindCombo, kCbSetCurSel, 1, 0);
    handleCarvingCommand(4, (int16_t)kCbnSelChange);
    EXPECT_EQ(gCarvingKind, kCarveSurfaceByPrimitive);
    EXPECT_EQ(gCarvingObjectCount, 1);
    EXPECT_EQ(gCarvingToolCount, 0);
    EXPECT_EQ(gEditMode, kEditModeSelectSurface);

    // 2 -> 3: both lists empty, choosing volume meshes.
    platSendMessage(gCarvingKindCombo, kCbSetCurSel, 2, 0);
    handleCarvingCommand(4, (int16_t)kCbnSelChange);
    EXPECT_EQ(gCarvingKind, kCarveVolumeBySurface);
    EXPECT_EQ(gCarvingObjectCount, 0);
    EXPECT_EQ(gEditMode, kEditModeSelectVolumeMesh);

    // Another notification than a selection change does nothing.
    platSendMessage(gCarvingKindCombo, kCbSetCurSel, 0, 0);
    handleCarvingCommand(4, (int16_t)kCbnDropDown);
    EXPECT_EQ(gCarvingKind, kCarveVolumeBySurface);
}

TEST_F(MeshCarvingTest, MoreThanAHundredObjectsAreRefused)
{
    for (int i = 0; i < 101; i++)
        addVolume();
    openMeshCarvingCommand(); // the volume-mesh selection starts with nothing selected
    ASSERT_EQ(gCarvingKind, kCarveVolumeBySurface);
    for (int i = 0; i < 101; i++)
        gVolumeMeshTable[i]->selected = 1;
    handleCarvingCommand(2, 0);
    EXPECT_EQ(gCarvingObjectCount, 0);
    EXPECT_EQ(gEditMode, kEditModeSelectVolumeMesh);
    ASSERT_EQ(noticesShown().size(), 1u);
    EXPECT_EQ(noticesShown()[0], "The number of carving objects exceeds the allowable limit 100.");

    gVolumeMeshTable[100]->selected = 0;
    handleCarvingCommand(2, 0);
    EXPECT_EQ(gCarvingObjectCount, 100);
    EXPECT_EQ(gEditMode, kEditModeSelectSurfaceMesh);
    EXPECT_EQ(noticesShown().size(), 1u);
}

TEST_F(MeshCarvingTest, SettingFieldsCheckBoxesAndTheCollapseArrow)
{
    openMeshCarvingCommand();
    setDialogItemText(gCarvingWindow, 6, "0.01");
    handleCarvingCommand(6, 0);
    EXPECT_DOUBLE_EQ(gIntersectionPrecision, 0.01);
    EXPECT_DOUBLE_EQ(gIntersectionToleranceRatio, 0.01);
    clearDialogItemText(gCarvingWindow, 7); // an empty field keeps the setting
    handleCarvingCommand(7, 0);
    EXPECT_DOUBLE_EQ(gMeshDensityFactor, 0.8);
    setDialogItemText(gCarvingWindow, 8, "30");
    handleCarvingCommand(8, 0);
    EXPECT_DOUBLE_EQ(gSharpBendAngle, 30.0);

    handleCarvingCommand(9, 0);
    EXPECT_EQ(gAwareSharpBends, 1);
    EXPECT_TRUE(isDialogCheckBoxOn(gCarvingWindow, 9));
    handleCarvingCommand(11, 0);
    EXPECT_EQ(gDeleteCarvingSurface, 0);

    // Collapsed at first (the setting fields hidden), the arrow expands and collapses again.
    int collapsed = windowHeight();
    handleCarvingCommand(5, 0);
    EXPECT_EQ(gToolOptionsExpanded, 1);
    EXPECT_GT(windowHeight(), collapsed);
    handleCarvingCommand(5, 0);
    EXPECT_EQ(windowHeight(), collapsed);
}

TEST_F(MeshCarvingTest, TwoDimensionalAnalysisWidensTheRemeshBandWhileOpen)
{
    gAnalysisDimension = 2;
    gExtendRemeshRegion = 0;
    openMeshCarvingCommand();
    EXPECT_EQ(gExtendRemeshRegion, 1);
    EXPECT_TRUE(isDialogCheckBoxOn(gCarvingWindow, 10));
    closePanelByHandle(gCarvingWindow);
    EXPECT_EQ(gCarvingWindow, kNoWindow);
    EXPECT_EQ(gExtendRemeshRegion, 0);
}

} // namespace
