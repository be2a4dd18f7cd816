// The common dialogs on screen: Qt's file, colour, print and page set-up dialogs, the
// last two on a Qt printer whose choices fill the layer's printer record (and keep a real
// printer for the pages); each inside a layer modal loop (timers tick, the owner is
// disabled) before the layer finishes the step (extension, checks, current folder,
// printer context). Installed by the screen back-end.
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <QWindow>

#include <cstdio>
#include <cstring>

#include "platform/common_dialogs.h"
#include "platform/files.h"
#include "platform/modal.h"
#include "platform/print.h"
#include "platform/qt/qt_print.h"
#include "platform/qt/qt_screen.h"

namespace {

// Shows the dialog over the layer's windows and runs a layer modal loop until the user
// closes it; 1 when accepted.
int runDialogModally(QDialog* dialog, int kind, WindowHandle owner)
{
    PlatModalLoop loop;
    memset(&loop, 0, sizeof(loop));
    loop.kind = kModalCommonDialog;
    loop.id = kind;
    loop.owner = owner;
    loop.defaultResult = 0;
    QByteArray caption = dialog->windowTitle().toUtf8();
    loop.caption = caption.constData();
    QObject::connect(dialog, &QDialog::finished, [&loop](int result) {
        platEndModalLoop(&loop, result == QDialog::Accepted ? 1 : 0);
    });
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    intptr_t result = platRunModalLoop(&loop);
    QObject::disconnect(dialog, &QDialog::finished, nullptr, nullptr);
    dialog->hide();
    return result ? 1 : 0;
}

// "description\0pattern\0..." pairs as Qt's name filters "description (patterns)".
QStringList nameFiltersOf(const char* filter)
{
    QStringList filters;
    while (filter && *filter) {
        const char* description = filter;
        const char* pattern = description + strlen(description) + 1;
        if (!*pattern)
            break;
        QString patterns = QString::fromUtf8(pattern).replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QString::fromUtf8(description) + QStringLiteral(" (") + patterns +
                       QStringLiteral(")");
        filter = pattern + strlen(pattern) + 1;
    }
    return filters;
}

int presentFileDialog(int kind, const PlatFileDialogRecord* record,
                      PlatCommonDialogAnswer* answer)
{
    bool save = kind == kCommonDialogSaveFile;
    char folder[1024];
    if (record->initialFolder && record->initialFolder[0])
        snprintf(folder, sizeof folder, "%s", record->initialFolder);
    else if (platGetCurrentFolder(folder, sizeof folder) == 0)
        folder[0] = '\0';
    const char* caption = record->title ? record->title : save ? "Save As" : "Open";
    QFileDialog dialog(nullptr, QString::fromUtf8(caption), QString::fromUtf8(folder));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The layer asks before replacing a file, once the default extension is on the name.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(!save && (record->flags & kOfnFileMustExist) ? QFileDialog::ExistingFile
                                                                     : QFileDialog::AnyFile);
    QStringList filters = nameFiltersOf(record->filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        uint32_t index = record->filterIndex;
        if (index >= 1 && index <= (uint32_t)filters.size())
            dialog.selectNameFilter(filters[(int)index - 1]);
    }
    if (record->file && record->fileCapacity > 0) {
        QString proposed = QString::fromUtf8(record->file, (int)strnlen(record->file,
                                                                         record->fileCapacity));
        if (!proposed.isEmpty())
            dialog.selectFile(proposed);
    }
    if (!runDialogModally(&dialog, kind, record->owner)) {
        answer->cancel = 1;
        return 0;
    }
    QStringList chosen = dialog.selectedFiles();
    QByteArray path = chosen.isEmpty() ? QByteArray() : chosen.first().toUtf8();
    if (path.isEmpty()) {
        answer->cancel = 1;
        return 0;
    }
    if ((size_t)path.size() >= sizeof answer->path) {
        answer->error = kFnerrBufferTooSmall;
        return 0;
    }
    memcpy(answer->path, path.constData(), (size_t)path.size() + 1);
    int filterPosition = filters.indexOf(dialog.selectedNameFilter());
    answer->filterIndex = filterPosition >= 0 ? (uint32_t)filterPosition + 1 : 0;
    return 1;
}

// The layer's colours are 0x00BBGGRR.
QColor qtColourOf(PlatColour colour)
{
    return QColor((int)(colour & 0xFF), (int)((colour >> 8) & 0xFF), (int)((colour >> 16) & 0xFF));
}

PlatColour layerColourOf(const QColor& colour)
{
    return (PlatColour)(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

int presentColourDialog(const PlatColourDialogRecord* record, PlatCommonDialogAnswer* answer)
{
    if (record->customColours)
        for (int i = 0; i < kCustomColourCount && i < QColorDialog::customCount(); i++)
            QColorDialog::setCustomColor(i, qtColourOf(record->customColours[i]));
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(QStringLiteral("Color"));
    dialog.setCurrentColor((record->flags & kCcRgbInit) ? qtColourOf(record->colour) : Qt::black);
    if (!runDialogModally(&dialog, kCommonDialogColour, record->owner)) {
        answer->cancel = 1;
        return 0;
    }
    answer->hasColour = 1;
    answer->colour = layerColourOf(dialog.currentColor());
    if (record->customColours) {
        answer->hasCustomColours = 1;
        for (int i = 0; i < kCustomColourCount; i++)
            answer->customColours[i] = i < QColorDialog::customCount()
                                           ? layerColourOf(QColorDialog::customColor(i))
                                           : record->customColours[i];
    }
    return 1;
}

// The paper of a printer record as Qt's page size (a standard size when it is one).
QPageSize pageSizeOf(const PlatPrinter* printer)
{
    int32_t dpi = printer->dpi > 0 ? printer->dpi : 600;
    return QPageSize(QSizeF(double(printer->paperWidth) / dpi, double(printer->paperHeight) / dpi),
                     QPageSize::Inch, QString(), QPageSize::FuzzyMatch);
}

// A Qt printer showing the paper and orientation of a printer record, on the printer
// chosen last on screen when there is one.
QPrinter* makeQtPrinter(const PlatPrinter* start)
{
    QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    if (QPrinter* chosen = qtGetPrinterOutput())
        printer->setPrinterName(chosen->printerName());
    printer->setPageSize(pageSizeOf(start));
    printer->setPageOrientation(start->orientation == kPrintLandscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
    return printer;
}

// The printer record of the paper and orientation the Qt printer holds, at the starting
// record's resolution and with its unprintable margins. The paper keeps its exact
// size when the user left it as it was.
void fillPrinterRecord(const PlatPrinter* start, const QPrinter* printer, PlatPrinter* out)
{
    *out = *start;
    int32_t dpi = start->dpi > 0 ? start->dpi : 600;
    out->dpi = dpi;
    QPageLayout layout = printer->pageLayout();
    QPageSize paper = layout.pageSize();
    QPageSize before = pageSizeOf(start);
    if (paper.id() == QPageSize::Custom || paper.id() != before.id() || start->dpi <= 0) {
        QSizeF millimetres = paper.size(QPageSize::Millimeter);
        out->paperWidth = (int32_t)(millimetres.width() / 25.4 * dpi + 0.5);
        out->paperHeight = (int32_t)(millimetres.height() / 25.4 * dpi + 0.5);
    }
    out->orientation =
        layout.orientation() == QPageLayout::Landscape ? kPrintLandscape : kPrintPortrait;
    QByteArray kind = paper.id() == QPageSize::Custom ? QByteArray("Custom") : paper.key().toUtf8();
    snprintf(out->name, sizeof out->name, "%s %d dpi", kind.constData(), (int)dpi);
}

int presentPrintDialog(const PlatPrintDialogRecord* record, PlatCommonDialogAnswer* answer)
{
    PlatPrinter start;
    if (record->hasPrinter)
        start = record->printer;
    else
        platGetPrinter(&start);
    int minPage = record->minPage ? record->minPage : 1;
    int maxPage = record->maxPage >= minPage ? record->maxPage : minPage;
    int fromPage = record->fromPage ? record->fromPage : minPage;
    int toPage = record->toPage ? record->toPage : maxPage;
    fromPage = fromPage < minPage ? minPage : fromPage > maxPage ? maxPage : fromPage;
    toPage = toPage < fromPage ? fromPage : toPage > maxPage ? maxPage : toPage;
    QPrinter* printer = makeQtPrinter(&start);
    printer->setCopyCount(record->copies ? record->copies : 1);
    printer->setCollateCopies((record->flags & kPdCollate) != 0);
    printer->setFromTo(fromPage, toPage);
    printer->setPrintRange(fromPage > minPage || toPage < maxPage ? QPrinter::PageRange
                                                                  : QPrinter::AllPages);
    int confirmed;
    {
        QPrintDialog dialog(printer);
        dialog.setWindowTitle(QStringLiteral("Print"));
        dialog.setMinMax(minPage, maxPage);
        confirmed = runDialogModally(&dialog, kCommonDialogPrint, record->owner);
    }
    if (!confirmed) {
        delete printer;
        answer->cancel = 1;
        return 0;
    }
    answer->hasPrinter = 1;
    fillPrinterRecord(&start, printer, &answer->printer);
    int copies = printer->copyCount();
    copies = copies < 1 ? 1 : copies > 9999 ? 9999 : copies;
    answer->copies = (uint16_t)copies;
    answer->printer.copies = copies;
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        fromPage = printer->fromPage() < minPage ? minPage : printer->fromPage();
        toPage = printer->toPage() > maxPage ? maxPage : printer->toPage();
        toPage = toPage < fromPage ? fromPage : toPage;
    } else {
        fromPage = minPage;
        toPage = maxPage;
    }
    answer->fromPage = (uint16_t)fromPage;
    answer->toPage = (uint16_t)toPage;
    // Pages go through Qt to the printer chosen, or to the file chosen by "print to file";
    // otherwise the layer's own output (the print folder or the file the program names).
    if (!printer->outputFileName().isEmpty() || printer->outputFormat() == QPrinter::NativeFormat)
        qtSetPrinterOutput(printer);
    else {
        qtSetPrinterOutput(nullptr);
        delete printer;
    }
    return 1;
}

int presentPageSetupDialog(const PlatPageSetupRecord* record, PlatCommonDialogAnswer* answer)
{
    PlatPrinter start;
    if (record->hasPrinter)
        start = record->printer;
    else
        platGetPrinter(&start);
    // Margins in the record's units (1/1000 inch or 1/100 mm); none unless given.
    bool millimetres = (record->flags & kPsdInHundredthsOfMillimetres) != 0;
    double perMillimetre = millimetres ? 100.0 : 1000.0 / 25.4;
    PlatRect given = (record->flags & kPsdMargins) ? record->margins : PlatRect{0, 0, 0, 0};
    QPrinter printer(QPrinter::HighResolution);
    if (QPrinter* chosen = qtGetPrinterOutput())
        printer.setPrinterName(chosen->printerName());
    printer.setPageSize(pageSizeOf(&start));
    printer.setPageOrientation(start.orientation == kPrintLandscape ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(given.left / perMillimetre, given.top / perMillimetre,
                                     given.right / perMillimetre, given.bottom / perMillimetre),
                           QPageLayout::Millimeter);
    int confirmed;
    {
        QPageSetupDialog dialog(&printer);
        dialog.setWindowTitle(QStringLiteral("Page Setup"));
        confirmed = runDialogModally(&dialog, kCommonDialogPageSetup, record->owner);
    }
    if (!confirmed) {
        answer->cancel = 1;
        return 0;
    }
    answer->hasPrinter = 1;
    fillPrinterRecord(&start, &printer, &answer->printer);
    // Qt keeps margins to 1/100 mm, finer than either of the record's units.
    QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    answer->hasMargins = 1;
    answer->margins = PlatRect{(int32_t)qRound(margins.left() * perMillimetre),
                               (int32_t)qRound(margins.top() * perMillimetre),
                               (int32_t)qRound(margins.right() * perMillimetre),
                               (int32_t)qRound(margins.bottom() * perMillimetre)};
    return 1;
}

// The presenter: one Qt dialog for each kind.
int presentCommonDialog(int kind, const void* record, PlatCommonDialogAnswer* answer)
{
    switch (kind) {
    case kCommonDialogOpenFile:
    case kCommonDialogSaveFile:
        return presentFileDialog(kind, (const PlatFileDialogRecord*)record, answer);
    case kCommonDialogColour:
        return presentColourDialog((const PlatColourDialogRecord*)record, answer);
    case kCommonDialogPrint:
        return presentPrintDialog((const PlatPrintDialogRecord*)record, answer);
    case kCommonDialogPageSetup:
        return presentPageSetupDialog((const PlatPageSetupRecord*)record, answer);
    default:
        answer->error = kCderrInitialization;
        return 0;
    }
}

} // namespace

int qtModalDialogShown()
{
    QWidget* dialog = QApplication::activeModalWidget();
    return dialog && dialog->isVisible() && dialog->windowHandle() &&
           dialog->windowHandle()->isExposed();
}

void installQtCommonDialogs()
{
    platSetCommonDialogPresenter(presentCommonDialog);
}
