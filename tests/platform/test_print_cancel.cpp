// Cancelling a print job the way the program does: its abort procedure pumps the thread's
// messages, a command reaching the cancel window sets the cancelled flag, and the
// procedure's false answer stops the job at the page being ended.
#include "test_print_support.h"

#include "support/headless_fixture.h"

namespace {

bool gCancelled = false;       // set by the cancel window's command
int gCommandsSeen = 0;         // commands the cancel window received

intptr_t cancelWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (message == kMsgCommand) {
        gCommandsSeen++;
        gCancelled = true;
        return 0;
    }
    return platDefWindowProc(window, message, wParam, lParam);
}

// Takes and dispatches waiting messages until the job is cancelled or none is left.
bool pumpingAbortProc(DcHandle, int)
{
    PlatMessage message;
    while (!gCancelled && platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove)) {
        platTranslateMessage(&message);
        platDispatchMessage(&message);
    }
    return !gCancelled;
}

class PrintCancelTest : public HeadlessTest {};

TEST_F(PrintCancelTest, CommandPumpedByTheAbortProcedureCancelsTheJob)
{
    gCancelled = false;
    gCommandsSeen = 0;
    registerTestClass("PrintCancel", cancelWindowProc);
    WindowHandle box = platCreateWindow(0, "PrintCancel", "Printing", kWsOverlappedWindow | kWsVisible,
                                        0, 0, 200, 100, kNoWindow, 0, nullptr);
    ASSERT_NE(box, kNoWindow);
    PlatPrinter printer = smallPrinter();
    DcHandle dc = platCreatePrinterDc(&printer);
    std::string folder = homePath("pumped");
    PlatDocInfo info = {"", folder.c_str()};
    ASSERT_EQ(platSetAbortProc(dc, pumpingAbortProc), 1);
    ASSERT_GT(platStartDoc(dc, &info), 0);
    ASSERT_GT(platStartPage(dc), 0);
    drawTestPage(dc);
    EXPECT_GT(platEndPage(dc), 0); // nothing asked to cancel: the page goes out
    ASSERT_GT(platStartPage(dc), 0);
    drawTestPage(dc);
    platPostMessage(box, kMsgCommand, 2, 0); // the user presses Cancel
    EXPECT_EQ(platEndPage(dc), kPrintAppAbort);
    EXPECT_EQ(gCommandsSeen, 1);
    EXPECT_EQ(platEndDoc(dc), kPrintAppAbort);
    platDeletePrinterDc(dc);

    std::string first = folder + "/page-001.png", second = folder + "/page-002.png";
    EXPECT_TRUE(platFileExists(first.c_str()));
    EXPECT_FALSE(platFileExists(second.c_str()));
    PlatPrintJobReport report;
    ASSERT_TRUE(platGetLastPrintJob(&report));
    EXPECT_EQ(report.outcome, kPrintJobCancelled);
    EXPECT_EQ(report.pagesWritten, 1);
}

} // namespace
