// The keyboard hook as the user meets it: keys act when they are released, never while
// held; Tab, Return and Space are taken by the program, the other keys go on to the
// focused window; Return presses the default button of the open tool panel unless that
// button is disabled, and in a palette field takes the fields or refuses the entry; the
// modifier keys switch the diagram and section options; the function keys switch the grid
// subdivision option; a release whose press closed a notice does nothing more.
#include <gtest/gtest.h>

#include <string>

#include "app/coordinate_panels.h"
#include "app/keyboard_hook.h"
#include "geometry/grid.h"
#include "interaction/edit_mode.h"
#include "platform/button.h"
#include "platform/controls.h"
#include "platform/edit_control.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/message.h"
#include "platform/modal.h"
#include "platform/window.h"
#include "post/input_panels.h"
#include "post/result_views.h"
#include "shell/panel_windows.h"
#include "shell/shell.h"
#include "shell/tool_palettes.h"
#include "shell/window_handles.h"
#include "support/headless_fixture.h"
#include "view/view_redraw.h"

namespace {

int gKeyDowns = 0;         // key-down messages the focused window received
int gKeyUps = 0;           // key-up messages the focused window received
int gDefaultPresses = 0;   // clicks of the panel's default button
const int32_t kDefaultButton = 7; // id of the panel's default button

intptr_t keyTargetProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (message == kMsgKeyDown)
        gKeyDowns++;
    if (message == kMsgKeyUp)
        gKeyUps++;
    return platDefWindowProc(window, message, wParam, lParam);
}

// A tool panel that names button 7 as its default, as a dialog does.
intptr_t panelProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (message == kMsgUser)
        return platMakeLParam(kDefaultButton, (int)kDcHasDefId);
    if (message == kMsgCommand && platLowWord((intptr_t)wParam) == kDefaultButton &&
        platHighWord((intptr_t)wParam) == kBnClicked)
        gDefaultPresses++;
    return platDefWindowProc(window, message, wParam, lParam);
}

class KeyboardHookTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        gKeyDowns = gKeyUps = gDefaultPresses = 0;
        gGridSubdivisionOn = 0;
        gCurrentToolPanel = kNoWindow;
        registerTestClass("KeyTarget", keyTargetProc);
        target_ = platCreateWindow(0, "KeyTarget", "", kWsOverlappedWindow | kWsVisible, 0, 0, 300,
                                   200, kNoWindow, 0, nullptr);
        platSetFocus(target_);
        platHeadlessSetInputGap(0);
        ASSERT_NE(installKeyboardHook(), 0u);
        EXPECT_EQ(installKeyboardHook(), gKeyboardHook); // installed once
    }
    void TearDown() override
    {
        platUnhook(gKeyboardHook);
        gKeyboardHook = 0;
        gCurrentToolPanel = kNoWindow;
        gMainViewWindow = kNoWindow;
        gToolPaletteWindow = kNoWindow;
        gInputFieldCount = 0;
        gInputPanelValues = nullptr;
        gEditMode = kEditModeNone;
        gShapeFunctionWindow = kNoWindow;
        HeadlessTest::TearDown();
    }
    void pump()
    {
        platHeadlessAdvanceClock(1);
        platHeadlessDispatchPending(1000);
    }
    // Presses and releases the key; true when its release reached the focused window.
    bool strikeReachesWindow(int key)
    {
        int downs = gKeyDowns, ups = gKeyUps;
        platHeadlessKeyStroke(key);
        pump();
        EXPECT_EQ(gKeyDowns, downs + 1) << "key " << key << ": a press always goes on";
        return gKeyUps == ups + 1;
    }
    WindowHandle openPanel()
    {
        registerTestClass("TestToolPanel", panelProc);
        WindowHandle panel = platCreateWindow(0, "TestToolPanel", "Panel", kWsOverlappedWindow | kWsVisible,
                                              400, 0, 200, 120, kNoWindow, 0, nullptr);
        button_ = platCreateWindow(0, kClassButton, "Apply", kWsChild | kWsVisible | kBsPushButton, 10, 10,
                                   80, 24, panel, kDefaultButton, nullptr);
        gCurrentToolPanel = panel;
        platSetFocus(target_);
        return panel;
    }
    // A palette with the three number fields of the coordinate panel, `count` of them in use.
    void openPalette(int count, double* values)
    {
        registerTestClass("TestPalette", keyTargetProc);
        gToolPaletteWindow = platCreateWindow(0, "TestPalette", "", kWsOverlappedWindow | kWsVisible, 0, 300,
                                              300, 100, kNoWindow, 0, nullptr);
        for (int i = 0; i < 3; i++)
            fields_[i] = platCreateWindow(0, kClassEdit, "", kWsChild | kWsVisible, 10 + 80 * i, 10, 70, 20,
                                          gToolPaletteWindow, kInputFieldFirst + i, nullptr);
        gInputFieldCount = (int16_t)count;
        gInputPanelValues = values;
    }
    WindowHandle target_ = kNoWindow;
    WindowHandle fields_[3] = {kNoWindow, kNoWindow, kNoWindow};
    WindowHandle button_ = kNoWindow;
};

