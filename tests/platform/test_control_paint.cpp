// Control parts painted in the desktop look onto device contexts: the part changes the
// pixels inside its rectangle and the clip, never outside them; the logical origin is
// honoured; bad contexts and parts are refused; the look colours are the fixed ones.
#include <vector>

#include "platform/control_paint.h"
#include "platform/gdi.h"
#include "support/headless_fixture.h"

namespace {

const uint32_t kBackground = 0x123456;   // a colour no part paints

class ControlPaintTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        pixels_.assign(120 * 60, kBackground);
        image_ = PlatImage{120, 60, 120, pixels_.data()};
        dc_ = platCreateImageDc(&image_, nullptr);
        ASSERT_NE(0u, dc_);
    }
    void TearDown() override
    {
        platDeleteDc(dc_);
        HeadlessTest::TearDown();
    }
    // Pixels that differ from the background inside and outside a rectangle.
    void countChanges(const PlatRect& rect, int* inside, int* outside)
    {
        *inside = *outside = 0;
        for (int y = 0; y < 60; y++)
            for (int x = 0; x < 120; x++) {
                bool in = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
                if ((pixels_[y * 120 + x] & 0xFFFFFF) != kBackground)
                    (in ? *inside : *outside) += 1;
            }
    }
    std::vector<uint32_t> pixels_;
    PlatImage image_;
    DcHandle dc_ = 0;
};

TEST_F(ControlPaintTest, EveryPartPaintsOnlyInsideItsRectangle)
{
    for (int part = kPartPushButton; part <= kPartDropDownArrow; part++) {
        SCOPED_TRACE(part);
        std::fill(pixels_.begin(), pixels_.end(), kBackground);
        PlatRect rect = {10, 10, 90, 40};
        PlatControlLook look = {};
        look.part = part;
        look.state = kLookEnabled | kLookChecked | kLookSelected;
        look.text = "Caption";
        look.maximum = 100;
        look.value = 40;
        look.page = 10;
        look.tickFrequency = 10;
        ASSERT_EQ(1, platPaintControlPart(dc_, &rect, &look));
        int inside, outside;
        countChanges(rect, &inside, &outside);
        EXPECT_GT(inside, 0);
        EXPECT_EQ(0, outside);
    }
}

TEST_F(ControlPaintTest, ClipAndOriginAreHonouredAndBadCallsRefused)
{
    PlatRect rect = {0, 0, 80, 30};
    PlatControlLook look = {};
    look.part = kPartPushButton;
    look.state = kLookEnabled | kLookDefault;
    look.text = "OK";
    // Only the left half may change.
    platIntersectClipRect(dc_, 0, 0, 40, 60);
    ASSERT_EQ(1, platPaintControlPart(dc_, &rect, &look));
    int inside, outside;
    countChanges(PlatRect{0, 0, 40, 30}, &inside, &outside);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(0, outside);
    platDeleteDc(dc_);
    // A moved origin moves the part.
    std::fill(pixels_.begin(), pixels_.end(), kBackground);
    dc_ = platCreateImageDc(&image_, nullptr);
    platSetWindowOrg(dc_, -30, -20, nullptr);
    ASSERT_EQ(1, platPaintControlPart(dc_, &rect, &look));
    countChanges(PlatRect{30, 20, 110, 50}, &inside, &outside);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(0, outside);

    look.part = 999;
    EXPECT_EQ(0, platPaintControlPart(dc_, &rect, &look));
    look.part = kPartPanel;
    EXPECT_EQ(0, platPaintControlPart(0, &rect, &look));
    EXPECT_EQ(0, platPaintControlPart(dc_, nullptr, &look));
    EXPECT_EQ(0xF0F0F0u, platGetLookColour(kLookColourButtonFace));
    EXPECT_EQ(0xFFFFFFu, platGetLookColour(kLookColourWindow));
    EXPECT_EQ(0u, platGetLookColour(99));
}

} // namespace
