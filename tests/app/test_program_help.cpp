// The Help menu of the running program: About shows the module's About dialog and any
// command closes it with O.K.; Online Manual starts the companion program from the
// start-up folder, or tells that it is not installed; the unsaturated-flow module's help
// file and settings library give their notices when missing; Recent File Management lists
// the recent models, deletes one (Cancel brings it back, O.K. keeps the shorter list) and
// opens one; the start-up title window shows the module's caption and closes itself.
#include <string>
#include <vector>

#include "app/help_menu.h"
#include "app/recent_files.h"
#include "app/title_windows.h"
#include "core/services.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/library.h"
#include "platform/list_box.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/window_dc.h"
#include "shell/menus.h"
#include "support/program_fixture.h"
#include "support/test_paths.h"

namespace {

// The texts of the message boxes shown so far.
std::string noticesShown()
{
    std::string texts;
    PlatModalRecord record;
    for (int i = 0; i < platHeadlessModalCount(); i++)
        if (platHeadlessGetModalRecord(i, &record) && record.kind == kModalMessageBox)
            texts += std::string(record.text) + "|";
    return texts;
}

// The result of the last modal loop of the kind and id; -99 when there was none.
intptr_t lastModalResult(int kind, int32_t id)
{
    intptr_t result = -99;
    PlatModalRecord record;
    for (int i = 0; i < platHeadlessModalCount(); i++)
        if (platHeadlessGetModalRecord(i, &record) && record.kind == kind && record.id == id)
            result = record.result;
    return result;
}

void pumpInput()
{
    for (int i = 0; i < 20 && platHeadlessPendingInput() > 0; i++) {
        platHeadlessAdvanceClock(20);
        platHeadlessDispatchPending(1000);
    }
    platHeadlessDispatchPending(1000);
}

void clickControl(WindowHandle dialog, int32_t id)
{
    WindowHandle control = platGetDlgItem(dialog, id);
    ASSERT_NE(control, kNoWindow) << "control " << id;
    PlatRect rect;
    platGetClientRect(control, &rect);
    platHeadlessClickOn(control, rect.right / 2, rect.bottom / 2, kButtonLeft);
    pumpInput();
}

// The lines of the dialog's list box.
std::vector<std::string> listLines(WindowHandle dialog)
{
    std::vector<std::string> lines;
    intptr_t count = platSendDlgItemMessage(dialog, kRecentFileList, kLbGetCount, 0, 0);
    for (intptr_t i = 0; i < count; i++) {
        char text[300] = "";
        platSendDlgItemMessage(dialog, kRecentFileList, kLbGetText, (uintptr_t)i, (intptr_t)text);
        lines.push_back(text);
    }
    return lines;
}

// Picks a line of the list box as a click on it does.
void pickLine(WindowHandle dialog, int index)
{
    WindowHandle list = platGetDlgItem(dialog, kRecentFileList);
    PlatRect line;
    platSendMessage(list, kLbGetItemRect, (uintptr_t)index, (intptr_t)&line);
    platHeadlessClickOn(list, (line.left + line.right) / 2, (line.top + line.bottom) / 2, kButtonLeft);
    pumpInput();
}

// A user's actions in one modal dialog.
struct DialogUser {
    std::function<void(WindowHandle)> script;
};

void actInDialog(PlatModalLoop* loop, void* context)
{
    static_cast<DialogUser*>(context)->script(loop->window);
}

class ProgramHelpTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
    }

    static std::string copyModel(const char* model, const char* name)
    {
        std::string dir = std::string(platGetHomeFolder()) + "/models";
        platCreateFolder(dir.c_str());
        std::string path = dir + "/" + name;
        EXPECT_TRUE(platCopyFile(dataModel(model).c_str(), path.c_str(), false));
        return path;
    }
};

