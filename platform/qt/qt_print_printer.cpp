// Print jobs on the printer chosen in the on-screen print dialog: the printer kept for
// the documents that name no output, and each finished raster page painted onto it at
// the printer's own resolution. Called by platform/print_output.cpp; the printer is set
// by platform/qt/qt_dialogs.cpp and dropped when the screen back-end stops.
#include "platform/qt/qt_print.h"

#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <cstdio>

struct QtPrinterDocument {
    QPrinter* printer;  // the printer painted on
    bool ownsPrinter;   // the printer was replaced during the job: the job deletes it
    QPainter painter;   // active from open to close
    int32_t dpi;        // device pixels per inch of the layer's pages
    int32_t pages;      // pages painted so far
};

namespace {

QPrinter* gPrinterOutput = nullptr;             // the printer chosen on screen, or null
QtPrinterDocument* gRunningDocument = nullptr;  // the job painting on it, or null

} // namespace

void qtSetPrinterOutput(QPrinter* printer)
{
    if (printer == gPrinterOutput)
        return;
    // A running job keeps its printer until it closes.
    if (gRunningDocument && gRunningDocument->printer == gPrinterOutput &&
        !gRunningDocument->ownsPrinter)
        gRunningDocument->ownsPrinter = true;
    else
        delete gPrinterOutput;
    gPrinterOutput = printer;
}

QPrinter* qtGetPrinterOutput()
{
    return gPrinterOutput;
}

QtPrinterDocument* qtOpenPrinterDocument(const char* title, int32_t paperWidth,
                                         int32_t paperHeight, int32_t dpi, bool landscape,
                                         char* name, size_t nameCapacity)
{
    QPrinter* printer = gPrinterOutput;
    if (!printer || gRunningDocument || paperWidth <= 0 || paperHeight <= 0 || dpi <= 0)
        return nullptr;
    printer->setDocName(QString::fromUtf8(title ? title : ""));
    // The layer repeats every page for the copies and prints only the pages asked for.
    printer->setCopyCount(1);
    printer->setPrintRange(QPrinter::AllPages);
    // The paper of the job's printer record, the painter's origin at the paper's corner:
    // the record's unprintable offsets are placed by the caller.
    printer->setFullPage(true);
    printer->setPageSize(QPageSize(QSizeF(double(paperWidth) / dpi, double(paperHeight) / dpi),
                                   QPageSize::Inch, QString(), QPageSize::FuzzyMatch));
    printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point); // refused below a
                                                                       // printer's minimum
    QtPrinterDocument* document = new QtPrinterDocument;
    document->printer = printer;
    document->ownsPrinter = false;
    document->dpi = dpi;
    document->pages = 0;
    if (!document->painter.begin(printer)) {
        delete document;
        return nullptr;
    }
    gRunningDocument = document;
    if (name && nameCapacity > 0) {
        QString shown = printer->outputFormat() == QPrinter::PdfFormat ? printer->outputFileName()
                                                                      : printer->printerName();
        std::snprintf(name, nameCapacity, "%s", shown.toUtf8().constData());
    }
    return document;
}

bool qtAddPrinterPage(QtPrinterDocument* document, const PlatImage* page, int32_t x, int32_t y)
{
    if (!document || !page || !page->pixels || page->width <= 0 || page->height <= 0)
        return false;
    if (document->pages > 0 && !document->printer->newPage())
        return false;
    // Format_RGB32 ignores the top byte, so the page words are shown as they are.
    QImage view(reinterpret_cast<const uchar*>(page->pixels), page->width, page->height,
                qsizetype(page->stride) * 4, QImage::Format_RGB32);
    double scaleX = double(document->printer->logicalDpiX()) / document->dpi;
    double scaleY = double(document->printer->logicalDpiY()) / document->dpi;
    QRectF target(x * scaleX, y * scaleY, page->width * scaleX, page->height * scaleY);
    document->painter.setRenderHint(QPainter::LosslessImageRendering, true);
    document->painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    document->painter.drawImage(target, view);
    document->pages++;
    return document->printer->printerState() != QPrinter::Error;
}

bool qtClosePrinterDocument(QtPrinterDocument* document, bool keep)
{
    if (!document)
        return false;
    QPrinter* printer = document->printer;
    if (!keep)
        printer->abort();
    bool ended = document->painter.end();
    bool ok = !keep || (ended && printer->printerState() != QPrinter::Error);
    if (gRunningDocument == document)
        gRunningDocument = nullptr;
    if (document->ownsPrinter)
        delete printer;
    delete document;
    return ok;
}
