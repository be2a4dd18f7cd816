// A main view with scroll bars and its OpenGL context for the OpenGL frame tests: the
// drawing area is the client area (the window less the 17-pixel scroll bars), the view
// buffer is made over it, OpenGL drawing is on. Also the pictures of the view buffer
// copied out and written as PNG files under the test output folder for review.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/memory.h"
#include "model/mesh_objects.h"
#include "platform/bitmap.h"
#include "platform/image.h"
#include "platform/window.h"
#include "shell/drawing_port.h"
#include "shell/offscreen_buffers.h"
#include "shell/window_helpers.h"
#include "support/headless_fixture.h"
#include "shell/drawing_pens.h"
#include "view/gl_picture.h"
#include "view/view_redraw.h"

// A copy of an image's pixels (0x00RRGGBB, rows top to bottom).
struct PictureCopy {
    int32_t width = 0;           // pixels per row
    int32_t height = 0;          // rows
    std::vector<uint32_t> pixels; // width x height values

    uint32_t at(int32_t x, int32_t y) const { return pixels[(size_t)y * width + x] & 0xFFFFFF; }
};

class GlViewTest : public HeadlessTest {
protected:
    // The main view window of the given outer size with scroll bars, its view buffer and
    // its OpenGL context; the viewport follows the window size.
    void setUpGlView(int32_t width, int32_t height)
    {
        // The software rasteriser draws these small pictures on the test's own thread: its
        // worker threads have been seen to hang in their exit handler under heavy load.
        setenv("LP_NUM_THREADS", "0", 1);
        HeadlessTest::SetUp();
        setRecordSizes();
        allocModelWorkspace();
        createDrawingPens();
        gModelDimension = 3;
        registerTestClass("GlViewWindow", plainProc, 0, kBrushWhite);
        gMainViewWindow = platCreateWindow(0, "GlViewWindow", "",
                                           kWsPopup | kWsVisible | kWsVScroll | kWsHScroll, 0, 0,
                                           width, height, kNoWindow, 0, nullptr);
        platHeadlessDispatchPending(100);
        gDrawTarget = 1;
        gDrawRect = getWindowDrawArea(gMainViewWindow);
        createOffscreenBuffer(&gMainViewBuffer, gMainViewWindow, gDrawRect);
        createMainViewGlContext(gMainViewWindow);
        setGlViewportFromWindow(getWindowSizeRect(gMainViewWindow));
        gUseOpenGl = 1;
    }

    // The context is deleted before the layer shuts down: a rendering context left alive
    // until the process exits can hang the software rasteriser's exit handler.
    void TearDown() override
    {
        releaseMainViewGlContext();
        HeadlessTest::TearDown();
    }

    // The main view buffer's bitmap as it is now.
    static PictureCopy bufferPicture()
    {
        PictureCopy copy;
        const PlatImage* image = platGetBitmapImage(gMainViewBuffer.bitmap);
        if (image == nullptr)
            return copy;
        copy.width = image->width;
        copy.height = image->height;
        copy.pixels.resize((size_t)copy.width * copy.height);
        for (int32_t y = 0; y < copy.height; y++)
            for (int32_t x = 0; x < copy.width; x++)
                platGetImagePixel(image, x, y, &copy.pixels[(size_t)y * copy.width + x]);
        return copy;
    }

    // The folder the pictures of the tests are written to: $TESSARON_TEST_OUTPUT, else
    // test_output in the folder the test runs in; one subfolder per topic.
    static std::string outputFolder(const char* topic)
    {
        const char* root = std::getenv("TESSARON_TEST_OUTPUT");
        std::filesystem::path path = root != nullptr ? root : "test_output";
        path /= topic;
        std::error_code ignored;
        std::filesystem::create_directories(path, ignored);
        return path.string();
    }

    // Writes a picture as a PNG file; true when written.
    static bool writePicture(const PictureCopy& picture, const char* topic, const std::string& name)
    {
        PlatImage image;
        if (!platAllocImage(&image, picture.width, picture.height))
            return false;
        for (int32_t y = 0; y < picture.height; y++)
            for (int32_t x = 0; x < picture.width; x++) {
                PlatRect pixel = {x, y, x + 1, y + 1};
                platFillImageRect(&image, &pixel, picture.at(x, y));
            }
        std::string path = outputFolder(topic) + "/" + name + ".png";
        bool written = platWriteImagePng(&image, path.c_str());
        platFreeImage(&image);
        return written;
    }

private:
    static intptr_t plainProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
    {
        return platDefWindowProc(window, message, wParam, lParam);
    }
};
