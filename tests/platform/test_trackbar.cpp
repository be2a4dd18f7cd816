// Trackbars: range and position messages that report nothing, the arrow keys with a line
// size larger than the range jumping to an end, dragging the thumb (thumb-track reports
// while moving, then thumb-position and end-track), page steps on the channel, and the
// vertical style reporting vertical scrolls.
#include "common_controls_test.h"
#include "platform/input.h"
#include "support/headless_fixture.h"

namespace {

class TrackbarTest : public CommonControlTest {
protected:
    void SetUp() override
    {
        CommonControlTest::SetUp();
        parent_ = createRecordingParent(100, 100, 300, 200);
    }
    WindowHandle makeTrackbar(uint32_t style = kTbsAutoTicks)
    {
        WindowHandle trackbar = platCreateWindow(0, kClassTrackbar, "",
                                                 kWsChild | kWsVisible | style, 20, 40, 155, 20,
                                                 parent_, 27, nullptr);
        // The set-up the panels use: a wide range, ticks every 1000 and a line size
        // larger than the range.
        platSendMessage(trackbar, kTbmSetRange, 0, platMakeLParam(0, 12000));
        platSendMessage(trackbar, kTbmSetLineSize, 0, 327680);
        platSendMessage(trackbar, kTbmSetTicFreq, 1000, 0);
        platSendMessage(trackbar, kTbmSetThumbLength, 35, 0);
        platSendMessage(trackbar, kTbmSetPos, 1, 6000);
        return trackbar;
    }
    WindowHandle parent_;
};

TEST_F(TrackbarTest, ProgrammaticChangesClampAndReportNothing)
{
    WindowHandle trackbar = makeTrackbar();
    EXPECT_EQ(6000, platSendMessage(trackbar, kTbmGetPos, 0, 0));
    EXPECT_EQ(0, platSendMessage(trackbar, kTbmGetRangeMin, 0, 0));
    EXPECT_EQ(12000, platSendMessage(trackbar, kTbmGetRangeMax, 0, 0));
    platSendMessage(trackbar, kTbmSetPos, 1, 20000);
    EXPECT_EQ(12000, platSendMessage(trackbar, kTbmGetPos, 0, 0));
    platSendMessage(trackbar, kTbmSetPos, 1, -5);
    EXPECT_EQ(0, platSendMessage(trackbar, kTbmGetPos, 0, 0));
    platSendMessage(trackbar, kTbmSetPos, 1, 9000);
    platSendMessage(trackbar, kTbmSetRangeMax, 1, 5000);   // the position follows the range
    EXPECT_EQ(5000, platSendMessage(trackbar, kTbmGetPos, 0, 0));
    EXPECT_EQ(327680, platSendMessage(trackbar, kTbmSetLineSize, 0, 1));
    pumpInput();
    EXPECT_TRUE(controlEvents().empty());
}

TEST_F(TrackbarTest, KeysStepByLineAndPageAndJumpToTheEnds)
{
    WindowHandle trackbar = makeTrackbar();
    platSetFocus(trackbar);
    platHeadlessKeyStroke(kVkRight);   // line size beyond the range: straight to the end
    pumpInput();
    EXPECT_EQ(12000, platSendMessage(trackbar, kTbmGetPos, 0, 0));
    platSendMessage(trackbar, kTbmSetLineSize, 0, 100);
    platSendMessage(trackbar, kTbmSetPageSize, 0, 2500);
    platHeadlessKeyStroke(kVkPrior);
    platHeadlessKeyStroke(kVkLeft);
    platHeadlessKeyStroke(kVkHome);
    pumpInput();
    EXPECT_EQ(0, platSendMessage(trackbar, kTbmGetPos, 0, 0));
    std::vector<ControlEvent> scrolls = eventsOf(kMsgHScroll);
    std::vector<int> codes;
    for (const ControlEvent& event : scrolls) {
        codes.push_back(event.code);
        EXPECT_EQ(trackbar, event.from);
    }
    EXPECT_EQ(std::vector<int>({kTbLineDown, kTbEndTrack, kTbPageUp, kTbEndTrack, kTbLineUp,
                                kTbEndTrack, kTbTop, kTbEndTrack}), codes);
}

TEST_F(TrackbarTest, DraggingTheThumbReportsTrackPositionsThenTheFinalOne)
{
    WindowHandle trackbar = makeTrackbar();
    PlatRect thumb;
    platSendMessage(trackbar, kTbmGetThumbRect, 0, (intptr_t)&thumb);
    PlatPoint grab = {(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
    platClientToScreen(trackbar, &grab);
    const PlatPoint path[] = {grab, {grab.x + 20, grab.y}, {grab.x + 40, grab.y + 15},
                              {grab.x + 400, grab.y}};
    platHeadlessDrag(path, 4, kButtonLeft);
    pumpInput();
    std::vector<ControlEvent> tracks = eventsOf(kMsgHScroll, kTbThumbTrack);
    ASSERT_GE(tracks.size(), 3u);
    for (size_t i = 1; i < tracks.size(); i++)
        EXPECT_GT(tracks[i].value, tracks[i - 1].value);
    EXPECT_EQ(12000, tracks.back().value);   // dragged past the end: the end
    std::vector<ControlEvent> scrolls = eventsOf(kMsgHScroll);
    ASSERT_GE(scrolls.size(), 2u);
    EXPECT_EQ(kTbThumbPosition, scrolls[scrolls.size() - 2].code);
    EXPECT_EQ(12000, scrolls[scrolls.size() - 2].value);
    EXPECT_EQ(kTbEndTrack, scrolls.back().code);
    EXPECT_EQ(12000, platSendMessage(trackbar, kTbmGetPos, 0, 0));
    EXPECT_EQ(kNoWindow, platGetCapture());
}

TEST_F(TrackbarTest, ChannelClickPagesTowardsThePressAndVerticalStyleScrollsVertically)
{
    WindowHandle trackbar = makeTrackbar();
    platSendMessage(trackbar, kTbmSetPageSize, 0, 1000);
    platHeadlessClickOn(trackbar, 150, 10, kButtonLeft);   // right of the thumb
    pumpInput();
    EXPECT_EQ(7000, platSendMessage(trackbar, kTbmGetPos, 0, 0));
    ASSERT_EQ(2u, eventsOf(kMsgHScroll).size());
    EXPECT_EQ(kTbPageDown, eventsOf(kMsgHScroll)[0].code);
    EXPECT_EQ(kTbEndTrack, eventsOf(kMsgHScroll)[1].code);

    controlEvents().clear();
    WindowHandle vertical = platCreateWindow(0, kClassTrackbar, "", kWsChild | kWsVisible | kTbsVert,
                                             200, 10, 20, 150, parent_, 3, nullptr);
    platSetFocus(vertical);
    platHeadlessKeyStroke(kVkEnd);
    pumpInput();
    EXPECT_EQ(100, platSendMessage(vertical, kTbmGetPos, 0, 0));   // the default range
    EXPECT_TRUE(eventsOf(kMsgHScroll).empty());
    ASSERT_EQ(2u, eventsOf(kMsgVScroll).size());
    EXPECT_EQ(kTbBottom, eventsOf(kMsgVScroll)[0].code);
}

}  // namespace
