// The model file commands: opening from the command line and the File menu, New, Save and
// Save As through the work file "Tessaron_Back.vnx" beside the target, and the brackets
// around a solve. Every write goes into the work file first; only a complete work file is
// exchanged with the target, so a failed save leaves the previous file as it was.
// Installed into the document slots by start-up; called by the solve drivers.
#include "app/model_file_commands.h"

#include <cstdio>
#include <cstring>

#include "app/documents.h"
#include "app/recent_files.h"
#include "attributes/analysis_state.h"
#include "attributes/project_setup.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "files/buffered_stream.h"
#include "files/file_kinds.h"
#include "files/model_file.h"
#include "files/result_file.h"
#include "files/work_file.h"
#include "geometry/grid.h"
#include "interaction/edit_mode.h"
#include "model/result_state.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/window.h"
#include "shell/file_services.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "solver/memory_log.h"
#include "view/view_menu.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

char gModelFolder[261] = "";      // folder of the last open or Save As
FileSpec gSolveFileSpec = {};     // model file being solved
uint8_t gSavedDocumentModified = 0; // modified flag before the running save or solve
int16_t gSavedResultState = kResultsNone; // result state before the running save
uint8_t gKeepFrameSolution = 0;   // kept solution: no commit

static const char kSaveErrorNotice[] = "File error in saving the data!";
static const char kCommandLineFilter[] =
    "Tessaron files {*.vnx}\0*.vnx\0Text files {*.txt}\0*.txt\0All files {*.*}\0*.*\0";
static const char kCommandLineFilterPrePost[] =
    "KORVEL model files {*.vnx}\0*.vnx\0Text files {*.txt}\0*.txt\0All files {*.*}\0*.*\0";

// ==== Small helpers ==========================================================================

// Remembers the current folder as the model's folder.
static void rememberModelFolder()
{
    platGetCurrentFolder(gModelFolder, sizeof gModelFolder);
}

// Makes the model's folder current again (nothing when none was remembered).
static void enterModelFolder()
{
    if (gModelFolder[0])
        platSetCurrentFolder(gModelFolder);
}

// Replaces gModelFileSpec by `spec` (which then owns the buffers), releasing the old one.
static void takeModelFileSpec(const FileSpec& spec)
{
    if (gModelFileSpec.path != spec.path)
        releaseFileSpec(&gModelFileSpec);
    gModelFileSpec = spec;
    gLastOpenedFileSpec = spec;
}

// Forgets the model file: the document is untitled afterwards.
static void forgetModelFile()
{
    releaseFileSpec(&gModelFileSpec);
    gModelFileSpec = FileSpec();
    gLastOpenedFileSpec = FileSpec();
    gDocumentName[0] = '\0';
}

// Shows the document name in the main view's and the frame's titles.
static void showSavedName()
{
    if (gMainViewWindow != kNoWindow)
        setWindowTitle(gMainViewWindow, gDocumentName[0] ? gDocumentName : "untitled");
    setFrameTitle(gDocumentName[0] ? gDocumentName : "untitled");
}

// The edition's model filter of the Open dialogs.
static const char* openModelFilter()
{
    return gEditionCode == kEditionProcessorOnly ? kOpenModelFilterPrePost : kOpenModelFilter;
}

// ==== Opening ================================================================================

static bool sDocumentCleared = false; // the open cleared the document before reading

// Clears the current document before a checked file is read into the tables.
static void clearDocumentForLoad()
{
    sDocumentCleared = true;
    closeDocument();
    endEditMode();
}

// What every successful open does after the read.
static void finishOpenedModel()
{
    showDocumentTitle();
    resetModelSettings();
    warnHiddenObjects();
    gLastOperationCode = kCodeOpenModel;
}

