// The Open dialog by file kind, the start-up folder record, and the typed text files with
// their type-code check and notices. Called by the model file commands, the importers, the
// readers of auxiliary text files and the frame window's creation.
#include "files/file_kinds.h"
#include "shell/file_services.h"

#include <cstring>

#include "platform/common_dialogs.h"
#include "platform/files.h"
#include "shell/windows.h"
#include "shell/shell.h"

FileSpec gLastDialogFileSpec = {}; // record of the last Open dialog of the kept kinds
FileSpec gStartupFolderSpec = {};  // start-up folder
uint8_t gFileDialogActive = 0;     // a blocking save dialog is up

static FileSpec sChosenRecord = {};  // owner of the buffers of the last record chosen

const char kOpenModelFilter[] = "Tessaron files {*.vnx}\0*.vnx\0All files {*.*}\0*.*\0";
const char kOpenModelFilterPrePost[] = "KORVEL model files {*.vnx}\0*.vnx\0All files {*.*}\0*.*\0";

// One kind of the Open dialog.
struct OpenFileKind {
    int16_t kind;          // kind code
    const char* filter;    // filter pairs
    const char* extension; // default extension
};

static const OpenFileKind kOpenFileKinds[] = {
    {kFileKindModel, "Tessaron files {*.vnx}\0*.vnx\0", "vnx"},
    {kFileKindAnimationFirst, "Animation files {*.ani}\0*.ani\0", "ani"},
    {3, "Animation files {*.ani}\0*.ani\0", "ani"},
    {4, "Animation files {*.ani}\0*.ani\0", "ani"},
    {kFileKindAnimationLast, "Animation files {*.ani}\0*.ani\0", "ani"},
    {kFileKindViewData, "View data file {*.vie}\0*.vie\0Tessaron files {*.vnx}\0*.vnx\0", "vie"},
    {7, "Contour scale file {*.cnt}\0*.cnt\0", "cnt"},
    {8, "Contour scale file {*.cnt}\0*.cnt\0", "cnt"},
    {kFileKindContourScale, "Contour scale files {*.txt}\0*.txt\0", "txt"},
    {kFileKindPicture, "Picture files {*.bmp}\0*.bmp\0", "bmp"},
    {kFileKindAnimationScript, "Animation script files {*.txt}\0*.txt\0", "txt"},
    {12, "Animation files {*.ani}\0*.ani\0", "ani"},
    {kFileKindDynamicLoad, "Transient dynamic load files {*.txt}\0*.txt\0", "txt"},
    {kFileKindDynamicMotion, "Dynamic motion files {*.txt}\0*.txt\0", "txt"},
    {kFileKindDynamicDamping, "Dynamic damping files {*.txt}\0*.txt\0", "txt"},
    {kFileKindLoadingRate, "Loading rate files {*.txt}\0*.txt\0", "txt"},
    {kFileKindConductivity, "Conductivity function table files {*.txt}\0*.txt\0", "txt"},
    {kFileKindWaterContent, "Water content table files {*.txt}\0*.txt\0", "txt"},
    {kFileKindExternal, "External files {*.txt}\0*.txt\0", "txt"},
    {kFileKindSlopeStability, "Slope stability data file {*.saf}\0*.saf\0", "saf"},
    {kFileKindObjectNumbers, "Object number files {*.txt}\0*.txt\0", "txt"},
    {kFileKindInsituStress, "In-situ stress files {*.txt}\0*.txt\0", "txt"},
    {kFileKindPropertyData, "Property data files {*.txt}\0*.txt\0", "txt"},
    {kFileKindExternalProperty, "External property data files {*.txt}\0*.txt\0", "txt"},
    {kFileKindHeatBoundary, "Heat boundary data files {*.txt}\0*.txt\0", "txt"},
    {kFileKindSeepageBoundary, "Seepage boundary data files {*.txt}\0*.txt\0", "txt"},
    {kFileKindInitialSeepage, "Initial seepage condition files {*.txt}\0*.txt\0", "txt"},
    {kFileKindOutputSteps, "Output time step data files {*.txt}\0*.txt\0", "txt"},
    {kFileKindMeshData, "Mesh data files {*.txt}\0*.txt\0", "txt"},
    {kFileKindTerrain, "Terrain contour data files {*.txt}\0*.txt\0", "txt"},
    {kFileKindAppendText, "Appending text data files {*.txt}\0*.txt\0", "txt"},
    {kFileKindAppendBinary, "Appending binary data files {*.txt}\0*.txt\0", "txt"},
    {kFileKindPropertyCurve, "Property curve files {*.txt}\0*.txt\0", "txt"},
    {kFileKindTravelingLoad, "Traveling load data files {*.txt}\0*.txt\0", "txt"},
    {kFileKindObjectList, "Object list files {*.txt}\0*.txt\0", "txt"},
    {kFileKindDxf, "CAD data files {*.dxf}\0*.dxf\0", "dxf"},
    {kFileKindElementInsitu, "Element insitu-stress file {*.txt}\0*.txt\0", "txt"},
};

