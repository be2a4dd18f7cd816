// Whole-file operations of the platform layer: copy, move without overwrite, delete,
// folders, existence, finds with wildcard patterns and free disk space. Called by the
// shell's file specifications, the model files and the solver interfaces.
#include "platform/files.h"
#include "platform/files_internal.h"
#include "platform/system.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

// ==== Copy, move, delete =====================================================================

// Refuses a rename or delete of a file open in this process (kPlatErrSharingViolation).
static bool isBusyInProcess(const std::string& host)
{
    OpenFileKey key;
    if (readOpenFileKey(host, &key) && isFileOpenInProcess(key)) {
        platSetLastError(kPlatErrSharingViolation);
        return true;
    }
    return false;
}

// Copies the bytes of one open descriptor into another; false on a read or write error.
static bool copyDescriptor(int from, int to)
{
    char buffer[65536];
    for (;;) {
        ssize_t got = read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        for (ssize_t done = 0; done < got;) {
            ssize_t put = write(to, buffer + done, got - done);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                if (put == 0)
                    errno = ENOSPC;
                return false;
            }
            done += put;
        }
    }
}

// Copies the file at host path `from` to `to` with its last-write time; the share checks are
// the caller's. The target is created or truncated. Sets the error on failure.
static bool copyHostFile(const std::string& from, const std::string& to, bool failIfExists)
{
    int source = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) {
        platSetLastErrorFromErrno(errno);
        return false;
    }
    struct stat info;
    fstat(source, &info);
    if (S_ISDIR(info.st_mode)) {
        close(source);
        platSetLastError(kPlatErrAccessDenied);
        return false;
    }
    int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (failIfExists ? O_EXCL : 0);
    int target = open(to.c_str(), flags, info.st_mode & 0777);
    if (target < 0) {
        int err = errno;
        close(source);
        platSetLastErrorFromErrno(err);
        return false;
    }
    bool copied = copyDescriptor(source, target);
    int err = errno;
    struct timespec times[2] = {info.st_atim, info.st_mtim};
    if (copied)
        futimens(target, times);
    close(source);
    if (close(target) != 0 && copied) {
        copied = false;
        err = errno;
    }
    if (!copied) {
        unlink(to.c_str());
        platSetLastErrorFromErrno(err);
    }
    return copied;
}

bool platCopyFile(const char* from, const char* to, bool failIfExists)
{
    std::string source, target;
    if (!resolveLayerPath(from, &source) || !resolveLayerPath(to, &target))
        return false;
    OpenFileKey sourceKey, targetKey;
    if (!readOpenFileKey(source, &sourceKey)) {
        platSetLastErrorFromErrno(errno);
        return false;
    }
    bool targetExists = readOpenFileKey(target, &targetKey);
    if (targetExists && failIfExists) {
        platSetLastError(kPlatErrFileExists);
        return false;
    }
    if (targetExists && (sourceKey.device == targetKey.device && sourceKey.inode == targetKey.inode)) {
        platSetLastError(kPlatErrSharingViolation);  // a file copied onto itself would be lost
        return false;
    }
    if (isShareConflict(sourceKey, kFileRead, kShareRead) ||
        (targetExists && isShareConflict(targetKey, kFileWrite, kShareNone))) {
        platSetLastError(kPlatErrSharingViolation);
        return false;
    }
    return copyHostFile(source, target, failIfExists);
}

bool platMoveFile(const char* from, const char* to)
{
    std::string source, target;
    if (!resolveLayerPath(from, &source) || !resolveLayerPath(to, &target))
        return false;
    struct stat info;
    if (lstat(source.c_str(), &info) != 0) {
        platSetLastErrorFromErrno(errno);
        return false;
    }
    struct stat existing;
    if (lstat(target.c_str(), &existing) == 0) {
        bool sameFile = existing.st_dev == info.st_dev && existing.st_ino == info.st_ino;
        if (!sameFile || std::strcmp(platPathFileName(to), platPathFileName(target.c_str())) == 0) {
            platSetLastError(kPlatErrFileExists);
            return false;
        }
        // Only the letter case of the name changes: rename to the spelling asked for.
        size_t slash = target.find_last_of('/');
        target = target.substr(0, slash + 1) + platPathFileName(to);
        if (isBusyInProcess(source))
            return false;
        if (rename(source.c_str(), target.c_str()) != 0) {
            platSetLastErrorFromErrno(errno);
            return false;
        }
        return true;
    }
    if (isBusyInProcess(source))
        return false;
    if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    int err = errno;
    if (err == EINVAL || err == ENOSYS) {  // file system without the no-replace rename
        if (link(source.c_str(), target.c_str()) == 0) {
            unlink(source.c_str());
            return true;
        }
        err = errno;
    }
    if (err == EXDEV && S_ISREG(info.st_mode)) {  // another file system: copy, then delete
        if (!copyHostFile(source, target, true))
            return false;
        unlink(source.c_str());
        return true;
    }
    platSetLastErrorFromErrno(err);
    return false;
}