// Reads the model file of `spec` (which the document takes over on success). The file is
// checked before anything in memory changes; only a file that passes its checks clears the
// current document. True when read.
static bool readModelOfSpec(const FileSpec& spec)
{
    sDocumentCleared = false;
    if (!openFileByPathRecord(&spec, &gModelFile))
        return false;
    bool read = false;
    if (checkModelFile()) {
        clearDocumentForLoad();
        read = loadModelFile();
    }
    closeFileStream(gModelFile);
    gModelFile = kNoFileStream;
    if (!read) {
        gLastOpenedFileSpec = gModelFileSpec; // the caller releases the refused record
        // A file refused by its checks left the document alone; one that failed while
        // being read left an empty model, which must not keep the old file's name.
        if (sDocumentCleared) {
            forgetModelFile();
            showDocumentTitle();
        }
        return false;
    }
    takeModelFileSpec(spec);
    copyFileSpecTitle(&gModelFileSpec, gDocumentName);
    // The file stores the chosen types and options; the current type, its layout and
    // the coupled flag follow from them.
    deriveCurrentAnalysisType();
    return true;
}

// Makes the folder of the model file the current folder and remembers it as the model's.
static void enterFolderOfModelFile()
{
    char folder[sizeof gModelFolder];
    if (gModelFileSpec.path && platPathFolder(gModelFileSpec.path, folder, sizeof folder) && folder[0])
        platSetCurrentFolder(folder);
    rememberModelFolder();
}

// Closes the start-up title window when it is still shown.
static void closeTitleWindow()
{
    if (gTitleWindow != kNoWindow) {
        platDestroyWindow(gTitleWindow);
        gTitleWindow = kNoWindow;
    }
}

bool openModelFileOfSpec(const FileSpec& spec)
{
    if (!readModelOfSpec(spec))
        return false;
    closeTitleWindow();
    finishOpenedModel();
    return true;
}

bool openModelFromCommandLine(const char* text)
{
    char given[kFileSpecBufferSize];
    if (!parseModelCommandLine(text, given, (int)sizeof given))
        return false;
    // The model is named by its full path, so that the recent list and the model's folder
    // do not depend on the folder the program was started in.
    char path[kFileSpecBufferSize];
    if (!platAbsolutePath(given, path, sizeof path))
        std::snprintf(path, sizeof path, "%s", given);
    int length = (int)std::strlen(path);
    int nameOffset = 0, extensionOffset = 0;
    for (int i = length - 1; i >= 0; i--) {
        if (path[i] == '.' && extensionOffset == 0)
            extensionOffset = i + 1;
        if (path[i] == '\\' || path[i] == '/' || path[i] == ':') {
            nameOffset = i + 1;
            break;
        }
    }
    closeTitleWindow();
    FileSpec spec;
    initFileSpec(&spec);
    spec.filter = gEditionCode == kEditionProcessorOnly ? kCommandLineFilterPrePost : kCommandLineFilter;
    spec.flags = kFileSpecFileMustExist;
    spec.defaultExtension = "vnx";
    std::snprintf(spec.path, spec.pathCapacity, "%s", path);
    std::snprintf(spec.title, spec.titleCapacity, "%s", path + nameOffset);
    spec.fileOffset = (uint16_t)nameOffset;
    spec.extensionOffset = (uint16_t)extensionOffset;
    // A missing file is created empty, as every open by record does; its read then fails.
    FileStream probe = kNoFileStream;
    if (openFileByPathRecord(&spec, &probe))
        closeFileStream(probe);
    if (!readModelOfSpec(spec)) {
        // The program was started only to show this file.
        releaseFileSpec(&spec);
        platExitProcess(0);
    }
    finishOpenedModel();
    addRecentFile();
    rebuildRecentFilesMenu();
    placeCornerPanel();
    enterFolderOfModelFile(); // File > Open then starts in the model's folder
    return true;
}

bool openModelViaDialog()
{
    FileSpec spec;
    initFileSpec(&spec);
    spec.filter = openModelFilter();
    spec.flags = kFileSpecFileMustExist;
    spec.defaultExtension = "vnx";
    if (!runOpenDialogOnSpec(&spec)) {
        releaseFileSpec(&spec);
        return false;
    }
    if (!readModelOfSpec(spec)) {
        releaseFileSpec(&spec);
        return false;
    }
    rememberModelFolder(); // the dialog made the chosen file's folder current
    finishOpenedModel();
    addRecentFile();
    rebuildRecentFilesMenu();
    return true;
}

bool openModelCommand()
{
    if (!confirmCloseDocument())
        return false;
    bool opened = openModelViaDialog();
    placeCornerPanel();
    gDocumentModified = 0;
    return opened;
}

// ==== New ===================================================================================

