// The pixel formats the software OpenGL layer offers, and the choice of the best one for
// a request. Called by the window system when a GL window sets its pixel format, and by
// the context code to learn a target's depth and stencil sizes.
#include "platform/gl.h"

namespace {

// Every format is a 32-bit RGBA, double-buffered window format; they differ in depth and
// stencil. The first is the one the program's views ask for.
const int kGlFormatCount = 4;
const PlatPixelFormat kGlFormats[kGlFormatCount] = {
    {kPfdDoubleBuffer | kPfdDrawToWindow | kPfdSupportOpenGl, kPfdTypeRgba, 32, 8, 8, 8, 8, 24, 8,
     kPfdMainPlane},
    {kPfdDoubleBuffer | kPfdDrawToWindow | kPfdSupportOpenGl, kPfdTypeRgba, 32, 8, 8, 8, 8, 24, 0,
     kPfdMainPlane},
    {kPfdDoubleBuffer | kPfdDrawToWindow | kPfdSupportOpenGl, kPfdTypeRgba, 32, 8, 8, 8, 8, 16, 0,
     kPfdMainPlane},
    {kPfdDoubleBuffer | kPfdDrawToWindow | kPfdSupportOpenGl, kPfdTypeRgba, 32, 8, 8, 8, 8, 0, 0,
     kPfdMainPlane},
};

// Score of how far `offered` misses `wanted` in one buffer size: a shortfall weighs far
// more than an excess, so a format that has enough always wins over one that has not.
int scoreBufferBits(int offered, int wanted)
{
    if (offered >= wanted)
        return offered - wanted;
    return 1000 * (wanted - offered);
}

}

int platDescribeGlPixelFormat(int index, PlatPixelFormat* out)
{
    if (index < 1 || index > kGlFormatCount)
        return 0;
    if (out)
        *out = kGlFormats[index - 1];
    return kGlFormatCount;
}

int platChooseGlPixelFormat(const PlatPixelFormat* wanted)
{
    if (!wanted || wanted->pixelType != kPfdTypeRgba)
        return 0;
    const uint32_t kNeeded = kPfdDrawToWindow | kPfdSupportOpenGl;
    int best = 0;
    int bestScore = 0;
    for (int i = 0; i < kGlFormatCount; i++) {
        const PlatPixelFormat& f = kGlFormats[i];
        if ((f.flags & (wanted->flags & kNeeded)) != (wanted->flags & kNeeded))
            continue; // asks for something this format cannot do
        bool wantsDouble = (wanted->flags & kPfdDoubleBuffer) != 0;
        bool isDouble = (f.flags & kPfdDoubleBuffer) != 0;
        int score = 0;
        if (!(wanted->flags & kPfdDoubleBufferDontCare) && wantsDouble != isDouble)
            score += 100000; // only double-buffered formats exist: a single request gets one
        if (!(wanted->flags & kPfdDepthDontCare))
            score += scoreBufferBits(f.depthBits, wanted->depthBits);
        score += scoreBufferBits(f.stencilBits, wanted->stencilBits);
        if (best == 0 || score < bestScore) {
            best = i + 1;
            bestScore = score;
        }
    }
    return best;
}
