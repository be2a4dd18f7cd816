// C streams of the platform layer: opening a FILE* on a layer path with the in-process
// sharing rules, and text-mode reading that takes "\r\n" as "\n". Called by every text
// reader and writer of the program (logs, card files, reports, typed text files).
//
// Design notes: a text-mode read stream is a cookie stream over the host descriptor. Its
// position is counted in delivered (translated) bytes, so ftell and fseek to a position
// that ftell gave agree; a seek to a position other than 0 or the current one re-reads the
// file from the start to find the matching host offset.
#include "platform/files.h"
#include "platform/files_internal.h"
#include "platform/system.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

static std::map<FILE*, int> gStdioEntries;  // stream -> its entry in the open table

// ==== Text-mode reading ======================================================================

struct TextReader {
    int fd;                  // host descriptor, owned
    int64_t position;        // translated bytes delivered so far
    bool pendingCarriage;    // a '\r' read at the end of the last chunk is held back
    char raw[8192];          // host bytes read but not yet translated
    size_t rawStart;         // first untranslated byte in raw
    size_t rawEnd;           // end of the valid bytes in raw
};

// Refills the raw buffer; returns the number of new bytes, 0 at end of file, -1 on error.
static ssize_t refillRaw(TextReader* reader)
{
    reader->rawStart = 0;
    reader->rawEnd = 0;
    for (;;) {
        ssize_t got = read(reader->fd, reader->raw, sizeof reader->raw);
        if (got < 0 && errno == EINTR)
            continue;
        if (got > 0)
            reader->rawEnd = (size_t)got;
        return got;
    }
}

// Delivers up to `size` translated bytes: a '\r' directly followed by '\n' is dropped.
static ssize_t readText(void* cookie, char* out, size_t size)
{
    TextReader* reader = (TextReader*)cookie;
    size_t done = 0;
    while (done < size) {
        if (reader->rawStart == reader->rawEnd) {
            ssize_t got = refillRaw(reader);
            if (got < 0)
                return done > 0 ? (ssize_t)done : -1;
            if (got == 0) {
                if (reader->pendingCarriage) {  // a final lone '\r' stays
                    reader->pendingCarriage = false;
                    out[done++] = '\r';
                }
                break;
            }
        }
        char c = reader->raw[reader->rawStart++];
        if (reader->pendingCarriage) {
            reader->pendingCarriage = false;
            if (c != '\n') {
                out[done++] = '\r';
                reader->rawStart--;  // look at this byte again on its own
                continue;
            }
        } else if (c == '\r') {
            reader->pendingCarriage = true;
            continue;
        }
        out[done++] = c;
    }
    reader->position += (int64_t)done;
    return (ssize_t)done;
}

// Counts the translated length of the whole file, or moves to translated position `target`
// when it is not negative; leaves the reader there. Returns the position reached.
static int64_t rescanText(TextReader* reader, int64_t target)
{
    lseek(reader->fd, 0, SEEK_SET);
    reader->position = 0;
    reader->pendingCarriage = false;
    reader->rawStart = reader->rawEnd = 0;
    char scratch[4096];
    while (target < 0 || reader->position < target) {
        size_t want = sizeof scratch;
        if (target >= 0 && (int64_t)want > target - reader->position)
            want = (size_t)(target - reader->position);
        ssize_t got = readText(reader, scratch, want);
        if (got <= 0)
            break;
    }
    return reader->position;
}

static int seekText(void* cookie, off64_t* offset, int whence)
{
    TextReader* reader = (TextReader*)cookie;
    int64_t target;
    if (whence == SEEK_CUR && *offset == 0) {
        *offset = reader->position;
        return 0;
    }
    if (whence == SEEK_SET)
        target = *offset;
    else if (whence == SEEK_CUR)
        target = reader->position + *offset;
    else
        target = rescanText(reader, -1) + *offset;
    if (target < 0) {
        errno = EINVAL;
        return -1;
    }
    if (target != reader->position)
        rescanText(reader, target);
    *offset = reader->position;
    return 0;
}

static int closeText(void* cookie)
{
    TextReader* reader = (TextReader*)cookie;
    int result = close(reader->fd);
    delete reader;
    return result;
}

