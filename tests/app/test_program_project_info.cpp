// File > Get Info in the running program: the Project Information dialog shows the model's
// analysis type, its object counts, its attribute sets, its state and the times and
// versions of its file; the comment typed there is saved with the model and shown again
// when the model is opened later; an emptied comment field keeps the comment.
#include <functional>
#include <map>
#include <string>

#include "app/project_info.h"
#include "app/recent_files.h"
#include "attributes/project_setup_dialog.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/window_dc.h"
#include "support/program_fixture.h"

namespace {

// What the dialog showed: control id -> text.
typedef std::map<int, std::string> ShownInfo;

std::string controlText(WindowHandle dialog, int id)
{
    char text[300] = "";
    platGetDlgItemText(dialog, id, text, (int)sizeof text);
    return text;
}

void clickControl(WindowHandle dialog, int32_t id)
{
    WindowHandle control = platGetDlgItem(dialog, id);
    ASSERT_NE(control, kNoWindow) << "control " << id;
    PlatRect rect;
    platGetClientRect(control, &rect);
    platHeadlessClickOn(control, rect.right / 2, rect.bottom / 2, kButtonLeft);
    for (int i = 0; i < 20 && platHeadlessPendingInput() > 0; i++) {
        platHeadlessAdvanceClock(20);
        platHeadlessDispatchPending(1000);
    }
    platHeadlessDispatchPending(1000);
}

// The user of one Project Information dialog: reads every control, optionally types a
// new comment (possibly empty) and presses O.K.
struct InfoUser {
    ShownInfo shown;
    bool typeComment = false;
    std::string comment;
    std::string picture; // PNG to write of the dialog, empty for none
    intptr_t ended = 0;
};

void actInInfoDialog(PlatModalLoop* loop, void* context)
{
    InfoUser* user = static_cast<InfoUser*>(context);
    for (int id = 2; id <= 47; id++)
        user->shown[id] = controlText(loop->window, id);
    if (!user->picture.empty()) {
        platCreateFolder("test_output");
        platCreateFolder("test_output/program");
        platWriteWindowPng(loop->window, ("test_output/program/" + user->picture + ".png").c_str(), 0);
    }
    if (user->typeComment)
        platSetDlgItemText(loop->window, kProjectInfoComment, user->comment.c_str()); // the field reports the change
    clickControl(loop->window, 1);
}

struct DialogUser {
    std::function<void(WindowHandle)> script;
};

void actInDialog(PlatModalLoop* loop, void* context)
{
    static_cast<DialogUser*>(context)->script(loop->window);
}

class ProgramProjectInfoTest : public ProgramTest {
protected:
    // Answers the next Project Information dialog through `user` and chooses File > Get Info.
    void getInfo(InfoUser* user)
    {
        platHeadlessAddModalHandler(kModalDialog, kProjectInfoDialog, nullptr, actInInfoDialog, user, 1);
        EXPECT_TRUE(chooseMenuItem(401, 16));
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

TEST_F(ProgramProjectInfoTest, GetInfoShowsTheCountsTypeAndVersionsOfTheModel)
{
    InfoUser user;
    user.picture = "project_info";
    step([&] { getInfo(&user); });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    ASSERT_FALSE(user.shown.empty()) << "the dialog did not open";
    // The test model: 12 nodes, 6 elements, 2 curves and 3 key points; no coordinate is
    // undefined.
    EXPECT_EQ(user.shown[4], "12");
    EXPECT_EQ(user.shown[6], "6");
    EXPECT_EQ(user.shown[5], " ");
    EXPECT_EQ(user.shown[9], "2");
    EXPECT_EQ(user.shown[10], " ");
    EXPECT_EQ(user.shown[11], "3");
    // Three boundary sets, all on nodes; three motions, two of them on nodes.
    EXPECT_EQ(user.shown[18], "3");
    EXPECT_EQ(user.shown[19], "3");
    EXPECT_EQ(user.shown[24], "3");
    EXPECT_EQ(user.shown[25], "2");
    EXPECT_EQ(user.shown[30], "problem unsolved");
    // Created with the time stored in the file; the file's format is shown as this release.
    EXPECT_NE(user.shown[32].find("(V5.14)"), std::string::npos) << user.shown[32];
    EXPECT_NE(user.shown[33].find("(V5.14)"), std::string::npos) << user.shown[33];
    EXPECT_EQ(user.shown[34], "Retaining wall, stage A");
    EXPECT_EQ(user.shown[2], "3-D solid structure");
    EXPECT_EQ(user.shown[3], " linear static");
}

TEST_F(ProgramProjectInfoTest, CommentTypedIsSavedAndShownWhenTheModelIsOpenedAgain)
{
    std::string first = copyModel("good_with_curves.vnx", "first.vnx");
    std::string second = copyModel("good.vnx", "second.vnx");
    addRecentFilePath(second.c_str());
    InfoUser typing, ofSecond, reopened, emptied, afterEmptied;
    typing.typeComment = true;
    typing.comment = "Wall of stage B";
    emptied.typeComment = true;
    emptied.comment = "";
    step([&] { getInfo(&typing); });
    step([&] { EXPECT_TRUE(chooseMenuItem(401, 7)); }); // Save
    step([&] { EXPECT_TRUE(chooseMenuItem(kRecentFilesMenu, 2)); }); // second.vnx
    step([&] { getInfo(&ofSecond); });
    step([&] { EXPECT_TRUE(chooseMenuItem(kRecentFilesMenu, 2)); }); // first.vnx again
    step([&] { getInfo(&reopened); });
    step([&] { getInfo(&emptied); });
    step([&] { getInfo(&afterEmptied); });
    runProgram(first.c_str());
    EXPECT_EQ(typing.shown[34], "Retaining wall, stage A");
    EXPECT_EQ(ofSecond.shown[34], "Retaining wall, stage A"); // the other model's own comment
    EXPECT_EQ(reopened.shown[34], "Wall of stage B");
    EXPECT_EQ(afterEmptied.shown[34], "Wall of stage B");
}

TEST_F(ProgramProjectInfoTest, NewModelShowsThisReleaseAndNoLastSavedLine)
{
    InfoUser user;
    DialogUser setup;
    setup.script = [](WindowHandle dialog) { clickControl(dialog, 1); };
    step([&] {
        platHeadlessAddModalHandler(kModalDialog, kProjectSetupViscoDialog, nullptr, actInDialog, &setup, 1);
        EXPECT_TRUE(chooseMenuItem(401, 1)); // New, accepted as set up
    });
    step([&] { getInfo(&user); });
    runProgram();
    ASSERT_FALSE(user.shown.empty()) << "the dialog did not open";
    EXPECT_EQ(user.shown[4], "0");
    EXPECT_NE(user.shown[32].find("(V5.14)"), std::string::npos) << user.shown[32];
    EXPECT_EQ(user.shown[33], "");
}

TEST(ProjectInfoVersions, DisplayedVersionFollowsTheVersionLine)
{
    const struct {
        int16_t line, code;
        double shown;
    } cases[] = {{2, 216, 2.51}, {2, 217, 2.53}, {3, 216, 3.21}, {4, 231, 4.28},
                 {5, 216, 4.12}, {5, 231, 5.14}, {9, 231, 5.14}};
    for (const auto& c : cases) {
        gVersionLine = c.line;
        EXPECT_NEAR(displayVersionNumber(c.code), c.shown, 1e-9) << "line " << c.line << " code " << c.code;
    }
    gVersionLine = 5;
}

} // namespace
