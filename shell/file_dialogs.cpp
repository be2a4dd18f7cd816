// The Save dialog by file kind: a table of the filter pairs, default extensions and options
// of every file kind the system saves, the output kind and option dialog chosen after the
// dialog, the creation of the chosen file, and the common-dialog error texts. Called by
// the documents and the writers of every subsystem.
#include "shell/file_dialogs.h"

#include <cstring>

#include "core/services.h"
#include "core/defaults.h"
#include "platform/common_dialogs.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "shell/open_by_record.h"
#include "shell/shell.h"

// ==== File kinds =============================================================================

// Filter lists: description and pattern pairs, each ended by a NUL, the list by an empty text.
#define TEXT_FILTER(description) description " {*.txt}\0*.txt\0"

static const char kModelFilter[] = "Tessaron file {*.vnx}\0*.vnx\0";
static const char kModelFilterPrePost[] = "Korvel model file {*.vnx}\0*.vnx\0";
static const char kMeshFilter[] = "Flac 3D mesh files {*.flac3D}\0*.flac3D\0";
static const char kMatrixFilter[] = "Matrix files {*.stf}\0*.stf\0";
static const char kImageFilter[] = "Bipmap image files {*.BMP}\0*.BMP\0Tessaron image files {*.img}\0*.img\0";
static const char kAnimationFilter[] = "Animation files {*.ani}\0*.ani\0";
static const char kViewFilter[] = "View transformation files {*.vie}\0*.vie\0";
static const char kNewModelFilter[] =
    "Tessaron files {*.vnx}\0*.vnx\0Text files {*.txt}\0*.txt\0All files {*.*}\0*.*\0";
static const char kNewModelFilterPrePost[] =
    "KORVEL model files {*.vnx}\0*.vnx\0Text files {*.txt}\0*.txt\0All files {*.*}\0*.*\0";
static const char kExportFilter[] = "Tessaron export model {*.vnx}\0*.vnx\0Text files {*.txt}\0*.txt\0";
static const char kExportFilterPrePost[] = "Korvel export model {*.vnx}\0*.vnx\0Text files {*.txt}\0*.txt\0";
static const char kSlopeFilter[] = "Slope stability data files {*.saf}\0*.saf\0";
static const char kGreenhouseFilter[] = "Brenlow data {*.brm}\0*.brm\0";

const uint32_t kFlagsPrompt = kFileSpecOverwritePrompt;                         // overwrite prompt
const uint32_t kFlagsPromptHidden = kFileSpecOverwritePrompt | kFileSpecHideReadOnly; // ... and no read-only box

struct SaveFileKind {
    int16_t kind;                 // file kind code of the callers
    const char* filter;           // filter list
    const char* filterPrePost;    // filter list of the pre- and post-processor edition; null: the same
    const char* defaultExtension; // appended to a name typed without one
    uint32_t flags;               // kFileSpec* options
};

