// Handle-based files of the platform layer: the table of files open in this process with
// its sharing rules, opening, reading, writing, 64-bit seeking, sizes and file times.
// Called by the shell's file streams, the model files and the solver interfaces.
//
// Design notes: every open of a file through the layer (handles and C streams) has one
// entry in the open table, keyed by device and inode, so that two paths to one file share
// the rules. An open is refused when an earlier open does not share what the new one asks
// for, or the new one does not share what an earlier one holds.
#include "platform/files.h"
#include "platform/files_internal.h"
#include "platform/system.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// ==== Open table =============================================================================

struct OpenEntry {
    bool inUse;      // the slot holds an open
    OpenFileKey key; // the file
    uint32_t access; // kFileRead/kFileWrite bits of the open
    uint32_t share;  // kShareRead/kShareWrite bits of the open
    int fd;          // host descriptor of the open, checked to drop stale entries
};

static std::vector<OpenEntry> gOpenEntries;  // every open file of the process, slots reused

bool readOpenFileKey(const std::string& hostPath, OpenFileKey* key)
{
    struct stat info;
    if (stat(hostPath.c_str(), &info) != 0)
        return false;
    key->device = info.st_dev;
    key->inode = info.st_ino;
    return true;
}

static bool sameKey(const OpenFileKey& a, const OpenFileKey& b)
{
    return a.device == b.device && a.inode == b.inode;
}

// True when the entry is in use for `key` and its descriptor still refers to that file;
// an entry left behind by a stream closed outside the layer is dropped here.
static bool isLiveEntryFor(OpenEntry& entry, const OpenFileKey& key)
{
    if (!entry.inUse || !sameKey(entry.key, key))
        return false;
    struct stat info;
    if (fstat(entry.fd, &info) != 0 || info.st_dev != key.device || info.st_ino != key.inode) {
        entry.inUse = false;
        return false;
    }
    return true;
}

bool isShareConflict(const OpenFileKey& key, uint32_t access, uint32_t share)
{
    for (OpenEntry& entry : gOpenEntries) {
        if (!isLiveEntryFor(entry, key))
            continue;
        if ((access & kFileRead) && !(entry.share & kShareRead))
            return true;
        if ((access & kFileWrite) && !(entry.share & kShareWrite))
            return true;
        if ((entry.access & kFileRead) && !(share & kShareRead))
            return true;
        if ((entry.access & kFileWrite) && !(share & kShareWrite))
            return true;
    }
    return false;
}

bool isFileOpenInProcess(const OpenFileKey& key)
{
    for (OpenEntry& entry : gOpenEntries) {
        if (isLiveEntryFor(entry, key))
            return true;
    }
    return false;
}

int addOpenEntry(const OpenFileKey& key, uint32_t access, uint32_t share, int fd)
{
    OpenEntry entry = {true, key, access, share, fd};
    for (size_t i = 0; i < gOpenEntries.size(); i++) {
        if (!gOpenEntries[i].inUse) {
            gOpenEntries[i] = entry;
            return (int)i;
        }
    }
    gOpenEntries.push_back(entry);
    return (int)gOpenEntries.size() - 1;
}

void removeOpenEntry(int entryId)
{
    if (entryId >= 0 && (size_t)entryId < gOpenEntries.size())
        gOpenEntries[entryId].inUse = false;
}

// ==== Handle table ===========================================================================

const uint32_t kHandleIndexBits = 20;                      // low bits of a handle: table index
const uint32_t kHandleIndexMask = (1u << kHandleIndexBits) - 1;

struct FileSlot {
    bool inUse;          // the slot holds an open file
    uint32_t generation; // bumped on every close, so old handles go stale
    int fd;              // host file descriptor
    uint32_t access;     // kFileRead/kFileWrite bits
    int openEntry;       // entry in the open table
};

static std::vector<FileSlot> gFileSlots;  // slot 0 unused, so that handle 0 is never valid

// Finds the slot of a live handle; null (kPlatErrInvalidHandle) for anything else.
static FileSlot* findFileSlot(FileHandle file)
{
    uint32_t index = file & kHandleIndexMask;
    uint32_t generation = file >> kHandleIndexBits;
    if (index == 0 || index >= gFileSlots.size() || !gFileSlots[index].inUse ||
        gFileSlots[index].generation != generation) {
        platSetLastError(kPlatErrInvalidHandle);
        return nullptr;
    }
    return &gFileSlots[index];
}

// Stores an open descriptor in a free slot and returns its handle.
static FileHandle addFileSlot(int fd, uint32_t access, int openEntry)
{
    if (gFileSlots.empty())
        gFileSlots.push_back(FileSlot{false, 0, -1, 0, -1});
    size_t index = 1;
    while (index < gFileSlots.size() && gFileSlots[index].inUse)
        index++;
    if (index == gFileSlots.size()) {
        if (index > kHandleIndexMask)
            return kNoFile;
        gFileSlots.push_back(FileSlot{false, 1, -1, 0, -1});
    }
    FileSlot& slot = gFileSlots[index];
    slot.inUse = true;
    slot.fd = fd;
    slot.access = access;
    slot.openEntry = openEntry;
    uint32_t generation = slot.generation & (0xFFFFFFFFu >> kHandleIndexBits);
    return (generation << kHandleIndexBits) | (uint32_t)index;
}

