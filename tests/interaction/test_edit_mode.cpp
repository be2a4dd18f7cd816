// The edit-mode machine: a mode's set-up, press steps and clean-up as a user drives them
// with clicks in the model view, the refusals of setEditMode, the routines chosen by code,
// mode 21 by command, and the tool-window command protocol between two commands.
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/documents.h"
#include "app/startup.h"
#include "app/window_dispatch.h"
#include "attributes/attribute_panels.h"
#include "core/defaults.h"
#include "geometry/drawing_modes.h"
#include "interaction/edit_mode.h"
#include "model/result_state.h"
#include "post/result_views.h"
#include "shell/cursor_tracking.h"
#include "shell/message_pump.h"
#include "shell/panel_windows.h"
#include "shell/shell.h"
#include "shell/tool_palettes.h"
#include "shell/window_handles.h"
#include "support/headless_fixture.h"
#include "view/gl_picture.h"
#include "view/view_menu.h"
#include "view/view_redraw.h"

namespace {

std::vector<int> gRan;              // slots of the routines run, in order
std::vector<std::string> gEvents;   // named events of the test commands, in order

template <int N> void recordRoutine() { gRan.push_back(N); }

template <int... N>
std::array<EditModeRoutine, sizeof...(N)> makeRecorders(std::integer_sequence<int, N...>)
{
    return {&recordRoutine<N>...};
}

// Installs a recorder into every routine slot of the modes, so that each run shows up as
// its slot number (the deformed-shape panels closed after every switch are left out).
void installRecorders()
{
    static const auto recorders = makeRecorders(std::make_integer_sequence<int, kEditModeRoutineSlotCount>());
    for (int slot = 0; slot < kEditModeRoutineSlotCount; slot++)
        if (slot != kCloseDeformedShapePanels)
            installEditModeRoutine(slot, recorders[slot]);
}

// The model view of the tests: a left press records the cursor and goes to the press
// dispatch, as the view's own procedure does.
intptr_t testViewProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (message == kMsgLButtonDown) {
        PlatPoint point = {(int16_t)(lParam & 0xFFFF), (int16_t)((lParam >> 16) & 0xFFFF)};
        platClientToScreen(window, &point);
        makePackedPoint(point.x, point.y, &gCursorPoint);
        gHoverWindow = window;
        gPointerWindow = window;
        dispatchViewClick();
        return 0;
    }
    return platDefWindowProc(window, message, wParam, lParam);
}

class EditModeTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        registerTestClass("TestModelView", testViewProc);
        gMainViewWindow = platCreateWindow(0, "TestModelView", "Model", kWsOverlapped | kWsVisible,
                                           100, 100, 400, 300, kNoWindow, 0, nullptr);
        ASSERT_NE(gMainViewWindow, kNoWindow);
        gRan.clear();
        gEvents.clear();
    }

    // A user's left click at a point of the model view, taken and dispatched.
    void clickInView(int32_t x, int32_t y)
    {
        ASSERT_TRUE(platHeadlessClickOn(gMainViewWindow, x, y, kButtonLeft));
        platHeadlessAdvanceClock(100);
        platHeadlessDispatchPending(100);
    }
};

} // namespace

TEST_F(EditModeTest, ClicksInTheViewStepTheModeBetweenItsSetUpAndCleanUp)
{
    installRecorders();
    EXPECT_EQ(setEditMode(10), 1);
    EXPECT_EQ(gEditMode, 10);
    clickInView(50, 60);
    clickInView(120, 80);
    EXPECT_EQ(setEditMode(11), 1);
    const std::vector<int> expected = {kBeginNodeSelectMode, kStepNodeSelectMode, kStepNodeSelectMode,
                                       kEndNodeSelectMode, kBeginCurveSelectMode};
    EXPECT_EQ(gRan, expected);
    EXPECT_EQ(gEditMode, 11);
    EXPECT_EQ(gClickState, 2);
}

