// Inside of printing: where a document's pages go. Shared by platform/print_job.cpp
// (documents and pages) and platform/print_output.cpp (PNG pages and PDF files).
#pragma once

#include "platform/print.h"

struct QtPdfDocument;
struct QtPrinterDocument;

const int kPrintPathMax = 1024; // bytes of an output path, terminator included

// The open output of one document.
struct PrintOutput {
    bool open;                 // between openPrintOutput and closePrintOutput
    bool pdf;                  // one PDF file, else PNG pages in a folder
    char path[kPrintPathMax];  // the PDF file or the folder of the pages; the printer's
                               // name for a job painted on the chosen printer
    QtPdfDocument* document;   // the PDF being written (pdf only)
    QtPrinterDocument* printerDocument; // the job on the printer chosen on screen, or null
    int32_t pagesWritten;      // page images sent so far (copies included)
};

// Opens the output a document names (see PlatDocInfo) for pages of `printer`: makes the
// PNG folder or creates the PDF file; a document naming no output goes to the printer
// chosen in the on-screen print dialog when there is one. False, with `output` closed,
// when it cannot.
bool openPrintOutput(PrintOutput* output, const PlatDocInfo* info, const PlatPrinter* printer);
// Sends one page image (the printable area) to the output: the next "page-NNN.png", or
// a PDF page with the image placed at the printer's unprintable offsets.
bool writePrintPage(PrintOutput* output, const PlatImage* page, const PlatPrinter* printer);
// Closes the output. keep false (a cancelled or failed job) removes a PDF file; a PDF of
// no pages is removed too. False when a kept PDF could not be finished.
bool closePrintOutput(PrintOutput* output, bool keep);
