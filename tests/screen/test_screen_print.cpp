// Printing on screen, on a private X server: pages of a printer context painted onto the
// Qt printer chosen on screen (a PDF printer here, read back with poppler's tools) with
// the paper, copies and placement of the layer's printer record; documents going back to
// the print folder once no printer is chosen; Qt's print dialog cancelled with Escape.
#include <QPrinter>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/common_dialogs.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/print.h"
#include "platform/qt/qt_print.h"
#include "platform/window.h"
#include "screen_support.h"

using namespace screen_test;

namespace {

std::string homePath(const char* name)
{
    const char* home = getenv("TESSARON_HOME");
    return std::string(home ? home : "/tmp") + "/" + name;
}

// The output of a command, "" when it cannot run.
std::string commandOutput(const std::string& command)
{
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return text;
    char buffer[512];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        text.append(buffer, got);
    pclose(pipe);
    return text;
}

// A grey PGM file as pdftoppm writes it: width, height and one byte a pixel.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    int at(double fx, double fy) const
    {
        return pixels[(size_t)((int)(fy * height) * width + (int)(fx * width))];
    }
};

bool readPgm(const std::string& path, GreyImage* image)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return false;
    int maxValue = 0;
    bool ok = fscanf(file, "P5 %d %d %d", &image->width, &image->height, &maxValue) == 3 &&
              fgetc(file) != EOF && image->width > 0 && image->height > 0;
    if (ok) {
        image->pixels.resize((size_t)image->width * (size_t)image->height);
        ok = fread(image->pixels.data(), 1, image->pixels.size(), file) == image->pixels.size();
    }
    fclose(file);
    return ok;
}

struct PrinterCase {
    const char* label;
    PlatPrinter printer;   // the layer's printer record of the job
    int pagesExpected;     // sheets in the PDF (pages times copies)
    double widthPoints;    // the PDF's page size as the paper lies
    double heightPoints;
};

class ScreenPrintTest : public ScreenTest {};

TEST_F(ScreenPrintTest, PagesOfAPrinterContextArePaintedOnTheChosenPrinter)
{
    if (access("/usr/bin/pdfinfo", X_OK) != 0 || access("/usr/bin/pdftoppm", X_OK) != 0)
        GTEST_SKIP() << "poppler-utils is not installed";
    // Low resolutions keep the page images small; the printer paints at its own.
    const PrinterCase cases[] = {
        {"Letter landscape", {"Letter 100 dpi", 850, 1100, 100, 25, 25, kPrintLandscape, 1}, 2,
         792.0, 612.0},
        {"A4 portrait, two copies", {"A4 100 dpi", 827, 1169, 100, 25, 25, kPrintPortrait, 2}, 4,
         595.3, 841.9},
    };
    for (const PrinterCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::string pdf = homePath("job.pdf");
        remove(pdf.c_str());
        QPrinter* printer = new QPrinter(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(pdf));
        qtSetPrinterOutput(printer);

        DcHandle dc = platCreatePrinterDc(&c.printer);
        ASSERT_NE(0u, dc);
        PlatDocInfo info = {"Beam", nullptr};
        ASSERT_GT(platStartDoc(dc, &info), 0);
        int32_t width = platGetDeviceCaps(dc, kCapsHorzRes);
        int32_t height = platGetDeviceCaps(dc, kCapsVertRes);
        for (int page = 0; page < 2; page++) {
            ASSERT_EQ(1, platStartPage(dc));
            // The left half of the printable area black.
            PlatRect half = {0, 0, width / 2, height};
            ASSERT_TRUE(platFillRect(dc, &half, platGetStockObject(kStockBlackBrush)));
            ASSERT_EQ(1, platEndPage(dc));
        }
        ASSERT_EQ(1, platEndDoc(dc));
        PlatPrintJobReport report;
        ASSERT_TRUE(platGetLastPrintJob(&report));
        EXPECT_EQ(kPrintJobFinished, report.outcome);
        EXPECT_FALSE(report.pdf) << "painted on the printer, not the layer's PDF writer";
        EXPECT_EQ(c.pagesExpected, report.pagesWritten);
        EXPECT_EQ(pdf, std::string(report.output));
        platDeletePrinterDc(dc);

        std::string facts = commandOutput("/usr/bin/pdfinfo '" + pdf + "' 2>/dev/null");
        int pages = 0;
        double pageWidth = 0, pageHeight = 0;
        const char* pagesLine = strstr(facts.c_str(), "Pages:");
        const char* sizeLine = strstr(facts.c_str(), "Page size:");
        ASSERT_TRUE(pagesLine && sizeLine) << facts;
        sscanf(pagesLine, "Pages: %d", &pages);
        sscanf(sizeLine, "Page size: %lf x %lf", &pageWidth, &pageHeight);
        EXPECT_EQ(c.pagesExpected, pages);
        EXPECT_NEAR(c.widthPoints, pageWidth, 2.0);
        EXPECT_NEAR(c.heightPoints, pageHeight, 2.0);

        // The page lies at the record's offsets at its own size: black over the left
        // half of the paper's printable area, white to the right.
        std::string stem = homePath("sheet");
        commandOutput("/usr/bin/pdftoppm -r 10 -gray -f 1 -l 1 -singlefile '" + pdf + "' '" +
                      stem + "'");
        GreyImage sheet;
        ASSERT_TRUE(readPgm(stem + ".pgm", &sheet));
        EXPECT_LT(sheet.at(0.25, 0.5), 64);
        EXPECT_GT(sheet.at(0.75, 0.5), 192);
        EXPECT_GT(sheet.at(0.25, 0.01), 192) << "the unprintable margin stays white";
    }

    // With no printer chosen, a document naming no output goes to the print folder again.
    qtSetPrinterOutput(nullptr);
    DcHandle dc = platCreatePrinterDc(&cases[0].printer);
    PlatDocInfo info = {"Beam", nullptr};
    ASSERT_GT(platStartDoc(dc, &info), 0);
    ASSERT_EQ(1, platStartPage(dc));
    ASSERT_EQ(1, platEndDoc(dc));
    PlatPrintJobReport report;
    ASSERT_TRUE(platGetLastPrintJob(&report));
    char folder[1024];
    ASSERT_TRUE(platGetPrintOutputFolder(folder, sizeof folder));
    EXPECT_EQ(std::string(folder), std::string(report.output));
    EXPECT_EQ(1, report.pagesWritten);
    EXPECT_TRUE(platFileExists((std::string(folder) + "/page-001.png").c_str()));
    platDeletePrinterDc(dc);
}