TEST_F(KeyboardHookTest, KeysTakenByTheProgramAndKeysPassedOn)
{
    struct Case {
        int key;
        bool reachesWindow;
    };
    const Case cases[] = {
        {kVkTab, false},   {kVkReturn, false}, {kVkSpace, false}, {kVkEscape, true},
        {kVkShift, true},  {kVkControl, true}, {kVkDelete, true}, {kVkBack, true},
        {kVkLeft, true},   {kVkHome, true},    {kVkF1, true},     {kVkF1 + 6, true},
        {kVkF12, true},    {kVkA, true},
    };
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, 1, 0); // Escape's notice
    for (const Case& c : cases)
        EXPECT_EQ(strikeReachesWindow(c.key), c.reachesWindow) << "key " << c.key;
}

TEST_F(KeyboardHookTest, FunctionKeysActOnReleaseOnly)
{
    platHeadlessKeyPress(kVkF1 + 1);
    pump();
    platHeadlessKeyPress(kVkF1 + 1); // held: the key repeats
    pump();
    EXPECT_EQ(gGridSubdivisionOn, 0);
    platHeadlessKeyRelease(kVkF1 + 1);
    pump();
    EXPECT_EQ(gGridSubdivisionOn, 1);
    struct Case {
        int key;
        uint8_t subdivisionOn;
    };
    const Case cases[] = {{kVkF1, 0}, {kVkF1 + 10, 1}, {kVkF1, 0}, {kVkF12, 1}, {kVkF1 + 2, 1}, {kVkF1, 0}};
    for (const Case& c : cases) {
        platHeadlessKeyStroke(c.key);
        pump();
        EXPECT_EQ(gGridSubdivisionOn, c.subdivisionOn) << "key " << c.key;
    }
}

TEST_F(KeyboardHookTest, ReturnPressesTheDefaultButtonOfTheOpenPanel)
{
    openPanel();
    EXPECT_FALSE(strikeReachesWindow(kVkReturn));
    EXPECT_EQ(gDefaultPresses, 1);
    // Held down, nothing happens until the release.
    platHeadlessKeyPress(kVkReturn);
    pump();
    EXPECT_EQ(gDefaultPresses, 1);
    platHeadlessKeyRelease(kVkReturn);
    pump();
    EXPECT_EQ(gDefaultPresses, 2);
    // A disabled default button is not pressed, and the key is still taken.
    platEnableWindow(button_, 0);
    EXPECT_FALSE(strikeReachesWindow(kVkReturn));
    EXPECT_EQ(gDefaultPresses, 2);
}

TEST_F(KeyboardHookTest, TabWithAnOpenPanelDoesNothing)
{
    openPanel();
    EXPECT_FALSE(strikeReachesWindow(kVkTab));
    EXPECT_EQ(platGetFocus(), target_);
    EXPECT_EQ(gDefaultPresses, 0);
}

TEST_F(KeyboardHookTest, DeleteInTheModelViewNeverReachesIt)
{
    gMainViewWindow = target_;
    EXPECT_FALSE(strikeReachesWindow(kVkDelete));
    EXPECT_FALSE(strikeReachesWindow(kVkBack));
    // In another window Delete arrives.
    registerTestClass("OtherWindow", keyTargetProc);
    WindowHandle other = platCreateWindow(0, "OtherWindow", "", kWsOverlappedWindow | kWsVisible, 0, 0, 100,
                                          100, kNoWindow, 0, nullptr);
    platSetFocus(other);
    EXPECT_TRUE(strikeReachesWindow(kVkDelete));
}

