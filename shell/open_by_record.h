// Opening files by their FileSpec, and the records of the model document and of the file
// being saved: the one path through which the model file, work, stage and scratch files,
// imports and exports are opened. Called by the documents, the file streams' users and
// every reader and writer.
#pragma once

#include <cstdint>

#include "shell/file_specs.h"
#include "shell/file_streams.h"

extern FileSpec gModelFileSpec;      // the file of the current model document; path empty (or null) while untitled
extern FileSpec gSaveFileSpec;       // the model file being saved; companion files are named in its folder
extern FileSpec gLastOpenedFileSpec; // shallow copy of the record of the last file opened by record
extern int16_t gSaveOutputKind;      // kind of output the current save writes: 1 model, 2 text, 3 matrix, 30 export, 33 mesh data, 81 greenhouse
extern uint8_t gFileNotFoundShown;   // "File opening error. File not found!" was shown; set once per run

// Opens (creating when missing) the file of the record's path with read and write access
// and no sharing. On success stores the stream, copies the record into gLastOpenedFileSpec
// and returns true; on failure shows "File opening error. File not found!" once per run.
bool openFileByPathRecord(const FileSpec* spec, FileStream* stream);

// As openFileByPathRecord, but the file must exist; on failure shows
// "File opening error. File %s not found!" with the record's title, every time.
bool openExistingFileWithNotice(const FileSpec* spec, FileStream* stream);

// As openExistingFileWithNotice, but the failure text goes into `message` (at least 300
// bytes) and nothing is shown.
bool openExistingFileQuiet(const FileSpec* spec, FileStream* stream, char* message);

// Runs the Save dialog of the kind (runFileDialogByKind), then opens the chosen file; only
// when both succeed is the chosen record copied into `spec`. True on success.
bool openFileViaDialog(int16_t kind, const char* proposedName, FileSpec* spec, FileStream* stream);