// The project set-up of the running module with "new model"; true when confirmed.
static bool runNewProjectSetup()
{
    switch (gEditionCode) {
    case kEditionUnsaturatedFlow: return runDocumentRoutine(kRunUnsaturatedFlowProjectSetup);
    case kEditionGeotechnical: return runDocumentRoutine(kRunGeotechProjectSetting);
    case kEditionProcessorOnly: return runDocumentRoutine(kRunPreprocessorModuleSetup);
    case kEditionGreenhouse: return runDocumentRoutine(kGreenhouseProjectSetup);
    default: return runDocumentRoutine(kRunNewProjectSetupDialog);
    }
}

// Puts back the set-up of the model after a cancelled New.
static void restoreProjectSetup()
{
    switch (gEditionCode) {
    case kEditionProcessorOnly: runDocumentRoutine(kRestorePreprocessorModuleSetup); break;
    case kEditionUnsaturatedFlow: runDocumentRoutine(kRestoreUnsaturatedFlowSetup); break;
    case kEditionGreenhouse: break; // the greenhouse set-up restores itself
    default: runDocumentRoutine(kRestoreSavedProjectSetup); break;
    }
}

// Applies the confirmed set-up of the new model by module.
static void applyNewModelSetup()
{
    if (gEditionCode == kEditionGeotechnical)
        runDocumentRoutine(kApplyGeotechProjectSetting);
    else if (gEditionCode != kEditionGreenhouse)
        runDocumentRoutine(kApplyNewProjectSetup);
}

bool newModelCommand()
{
    if (!confirmCloseDocument())
        return false;
    char oldName[kDocumentNameSize];
    std::snprintf(oldName, sizeof oldName, "%s", gDocumentName);
    gDocumentName[0] = '\0';
    if (!runNewProjectSetup()) {
        std::snprintf(gDocumentName, sizeof gDocumentName, "%s", oldName);
        if (gEditionCode != kEditionGeotechnical)
            restoreProjectSetup();
        return false;
    }
    endEditMode();
    closeDocument();
    forgetModelFile();
    applyNewModelSetup();
    showDocumentTitle();
    resetGridToView();
    resetViewToDefault();
    resetViewMenuState(); // the custom views forgotten
    resetModelSettings();
    keepCentreOnScreen();
    endCurrentMode(kCodeProjectSetup);
    clearSolutionResults(1);
    gDocumentModified = 0;
    gNativeByteOrder = 1;
    recordMemoryStatus(kMemoryAtModelOpen);
    getCurrentTime(&gModelCreatedTime);
    // A new model has no comment, has never been saved and is created by this release.
    gModelChangedTime = 0;
    gModelTitle[0] = '\0';
    gCreatorRelease = -1;
    // The palette follows the new model view (the palette button reaches New without the
    // menu dispatcher's refresh).
    refreshToolButtonStates();
    return true;
}

// ==== Saving =================================================================================

void reportClippedModelSave()
{
    showNotice("This model has been transmuted!  The file cannot be saved.");
}

// Clears the modified flag and, for an edited model, the results before the model is
// written; the previous values are kept for the failure paths.
static void beginModelWrite()
{
    gSavedDocumentModified = gDocumentModified;
    gSavedResultState = gResultState;
    if (gDocumentModified) {
        gDocumentModified = 0;
        gResultState = kResultsNone; // the stored results of an edited model are not saved
    }
    if (!hasSolutionResults())
        stashResultItemOffsets();
}

// Puts back what beginModelWrite changed after a save that did not reach the target.
static void undoModelWrite()
{
    gDocumentModified = gSavedDocumentModified;
    gResultState = gSavedResultState;
    if (!hasSolutionResults())
        restoreResultItemOffsets();
}