TEST_F(KeyboardHookTest, TabCyclesThroughThePaletteFieldsInUse)
{
    double values[3] = {0, 0, 0};
    openPalette(2, values);
    platSetWindowText(fields_[1], "12.5");
    platSetFocus(target_);
    // From outside the fields the first one takes the focus; then on, wrapping.
    const int expected[] = {0, 1, 0, 1};
    for (int index : expected) {
        platHeadlessKeyStroke(kVkTab);
        pump();
        EXPECT_EQ(platGetFocus(), fields_[index]);
    }
    EXPECT_EQ(gKeyUps, 0); // the Tab releases were taken by the program
    EXPECT_GE(platGetKeyState(kVkTab), 0); // ... and Tab is not left held for the program
    // The field reached has its whole text selected.
    uint32_t start = 99, end = 99;
    platSendMessage(fields_[1], kEmGetSel, (uintptr_t)&start, (intptr_t)&end);
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 4u);
}

TEST_F(KeyboardHookTest, ReturnInAPaletteFieldTakesEveryFieldOrRefusesTheEntry)
{
    double values[3] = {7, 7, 7};
    openPalette(3, values);
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, 1, 0);
    platSetWindowText(fields_[0], "1.5");
    platSetWindowText(fields_[1], " -2e3 ");
    platSetWindowText(fields_[2], "0");
    platSetFocus(fields_[1]);
    platHeadlessKeyStroke(kVkReturn);
    pump();
    EXPECT_EQ(values[0], 1.5);
    EXPECT_EQ(values[1], -2000.0);
    EXPECT_EQ(values[2], 0.0);
    EXPECT_EQ(platHeadlessModalCount(), 0);

    // A field that does not hold one number refuses the whole entry with the notice: the
    // values typed into the others are given back too, and the fields show them.
    const std::string overLong = "1" + std::string(299, '0');
    const char* const refused[] = {"abc", "12abc", "", "1e29", "-1e308999", "1e308999", overLong.c_str()};
    int notices = 0;
    for (const char* text : refused) {
        SCOPED_TRACE(std::string("typed: ") + std::string(text).substr(0, 20));
        platSetFocus(fields_[0]);
        platSendMessage(fields_[0], kEmSetSel, 0, -1);
        platHeadlessTypeText("4");
        pump();
        storeCoordinateFieldEntry(kInputFieldFirst); // the palette's handler of the change
        EXPECT_EQ(values[0], 4.0);                   // taken while typing
        platSetWindowText(fields_[2], text);
        platSetFocus(fields_[2]);
        platHeadlessKeyStroke(kVkReturn);
        pump();
        EXPECT_EQ(platHeadlessModalCount(), ++notices);
        PlatModalRecord record;
        ASSERT_TRUE(platHeadlessGetModalRecord(notices - 1, &record));
        EXPECT_STREQ(record.text, "Invalid numeric value.");
        EXPECT_EQ(values[0], 1.5);
        EXPECT_EQ(values[1], -2000.0);
        EXPECT_EQ(values[2], 0.0);
        char shown[32] = "";
        platGetWindowText(fields_[0], shown, sizeof shown);
        EXPECT_STREQ(shown, "1.5");
        EXPECT_EQ(platGetFocus(), fields_[2]); // back in the refused field
    }

    // In a selection mode the fields show one object number; only it is written.
    double typed[1] = {0};
    gInputPanelValues = typed;
    gInputFieldCount = 1;
    platSetWindowText(fields_[0], "42");
    platSetFocus(fields_[0]);
    platHeadlessKeyStroke(kVkReturn);
    pump();
    EXPECT_EQ(typed[0], 42.0);
}

TEST_F(KeyboardHookTest, AReleaseWhosePressClosedANoticeDoesNothingMore)
{
    // Escape with no custom view set tells so; the Escape that closes that notice goes
    // down inside the notice's loop, so its release opens no second notice.
    platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, nullptr,
                                [](PlatModalLoop*, void*) { platHeadlessKeyPress(kVkEscape); }, nullptr, 1);
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, 1, 0);
    platHeadlessKeyStroke(kVkEscape);
    pump();
    platHeadlessKeyRelease(kVkEscape);
    pump();
    pump();
    ASSERT_EQ(platHeadlessModalCount(), 1);
    PlatModalRecord record;
    ASSERT_TRUE(platHeadlessGetModalRecord(0, &record));
    EXPECT_STREQ(record.text, "Set view 1 and 2 before creating the transition frames.");
}