static const SaveFileKind kSaveFileKinds[] = {
    {1, kModelFilter, kModelFilterPrePost, "vnx", kFlagsPromptHidden},
    {2, kMeshFilter, nullptr, "flac3D", kFlagsPromptHidden},
    {33, kMeshFilter, nullptr, "flac3D", kFlagsPromptHidden},
    {80, kMeshFilter, nullptr, "flac3D", kFlagsPromptHidden},
    {3, kMatrixFilter, nullptr, "stf", kFlagsPrompt},
    {4, kImageFilter, nullptr, "bmp", kFlagsPrompt},
    {5, kAnimationFilter, nullptr, "ani", kFlagsPrompt},
    {6, kViewFilter, nullptr, "vie", kFlagsPrompt},
    {7, kNewModelFilter, kNewModelFilterPrePost, "vnx", kFlagsPrompt},
    {9, TEXT_FILTER("Contour scale files"), nullptr, "txt", kFlagsPrompt},
    {14, TEXT_FILTER("Dynamic load files"), nullptr, "txt", kFlagsPrompt},
    {15, TEXT_FILTER("Dynamic motion files"), nullptr, "txt", kFlagsPrompt},
    {16, TEXT_FILTER("Dynamic damping files"), nullptr, "txt", kFlagsPrompt},
    {17, TEXT_FILTER("Loading rate files"), nullptr, "txt", kFlagsPrompt},
    {18, TEXT_FILTER("Conductitivity function files"), nullptr, "txt", kFlagsPrompt},
    {19, TEXT_FILTER("Water content function files"), nullptr, "txt", kFlagsPrompt},
    {21, kSlopeFilter, nullptr, "saf", kFlagsPrompt},
    {22, TEXT_FILTER("Object number files"), nullptr, "txt", kFlagsPrompt},
    {23, TEXT_FILTER("In-situ files"), nullptr, "txt", kFlagsPrompt},
    {24, TEXT_FILTER("Property data files"), nullptr, "txt", kFlagsPrompt},
    {25, TEXT_FILTER("Property library files"), nullptr, "txt", kFlagsPrompt},
    {26, TEXT_FILTER("External property data files"), nullptr, "txt", kFlagsPrompt},
    {27, TEXT_FILTER("Heat boundary data files"), nullptr, "txt", kFlagsPrompt},
    {28, TEXT_FILTER("Seepage boundary data files"), nullptr, "txt", kFlagsPrompt},
    {29, TEXT_FILTER("Initial seepage condition files"), nullptr, "txt", kFlagsPrompt},
    {30, kExportFilter, kExportFilterPrePost, "vnx", kFlagsPromptHidden},
    {31, TEXT_FILTER("Pore pressure text files"), nullptr, "txt", kFlagsPrompt},
    {32, TEXT_FILTER("Output time step data files"), nullptr, "txt", kFlagsPrompt},
    {41, TEXT_FILTER("Appending text data files"), nullptr, "txt", kFlagsPrompt},
    {42, TEXT_FILTER("Appending binary data files"), nullptr, "txt", kFlagsPrompt},
    {43, TEXT_FILTER("Property curve files"), nullptr, "txt", kFlagsPrompt},
    {44, TEXT_FILTER("Nodal data files"), nullptr, "txt", kFlagsPrompt},
    {45, TEXT_FILTER("Traveling load data files"), nullptr, "txt", kFlagsPrompt},
    {46, TEXT_FILTER("Object list data files"), nullptr, "txt", kFlagsPrompt},
    {71, TEXT_FILTER("Element insitu-stress file"), nullptr, "txt", kFlagsPrompt},
    {81, kGreenhouseFilter, nullptr, "brm", kFlagsPromptHidden},
    {82, kGreenhouseFilter, nullptr, "brm", kFlagsPrompt},
};

