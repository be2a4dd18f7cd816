// PDF documents of printed pages through Qt's PDF writer, behind plain functions: each
// page is one raster image placed on the paper at the printer's resolution. Called by
// platform/print_output.cpp.
#pragma once

#include "platform/types.h"

struct QtPdfDocument; // an open PDF file being written (opaque)

// Opens a PDF file for pages of paperWidth x paperHeight device pixels (portrait paper;
// `landscape` turns it) at `dpi`. The file is created or truncated. Null on failure.
QtPdfDocument* qtOpenPdfDocument(const char* path, const char* title, int32_t paperWidth,
                                 int32_t paperHeight, int32_t dpi, bool landscape);
// Adds a page showing `page` pixel for pixel, its top-left corner (x, y) device pixels
// from the paper's corner; the rest of the paper stays white. Lossless.
bool qtAddPdfPage(QtPdfDocument* document, const PlatImage* page, int32_t x, int32_t y);
// Finishes and closes the file (keep), or closes and removes it (a cancelled job).
// Frees the document. False when the file could not be written completely.
bool qtClosePdfDocument(QtPdfDocument* document, bool keep);
