// Printers, printer device contexts and print jobs: the built-in and current printer,
// capabilities, contexts drawing on one page image at a time, the document and page
// calls with the abort procedure, and the report of the latest job. Called by the
// shell's print command, the print dialogs of the back-ends and tests.
//
// Design notes:
// - A printer context is an image context of the drawing layer whose image is the
//   record's `page`: empty between pages (drawing then touches nothing), a white image
//   of the printable size between platStartPage and platEndPage. Only one page image
//   lives at a time (an A4 page at 600 dpi is about 135 MB).
// - Records sit in a fixed table so that the image address the context holds is stable.
#include "platform/print_internal.h"

#include "platform/image.h"

#include <cstdio>
#include <cstring>

namespace {

const int kMaxPrinterDcs = 8;   // printer contexts alive at once
const int32_t kMaxCopies = 9999; // most copies a printer record may ask for

// Document states of a printer context (kDoc*).
const int kDocIdle = 0;      // no document
const int kDocOpen = 1;      // a document without an open page
const int kDocPage = 2;      // a page is open
const int kDocCancelled = 3; // the job was cancelled or failed; calls fail until StartDoc

struct PrinterDcRec {
    DcHandle dc;              // the context, 0 for a free slot
    PlatPrinter printer;      // what it prints on
    PlatImage page;           // the open page's pixels, empty between pages
    int docState;             // kDoc*
    int failCode;             // code answered while cancelled (kPrintAppAbort, kPrintError)
    PlatAbortProc abortProc;  // asked at every page end, may be null
    PrintOutput output;       // where the document's pages go
    int32_t jobId;            // number of the record's latest document
};

PrinterDcRec gPrinterDcs[kMaxPrinterDcs]; // the printer contexts
PlatPrinter gCurrentPrinter;              // printer of new contexts
bool gCurrentPrinterSet = false;          // gCurrentPrinter filled
int32_t gLastJobId = 0;                   // number of the latest job, 0 before the first
PlatPrintJobReport gLastJob;              // report of the latest job

const PlatPrinter& currentPrinter()
{
    if (!gCurrentPrinterSet) {
        platGetDefaultPrinter(&gCurrentPrinter);
        gCurrentPrinterSet = true;
    }
    return gCurrentPrinter;
}

// True when every field of the record makes a printable page within the image limits.
bool isUsablePrinter(const PlatPrinter* p)
{
    if (!p || p->paperWidth <= 0 || p->paperHeight <= 0 || p->dpi <= 0 || p->offsetX < 0 ||
        p->offsetY < 0 || p->copies < 1 || p->copies > kMaxCopies)
        return false;
    if (p->orientation != kPrintPortrait && p->orientation != kPrintLandscape)
        return false;
    int64_t width = int64_t(p->paperWidth) - 2 * int64_t(p->offsetX);
    int64_t height = int64_t(p->paperHeight) - 2 * int64_t(p->offsetY);
    return width > 0 && height > 0 && width <= kImageMaxSide && height <= kImageMaxSide &&
           width * height <= kImageMaxPixels;
}

// Frees the page image and points the context at the empty image again.
void dropPage(PrinterDcRec* rec)
{
    platFreeImage(&rec->page);
    platSetDcTarget(rec->dc, &rec->page, PlatPoint{0, 0}, nullptr);
}

// Ends the job of a record early: drops the page, closes the output (a PDF is removed)
// and records the outcome; later page and document calls answer `code`.
void stopJob(PrinterDcRec* rec, int outcome, int code)
{
    dropPage(rec);
    closePrintOutput(&rec->output, false);
    rec->docState = kDocCancelled;
    rec->failCode = code;
    if (rec->jobId == gLastJob.jobId) {
        gLastJob.outcome = outcome;
        gLastJob.pagesWritten = rec->output.pagesWritten;
    }
}

// Abandons whatever the record holds and frees its slot.
void clearRecord(PrinterDcRec* rec)
{
    if (rec->docState == kDocOpen || rec->docState == kDocPage)
        stopJob(rec, kPrintJobCancelled, kPrintError);
    platFreeImage(&rec->page);
    std::memset(rec, 0, sizeof(*rec));
}

// Cleans up records whose context was deleted with plain platDeleteDc.
void sweepDeletedContexts()
{
    for (PrinterDcRec& rec : gPrinterDcs)
        if (rec.dc && !platIsDc(rec.dc))
            clearRecord(&rec);
}

PrinterDcRec* findPrinterDc(DcHandle dc)
{
    sweepDeletedContexts();
    if (!dc)
        return nullptr;
    for (PrinterDcRec& rec : gPrinterDcs)
        if (rec.dc == dc)
            return &rec;
    return nullptr;
}

// The code a document call answers when no document is open.
int notOpenCode(const PrinterDcRec* rec)
{
    return rec->docState == kDocCancelled ? rec->failCode : kPrintError;
}

// Sends the open page to the output, copies times; asks the abort procedure again
// (kPrintOutOfDisk) when a write fails and tries once more if it lets the job go on.
bool sendPage(PrinterDcRec* rec)
{
    for (int32_t copy = 0; copy < rec->printer.copies; ++copy) {
        if (writePrintPage(&rec->output, &rec->page, &rec->printer))
            continue;
        if (!rec->abortProc || !rec->abortProc(rec->dc, kPrintOutOfDisk) ||
            !writePrintPage(&rec->output, &rec->page, &rec->printer))
            return false;
    }
    return true;
}

} // namespace

