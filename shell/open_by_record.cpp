// Opening files by their FileSpec: create-or-open, must-exist with a shown or returned
// message, and the save side that runs the Save dialog of a kind first; with the records
// of the model document and of the file being saved. Called by the documents and by every
// reader and writer that opens a named file.
#include "shell/open_by_record.h"

#include <cstdio>

#include "shell/file_dialogs.h"
#include "shell/shell.h"

FileSpec gModelFileSpec = {};      // the current model document's file; no path while untitled
FileSpec gSaveFileSpec = {};       // the model file being saved
FileSpec gLastOpenedFileSpec = {}; // shallow copy of the last record opened by record
int16_t gSaveOutputKind = 1;       // kind of output of the current save
uint8_t gFileNotFoundShown = 0;    // the not-found notice of openFileByPathRecord was shown

// Opens the record's path for reading and writing without sharing; kNoFileStream on failure.
static FileStream openRecordPath(const FileSpec* spec, int disposition)
{
    if (!spec->path || !spec->path[0])
        return kNoFileStream;
    return platOpenFile(spec->path, kFileRead | kFileWrite, kShareNone, disposition);
}

bool openFileByPathRecord(const FileSpec* spec, FileStream* stream)
{
    FileStream opened = openRecordPath(spec, kOpenAlways);
    if (opened == kNoFileStream) {
        if (!gFileNotFoundShown) {
            gFileNotFoundShown = 1;
            showNotice("File opening error. File not found!");
        }
        return false;
    }
    *stream = opened;
    gLastOpenedFileSpec = *spec;
    return true;
}

bool openExistingFileQuiet(const FileSpec* spec, FileStream* stream, char* message)
{
    FileStream opened = openRecordPath(spec, kOpenExisting);
    if (opened == kNoFileStream) {
        std::snprintf(message, 300, "File opening error. File %s not found!", spec->title ? spec->title : "");
        return false;
    }
    *stream = opened;
    gLastOpenedFileSpec = *spec;
    return true;
}

bool openExistingFileWithNotice(const FileSpec* spec, FileStream* stream)
{
    char message[300];
    if (openExistingFileQuiet(spec, stream, message))
        return true;
    showNotice(message);
    return false;
}

bool openFileViaDialog(int16_t kind, const char* proposedName, FileSpec* spec, FileStream* stream)
{
    FileSpec chosen = {};
    if (!runFileDialogByKind(kind, proposedName, &chosen))
        return false;
    if (!openFileByPathRecord(&chosen, stream)) {
        releaseFileSpec(&chosen); // the chosen record is dropped; the caller's stays as it was
        return false;
    }
    *spec = chosen;
    return true;
}
