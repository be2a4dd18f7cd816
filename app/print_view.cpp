// Printing and page set-up of the main view: the print dialog, the job brackets that make
// the printer context the current drawing port with the view's zoom and pan enlarged by
// the printer scale, the page content by picture kind, the abort procedure with its
// modeless cancel dialog, and the page set-up whose choices the next print starts from.
//
// Design notes: a job lives inside one printView call. beginPrintJob changes the drawing
// port, gDrawRect, its clip, the pan and zoom and gPrinterScale; endPrintJob restores all
// but gPrinterScale, which keeps the last job's value (the markers read it). The frame is
// disabled while the page is drawn, so only the cancel dialog and paints react.
#include "app/print_view.h"

#include <cstring>

#include "core/defaults.h"
#include "core/view_codes.h"
#include "platform/button.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/message.h"
#include "platform/print.h"
#include "platform/window.h"
#include "shell/drawing_port.h"
#include "platform/static_control.h"
#include "platform/controls.h"
#include "platform/window_dc.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

PlatPageSetupRecord gPageSetup = {};       // filled by initPageSetup
DcHandle gPrinterDc = 0;                    // between jobs: none
int16_t gPrinterOffset[2] = {0, 0};         // recorded by computePrinterScale
uint8_t gPrintCancelled = 0;                // cleared at the start of every job
WindowHandle gPrintCancelDialog = kNoWindow; // open only while a page is drawn

const int32_t kPrintCancelDialog = 7301; // the modeless "PrintDlgBox": any command cancels

static const PlatDialogItem kPrintCancelItems[] = {
    {kClassStatic, 9999, "Printing", kSsLeft, 0, 0, 0, 0},
    {kClassButton, 2, "Cancel", kBsDefPushButton | kWsTabStop, 0, 0, 0, 0},
};
static const PlatDialogTemplate kPrintCancelTemplate = {
    kPrintCancelDialog, kWsPopup | kWsCaption | kWsVisible | kDsModalFrame, "Print", "Arial", 8, 0, 0,
    kPrintCancelItems, (int)(sizeof kPrintCancelItems / sizeof kPrintCancelItems[0])};

// ==== Page set-up ==============================================================================

void initPageSetup()
{
    std::memset(&gPageSetup, 0, sizeof gPageSetup);
    gPageSetup.structSize = sizeof gPageSetup;
    gPageSetup.owner = gFrameWindow;
    gPageSetup.flags = kPsdInThousandthsOfInches | kPsdMargins;
}

const char* commonDialogErrorText(uint32_t code)
{
    static const char* const kTexts[12] = {
        nullptr,
        "lStructSize member of a PAGESETUPDLG struct is invalid.",
        "Failure during initialization.",
        "No template",
        "The PSD_ENLBETEMPLATE flag was specified without providing an instance handle.",
        "A specified string could not be loaded.",
        "A specified resource could not be found.",
        "A specified resource could not be loaded.",
        "A specified resource could not be locked.",
        "Unable to allocate memory for internal structure.",
        "Unable to lock the memory associate with handle.",
        "No hook",
    };
    return code >= 1 && code <= 11 ? kTexts[code] : nullptr;
}

// Shows the notice of the last common dialog error; returns the code.
static uint32_t reportCommonDialogError()
{
    uint32_t code = platCommDlgExtendedError();
    if (const char* text = commonDialogErrorText(code))
        showNotice(text);
    return code;
}

bool pageSetupCommand()
{
    // The device choice is made afresh every time; the margins persist for the run.
    gPageSetup.structSize = sizeof gPageSetup;
    gPageSetup.owner = gFrameWindow;
    gPageSetup.hasPrinter = 0;
    gPageSetup.flags = kPsdInThousandthsOfInches | kPsdMargins;
    bool chosen = platPageSetupDialog(&gPageSetup);
    reportCommonDialogError();
    return chosen;
}

// ==== Scale and page ===========================================================================