// ===== printers =====

void platGetDefaultPrinter(PlatPrinter* printer)
{
    std::memset(printer, 0, sizeof(*printer));
    std::snprintf(printer->name, sizeof(printer->name), "%s", "A4 600 dpi");
    printer->paperWidth = 4960;
    printer->paperHeight = 7016;
    printer->dpi = 600;
    printer->offsetX = 100;
    printer->offsetY = 100;
    printer->orientation = kPrintPortrait;
    printer->copies = 1;
}

bool platSetPrinter(const PlatPrinter* printer)
{
    if (!printer) {
        platGetDefaultPrinter(&gCurrentPrinter);
        gCurrentPrinterSet = true;
        return true;
    }
    if (!isUsablePrinter(printer))
        return false;
    gCurrentPrinter = *printer;
    gCurrentPrinter.name[kPrinterNameMax - 1] = '\0';
    gCurrentPrinterSet = true;
    return true;
}

void platGetPrinter(PlatPrinter* printer)
{
    *printer = currentPrinter();
}

bool platGetPrinterCaps(const PlatPrinter* p, PlatDeviceCaps* caps)
{
    if (!isUsablePrinter(p) || !caps)
        return false;
    bool landscape = p->orientation == kPrintLandscape;
    platMakePageCaps(landscape ? p->paperHeight : p->paperWidth,
                     landscape ? p->paperWidth : p->paperHeight, p->dpi,
                     landscape ? p->offsetY : p->offsetX, landscape ? p->offsetX : p->offsetY,
                     caps);
    return true;
}

// ===== printer contexts =====

DcHandle platCreatePrinterDc(const PlatPrinter* printer)
{
    sweepDeletedContexts();
    const PlatPrinter* chosen = printer ? printer : &currentPrinter();
    PlatDeviceCaps caps;
    if (!platGetPrinterCaps(chosen, &caps))
        return 0;
    for (PrinterDcRec& rec : gPrinterDcs) {
        if (rec.dc)
            continue;
        std::memset(&rec, 0, sizeof(rec));
        rec.dc = platCreateImageDc(&rec.page, &caps);
        if (!rec.dc)
            return 0;
        rec.printer = *chosen;
        rec.printer.name[kPrinterNameMax - 1] = '\0';
        return rec.dc;
    }
    return 0; // every slot in use
}

bool platIsPrinterDc(DcHandle dc)
{
    return findPrinterDc(dc) != nullptr;
}

bool platGetPrinterOfDc(DcHandle dc, PlatPrinter* printer)
{
    PrinterDcRec* rec = findPrinterDc(dc);
    if (!rec || !printer)
        return false;
    *printer = rec->printer;
    return true;
}

bool platDeletePrinterDc(DcHandle dc)
{
    PrinterDcRec* rec = findPrinterDc(dc);
    if (!rec)
        return false;
    clearRecord(rec); // before the context goes, so that it never points at freed pixels
    return platDeleteDc(dc);
}

