// Inside of the platform file services: path resolution against the layer's current
// folder and the table of files open in this process that carries the sharing rules.
// Used only by platform/file_*.cpp, platform/paths.cpp, platform/stdio_files.cpp and
// platform/process.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

// Builds the absolute host path for `path`: a relative path is joined to the current
// folder, and each component that does not exist with its exact spelling is replaced by an
// existing name of its folder that differs only in letter case. A missing component is kept
// as given. False (with kPlatErrInvalidParameter) for a null or empty path.
bool resolveLayerPath(const char* path, std::string* out);

// Resolves `path` as resolveLayerPath does and reads its host status into `info`; false
// (with the host's error recorded) when the path is invalid or does not exist.
bool statLayerPath(const char* path, std::string* host, struct stat* info);

// Copies a host path into a caller's buffer; false (kPlatErrInvalidParameter) when the
// buffer is missing or too small.
bool copyHostPathOut(const std::string& host, char* out, size_t capacity);

// Identity of a file on the host: device and inode.
struct OpenFileKey {
    dev_t device;  // device of the file system
    ino_t inode;   // inode on that device
};

// Reads the identity of the file at a host path; false when it does not exist.
bool readOpenFileKey(const std::string& hostPath, OpenFileKey* key);

// True when an open with `access` (kFileRead/kFileWrite bits) and `share` (kShare* bits)
// of the file `key` conflicts with an open already recorded in the table.
bool isShareConflict(const OpenFileKey& key, uint32_t access, uint32_t share);

// True when the file is open in this process at all (renaming and deleting fail then).
bool isFileOpenInProcess(const OpenFileKey& key);

// Records an open on host descriptor `fd` and returns its entry id (>= 0); removes it again
// by id. An entry whose descriptor no longer refers to the file (a C stream closed with
// plain fclose) is dropped when it is next looked at.
int addOpenEntry(const OpenFileKey& key, uint32_t access, uint32_t share, int fd);
void removeOpenEntry(int entryId);

// The current folder, absolute (taken from the host on first use).
const std::string& currentLayerFolder();