// Copies the stored results of `oldFile` behind the model data of the work file when the
// model data end where they ended there; nothing otherwise.
static void carryStoredResults(const FileSpec* oldFile, int64_t oldEnd)
{
    if (gResultState == kResultsNone || oldEnd <= 0 || gSectionDirectory[gModelEndSlot] != oldEnd)
        return;
    FileStream old = kNoFileStream;
    if (!openExistingFileWithNotice(oldFile, &old))
        return;
    int64_t length = seekFileStreamFromEnd(old, 0);
    int64_t count = length - oldEnd;
    if (count > 0 && seekFileStreamTo(old, oldEnd) == oldEnd && seekFileStreamTo(gModelFile, oldEnd) == oldEnd) {
        static const int64_t kPiece = 500000;
        uint8_t* buffer = (uint8_t*)allocZeroedBlock(kPiece);
        for (int64_t done = 0; done < count;) {
            uint32_t piece = (uint32_t)(count - done < kPiece ? count - done : kPiece);
            uint32_t got = 0;
            if (!platReadFile(old, buffer, piece, &got) || got == 0)
                break;
            uint32_t written = got;
            if (writeFileStreamBytes(gModelFile, &written, buffer) != 0 || written != got)
                break;
            done += got;
        }
        freeBlock(buffer);
    }
    closeFileStream(old);
}

// Writes the model into the open work file (gModelFile), carrying the old results over
// when asked, and closes it. False when the write failed; the work file is then removed.
static bool writeWorkFile(const FileSpec* oldFile, int64_t oldEnd)
{
    bool written = writeModelFile(true);
    if (written && oldFile)
        carryStoredResults(oldFile, oldEnd);
    closeFileStream(gModelFile);
    gModelFile = kNoFileStream;
    if (!written)
        platDeleteFile(gWorkFileSpec.path);
    return written;
}

// The end of model data of the file last read or written.
static int64_t currentModelEnd()
{
    return gModelEndSlot >= 0 && gModelEndSlot < kSectionSlotLimit ? gSectionDirectory[gModelEndSlot] : 0;
}

bool saveModelInPlace()
{
    if (gModelClippedByPlane) {
        reportClippedModelSave();
        return false;
    }
    FileStream probe = kNoFileStream;
    if (!openFileByPathRecord(&gModelFileSpec, &probe)) {
        showNotice(kSaveErrorNotice);
        return false;
    }
    closeFileStream(probe);
    enterModelFolder();
    int64_t oldEnd = currentModelEnd();
    if (!createWorkFile(&gModelFileSpec, &gWorkFileSpec, &gModelFile)) {
        showNotice(kSaveErrorNotice);
        return false;
    }
    beginModelWrite();
    bool saved = writeWorkFile(&gModelFileSpec, oldEnd) && exchangeFiles(&gWorkFileSpec, &gModelFileSpec) == 0;
    if (!saved) {
        undoModelWrite();
        platDeleteFile(gWorkFileSpec.path);
        releaseFileSpec(&gWorkFileSpec);
        showNotice(kSaveErrorNotice);
        return false;
    }
    deleteFileAndFreeSpec(&gWorkFileSpec);
    addRecentFile();
    rebuildRecentFilesMenu();
    gLastOperationCode = kCodeSaveModel;
    return true;
}

bool saveModelCommand()
{
    if (gDocumentName[0] == '\0' || !gModelFileSpec.path || !gModelFileSpec.path[0])
        return saveModelAs();
    return saveModelInPlace();
}

bool saveModelAs()
{
    if (gModelClippedByPlane) {
        reportClippedModelSave();
        return false;
    }
    bool named = makeModelFileName("", gDialogFileName);
    gSaveOutputKind = 1;
    FileSpec oldFile = gModelFileSpec; // shares the old record's buffers until released below
    FileSpec chosen = gModelFileSpec;
    FileStream stream = kNoFileStream;
    if (!openFileViaDialog(1, gDocumentStem, &chosen, &stream))
        return false;
    int64_t oldEnd = named ? currentModelEnd() : 0;
    closeFileStream(stream);
    gModelFileSpec = chosen;
    if (!createWorkFile(&gModelFileSpec, &gWorkFileSpec, &gModelFile)) {
        if (oldFile.path != chosen.path)
            releaseFileSpec(&oldFile);
        return true;
    }
    beginModelWrite();
    // The chosen file is still whole (model files are replaced only after the work file is
    // complete), so the stored results carry over even onto the model's own file.
    bool written = writeWorkFile(named ? &oldFile : nullptr, oldEnd);
    if (oldFile.path != chosen.path)
        releaseFileSpec(&oldFile);
    gLastOpenedFileSpec = gModelFileSpec;
    if (!written) {
        undoModelWrite();
        releaseFileSpec(&gWorkFileSpec);
        showNotice(kSaveErrorNotice);
        return false;
    }
    if (exchangeFiles(&gWorkFileSpec, &gModelFileSpec) != 0) {
        undoModelWrite();
        platDeleteFile(gWorkFileSpec.path);
        releaseFileSpec(&gWorkFileSpec);
        showNotice(kSaveErrorNotice);
        return true;
    }
    deleteFileAndFreeSpec(&gWorkFileSpec);
    copyFileSpecTitle(&gModelFileSpec, gDocumentName);
    showSavedName();
    rememberModelFolder();
    gLastOperationCode = kCodeSaveModelAs;
    addRecentFile();
    rebuildRecentFilesMenu();
    return true;
}

