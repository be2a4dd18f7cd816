// Common dialogs: open and save file, colour chooser, print and page set-up, with the
// extended error code of the last one. Each runs as a modal step answered by the user on
// screen (through the presenter the on-screen back-end installs) or, headless, by a test
// handler giving an answer record; both paths have the same side effects (the record
// filled, the current folder moved, a printer context made). Called by the shell's file
// dialogs, the property colour swatches, printing and page set-up.
#pragma once

#include <cstdint>

#include "platform/gdi.h"
#include "platform/modal.h"
#include "platform/print.h"
#include "platform/types.h"

// Dialog kinds: the id of the modal step, keying the test handlers (kModalCommonDialog).
const int kCommonDialogOpenFile = 1;
const int kCommonDialogSaveFile = 2;
const int kCommonDialogColour = 3;
const int kCommonDialogPrint = 4;
const int kCommonDialogPageSetup = 5;

const int kFileDialogPathMax = 260;   // the path and title buffers the program gives

// ---- Extended error codes (platCommDlgExtendedError) ----
const uint32_t kCderrStructSize = 0x0001;     // the record's size field is wrong
const uint32_t kCderrInitialization = 0x0002; // the dialog could not be set up
const uint32_t kCderrMemAllocFailure = 0x0009;
const uint32_t kFnerrSubclassFailure = 0x3001;
const uint32_t kFnerrInvalidFilename = 0x3002; // the name chosen is no valid file name
const uint32_t kFnerrBufferTooSmall = 0x3003;  // the path does not fit the record's buffer
const uint32_t kPderrNoDefaultPrinter = 0x1008;
// Code of the last dialog: 0 after success or when the user cancelled.
uint32_t platCommDlgExtendedError();

// ---- Open and save ----
// Flags (kOfn*).
const uint32_t kOfnReadOnly = 0x00000001;
const uint32_t kOfnOverwritePrompt = 0x00000002; // ask before replacing an existing file
const uint32_t kOfnHideReadOnly = 0x00000004;
const uint32_t kOfnNoChangeDir = 0x00000008;     // keep the current folder
const uint32_t kOfnPathMustExist = 0x00000800;   // the folder must exist
const uint32_t kOfnFileMustExist = 0x00001000;   // the file must exist (open)

// The program's file record. Paths are the layer's paths (see platform/files.h).
struct PlatFileDialogRecord {
    uint32_t structSize;          // sizeof(PlatFileDialogRecord)
    WindowHandle owner;           // disabled while the dialog runs, may be kNoWindow
    const char* filter;           // "description\0pattern\0" pairs ended by "\0"; may be null
    uint32_t filterIndex;         // 1-based pair shown first; the pair chosen afterwards
    char* file;                   // in: the name proposed; out: the full path chosen
    uint32_t fileCapacity;        // bytes of `file`
    char* fileTitle;              // out: the name without its folder; may be null
    uint32_t fileTitleCapacity;   // bytes of `fileTitle`
    const char* initialFolder;    // folder shown first; null: the current folder
    const char* title;            // caption; null: "Open" or "Save As"
    uint32_t flags;               // kOfn*
    uint16_t fileOffset;          // out: offset of the name in `file`
    uint16_t fileExtension;       // out: offset of the extension (after the dot), or of the
                                  // terminating zero when the name has none
    const char* defaultExtension; // appended (with a dot) to a name typed without one
};
// True when a file was chosen (the record filled and, unless kOfnNoChangeDir, the
// current folder made the file's folder); false on cancel (error 0) or failure.
bool platGetOpenFileName(PlatFileDialogRecord* record);
bool platGetSaveFileName(PlatFileDialogRecord* record);

// ---- Colour ----
const uint32_t kCcRgbInit = 0x0001;   // start from `colour`
const uint32_t kCcFullOpen = 0x0002;  // show the custom colour part at once
const int kCustomColourCount = 16;

struct PlatColourDialogRecord {
    uint32_t structSize;        // sizeof(PlatColourDialogRecord)
    WindowHandle owner;         // disabled while the dialog runs
    PlatColour colour;          // in (with kCcRgbInit): preselected; out: chosen
    PlatColour* customColours;  // 16 custom colours, read and updated by the dialog
    uint32_t flags;             // kCc*
};
bool platChooseColour(PlatColourDialogRecord* record);

