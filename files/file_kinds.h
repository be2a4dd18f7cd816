// The Open dialog by file kind (filter, default extension, the file-must-exist flag), the
// record of the start-up folder, and the typed text files whose first item is the code of
// their kind. Called by the model file commands, the importers and every reader of an
// auxiliary text file.
#pragma once

#include <cstdint>
#include <cstdio>

#include "shell/file_specs.h"
#include "shell/file_streams.h"

extern FileSpec gLastDialogFileSpec; // record chosen in the Open dialog of kinds 1-5, 33, 34 and 70
extern FileSpec gStartupFolderSpec;  // the folder current at start-up (no separator at its end)
extern uint8_t gFileDialogActive;    // a save dialog that blocks Return in the tool fields is up

// Model files in the Open dialogs of the model: the general filter and that of the pre-
// and post-processor edition.
extern const char kOpenModelFilter[];
extern const char kOpenModelFilterPrePost[];

// The filter pairs and default extension of an Open dialog kind; null filter and extension
// for the kinds that list all files.
void openDialogKindFilter(int16_t kind, const char** filter, const char** extension);

// The platform's Open dialog run on a record (filter, flags and default extension set by
// the caller); the chosen path, title and offsets come back into it. True when chosen.
bool runOpenDialogOnSpec(FileSpec* spec);

// The Open dialog of a kind: copies the chosen file's name (no folder) into `name` (260
// bytes), opens the file into `stream` and, for kinds 1-5, 33, 34 and 70, keeps the record
// in gLastDialogFileSpec. False when cancelled or when the open failed.
bool showOpenDialogByKind(char* name, FileStream* stream, int16_t kind);

// Fills gStartupFolderSpec from the current folder.
void recordStartupFolder();

// Asks for a file of the kind, opens it as a text stream and checks its type code; the
// stream stands after the code. Null when cancelled or refused (with the kind's notice).
FILE* openTypedTextFile(int16_t kind);

// Asks for a file of the kind and opens it for binary reading; no type code, no notices.
FILE* openTypedBinaryFile(int16_t kind);