void openDialogKindFilter(int16_t kind, const char** filter, const char** extension)
{
    *filter = nullptr;
    *extension = nullptr;
    for (const OpenFileKind& row : kOpenFileKinds)
        if (row.kind == kind) {
            *filter = row.filter;
            *extension = row.extension;
            return;
        }
}

// True for the kinds whose chosen record is kept in gLastDialogFileSpec.
static bool keepsDialogRecord(int16_t kind)
{
    return (kind >= kFileKindModel && kind <= kFileKindAnimationLast) || kind == kFileKindMeshData ||
           kind == kFileKindTerrain || kind == kFileKindDxf;
}

bool runOpenDialogOnSpec(FileSpec* spec)
{
    return runFileDialogOnSpec(spec, false);
}

bool showOpenDialogByKind(char* name, FileStream* stream, int16_t kind)
{
    FileSpec spec;
    initFileSpec(&spec);
    spec.flags = kFileSpecFileMustExist;
    openDialogKindFilter(kind, &spec.filter, &spec.defaultExtension);
    if (!runOpenDialogOnSpec(&spec)) {
        releaseFileSpec(&spec);
        return false;
    }
    std::strncpy(name, spec.title, kFileSpecBufferSize - 1);
    name[kFileSpecBufferSize - 1] = '\0';
    if (!openFileByPathRecord(&spec, stream)) {
        releaseFileSpec(&spec);
        return false;
    }
    // The chosen record stays alive: gLastOpenedFileSpec (and for some kinds
    // gLastDialogFileSpec) share its buffers. The record of the dialog before is released
    // once neither global refers to it any more.
    FileSpec previous = sChosenRecord;
    FileSpec oldKept = gLastDialogFileSpec;
    sChosenRecord = spec;
    if (keepsDialogRecord(kind))
        gLastDialogFileSpec = spec;
    if (oldKept.path && oldKept.path != gLastDialogFileSpec.path && oldKept.path != previous.path)
        releaseFileSpec(&oldKept);
    if (previous.path && previous.path != gLastDialogFileSpec.path)
        releaseFileSpec(&previous);
    return true;
}

void recordStartupFolder()
{
    releaseFileSpec(&gStartupFolderSpec);
    initFileSpec(&gStartupFolderSpec);
    platGetCurrentFolder(gStartupFolderSpec.path, gStartupFolderSpec.pathCapacity);
    gStartupFolderSpec.fileOffset = (uint16_t)std::strlen(gStartupFolderSpec.path);
}

// ==== Typed text files =======================================================================

// Notices of one typed text kind; null where the kind shows nothing.
struct TypedTextKind {
    int16_t kind;             // kind and type code
    const char* wrongCode;    // wrong type code ("%d instead of %d": expected, found)
    const char* notInFolder;  // the file cannot be opened by its name
};