// ---- The print dialog ----

XInput* gInput = nullptr;        // the test's X input
WindowHandle gOwner = kNoWindow; // the dialog's owner
int gTicks = 0;                  // ticks of the driving timer
int gStage = 0;                  // 1 once Escape was pressed on the dialog
int gOwnerEnabled = -1;          // the owner's state while the dialog was up

// Inside the dialog's modal loop: presses Escape once Qt's dialog is up (or after a few
// seconds, so that a dialog that never shows does not hang the test).
void escapeDialog(WindowHandle, uint32_t, uintptr_t, uint32_t)
{
    if (gStage != 0 || (++gTicks < 300 && !qtModalDialogShown()))
        return;
    gOwnerEnabled = platIsWindowEnabled(gOwner);
    gInput->key(0xFF1B, true);
    gInput->key(0xFF1B, false);
    gStage = gTicks < 300 ? 1 : 2;
}

TEST_F(ScreenPrintTest, PrintDialogCancelledWithEscapeLeavesTheRecordAsItWas)
{
    XInput input;
    std::string problem = input.open();
    if (!problem.empty())
        GTEST_SKIP() << problem;
    gInput = &input;
    PlatWindowClass windowClass = {"PrintOwner", platDefWindowProc, 0, kBrushWhite, 0, 0, 0, 0};
    ASSERT_NE(0, platRegisterClass(&windowClass));
    gOwner = platCreateWindow(0, "PrintOwner", "Owner", kWsOverlappedWindow, 30, 30, 300, 200,
                              kNoWindow, 0, nullptr);
    ASSERT_NE(kNoWindow, gOwner);

    PlatPrintDialogRecord record = {};
    record.structSize = sizeof record;
    record.owner = gOwner;
    record.flags = kPdReturnDc | kPdCollate;
    record.hasPrinter = 1;
    record.printer = PlatPrinter{"Letter 300 dpi", 2550, 3300, 300, 50, 50, kPrintLandscape, 3};
    record.copies = 3;
    record.minPage = 1;
    record.maxPage = 5;
    record.fromPage = 2;
    record.toPage = 3;
    PlatPrintDialogRecord before = record;

    uintptr_t timer = platSetTimer(kNoWindow, 1, 20, escapeDialog);
    bool chosen = platPrintDialog(&record);
    platKillTimer(kNoWindow, timer);
    EXPECT_EQ(1, gStage) << "Qt's print dialog came up";
    EXPECT_EQ(0, gOwnerEnabled) << "the owner is disabled while the dialog runs";
    EXPECT_NE(0, platIsWindowEnabled(gOwner));
    EXPECT_FALSE(chosen);
    EXPECT_EQ(0u, platCommDlgExtendedError());
    EXPECT_EQ(0, memcmp(&before, &record, sizeof record)) << "the record is left as it was";
    EXPECT_EQ(nullptr, qtGetPrinterOutput());
    platDestroyWindow(gOwner);
}

} // namespace
