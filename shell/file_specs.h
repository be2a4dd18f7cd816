// File specifications: the one record through which every file of the system is named,
// opened, created, exchanged and deleted, and the helpers that build names of companion
// and scratch files in the folder of another file or in the current folder. Called by the
// documents, the model-file services and every reader and writer of the program.
#pragma once

#include <cstdint>

#include "platform/types.h"

const uint32_t kFileSpecBufferSize = 260; // bytes of the path and title buffers

// Dialog option flags of a FileSpec (the values of the platform's file dialogs).
const uint32_t kFileSpecReadOnly = 0x00000001;        // the read-only box was ticked
const uint32_t kFileSpecOverwritePrompt = 0x00000002; // ask before replacing an existing file
const uint32_t kFileSpecHideReadOnly = 0x00000004;    // no read-only box in the dialog
const uint32_t kFileSpecFileMustExist = 0x00001000;   // Open dialogs: the file must exist

// The file record: filled by the file dialogs or the folder helpers and kept afterwards as
// the name of the file. Copying the record is shallow: the copy shares the two buffers.
struct FileSpec {
    uint32_t structSize;          // sizeof(FileSpec); set by initFileSpec
    WindowHandle owner;           // owner of the dialogs run with the record: gFrameWindow
    void* instance;               // the program's instance token: gAppInstance
    const char* filter;           // "description\0pattern\0" pairs ended by an empty text; null: all files
    uint32_t filterIndex;         // 1-based filter pair chosen in the dialog
    char* path;                   // full path of the file (260 bytes, allocZeroedArray)
    uint32_t pathCapacity;        // 260
    char* title;                  // file name without folder (260 bytes)
    uint32_t titleCapacity;       // 260
    uint32_t flags;               // kFileSpec* dialog options
    uint16_t fileOffset;          // length of the folder part of path, separator included; 0 when built by a folder helper
    uint16_t extensionOffset;     // offset of the extension (after the dot) in path; set by the dialogs
    const char* defaultExtension; // extension the dialogs append to a name typed without one
};

// Clears the record and gives it its size, owner, instance and two fresh zero-filled
// 260-byte buffers. The buffers are released only by deleteFileAndFreeSpec (or
// releaseFileSpec for a record that is dropped).
void initFileSpec(FileSpec* spec);

// Fills `out` (through initFileSpec) with `name` in the folder of `source`: the first
// fileOffset characters of the source's path, a separator when those do not end with one,
// then the name; the title is the name. A source with fileOffset 0 gives the bare name
// (relative to the current folder). Always 0.
int fileSpecInSameFolder(const FileSpec* source, const char* name, FileSpec* out);

// Fills `out` with `name` in the current folder: the folder, always one separator, the
// name; the title is the name. Always 0.
int fileSpecInCurrentFolder(const char* name, FileSpec* out);

// Writes into `buffer` (at least 260 bytes) the path fileSpecInSameFolder would build.
// Always 0.
int pathInSameFolder(const FileSpec* source, const char* name, char* buffer);

// Creates the file of the record's path, or truncates an existing one to length 0, and
// closes it again. 0 on success, 1 on failure.
int createEmptyFile(const FileSpec* spec);

// fileSpecInCurrentFolder, then createEmptyFile; "File opening error 3!" and false when
// the file cannot be created.
bool createFileInCurrentFolder(const char* name, FileSpec* out);

// fileSpecInSameFolder with gSaveFileSpec as the source, then createEmptyFile;
// "File opening error 3!" and false when the file cannot be created.
bool createFileInSameFolder(const char* name, FileSpec* out);

// Copies the record's title (the file name without folder) into `buffer` (260 bytes).
void copyFileSpecTitle(const FileSpec* spec, char* buffer);

// Swaps the contents of the two files by renaming through the scratch name "Vor1_nex" of
// the current folder. 0 on success; 1 when a rename failed, after the renames done before
// it were undone (both files then keep their contents).
int exchangeFiles(const FileSpec* a, const FileSpec* b);

// Deletes the file of the record (a missing file is ignored), releases both buffers and
// sets both pointers to null.
void deleteFileAndFreeSpec(FileSpec* spec);

// Releases both buffers of a record that is dropped without deleting its file, and sets
// both pointers to null; shallow copies of the record lose their buffers with it.
void releaseFileSpec(FileSpec* spec);

// Ends the text at its first '.', if any.
void cutAtFirstDot(char* text);

// The name of the command-line document when the line names a model file of the module
// (more than 6 characters, quotes dropped, the one extension "vnx" in any case, no other
// dot in the file name); copies the path into `path` and returns true, else false.
bool parseModelCommandLine(const char* commandLine, char* path, int capacity);
