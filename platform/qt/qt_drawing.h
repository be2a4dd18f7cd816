// Font rasterising and PNG files through Qt, behind plain functions: the only part of
// the drawing layer that includes Qt headers. Called by platform/text.cpp and
// platform/bitmap_files.cpp; the on-screen back-end shares the same Qt application.
#pragma once

#include "platform/types.h"

// A font as Qt is asked for it.
struct QtFontRequest {
    const char* family; // "Liberation Sans", ...
    int32_t pixelSize;  // em size in pixels
    int32_t weight;     // 100..900 (400 normal, 700 bold)
    bool italic;        // slanted
    bool underline;     // underlined
    bool strikeOut;     // struck out
};

// Metrics of a requested font, in pixels.
struct QtFontMetrics {
    int32_t ascent;       // baseline to the top of the cell
    int32_t descent;      // baseline to the bottom of the cell
    int32_t leading;      // suggested gap between lines
    int32_t averageWidth; // width of 'x'
    int32_t maxWidth;     // widest glyph
};

// Makes the Qt application needed for fonts and the controls' look when none exists: a
// widget application, offscreen unless the layer runs on screen with a display. False
// when Qt cannot start.
bool ensureQtGuiApplication();
// Ends that application (safe when there is none); the next use makes a new one.
void closeQtApplication();
bool qtGetFontMetrics(const QtFontRequest* request, QtFontMetrics* metrics);
// The em size in pixels whose cell (ascent + descent) is closest to `cellHeight`
// without exceeding it (at least 1).
int32_t qtPixelSizeForCellHeight(const QtFontRequest* request, int32_t cellHeight);
// Advance width of UTF-16 text, without kerning.
int32_t qtMeasureText(const QtFontRequest* request, const uint16_t* text, int length);
// Draws the text without antialiasing into a width x height mask of 0/1 bytes, the
// baseline's left end at (originX, baselineY).
bool qtRenderTextMask(const QtFontRequest* request, const uint16_t* text, int length,
                      int32_t originX, int32_t baselineY, int32_t width, int32_t height,
                      uint8_t* mask);
// The family Qt really uses for the request (for face queries).
bool qtGetResolvedFamily(const QtFontRequest* request, char* family, int capacity);

// PNG files of 0x00RRGGBB images; a read image is allocated with platAllocImage.
bool qtWritePng(const PlatImage* image, const char* path);
bool qtReadPng(const char* path, PlatImage* image);