TEST_F(EditModeTest, SwitchingToTheCurrentModeChangesNothing)
{
    installRecorders();
    setEditMode(10);
    gRan.clear();
    EXPECT_EQ(setEditMode(10), 0);
    EXPECT_TRUE(gRan.empty());
    EXPECT_EQ(gEditMode, 10);
}

TEST_F(EditModeTest, AModeWithoutRoutinesEndsTheOldOneAndDoesNothingItself)
{
    installRecorders();
    setEditMode(10);
    gRan.clear();
    EXPECT_EQ(setEditMode(30), 1);
    clickInView(10, 10);
    endEditMode();
    EXPECT_EQ(gRan, std::vector<int>{kEndNodeSelectMode});
    EXPECT_EQ(gEditMode, 0);
}

TEST_F(EditModeTest, BaseCurvePickCountsAsLineDrawingWhileTheConstraintWindowIsOpen)
{
    installRecorders();
    gEditMode = kEditModeBaseCurvePick;
    gLineConstraintPanel = gMainViewWindow; // any open window stands for it
    EXPECT_EQ(setEditMode(1), 0);
    EXPECT_EQ(gEditMode, 1);
    EXPECT_TRUE(gRan.empty());
    gEditMode = kEditModeBaseCurvePick;
    EXPECT_EQ(setEditMode(10), 1);
    EXPECT_EQ(gRan, (std::vector<int>{kEndCurveDrawMode, kBeginNodeSelectMode}));
}

TEST_F(EditModeTest, GeometryModesAskBeforeErasingResults)
{
    installRecorders();
    setEditMode(10);
    gResultState = kResultsComplete;
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdNo, 1);
    EXPECT_EQ(setEditMode(5), 0);
    EXPECT_EQ(gEditMode, 10);
    EXPECT_EQ(gResultState, kResultsComplete);

    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdYes, 1);
    EXPECT_EQ(setEditMode(5), 1);
    EXPECT_EQ(gEditMode, 5);
    EXPECT_EQ(gResultState, kResultsNone);
    EXPECT_EQ(platHeadlessModalCount(), 2);

    // selection modes never ask
    gResultState = kResultsComplete;
    EXPECT_EQ(setEditMode(12), 1);
    EXPECT_EQ(platHeadlessModalCount(), 2);
}

TEST_F(EditModeTest, NoResultsQuestionWhileFlowDischargeOrSafetyFactorIsOpen)
{
    gResultState = kResultsComplete;
    gFlowDischargePanel = gMainViewWindow;
    EXPECT_EQ(setEditMode(3), 1);
    gFlowDischargePanel = kNoWindow;
    gSlopeStabilityWindow = gMainViewWindow;
    EXPECT_EQ(setEditMode(20), 1);
    EXPECT_EQ(platHeadlessModalCount(), 0);
    EXPECT_EQ(gResultState, kResultsComplete);
}

namespace {
int16_t gFrameModeSeen = -1; // mode passed to the view-frame selection

int recordFrameMode(int16_t code)
{
    gFrameModeSeen = code;
    return 0;
}

void fallBackToNodeSelection()
{
    gEvents.push_back("move set-up");
    setEditMode(10); // nothing selected to move
}
} // namespace

TEST_F(EditModeTest, SetUpMaySwitchTheModeItself)
{
    installRecorders();
    installEditModeService(kSelectViewFrameForMode, recordFrameMode);
    installEditModeRoutine(kBeginMoveMeshMode, fallBackToNodeSelection);
    EXPECT_EQ(setEditMode(22), 1);
    EXPECT_EQ(gEditMode, 10);
    EXPECT_EQ(gFrameModeSeen, 10);
    EXPECT_EQ(gEvents, std::vector<std::string>{"move set-up"});
    EXPECT_EQ(gRan, (std::vector<int>{kEndMoveMeshMode, kBeginNodeSelectMode}));
}

