// The common shape of the dialog procedures and the panel routes: commands that arrive
// while a dialog fills are dropped, a handler's 0 keeps the dialog and any other code ends
// it with that code (or with 1 where the procedure says so), the after-end work runs (the
// handle cleared, the -2 phase of a three-phase routine), nothing is handled while the
// quiet flag is up, and commands of the list cell being edited are left alone; thumb drags,
// spin steps and presses reach only the routine of the panel that owns them.
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/headless.h"
#include "platform/message.h"
#include "platform/modal.h"
#include "platform/static_control.h"
#include "platform/updown.h"
#include "platform/window.h"
#include "shell/dialog_items.h"
#include "shell/dialog_procedures.h"
#include "shell/panel_windows.h"
#include "shell/shell.h"
#include "support/headless_fixture.h"

namespace {

const int32_t kTestDialog = 7777;
const PlatDialogItem kTestItems[] = {
    {kClassStatic, 9999, "Test Dialog", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, 3, "", kEsAutoHScroll | kWsBorder | kWsTabStop, 0, 0, 0, 0},
    {kClassButton, 4, "Other", kWsTabStop, 0, 0, 0, 0},
    {kClassButton, 1, "O.K.", kWsTabStop, 0, 0, 0, 0},
};
const PlatDialogTemplate kTestTemplate = {
    kTestDialog, kWsPopup | kWsCaption | kDsModalFrame, "Test", nullptr, 8, 0, 0, kTestItems, 4};

// What the routines of the row saw.
struct Seen {
    std::vector<int> commands;   // control ids passed to the handler
    std::vector<int> steps;      // steps given to the three-phase routine
    int16_t answer = 0;          // the handler's answer to control 4
    intptr_t afterEnd = -99;     // code given to the after-end routine
} gSeen;

void fillByTyping(WindowHandle dialog)
{
    setDialogItemText(dialog, 3, "filled"); // quiet: no command
    platSetDlgItemText(dialog, 3, "typed while filling"); // the edit control reports a change
}

int16_t recordCommand(WindowHandle, uintptr_t commandWord)
{
    int id = (int)(commandWord & 0xFFFF);
    int code = (int)(commandWord >> 16);
    if (code != 0 && code != kEnChange)
        return 0; // the field's focus and update notices are no commands of the test
    gSeen.commands.push_back(id);
    return id == 4 ? gSeen.answer : id == 1 ? 1 : 0;
}

int16_t recordStep(WindowHandle, int32_t step)
{
    if (step == 3)
        return 0; // the edit field's focus notifications
    gSeen.steps.push_back(step);
    return step == 1 ? 7 : 0;
}

WindowHandle gKeptHandle = kNoWindow;

DialogProcedureRow gFlaggedRow = {"flagged", kDialogProcFillFlag | kDialogProcClearHandle, &gKeptHandle,
                                  fillByTyping, recordCommand, nullptr,
                                  [](intptr_t code) { gSeen.afterEnd = code; }, nullptr, 0};
DialogProcedureRow gUnflaggedRow = {"unflagged", 0, &gKeptHandle, fillByTyping, recordCommand,
                                    nullptr, nullptr, nullptr, 0};
DialogProcedureRow gOkRow = {"ends with 1", kDialogProcEndWithOk, nullptr, nullptr, recordCommand,
                             nullptr, nullptr, nullptr, 0};
DialogProcedureRow gStepRow = {"three-phase", kDialogProcFillFlag, &gKeptHandle, nullptr, nullptr,
                               recordStep, nullptr, nullptr, 0};
DialogProcedureRow* gRow = nullptr; // the row the test procedure runs

intptr_t testProcedure(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return runDialogProcedure(gRow, dialog, message, wParam, lParam);
}

// The test user: sends the commands of the script to the open dialog, in order.
std::vector<int> gScript;
bool gKeptWhileOpen = false;

void sendScript(PlatModalLoop* loop, void*)
{
    gKeptWhileOpen = gKeptHandle == loop->window;
    for (int id : gScript) {
        WindowHandle control = platGetDlgItem(loop->window, id);
        platSendMessage(loop->window, kMsgCommand, (uintptr_t)id, (intptr_t)control);
        bool ended = gSeen.afterEnd != -99 || (!gSeen.steps.empty() && gSeen.steps.back() == -2);
        if (ended || !platIsWindow(loop->window))
            return;
    }
}

class DialogProcedureTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        platRegisterDialogTemplate(&kTestTemplate);
        gSeen = Seen();
        gKeptHandle = kNoWindow;
        gListEditControl = kNoWindow;
        gQuietUpdate = 0;
    }

    intptr_t runDialog(DialogProcedureRow* row, std::vector<int> script)
    {
        gRow = row;
        gScript = std::move(script);
        platHeadlessAddModalHandler(kModalDialog, kTestDialog, nullptr, sendScript, nullptr, 1);
        return platDialogBox(kTestDialog, kNoWindow, testProcedure, 0);
    }
};

