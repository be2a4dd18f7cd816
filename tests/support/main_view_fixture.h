// A main view window for tests that draw or drag in the model view: the headless layer
// started, the model workspace and the drawing pens made, and a plain window of the given
// client size registered as the main view.
#pragma once

#include "core/defaults.h"
#include "core/memory.h"
#include "model/mesh_objects.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/window.h"
#include "platform/window_dc.h"
#include "support/headless_fixture.h"
#include "shell/drawing_pens.h"
#include "view/view_redraw.h"

class MainViewTest : public HeadlessTest {
protected:
    // Starts the layer and makes the main view of width x height pixels.
    void setUpMainView(int32_t width, int32_t height)
    {
        HeadlessTest::SetUp();
        setRecordSizes();
        allocModelWorkspace();
        createDrawingPens();
        gModelDimension = 3;
        registerTestClass("ViewWindow", plainViewProc, 0, kBrushWhite);
        gMainViewWindow = platCreateWindow(0, "ViewWindow", "", kWsPopup | kWsVisible, 0, 0, width,
                                           height, kNoWindow, 0, nullptr);
        platHeadlessDispatchPending(100);
    }

    // The pixel of the main view's surface at (x, y); 0xDEADBEEF when there is none.
    static uint32_t viewPixel(int32_t x, int32_t y)
    {
        PlatImage* image = nullptr;
        uint32_t value = 0xDEADBEEF;
        if (platGetWindowSurface(gMainViewWindow, &image, nullptr, nullptr))
            platGetImagePixel(image, x, y, &value);
        return value;
    }

private:
    static intptr_t plainViewProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                                  intptr_t lParam)
    {
        return platDefWindowProc(window, message, wParam, lParam);
    }
};