namespace {
int16_t gListViewOfferedMode = -1; // mode the Object List View was offered its close for

int recordListViewClose(int16_t code)
{
    gListViewOfferedMode = code;
    return 0;
}
} // namespace

TEST_F(EditModeTest, ObjectListViewIsOfferedItsCloseOnEveryModeSwitch)
{
    installEditModeService(kCloseObjectListViewUnlessKept, recordListViewClose);
    setEditMode(10);
    EXPECT_EQ(gListViewOfferedMode, -1) << "closed: not offered";
    gObjectListViewWindow = gMainViewWindow;
    setEditMode(14);
    EXPECT_EQ(gListViewOfferedMode, 14);
}

namespace {
void cleanUpThatSwitchesMode()
{
    gEditMode = 7;
}
} // namespace

TEST_F(EditModeTest, EndEditModeLeavesNoModeWhateverTheCleanUpDid)
{
    installEditModeRoutine(kEndNodeSelectMode, cleanUpThatSwitchesMode);
    setEditMode(10);
    endEditMode();
    EXPECT_EQ(gEditMode, 0);
}

// Which routines run for set-up, press and clean-up of each code, under the state that picks them.
TEST_F(EditModeTest, RoutinesByCodeAndState)
{
    struct Case {
        int16_t code;
        void (*prepare)();
        std::vector<int> expected; // set-up, press step, clean-up
    };
    const Case cases[] = {
        {2, [] {}, {kBeginCurveDrawMode, kStepCurveDrawMode, kEndCurveDrawMode}},
        {kEditModeConstructPlaneDraw, [] {}, {kBeginCurveDrawMode, kStepCurveDrawMode, kEndCurveDrawMode}},
        {8, [] {}, {kBeginPrimitiveDrawMode, kStepPrimitiveDrawMode, kEndPrimitiveDrawMode}},
        {8, [] { gReshapingNewPrimitive = 1; }, {kBeginPrimitiveDrawMode, kStepReshapeMode, kEndPrimitiveDrawMode}},
        {kEditModeBaseCurvePick, [] {}, {kBeginCurveSelectMode, kStepCurveSelectMode, kEndCurveDrawMode}},
        {13, [] {}, {kBeginRegionBoundarySelectMode, kStepRegionBoundarySelectMode, kEndRegionBoundarySelectMode}},
        {14, [] {}, {kBeginSurfaceMeshSelectMode, kStepSurfaceMeshSelectMode, kEndSurfaceMeshSelectMode}},
        {14, [] { installEditModeGuard(kToggleAutoMeshSurfaceAtCursor, [] { return true; });
                  installEditModeGuard(kIsAutoMeshSurfaceChoiceOn, [] { return true; }); },
         {kBeginSurfaceMeshSelectMode, kShowAutoMeshSurfaceCounts, kMarkAutoMeshSurfaceNodes, kEndSurfaceMeshSelectMode}},
        {17, [] {}, {kBeginElementSelectMode, kStepElementSelectMode, kEndElementSelectMode}},
        {19, [] {}, {kBeginCurveReshapeMode, kStepReshapeMode, kEndCurveReshapeMode}},
        {19, [] { gSlopeStabilityWindow = gMainViewWindow; }, {kBeginCurveReshapeMode, kEndCurveReshapeMode}},
        {25, [] {}, {kMarkAllMeshesWhenNoneMarked, kBeginParallelPlanesMode, kStepParallelPlanesMode, kEndParallelPlanesMode}},
        {26, [] { gUseOpenGl = 1; }, {kMarkAllMeshesWhenNoneMarked, kBeginOrthogonalPlanesMode, kStepOrthogonalPlanesModeGl, kEndOrthogonalPlanesMode}},
        {27, [] {}, {kMarkAllMeshesWhenNoneMarked, kBeginClippingPlaneMode, kStepClippingPlaneMode, kLeaveClippingMode}},
        {27, [] { gUseOpenGl = 1; gClippingPanel = gMainViewWindow; }, {kMarkAllMeshesWhenNoneMarked, kEnterClippingMode, kStepClippingPlaneMode, kCloseSectionDiagramWindow}},
        {38, [] { gClipBoxVariant = 1; }, {kEnterClipBoxMode, kDragClipBox, kEndClipBoxMode}},
        {38, [] { gClipBoxVariant = 2; }, {kBeginClipBoxFaceMode, kTrackClipBoxFace, kEndClipBoxFaceMode}},
        {39, [] {}, {kSelectZoomWindowFrame, kApplyZoomWindow, kEndZoomWindowMode}},
        {80, [] {}, {kClearAllSelectionMarks}},
        {81, [] {}, {kBeginGreenhousePositionMode, kStepGreenhousePositionMode, kClearGreenhousePositionEdit}},
        {81, [] { installEditModeGuard(kIsMultiSpanGreenhouse, [] { return true; }); },
         {kBeginGreenhousePositionMode, kStepGreenhouseMemberSelect, kClearGreenhousePositionEdit}},
        {99, [] {}, {kStepSectionSketchMode, kEndSectionSketchMode}},
        {45, [] {}, {}},
    };
    installRecorders();
    for (const Case& c : cases) {
        gReshapingNewPrimitive = 0;
        gSlopeStabilityWindow = kNoWindow;
        gUseOpenGl = 0;
        gClippingPanel = kNoWindow;
        gClipBoxVariant = 0;
        installEditModeGuard(kToggleAutoMeshSurfaceAtCursor, nullptr);
        installEditModeGuard(kIsAutoMeshSurfaceChoiceOn, nullptr);
        installEditModeGuard(kIsMultiSpanGreenhouse, nullptr);
        c.prepare();
        gEditMode = 0;
        gRan.clear();
        ASSERT_EQ(setEditMode(c.code), 1) << c.code;
        handleViewClickByMode();
        endEditMode();
        EXPECT_EQ(gRan, c.expected) << "mode " << c.code;
    }
}