bool platDeleteFile(const char* path)
{
    std::string host;
    if (!resolveLayerPath(path, &host))
        return false;
    struct stat info;
    if (lstat(host.c_str(), &info) != 0) {
        platSetLastErrorFromErrno(errno);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        platSetLastError(kPlatErrAccessDenied);
        return false;
    }
    if (isBusyInProcess(host))
        return false;
    if (unlink(host.c_str()) != 0) {
        platSetLastErrorFromErrno(errno);
        return false;
    }
    return true;
}

// ==== Folders and existence ==================================================================

bool platCreateFolder(const char* path)
{
    std::string host;
    if (!resolveLayerPath(path, &host))
        return false;
    if (mkdir(host.c_str(), 0777) == 0)
        return true;
    int err = errno;
    if (err == EEXIST)
        platSetLastError(kPlatErrAlreadyExists);
    else if (err == ENOENT)
        platSetLastError(kPlatErrPathNotFound);
    else
        platSetLastErrorFromErrno(err);
    return false;
}

bool platRemoveFolder(const char* path)
{
    std::string host;
    if (!resolveLayerPath(path, &host))
        return false;
    if (rmdir(host.c_str()) != 0) {
        platSetLastErrorFromErrno(errno);
        return false;
    }
    return true;
}

// Stats a layer path; false when it does not exist.
static bool statLayerPath(const char* path, struct stat* info)
{
    std::string host;
    if (!path || !path[0] || !resolveLayerPath(path, &host))
        return false;
    return stat(host.c_str(), info) == 0;
}

bool platFileExists(const char* path)
{
    struct stat info;
    return statLayerPath(path, &info) && !S_ISDIR(info.st_mode);
}

bool platFolderExists(const char* path)
{
    struct stat info;
    return statLayerPath(path, &info) && S_ISDIR(info.st_mode);
}

// ==== Finds ==================================================================================

