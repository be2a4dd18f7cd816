// The common dialogs on screen: Qt's file and colour dialogs, and print and page set-up
// as Qt dialogs choosing the layer's printer record; each inside a layer modal loop
// (timers tick, the owner is disabled) before the layer finishes the step (extension,
// checks, current folder, printer context). Installed by the screen back-end.
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStringList>
#include <QWindow>

#include <cstdio>
#include <cstring>

#include "platform/common_dialogs.h"
#include "platform/files.h"
#include "platform/modal.h"
#include "platform/print.h"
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

// Paper sizes offered, upright, in millimetres.
struct PaperKind {
    const char* name;   // shown and put into the printer's name
    double widthMm;     // upright width
    double heightMm;    // upright height
};
const PaperKind kPapers[] = {{"A4", 210.0, 297.0}, {"Letter", 215.9, 279.4}, {"A3", 297.0, 420.0},
                             {"Legal", 215.9, 355.6}};
const int kPaperCount = (int)(sizeof kPapers / sizeof kPapers[0]);

// The paper of a printer record nearest by size (A4 when none is close).
int paperIndexOf(const PlatPrinter* printer)
{
    for (int i = 0; i < kPaperCount; i++) {
        double width = kPapers[i].widthMm / 25.4 * printer->dpi;
        double height = kPapers[i].heightMm / 25.4 * printer->dpi;
        if (printer->dpi > 0 && width - printer->paperWidth < 2 && printer->paperWidth - width < 2 &&
            height - printer->paperHeight < 2 && printer->paperHeight - height < 2)
            return i;
    }
    return 0;
}

// A printer record for the paper and orientation, at the starting printer's resolution.
void makePrinter(const PlatPrinter* start, int paper, int orientation, PlatPrinter* out)
{
    *out = *start;
    int32_t dpi = start->dpi > 0 ? start->dpi : 600;
    out->dpi = dpi;
    out->paperWidth = (int32_t)(kPapers[paper].widthMm / 25.4 * dpi + 0.5);
    out->paperHeight = (int32_t)(kPapers[paper].heightMm / 25.4 * dpi + 0.5);
    out->orientation = orientation;
    snprintf(out->name, sizeof out->name, "%s %d dpi", kPapers[paper].name, (int)dpi);
}

// The paper and orientation rows shared by the print and page set-up dialogs.
struct PaperRows {
    QComboBox* paper;        // paper kind
    QComboBox* orientation;  // portrait or landscape
};

PaperRows addPaperRows(QFormLayout* form, const PlatPrinter* start)
{
    PaperRows rows;
    rows.paper = new QComboBox;
    for (const PaperKind& kind : kPapers)
        rows.paper->addItem(QString::fromLatin1(kind.name));
    rows.paper->setCurrentIndex(paperIndexOf(start));
    rows.orientation = new QComboBox;
    rows.orientation->addItem(QStringLiteral("Portrait"));
    rows.orientation->addItem(QStringLiteral("Landscape"));
    rows.orientation->setCurrentIndex(start->orientation == kPrintLandscape ? 1 : 0);
    form->addRow(QStringLiteral("&Paper:"), rows.paper);
    form->addRow(QStringLiteral("&Orientation:"), rows.orientation);
    return rows;
}

void addButtons(QDialog* dialog, QFormLayout* form)
{
    QDialogButtonBox* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    form->addRow(buttons);
}

QSpinBox* makeSpin(int minimum, int maximum, int value)
{
    QSpinBox* spin = new QSpinBox;
    spin->setRange(minimum, maximum);
    spin->setValue(value < minimum ? minimum : value > maximum ? maximum : value);
    return spin;
}

int presentPrintDialog(const PlatPrintDialogRecord* record, PlatCommonDialogAnswer* answer)
{
    PlatPrinter start;
    if (record->hasPrinter)
        start = record->printer;
    else
        platGetPrinter(&start);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Print"));
    QFormLayout* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("Printer:"), new QLabel(QString::fromUtf8(start.name)));
    PaperRows rows = addPaperRows(form, &start);
    QSpinBox* copies = makeSpin(1, 999, record->copies ? record->copies : 1);
    form->addRow(QStringLiteral("&Copies:"), copies);
    int minPage = record->minPage ? record->minPage : 1;
    int maxPage = record->maxPage >= minPage ? record->maxPage : minPage;
    QSpinBox* fromPage = makeSpin(minPage, maxPage, record->fromPage ? record->fromPage : minPage);
    QSpinBox* toPage = makeSpin(minPage, maxPage, record->toPage ? record->toPage : maxPage);
    form->addRow(QStringLiteral("&From page:"), fromPage);
    form->addRow(QStringLiteral("&To page:"), toPage);
    addButtons(&dialog, form);
    if (!runDialogModally(&dialog, kCommonDialogPrint, record->owner)) {
        answer->cancel = 1;
        return 0;
    }
    answer->hasPrinter = 1;
    makePrinter(&start, rows.paper->currentIndex(),
                rows.orientation->currentIndex() == 1 ? kPrintLandscape : kPrintPortrait,
                &answer->printer);
    answer->copies = (uint16_t)copies->value();
    answer->printer.copies = copies->value();
    answer->fromPage = (uint16_t)fromPage->value();
    answer->toPage = (uint16_t)(toPage->value() < fromPage->value() ? fromPage->value()
                                                                      : toPage->value());
    return 1;
}

int presentPageSetupDialog(const PlatPageSetupRecord* record, PlatCommonDialogAnswer* answer)
{
    PlatPrinter start;
    if (record->hasPrinter)
        start = record->printer;
    else
        platGetPrinter(&start);
    bool millimetres = (record->flags & kPsdInHundredthsOfMillimetres) != 0;
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Page Setup"));
    QFormLayout* form = new QFormLayout(&dialog);
    PaperRows rows = addPaperRows(form, &start);
    // Margins in the record's units (1/1000 inch or 1/100 mm); none unless given.
    bool given = (record->flags & kPsdMargins) != 0;
    const int32_t* margins[4] = {&record->margins.left, &record->margins.top,
                                 &record->margins.right, &record->margins.bottom};
    const char* labels[4] = {"&Left:", "&Top:", "&Right:", "&Bottom:"};
    QSpinBox* spins[4];
    QString unit = millimetres ? QStringLiteral(" (1/100 mm)") : QStringLiteral(" (1/1000 in)");
    for (int i = 0; i < 4; i++) {
        spins[i] = makeSpin(0, 100000, given ? *margins[i] : 0);
        form->addRow(QString::fromLatin1(labels[i]) + unit, spins[i]);
    }
    addButtons(&dialog, form);
    if (!runDialogModally(&dialog, kCommonDialogPageSetup, record->owner)) {
        answer->cancel = 1;
        return 0;
    }
    answer->hasPrinter = 1;
    makePrinter(&start, rows.paper->currentIndex(),
                rows.orientation->currentIndex() == 1 ? kPrintLandscape : kPrintPortrait,
                &answer->printer);
    answer->hasMargins = 1;
    answer->margins = PlatRect{spins[0]->value(), spins[1]->value(), spins[2]->value(),
                               spins[3]->value()};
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
