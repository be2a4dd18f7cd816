// The resource registry: bitmaps by id and name with artwork drawn in code, placeholders
// of the registered size for missing artwork, 0 for ids nobody registered, later tables
// overriding earlier ones, icons and cursors.
#include "platform/bitmap.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/resource.h"
#include "platform/static_control.h"
#include "support/headless_fixture.h"

namespace {

int paintGreen(PlatImage* image)
{
    for (int32_t y = 0; y < image->height; y++)
        for (int32_t x = 0; x < image->width; x++)
            image->pixels[y * image->stride + x] = 0x00FF00;
    return 1;
}

const PlatBitmapResource kBitmaps[] = {
    {100, "PALETTE", 21, 16, nullptr, paintGreen},
    {980, "LOGO", 40, 30, nullptr, nullptr},                 // artwork missing
    {2001, nullptr, 12, 8, "no/such/file.bmp", nullptr},     // file missing
};
const PlatBitmapResource kOverride[] = {{980, "LOGO", 10, 10, nullptr, paintGreen}};
const PlatIconResource kIcons[] = {{501, "APPICON", nullptr}};
const PlatCursorResource kCursors[] = {{620, "PAN", 0, 8, 8}, {621, "BUSY", kCursorWait, 0, 0}};

class ResourceTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        platClearResources();
        platRegisterBitmapResources(kBitmaps, 3);
        platRegisterIconResources(kIcons, 1);
        platRegisterCursorResources(kCursors, 2);
    }
    void TearDown() override
    {
        platClearResources();
        HeadlessTest::TearDown();
    }
};

TEST_F(ResourceTest, BitmapsComeFromTheirArtworkOrAsPlaceholders)
{
    struct Case {
        int32_t id;
        int32_t width, height;
        uint32_t centre;    // pixel at the centre
        int missing;
    };
    const Case cases[] = {
        {100, 21, 16, 0x00FF00, 0},
        {980, 40, 30, 0xD4D4D4, 1},
        {2001, 12, 8, 0xD4D4D4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        GdiHandle bitmap = platLoadBitmap(c.id);
        ASSERT_NE(0u, bitmap);
        const PlatImage* image = platGetBitmapImage(bitmap);
        ASSERT_NE(nullptr, image);
        EXPECT_EQ(c.width, image->width);
        EXPECT_EQ(c.height, image->height);
        // Off the placeholder's diagonals: one pixel right of the centre row's start.
        EXPECT_EQ(c.centre, image->pixels[(c.height / 2) * image->stride + 2] & 0xFFFFFF);
        if (c.missing) {   // the placeholder's frame
            EXPECT_EQ(0x808080u, image->pixels[0] & 0xFFFFFF);
        }
        EXPECT_EQ(c.missing, platIsBitmapResourceMissing(c.id));
        platDeleteObject(bitmap);
    }
    // Unknown ids give nothing; names are looked up ignoring case.
    EXPECT_EQ(0u, platLoadBitmap(12345));
    EXPECT_EQ(0u, platLoadBitmapNamed("NOPE"));
    GdiHandle named = platLoadBitmapNamed("palette");
    ASSERT_NE(0u, named);
    EXPECT_EQ(21, platGetBitmapImage(named)->width);
    platDeleteObject(named);
    // A later table replaces an entry.
    platRegisterBitmapResources(kOverride, 1);
    GdiHandle logo = platLoadBitmap(980);
    EXPECT_EQ(10, platGetBitmapImage(logo)->width);
    EXPECT_EQ(0, platIsBitmapResourceMissing(980));
    platDeleteObject(logo);
}

TEST_F(ResourceTest, IconsAndCursorsByIdAndName)
{
    EXPECT_EQ(kIconExclamation, platLoadIcon(kIconExclamation));
    EXPECT_EQ(501, platLoadIcon(501));
    EXPECT_EQ(501, platLoadIconNamed("appicon"));
    EXPECT_EQ(0, platLoadIcon(502));
    EXPECT_EQ(kCursorArrow, platLoadCursor(kCursorArrow));
    EXPECT_EQ(620, platLoadCursor(620));
    EXPECT_EQ(kCursorWait, platLoadCursorNamed("BUSY"));
    EXPECT_EQ(0, platLoadCursor(999));
    // A registered icon without artwork draws its placeholder.
    static uint32_t pixels[40 * 40];
    PlatImage image = {40, 40, 40, pixels};
    DcHandle dc = platCreateImageDc(&image, nullptr);
    ASSERT_NE(0u, dc);
    PlatRect rect = {4, 4, 36, 36};
    EXPECT_EQ(1, platDrawIcon(dc, &rect, 501));
    EXPECT_EQ(0x808080u, pixels[4 * 40 + 4] & 0xFFFFFF);
    EXPECT_EQ(0xD4D4D4u, pixels[20 * 40 + 6] & 0xFFFFFF);
    EXPECT_EQ(0, platDrawIcon(dc, &rect, 777));
    platDeleteDc(dc);
}

} // namespace
