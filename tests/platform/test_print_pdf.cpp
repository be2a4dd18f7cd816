// Printed documents as PDF files: the file and its pages, the paper it describes, a
// cancelled job leaving no file, and (when pdftoppm is installed) the page rendered back.
#include "test_print_support.h"

#include "platform/image.h"

#include <cstdlib>
#include <unistd.h>

namespace {

// Prints `pages` test pages to `file` (under the home) with `printer`; returns the job's
// report.
PlatPrintJobReport printPdf(const char* file, int pages, const PlatPrinter& printer)
{
    std::string path = homePath(file);
    DcHandle dc = platCreatePrinterDc(&printer);
    PlatDocInfo info = {"Model view", path.c_str()};
    EXPECT_GT(platStartDoc(dc, &info), 0);
    for (int i = 0; i < pages; ++i) {
        EXPECT_GT(platStartPage(dc), 0);
        drawTestPage(dc);
        EXPECT_GT(platEndPage(dc), 0);
    }
    EXPECT_GT(platEndDoc(dc), 0);
    platDeletePrinterDc(dc);
    PlatPrintJobReport report = {};
    platGetLastPrintJob(&report);
    return report;
}

// The width and height of the first /MediaBox of a PDF, in points; false when none.
bool readMediaBox(const std::string& pdf, double* width, double* height)
{
    size_t at = pdf.find("/MediaBox");
    if (at == std::string::npos)
        return false;
    double box[4];
    if (std::sscanf(pdf.c_str() + at, "/MediaBox [%lf %lf %lf %lf", &box[0], &box[1], &box[2],
                    &box[3]) != 4)
        return false;
    *width = box[2] - box[0];
    *height = box[3] - box[1];
    return true;
}

// The full path of a program found on PATH, or "" when it is not installed.
std::string findOnPath(const char* program)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        std::string candidate = folders.substr(start, end - start) + "/" + program;
        if (end > start && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return "";
}

TEST(PrintPdf, PageOfLinesAndTextWrittenAsPdf)
{
    struct Case {
        const char* file;
        int pages;
        int orientation;
    } cases[] = {{"one.pdf", 1, kPrintPortrait}, {"two.PDF", 2, kPrintLandscape}};
    for (const Case& c : cases) {
        PlatPrinter printer = smallPrinter();
        printer.orientation = c.orientation;
        PlatPrintJobReport report = printPdf(c.file, c.pages, printer);
        EXPECT_TRUE(report.pdf) << c.file;
        EXPECT_EQ(report.outcome, kPrintJobFinished) << c.file;
        EXPECT_EQ(report.pagesWritten, c.pages) << c.file;
        EXPECT_EQ(std::string(report.output), homePath(c.file));
        EXPECT_STREQ(report.name, "Model view");
        std::string pdf = readWholeFile(homePath(c.file));
        ASSERT_GT(pdf.size(), 100u) << c.file;
        EXPECT_EQ(pdf.compare(0, 4, "%PDF"), 0) << c.file;
        EXPECT_EQ(countPdfPages(pdf), c.pages) << c.file;
        EXPECT_EQ(pdf.find("/DCTDecode"), std::string::npos) << c.file; // no lossy JPEG pages
        double width = 0, height = 0; // the paper at 100 dpi, in points
        ASSERT_TRUE(readMediaBox(pdf, &width, &height)) << c.file;
        double across = c.orientation == kPrintPortrait ? 827 * 0.72 : 1169 * 0.72;
        double down = c.orientation == kPrintPortrait ? 1169 * 0.72 : 827 * 0.72;
        EXPECT_NEAR(width, across, 1.0) << c.file;
        EXPECT_NEAR(height, down, 1.0) << c.file;
    }
}

bool cancelAtOnce(DcHandle, int)
{
    return false;
}

TEST(PrintPdf, CancelledAbortedAndEmptyJobsLeaveNoFile)
{
    PlatPrinter printer = smallPrinter();
    std::string path = homePath("cancel.pdf");
    PlatDocInfo info = {"", path.c_str()};
    DcHandle dc = platCreatePrinterDc(&printer);
    platSetAbortProc(dc, cancelAtOnce);
    ASSERT_GT(platStartDoc(dc, &info), 0);
    ASSERT_GT(platStartPage(dc), 0);
    drawTestPage(dc);
    EXPECT_EQ(platEndPage(dc), kPrintAppAbort);
    EXPECT_FALSE(platFileExists(path.c_str()));
    platSetAbortProc(dc, nullptr);

    ASSERT_GT(platStartDoc(dc, &info), 0); // abandoned by the program
    ASSERT_GT(platStartPage(dc), 0);
    EXPECT_EQ(platAbortDoc(dc), 1);
    EXPECT_FALSE(platFileExists(path.c_str()));

    ASSERT_GT(platStartDoc(dc, &info), 0); // ended with no page
    EXPECT_GT(platEndDoc(dc), 0);
    EXPECT_FALSE(platFileExists(path.c_str()));
    PlatPrintJobReport report;
    platGetLastPrintJob(&report);
    EXPECT_EQ(report.outcome, kPrintJobFinished);
    EXPECT_EQ(report.pagesWritten, 0);
    platDeletePrinterDc(dc);
}

TEST(PrintPdf, RenderedPageShowsTheDrawingAtThePrintableCorner)
{
    std::string pdftoppm = findOnPath("pdftoppm");
    if (pdftoppm.empty())
        GTEST_SKIP() << "pdftoppm is not installed";
    printPdf("render.pdf", 1, smallPrinter());
    std::string prefix = homePath("render");
    std::string command = "'" + pdftoppm + "' -png -r 100 -f 1 -l 1 -singlefile '" +
                          homePath("render.pdf") + "' '" + prefix + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    PlatImage page;
    ASSERT_TRUE(platReadImagePng((prefix + ".png").c_str(), &page));
    EXPECT_NEAR(page.width, 827, 1);
    EXPECT_NEAR(page.height, 1169, 1);
    // The line on printable row 40 from x 20 lies 17 pixels further in on the paper.
    EXPECT_GT(countDark(page, 17 + 25, 17 + 39, 17 + 295, 17 + 42), 200);
    EXPECT_EQ(countDark(page, 0, 0, page.width, 17 + 30), 0);
    EXPECT_GT(countDark(page, 17 + 30, 17 + 80, 17 + 200, 17 + 100), 40);
    platFreeImage(&page);
}

} // namespace
