// Shared fixtures of the drawing-layer tests: a white image with a context drawing on it,
// and small pixel queries used by the raster, text and blit tests.
#pragma once

#include "platform/bitmap.h"
#include "platform/gdi.h"
#include "platform/image.h"

#include <gtest/gtest.h>

const uint32_t kWhite = 0xFFFFFF; // image words
const uint32_t kBlack = 0x000000;

// A width x height white image and an image context on it; freed at the end of the test.
struct Canvas {
    PlatImage image;
    DcHandle dc;
    Canvas(int32_t width, int32_t height)
    {
        platAllocImage(&image, width, height);
        PlatRect all = {0, 0, width, height};
        platFillImageRect(&image, &all, kWhite);
        dc = platCreateImageDc(&image, nullptr);
    }
    ~Canvas()
    {
        platDeleteDc(dc);
        platFreeImage(&image);
    }
    uint32_t at(int32_t x, int32_t y) const { return image.pixels[y * image.stride + x]; }
    bool inked(int32_t x, int32_t y) const { return at(x, y) != kWhite; }
    // Number of pixels that differ from white.
    int countInked() const
    {
        int n = 0;
        for (int32_t y = 0; y < image.height; ++y)
            for (int32_t x = 0; x < image.width; ++x)
                n += inked(x, y) ? 1 : 0;
        return n;
    }
    // The bounding box of the inked pixels (right and bottom excluded); empty when none.
    PlatRect inkBox() const
    {
        PlatRect box = {image.width, image.height, 0, 0};
        for (int32_t y = 0; y < image.height; ++y)
            for (int32_t x = 0; x < image.width; ++x)
                if (inked(x, y)) {
                    box.left = x < box.left ? x : box.left;
                    box.top = y < box.top ? y : box.top;
                    box.right = x + 1 > box.right ? x + 1 : box.right;
                    box.bottom = y + 1 > box.bottom ? y + 1 : box.bottom;
                }
        return box;
    }
    // Fills the image with a fixed pseudo-random pattern (for restore checks).
    void scramble(uint32_t seed)
    {
        for (int32_t i = 0; i < image.width * image.height; ++i) {
            seed = seed * 1664525u + 1013904223u;
            image.pixels[i] = seed >> 8;
        }
    }
    std::vector<uint32_t> snapshot() const
    {
        return std::vector<uint32_t>(image.pixels, image.pixels + image.width * image.height);
    }
};