namespace {
bool gHandleUnderCursor = false; // a greenhouse handle lies under the cursor

bool pickHandle(PackedPoint) { gEvents.push_back("handle"); return gHandleUnderCursor; }
bool dragLightPoint(PackedPoint) { gEvents.push_back("light point"); return true; }
bool dragDirection(PackedPoint) { gEvents.push_back("light direction"); return true; }
bool directionOn() { return true; }
} // namespace

// Greenhouse member selection: handles first, then the light source or its direction.
TEST_F(EditModeTest, GreenhouseSelectionPressesByWhatIsOpen)
{
    installEditModePointRoutine(kPickGreenhouseHandle, pickHandle);
    installEditModePointRoutine(kDragLightSourcePoint, dragLightPoint);
    installEditModePointRoutine(kDragLightDirection, dragDirection);
    installEditModeGuard(kIsLightSourceDirectionOn, directionOn);
    setEditMode(80);
    struct Case { bool handle; bool sunshine; bool lightDialog; std::vector<std::string> expected; };
    const Case cases[] = {
        {true, false, true, {"handle"}},
        {false, true, true, {"handle"}},
        {false, false, true, {"handle", "light point"}},
        {false, false, false, {"handle", "light direction"}},
    };
    for (const Case& c : cases) {
        gHandleUnderCursor = c.handle;
        gSunshinePictureWindow = c.sunshine ? gMainViewWindow : kNoWindow;
        gLightSourceDialog = c.lightDialog ? gMainViewWindow : kNoWindow;
        gEvents.clear();
        handleViewClickByMode();
        EXPECT_EQ(gEvents, c.expected) << c.handle << c.sunshine << c.lightDialog;
    }
}