double computePrinterScale(DcHandle dc, WindowHandle window)
{
    int32_t width = platGetDeviceCaps(dc, kCapsPhysicalWidth);
    int32_t height = platGetDeviceCaps(dc, kCapsPhysicalHeight);
    gPrinterOffset[0] = (int16_t)platGetDeviceCaps(dc, kCapsPhysicalOffsetX);
    gPrinterOffset[1] = (int16_t)platGetDeviceCaps(dc, kCapsPhysicalOffsetY);
    platSetMapMode(dc, kMapText);
    platSetWindowExt(dc, width, height, nullptr);
    platSetViewportExt(dc, width, height, nullptr);
    platSetWindowOrg(dc, (int32_t)(-0.04 * width), (int32_t)(-0.04 * height), nullptr);
    int32_t usableWidth = (int32_t)(0.92 * width), usableHeight = (int32_t)(0.92 * height);
    PlatRect client = {0, 0, 1, 1};
    platGetClientRect(window, &client);
    int32_t w = client.right - client.left, h = client.bottom - client.top;
    if (w < 1) w = 1;
    if (h < 1) h = 1;
    double sx = (double)usableWidth / w, sy = (double)usableHeight / h;
    return sx < sy ? sx : sy;
}

PlatRect printTargetRect(DcHandle dc)
{
    int32_t dpiX = platGetDeviceCaps(dc, kCapsLogPixelsX), dpiY = platGetDeviceCaps(dc, kCapsLogPixelsY);
    int32_t offsetX = platGetDeviceCaps(dc, kCapsPhysicalOffsetX), offsetY = platGetDeviceCaps(dc, kCapsPhysicalOffsetY);
    // Margins count in whole inches: fractions of an inch are dropped.
    PlatRect inches = {gPageSetup.margins.left / 1000, gPageSetup.margins.top / 1000,
                       gPageSetup.margins.right / 1000, gPageSetup.margins.bottom / 1000};
    PlatRect rect;
    rect.left = inches.left * dpiX - offsetX;
    rect.top = inches.top * dpiY - offsetY;
    rect.right = platGetDeviceCaps(dc, kCapsHorzRes) - inches.right * dpiX - offsetX;
    rect.bottom = platGetDeviceCaps(dc, kCapsVertRes) - inches.bottom * dpiY - offsetY;
    return rect;
}

// ==== The job brackets =========================================================================

// What a job changes and puts back.
struct PrintJobState {
    WindowHandle portWindow; // the current drawing port's window
    DcHandle portDc;         // and its context
    GdiHandle clip;          // its clip region
    PlatRect drawRect;       // gDrawRect
    double pan[2];           // the view's pan offset
    double zoom;             // gZoomScale2d
};

static PrintJobState sJob = {};

// Enlarges the view by the scale about the projected rotation centre, so the page shows what
// the window shows, s times larger, and shifts it by the printer's offsets. The rotation
// centre is the one the window's picture was drawn with: taken afresh from the model's
// extents it may differ, and the page would then show the model moved.
static void scaleViewForPrinting(double scale)
{
    sJob.pan[0] = gPanOffsetSlot[0];
    sJob.pan[1] = gPanOffsetSlot[1];
    sJob.zoom = gZoomScale2d;
    int32_t centre[2] = {0, 0};
    projectPointToWindow(gViewCentre, centre);
    gPanOffsetSlot[0] += centre[0] * (scale - 1.0);
    gPanOffsetSlot[1] += centre[1] * (scale - 1.0);
    gZoomScale2d *= scale;
    applyZoom2dToViewMatrix();
    gPanOffsetSlot[0] += gPrinterOffset[0];
    gPanOffsetSlot[1] += gPrinterOffset[1];
    setGlPixelOrtho();
}

static void restoreViewAfterPrinting()
{
    gPanOffsetSlot[0] = sJob.pan[0];
    gPanOffsetSlot[1] = sJob.pan[1];
    gZoomScale2d = sJob.zoom;
    applyZoom2dToViewMatrix();
    setGlPixelOrtho();
}

// Starts the document and its page on gPrinterDc and makes the printer the drawing port;
// false when the printer refused the document or the page.
static bool beginPrintJob()
{
    getPortWindow(&sJob.portWindow);
    sJob.portDc = gPortDC;
    sJob.clip = savePortClip();
    sJob.drawRect = gDrawRect;
    gPrinterScale = computePrinterScale(gPrinterDc, gFrameWindow);
    gDrawRect = printTargetRect(gPrinterDc);
    PlatDocInfo info = {"", nullptr};
    if (platStartDoc(gPrinterDc, &info) <= 0 || platStartPage(gPrinterDc) <= 0)
        return false;
    gPortDC = gPrinterDc;
    scaleViewForPrinting(gPrinterScale);
    clipPortToRect(gDrawRect);
    setPortCopyMode();
    return true;
}