// The table row of a kind; null for a kind the system does not save.
static const SaveFileKind* findSaveFileKind(int16_t kind)
{
    for (const SaveFileKind& row : kSaveFileKinds)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

// Kinds whose Save dialog reports failures and sets the output kind afterwards.
static bool isOutputKind(int16_t kind)
{
    return kind == 1 || kind == 2 || kind == 30 || kind == 33 || kind == 80 || kind == 81;
}

// ==== Option dialogs after the Save dialog ===================================================

// The option dialogs that follow some saves, with their dialog procedures. The procedures
// belong to the report and export writers; an entry without one shows no option dialog.
struct SaveOptionDialog {
    int32_t templateId;       // dialog template
    PlatDialogProc procedure; // its procedure; null until the owning writer provides it
};

static const SaveOptionDialog kSaveOptionDialogs[] = {
    {141, nullptr}, // "Text Output Items" of frames and trusses: frameOutputItemsDialogProc
    {142, nullptr}, // "Text Output Items" with stresses: solidOutputItemsDialogProc
    {143, nullptr}, // "Text Output Items" of heat: fieldOutputItemsDialogProc
    {144, nullptr}, // "Text Output Items" of seepage: fieldOutputItemsDialogProc
    {148, nullptr}, // "Matrix Output Items": matrixOutputItemsDialogProc
    {161, nullptr}, // "Staged Model Export": stagedExportDialogProc
};

// The "Text Output Items" dialog of the analysis type.
static int32_t textOutputDialogOfAnalysis(int16_t analysisType)
{
    if ((analysisType >= 6 && analysisType <= 9) || analysisType == 22)
        return 141;
    if ((analysisType >= 10 && analysisType <= 12) || analysisType == 21)
        return 143;
    if (analysisType >= 13 && analysisType <= 15)
        return 144;
    return 142;
}

// Runs an option dialog over the main view; its end code (negative: cancelled). A dialog
// whose procedure is not provided yet is passed over as accepted.
static intptr_t runSaveOptionDialog(int32_t templateId)
{
    for (const SaveOptionDialog& row : kSaveOptionDialogs)
        if (row.templateId == templateId && row.procedure)
            return platDialogBox(templateId, mainViewWindow(), row.procedure, 0);
    return 1;
}

// Sets the output kind from the kind and the chosen filter, then runs the option dialog
// of the output kind. False when the option dialog was cancelled.
static bool chooseSaveOutput(int16_t kind, uint32_t filterIndex)
{
    if (isOutputKind(kind)) {
        if (kind == 30)
            gSaveOutputKind = filterIndex == 2 ? 2 : 30;
        else if (kind == 80)
            gSaveOutputKind = 2;
        else
            gSaveOutputKind = kind;
        if (gSaveOutputKind == 30)
            return runSaveOptionDialog(161) >= 0;
        if (gSaveOutputKind == 2)
            return runSaveOptionDialog(textOutputDialogOfAnalysis(gAnalysisType)) >= 0;
        return true;
    }
    if (kind == 3)
        return runSaveOptionDialog(148) >= 0;
    return true;
}

// ==== The Save dialog ========================================================================

bool runFileDialogOnSpec(FileSpec* spec, bool saving)
{
    PlatFileDialogRecord record = {};
    record.structSize = sizeof record;
    record.owner = spec->owner;
    record.filter = spec->filter;
    record.filterIndex = spec->filterIndex;
    record.file = spec->path;
    record.fileCapacity = spec->pathCapacity;
    record.fileTitle = spec->title;
    record.fileTitleCapacity = spec->titleCapacity;
    record.flags = spec->flags;
    record.defaultExtension = spec->defaultExtension;
    bool chosen = saving ? platGetSaveFileName(&record) : platGetOpenFileName(&record);
    spec->filterIndex = record.filterIndex;
    spec->fileOffset = record.fileOffset;
    spec->extensionOffset = record.fileExtension;
    return chosen;
}

bool runFileDialogByKind(int16_t kind, const char* initialName, FileSpec* result)
{
    const SaveFileKind* row = findSaveFileKind(kind);
    if (!row)
        return false;
    FileSpec spec;
    initFileSpec(&spec);
    if (initialName) {
        std::strncpy(spec.path, initialName, spec.pathCapacity - 1);
        spec.path[spec.pathCapacity - 1] = '\0';
    }
    spec.filter = isPreAndPostEdition() && row->filterPrePost ? row->filterPrePost : row->filter;
    spec.filterIndex = 1;
    spec.defaultExtension = row->defaultExtension;
    spec.flags = row->flags;
    if (!runFileDialogOnSpec(&spec, true)) {
        if (isOutputKind(kind))
            reportFileDialogError();
        releaseFileSpec(&spec);
        return false;
    }
    if (!chooseSaveOutput(kind, spec.filterIndex)) {
        releaseFileSpec(&spec);
        return false;
    }
    *result = spec;
    // Model files are written into the work file and only then exchanged over the chosen
    // one, so an existing model file is left whole until the new one is complete: emptying
    // it here would lose it when the save fails.
    bool keepExisting = (kind == 1 || kind == 7) && platFileExists(result->path);
    if (!keepExisting && createEmptyFile(result) != 0) {
        showNotice("File creation error!");
        return false;
    }
    return true;
}

// ==== Common-dialog errors ===================================================================

struct FileDialogError {
    uint32_t code;    // extended error code of the common dialogs
    const char* text; // the notice shown for it
};

static const FileDialogError kFileDialogErrors[] = {
    {1, "The lStructSize member of a OPENFILENAME structure is invalid."},
    {2, "Failed during initialization."},
    {3, "The OFN_ENABLETEMPLATE flag was specified without providing a template in the lpstrTemplateName member"},
    {4, "The OFN_ENABLETEMPLATE flag was specified without providing an instance handle in the hInstance member"},
    {5, "A specified string could not be loaded."},
    {6, "A specified resource could not be found."},
    {7, "A specified resource could not be loaded."},
    {8, "A specified resource could not be locked."},
    {9, "Unable to allocate memory for internal structure."},
    {10, "Unable to lock the memory associated with a handle."},
    {11, "The OFN_ENABLEHOOK flag was specified without providing a pointer to a hook function in the lpfnHook member"},
    {0x3001, "An attempt to subclass a list box failed because of insufficient memory."},
    {0x3002, "The file name is invalid."},
    {0x3003, "The buffer pointed toby the lpstrFile member of the structure is too small."},
};

const char* fileDialogErrorText(uint32_t code)
{
    for (const FileDialogError& row : kFileDialogErrors)
        if (row.code == code)
            return row.text;
    return nullptr;
}

void reportFileDialogError()
{
    const char* text = fileDialogErrorText(platCommDlgExtendedError());
    if (text)
        showNotice(text);
}
