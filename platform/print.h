// Printing: printer records, printer device contexts whose pages are raster images drawn
// by the ordinary drawing calls, the document and page calls with the abort procedure,
// and where finished pages go (a PDF file or PNG pages in a folder). Called by the
// shell's print command, the page set-up and print dialogs of the back-ends and tests.
#pragma once

#include <cstddef>

#include "platform/gdi.h"

// ===== Printers =====

const int kPrinterNameMax = 64; // bytes of a printer name, terminator included

// Paper orientations (kPrintOrientation*).
const int kPrintPortrait = 1;
const int kPrintLandscape = 2;

// A printer as the print and page set-up dialogs choose it. Sizes are device pixels at
// the printer's resolution and describe the paper upright; landscape turns the paper
// (and its unprintable margins) a quarter turn.
struct PlatPrinter {
    char name[kPrinterNameMax]; // shown in dialogs and reports ("A4 600 dpi")
    int32_t paperWidth;         // upright paper width, device pixels
    int32_t paperHeight;        // upright paper height, device pixels
    int32_t dpi;                // device pixels per inch, both directions
    int32_t offsetX;            // unprintable margin at the left and right edges (upright)
    int32_t offsetY;            // unprintable margin at the top and bottom edges (upright)
    int orientation;            // kPrintPortrait or kPrintLandscape
    int32_t copies;             // copies of every page (1 or more)
};

// The built-in printer: "A4 600 dpi", 4960 x 7016 pixels, 100-pixel unprintable
// margins (1/6 inch), portrait, one copy.
void platGetDefaultPrinter(PlatPrinter* printer);
// Makes `printer` the one new printer contexts use (null: the built-in printer again).
// False, and nothing changed, when the record is unusable: a size or resolution that is
// not positive, margins that leave no printable area, a page beyond the image limits,
// an unknown orientation or fewer than one copy.
bool platSetPrinter(const PlatPrinter* printer);
void platGetPrinter(PlatPrinter* printer);
// The capabilities a context of `printer` answers (kCaps* of platform/gdi.h): printable
// size, physical size and offsets as turned by the orientation, resolution, 32 bits per
// pixel, raster printer. False for an unusable record.
bool platGetPrinterCaps(const PlatPrinter* printer, PlatDeviceCaps* caps);

// ===== Printer device contexts =====

// A context for `printer` (null: the current printer). Device (0, 0) is the printable
// corner. Drawing reaches a page only between platStartPage and platEndPage; modes,
// objects, clip and mapping set at any time persist across pages. 0 on failure.
DcHandle platCreatePrinterDc(const PlatPrinter* printer);
bool platIsPrinterDc(DcHandle dc);
// The printer a context was made for; false when `dc` is no printer context.
bool platGetPrinterOfDc(DcHandle dc, PlatPrinter* printer);
// Deletes a printer context; an open document is abandoned as by platAbortDoc. A
// printer context deleted with plain platDeleteDc is cleaned up by the next print call.
bool platDeletePrinterDc(DcHandle dc);

// ===== Documents and pages =====

// Results of the document and page calls: a positive value is success; these are the
// failures (same meanings as a printer spooler's codes).
const int kPrintError = -1;       // bad context, call out of order, output not writable
const int kPrintAppAbort = -2;    // the abort procedure cancelled the job
const int kPrintOutOfDisk = -4;   // a page could not be written
const int kPrintOutOfMemory = -5; // no memory for the page image

// What platStartDoc is given.
struct PlatDocInfo {
    const char* name;   // document name (may be null or empty)
    const char* output; // null or "": the print output folder (PNG pages); a path ending
                        // in ".pdf" (any case): one PDF file; otherwise a folder for PNG
                        // pages "page-001.png", "page-002.png" ...
};

// Called during platEndPage with 0, or with kPrintOutOfDisk when the page could not be
// written (true then tries once more). True lets the job go on; false cancels it: the
// page is dropped, no further page is written, a PDF file is removed, and the document
// calls that follow fail with kPrintAppAbort or kPrintError. The program's procedure
// pumps its own messages (a Cancel dialog) before answering.
typedef bool (*PlatAbortProc)(DcHandle dc, int status);

// Installs (null: removes) the abort procedure of a printer context; 1, or kPrintError.
int platSetAbortProc(DcHandle dc, PlatAbortProc procedure);
// Starts a document; answers a job number (> 0) or kPrintError (bad context, a document
// already open, output that cannot be made).
int platStartDoc(DcHandle dc, const PlatDocInfo* info);
// Starts a page: a fresh white page image of the printable size that the context draws
// on. kPrintError without an open document or while a page is open; kPrintOutOfMemory.
int platStartPage(DcHandle dc);
// Ends the page: asks the abort procedure, then sends the page (copies times) to the
// output and frees its image. kPrintError without an open page.
int platEndPage(DcHandle dc);
// Ends the document (ending an open page first) and finishes its output. A document of
// no pages leaves no file.
int platEndDoc(DcHandle dc);
// Abandons the document: an open page is dropped and a PDF file removed; PNG pages
// already written stay. 1, or kPrintError when no document is open.
int platAbortDoc(DcHandle dc);

// ===== Output =====

// The folder where documents that name no output put their pages (null or "": the
// "print" folder under platGetHomeFolder()). Made when a document starts.
void platSetPrintOutputFolder(const char* folder);
// Copies the folder in force into `out`; false when it does not fit or there is no home.
bool platGetPrintOutputFolder(char* out, size_t capacity);

// Outcomes of a print job (kPrintJob*).
const int kPrintJobOpen = 1;      // still running
const int kPrintJobFinished = 2;  // ended by platEndDoc with every page written
const int kPrintJobCancelled = 3; // the abort procedure answered false, or platAbortDoc
const int kPrintJobFailed = 4;    // the output could not be written

// What became of the most recent print job (for tests and the on-screen back-end).
struct PlatPrintJobReport {
    int32_t jobId;        // number answered by platStartDoc, 0 before the first job
    int outcome;          // kPrintJob*
    bool pdf;             // written as one PDF file, else as PNG pages
    int32_t pagesWritten; // page images sent to the output (copies included)
    char name[128];       // document name, cut to fit
    char output[1024];    // the PDF file, or the folder of the PNG pages
};

// Copies the report of the latest job; false when no job has started in this run.
bool platGetLastPrintJob(PlatPrintJobReport* report);