TEST_F(EditModeTest, ElementModesSetThePickKindAndModeEightySelectsCurves)
{
    for (int16_t code : {16, 17, 18}) {
        setEditMode(code);
        EXPECT_EQ(gElementPickKind, code - 15);
    }
    setEditMode(80);
    EXPECT_EQ(gSelectionState, kSelectionStateCurves);
}

namespace {
bool takeEveryPress()
{
    gEvents.push_back("load picked");
    return true;
}
} // namespace

TEST_F(EditModeTest, LoadArrowUnderTheCursorTakesThePressOfTheSelectionModes)
{
    installRecorders();
    installEditModeGuard(kPickLoadMarkAtCursor, takeEveryPress);
    setEditMode(10);
    handleViewClickByMode();
    setEditMode(13); // region boundaries have no guard
    gRan.clear();
    handleViewClickByMode();
    EXPECT_EQ(gRan, std::vector<int>{kStepRegionBoundarySelectMode});
    EXPECT_EQ(gEvents, std::vector<std::string>{"load picked"});
}

namespace {
void curvePlotStep() { gEvents.push_back("curve plot step"); }
void curvePlotLeave() { gEvents.push_back("curve plot leave"); }
} // namespace

TEST_F(EditModeTest, MarkContourModeStepsAndEndsByTheCurrentCommand)
{
    installRecorders();
    gPictureKind = 4; // a contour picture keeps mode 21 in the palette rules
    installCommandPressRoutines(317, curvePlotStep, curvePlotLeave);
    gCurrentModeId = 317;
    setEditMode(kEditModeMarkContour);
    clickInView(30, 30);
    endEditMode();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"curve plot step", "curve plot leave"}));
    EXPECT_TRUE(gRan.empty());

    // an ordinary command marks the contour under the cursor, or picks a face without one
    gCurrentModeId = 0;
    setEditMode(kEditModeMarkContour);
    gContourUnderCursor = -1;
    handleViewClickByMode();
    gContourUnderCursor = 3;
    handleViewClickByMode();
    endEditMode();
    EXPECT_EQ(gRan, (std::vector<int>{kPickFaceUnderCursorForSection, kMarkContourLineText, kEndMarkContourMode}));
    EXPECT_EQ(gCursorOnContour, 0);
}

TEST_F(EditModeTest, ObjectSelectModeFollowsTheGeometricKind)
{
    struct Case { int16_t kind; uint8_t upper; int16_t mode; };
    const Case cases[] = {{3, 1, 15}, {1, 1, 11}, {0, 1, 14}, {2, 1, 14},
                          {3, 0, 14}, {1, 0, 10}, {0, 0, 11}};
    for (const Case& c : cases) {
        gGeometricKind = c.kind;
        gEditMode = 0;
        enterObjectSelectMode(c.upper);
        EXPECT_EQ(gEditMode, c.mode) << c.kind << "/" << (int)c.upper;
    }
}

TEST_F(EditModeTest, WrongSelectionCommandShowsAWarning)
{
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 1);
    refuseWrongSelectionCommand(14);
    ASSERT_EQ(platHeadlessModalCount(), 1);
    PlatModalRecord record;
    platHeadlessGetModalRecord(0, &record);
    EXPECT_STREQ(record.caption, "Warning");
    EXPECT_STREQ(record.text, "Wrong object selection command!");
}

// ---- The tool-window command protocol ------------------------------------------------------

