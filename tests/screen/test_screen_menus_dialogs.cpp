// Menus and the common dialogs on a private X server, driven by real X input: the menu
// bar's popup as a window of its own and its item's command; Qt's save dialog with the
// filter's extension and the chosen folder made current; cancelling; the colour, print
// and page set-up dialogs; the clipboard both ways with the desktop's.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/common_dialogs.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/menu.h"
#include "platform/print.h"
#include "screen_support.h"

using namespace screen_test;

namespace {

std::vector<int> gCommands;   // command ids the frame received

intptr_t frameProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (message == kMsgCommand)
        gCommands.push_back(platLowWord((intptr_t)wParam));
    return platDefWindowProc(window, message, wParam, lParam);
}

bool isExposed(WindowHandle window)
{
    QtHostInfo info;
    return qtGetHostInfo(window, &info) && info.exposed;
}

XInput* gInput = nullptr;   // the test's X input
int gTicks = 0;             // ticks of the driving timer
int gStage = 0;             // what the driving timer did so far

class ScreenDialogTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        std::string problem = input_.open();
        if (!problem.empty())
            GTEST_SKIP() << problem;
        gInput = &input_;
        gTicks = 0;
        gStage = 0;
    }
    XInput input_;
};

// ---- Menus ----

WindowHandle gFrame = kNoWindow;

// Inside the menu's modal loop: clicks the second item once the popup is on screen;
// cancels with Escape after a few seconds instead of hanging.
void chooseSecondItem(WindowHandle, uint32_t, uintptr_t, uint32_t)
{
    if (++gTicks > 250) {
        gInput->key(0xFF1B, true);
        gInput->key(0xFF1B, false);
        return;
    }
    WindowHandle popup = platHeadlessFindWindow("#32768", nullptr);
    if (gStage != 0 || !popup || !isExposed(popup))
        return;
    PlatRect rect;
    platGetWindowRect(popup, &rect);
    gInput->click((rect.left + rect.right) / 2, rect.top + (rect.bottom - rect.top) * 3 / 4);
    gStage = 1;
}

TEST_F(ScreenDialogTest, MenuBarClickOpensThePopupAndAClickedItemPostsItsCommand)
{
    PlatWindowClass windowClass = {"MenuFrame", frameProc, 0, kBrushWhite, 0, 0, 0, 0};
    ASSERT_NE(0, platRegisterClass(&windowClass));
    MenuHandle bar = platCreateMenu();
    MenuHandle file = platCreatePopupMenu();
    ASSERT_TRUE(platAppendMenu(file, kMfString, 100, "&Open"));
    ASSERT_TRUE(platAppendMenu(file, kMfString, 102, "&Save"));
    ASSERT_TRUE(platAppendMenu(bar, kMfPopup, file, "&File"));
    gFrame = platCreateWindow(0, "MenuFrame", "Menus", kWsOverlappedWindow | kWsVisible, 30, 30,
                              400, 300, kNoWindow, bar, nullptr);
    ASSERT_NE(kNoWindow, gFrame);
    ASSERT_TRUE(pumpUntil([] { return isExposed(gFrame); }, 5000));
    pumpFor(20);
    uintptr_t timer = platSetTimer(kNoWindow, 1, 20, chooseSecondItem);
    QtHostInfo info;
    ASSERT_EQ(1, qtGetHostInfo(gFrame, &info));
    PlatMetrics metrics;
    platGetMetricsProfile(&metrics);
    gInput->click(info.geometry.left + 14, info.geometry.top + metrics.menuBarHeight / 2);
    ASSERT_TRUE(pumpUntil([] { return !gCommands.empty(); }, 4000));
    platKillTimer(kNoWindow, timer);
    EXPECT_EQ(1, gStage) << "the popup was shown as a window of its own";
    ASSERT_EQ(1u, gCommands.size());
    EXPECT_EQ(102, gCommands[0]);
    EXPECT_EQ(kNoWindow, platHeadlessFindWindow("#32768", nullptr)) << "the popup closed";
}

// ---- Common dialogs ----

// Inside a common dialog's modal loop: once Qt's dialog is up, types the text (if any)
// and presses Return; gives up with Escape after a few seconds.
const char* gTypedName = nullptr;
void answerQtDialog(WindowHandle, uint32_t, uintptr_t, uint32_t)
{
    if (++gTicks > 300 && gStage < 2) {
        gInput->key(0xFF1B, true);
        gInput->key(0xFF1B, false);
        gStage = 2;
        return;
    }
    if (gStage != 0 || !qtModalDialogShown())
        return;
    if (gTypedName)
        gInput->type(gTypedName);
    gInput->key(0xFF0D, true);
    gInput->key(0xFF0D, false);
    gStage = 1;
}

std::string homeFolder(const char* sub)
{
    const char* home = getenv("TESSARON_HOME");
    std::string folder = std::string(home ? home : "/tmp") + "/" + sub;
    mkdir(folder.c_str(), 0700);
    return folder;
}

TEST_F(ScreenDialogTest, SaveDialogAddsTheFilterExtensionAndLeavesTheFolderCurrent)
{
    std::string folder = homeFolder("models");
    char file[kFileDialogPathMax] = "";
    char title[kFileDialogPathMax] = "";
    PlatFileDialogRecord record = {};
    record.structSize = sizeof record;
    record.filter = "Text files\0*.txt\0Model files\0*.vnx\0";
    record.filterIndex = 2;
    record.file = file;
    record.fileCapacity = sizeof file;
    record.fileTitle = title;
    record.fileTitleCapacity = sizeof title;
    record.initialFolder = folder.c_str();
    record.flags = kOfnOverwritePrompt | kOfnHideReadOnly;
    record.defaultExtension = "vnx";
    gTypedName = "beam";
    uintptr_t timer = platSetTimer(kNoWindow, 1, 20, answerQtDialog);
    bool chosen = platGetSaveFileName(&record);
    platKillTimer(kNoWindow, timer);
    EXPECT_EQ(1, gStage);
    ASSERT_TRUE(chosen) << platCommDlgExtendedError();
    EXPECT_EQ(folder + "/beam.vnx", std::string(file));
    EXPECT_STREQ("beam.vnx", title);
    EXPECT_EQ(2u, record.filterIndex);
    EXPECT_EQ(folder.size() + 1, record.fileOffset);
    char current[1024];
    ASSERT_NE(0u, platGetCurrentFolder(current, sizeof current));
    EXPECT_EQ(folder, std::string(current));
}