static void endPrintJob(bool started)
{
    if (started) {
        platEndPage(gPrinterDc);
        platEndDoc(gPrinterDc);
        restoreViewAfterPrinting();
    }
    gPortDC = sJob.portDc;
    gPortWindow = sJob.portWindow;
    gDrawRect = sJob.drawRect;
    restorePortClip(sJob.clip);
    setPortCopyMode();
}

// The view buffer stretched onto the page, printer-scale times its size.
static void printViewBuffer()
{
    if (gMainViewBuffer.memoryDc == 0)
        return;
    PlatRect area = getWindowDrawArea(gMainViewBuffer.window);
    int32_t width = area.right - area.left, height = area.bottom - area.top;
    platStretchBlt(gPrinterDc, 0, 0, (int32_t)(width * gPrinterScale), (int32_t)(height * gPrinterScale),
                   gMainViewBuffer.memoryDc, 0, 0, width, height, kRopSrcCopy);
}

// The page content: pictures kept as images print from the view buffer, the others are
// drawn again on the printer (the line pictures the program has through the wireframe).
static void printCurrentView()
{
    int16_t savedTarget = gDrawTarget;
    gDrawTarget = kDrawTargetPrinter;
    bool started = beginPrintJob();
    if (started) {
        switch (gPictureKind) {
        case kPictureShaded: case kPictureTransparent: case kPictureContour: case 5:
        case kPictureIsoSurface: case kPictureSurfacePlot: case kPictureVector: case kPicturePaletteShaded:
            printViewBuffer();
            break;
        default: {
            int16_t kind = gPictureKind;
            drawModelWireframe();
            gPictureKind = kind;
            break;
        }
        }
    }
    endPrintJob(started);
    gDrawTarget = savedTarget;
}

// ==== Cancel dialog and abort procedure ========================================================

static intptr_t printCancelDialogProc(WindowHandle dialog, uint32_t message, uintptr_t, intptr_t)
{
    if (message == kMsgInitDialog) {
        setDialogTitleLineFont(dialog);
        return 1;
    }
    if (message == kMsgCommand) {
        gPrintCancelled = 1;
        platEnableWindow(platGetParent(dialog), 1);
        platDestroyWindow(dialog);
        gPrintCancelDialog = kNoWindow;
        return 1;
    }
    return 0;
}

// Takes the waiting messages while the page is written (the cancel dialog gets its own);
// false once the user cancelled.
static bool printAbortProc(DcHandle, int)
{
    PlatMessage message;
    while (!gPrintCancelled && platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove)) {
        if (gPrintCancelDialog != kNoWindow && platIsDialogMessage(gPrintCancelDialog, &message))
            continue;
        platTranslateMessage(&message);
        platDispatchMessage(&message);
    }
    return !gPrintCancelled;
}

bool printView()
{
    PlatPrintDialogRecord record;
    std::memset(&record, 0, sizeof record);
    record.structSize = sizeof record;
    record.owner = gFrameWindow;
    record.flags = kPdReturnDc | kPdCollate;
    record.fromPage = record.toPage = record.minPage = record.maxPage = record.copies = 1;
    record.hasPrinter = gPageSetup.hasPrinter; // the printer and paper of Page Setup
    record.printer = gPageSetup.printer;
    if (!platPrintDialog(&record)) {
        reportCommonDialogError();
        return false;
    }
    gPrinterDc = record.dc;
    platSetMapMode(gPrinterDc, kMapIsotropic);
    platEnableWindow(gFrameWindow, 0);
    gPrintCancelled = 0;
    gPrintCancelDialog = platCreateDialog(kPrintCancelDialog, gFrameWindow, printCancelDialogProc, 0);
    platSetAbortProc(gPrinterDc, printAbortProc);
    printCurrentView();
    platEnableWindow(gFrameWindow, 1);
    if (gPrintCancelDialog != kNoWindow) {
        platDestroyWindow(gPrintCancelDialog);
        gPrintCancelDialog = kNoWindow;
    }
    platDeletePrinterDc(gPrinterDc);
    gPrinterDc = 0;
    return true;
}

void installPrintCommands()
{
    platRegisterDialogTemplate(&kPrintCancelTemplate);
    initPageSetup();
    setDocumentRoutine(kPageSetupCommand, pageSetupCommand);
    setDocumentRoutine(kPrintView, printView);
}
