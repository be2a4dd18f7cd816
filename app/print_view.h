// Printing and page set-up: File > "Page Setup..." and File > "&Print" print what the
// user sees. The main view's picture is redrawn on the printer at its resolution (or the
// view buffer is stretched onto the page for the pictures kept as images), one page per
// command. Called by the File menus through the document routine slots.
#pragma once

#include <cstdint>

#include "platform/common_dialogs.h"
#include "platform/types.h"

extern PlatPageSetupRecord gPageSetup; // the page set-up of the run: margins (1/1000 inch) and printer chosen
extern DcHandle gPrinterDc;            // the printer context of the job under way; 0 between jobs
extern int16_t gPrinterOffset[2];      // the printer's unprintable offsets (x, y), device pixels
extern uint8_t gPrintCancelled;        // the user cancelled the job under way
extern WindowHandle gPrintCancelDialog; // the modeless cancel dialog of the job; kNoWindow

// Start-up: an empty page set-up owned by the frame, margins 0 in thousandths of an inch.
void initPageSetup();
// File > Page Setup: the dialog starts from the default printer and the stored margins;
// what it returns is kept for the next print. Errors are reported after it.
bool pageSetupCommand();
// File > Print: the print dialog (with the page set-up's printer preselected), then one
// page of the current picture. False when the dialog was cancelled or failed.
bool printView();

// Printer pixels per screen pixel for a page of the printer context and the client area of
// `window`; sets the page mapping so that the picture starts 4 percent in from the
// printable corner, and records gPrinterOffset.
double computePrinterScale(DcHandle dc, WindowHandle window);
// The page rectangle inside the page set-up's margins (whole inches), device pixels.
PlatRect printTargetRect(DcHandle dc);
// The text the page set-up and print dialogs' error code shows; null for codes that show
// nothing (0 after a cancel, the dialogs' own codes).
const char* commonDialogErrorText(uint32_t code);

// Installs Print and Page Setup into the File menus' routine slots and registers the
// cancel dialog; called once at start-up.
void installPrintCommands();
