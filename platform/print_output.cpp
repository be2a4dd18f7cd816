// Where printed pages go: the print output folder setting, PNG pages written one file a
// page, PDF files through platform/qt/qt_print_pdf.cpp and the printer chosen on screen
// through platform/qt/qt_print_printer.cpp. Called by print_job.cpp.
#include "platform/print_internal.h"

#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/qt/qt_print.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {

char gPrintOutputFolder[kPrintPathMax] = ""; // set by platSetPrintOutputFolder; "" = default

// True when the path names a PDF file by its extension.
bool isPdfPath(const char* path)
{
    return strcasecmp(platPathExtension(path), "pdf") == 0;
}

// Makes the page folder when it does not exist yet; its parent must exist.
bool ensureFolder(const char* path)
{
    if (platFolderExists(path))
        return true;
    return platCreateFolder(path) || platFolderExists(path);
}

} // namespace

void platSetPrintOutputFolder(const char* folder)
{
    std::snprintf(gPrintOutputFolder, sizeof(gPrintOutputFolder), "%s", folder ? folder : "");
}

bool platGetPrintOutputFolder(char* out, size_t capacity)
{
    if (!out || capacity == 0)
        return false;
    if (gPrintOutputFolder[0])
        return size_t(std::snprintf(out, capacity, "%s", gPrintOutputFolder)) < capacity;
    const char* home = platGetHomeFolder();
    if (!home)
        return false;
    return platJoinPath(home, "print", out, capacity);
}

bool openPrintOutput(PrintOutput* output, const PlatDocInfo* info, const PlatPrinter* printer)
{
    std::memset(output, 0, sizeof(*output));
    char given[kPrintPathMax];
    const char* named = info && info->output ? info->output : "";
    if (!named[0]) {
        // A printer chosen on screen takes the documents that name no output.
        output->printerDocument = qtOpenPrinterDocument(
            info && info->name ? info->name : "", printer->paperWidth, printer->paperHeight,
            printer->dpi, printer->orientation == kPrintLandscape, output->path,
            sizeof(output->path));
        if (output->printerDocument) {
            output->open = true;
            return true;
        }
    }
    if (named[0]) {
        if (size_t(std::snprintf(given, sizeof(given), "%s", named)) >= sizeof(given))
            return false;
    } else if (!platGetPrintOutputFolder(given, sizeof(given))) {
        return false;
    }
    if (!platAbsolutePath(given, output->path, sizeof(output->path)))
        return false;
    output->pdf = named[0] && isPdfPath(output->path);
    if (output->pdf) {
        bool landscape = printer->orientation == kPrintLandscape;
        output->document = qtOpenPdfDocument(output->path, info && info->name ? info->name : "",
                                             printer->paperWidth, printer->paperHeight,
                                             printer->dpi, landscape);
        if (!output->document)
            return false;
    } else if (!ensureFolder(output->path)) {
        return false;
    }
    output->open = true;
    return true;
}

bool writePrintPage(PrintOutput* output, const PlatImage* page, const PlatPrinter* printer)
{
    if (!output->open)
        return false;
    if (output->pdf || output->printerDocument) {
        bool landscape = printer->orientation == kPrintLandscape;
        int32_t x = landscape ? printer->offsetY : printer->offsetX;
        int32_t y = landscape ? printer->offsetX : printer->offsetY;
        bool added = output->pdf ? qtAddPdfPage(output->document, page, x, y)
                                 : qtAddPrinterPage(output->printerDocument, page, x, y);
        if (!added)
            return false;
    } else {
        char name[32], path[kPrintPathMax];
        std::snprintf(name, sizeof(name), "page-%03d.png", int(output->pagesWritten + 1));
        if (!platJoinPath(output->path, name, path, sizeof(path)) || !platWriteImagePng(page, path))
            return false;
    }
    output->pagesWritten++;
    return true;
}

bool closePrintOutput(PrintOutput* output, bool keep)
{
    if (!output->open)
        return false;
    bool ok = true;
    if (output->pdf)
        ok = qtClosePdfDocument(output->document, keep && output->pagesWritten > 0);
    else if (output->printerDocument)
        ok = qtClosePrinterDocument(output->printerDocument, keep && output->pagesWritten > 0);
    output->document = nullptr;
    output->printerDocument = nullptr;
    output->open = false;
    return ok;
}