TEST_F(DialogProcedureTest, CommandsWhileFillingAreDroppedOnlyWhereTheFlagIsKept)
{
    EXPECT_EQ(runDialog(&gFlaggedRow, {1}), 1);
    EXPECT_EQ(gSeen.commands, std::vector<int>{1}); // the edit's change during the fill never arrived
    gSeen = Seen();
    EXPECT_EQ(runDialog(&gUnflaggedRow, {1}), 1);
    EXPECT_EQ(gSeen.commands, (std::vector<int>{3, 1}));
}

TEST_F(DialogProcedureTest, EndCodesKeepOrEndTheDialogAndTheAfterEndWorkRuns)
{
    const struct {
        int16_t answer;
        intptr_t result; // the dialog's result; the handler's 0 leaves O.K. to end it
    } cases[] = {{0, 1}, {-1, -1}, {2, 2}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        gSeen = Seen();
        gSeen.answer = c.answer;
        EXPECT_EQ(runDialog(&gFlaggedRow, {4, 1}), c.result);
        EXPECT_TRUE(gKeptWhileOpen);
        EXPECT_EQ(gKeptHandle, kNoWindow); // cleared after the end
        EXPECT_EQ(gSeen.afterEnd, c.result);
        EXPECT_EQ(gSeen.commands, c.answer == 0 ? (std::vector<int>{4, 1}) : (std::vector<int>{4}));
    }
    // A procedure that ends with 1 whatever the code.
    gSeen = Seen();
    gSeen.answer = -1;
    EXPECT_EQ(runDialog(&gOkRow, {4}), 1);
}

TEST_F(DialogProcedureTest, ThreePhaseRoutineFillsTakesCommandsAndRunsAfterTheEnd)
{
    EXPECT_EQ(runDialog(&gStepRow, {4, 1}), 7);
    EXPECT_EQ(gSeen.steps, (std::vector<int>{-1, 4, 1, -2}));
    EXPECT_TRUE(gKeptWhileOpen);
    EXPECT_NE(gKeptHandle, kNoWindow); // this procedure keeps its handle until the next opening
}

TEST_F(DialogProcedureTest, QuietFlagAndTheEditedListCellAreNotHandled)
{
    WindowHandle dialog = platCreateDialog(kTestDialog, kNoWindow, testProcedure, 0);
    gRow = &gUnflaggedRow;
    ASSERT_NE(dialog, kNoWindow);
    gSeen = Seen();
    gQuietUpdate = 1;
    EXPECT_EQ(runDialogProcedure(&gUnflaggedRow, dialog, kMsgCommand, 4, 0), 0);
    gQuietUpdate = 0;
    EXPECT_TRUE(gSeen.commands.empty());
    DialogProcedureRow listRow = gUnflaggedRow;
    listRow.flags = kDialogProcIgnoreListEdit;
    WindowHandle cell = platGetDlgItem(dialog, 3);
    gListEditControl = cell;
    EXPECT_EQ(runDialogProcedure(&listRow, dialog, kMsgCommand, 3, (intptr_t)cell), 0);
    EXPECT_TRUE(gSeen.commands.empty());
    EXPECT_EQ(runDialogProcedure(&listRow, dialog, kMsgCommand, 4, 0), 1); // other controls still reach it
    EXPECT_EQ(gSeen.commands, std::vector<int>{4});
    gListEditControl = kNoWindow;
    EXPECT_EQ(runDialogProcedure(&listRow, dialog, kMsgPaint, 0, 0), 0); // other messages: not handled
    platDestroyWindow(dialog);
}