// Wraps a read-only descriptor into a text-mode stream; null (descriptor closed) on failure.
static FILE* openTextReader(int fd)
{
    TextReader* reader = new TextReader();
    reader->fd = fd;
    cookie_io_functions_t functions = {readText, nullptr, seekText, closeText};
    FILE* stream = fopencookie(reader, "r", functions);
    if (!stream) {
        close(fd);
        delete reader;
    }
    return stream;
}

// ==== Opening and closing ====================================================================

struct StdioMode {
    uint32_t access;  // kFileRead/kFileWrite bits
    int flags;        // open(2) flags
    bool binary;      // 'b' was given
    const char* fdopenMode;  // mode text for fdopen
};

// Parses a C mode text; false for an unknown one.
static bool parseStdioMode(const char* mode, StdioMode* out)
{
    if (!mode)
        return false;
    bool plus = std::strchr(mode, '+') != nullptr;
    out->binary = std::strchr(mode, 'b') != nullptr;
    for (const char* p = mode + 1; *p; p++) {
        if (*p != '+' && *p != 'b' && *p != 't')
            return false;
    }
    switch (mode[0]) {
    case 'r':
        out->access = plus ? (kFileRead | kFileWrite) : kFileRead;
        out->flags = plus ? O_RDWR : O_RDONLY;
        out->fdopenMode = plus ? "r+" : "r";
        return true;
    case 'w':
        out->access = plus ? (kFileRead | kFileWrite) : kFileWrite;
        out->flags = (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
        out->fdopenMode = plus ? "w+" : "w";
        return true;
    case 'a':
        out->access = plus ? (kFileRead | kFileWrite) : kFileWrite;
        out->flags = (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
        out->fdopenMode = plus ? "a+" : "a";
        return true;
    default:
        return false;
    }
}

FILE* platOpenStdioFile(const char* path, const char* mode)
{
    StdioMode parsed;
    if (!parseStdioMode(mode, &parsed)) {
        platSetLastError(kPlatErrInvalidParameter);
        errno = EINVAL;
        return nullptr;
    }
    std::string host;
    if (!resolveLayerPath(path, &host)) {
        errno = EINVAL;
        return nullptr;
    }
    // Streams that write are exclusive; read streams let others read and write, like the C
    // runtime's plain fopen, but still meet the exclusive opens of others.
    uint32_t share = (parsed.access & kFileWrite) ? kShareNone : (kShareRead | kShareWrite);
    OpenFileKey key;
    if (readOpenFileKey(host, &key) && isShareConflict(key, parsed.access, share)) {
        platSetLastError(kPlatErrSharingViolation);
        errno = EACCES;
        return nullptr;
    }
    int fd = open(host.c_str(), parsed.flags | O_CLOEXEC, 0666);
    if (fd < 0) {
        platSetLastErrorFromErrno(errno);
        return nullptr;
    }
    struct stat info;
    fstat(fd, &info);
    if (S_ISDIR(info.st_mode)) {
        close(fd);
        platSetLastError(kPlatErrAccessDenied);
        errno = EISDIR;
        return nullptr;
    }
    key.device = info.st_dev;
    key.inode = info.st_ino;
    FILE* stream;
    if (parsed.access == kFileRead && !parsed.binary)
        stream = openTextReader(fd);
    else if (!(stream = fdopen(fd, parsed.fdopenMode)))
        close(fd);
    if (!stream) {
        platSetLastErrorFromErrno(errno);
        return nullptr;
    }
    gStdioEntries[stream] = addOpenEntry(key, parsed.access, share, fd);
    return stream;
}

int platCloseStdioFile(FILE* stream)
{
    if (!stream)
        return EOF;
    auto found = gStdioEntries.find(stream);
    if (found != gStdioEntries.end()) {
        removeOpenEntry(found->second);
        gStdioEntries.erase(found);
    }
    return std::fclose(stream) == 0 ? 0 : EOF;
}

void platCloseAllStdioFiles()
{
    while (!gStdioEntries.empty())
        platCloseStdioFile(gStdioEntries.begin()->first);
}