// Matches `name` against `pattern` from the given positions: '*' any run, '?' one
// character, other characters equal ignoring ASCII case.
static bool matchFrom(const char* pattern, const char* name)
{
    const char* starPattern = nullptr;  // pattern position after the last '*'
    const char* starName = nullptr;     // name position that '*' absorbs up to
    while (*name) {
        if (*pattern == '*') {
            starPattern = ++pattern;
            starName = name;
        } else if (*pattern == '?' ||
                   (*pattern && std::tolower((unsigned char)*pattern) == std::tolower((unsigned char)*name))) {
            pattern++;
            name++;
        } else if (starPattern) {
            pattern = starPattern;
            name = ++starName;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        pattern++;
    return *pattern == '\0';
}

bool platMatchWildcard(const char* pattern, const char* name)
{
    if (!pattern || !name)
        return false;
    if (std::strcmp(pattern, "*.*") == 0)
        return true;
    return matchFrom(pattern, name);
}

struct FindSlot {
    bool inUse;                          // the slot holds a listing
    uint32_t generation;                 // bumped on every close
    std::vector<PlatFindData> entries;   // the matching entries, sorted
    size_t next;                         // index of the entry platFindNextFile returns
};

const uint32_t kFindIndexBits = 20;  // low bits of a find handle: table index
static std::vector<FindSlot> gFindSlots;  // slot 0 unused, so that handle 0 is never valid

// Collects the entries of `folder` (host path) matching `pattern`, sorted ignoring case.
static bool listMatches(const std::string& folder, const char* pattern, std::vector<PlatFindData>* out)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return false;
    while (struct dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        if (!platMatchWildcard(pattern, entry->d_name) || std::strlen(entry->d_name) >= kPlatMaxFileName)
            continue;
        PlatFindData data;
        std::memset(&data, 0, sizeof data);
        std::strcpy(data.name, entry->d_name);
        struct stat info;
        std::string full = folder + (folder == "/" ? "" : "/") + entry->d_name;
        if (stat(full.c_str(), &info) == 0) {
            data.isFolder = S_ISDIR(info.st_mode);
            data.size = data.isFolder ? 0 : (int64_t)info.st_size;
            data.lastWrite = platFileTimeFromUnix(info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
        }
        out->push_back(data);
    }
    closedir(dir);
    std::sort(out->begin(), out->end(), [](const PlatFindData& a, const PlatFindData& b) {
        int order = strcasecmp(a.name, b.name);
        return order != 0 ? order < 0 : std::strcmp(a.name, b.name) < 0;
    });
    return true;
}

FindHandle platFindFirstFile(const char* pattern, PlatFindData* data)
{
    if (!pattern || !pattern[0] || !data) {
        platSetLastError(kPlatErrInvalidParameter);
        return kNoFind;
    }
    const char* namePattern = platPathFileName(pattern);
    std::string folderPart(pattern, namePattern - pattern);
    std::string folder;
    if (!resolveLayerPath(folderPart.empty() ? "." : folderPart.c_str(), &folder))
        return kNoFind;
    std::vector<PlatFindData> entries;
    if (!listMatches(folder, namePattern, &entries)) {
        platSetLastError(kPlatErrPathNotFound);
        return kNoFind;
    }
    if (entries.empty()) {
        platSetLastError(kPlatErrFileNotFound);
        return kNoFind;
    }
    if (gFindSlots.empty())
        gFindSlots.push_back(FindSlot{false, 0, {}, 0});
    size_t index = 1;
    while (index < gFindSlots.size() && gFindSlots[index].inUse)
        index++;
    if (index == gFindSlots.size())
        gFindSlots.push_back(FindSlot{false, 1, {}, 0});
    FindSlot& slot = gFindSlots[index];
    slot.inUse = true;
    slot.entries.swap(entries);
    slot.next = 1;
    *data = slot.entries[0];
    return (slot.generation << kFindIndexBits) | (uint32_t)index;
}

// Finds the slot of a live find handle; null (kPlatErrInvalidHandle) otherwise.
static FindSlot* findFindSlot(FindHandle find)
{
    uint32_t index = find & ((1u << kFindIndexBits) - 1);
    if (index == 0 || index >= gFindSlots.size() || !gFindSlots[index].inUse ||
        gFindSlots[index].generation != (find >> kFindIndexBits)) {
        platSetLastError(kPlatErrInvalidHandle);
        return nullptr;
    }
    return &gFindSlots[index];
}

bool platFindNextFile(FindHandle find, PlatFindData* data)
{
    FindSlot* slot = findFindSlot(find);
    if (!slot)
        return false;
    if (slot->next >= slot->entries.size()) {
        platSetLastError(kPlatErrNoMoreFiles);
        return false;
    }
    if (data)
        *data = slot->entries[slot->next];
    slot->next++;
    return true;
}

bool platFindClose(FindHandle find)
{
    FindSlot* slot = findFindSlot(find);
    if (!slot)
        return false;
    slot->inUse = false;
    slot->entries.clear();
    slot->generation = (slot->generation + 1) & ((1u << (32 - kFindIndexBits)) - 1);
    if (slot->generation == 0)
        slot->generation = 1;
    return true;
}

// ==== Free disk space ========================================================================

static int64_t gDiskFreeOverride = -1;  // bytes answered for every path; negative: none

void platSetDiskFreeSpaceOverride(int64_t freeBytes)
{
    gDiskFreeOverride = freeBytes;
}

bool platGetDiskFreeSpace(const char* path, int64_t* freeBytes)
{
    std::string host;
    if (!resolveLayerPath(path, &host))
        return false;
    if (gDiskFreeOverride >= 0) {
        if (freeBytes)
            *freeBytes = gDiskFreeOverride;
        return true;
    }
    struct statvfs info;
    while (statvfs(host.c_str(), &info) != 0) {
        size_t slash = host.find_last_of('/');
        if (errno != ENOENT || slash == std::string::npos || host == "/") {
            platSetLastErrorFromErrno(errno);
            return false;
        }
        host = slash == 0 ? "/" : host.substr(0, slash);
    }
    if (freeBytes)
        *freeBytes = (int64_t)info.f_bavail * (int64_t)info.f_frsize;
    return true;
}