// True when the folder that would hold `host` does not exist.
static bool isParentFolderMissing(const std::string& host)
{
    size_t slash = host.find_last_of('/');
    if (slash == std::string::npos || slash == 0)
        return false;
    struct stat info;
    return stat(host.substr(0, slash).c_str(), &info) != 0 || !S_ISDIR(info.st_mode);
}

// Checks an existing file against the open table before it is opened; sets the error.
static bool mayOpenExisting(const std::string& host, uint32_t access, uint32_t share)
{
    OpenFileKey key;
    if (readOpenFileKey(host, &key) && isShareConflict(key, access, share)) {
        platSetLastError(kPlatErrSharingViolation);
        return false;
    }
    return true;
}

FileHandle platOpenFile(const char* path, uint32_t access, uint32_t share, int disposition)
{
    std::string host;
    if (!resolveLayerPath(path, &host))
        return kNoFile;
    if ((access & (kFileRead | kFileWrite)) == 0 ||
        (disposition != kCreateAlways && disposition != kOpenExisting && disposition != kOpenAlways)) {
        platSetLastError(kPlatErrInvalidParameter);
        return kNoFile;
    }
    struct stat info;
    if (stat(host.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        platSetLastError(kPlatErrAccessDenied);
        return kNoFile;
    }
    if (!mayOpenExisting(host, access, share))
        return kNoFile;
    int flags = O_CLOEXEC;
    flags |= (access & kFileWrite) ? ((access & kFileRead) ? O_RDWR : O_WRONLY) : O_RDONLY;
    if (disposition == kCreateAlways)
        flags |= O_CREAT | O_TRUNC;
    else if (disposition == kOpenAlways)
        flags |= O_CREAT;
    if ((flags & O_TRUNC) && !(access & kFileWrite)) {
        platSetLastError(kPlatErrAccessDenied);  // truncating needs write access
        return kNoFile;
    }
    int fd = open(host.c_str(), flags, 0666);
    if (fd < 0) {
        int err = errno;
        if (err == ENOENT && isParentFolderMissing(host))
            platSetLastError(kPlatErrPathNotFound);
        else
            platSetLastErrorFromErrno(err);
        return kNoFile;
    }
    struct stat opened;
    fstat(fd, &opened);
    OpenFileKey key = {opened.st_dev, opened.st_ino};
    int entry = addOpenEntry(key, access & (kFileRead | kFileWrite), share & (kShareRead | kShareWrite), fd);
    FileHandle handle = addFileSlot(fd, access, entry);
    if (handle == kNoFile) {
        removeOpenEntry(entry);
        close(fd);
        platSetLastError(kPlatErrNoMemory);
    }
    return handle;
}

// The slot of a file about to be read or written: clears *done, checks the handle, the
// access the transfer needs and the buffer. Null (with the error recorded) when any fails.
static FileSlot* findTransferSlot(FileHandle file, uint32_t access, const void* buffer,
                                  uint32_t count, uint32_t* done)
{
    if (done)
        *done = 0;
    FileSlot* slot = findFileSlot(file);
    if (!slot)
        return nullptr;
    if (!(slot->access & access)) {
        platSetLastError(kPlatErrAccessDenied);
        return nullptr;
    }
    if (count > 0 && !buffer) {
        platSetLastError(kPlatErrInvalidParameter);
        return nullptr;
    }
    return slot;
}

bool platReadFile(FileHandle file, void* buffer, uint32_t count, uint32_t* done)
{
    FileSlot* slot = findTransferSlot(file, kFileRead, buffer, count, done);
    if (!slot)
        return false;
    uint32_t total = 0;
    while (total < count) {
        ssize_t got = read(slot->fd, (char*)buffer + total, count - total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            platSetLastErrorFromErrno(errno);
            if (done)
                *done = total;
            return false;
        }
        if (got == 0)
            break;  // end of file: a short read
        total += (uint32_t)got;
    }
    if (done)
        *done = total;
    return true;
}

bool platWriteFile(FileHandle file, const void* buffer, uint32_t count, uint32_t* done)
{
    FileSlot* slot = findTransferSlot(file, kFileWrite, buffer, count, done);
    if (!slot)
        return false;
    uint32_t total = 0;
    while (total < count) {
        ssize_t put = write(slot->fd, (const char*)buffer + total, count - total);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            platSetLastErrorFromErrno(put < 0 ? errno : ENOSPC);
            if (done)
                *done = total;
            return false;
        }
        total += (uint32_t)put;
    }
    if (done)
        *done = total;
    return true;
}

