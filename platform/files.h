// Files, folders and paths of the platform layer: handle-based files with 64-bit positions
// and in-process sharing rules, file times, copy/move/delete, folders, finds, free disk
// space, path helpers with case-insensitive resolution, the current and working folders,
// and the C-stream shim. Called by the shell's file services and every file reader/writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Paths are Linux paths. A relative path is taken relative to the layer's current folder
// (platSetCurrentFolder), not the host process's. A name that does not exist exactly is
// matched against the existing names of its folder ignoring letter case, so "Pelpre.EXE"
// finds "pelpre.exe"; the path helpers that split names accept both '/' and '\' as
// separators. Failures leave a code for platGetLastError (platform/system.h).

// ---- File handles -------------------------------------------------------------------------
// An index into the layer's file table in the low 20 bits and a generation count above it;
// 0 is never a valid handle, so a stale, closed or forged handle is refused.
typedef uint32_t FileHandle;
const FileHandle kNoFile = 0;

// Access rights (combine).
const uint32_t kFileRead = 0x1;   // reading
const uint32_t kFileWrite = 0x2;  // writing

// Share modes (combine): what other opens of the same file in this process may do while
// this one is open. 0 is exclusive: a second open of the file fails, and so do its
// renaming and deletion.
const uint32_t kShareNone = 0x0;
const uint32_t kShareRead = 0x1;
const uint32_t kShareWrite = 0x2;

// Dispositions.
const int kCreateAlways = 2;  // create, or truncate an existing file to length 0
const int kOpenExisting = 3;  // open; fail when the file does not exist
const int kOpenAlways = 4;    // open, creating the file when it does not exist

// Seek origins.
const int kSeekBegin = 0;
const int kSeekCurrent = 1;
const int kSeekEnd = 2;

// Opens or creates `path`. Fails (kNoFile) for a missing file with kOpenExisting, a missing
// folder, a folder, missing permissions, or an open of the same file in this process whose
// access and share modes exclude this one (kPlatErrSharingViolation).
FileHandle platOpenFile(const char* path, uint32_t access, uint32_t share, int disposition);

// Reads up to `count` bytes at the current position; `done` gets the number read, which is
// short (down to 0) at the end of the file. False for an invalid handle, a handle without
// read access or an I/O error.
bool platReadFile(FileHandle file, void* buffer, uint32_t count, uint32_t* done);

// Writes `count` bytes at the current position; `done` gets the number written. False for
// an invalid handle, a handle without write access or a failed write (disk full: the bytes
// written before the failure are counted).
bool platWriteFile(FileHandle file, const void* buffer, uint32_t count, uint32_t* done);

// Moves the position by `distance` from `origin`; `newPosition` (may be null) gets the new
// position. Positions past the end are allowed (a later write fills the gap with zeros);
// a position before the start fails with kPlatErrNegativeSeek and leaves the position.
bool platSeekFile(FileHandle file, int64_t distance, int origin, int64_t* newPosition);

// Stores the size of the file in bytes.
bool platGetFileSize(FileHandle file, int64_t* size);

// Cuts or extends the file to end at the current position.
bool platSetEndOfFile(FileHandle file);

// Writes buffered data through to the file system.
bool platFlushFile(FileHandle file);

// Closes the handle; false for an invalid handle.
bool platCloseFile(FileHandle file);

// ---- File times ---------------------------------------------------------------------------
// Times are 100-nanosecond ticks since 1 January 1601 (UTC).
typedef uint64_t PlatFileTime;

// The last-write time of an open file, or of the file or folder at `path`.
bool platGetFileWriteTime(FileHandle file, PlatFileTime* lastWrite);
bool platGetPathWriteTime(const char* path, PlatFileTime* lastWrite);

// Sets the last-write time of the file or folder at `path`.
bool platSetPathWriteTime(const char* path, PlatFileTime lastWrite);

// -1 when a is earlier than b, 0 when equal, 1 when later.
int platCompareFileTimes(PlatFileTime a, PlatFileTime b);

// Conversions between file times and seconds since 1970 (UTC).
PlatFileTime platFileTimeFromUnix(int64_t seconds, int64_t nanoseconds);
int64_t platUnixSecondsFromFileTime(PlatFileTime time);

// ---- Copy, move, delete, folders ----------------------------------------------------------
// Copies the contents and the last-write time of `from` onto `to`. With `failIfExists`
// an existing target fails (kPlatErrFileExists); otherwise it is replaced. Fails when the
// source is missing or either file is open in this process in an excluding way.
bool platCopyFile(const char* from, const char* to, bool failIfExists);

// Renames or moves a file or folder. Fails when the target exists (kPlatErrFileExists;
// callers delete it first), when the source is missing, or when the source or the target
// is open in this process. Files move across file systems by copy and delete.
bool platMoveFile(const char* from, const char* to);

// Deletes a file. Fails for a missing file, a folder, or a file open in this process.
bool platDeleteFile(const char* path);

