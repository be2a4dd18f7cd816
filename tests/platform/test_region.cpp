// Regions and clipping: boolean combinations checked point by point, region kinds and
// boxes, and clip regions of contexts (select, get, intersect, exclude).
#include "test_raster_support.h"

namespace {

int64_t rectArea(const std::vector<PlatRect>& rects)
{
    int64_t area = 0;
    for (const PlatRect& r : rects)
        area += int64_t(r.right - r.left) * (r.bottom - r.top);
    return area;
}

std::vector<PlatRect> regionRects(GdiHandle region)
{
    int n = platGetRegionRects(region, nullptr, 0);
    std::vector<PlatRect> rects(size_t(n > 0 ? n : 0));
    platGetRegionRects(region, rects.data(), n);
    return rects;
}

} // namespace

TEST(Region, CombinationsMatchTheirBooleanRulePointByPoint)
{
    struct CombineCase {
        int mode;
        int kind;    // expected kRegion*
        int64_t area; // expected area
    };
    const CombineCase cases[] = {
        {kCombineAnd, kRegionSimple, 25},   {kCombineOr, kRegionComplex, 175},
        {kCombineXor, kRegionComplex, 150}, {kCombineDiff, kRegionComplex, 75},
        {kCombineCopy, kRegionSimple, 100},
    };
    GdiHandle a = platCreateRectRegion(0, 0, 10, 10);
    GdiHandle b = platCreateRectRegion(15, 15, 5, 5); // corners in any order
    for (const CombineCase& c : cases) {
        GdiHandle dest = platCreateRectRegion(0, 0, 0, 0);
        EXPECT_EQ(platCombineRegion(dest, a, b, c.mode), c.kind) << c.mode;
        std::vector<PlatRect> rects = regionRects(dest);
        EXPECT_EQ(rectArea(rects), c.area) << c.mode; // rectangles do not overlap
        int inside = 0;
        for (int y = -2; y < 18; ++y)
            for (int x = -2; x < 18; ++x) {
                bool inA = x < 10 && y < 10 && x >= 0 && y >= 0;
                bool inB = x >= 5 && y >= 5 && x < 15 && y < 15;
                bool want = c.mode == kCombineAnd ? inA && inB
                          : c.mode == kCombineOr  ? inA || inB
                          : c.mode == kCombineXor ? inA != inB
                          : c.mode == kCombineDiff ? inA && !inB
                                                   : inA;
                EXPECT_EQ(platPointInRegion(dest, x, y), want) << c.mode << " " << x << "," << y;
                inside += want ? 1 : 0;
            }
        EXPECT_EQ(inside, c.area);
        platDeleteObject(dest);
    }
    GdiHandle far = platCreateRectRegion(50, 50, 60, 60);
    GdiHandle dest = platCreateRectRegion(0, 0, 1, 1);
    EXPECT_EQ(platCombineRegion(dest, a, far, kCombineAnd), kRegionNull);
    PlatRect box;
    EXPECT_EQ(platGetRegionBox(dest, &box), kRegionNull);
    EXPECT_EQ(platCombineRegion(dest, a, 0, kCombineOr), kRegionError);
    EXPECT_EQ(platCombineRegion(dest, a, b, 99), kRegionError);
}

TEST(Region, UnionsOfStackedRectanglesMergeIntoOne)
{
    GdiHandle top = platCreateRectRegion(0, 0, 10, 5);
    GdiHandle bottom = platCreateRectRegion(0, 5, 10, 12);
    GdiHandle both = platCreateRectRegion(0, 0, 0, 0);
    EXPECT_EQ(platCombineRegion(both, top, bottom, kCombineOr), kRegionSimple);
    GdiHandle whole = platCreateRectRegion(0, 0, 10, 12);
    EXPECT_TRUE(platRegionsEqual(both, whole));
    platOffsetRegion(whole, 3, -2);
    PlatRect box;
    EXPECT_EQ(platGetRegionBox(whole, &box), kRegionSimple);
    EXPECT_EQ(box.left, 3);
    EXPECT_EQ(box.top, -2);
    EXPECT_EQ(box.right, 13);
    EXPECT_FALSE(platRegionsEqual(both, whole));
    platSetRectRegion(whole, 0, 0, 10, 12);
    EXPECT_TRUE(platRegionsEqual(both, whole));
}

TEST(Region, ContextClipIsSelectedCopiedAndNarrowed)
{
    Canvas canvas(30, 30);
    GdiHandle probe = platCreateRectRegion(0, 0, 0, 0);
    EXPECT_EQ(platGetClipRegion(canvas.dc, probe), 0); // no clip yet
    GdiHandle clip = platCreateRectRegion(5, 5, 25, 25);
    EXPECT_EQ(platSelectClipRegion(canvas.dc, clip), kRegionSimple);
    EXPECT_EQ(platGetClipRegion(canvas.dc, probe), 1);
    EXPECT_TRUE(platRegionsEqual(probe, clip));
    EXPECT_EQ(platExcludeClipRect(canvas.dc, 10, 10, 20, 20), kRegionComplex);
    PlatRect all = {0, 0, 30, 30};
    platFillRect(canvas.dc, &all, platGetStockObject(kStockBlackBrush));
    EXPECT_EQ(canvas.countInked(), 400 - 100);
    EXPECT_FALSE(canvas.inked(15, 15));
    EXPECT_TRUE(canvas.inked(5, 5));
    EXPECT_FALSE(canvas.inked(25, 25));
    PlatRect box;
    EXPECT_EQ(platGetClipBox(canvas.dc, &box), kRegionComplex);
    EXPECT_EQ(box.left, 5);
    EXPECT_EQ(box.right, 25);
    EXPECT_EQ(platIntersectClipRect(canvas.dc, 40, 40, 50, 50), kRegionNull);
    EXPECT_EQ(platSelectClipRegion(canvas.dc, 0), kRegionSimple); // clip removed
    EXPECT_EQ(platGetClipBox(canvas.dc, &box), kRegionSimple);
    EXPECT_EQ(box.right, 30);
    EXPECT_EQ(platSelectClipRegion(canvas.dc, 0x55555), kRegionError);
}