bool platSeekFile(FileHandle file, int64_t distance, int origin, int64_t* newPosition)
{
    FileSlot* slot = findFileSlot(file);
    if (!slot)
        return false;
    int whence = origin == kSeekBegin ? SEEK_SET : origin == kSeekCurrent ? SEEK_CUR : origin == kSeekEnd ? SEEK_END : -1;
    if (whence < 0) {
        platSetLastError(kPlatErrInvalidParameter);
        return false;
    }
    off_t base = 0;  // the position the distance counts from; probing moves nothing
    if (whence == SEEK_CUR) {
        base = lseek(slot->fd, 0, SEEK_CUR);
    } else if (whence == SEEK_END) {
        struct stat info;
        base = fstat(slot->fd, &info) == 0 ? info.st_size : -1;
    }
    if (base < 0) {
        platSetLastErrorFromErrno(errno);
        return false;
    }
    if (distance < 0 && base + distance < 0) {
        platSetLastError(kPlatErrNegativeSeek);
        return false;
    }
    if (distance > 0 && base > INT64_MAX - distance) {
        platSetLastError(kPlatErrInvalidParameter);
        return false;
    }
    off_t position = lseek(slot->fd, (off_t)(base + distance), SEEK_SET);
    if (position < 0) {
        platSetLastErrorFromErrno(errno);
        return false;
    }
    if (newPosition)
        *newPosition = position;
    return true;
}

bool platGetFileSize(FileHandle file, int64_t* size)
{
    FileSlot* slot = findFileSlot(file);
    if (!slot)
        return false;
    struct stat info;
    if (fstat(slot->fd, &info) != 0) {
        platSetLastErrorFromErrno(errno);
        return false;
    }
    if (size)
        *size = info.st_size;
    return true;
}

bool platSetEndOfFile(FileHandle file)
{
    FileSlot* slot = findFileSlot(file);
    if (!slot)
        return false;
    if (!(slot->access & kFileWrite)) {
        platSetLastError(kPlatErrAccessDenied);
        return false;
    }
    off_t position = lseek(slot->fd, 0, SEEK_CUR);
    if (position < 0 || ftruncate(slot->fd, position) != 0) {
        platSetLastErrorFromErrno(errno);
        return false;
    }
    return true;
}

bool platFlushFile(FileHandle file)
{
    FileSlot* slot = findFileSlot(file);
    if (!slot)
        return false;
    if (fsync(slot->fd) != 0 && errno != EINVAL) {
        platSetLastErrorFromErrno(errno);
        return false;
    }
    return true;
}

bool platCloseFile(FileHandle file)
{
    FileSlot* slot = findFileSlot(file);
    if (!slot)
        return false;
    close(slot->fd);
    removeOpenEntry(slot->openEntry);
    slot->inUse = false;
    slot->fd = -1;
    slot->openEntry = -1;
    slot->generation++;
    if ((slot->generation & (0xFFFFFFFFu >> kHandleIndexBits)) == 0)
        slot->generation = 1;  // keep handles non-zero even at index wrap-around
    return true;
}

// ==== File times =============================================================================

const int64_t kSecondsFrom1601To1970 = 11644473600LL;  // gap between the two epochs
const int64_t kTicksPerSecond = 10000000LL;            // 100 ns ticks in a second

PlatFileTime platFileTimeFromUnix(int64_t seconds, int64_t nanoseconds)
{
    return (PlatFileTime)((seconds + kSecondsFrom1601To1970) * kTicksPerSecond + nanoseconds / 100);
}

int64_t platUnixSecondsFromFileTime(PlatFileTime time)
{
    return (int64_t)(time / kTicksPerSecond) - kSecondsFrom1601To1970;
}

int platCompareFileTimes(PlatFileTime a, PlatFileTime b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

bool platGetFileWriteTime(FileHandle file, PlatFileTime* lastWrite)
{
    FileSlot* slot = findFileSlot(file);
    if (!slot)
        return false;
    struct stat info;
    if (fstat(slot->fd, &info) != 0) {
        platSetLastErrorFromErrno(errno);
        return false;
    }
    if (lastWrite)
        *lastWrite = platFileTimeFromUnix(info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
    return true;
}

bool platGetPathWriteTime(const char* path, PlatFileTime* lastWrite)
{
    std::string host;
    struct stat info;
    if (!statLayerPath(path, &host, &info))
        return false;
    if (lastWrite)
        *lastWrite = platFileTimeFromUnix(info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
    return true;
}

bool platSetPathWriteTime(const char* path, PlatFileTime lastWrite)
{
    std::string host;
    if (!resolveLayerPath(path, &host))
        return false;
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    int64_t ticks = (int64_t)(lastWrite % kTicksPerSecond);
    times[1].tv_sec = (time_t)platUnixSecondsFromFileTime(lastWrite);
    times[1].tv_nsec = (long)(ticks * 100);
    if (utimensat(AT_FDCWD, host.c_str(), times, 0) != 0) {
        platSetLastErrorFromErrno(errno);
        return false;
    }
    return true;
}
