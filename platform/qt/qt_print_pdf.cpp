// PDF documents of printed pages through QPdfWriter: the file, the paper of the job's
// printer and one lossless image per page. Called by platform/print_output.cpp.
#include "platform/qt/qt_print.h"

#include "platform/qt/qt_drawing.h"

#include <QFile>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

struct QtPdfDocument {
    QFile file;         // the output file, opened by us so that write errors are seen
    QPdfWriter* writer; // paints into `file`
    QPainter painter;   // active from open to close
    int32_t pages;      // pages added so far
};

QtPdfDocument* qtOpenPdfDocument(const char* path, const char* title, int32_t paperWidth,
                                 int32_t paperHeight, int32_t dpi, bool landscape)
{
    if (!path || !*path || paperWidth <= 0 || paperHeight <= 0 || dpi <= 0)
        return nullptr;
    if (!ensureQtGuiApplication())
        return nullptr;
    QtPdfDocument* document = new QtPdfDocument;
    document->writer = nullptr;
    document->pages = 0;
    document->file.setFileName(QString::fromUtf8(path));
    if (!document->file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        delete document;
        return nullptr;
    }
    document->writer = new QPdfWriter(&document->file);
    document->writer->setCreator(QStringLiteral("Tessaron"));
    document->writer->setTitle(QString::fromUtf8(title ? title : ""));
    document->writer->setResolution(dpi);
    // The paper exactly as the printer reports it, with no margins of Qt's own: the
    // printer's unprintable offsets are placed by the caller.
    QPageSize paper(QSizeF(double(paperWidth) / dpi, double(paperHeight) / dpi), QPageSize::Inch,
                    QString(), QPageSize::ExactMatch);
    QPageLayout layout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
    document->writer->setPageLayout(layout);
    if (!document->painter.begin(document->writer)) {
        delete document->writer;
        document->file.close();
        document->file.remove();
        delete document;
        return nullptr;
    }
    return document;
}

bool qtAddPdfPage(QtPdfDocument* document, const PlatImage* page, int32_t x, int32_t y)
{
    if (!document || !page || !page->pixels || page->width <= 0 || page->height <= 0)
        return false;
    if (document->pages > 0 && !document->writer->newPage())
        return false;
    // Format_RGB32 ignores the top byte, so the page words are shown as they are.
    QImage view(reinterpret_cast<const uchar*>(page->pixels), page->width, page->height,
                qsizetype(page->stride) * 4, QImage::Format_RGB32);
    // Lossless keeps thin lines and text crisp (no JPEG compression of the page).
    document->painter.setRenderHint(QPainter::LosslessImageRendering, true);
    document->painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    document->painter.drawImage(QPointF(x, y), view);
    document->pages++;
    return document->file.error() == QFileDevice::NoError;
}

bool qtClosePdfDocument(QtPdfDocument* document, bool keep)
{
    if (!document)
        return false;
    bool ended = document->painter.end();
    delete document->writer;
    bool written = ended && document->file.error() == QFileDevice::NoError && document->file.flush();
    document->file.close();
    if (!keep || !written)
        document->file.remove();
    delete document;
    return keep ? written : true;
}