namespace {

WindowHandle gEdgeSurfWindow = kNoWindow;  // tool window of the test command -221
WindowHandle gFourEdgeWindow = kNoWindow;  // tool window of the test command -222
std::vector<int16_t> gCleanUpNext;         // codes the clean-ups were given

// A test command's tool window: a plain top-level window.
WindowHandle openTestToolWindow(const char* title)
{
    return platCreateWindow(0, "TestModelView", title, kWsOverlapped | kWsVisible, 600, 100, 200, 150,
                            kNoWindow, 0, nullptr);
}

void closeEdgeSurf(int16_t next)
{
    gCleanUpNext.push_back(next);
    if (next == -221)
        return; // continues in this window
    closeToolWindowCommand(-221, &gEdgeSurfWindow, 1);
}

void closeFourEdge(int16_t next)
{
    gCleanUpNext.push_back(next);
    if (next == -222)
        return;
    closeToolWindowCommand(-222, &gFourEdgeWindow, 1);
}

// Openers as a mesh command has them: end the previous command, open the window, set the
// working mode.
void openEdgeSurf()
{
    if (!beginToolWindowCommand(-221))
        return;
    gEdgeSurfWindow = openTestToolWindow("2 Edge Surf");
    gCurrentToolPanel = gEdgeSurfWindow;
    setEditMode(11);
}

void openFourEdge()
{
    if (!beginToolWindowCommand(-222))
        return;
    gFourEdgeWindow = openTestToolWindow("4 Edge Surf");
    gCurrentToolPanel = gFourEdgeWindow;
    setEditMode(11);
}

int16_t gStageCloseNext = 99; // code the stage window's close was given; 99 when not offered

int recordStageClose(int16_t next)
{
    gStageCloseNext = next;
    return 0;
}

} // namespace

class CommandProtocolTest : public EditModeTest {
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        installCommandCleanUp(-221, closeEdgeSurf, 0);
        installCommandCleanUp(-222, closeFourEdge, 0);
    }
};

TEST_F(CommandProtocolTest, OpeningACommandEndsThePreviousOneWithTheNewCode)
{
    setEditMode(10);
    openEdgeSurf();
    EXPECT_EQ(gCurrentModeId, -221);
    EXPECT_EQ(gModeBeforeCommand, 10);
    EXPECT_EQ(gEditMode, 11);
    WindowHandle first = gEdgeSurfWindow;
    ASSERT_TRUE(platIsWindow(first));

    openFourEdge();
    EXPECT_EQ(gCleanUpNext, std::vector<int16_t>{-222});
    EXPECT_FALSE(platIsWindow(first));
    EXPECT_EQ(gEdgeSurfWindow, kNoWindow);
    EXPECT_EQ(gCurrentModeId, -222);
    EXPECT_EQ(gCurrentToolPanel, gFourEdgeWindow);
    EXPECT_EQ(gLastOperationCode, -221);
    EXPECT_EQ(gModeBeforeCommand, 10); // the mode from before the first command came back
}

TEST_F(CommandProtocolTest, TheCurrentCommandContinuesForItsOwnCode)
{
    openEdgeSurf();
    WindowHandle window = gEdgeSurfWindow;
    openEdgeSurf(); // the opener again only brings its window up
    endCurrentMode(-221);
    EXPECT_TRUE(gCleanUpNext.empty());
    EXPECT_EQ(gEdgeSurfWindow, window);
    EXPECT_EQ(gCurrentModeId, -221);
}

TEST_F(CommandProtocolTest, CodeZeroClosesUnconditionally)
{
    setEditMode(12);
    openEdgeSurf();
    endCurrentMode(0);
    EXPECT_EQ(gCleanUpNext, std::vector<int16_t>{0});
    EXPECT_EQ(gCurrentModeId, 0);
    EXPECT_EQ(gEdgeSurfWindow, kNoWindow);
    EXPECT_EQ(gCurrentToolPanel, kNoWindow);
    EXPECT_EQ(gEditMode, 12);

    // the window's close box goes through the same clean-up with 0
    openEdgeSurf();
    addPanelCloseRoute(&gEdgeSurfWindow, closeEdgeSurf);
    closePanelByHandle(gEdgeSurfWindow);
    EXPECT_EQ(gCleanUpNext, (std::vector<int16_t>{0, 0}));
    EXPECT_EQ(gCurrentModeId, 0);
}

