// Pictures of windows: the client pixels of a child and the whole top-level surface
// written as PNG files and read back unchanged, and the refusals.
#include <cstdlib>
#include <string>

#include "platform/bitmap.h"
#include "platform/gdi.h"
#include "platform/image.h"
#include "platform/window_dc.h"
#include "support/headless_fixture.h"

namespace {

intptr_t plainProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return platDefWindowProc(window, message, wParam, lParam);
}

class SurfacePngTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        registerTestClass("PngWindow", plainProc, 0, kBrushLightGrey);
        top_ = platCreateWindow(0, "PngWindow", "Picture", kWsOverlappedWindow | kWsVisible, 0,
                                0, 160, 120, kNoWindow, 0, nullptr);
        child_ = platCreateWindow(0, "PngWindow", "", kWsChild | kWsVisible, 10, 5, 30, 20, top_,
                                  3, nullptr);
        platHeadlessDispatchPending(100);
        DcHandle dc = platGetDc(child_);
        for (int32_t x = 0; x < 30; x++)
            platSetPixel(dc, x, x % 20, platRgb(uint32_t(8 * x), 0, 255 - uint32_t(x)));
        platReleaseDc(child_, dc);
    }
    static std::string pathOf(const char* name)
    {
        return std::string(std::getenv("TESSARON_HOME")) + "/" + name;
    }
    WindowHandle top_ = kNoWindow, child_ = kNoWindow;
};

TEST_F(SurfacePngTest, ChildClientAndWholeSurfaceReadBackUnchanged)
{
    PlatImage expected, read;
    ASSERT_EQ(1, platCopyWindowPixels(child_, &expected));
    ASSERT_EQ(30, expected.width);
    ASSERT_EQ(20, expected.height);
    std::string path = pathOf("child.png");
    ASSERT_EQ(1, platWriteWindowPng(child_, path.c_str(), 0));
    ASSERT_TRUE(platReadImagePng(path.c_str(), &read));
    ASSERT_EQ(30, read.width);
    ASSERT_EQ(20, read.height);
    for (int32_t y = 0; y < 20; y++)
        for (int32_t x = 0; x < 30; x++) {
            uint32_t a = 0, b = 0;
            platGetImagePixel(&expected, x, y, &a);
            platGetImagePixel(&read, x, y, &b);
            ASSERT_EQ(a, b & 0xFFFFFF) << x << "," << y;
        }
    platFreeImage(&read);
    platFreeImage(&expected);

    PlatImage* surface;
    PlatRect client, windowRect;
    ASSERT_TRUE(platGetWindowSurface(child_, &surface, &client, nullptr));
    platGetWindowRect(top_, &windowRect);
    path = pathOf("whole.png");
    ASSERT_EQ(1, platWriteWindowPng(child_, path.c_str(), 1));
    ASSERT_TRUE(platReadImagePng(path.c_str(), &read));
    EXPECT_EQ(windowRect.right - windowRect.left, read.width);
    EXPECT_EQ(windowRect.bottom - windowRect.top, read.height);
    uint32_t pixel = 0;
    platGetImagePixel(&read, client.left + 3, client.top + 3, &pixel);
    EXPECT_EQ(platColourToPixel(platRgb(24, 0, 252)), pixel & 0xFFFFFF);
    platGetImagePixel(&read, client.left + 3, client.top + 4, &pixel);
    EXPECT_EQ(0xC0C0C0u, pixel & 0xFFFFFF);   // the class brush around the drawing
    platFreeImage(&read);
}

TEST_F(SurfacePngTest, RefusesWhatItCannotWrite)
{
    EXPECT_EQ(0, platWriteWindowPng(kNoWindow, pathOf("none.png").c_str(), 0));
    EXPECT_EQ(0, platWriteWindowPng(child_, nullptr, 0));
    EXPECT_EQ(0, platWriteWindowPng(child_, pathOf("missing/folder/x.png").c_str(), 0));
    platMoveWindow(child_, 10, 5, 0, 0, 1);   // an empty client area
    EXPECT_EQ(0, platWriteWindowPng(child_, pathOf("empty.png").c_str(), 0));
    PlatImage copy;
    EXPECT_EQ(0, platCopyWindowPixels(child_, &copy));
}

} // namespace