// ---- Print ----
const uint32_t kPdAllPages = 0x0000;
const uint32_t kPdCollate = 0x0010;
const uint32_t kPdReturnDc = 0x0100;      // make a printer context for the chosen printer
const uint32_t kPdReturnDefault = 0x0400; // no dialog: the default printer

struct PlatPrintDialogRecord {
    uint32_t structSize;   // sizeof(PlatPrintDialogRecord)
    WindowHandle owner;    // disabled while the dialog runs
    uint32_t flags;        // kPd*
    DcHandle dc;           // out with kPdReturnDc: the printer context (the caller deletes it)
    int hasPrinter;        // in: `printer` is preselected (from page set-up); out: set
    PlatPrinter printer;   // the printer and paper chosen
    uint16_t fromPage;     // page range and copies, in and out
    uint16_t toPage;
    uint16_t minPage;
    uint16_t maxPage;
    uint16_t copies;
};
bool platPrintDialog(PlatPrintDialogRecord* record);

// ---- Page set-up ----
const uint32_t kPsdMargins = 0x0002;                 // start from `margins`
const uint32_t kPsdInThousandthsOfInches = 0x0004;   // margins and paper in 1/1000 inch
const uint32_t kPsdInHundredthsOfMillimetres = 0x0008; // ... or in 1/100 mm
const uint32_t kPsdReturnDefault = 0x0400;           // no dialog: the default printer

struct PlatPageSetupRecord {
    uint32_t structSize;   // sizeof(PlatPageSetupRecord)
    WindowHandle owner;    // disabled while the dialog runs
    uint32_t flags;        // kPsd*
    int hasPrinter;        // in: `printer` is preselected; out: set
    PlatPrinter printer;   // the printer and paper chosen
    PlatPoint paperSize;   // out: paper width and height in the record's units
    PlatRect margins;      // left, top, right, bottom in the record's units
};
bool platPageSetupDialog(PlatPageSetupRecord* record);

// ---- Answers (the seam between the dialogs and whoever answers them) ----
// What a user chose in a dialog. Fields that do not concern the kind are ignored.
struct PlatCommonDialogAnswer {
    int cancel;                    // the user cancelled
    uint32_t error;                // the dialog failed with this code instead (non-zero)
    char path[kFileDialogPathMax]; // file: the name typed or picked (relative to the folder
                                   // shown, or absolute)
    uint32_t filterIndex;          // file: the pair chosen (0: keep the record's)
    int hasColour;                 // colour: `colour` was picked (else the start colour)
    PlatColour colour;             // colour: chosen
    int hasCustomColours;          // colour: the custom colours were edited
    PlatColour customColours[kCustomColourCount]; // colour: the edited custom colours
    int hasPrinter;                // print, page set-up: `printer` was chosen
    PlatPrinter printer;           // print, page set-up: the printer and paper
    uint16_t copies;               // print: copies (0: keep the record's)
    uint16_t fromPage;             // print: page range (0: keep the record's)
    uint16_t toPage;
    int hasMargins;                // page set-up: `margins` were edited
    PlatRect margins;              // page set-up: in the record's units
};

// The on-screen back-end shows its own dialogs through this one entry: it gets the kind,
// the caller's record (read only) and fills `answer`; it returns 1 when the user
// confirmed, 0 when cancelled. Null (the default) runs the headless modal step.
typedef int (*PlatCommonDialogPresenter)(int kind, const void* record,
                                         PlatCommonDialogAnswer* answer);
void platSetCommonDialogPresenter(PlatCommonDialogPresenter presenter);

// ---- Headless driver ----
// Inside a modal handler of kind kModalCommonDialog: answers the running dialog and ends
// its step. 1, or 0 when `loop` is no common dialog.
int platHeadlessAnswerCommonDialog(PlatModalLoop* loop, const PlatCommonDialogAnswer* answer);
// Registers an answer for the next `times` dialogs of the kind (0: all of them); the
// record is copied. Returns the handler number (platHeadlessRemoveModalHandler), 0 when
// the answer table is full.
int platHeadlessAddCommonDialogAnswer(int kind, const PlatCommonDialogAnswer* answer,
                                      int times);
