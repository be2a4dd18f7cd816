// The print and page set-up dialogs: the printer chosen (preselected from page set-up,
// else the current printer), copies and page range, a printer context made for it on
// request, and margins kept in the caller's record in its units. Called by the shell's
// Print and Page Setup commands through platform/common_dialogs.h.
#include <cstring>

#include "platform/common_dialog_internal.h"

// True when contexts can be made for the printer record.
static bool isUsablePrinter(const PlatPrinter* printer)
{
    PlatDeviceCaps caps;
    return platGetPrinterCaps(printer, &caps);
}

// The printer the dialog starts from: the preselected one, else the current printer.
static void startingPrinter(int hasPrinter, const PlatPrinter* preselected, PlatPrinter* out)
{
    if (hasPrinter && isUsablePrinter(preselected))
        *out = *preselected;
    else
        platGetPrinter(out);
}

bool platPrintDialog(PlatPrintDialogRecord* record)
{
    setCommonDialogError(0);
    if (!record || record->structSize != sizeof(PlatPrintDialogRecord)) {
        setCommonDialogError(kCderrStructSize);
        return false;
    }
    PlatPrinter printer;
    startingPrinter(record->hasPrinter, &record->printer, &printer);
    uint16_t copies = record->copies ? record->copies : 1;
    uint16_t fromPage = record->fromPage, toPage = record->toPage;
    if (!(record->flags & kPdReturnDefault)) {
        PlatCommonDialogAnswer answer;
        int confirmed = runCommonDialogStep(kCommonDialogPrint, record->owner, "Print", nullptr,
                                            record, &answer);
        if (answer.error) {
            setCommonDialogError(answer.error);
            return false;
        }
        if (!confirmed)
            return false;
        if (answer.hasPrinter) {
            if (!isUsablePrinter(&answer.printer)) {
                setCommonDialogError(kCderrInitialization);
                return false;
            }
            printer = answer.printer;
        }
        copies = answer.copies ? answer.copies : copies;
        fromPage = answer.fromPage ? answer.fromPage : fromPage;
        toPage = answer.toPage ? answer.toPage : toPage;
    }
    printer.copies = copies;
    DcHandle dc = 0;
    if (record->flags & kPdReturnDc) {
        dc = platCreatePrinterDc(&printer);
        if (!dc) {
            setCommonDialogError(kCderrInitialization);
            return false;
        }
    }
    record->dc = dc;
    record->hasPrinter = 1;
    record->printer = printer;
    record->copies = copies;
    record->fromPage = fromPage;
    record->toPage = toPage;
    return true;
}

// Converts device pixels at `dpi` into the record's units.
static int32_t pixelsToUnits(int32_t pixels, int32_t dpi, uint32_t flags)
{
    if (dpi <= 0)
        return 0;
    if (flags & kPsdInHundredthsOfMillimetres)
        return (int32_t)((int64_t)pixels * 2540 / dpi);
    return (int32_t)((int64_t)pixels * 1000 / dpi);
}

bool platPageSetupDialog(PlatPageSetupRecord* record)
{
    setCommonDialogError(0);
    if (!record || record->structSize != sizeof(PlatPageSetupRecord)) {
        setCommonDialogError(kCderrStructSize);
        return false;
    }
    PlatPrinter printer;
    startingPrinter(record->hasPrinter, &record->printer, &printer);
    // Without given margins the dialog starts from none (the paper's own edges).
    PlatRect margins = (record->flags & kPsdMargins) ? record->margins : PlatRect{0, 0, 0, 0};
    if (!(record->flags & kPsdReturnDefault)) {
        PlatCommonDialogAnswer answer;
        int confirmed = runCommonDialogStep(kCommonDialogPageSetup, record->owner, "Page Setup",
                                            nullptr, record, &answer);
        if (answer.error) {
            setCommonDialogError(answer.error);
            return false;
        }
        if (!confirmed)
            return false;
        if (answer.hasPrinter) {
            if (!isUsablePrinter(&answer.printer)) {
                setCommonDialogError(kCderrInitialization);
                return false;
            }
            printer = answer.printer;
        }
        if (answer.hasMargins)
            margins = answer.margins;
    }
    bool landscape = printer.orientation == kPrintLandscape;
    int32_t width = landscape ? printer.paperHeight : printer.paperWidth;
    int32_t height = landscape ? printer.paperWidth : printer.paperHeight;
    record->hasPrinter = 1;
    record->printer = printer;
    record->paperSize.x = pixelsToUnits(width, printer.dpi, record->flags);
    record->paperSize.y = pixelsToUnits(height, printer.dpi, record->flags);
    record->margins = margins;
    return true;
}