static const TypedTextKind kTypedTextKinds[] = {
    {kFileKindContourScale, "Not a contour scale file. The file type code should be %d instead of %d.",
     "Contour scale file should be in the current folder!"},
    {kFileKindAnimationScript, "Not a animation script file. The file type code should be %d instead of %d.",
     "Scenario file should be in the current folder!"},
    {kFileKindDynamicLoad, "Not a file with dynamic loads. The file type code should be %d instead of %d.",
     "Dynamic load file should be in the current folder!"},
    {kFileKindDynamicMotion, "Not a file with dynamic motions. The file type code should be %d instead of %d.",
     "Dynamic motion file should be in the current folder!"},
    {kFileKindDynamicDamping, "Not a file with dynamic damping. The file type code should be %d instead of %d.",
     "Dynamic damping file should be in the current folder!"},
    {kFileKindLoadingRate, "Not a file with Loading rate. The file type code should be %d instead of %d.",
     "Loading rate file should be in the current folder!"},
    {kFileKindConductivity, "Not a water content function file. The file type code should be %d instead of %d.",
     "Conductivity function file should be in the current folder!"},
    {kFileKindWaterContent, "Not a water content table file. The file type code should be %d instead of %d.",
     "Water content table file should be in the current folder!"},
    {kFileKindObjectNumbers, "Not a file with object number. The file type code should be %d instead of %d.",
     "Object number file should be in the current folder!"},
    {kFileKindInsituStress, "Not a file with in-situ stresses. The file type code should be %d instead of %d.",
     "In-situ stress file should be in the current folder!"},
    {kFileKindPropertyData, "Not a property data file. The file type code should be %d instead of %d.",
     "Property data file should be in the current folder!"},
    {kFileKindPropertyLibrary, nullptr, "Property library file should be in the current folder!"},
    {kFileKindExternalProperty, "Not an external property data file. The file type code should be %d instead of %d.",
     "External property data file should be in the current folder!"},
    {kFileKindHeatBoundary, "Not a heat boundary data file. The file type code should be %d instead of %d.",
     "Heat boundary data file should be in the current folder!"},
    {kFileKindSeepageBoundary, "Not a seepage boundary data file. The file type code should be %d instead of %d.",
     "Seepage boundary data file should be in the current folder!"},
    {kFileKindInitialSeepage, "Not initial seepage condition file. The file type code should be %d instead of %d.",
     "Initial seepage condition file should be in the current folder!"},
    {kFileKindOutputSteps, "Not a output time step data file. The file type code should be %d instead of %d.",
     "Output time step file should be in the current folder!"},
    {kFileKindMeshData, "Not a mesh data file. The file type code should be %d instead of %d.", nullptr},
    {kFileKindTerrain, "Not a terrain data file. The file type code should be %d instead of %d.", nullptr},
    {kFileKindAppendText, "Not a appending text data file. The file type code should be %d instead of %d.",
     "Appending text data file should be in the current folder!"},
    {kFileKindAppendBinary, "Not a appending binary data file. The file type code should be %d instead of %d.",
     "Appending binary data file should be in the current folder!"},
    {kFileKindPropertyCurve, "Not a property curve file. The file type code should be %d instead of %d.",
     "Property curve file should be in the current folder!"},
    {kFileKindTravelingLoad, "Not a traveling load data file. The file type code should be %d instead of %d.",
     "Traveling load data file should be in the current folder!"},
    {kFileKindObjectList, "Not an object list file. The file type code should be %d instead of %d.",
     "Object list data file should be in the current folder!"},
};

static const int kUnreadableCode = -1;   // the code shown when the first item is no number

// The notices of a kind, null when it has none.
static const TypedTextKind* findTypedTextKind(int16_t kind)
{
    for (const TypedTextKind& row : kTypedTextKinds)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

// Runs the Open dialog of the kind and closes the stream it opened; the chosen bare name
// is in `name` and its folder is current. False when cancelled.
static bool chooseTypedFile(int16_t kind, char* name)
{
    FileStream stream = kNoFileStream;
    if (!showOpenDialogByKind(name, &stream, kind))
        return false;
    closeFileStream(stream); // the dialog's stream allows no sharing
    return true;
}

FILE* openTypedTextFile(int16_t kind)
{
    char name[kFileSpecBufferSize] = "";
    if (!chooseTypedFile(kind, name))
        return nullptr;
    const TypedTextKind* row = findTypedTextKind(kind);
    FILE* stream = openStdioFile(name, "r");
    if (!stream) {
        if (row && row->notInFolder)
            showNotice(row->notInFolder);
        return nullptr;
    }
    if (kind == kFileKindDxf) // CAD drawings carry no type code
        return stream;
    short code = 0;
    bool isNumber = std::fscanf(stream, "%hd", &code) == 1;
    if (isNumber && code == kind)
        return stream;
    if (row && row->wrongCode) {
        char text[300];
        std::snprintf(text, sizeof text, row->wrongCode, (int)kind, isNumber ? (int)code : kUnreadableCode);
        showNotice(text);
    }
    platCloseStdioFile(stream);
    return nullptr;
}

FILE* openTypedBinaryFile(int16_t kind)
{
    char name[kFileSpecBufferSize] = "";
    if (!chooseTypedFile(kind, name))
        return nullptr;
    return openStdioFile(name, "rb");
}
