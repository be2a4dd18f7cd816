// The work file of every save and solve ("Tessaron_Back.vnx" beside the target), its twins
// (the second work file of the appended-data import and the scratch file of text outputs),
// default file names from the document name, and the clock of the model dates. Called by
// the model file commands, the importers and the text writers.
#pragma once

#include <cstdint>

#include "shell/file_services.h"

extern const char kWorkFileName[];    // "Tessaron_Back.vnx"
extern const char kExtraWorkFileName[]; // "Tessaron_Extra.vnx"
extern const char kScratchFileName[]; // "Vor__nex"

extern FileSpec gWorkFileSpec;        // the work file of the running save or solve
extern char gDocumentStem[256];       // the document name up to its first dot, or "untitled"
extern char gDialogFileName[256];     // default name offered by a save dialog

// Creates (or empties) the work file in the folder of `source` for reading and writing
// without sharing; `work` receives its new record and `stream` the open stream. False with
// "Failure while creating the temporary file!" when it cannot be created.
bool createWorkFile(const FileSpec* source, FileSpec* work, FileStream* stream);
bool createExtraWorkFile(const FileSpec* source, FileSpec* work, FileStream* stream);
bool createScratchFileBeside(const FileSpec* source, FileSpec* work, FileStream* stream);

// Writes gDocumentStem followed by `suffix` (when not empty) into `out` (256 bytes); true
// when the model has a name (an untitled model gives the stem "untitled").
bool makeModelFileName(const char* suffix, char* out);

// The current time in seconds since 1970, also stored through `out` (may be null).
int64_t getCurrentTime(int64_t* out);