TEST_F(ScreenDialogTest, OpenDialogCancelledWithEscapeChoosesNothing)
{
    std::string folder = homeFolder("empty");
    char file[kFileDialogPathMax] = "";
    PlatFileDialogRecord record = {};
    record.structSize = sizeof record;
    record.filter = "Model files\0*.vnx\0";
    record.filterIndex = 1;
    record.file = file;
    record.fileCapacity = sizeof file;
    record.initialFolder = folder.c_str();
    record.flags = kOfnFileMustExist | kOfnHideReadOnly;
    gStage = 3;
    uintptr_t timer = platSetTimer(kNoWindow, 1, 20, [](WindowHandle, uint32_t, uintptr_t, uint32_t) {
        if (gStage == 3 && (qtModalDialogShown() || ++gTicks > 300)) {
            gInput->key(0xFF1B, true);
            gInput->key(0xFF1B, false);
            gStage = 4;
        }
    });
    EXPECT_FALSE(platGetOpenFileName(&record));
    platKillTimer(kNoWindow, timer);
    EXPECT_EQ(4, gStage);
    EXPECT_EQ(0u, platCommDlgExtendedError());
    EXPECT_STREQ("", file);
}

TEST_F(ScreenDialogTest, ColourDialogReturnsThePreselectedAndCustomColours)
{
    PlatColour custom[kCustomColourCount];
    for (int i = 0; i < kCustomColourCount; i++)
        custom[i] = (PlatColour)(0x00010203u * (uint32_t)(i + 1));
    PlatColourDialogRecord record = {};
    record.structSize = sizeof record;
    record.colour = 0x00336699;
    record.customColours = custom;
    record.flags = kCcRgbInit | kCcFullOpen;
    gTypedName = nullptr;
    uintptr_t timer = platSetTimer(kNoWindow, 1, 20, answerQtDialog);
    bool chosen = platChooseColour(&record);
    platKillTimer(kNoWindow, timer);
    EXPECT_EQ(1, gStage);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(0x00336699u, record.colour);
    for (int i = 0; i < kCustomColourCount; i++)
        EXPECT_EQ((PlatColour)(0x00010203u * (uint32_t)(i + 1)), custom[i]) << i;
}

TEST_F(ScreenDialogTest, PrintDialogAcceptedMakesAPrinterContext)
{
    PlatPrintDialogRecord record = {};
    record.structSize = sizeof record;
    record.flags = kPdReturnDc | kPdCollate;
    record.copies = 2;
    record.fromPage = record.toPage = record.minPage = record.maxPage = 1;
    gTypedName = nullptr;
    uintptr_t timer = platSetTimer(kNoWindow, 1, 20, answerQtDialog);
    bool chosen = platPrintDialog(&record);
    platKillTimer(kNoWindow, timer);
    EXPECT_EQ(1, gStage);
    ASSERT_TRUE(chosen);
    EXPECT_NE(0u, record.dc);
    EXPECT_TRUE(platIsPrinterDc(record.dc));
    EXPECT_EQ(2, record.copies);
    EXPECT_STREQ("A4 600 dpi", record.printer.name);
    platDeletePrinterDc(record.dc);
}

TEST_F(ScreenDialogTest, PageSetupDialogKeepsTheGivenMarginsAndReportsThePaper)
{
    PlatPageSetupRecord record = {};
    record.structSize = sizeof record;
    record.flags = kPsdMargins | kPsdInThousandthsOfInches;
    record.margins = PlatRect{750, 1000, 500, 1250};
    gTypedName = nullptr;
    uintptr_t timer = platSetTimer(kNoWindow, 1, 20, answerQtDialog);
    bool chosen = platPageSetupDialog(&record);
    platKillTimer(kNoWindow, timer);
    EXPECT_EQ(1, gStage);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(750, record.margins.left);
    EXPECT_EQ(1000, record.margins.top);
    EXPECT_EQ(500, record.margins.right);
    EXPECT_EQ(1250, record.margins.bottom);
    // A4 upright in thousandths of an inch.
    EXPECT_NEAR(8268, record.paperSize.x, 2);
    EXPECT_NEAR(11693, record.paperSize.y, 2);
}

TEST_F(ScreenDialogTest, ClipboardTextGoesToTheDesktopAndComesBack)
{
    ASSERT_TRUE(platCopyTextToClipboard(kNoWindow, "span 12.5 m", -1));
    char text[64] = "";
    EXPECT_TRUE(pumpUntil([&] { return qtGetDesktopClipboardText(text, sizeof text) == 11; }, 5000));
    EXPECT_STREQ("span 12.5 m", text);

    // Another program copies text: pasting in the layer takes it.
    qtSetDesktopClipboardText("load case 3");
    pumpFor(30);
    int32_t length = 0;
    ASSERT_TRUE(platPasteTextFromClipboard(kNoWindow, text, sizeof text, &length));
    EXPECT_STREQ("load case 3", text);
    EXPECT_EQ(11, length);
}

} // namespace
