// Property sheets: pages made when first shown (their init message then, with their page
// record), Ctrl+Tab to the next page, Return as O.K. (1) with the apply notification to
// every page made, Escape as Cancel (0) with the reset notification, the buttons clicked
// with the mouse, a handler answering the sheet directly, and a missing start template
// failing with -1. Writes a picture of a sheet for the reviewer.
#include <string>
#include <sys/stat.h>
#include <vector>

#include "common_controls_test.h"
#include "platform/button.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/input.h"
#include "platform/static_control.h"
#include "platform/window_dc.h"
#include "support/headless_fixture.h"

namespace {

const PlatDialogItem kGridItems[] = {
    {kClassStatic, 65535, "Scale", kSsLeft, 7, 10, 40, 8},
    {kClassEdit, 7, "1.0", kWsBorder | kWsTabStop | kEsAutoHScroll, 50, 8, 60, 12},
    {kClassStatic, 65535, "Pitch (pixels)", kSsLeft, 7, 28, 40, 8},
    {kClassEdit, 8, "16", kWsBorder | kWsTabStop | kEsAutoHScroll, 50, 26, 60, 12},
    {kClassButton, 13, "Show Coordinate Axis", kBsAutoCheckBox | kWsTabStop, 7, 46, 100, 10},
};
const PlatDialogItem kToleranceItems[] = {
    {kClassStatic, 65535, "Curve intersection ratio", kSsLeft, 7, 10, 90, 8},
    {kClassEdit, 9, "0.001", kWsBorder | kWsTabStop | kEsAutoHScroll, 100, 8, 60, 12},
};
const PlatDialogTemplate kPages[] = {
    {211, kWsPopup | kWsCaption | kDsModalFrame, "Grid", nullptr, 0, 180, 90, kGridItems, 5},
    {212, kWsPopup | kWsCaption | kDsModalFrame, "Tolerance", nullptr, 0, 180, 60, kToleranceItems, 2},
};

struct PageEvent {
    int page;        // 0 or 1 (from the page record's word)
    uint32_t message;
    int code;        // notify code
};

std::vector<PageEvent>& pageEvents()
{
    static std::vector<PageEvent> events;
    return events;
}

int pageOf(WindowHandle dialog)
{
    return (int)platGetWindowLong(dialog, kGwlUserData);
}

intptr_t pageProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    (void)wParam;
    if (message == kMsgInitDialog) {
        const PlatPropSheetPage* page = (const PlatPropSheetPage*)lParam;
        platSetWindowLong(dialog, kGwlUserData, page->lParam);
        pageEvents().push_back({(int)page->lParam, message, 0});
        return 1;
    }
    if (message == kMsgNotify) {
        pageEvents().push_back({pageOf(dialog), message, ((PlatNotifyHeader*)lParam)->code});
        return 0;
    }
    if (message == kMsgDestroy)
        pageEvents().push_back({pageOf(dialog), message, 0});
    return 0;
}

class PropertySheetTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        pageEvents().clear();
        registerCommonControls();
        registerEditControlClasses();
        platRegisterDialogTemplates(kPages, 2);
        registerTestClass("Frame", recordingParentProc);
        frame_ = platCreateWindow(0, "Frame", "Tessaron", kWsOverlappedWindow | kWsVisible, 0, 0,
                                  800, 600, kNoWindow, 0, nullptr);
    }
    intptr_t runSheet(int32_t firstTemplate = 211)
    {
        PropSheetPageHandle pages[2];
        for (int i = 0; i < 2; i++) {
            PlatPropSheetPage page = {};
            page.size = sizeof page;
            page.templateId = i == 0 ? firstTemplate : 212;
            page.procedure = pageProc;
            page.lParam = i;
            pages[i] = platCreatePropertySheetPage(&page);
        }
        PlatPropSheetHeader header = {};
        header.size = sizeof header;
        header.flags = kPshNoApplyNow;
        header.parent = frame_;
        header.caption = "Preferences";
        header.pageCount = 2;
        header.pages = pages;
        return platPropertySheet(&header);
    }
    std::vector<int> codesOf(int page)
    {
        std::vector<int> codes;
        for (const PageEvent& event : pageEvents())
            if (event.page == page && event.message == kMsgNotify)
                codes.push_back(event.code);
        return codes;
    }
    int initCount(int page)
    {
        int count = 0;
        for (const PageEvent& event : pageEvents())
            count += event.page == page && event.message == kMsgInitDialog;
        return count;
    }
    WindowHandle frame_;
};

// State seen by the handlers while the sheet runs.
struct SheetSeen {
    WindowHandle sheet;
    int secondPageAtStart;   // page 2 existed when the sheet opened
};

void pressCtrlTabThenReturn(PlatModalLoop* loop, void* context)
{
    SheetSeen* seen = (SheetSeen*)context;
    seen->sheet = loop->window;
    seen->secondPageAtStart = platGetPropertySheetPage(loop->window, 1) != kNoWindow;
    platHeadlessKeyPress(kVkControl);
    platHeadlessKeyStroke(kVkTab);
    platHeadlessKeyRelease(kVkControl);
    platHeadlessKeyStroke(kVkReturn);
}