// ==== Solve brackets =========================================================================

// A record of its own (fresh buffers) naming the same file as `from`.
static FileSpec copyOfFileSpec(const FileSpec* from)
{
    FileSpec copy;
    initFileSpec(&copy);
    std::snprintf(copy.path, copy.pathCapacity, "%s", from->path ? from->path : "");
    std::snprintf(copy.title, copy.titleCapacity, "%s", from->title ? from->title : "");
    copy.fileOffset = from->fileOffset;
    copy.extensionOffset = from->extensionOffset;
    return copy;
}

bool saveModelBeforeSolve()
{
    releaseFileSpec(&gSolveFileSpec);
    if (gModelFileSpec.path && gModelFileSpec.path[0]) {
        gSolveFileSpec = copyOfFileSpec(&gModelFileSpec);
    } else {
        FileSpec chosen = {};
        if (!runFileDialogByKind(7, "untitled", &chosen))
            return false;
        gSolveFileSpec = chosen;
        takeModelFileSpec(copyOfFileSpec(&chosen));
    }
    enterModelFolder();
    if (!createWorkFile(&gSolveFileSpec, &gWorkFileSpec, &gModelFile))
        return false;
    gSavedDocumentModified = gDocumentModified;
    gDocumentModified = 0;
    gResultState = kResultsNone;
    stashResultItemOffsets();
    if (!writeWorkFile(nullptr, 0)) {
        gDocumentModified = gSavedDocumentModified;
        restoreResultItemOffsets();
        releaseFileSpec(&gWorkFileSpec);
        showNotice(kSaveErrorNotice);
        return false;
    }
    addRecentFile();
    rebuildRecentFilesMenu();
    return true;
}

void commitSolvedModelFile()
{
    if (gKeepFrameSolution)
        return;
    if (hasSolutionResults()) {
        if (exchangeFiles(&gWorkFileSpec, &gSolveFileSpec) == 0) {
            takeModelFileSpec(copyOfFileSpec(&gSolveFileSpec));
            if (gDocumentName[0] == '\0') {
                copyFileSpecTitle(&gModelFileSpec, gDocumentName);
                showSavedName();
            }
            gDocumentModified = 0;
        } else {
            showNotice("File opening error 9!");
        }
    } else {
        gDocumentModified = gSavedDocumentModified;
        restoreResultItemOffsets();
    }
    deleteFileAndFreeSpec(&gWorkFileSpec);
}

// ==== Section directory backup ===============================================================

static int64_t sSectionDirectoryBackup[kSectionSlotLimit] = {}; // copy kept by stashSectionDirectory
static int64_t sResultDataEndBackup = 0;                          // gResultDataEnd kept with it

void stashSectionDirectory(bool save)
{
    if (save) {
        std::memcpy(sSectionDirectoryBackup, gSectionDirectory, sizeof sSectionDirectoryBackup);
        sResultDataEndBackup = gResultDataEnd;
    } else {
        std::memcpy(gSectionDirectory, sSectionDirectoryBackup, sizeof sSectionDirectoryBackup);
        gResultDataEnd = sResultDataEndBackup;
    }
}

// ==== Installation ===========================================================================

void installModelFileCommands()
{
    setDocumentRoutine(kNewModelCommand, newModelCommand);
    setDocumentRoutine(kOpenModelCommand, openModelCommand);
    setDocumentRoutine(kSaveModelCommand, saveModelCommand);
    setDocumentRoutine(kSaveModelAs, saveModelAs);
    // New and File > Project Setup run the project set-up of the general and fluid
    // modules; Open Recent reopens the models of the list.
    installProjectSetupCommands();
    installRecentFilesMenu();
}
