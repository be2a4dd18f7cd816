// Printer records, printer contexts and their capabilities, page images written as PNG
// pages, the order of the document calls and the abort procedure.
#include "test_print_support.h"

#include "platform/image.h"

#include <cstring>
#include <vector>

namespace {

// Starts a document in `folder` (under the home) on a fresh small-printer context.
DcHandle startSmallJob(const char* folder, PlatPrinter printer = smallPrinter())
{
    DcHandle dc = platCreatePrinterDc(&printer);
    std::string out = homePath(folder);
    PlatDocInfo info = {"", out.c_str()};
    EXPECT_GT(platStartDoc(dc, &info), 0);
    return dc;
}

bool readPage(const char* folder, int number, PlatImage* image)
{
    char name[64];
    std::snprintf(name, sizeof(name), "%s/page-%03d.png", folder, number);
    return platReadImagePng(homePath(name).c_str(), image);
}

TEST(PrintCaps, DefaultAndCustomPrintersAnswerTheirPage)
{
    PlatPrinter landscape = smallPrinter();
    landscape.paperWidth = 850; // US letter at 100 dpi, margins 25 across and 30 down
    landscape.paperHeight = 1100;
    landscape.offsetX = 25;
    landscape.offsetY = 30;
    landscape.orientation = kPrintLandscape;
    struct Case {
        const PlatPrinter* printer; // null: the current (built-in) printer
        int32_t horz, vert, physW, physH, offX, offY, dpi;
    } cases[] = {
        {nullptr, 4760, 6816, 4960, 7016, 100, 100, 600},
        {&landscape, 1040, 800, 1100, 850, 30, 25, 100},
    };
    for (const Case& c : cases) {
        DcHandle dc = platCreatePrinterDc(c.printer);
        ASSERT_NE(dc, 0u);
        EXPECT_TRUE(platIsPrinterDc(dc));
        EXPECT_EQ(platGetDeviceCaps(dc, kCapsHorzRes), c.horz);
        EXPECT_EQ(platGetDeviceCaps(dc, kCapsVertRes), c.vert);
        EXPECT_EQ(platGetDeviceCaps(dc, kCapsPhysicalWidth), c.physW);
        EXPECT_EQ(platGetDeviceCaps(dc, kCapsPhysicalHeight), c.physH);
        EXPECT_EQ(platGetDeviceCaps(dc, kCapsPhysicalOffsetX), c.offX);
        EXPECT_EQ(platGetDeviceCaps(dc, kCapsPhysicalOffsetY), c.offY);
        EXPECT_EQ(platGetDeviceCaps(dc, kCapsLogPixelsX), c.dpi);
        EXPECT_EQ(platGetDeviceCaps(dc, kCapsLogPixelsY), c.dpi);
        EXPECT_EQ(platGetDeviceCaps(dc, kCapsBitsPixel), 32);
        EXPECT_EQ(platGetDeviceCaps(dc, kCapsPlanes), 1);
        EXPECT_EQ(platGetDeviceCaps(dc, kCapsTechnology), kTechnologyRasterPrinter);
        EXPECT_TRUE(platDeletePrinterDc(dc));
        EXPECT_FALSE(platIsDc(dc));
    }
    PlatPrinter current;
    platGetPrinter(&current);
    EXPECT_STREQ(current.name, "A4 600 dpi");
}

TEST(PrintCaps, SetPrinterChangesNewContextsAndRefusesUnusableRecords)
{
    PlatPrinter small = smallPrinter();
    small.copies = 3;
    ASSERT_TRUE(platSetPrinter(&small));
    DcHandle dc = platCreatePrinterDc(nullptr);
    EXPECT_EQ(platGetDeviceCaps(dc, kCapsHorzRes), 827 - 34);
    PlatPrinter of;
    ASSERT_TRUE(platGetPrinterOfDc(dc, &of));
    EXPECT_STREQ(of.name, "A4 100 dpi");
    EXPECT_EQ(of.copies, 3);
    platDeletePrinterDc(dc);

    struct Bad {
        const char* what;
        void (*spoil)(PlatPrinter*);
    } bad[] = {
        {"zero width", [](PlatPrinter* p) { p->paperWidth = 0; }},
        {"negative height", [](PlatPrinter* p) { p->paperHeight = -5; }},
        {"zero dpi", [](PlatPrinter* p) { p->dpi = 0; }},
        {"margins eat the page", [](PlatPrinter* p) { p->offsetX = (p->paperWidth + 1) / 2; }},
        {"negative margin", [](PlatPrinter* p) { p->offsetY = -1; }},
        {"no copies", [](PlatPrinter* p) { p->copies = 0; }},
        {"bad orientation", [](PlatPrinter* p) { p->orientation = 7; }},
        {"beyond the image limit", [](PlatPrinter* p) { p->paperWidth = 40000; }},
    };
    for (const Bad& b : bad) {
        PlatPrinter p = smallPrinter();
        b.spoil(&p);
        EXPECT_FALSE(platSetPrinter(&p)) << b.what;
        EXPECT_EQ(platCreatePrinterDc(&p), 0u) << b.what;
        PlatDeviceCaps caps;
        EXPECT_FALSE(platGetPrinterCaps(&p, &caps)) << b.what;
    }
    platGetPrinter(&of);
    EXPECT_EQ(of.copies, 3); // the refused records changed nothing
    EXPECT_TRUE(platSetPrinter(nullptr));
    platGetPrinter(&of);
    EXPECT_STREQ(of.name, "A4 600 dpi");
}

TEST(PrintCaps, MappingOfThePrintCommandOnTheDefaultPage)
{
    // The print command's set-up on an A4 600 dpi page: the picture starts 4 percent of
    // the page in (198, 280), and an isotropic mapping keeps one scale both ways.
    DcHandle dc = platCreatePrinterDc(nullptr);
    int32_t w = platGetDeviceCaps(dc, kCapsPhysicalWidth), h = platGetDeviceCaps(dc, kCapsPhysicalHeight);
    platSetMapMode(dc, kMapIsotropic);
    platSetMapMode(dc, kMapText);
    platSetWindowExt(dc, w, h, nullptr);
    platSetViewportExt(dc, w, h, nullptr);
    platSetWindowOrg(dc, int32_t(-0.04 * w), int32_t(-0.04 * h), nullptr);
    PlatPoint corner = {0, 0};
    ASSERT_TRUE(platLogicalToDevice(dc, &corner, 1));
    EXPECT_EQ(corner.x, 198);
    EXPECT_EQ(corner.y, 280);
    platSetWindowOrg(dc, 0, 0, nullptr);
    platSetMapMode(dc, kMapIsotropic);
    platSetWindowExt(dc, 1000, 600, nullptr);
    platSetViewportExt(dc, 4563, 6454, nullptr);
    PlatPoint far = {1000, 600};
    ASSERT_TRUE(platLogicalToDevice(dc, &far, 1));
    EXPECT_EQ(far.x, 4563);
    EXPECT_NEAR(far.y, 2738, 1);
    platDeletePrinterDc(dc);
}

TEST(PrintPages, PageOfLinesAndTextWrittenAsPng)
{
    PlatPrinter printer = smallPrinter();
    ASSERT_TRUE(platSetPrinter(&printer));
    DcHandle dc = platCreatePrinterDc(nullptr);
    PlatDocInfo info = {"", nullptr}; // no output named: the print output folder
    int job = platStartDoc(dc, &info);
    ASSERT_GT(job, 0);
    ASSERT_GT(platStartPage(dc), 0);
    drawTestPage(dc);
    EXPECT_EQ(platGetPixel(dc, 100, 40), platRgb(0, 0, 0));
    ASSERT_GT(platEndPage(dc), 0);
    ASSERT_GT(platEndDoc(dc), 0);
    platDeletePrinterDc(dc);

    char folder[1024];
    ASSERT_TRUE(platGetPrintOutputFolder(folder, sizeof(folder)));
    EXPECT_EQ(std::string(folder), homePath("print"));
    PlatPrintJobReport report;
    ASSERT_TRUE(platGetLastPrintJob(&report));
    EXPECT_EQ(report.jobId, job);
    EXPECT_EQ(report.outcome, kPrintJobFinished);
    EXPECT_FALSE(report.pdf);
    EXPECT_EQ(report.pagesWritten, 1);
    EXPECT_STREQ(report.output, folder);

    PlatImage page;
    ASSERT_TRUE(readPage("print", 1, &page));
    EXPECT_EQ(page.width, 827 - 34); // the printable area at 100 dpi
    EXPECT_EQ(page.height, 1169 - 34);
    EXPECT_EQ(countDark(page, 20, 40, 300, 41), 280); // the whole line, end point excluded
    EXPECT_EQ(countDark(page, 0, 39, 400, 40), 0);
    EXPECT_EQ(countDark(page, 300, 40, 400, 41), 0);
    EXPECT_GT(countDark(page, 30, 80, 200, 100), 60); // the text's glyphs
    EXPECT_EQ(countDark(page, 0, 100, page.width, page.height), 0); // the rest is white
    platFreeImage(&page);
    EXPECT_FALSE(readPage("print", 2, &page));
}

TEST(PrintPages, EachPageStartsWhiteAndContextStatePersists)
{
    PlatPrinter printer = smallPrinter();
    printer.copies = 2; // every page twice
    DcHandle dc = startSmallJob("two", printer);
    // Set before the first page, as the print command does: a window origin that starts
    // the picture 4 percent in, and a red pen.
    platSetMapMode(dc, kMapText);
    platSetWindowOrg(dc, -30, -40, nullptr);
    GdiHandle red = platCreatePen(kPenSolid, 3, platRgb(255, 0, 0));
    platSelectObject(dc, red);
    ASSERT_GT(platStartPage(dc), 0);
    platMoveTo(dc, 0, 0, nullptr);
    platLineTo(dc, 100, 0);
    ASSERT_GT(platEndPage(dc), 0);
    ASSERT_GT(platStartPage(dc), 0);
    platRectangle(dc, 200, 200, 260, 240);
    ASSERT_GT(platEndPage(dc), 0);
    ASSERT_GT(platEndDoc(dc), 0);
    platDeletePrinterDc(dc);
    platDeleteObject(red);

    PlatImage pages[4];
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(readPage("two", i + 1, &pages[i])) << i;
    const PlatImage& first = pages[0];
    const PlatImage& second = pages[2];
    EXPECT_EQ(first.pixels[40 * first.stride + 80], 0xFF0000u); // line moved by the origin
    EXPECT_EQ(first.pixels[40 * first.stride + 20], 0xFFFFFFu);
    EXPECT_EQ(second.pixels[40 * second.stride + 80], 0xFFFFFFu); // a fresh page
    EXPECT_EQ(second.pixels[240 * second.stride + 230], 0xFF0000u); // rectangle top edge
    for (int i = 0; i < 2; ++i) // copies are identical
        EXPECT_EQ(0, std::memcmp(pages[2 * i].pixels, pages[2 * i + 1].pixels,
                                 size_t(first.stride) * first.height * 4)) << i;
    PlatImage none;
    EXPECT_FALSE(readPage("two", 5, &none));
    PlatPrintJobReport report;
    platGetLastPrintJob(&report);
    EXPECT_EQ(report.pagesWritten, 4);
    for (PlatImage& p : pages)
        platFreeImage(&p);
}

TEST(PrintOrder, InvalidHandlesAndCallsOutOfOrderAreRefused)
{
    PlatImage image;
    platAllocImage(&image, 8, 8);
    DcHandle plain = platCreateImageDc(&image, nullptr);
    DcHandle gone = platCreatePrinterDc(nullptr);
    platDeletePrinterDc(gone);
    std::string orderFolder = homePath("order");
    PlatDocInfo info = {"x", orderFolder.c_str()};
    for (DcHandle bad : {DcHandle(0), plain, gone, DcHandle(0x12345)}) {
        EXPECT_EQ(platStartDoc(bad, &info), kPrintError);
        EXPECT_EQ(platStartPage(bad), kPrintError);
        EXPECT_EQ(platEndPage(bad), kPrintError);
        EXPECT_EQ(platEndDoc(bad), kPrintError);
        EXPECT_EQ(platAbortDoc(bad), kPrintError);
        EXPECT_EQ(platSetAbortProc(bad, nullptr), kPrintError);
        EXPECT_FALSE(platIsPrinterDc(bad));
        EXPECT_FALSE(platDeletePrinterDc(bad));
    }
    platDeleteDc(plain);
    platFreeImage(&image);

    std::string folder = homePath("order");
    PlatDocInfo doc = {"", folder.c_str()};
    PlatPrinter small = smallPrinter();
    DcHandle dc = platCreatePrinterDc(&small);
    EXPECT_EQ(platStartPage(dc), kPrintError); // no document
    EXPECT_EQ(platEndPage(dc), kPrintError);
    EXPECT_EQ(platEndDoc(dc), kPrintError);
    EXPECT_EQ(platAbortDoc(dc), kPrintError);
    platLineTo(dc, 10, 10); // between pages drawing reaches nothing
    EXPECT_EQ(platGetPixel(dc, 5, 5), kColourInvalid);
    ASSERT_GT(platStartDoc(dc, &doc), 0);
    EXPECT_EQ(platStartDoc(dc, &doc), kPrintError); // one document at a time
    EXPECT_EQ(platEndPage(dc), kPrintError);        // end page without start page
    ASSERT_GT(platStartPage(dc), 0);
    EXPECT_EQ(platStartPage(dc), kPrintError);      // a page is already open
    drawTestPage(dc);
    EXPECT_GT(platEndDoc(dc), 0);                   // ends the open page first
    EXPECT_EQ(platEndDoc(dc), kPrintError);
    PlatPrintJobReport report;
    platGetLastPrintJob(&report);
    EXPECT_EQ(report.pagesWritten, 1);
    EXPECT_EQ(report.outcome, kPrintJobFinished);

    // Output that cannot be made fails the start of the document.
    std::string missing = homePath("no/such/folder");
    PlatDocInfo nowhere = {"", missing.c_str()};
    EXPECT_EQ(platStartDoc(dc, &nowhere), kPrintError);
    std::string pdf = homePath("no/such/out.pdf");
    PlatDocInfo nowherePdf = {"", pdf.c_str()};
    EXPECT_EQ(platStartDoc(dc, &nowherePdf), kPrintError);
    EXPECT_GT(platStartDoc(dc, &doc), 0); // and the context is still usable
    EXPECT_EQ(platAbortDoc(dc), 1);
    platGetLastPrintJob(&report);
    EXPECT_EQ(report.outcome, kPrintJobCancelled);
    platDeletePrinterDc(dc);
}

TEST(PrintOrder, ContextDeletedWithAnOpenPageIsCleanedUp)
{
    DcHandle dc = startSmallJob("deleted");
    ASSERT_GT(platStartPage(dc), 0);
    drawTestPage(dc);
    EXPECT_TRUE(platDeleteDc(dc)); // the program deletes it as any context
    EXPECT_FALSE(platIsPrinterDc(dc));
    PlatPrintJobReport report;
    platGetLastPrintJob(&report);
    EXPECT_EQ(report.outcome, kPrintJobCancelled);
    EXPECT_EQ(report.pagesWritten, 0);
    for (int i = 0; i < 20; ++i) { // the slots are free again
        DcHandle again = platCreatePrinterDc(nullptr);
        ASSERT_NE(again, 0u) << i;
        platDeleteDc(again);
    }
}

// ----- the abort procedure -----

struct AbortLog {
    int calls = 0;            // times the procedure was asked
    int cancelAtCall = 0;     // call that answers false (0: never)
    std::vector<int> status;  // statuses it was given
    DcHandle dc = 0;          // context it was given
};
AbortLog gAbort;

bool countingAbortProc(DcHandle dc, int status)
{
    gAbort.calls++;
    gAbort.dc = dc;
    gAbort.status.push_back(status);
    return gAbort.calls != gAbort.cancelAtCall;
}

TEST(PrintAbort, FalseFromTheAbortProcedureStopsTheJob)
{
    gAbort = AbortLog();
    gAbort.cancelAtCall = 2;
    DcHandle dc = startSmallJob("abort");
    ASSERT_EQ(platSetAbortProc(dc, countingAbortProc), 1);
    ASSERT_GT(platStartPage(dc), 0);
    drawTestPage(dc);
    EXPECT_GT(platEndPage(dc), 0);
    ASSERT_GT(platStartPage(dc), 0);
    drawTestPage(dc);
    EXPECT_EQ(platEndPage(dc), kPrintAppAbort); // cancelled while this page ended
    EXPECT_EQ(platStartPage(dc), kPrintAppAbort);
    EXPECT_EQ(platEndPage(dc), kPrintAppAbort);
    EXPECT_EQ(platEndDoc(dc), kPrintAppAbort);
    EXPECT_EQ(gAbort.calls, 2);
    EXPECT_EQ(gAbort.dc, dc);
    EXPECT_EQ(gAbort.status, (std::vector<int>{0, 0}));

    PlatImage page;
    EXPECT_TRUE(readPage("abort", 1, &page)); // delivered before the cancel
    platFreeImage(&page);
    EXPECT_FALSE(readPage("abort", 2, &page));
    PlatPrintJobReport report;
    platGetLastPrintJob(&report);
    EXPECT_EQ(report.outcome, kPrintJobCancelled);
    EXPECT_EQ(report.pagesWritten, 1);

    // A new document on the same context runs again; removing the procedure works.
    std::string againFolder = homePath("again");
    PlatDocInfo doc = {"", againFolder.c_str()};
    ASSERT_GT(platStartDoc(dc, &doc), 0);
    platSetAbortProc(dc, nullptr);
    ASSERT_GT(platStartPage(dc), 0);
    EXPECT_GT(platEndPage(dc), 0);
    EXPECT_GT(platEndDoc(dc), 0);
    EXPECT_EQ(gAbort.calls, 2);
    platDeletePrinterDc(dc);
}

std::string gDiskFolder;   // folder the out-of-disk procedure may make again
bool gMakeRoomOnRetry = false; // the procedure restores the folder before answering

bool diskAbortProc(DcHandle dc, int status)
{
    countingAbortProc(dc, status);
    if (status == kPrintOutOfDisk && gMakeRoomOnRetry)
        platCreateFolder(gDiskFolder.c_str());
    return true;
}

TEST(PrintAbort, PageThatCannotBeWrittenAsksAgainAndFailsTheJob)
{
    for (bool makeRoom : {false, true}) {
        gAbort = AbortLog();
        gMakeRoomOnRetry = makeRoom;
        gDiskFolder = homePath(makeRoom ? "disk-retry" : "disk-full");
        DcHandle dc = startSmallJob(makeRoom ? "disk-retry" : "disk-full");
        platSetAbortProc(dc, diskAbortProc);
        ASSERT_TRUE(platRemoveFolder(gDiskFolder.c_str())); // the output vanishes
        ASSERT_GT(platStartPage(dc), 0);
        PlatPrintJobReport report;
        if (makeRoom) {
            EXPECT_GT(platEndPage(dc), 0); // the retry after the procedure found room
            EXPECT_GT(platEndDoc(dc), 0);
            platGetLastPrintJob(&report);
            EXPECT_EQ(report.outcome, kPrintJobFinished);
            EXPECT_EQ(report.pagesWritten, 1);
        } else {
            EXPECT_EQ(platEndPage(dc), kPrintOutOfDisk);
            EXPECT_EQ(platEndDoc(dc), kPrintError);
            platGetLastPrintJob(&report);
            EXPECT_EQ(report.outcome, kPrintJobFailed);
            EXPECT_EQ(report.pagesWritten, 0);
        }
        EXPECT_EQ(gAbort.status, (std::vector<int>{0, kPrintOutOfDisk})) << makeRoom;
        platDeletePrinterDc(dc);
    }
}

} // namespace