// Creates a folder. An existing folder fails with kPlatErrAlreadyExists but is usable;
// a missing parent fails with kPlatErrPathNotFound.
bool platCreateFolder(const char* path);

// Removes an empty folder.
bool platRemoveFolder(const char* path);

// True when `path` names an existing file (not a folder), or an existing folder.
bool platFileExists(const char* path);
bool platFolderExists(const char* path);

// ---- Finds --------------------------------------------------------------------------------
typedef uint32_t FindHandle;
const FindHandle kNoFind = 0;
const size_t kPlatMaxFileName = 260;  // capacity of a name in PlatFindData

struct PlatFindData {
    char name[kPlatMaxFileName];  // the entry's name without folder
    bool isFolder;                // the entry is a folder
    int64_t size;                 // size in bytes (0 for folders)
    PlatFileTime lastWrite;       // last-write time
};

// Starts a listing of the entries of a folder whose names match the pattern's last part:
// '*' matches any run of characters, '?' one character, letter case is ignored, "*.*"
// matches every name. "." and ".." are not listed. Entries come in case-insensitive name
// order. Returns kNoFind with kPlatErrFileNotFound when nothing matches (or
// kPlatErrPathNotFound for a missing folder); otherwise `data` holds the first entry.
FindHandle platFindFirstFile(const char* pattern, PlatFindData* data);

// Fills `data` with the next entry; false with kPlatErrNoMoreFiles at the end.
bool platFindNextFile(FindHandle find, PlatFindData* data);

// Ends a listing.
bool platFindClose(FindHandle find);

// True when `name` matches the wildcard `pattern` under the rules of platFindFirstFile.
bool platMatchWildcard(const char* pattern, const char* name);

// ---- Free disk space ----------------------------------------------------------------------
// Free bytes available to the program on the file system that holds `path` (a file or a
// folder; a path that does not exist yet is measured at its nearest existing folder).
bool platGetDiskFreeSpace(const char* path, int64_t* freeBytes);

// Makes platGetDiskFreeSpace answer `freeBytes` for every path; a negative value goes back
// to the real file systems.
void platSetDiskFreeSpaceOverride(int64_t freeBytes);

// ---- Path helpers -------------------------------------------------------------------------
// The part after the last '/' or '\' (the whole text when there is none).
const char* platPathFileName(const char* path);

// The extension of the file name without its dot ("" when the name has no dot).
const char* platPathExtension(const char* path);

// Copies the folder part of `path` (without the trailing separator; "/" for the root,
// "" when there is no folder) into `out`. False when it does not fit.
bool platPathFolder(const char* path, char* out, size_t capacity);

// Joins a folder and a name with one '/' (none added when the folder is empty or already
// ends in '/' or '\'). False when the result does not fit.
bool platJoinPath(const char* folder, const char* name, char* out, size_t capacity);

// Writes the absolute path of an existing file or folder, with every component spelt as on
// the disk (case-insensitive matching), into `out`. False when it does not exist or does
// not fit.
bool platResolvePath(const char* path, char* out, size_t capacity);

// Writes the absolute path that the layer would use for `path` (current folder applied,
// existing components matched ignoring case, a missing last part kept as given).
bool platAbsolutePath(const char* path, char* out, size_t capacity);

// ---- Current, start, program and working folders ------------------------------------------
// Copies the current folder into `out`. Returns its length, or the capacity it needs
// (terminator included) when `out` is too small, or 0 on failure.
size_t platGetCurrentFolder(char* out, size_t capacity);

// Makes an existing folder the current folder; false when it is not a folder.
bool platSetCurrentFolder(const char* path);

// Records the host's current folder as the start folder and the layer's current folder.
// Called once at start-up; the first use of the current folder does it otherwise.
void platRecordStartFolder();

// The folder that was current at start-up, and the folder holding the program's own
// executable.
const char* platGetStartFolder();
const char* platGetProgramFolder();

// The working folder of the program: $TESSARON_HOME, or ~/.local/share/tessaron when that
// is not set; created (with its parents) on first use. Null when it cannot be created.
const char* platGetHomeFolder();

// ---- C streams ----------------------------------------------------------------------------
// Opens a C stream with a C mode text ("r", "w", "a", "r+", "w+", "a+", with 'b' or 't').
// The path is resolved like every other layer path. Streams opened for writing are
// exclusive within the process: they fail while the file is open otherwise, and other
// opens fail while they are open. A text-mode read stream ("r" without 'b') delivers a
// "\r\n" pair as "\n". Returns null on failure.
FILE* platOpenStdioFile(const char* path, const char* mode);

// Closes a stream opened by platOpenStdioFile and releases its share entry (one closed
// with plain fclose is released when the file is next opened); other streams are simply
// closed. Returns 0, or EOF when the close failed or the stream is null.
int platCloseStdioFile(FILE* stream);

// Flushes and closes every stream still open through platOpenStdioFile (process exit).
void platCloseAllStdioFiles();
