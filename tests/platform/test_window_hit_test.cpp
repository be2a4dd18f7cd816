// Hit testing and stacking order: the window under a point with hidden, disabled and
// transparent children, the child at a client point, non-client hit codes, and owned and
// topmost windows in the stacking order.
#include "support/headless_fixture.h"
#include "window_test_log.h"

namespace {

class HitTestTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        registerTestClass("Panel", loggingProc);
        registerTestClass("STATIC", loggingProc);
        registerTestClass("BUTTON", loggingProc);
        // A borderless panel at (100, 100), 300 x 200: client = screen - (100, 100).
        panel_ = platCreateWindow(0, "Panel", "", kWsPopup | kWsVisible, 100, 100, 300, 200,
                                  kNoWindow, 0, nullptr);
        label_ = makeChild("STATIC", 0, 10, 10, 11);
        notifying_ = makeChild("STATIC", kSsNotify, 10, 40, 12);
        hidden_ = makeChild("Panel", 0, 10, 70, 13);
        platShowWindow(hidden_, kSwHide);
        disabled_ = makeChild("Panel", kWsDisabled, 10, 100, 14);
        button_ = makeChild("BUTTON", 0, 150, 20, 15);        // inside the group box
        group_ = platCreateWindow(0, "BUTTON", "Group", kWsChild | kWsVisible | kBsGroupBox, 140,
                                  10, 100, 100, panel_, 16, nullptr);
    }
    WindowHandle makeChild(const char* className, uint32_t style, int x, int y, int id)
    {
        return platCreateWindow(0, className, "", kWsChild | kWsVisible | style, x, y, 50, 20,
                                panel_, (uint32_t)id, nullptr);
    }
public:
    WindowHandle panel_, label_, notifying_, hidden_, disabled_, button_, group_;
};

TEST_F(HitTestTest, WindowFromPointAndChildFromPointFollowTheTransparencyRules)
{
    struct Case {
        const char* name;
        int x, y;                         // panel client point
        WindowHandle HitTestTest::*fromPoint;   // platWindowFromPoint
        WindowHandle HitTestTest::*childFromPoint; // platChildWindowFromPoint, all children
    };
    const Case cases[] = {
        {"label static is transparent", 15, 15, &HitTestTest::panel_, &HitTestTest::label_},
        {"notifying static is hit", 15, 45, &HitTestTest::notifying_, &HitTestTest::notifying_},
        {"hidden child is skipped", 15, 75, &HitTestTest::panel_, &HitTestTest::hidden_},
        {"disabled child gives the parent", 15, 105, &HitTestTest::panel_,
         &HitTestTest::disabled_},
        {"button over its group box", 155, 25, &HitTestTest::button_, &HitTestTest::button_},
        {"group box itself is transparent", 200, 90, &HitTestTest::panel_, &HitTestTest::group_},
        {"empty panel area", 280, 180, &HitTestTest::panel_, &HitTestTest::panel_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlatPoint screen = {100 + c.x, 100 + c.y};
        EXPECT_EQ(this->*c.fromPoint, platWindowFromPoint(screen));
        PlatPoint client = {c.x, c.y};
        EXPECT_EQ(this->*c.childFromPoint, platChildWindowFromPoint(panel_, client, kCwpAll));
    }
    PlatPoint outside = {-5, 10};
    EXPECT_EQ(kNoWindow, platChildWindowFromPoint(panel_, outside, kCwpAll));
    PlatPoint hiddenPoint = {15, 75};
    EXPECT_EQ(panel_, platChildWindowFromPoint(panel_, hiddenPoint, kCwpSkipInvisible));
    PlatPoint nowhere = {2000, 2000};
    EXPECT_EQ(kNoWindow, platWindowFromPoint(nowhere));
    EXPECT_EQ(kHtTransparent, platHitTest(label_, PlatPoint{115, 115}));
}

TEST_F(HitTestTest, NonClientHitCodes)
{
    WindowHandle frame = platCreateWindow(0, "Panel", "", kWsOverlappedWindow | kWsVScroll |
                                          kWsVisible, 500, 0, 400, 300, kNoWindow, 0, nullptr);
    struct Case {
        int x, y;
        int code;
    };
    const Case cases[] = {{600, 20, kHtCaption}, {600, 100, kHtClient}, {502, 100, kHtLeft},
                          {898, 298, kHtBottomRight}, {880, 100, kHtVScroll},
                          {600, 2, kHtTop}, {1000, 100, kHtNowhere}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(c.code, platHitTest(frame, PlatPoint{c.x, c.y}));
        EXPECT_EQ(c.code, platSendMessage(frame, kMsgNcHitTest, 0, platMakeLParam(c.x, c.y)));
    }
}

TEST_F(HitTestTest, OwnedWindowsStayAboveOwnersAndTopmostAboveTheRest)
{
    WindowHandle frame = platCreateWindow(0, "Panel", "", kWsPopup | kWsVisible, 0, 0, 500, 500,
                                          kNoWindow, 0, nullptr);
    WindowHandle owned = platCreateWindow(0, "Panel", "", kWsPopup | kWsVisible, 50, 50, 100, 100,
                                          frame, 0, nullptr);
    WindowHandle topmost = platCreateWindow(kWsExTopmost, "Panel", "", kWsPopup | kWsVisible, 60,
                                            60, 100, 100, kNoWindow, 0, nullptr);
    platBringWindowToTop(frame);
    WindowHandle order[8];
    int count = platListWindowsInZOrder(kNoWindow, order, 8);
    ASSERT_EQ(4, count);
    EXPECT_EQ(topmost, order[0]);   // topmost band first
    EXPECT_EQ(owned, order[1]);     // raised with its owner, above it
    EXPECT_EQ(frame, order[2]);
    EXPECT_EQ(topmost, platWindowFromPoint(PlatPoint{70, 70}));
    EXPECT_EQ(owned, platWindowFromPoint(PlatPoint{55, 55}));
    platSetWindowPos(topmost, kHwndNoTopmost, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize);
    platBringWindowToTop(frame);
    platListWindowsInZOrder(kNoWindow, order, 8);
    EXPECT_EQ(owned, order[0]);
    EXPECT_EQ(frame, order[1]);
    EXPECT_EQ(owned, platWindowFromPoint(PlatPoint{70, 70}));
}

}  // namespace
