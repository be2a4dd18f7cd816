// Shared pieces of the printing tests: a small 100 dpi A4 printer that keeps pages
// cheap, a page of lines and text drawn the way the print command draws, and file
// helpers for the written output.
#pragma once

#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/print.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// A4 at 100 dpi: 827 x 1169 pixels with 17-pixel unprintable margins.
inline PlatPrinter smallPrinter()
{
    PlatPrinter printer;
    platGetDefaultPrinter(&printer);
    std::snprintf(printer.name, sizeof(printer.name), "%s", "A4 100 dpi");
    printer.paperWidth = 827;
    printer.paperHeight = 1169;
    printer.dpi = 100;
    printer.offsetX = 17;
    printer.offsetY = 17;
    return printer;
}

// The test's home folder joined with `name`.
inline std::string homePath(const char* name)
{
    return std::string(platGetHomeFolder()) + "/" + name;
}

// Draws the test page: a black horizontal line on row 40 from x 20 to 299 and the text
// "Printed page" with its top-left corner at (30, 80), 20 pixels high.
inline void drawTestPage(DcHandle dc)
{
    platMoveTo(dc, 20, 40, nullptr);
    platLineTo(dc, 300, 40);
    PlatFontSpec spec = {};
    spec.height = 20;
    spec.weight = kFontWeightNormal;
    std::snprintf(spec.face, sizeof(spec.face), "%s", "arial");
    GdiHandle font = platCreateFont(&spec);
    GdiHandle old = platSelectObject(dc, font);
    platSetBkMode(dc, kBkTransparent);
    platTextOut(dc, 30, 80, "Printed page", 12);
    platSelectObject(dc, old);
    platDeleteObject(font);
}

// Counts the dark pixels (all channels below 128) inside a rectangle of an image.
inline int countDark(const PlatImage& image, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    int n = 0;
    for (int32_t y = top; y < bottom && y < image.height; ++y)
        for (int32_t x = left; x < right && x < image.width; ++x) {
            uint32_t p = image.pixels[int64_t(y) * image.stride + x];
            n += ((p >> 16) & 0xFF) < 128 && ((p >> 8) & 0xFF) < 128 && (p & 0xFF) < 128;
        }
    return n;
}

inline std::string readWholeFile(const std::string& path)
{
    std::string bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return bytes;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof(buffer), f)) > 0)
        bytes.append(buffer, got);
    std::fclose(f);
    return bytes;
}

// Pages of a PDF: "/Type /Page" objects, not counting the "/Type /Pages" tree.
inline int countPdfPages(const std::string& pdf)
{
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    return pages;
}