TEST_F(ProgramHelpTest, AboutShowsTheModulesDialogAndAnyCommandClosesItWithOk)
{
    std::string itemText, caption;
    DialogUser user;
    user.script = [&](WindowHandle dialog) {
        char text[128] = "";
        platGetWindowText(dialog, text, (int)sizeof text);
        caption = text;
        platWriteWindowPng(dialog, "test_output/program/about_dialog.png", 0);
        // The close box sends Cancel, which this dialog answers with O.K. as every command.
        platPostMessage(dialog, kMsgClose, 0, 0);
        pumpInput();
    };
    step([&] {
        itemText = menuItem(kMenuHelp, 4).text;
        platHeadlessAddModalHandler(kModalDialog, kAboutGeneralDialog, nullptr, actInDialog, &user, 1);
        EXPECT_TRUE(chooseMenuItem(kMenuHelp, 4));
    });
    platCreateFolder("test_output");
    platCreateFolder("test_output/program");
    runProgram();
    EXPECT_EQ(itemText, "About Tessaron");
    EXPECT_EQ(caption, "About Tessaron");
    EXPECT_EQ(lastModalResult(kModalDialog, kAboutGeneralDialog), kIdOk);
}

TEST_F(ProgramHelpTest, OnlineManualStartsTheCompanionProgramOrTellsItIsMissing)
{
    std::string missing, started;
    step([&] {
        platMapExecutable("help.exe", nullptr);
        platSetExecutableFolder(platGetHomeFolder()); // nothing there
        std::snprintf(gStartFolder, sizeof gStartFolder, "%s", platGetHomeFolder());
        EXPECT_TRUE(chooseMenuItem(kMenuHelp, 1));
    });
    step([&] {
        missing = noticesShown();
        platMapExecutable("help.exe", (std::string(TESSARON_FAKES_DIR) + "/fake_exit_code").c_str());
        EXPECT_TRUE(chooseMenuItem(kMenuHelp, 1));
    });
    step([&] { started = noticesShown(); });
    runProgram();
    EXPECT_EQ(missing, "Online manual is not installed.|");
    EXPECT_EQ(started, missing); // no further notice
}

TEST_F(ProgramHelpTest, HelpFileAndSettingsLibraryGiveTheirNoticesWhenMissing)
{
    std::string notices;
    step([&] {
        platSetHelpHandler(nullptr);
        platClearLibraryRegistry();
        unsaturatedFlowHelpMenuCommand(2); // Online Manual (Drizmet)
        unsaturatedFlowHelpMenuCommand(6); // About Drizmet
        unsaturatedFlowHelpMenuCommand(8); // Halvorn Home Page
        notices = noticesShown();
    });
    runProgram();
    EXPECT_EQ(notices, "The help file is not installed.|DrizmetSetting.dll cannot be found.|"
                       "ConnectHalvorn.exe cannot be found.|");
}