// ===== documents and pages =====

int platSetAbortProc(DcHandle dc, PlatAbortProc procedure)
{
    PrinterDcRec* rec = findPrinterDc(dc);
    if (!rec)
        return kPrintError;
    rec->abortProc = procedure;
    return 1;
}

int platStartDoc(DcHandle dc, const PlatDocInfo* info)
{
    PrinterDcRec* rec = findPrinterDc(dc);
    if (!rec || rec->docState == kDocOpen || rec->docState == kDocPage)
        return kPrintError;
    if (!openPrintOutput(&rec->output, info, &rec->printer))
        return kPrintError;
    rec->docState = kDocOpen;
    rec->failCode = 0;
    std::memset(&gLastJob, 0, sizeof(gLastJob));
    gLastJob.jobId = ++gLastJobId;
    rec->jobId = gLastJob.jobId;
    gLastJob.outcome = kPrintJobOpen;
    gLastJob.pdf = rec->output.pdf;
    std::snprintf(gLastJob.name, sizeof(gLastJob.name), "%s", info && info->name ? info->name : "");
    std::snprintf(gLastJob.output, sizeof(gLastJob.output), "%s", rec->output.path);
    return gLastJob.jobId;
}

int platStartPage(DcHandle dc)
{
    PrinterDcRec* rec = findPrinterDc(dc);
    if (!rec)
        return kPrintError;
    if (rec->docState != kDocOpen)
        return rec->docState == kDocPage ? kPrintError : notOpenCode(rec);
    int32_t width = platGetDeviceCaps(dc, kCapsHorzRes);
    int32_t height = platGetDeviceCaps(dc, kCapsVertRes);
    if (!platAllocImage(&rec->page, width, height))
        return kPrintOutOfMemory;
    PlatRect all = {0, 0, width, height};
    platFillImageRect(&rec->page, &all, 0xFFFFFF);
    platSetDcTarget(dc, &rec->page, PlatPoint{0, 0}, nullptr);
    rec->docState = kDocPage;
    return 1;
}

int platEndPage(DcHandle dc)
{
    PrinterDcRec* rec = findPrinterDc(dc);
    if (!rec)
        return kPrintError;
    if (rec->docState != kDocPage)
        return notOpenCode(rec);
    if (rec->abortProc && !rec->abortProc(dc, 0)) {
        stopJob(rec, kPrintJobCancelled, kPrintAppAbort);
        return kPrintAppAbort;
    }
    if (rec->docState != kDocPage)
        return notOpenCode(rec); // the procedure abandoned the document itself
    if (!sendPage(rec)) {
        stopJob(rec, kPrintJobFailed, kPrintError);
        return kPrintOutOfDisk;
    }
    if (rec->jobId == gLastJob.jobId)
        gLastJob.pagesWritten = rec->output.pagesWritten;
    dropPage(rec);
    rec->docState = kDocOpen;
    return 1;
}

int platEndDoc(DcHandle dc)
{
    PrinterDcRec* rec = findPrinterDc(dc);
    if (!rec)
        return kPrintError;
    if (rec->docState == kDocPage) {
        int ended = platEndPage(dc);
        if (ended <= 0)
            return ended;
    }
    if (rec->docState != kDocOpen)
        return notOpenCode(rec);
    rec->docState = kDocIdle;
    bool closed = closePrintOutput(&rec->output, true);
    if (rec->jobId == gLastJob.jobId)
        gLastJob.outcome = closed ? kPrintJobFinished : kPrintJobFailed;
    return closed ? 1 : kPrintError;
}

int platAbortDoc(DcHandle dc)
{
    PrinterDcRec* rec = findPrinterDc(dc);
    if (!rec || (rec->docState != kDocOpen && rec->docState != kDocPage))
        return kPrintError;
    stopJob(rec, kPrintJobCancelled, kPrintError);
    rec->docState = kDocIdle; // a deliberate abort leaves the context ready for a new job
    return 1;
}

bool platGetLastPrintJob(PlatPrintJobReport* report)
{
    if (!report || gLastJobId == 0)
        return false;
    *report = gLastJob;
    return true;
}