TEST_F(PropertySheetTest, PagesAreMadeWhenShownAndReturnIsOk)
{
    SheetSeen seen = {};
    platHeadlessAddModalHandler(kModalPropertySheet, 211, "Preferences", pressCtrlTabThenReturn,
                                &seen, 1);
    EXPECT_EQ(1, runSheet());
    EXPECT_FALSE(seen.secondPageAtStart);
    EXPECT_EQ(1, initCount(0));
    EXPECT_EQ(1, initCount(1));
    EXPECT_EQ(std::vector<int>({kPsnSetActive, kPsnKillActive, kPsnApply}), codesOf(0));
    EXPECT_EQ(std::vector<int>({kPsnSetActive, kPsnKillActive, kPsnApply}), codesOf(1));
    EXPECT_FALSE(platIsWindow(seen.sheet));
    EXPECT_TRUE(platIsWindowEnabled(frame_));   // the owner is enabled again
    ASSERT_GE(platHeadlessModalCount(), 1);
    PlatModalRecord record;
    platHeadlessGetModalRecord(platHeadlessModalCount() - 1, &record);
    EXPECT_EQ(kModalPropertySheet, record.kind);
    EXPECT_STREQ("Preferences", record.caption);
}

void pressEscape(PlatModalLoop*, void*)
{
    platHeadlessKeyStroke(kVkEscape);
}

TEST_F(PropertySheetTest, EscapeIsCancelAndOnlyTheShownPageWasMade)
{
    platHeadlessAddModalHandler(kModalPropertySheet, kAnyModalId, nullptr, pressEscape, nullptr, 1);
    EXPECT_EQ(0, runSheet());
    EXPECT_EQ(1, initCount(0));
    EXPECT_EQ(0, initCount(1));
    EXPECT_EQ(std::vector<int>({kPsnSetActive, kPsnReset}), codesOf(0));
}

void clickCancel(PlatModalLoop* loop, void*)
{
    WindowHandle cancel = platGetDlgItem(loop->window, 2);
    platHeadlessClickOn(cancel, 10, 10, kButtonLeft);
}

void clickOk(PlatModalLoop* loop, void*)
{
    WindowHandle ok = platGetDlgItem(loop->window, 1);
    platHeadlessClickOn(ok, 10, 10, kButtonLeft);
}

TEST_F(PropertySheetTest, ButtonsHandlersAndAMissingTemplate)
{
    platHeadlessAddModalHandler(kModalPropertySheet, kAnyModalId, nullptr, clickCancel, nullptr, 1);
    EXPECT_EQ(0, runSheet());
    platHeadlessAddModalHandler(kModalPropertySheet, kAnyModalId, nullptr, clickOk, nullptr, 1);
    EXPECT_EQ(1, runSheet());
    platHeadlessAddModalAnswer(kModalPropertySheet, kAnyModalId, nullptr, 1, 1);
    pageEvents().clear();
    EXPECT_EQ(1, runSheet());
    EXPECT_EQ(std::vector<int>({kPsnSetActive, kPsnApply}), codesOf(0));   // as from O.K.
    int before = platHeadlessModalCount();
    EXPECT_EQ(-1, runSheet(999));   // no such template: no sheet at all
    EXPECT_EQ(before, platHeadlessModalCount());
}

void takePicture(PlatModalLoop* loop, void*)
{
    platSelectPropertySheetPage(loop->window, 0);
    PlatMessage message;
    while (platPeekMessage(&message, kNoWindow, kMsgPaint, kMsgPaint, kPmRemove))
        platDispatchMessage(&message);
    struct stat info;
    if (stat("/tmp/tessaron-pictures", &info) == 0 && S_ISDIR(info.st_mode))
        platWriteWindowPng(loop->window, "/tmp/tessaron-pictures/property_sheet.png", 1);
    const char* home = getenv("TESSARON_HOME");
    if (home) {
        std::string folder = std::string(home) + "/pictures";
        mkdir(folder.c_str(), 0755);
        EXPECT_EQ(1, platWriteWindowPng(loop->window, (folder + "/property_sheet.png").c_str(), 1));
    }
    PlatRect rect;
    platGetClientRect(loop->window, &rect);
    WindowHandle page = platGetPropertySheetPage(loop->window, 0);
    PlatRect pageRect, okRect;
    platGetWindowRect(page, &pageRect);
    platGetWindowRect(platGetDlgItem(loop->window, 1), &okRect);
    EXPECT_LE(pageRect.bottom, okRect.top);   // the buttons sit under the page
    platEndModalLoop(loop, 0);
}

TEST_F(PropertySheetTest, PictureOfTheSheet)
{
    platHeadlessAddModalHandler(kModalPropertySheet, kAnyModalId, nullptr, takePicture, nullptr, 1);
    EXPECT_EQ(0, runSheet());
}

}  // namespace
