// Packed points (16-bit accessors, 32-bit differences, the nearness test), the rectangle
// conversion that wraps at 16 bits, the key tests by program key code against the keys the
// program has taken, the 1/60-second clock over a long run and the last-message helpers.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "shell/clock_mouse.h"
#include "shell/message_pump.h"
#include "shell/points_keys.h"
#include "support/headless_fixture.h"

namespace {

PackedPoint pointAt(int32_t x, int32_t y)
{
    PackedPoint point = 0;
    makePackedPoint(x, y, &point);
    return point;
}

// Takes every waiting message into gLastMessage, so the synchronous key state follows.
void takeAllMessages()
{
    platHeadlessAdvanceClock(100); // the scripted input becomes due
    while (takePendingMessageIntoLast()) {
    }
}

intptr_t plainProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return platDefWindowProc(window, message, wParam, lParam);
}

class PointsKeysTest : public HeadlessTest {};

} // namespace

TEST(PackedPoints, AccessorsReadSixteenBitsAndDifferencesThirtyTwo)
{
    PackedPoint far = pointAt(70000, -70000);
    EXPECT_EQ(packedPointX(far), 4464);
    EXPECT_EQ(packedPointY(far), -4464);
    EXPECT_EQ(packedPointFullX(far), 70000);
    EXPECT_EQ(packedPointDx(far, pointAt(0, 0)), 70000);
    EXPECT_EQ(packedPointDy(far, pointAt(0, 0)), -70000);
    PackedPoint moved = pointAt(10, 20);
    offsetPackedPoint(-15, 5, &moved);
    EXPECT_EQ(moved, pointAt(-5, 25));
    EXPECT_TRUE(packedPointsEqual(moved, pointAt(-5, 25)));
    EXPECT_FALSE(packedPointsEqual(pointAt(70000, 0), pointAt(4464, 0))); // full halves compared
    EXPECT_TRUE(samePackedPointY(pointAt(1, 7), pointAt(99, 7)));
    EXPECT_EQ(passValueThrough(0x123456789ABCDEF0ull), 0x123456789ABCDEF0ull);
}

TEST(PackedPoints, NearMeansStrictlyInsideTheTolerance)
{
    struct Case {
        int32_t dx, dy;
        int16_t tolerance;
        bool near;
    };
    const Case cases[] = {
        {4, 4, 5, true},   {-4, -4, 5, true}, {5, 0, 5, false},  {0, 5, 5, false},
        {0, -5, 5, false}, {0, 0, 0, false},  {0, 0, 1, true},
        {65536, 0, 5, true}, // the distance is read as 16 bits
    };
    for (const Case& c : cases) {
        PackedPoint a = pointAt(100, 200);
        PackedPoint b = pointAt(100 + c.dx, 200 + c.dy);
        EXPECT_EQ(packedPointsNear(a, b, c.tolerance), c.near)
            << c.dx << "," << c.dy << " tol " << c.tolerance;
    }
}

TEST(CompatibilityLayer, RectanglesAndStubs)
{
    initWideOpenRect();
    initGrowLimitRect();
    EXPECT_EQ(gWideOpenRect.left, -32767);
    EXPECT_EQ(gWideOpenRect.bottom, 32767);
    EXPECT_EQ(gGrowLimitRect.left, 50);
    EXPECT_EQ(gGrowLimitRect.top, 50);
    EXPECT_EQ(gGrowLimitRect.right, 32767);
    EXPECT_TRUE(stubReturnsTrue());
    EXPECT_EQ(stubReturnsZero(), 0);
}

TEST_F(PointsKeysTest, KeyCodesFollowTheKeysTakenSoFar)
{
    platHeadlessKeyPress(kVkReturn);
    platHeadlessAdvanceClock(100);
    EXPECT_FALSE(isKeyDown(kKeyReturn)); // not taken yet: the synchronous state is unchanged
    takeAllMessages();
    EXPECT_TRUE(isKeyDown(kKeyReturn));
    EXPECT_TRUE(isKeyDown(kKeyReturnB));
    EXPECT_FALSE(isKeyDown(6));
    EXPECT_FALSE(isKeyDown(kKeyShift));
    platHeadlessKeyRelease(kVkReturn);
    takeAllMessages();
    EXPECT_FALSE(isKeyDown(kKeyReturn));

    struct Case {
        int virtualKey;
        int16_t code;
    };
    const Case cases[] = {
        {kVkMenu, kKeyAlt},      {kVkShift, kKeyShift},   {kVkControl, kKeyCtrl},
        {kVkHome, kKeyHome},     {kVkEnd, kKeyEnd},       {kVkBack, kKeyBackspace},
        {kVkDelete, kKeyDelete}, {kVkTab, kKeyTab},       {kVkLeft, kKeyLeft},
        {kVkRight, kKeyRight},   {kVkUp, kKeyUp},         {kVkDown, kKeyDown},
        {kVkSpace, kKeySpace},   {kVkMenu, kKeyEitherAlt},
    };
    for (const Case& c : cases) {
        platHeadlessKeyPress(c.virtualKey);
        takeAllMessages();
        EXPECT_TRUE(isKeyDown(c.code)) << c.code;
        platHeadlessKeyRelease(c.virtualKey);
        takeAllMessages();
        EXPECT_FALSE(isKeyDown(c.code)) << c.code;
    }
}

