// The work file of saves and solves, its twins beside another file, the default names of
// the save dialogs and the clock of the model dates. Called by the model file commands,
// the importers and the text writers.
#include "files/work_file.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/files.h"
#include "shell/shell.h"

const char kWorkFileName[] = "Tessaron_Back.vnx";       // work file of every save and solve
const char kExtraWorkFileName[] = "Tessaron_Extra.vnx"; // second work file of the appended-data import
const char kScratchFileName[] = "Vor__nex";             // scratch file of text outputs

FileSpec gWorkFileSpec = {};     // work file of the running save or solve
char gDocumentStem[256] = "untitled"; // document name up to its first dot
char gDialogFileName[256] = "";  // name offered by a save dialog

// Creates (or empties) `name` in the folder of `source` and opens it; the notice and false
// when it cannot be created.
static bool createFileBeside(const FileSpec* source, const char* name, FileSpec* work, FileStream* stream)
{
    fileSpecInSameFolder(source, name, work);
    FileStream opened = platOpenFile(work->path, kFileRead | kFileWrite, kShareNone, kCreateAlways);
    if (opened == kNoFileStream) {
        releaseFileSpec(work);
        showNotice("Failure while creating the temporary file!");
        return false;
    }
    *stream = opened;
    return true;
}

bool createWorkFile(const FileSpec* source, FileSpec* work, FileStream* stream)
{
    return createFileBeside(source, kWorkFileName, work, stream);
}

bool createExtraWorkFile(const FileSpec* source, FileSpec* work, FileStream* stream)
{
    return createFileBeside(source, kExtraWorkFileName, work, stream);
}

bool createScratchFileBeside(const FileSpec* source, FileSpec* work, FileStream* stream)
{
    return createFileBeside(source, kScratchFileName, work, stream);
}

bool makeModelFileName(const char* suffix, char* out)
{
    bool named = gDocumentName[0] != '\0';
    std::strncpy(gDocumentStem, named ? gDocumentName : "untitled", sizeof gDocumentStem - 1);
    gDocumentStem[sizeof gDocumentStem - 1] = '\0';
    if (named)
        cutAtFirstDot(gDocumentStem);
    std::snprintf(out, 256, "%s%s", gDocumentStem, suffix ? suffix : "");
    return named;
}

int64_t getCurrentTime(int64_t* out)
{
    int64_t now = (int64_t)std::time(nullptr);
    if (out)
        *out = now;
    return now;
}