TEST_F(ProgramHelpTest, RecentFileManagementListsDeletesAndOpens)
{
    std::string first = copyModel("good_with_curves.vnx", "first.vnx");
    std::string second = copyModel("good.vnx", "second.vnx");
    std::string third = copyModel("good.vnx", "third.vnx");
    addRecentFilePath(third.c_str());
    addRecentFilePath(second.c_str());
    addRecentFilePath(first.c_str());
    std::vector<std::string> listed, afterDelete, afterCancel, afterOk, submenu;
    std::string opened;
    DialogUser cancelling, confirming, opening;
    cancelling.script = [&](WindowHandle dialog) {
        listed = listLines(dialog);
        pickLine(dialog, 1);
        clickControl(dialog, kRecentFileDelete);
        afterDelete = listLines(dialog);
        clickControl(dialog, 2);
    };
    confirming.script = [&](WindowHandle dialog) {
        afterCancel = listLines(dialog);
        pickLine(dialog, 2);
        clickControl(dialog, kRecentFileDelete);
        clickControl(dialog, 1);
    };
    opening.script = [&](WindowHandle dialog) {
        afterOk = listLines(dialog);
        pickLine(dialog, 1);
        clickControl(dialog, kRecentFileOpen);
    };
    step([&] {
        platHeadlessAddModalHandler(kModalDialog, kRecentFileDialog, nullptr, actInDialog, &cancelling, 1);
        EXPECT_TRUE(chooseMenuItem(kMenuHelp, 6));
    });
    step([&] {
        platHeadlessAddModalHandler(kModalDialog, kRecentFileDialog, nullptr, actInDialog, &confirming, 1);
        EXPECT_TRUE(chooseMenuItem(kMenuHelp, 6));
    });
    step([&] {
        submenu.clear();
        MenuHandle menu = platHeadlessFindMenu(gFrameWindow, kRecentFilesMenu);
        for (int i = 1; menu && i <= platGetMenuItemCount(menu); i++) {
            PlatMenuItemView item = {};
            platHeadlessGetMenuItem(menu, i, &item);
            submenu.push_back(item.text);
        }
        platHeadlessAddModalHandler(kModalDialog, kRecentFileDialog, nullptr, actInDialog, &opening, 1);
        EXPECT_TRUE(chooseMenuItem(kMenuHelp, 6));
    });
    step([&] { opened = gDocumentName; });
    runProgram();
    EXPECT_EQ(listed, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(afterDelete, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(lastModalResult(kModalDialog, kRecentFileDialog), 2); // ended by the open
    EXPECT_EQ(afterCancel, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(afterOk, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(submenu, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(opened, "second.vnx");
    // The list file holds the shorter list, in its order (the open does not reorder it).
    loadRecentFileList();
    ASSERT_EQ(gRecentFileCount, 2);
    EXPECT_EQ(std::string(gRecentFileNames[0]), first);
    EXPECT_EQ(std::string(gRecentFileNames[1]), second);
}

TEST_F(ProgramHelpTest, TitleWindowShowsTheCaptionAndClosesItselfAfterTenSeconds)
{
    bool shownAtStart = false, painted = false, goneAfterWait = false, movesKeptIt = false;
    std::string caption;
    step([&] {
        if (gTitleWindow == kNoWindow && gCreateTitleWindowSlot)
            gCreateTitleWindowSlot(); // as the start-up defaults do
        platHeadlessDispatchPending(1000);
        shownAtStart = gTitleWindow != kNoWindow;
        painted = gTitlePainted != 0;
        caption = gTitlePrefix;
        platWriteWindowPng(gFrameWindow, "test_output/program/title_window.png", 1);
        // Two moves over it within its first 50 ms keep it (the count starts at 1).
        if (gTitleWindow != kNoWindow) {
            gTitleCreatedTick = platGetTickCount();
            titleWindowProc(gTitleWindow, kMsgMouseMove, 0, 0);
            titleWindowProc(gTitleWindow, kMsgMouseMove, 0, 0);
            movesKeptIt = gTitleWindow != kNoWindow;
        }
        platHeadlessAdvanceClock(10050);
    });
    step([&] { goneAfterWait = gTitleWindow == kNoWindow; });
    platCreateFolder("test_output");
    platCreateFolder("test_output/program");
    runProgram();
    EXPECT_TRUE(shownAtStart);
    EXPECT_TRUE(painted);
    EXPECT_EQ(caption, "Tessaron/Structure 5.14 :  ");
    EXPECT_TRUE(movesKeptIt);
    EXPECT_TRUE(goneAfterWait);
}

TEST_F(ProgramHelpTest, ThirdMouseMoveAfterFiftyMillisecondsClosesTheTitleWindow)
{
    bool afterTwo = false, afterThird = true;
    step([&] {
        if (gTitleWindow == kNoWindow && gCreateTitleWindowSlot)
            gCreateTitleWindowSlot(); // as the start-up defaults do
        ASSERT_NE(gTitleWindow, kNoWindow);
        gTitleEventCount = 1;
        gTitleCreatedTick = platGetTickCount();
        platHeadlessAdvanceClock(60);
        titleWindowProc(gTitleWindow, kMsgMouseMove, 0, 0); // count 1 -> 2
        titleWindowProc(gTitleWindow, kMsgMouseMove, 0, 0); // count 2 -> 3
        afterTwo = gTitleWindow != kNoWindow;
        titleWindowProc(gTitleWindow, kMsgMouseMove, 0, 0); // closes
        afterThird = gTitleWindow != kNoWindow;
    });
    runProgram();
    EXPECT_TRUE(afterTwo);
    EXPECT_FALSE(afterThird);
}

} // namespace