TEST_F(PointsKeysTest, CapsLockCodeAnswersTheToggle)
{
    EXPECT_FALSE(isKeyDown(kKeyCapsLockOn));
    platHeadlessKeyStroke(kVkCapital);
    takeAllMessages();
    EXPECT_TRUE(isKeyDown(kKeyCapsLockOn)); // toggled on, though released
    platHeadlessKeyStroke(kVkCapital);
    takeAllMessages();
    EXPECT_FALSE(isKeyDown(kKeyCapsLockOn));
}

TEST_F(PointsKeysTest, MouseButtonCodesUseTheSynchronousState)
{
    registerTestClass("PointsWindow", plainProc);
    WindowHandle window = platCreateWindow(0, "PointsWindow", "", kWsPopup | kWsVisible, 0, 0, 400,
                                           300, kNoWindow, 0, nullptr);
    platValidateRect(window, nullptr); // no paint left to take
    platHeadlessMouseMove(50, 50);
    platHeadlessMousePress(kButtonRight);
    takeAllMessages();
    EXPECT_TRUE(isKeyDown(kKeyRightButton));
    EXPECT_FALSE(isKeyDown(kKeyMiddleButton));
    EXPECT_TRUE(isMouseButtonDown());
    platHeadlessMouseRelease(kButtonRight);
    takeAllMessages();
    EXPECT_FALSE(isKeyDown(kKeyRightButton));
    EXPECT_FALSE(isMouseButtonDown());
}

TEST_F(PointsKeysTest, ClockCountsSixtiethsOverTenHours)
{
    uint32_t start = getTickCount60();
    platHeadlessAdvanceClock(10u * 3600u * 1000u);
    EXPECT_EQ(getTickCount60() - start, 2160000u);
}

TEST_F(PointsKeysTest, LastMessagePointAndPendingMessage)
{
    registerTestClass("PointsWindow", plainProc);
    WindowHandle window = platCreateWindow(0, "PointsWindow", "", kWsPopup | kWsVisible, 0, 0, 400,
                                           300, kNoWindow, 0, nullptr);
    platValidateRect(window, nullptr); // no paint left to take
    takeAllMessages();
    EXPECT_FALSE(takePendingMessageIntoLast());
    platHeadlessMouseMove(321, 123);
    platHeadlessAdvanceClock(100);
    ASSERT_TRUE(takePendingMessageIntoLast());
    EXPECT_EQ(gLastMessage.message, kMsgMouseMove);
    EXPECT_EQ(getLastMessagePoint(), pointAt(321, 123));
}

TEST_F(PointsKeysTest, ClientRectToScreenWrapsAtSixteenBits)
{
    registerTestClass("PointsWindow", plainProc);
    WindowHandle window = platCreateWindow(0, "PointsWindow", "", kWsPopup | kWsVisible, 30000, 100,
                                           400, 300, kNoWindow, 0, nullptr);
    ASSERT_NE(window, kNoWindow);
    PlatRect rect = {0, 0, 10000, 200};
    clientRectToScreen(window, &rect);
    EXPECT_EQ(rect.left, 30000);
    EXPECT_EQ(rect.top, 100);
    EXPECT_EQ(rect.right, -25536); // 40000 kept as 16 bits
    EXPECT_EQ(rect.bottom, 300);
    PlatRect back = {30000, 100, 40000, 300};
    screenRectToClient(window, &back);
    EXPECT_EQ(back.left, 0);
    EXPECT_EQ(back.right, 10000); // full 32-bit values
    PackedPoint point = pointAt(5, 6);
    clientToScreenPoint(window, &point);
    EXPECT_EQ(point, pointAt(30005, 106));
    screenToWindowPoint(window, &point);
    EXPECT_EQ(point, pointAt(5, 6));
}

TEST(TextHelpers, WideTextFromCodePage932)
{
    uint16_t wide[255];
    EXPECT_EQ(toWideText("abc", wide), 3);
    EXPECT_EQ(wide[0], 'a');
    EXPECT_EQ(wide[3], 0);
    const char katakanaA[] = {(char)0x83, (char)0x41, 0}; // U+30A2 in code page 932
    EXPECT_EQ(toWideText(katakanaA, wide), 1);
    EXPECT_EQ(wide[0], 0x30A2);
    EXPECT_EQ(toWideText(nullptr, wide), 0);
}