TEST_F(DialogProcedureTest, SpinControlSitsOnItsEditFieldWithItsRange)
{
    WindowHandle dialog = platCreateDialog(kTestDialog, kNoWindow, testProcedure, 0);
    gRow = &gUnflaggedRow;
    WindowHandle spin = attachSpinControl(dialog, 3);
    ASSERT_NE(spin, kNoWindow);
    EXPECT_EQ(platGetDlgCtrlId(spin), kSpinControlId);
    int32_t low = 0, high = 0;
    platSendMessage(spin, kUdmGetRange32, (uintptr_t)&low, (intptr_t)&high);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 1000);
    EXPECT_EQ(platSendMessage(spin, kUdmGetPos32, 0, 0), 1);
    EXPECT_EQ(attachSpinControl(dialog, 55), kNoWindow); // no such field
    PlatRect field;
    platGetWindowRect(platGetDlgItem(dialog, 3), &field);
    PlatPoint inside = {field.left + 2, field.top + 2};
    platScreenToClient(dialog, &inside);
    EXPECT_TRUE(isDialogItemAtPoint(dialog, inside, 3));
    EXPECT_FALSE(isDialogItemAtPoint(dialog, inside, 4));
    platDestroyWindow(dialog);
}

// ---- Routes ----

WindowHandle gPanelA = kNoWindow, gPanelB = kNoWindow, gSpinA = kNoWindow, gSpinB = kNoWindow;
std::vector<std::string> gRouted;

TEST(PanelRoutes, OnlyThePanelThatOwnsTheControlGetsTheEvent)
{
    gRouted.clear();
    WindowHandle a = (WindowHandle)101, b = (WindowHandle)102, slider = (WindowHandle)201;
    addPanelScrollRoute(&gPanelA, [](WindowHandle, WindowHandle, int s) { gRouted.push_back("A scroll " + std::to_string(s)); });
    addSecondPanelScrollRoute(&gPanelB, [](WindowHandle, WindowHandle, int s) { gRouted.push_back("B scroll " + std::to_string(s)); });
    addSpinControlRoute(&gSpinA, [](bool up) { gRouted.push_back(up ? "A up" : "A down"); });
    addSpinControlRoute(&gSpinB, [](bool up) { gRouted.push_back(up ? "B up" : "B down"); });
    addPanelPressRoute(&gPanelA, [](WindowHandle, PlatPoint p) { gRouted.push_back("A press " + std::to_string(p.x)); });
    gPanelSliders[1] = slider;

    // Neither panel open: nothing is routed.
    gCurrentToolPanel = kNoWindow;
    gSecondToolPanel = kNoWindow;
    routePanelScroll(slider, 5);
    routeSpinButtonStep((WindowHandle)301, true); // a spin control of a closed panel
    routePanelMousePress(a, {5, 5});
    EXPECT_TRUE(gRouted.empty());

    gPanelA = a;
    gPanelB = b;
    gCurrentToolPanel = a;
    gSecondToolPanel = b;
    gSpinB = (WindowHandle)302;
    routePanelScroll(slider, 4); // not a thumb drag
    EXPECT_TRUE(gRouted.empty());
    routePanelScroll(slider, 5);
    routeSpinButtonStep((WindowHandle)302, false);
    routePanelMousePress(a, {7, 9});
    routePanelMousePress(b, {7, 9}); // B takes no presses
    EXPECT_EQ(gRouted, (std::vector<std::string>{"A scroll 2", "B scroll 2", "B down", "A press 7"}));
    gCurrentToolPanel = kNoWindow;
    gSecondToolPanel = kNoWindow;
    gPanelSliders[1] = kNoWindow;
}

} // namespace
