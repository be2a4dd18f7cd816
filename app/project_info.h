// File > Get Info: the Project Information dialog (templates 430, 432 and 435 by module)
// with the model's analysis type, object counts, defined and assigned attributes, solution
// state, creation and save times and its comment; and the version numbers shown to the
// user. Installed into the documents' Get Info slot; the title window and the model
// reader use the version number and the undefined-coordinate counts.
#pragma once

#include <cstdint>
#include <ctime>

#include "platform/types.h"

const int32_t kProjectInfoDialog = 430;           // general, fluid and pre/post modules
const int32_t kProjectInfoUnsaturatedDialog = 432; // unsaturated-flow module
const int32_t kProjectInfoGeotechDialog = 435;    // geotechnical module
const int32_t kProjectInfoComment = 34;           // the comment field

const int16_t kProgramDataVersion = 231;   // the data version code of this program
extern int16_t gProgramDataVersion;        // the data version code of this program (231)
extern int16_t gVersionLine;               // version line in force (2 to 5): the display offsets
extern int16_t gProgramVersionLine;        // version line of the running program, fixed for the run

// The model's comment: the 255-byte title stored with the model in slot 0 of its file.
extern char* const gProjectComment;

// The version number shown to the user for a data version code: code / 100 plus the
// offset of the version line in force (below 217 and from 217 on). A line outside 2 to 5
// takes the offsets of line 5, the current one.
double displayVersionNumber(int16_t code);
// Counts the nodes, key points and curve segments with a coordinate that is not strictly
// between -1e99 and 1e99; every such segment is described in the log file.
void countUndefinedCoordinates(int* nodes, int* points, int* curves);
// The lower-case name of an analysis type code; codes without a name leave `out` as it is.
void formatAnalysisTypeName(int16_t code, char* out);
// The local calendar fields of a time in seconds since 1970.
struct tm localTimeOf(int64_t seconds);

// Fills every control of the dialog from the model.
void fillProjectInfo(WindowHandle dialog);
// A command of the dialog: 1 (O.K.) ends it; 34 (the comment) keeps a non-empty text as the
// comment. Returns 1 to end the dialog, else 0.
int16_t handleProjectInfoCommand(WindowHandle dialog, int32_t control);
intptr_t projectInfoDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);
// Runs the dialog of the module over the frame window; true when it was shown.
bool openProjectInfo();
// Registers the templates and installs the Get Info routine of the documents.
void installProjectInfo();