TEST_F(KeyboardHookTest, ModifierKeysSwitchTheDiagramAndSectionOptions)
{
    gShowDiagramValues = 0;
    for (uint8_t& option : gSectionDisplayOptions)
        option = 0;
    gDisplayScope = 0;
    // Without diagrams and section pictures the modifier keys change nothing.
    for (int key : {kVkShift, kVkCapital, kVkNumLock, kVkControl})
        EXPECT_TRUE(strikeReachesWindow(key));
    EXPECT_EQ(gShowDiagramValues, 0);
    EXPECT_EQ(gSectionDisplayOptions[0], 0);

    gDiagramKindOrder[3] = 1; // one diagram kind shown
    struct Case {
        int key;
        uint8_t valuesAfter;
    };
    const Case cases[] = {{kVkShift, 1}, {kVkShift, 0}, {kVkCapital, 1}, {kVkCapital, 1},
                          {kVkNumLock, 0}, {kVkLShift, 1}};
    for (const Case& c : cases) {
        EXPECT_TRUE(strikeReachesWindow(c.key)); // the key goes on
        EXPECT_EQ(gShowDiagramValues, c.valuesAfter) << "key " << c.key;
    }
    gDiagramKindOrder[3] = -1;

    gDisplayScope = 3; // cross planes
    EXPECT_TRUE(strikeReachesWindow(kVkControl));
    for (uint8_t option : gSectionDisplayOptions)
        EXPECT_EQ(option, 1);
    EXPECT_TRUE(strikeReachesWindow(kVkControl));
    for (uint8_t option : gSectionDisplayOptions)
        EXPECT_EQ(option, 0);
    gDisplayScope = 0;
}

TEST_F(KeyboardHookTest, SpaceInAPaletteFieldIsTyped)
{
    double values[3] = {0, 0, 0};
    openPalette(1, values);
    platSetFocus(fields_[0]);
    platHeadlessTypeText("1 2");
    pump();
    char text[16] = {0};
    platGetWindowText(fields_[0], text, sizeof text);
    EXPECT_STREQ(text, "1 2");
}

TEST_F(KeyboardHookTest, ArrowsStepTheSelectionModes)
{
    struct Case {
        EditModeCode mode;
        bool shapeFunctionOpen;
        int key;
        bool reachesWindow;
    };
    const Case cases[] = {
        {kEditModeNone, false, kVkLeft, true},  {11, false, kVkLeft, false}, {11, false, kVkHome, false},
        {18, false, kVkEnd, false},             {91, false, kVkUp, false},   {10, false, kVkDown, false},
        {19, false, kVkRight, true},            {1, false, kVkRight, true},  {11, true, kVkLeft, true},
        {11, true, kVkEnd, true},
    };
    for (const Case& c : cases) {
        gEditMode = c.mode;
        gShapeFunctionWindow = c.shapeFunctionOpen ? target_ : kNoWindow;
        EXPECT_EQ(strikeReachesWindow(c.key), c.reachesWindow) << "mode " << c.mode << " key " << c.key;
    }
    // The greenhouse module passes them on.
    gEditionCode = kEditionGreenhouse;
    gEditMode = 11;
    gShapeFunctionWindow = kNoWindow;
    EXPECT_TRUE(strikeReachesWindow(kVkLeft));
    gEditionCode = kEditionGeneral;
}

TEST_F(KeyboardHookTest, OtherHookCodesGoDownTheChain)
{
    // A key the program takes on release passes untouched when it is only peeked at.
    EXPECT_EQ(keyboardHookProc(kHookCodeNoRemove, kVkTab, (intptr_t)1 << 31), 0);
    EXPECT_EQ(keyboardHookProc(kHookCodeAction, kVkTab, 0), 0); // the press
    EXPECT_EQ(keyboardHookProc(kHookCodeAction, kVkTab, (intptr_t)1 << 31), 1);
}

} // namespace
