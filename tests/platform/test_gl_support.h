// Shared helpers of the OpenGL layer tests: a target with its context made current,
// images to swap into, and the check that GL calls reach the software renderer.
#pragma once

#include <GL/gl.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/gl.h"

// True when the program's plain gl* calls land in OSMesa rather than in another GL
// library linked ahead of it (whose calls would do nothing without its own context).
inline bool glCallsReachOsMesa()
{
    void* entry = dlsym(RTLD_DEFAULT, "glGetString");
    Dl_info info;
    if (!entry || !dladdr(entry, &info) || !info.dli_fname)
        return false;
    return std::strstr(info.dli_fname, "OSMesa") != nullptr;
}

// Skips a rendering test when the link order keeps GL calls from OSMesa; the
// GlLink.GlCallsReachOsMesa test fails in that case and says why.
#define SKIP_WITHOUT_OSMESA_LINK()                                                           \
    do {                                                                                     \
        if (!glCallsReachOsMesa())                                                           \
            GTEST_SKIP() << "GL calls do not reach OSMesa (see GlLink.GlCallsReachOsMesa)"; \
    } while (0)

// The pixel format the program's views ask for: double-buffered RGBA with depth 24 and
// a stencil buffer.
inline int chooseViewPixelFormat()
{
    PlatPixelFormat wanted = {kPfdDrawToWindow | kPfdSupportOpenGl | kPfdDoubleBuffer,
                              kPfdTypeRgba, 32, 0, 0, 0, 0, 24, 1, kPfdMainPlane};
    return platChooseGlPixelFormat(&wanted);
}

// A target of the given size with its own context, made current; freed at the end.
struct GlWindowFixture {
    GlTargetHandle target = 0;
    GlContextHandle context = 0;

    bool open(int32_t width, int32_t height, int format = 0)
    {
        target = platCreateGlTarget(format ? format : chooseViewPixelFormat(), width, height);
        context = target ? platCreateGlContext(target) : 0;
        return context != 0 && platMakeGlCurrent(target, context);
    }
    ~GlWindowFixture()
    {
        if (context)
            platDeleteGlContext(context);
        if (target)
            platDestroyGlTarget(target);
    }
};

// An image owning its pixels, filled with one value; rows may be longer than the width
// (`stride`), the spare words filled too.
struct TestImage {
    std::vector<uint32_t> store;
    PlatImage image;

    TestImage(int32_t width, int32_t height, uint32_t fill, int32_t stride = 0)
        : store(size_t(stride > width ? stride : width) * size_t(height), fill)
    {
        image.width = width;
        image.height = height;
        image.stride = stride > width ? stride : width;
        image.pixels = store.data();
    }
    uint32_t at(int32_t x, int32_t y) const { return store[size_t(y) * size_t(image.stride) + size_t(x)]; }
};

// One pixel of the current read buffer as 0x00RRGGBB, GL coordinates (bottom row 0).
inline uint32_t readGlPixel(int32_t x, int32_t y)
{
    unsigned char rgba[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    platGlReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return (uint32_t(rgba[0]) << 16) | (uint32_t(rgba[1]) << 8) | rgba[2];
}

inline int channelOf(uint32_t pixel, int shift)
{
    return int((pixel >> shift) & 0xFF);
}

// Expects two 0x00RRGGBB pixels to agree within `tolerance` in every channel.
#define EXPECT_PIXEL_NEAR(expected, actual, tolerance)                                      \
    do {                                                                                    \
        uint32_t e_ = (expected), a_ = (actual);                                            \
        for (int s_ = 0; s_ <= 16; s_ += 8)                                                 \
            EXPECT_NEAR(channelOf(e_, s_), channelOf(a_, s_), (tolerance))                  \
                << std::hex << "expected 0x" << e_ << " got 0x" << a_;                      \
    } while (0)
