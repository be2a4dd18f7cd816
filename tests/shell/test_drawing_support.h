// Shared set-up of the drawing tests: the headless layer, the fixed pens, plain own-DC
// windows to draw on and a reader of their client pixels.
#pragma once

#include <cstdint>

#include "platform/gdi.h"
#include "platform/image.h"
#include "platform/window_dc.h"
#include "shell/drawing_port.h"
#include "support/headless_fixture.h"
#include "shell/drawing_pens.h"
#include "shell/screen_preferences.h"

// A copy of a window's client pixels (0x00RRGGBB), freed when it goes.
struct ClientPixels {
    PlatImage image = {0, 0, 0, nullptr}; // the copy
    explicit ClientPixels(WindowHandle window) { platCopyWindowPixels(window, &image); }
    ~ClientPixels() { platFreeImage(&image); }
    uint32_t at(int32_t x, int32_t y) const { return image.pixels[y * image.stride + x]; }
    bool isWhite(int32_t x, int32_t y) const { return at(x, y) == 0x00FFFFFF; }
    // Pixels of the rectangle that are not pure white.
    int countInk(int32_t left, int32_t top, int32_t right, int32_t bottom) const
    {
        int count = 0;
        for (int32_t y = top; y < bottom; y++)
            for (int32_t x = left; x < right; x++)
                count += !isWhite(x, y);
        return count;
    }
};

class DrawingTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        registerTestClass("DrawSurface", platDefWindowProc, kCsOwnDc, kBrushWhite);
        registerTestClass("PlainSurface", platDefWindowProc, 0, kBrushWhite);
        createDrawingPens();
        gScreenColours.whiteBackground = 1;
    }

    // A visible top-level window of the own-DC class with a client of width x height.
    static WindowHandle makeSurface(int32_t width, int32_t height, const char* className = "DrawSurface")
    {
        WindowHandle window = platCreateWindow(0, className, "", kWsPopup | kWsVisible, 20, 20, width,
                                               height, kNoWindow, 0, nullptr);
        platHeadlessDispatchPending(100);
        return window;
    }

    // Opens a bracket that whitens the window and leaves it open for drawing.
    static void beginOnWhite(WindowHandle window) { beginWindowDrawing(window, kBracketClear); }
};
