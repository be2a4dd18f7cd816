// Printed pages through Qt, behind plain functions: PDF documents through Qt's PDF writer,
// and jobs painted on the printer the on-screen print dialog chose; each page is one
// raster image placed on the paper at the printer's resolution. Called by
// platform/print_output.cpp; the printer is set by platform/qt/qt_dialogs.cpp.
#pragma once

#include <cstddef>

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

// ---- The printer chosen on screen (qt_print_printer.cpp) ----
class QPrinter;
struct QtPrinterDocument; // a job being painted on that printer (opaque)

// Makes `printer` the one that documents naming no output are painted on (null: none,
// their pages go to the print output folder again). The layer takes the printer over
// and deletes the one it held; a job running on it keeps it until the job closes.
void qtSetPrinterOutput(QPrinter* printer);
// The printer set, or null (the print dialog starts from it).
QPrinter* qtGetPrinterOutput();
// Starts a job on the printer set for paper of paperWidth x paperHeight device pixels at
// `dpi` (portrait paper; `landscape` turns it): the paper fills the whole sheet, one copy
// (the layer repeats pages itself). Copies the printer's name into `name`. Null when no
// printer is set or the job cannot start.
QtPrinterDocument* qtOpenPrinterDocument(const char* title, int32_t paperWidth,
                                         int32_t paperHeight, int32_t dpi, bool landscape,
                                         char* name, size_t nameCapacity);
// Paints `page` as the job's next sheet, its top-left corner (x, y) device pixels (at the
// job's `dpi`) from the paper's corner, scaled to the printer's own resolution.
bool qtAddPrinterPage(QtPrinterDocument* document, const PlatImage* page, int32_t x, int32_t y);
// Finishes the job (keep) or abandons it; frees the document. False when the printer
// reported an error.
bool qtClosePrinterDocument(QtPrinterDocument* document, bool keep);
