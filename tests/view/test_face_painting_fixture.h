// A main view with its offscreen buffer for the face painter tests: hand-made corner nodes
// at window positions and render faces on them, pixels read back from the view buffer,
// and the pictures written as PNG files under the build's Testing/pictures folder so that
// a reviewer can look at them.
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

#include "core/memory.h"
#include "platform/bitmap.h"
#include "platform/image.h"
#include "shell/drawing_port.h"
#include "shell/offscreen_buffers.h"
#include "support/main_view_fixture.h"
#include "view/drawing_primitives.h"
#include "view/view_redraw.h"
#include "shell/screen_preferences.h"

class FacePaintingTest : public MainViewTest {
protected:
    static const int32_t kWidth = 120;  // view width in pixels
    static const int32_t kHeight = 100; // view height in pixels

    void SetUp() override
    {
        setUpMainView(kWidth, kHeight);
        gScreenColours.whiteBackground = 1;
        gDrawTarget = 1;
        beginViewDrawing(&gMainViewBuffer, true); // makes the buffer
        endViewDrawing(gMainViewBuffer);
        gBandSpanTolerance = 1e-5;
        // Band and part colours: 1 red, 2 green, 3 blue, 4 orange.
        storeColourTableEntry(1, 0xFFFF, 0, 0);
        storeColourTableEntry(2, 0, 0xFFFF, 0);
        storeColourTableEntry(3, 0, 0, 0xFFFF);
        storeColourTableEntry(4, 0xFFFF, 0x8000, 0);
        part_ = (SurfaceMeshRecord*)allocZeroedArray(1, sizeof(SurfaceMeshRecord));
        part_->colourIndex = 4;
        part_->colourCode = 32760;
    }

    void TearDown() override
    {
        for (RenderFace* face : faces_)
            freeBlock(face);
        for (NodeRecord* node : nodes_)
            freeBlock(node);
        freeBlock(part_);
        MainViewTest::TearDown();
    }

    // A corner node at window position (x, y) and depth (larger is nearer).
    NodeRecord* node(double x, double y, double depth = 0.0)
    {
        NodeRecord* n = (NodeRecord*)allocZeroedArray(1, sizeof(NodeRecord));
        n->screen[0] = x;
        n->screen[1] = y;
        n->screen[2] = depth;
        n->index = (int32_t)nodes_.size();
        nodes_.push_back(n);
        return n;
    }

    // A face of the test part on three corners with the corner shades, its bounds set.
    RenderFace* face(NodeRecord* a, NodeRecord* b, NodeRecord* c, double s0 = 0, double s1 = 0, double s2 = 0)
    {
        RenderFace* f = (RenderFace*)allocZeroedArray(1, sizeof(RenderFace));
        f->corner[0] = a;
        f->corner[1] = b;
        f->corner[2] = c;
        f->part = part_;
        f->cornerShade[0] = s0;
        f->cornerShade[1] = s1;
        f->cornerShade[2] = s2;
        f->viewNormal[2] = 1.0;
        f->shadeNormal[2] = 1.0;
        for (int axis = 0; axis < 3; axis++) {
            f->screenMin[axis] = 1e29;
            f->screenMax[axis] = -1e29;
            for (int k = 0; k < 3; k++) {
                double v = f->corner[k]->screen[axis];
                f->screenMin[axis] = v < f->screenMin[axis] ? v : f->screenMin[axis];
                f->screenMax[axis] = v > f->screenMax[axis] ? v : f->screenMax[axis];
            }
        }
        faces_.push_back(f);
        return f;
    }

    // The pixel (x, y) of the main view buffer as 0x00RRGGBB.
    static uint32_t bufferPixel(int32_t x, int32_t y)
    {
        uint32_t value = 0xDEADBEEF;
        const PlatImage* image = platGetBitmapImage(gMainViewBuffer.bitmap);
        if (image)
            platGetImagePixel(image, x, y, &value);
        return value & 0x00FFFFFF;
    }

    // Distinct colours over the rectangle x0..x1, y0..y1 other than white.
    static int countColours(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    {
        std::vector<uint32_t> seen;
        for (int32_t y = y0; y <= y1; y++)
            for (int32_t x = x0; x <= x1; x++) {
                uint32_t p = bufferPixel(x, y);
                bool known = p == 0xFFFFFF;
                for (uint32_t s : seen)
                    known = known || s == p;
                if (!known)
                    seen.push_back(p);
            }
        return (int)seen.size();
    }

    // Opens the buffer as the port (cleared) for painting single faces.
    static void beginPainting() { beginViewDrawing(&gMainViewBuffer, true); }
    static void endPainting() { endViewDrawing(gMainViewBuffer); }

    // Writes the view buffer to Testing/pictures/<name>.png of the build folder.
    static void savePicture(const char* name)
    {
        std::string folder = std::string(TESSARON_FAKES_DIR) + "/../../Testing";
        mkdir(folder.c_str(), 0755);
        folder += "/pictures";
        mkdir(folder.c_str(), 0755);
        const PlatImage* image = platGetBitmapImage(gMainViewBuffer.bitmap);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(platWriteImagePng(image, (folder + "/" + name + ".png").c_str()));
    }

    static uint32_t red(uint32_t p) { return (p >> 16) & 0xFF; }
    static uint32_t green(uint32_t p) { return (p >> 8) & 0xFF; }
    static uint32_t blue(uint32_t p) { return p & 0xFF; }

    std::vector<NodeRecord*> nodes_;  // owned corner nodes
    std::vector<RenderFace*> faces_;  // owned faces
    SurfaceMeshRecord* part_ = nullptr; // the part of every face: colour index 4, code 32760
};