namespace {
WindowHandle gLightWindow = kNoWindow;   // the test light-source command's window
WindowHandle gCameraWindow = kNoWindow;  // the test camera command's window

void closeLight(int16_t next)
{
    gCleanUpNext.push_back(next);
    closeToolWindowCommand(145, &gLightWindow, 0);
}

void closeCamera(int16_t next)
{
    gCleanUpNext.push_back(next);
    closeToolWindowCommand(-305, &gCameraWindow, 0);
}
} // namespace

TEST_F(CommandProtocolTest, LightSourceAndCameraViewKeepEachOthersWindow)
{
    installCommandCleanUp(145, closeLight, -305);
    installCommandCleanUp(-305, closeCamera, 145);
    beginToolWindowCommand(145);
    gLightWindow = openTestToolWindow("Light Source");
    beginToolWindowCommand(-305);
    gCameraWindow = openTestToolWindow("Camera View");
    EXPECT_TRUE(platIsWindow(gLightWindow));
    beginToolWindowCommand(145);
    EXPECT_TRUE(platIsWindow(gCameraWindow));
    EXPECT_TRUE(gCleanUpNext.empty());
    beginToolWindowCommand(-221);
    EXPECT_EQ(gCleanUpNext, std::vector<int16_t>{-221});
    EXPECT_EQ(gLightWindow, kNoWindow);
}

TEST_F(CommandProtocolTest, StageWindowIsOfferedItsCloseOnEveryCommandChange)
{
    installEditModeService(kCloseStagePanel, recordStageClose);
    gStagePanel = openTestToolWindow("Sequential Stage");
    endCurrentMode(0);
    EXPECT_EQ(gStageCloseNext, 99) << "no command and the same code: left alone";
    endCurrentMode(-251);
    EXPECT_EQ(gStageCloseNext, -251);
    gStageCloseNext = 99;
    gCurrentModeId = -259;
    endCurrentMode(-259);
    EXPECT_EQ(gStageCloseNext, 99);
}

// ---- In the running program ------------------------------------------------------------------

namespace {

int gUserStep = 0; // step of the user's scenario reached

void clickPaletteButton(int32_t button)
{
    PlatRect rect;
    ASSERT_TRUE(getToolButtonRect(button, &rect));
    ASSERT_TRUE(platHeadlessClickOn(gToolPaletteWindow, (rect.left + rect.right) / 2,
                                    (rect.top + rect.bottom) / 2, kButtonLeft));
}

// The user opens a model, picks "Select curve" on the palette, clicks twice in the model
// view, switches to "Select surface" and closes the program.
int selectCurvesScenario(void*)
{
    switch (gUserStep++) {
    case 0:
        std::strcpy(gDocumentName, "frame");
        showDocumentTitle();
        refreshToolButtonStates();
        clickPaletteButton(11);
        return 1;
    case 1:
        EXPECT_TRUE(platHeadlessClickOn(gMainViewWindow, 120, 90, kButtonLeft));
        EXPECT_TRUE(platHeadlessClickOn(gMainViewWindow, 200, 150, kButtonLeft));
        return 1;
    case 2:
        clickPaletteButton(12);
        return 1;
    case 3:
        platPostMessage(gFrameWindow, kMsgClose, 0, 0);
        return 1;
    default:
        return 0;
    }
}

} // namespace

TEST(EditModeInProgram, PaletteModeSteppedByClicksInTheModelView)
{
    ASSERT_EQ(1, platStartup(kBackendHeadless));
    installRecorders();
    gRan.clear();
    gGlContextWanted = 0; // the clicks need no OpenGL picture
    platHeadlessSetIdleHandler(selectCurvesScenario, nullptr);
    runApplication(nullptr, nullptr, nullptr, kSwShowNormal);
    EXPECT_EQ(gUserStep, 4);
    const std::vector<int> expected = {kBeginCurveSelectMode, kStepCurveSelectMode, kStepCurveSelectMode,
                                       kEndCurveSelectMode, kBeginPrimitiveSelectMode};
    EXPECT_EQ(gRan, expected);
    platShutdown();
}
