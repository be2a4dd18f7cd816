// The Save dialog by file kind: the filter list, default extension and options of every
// kind of file the system saves, the option dialog that follows some kinds, creation of
// the chosen file, and the report of common-dialog failures. Called by the documents and
// by every writer that asks the user for a file name.
#pragma once

#include <cstdint>

#include "shell/file_specs.h"

// Runs the Save dialog of `kind` proposing `initialName`, then the option dialog of the
// kind where it has one; creates (or empties) the chosen file, except an existing model
// file, which its save replaces only when the new one is complete. True when a file was
// chosen and created, and then `result` holds the chosen record (and owns its buffers).
// A cancel returns false and leaves `result` as it was; an unknown kind shows nothing.
bool runFileDialogByKind(int16_t kind, const char* initialName, FileSpec* result);
// Runs the platform's Save (`saving`) or Open dialog on the record; the chosen path, title,
// filter and offsets come back into it. True when a file was chosen.
bool runFileDialogOnSpec(FileSpec* spec, bool saving);

// Shows the text of the last common-dialog error through showNotice; nothing for a cancel
// or an unknown code.
void reportFileDialogError();

// The text reportFileDialogError shows for an error code; null when it shows nothing.
const char* fileDialogErrorText(uint32_t code);
