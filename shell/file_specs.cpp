// File specifications: initialisation of the file record, names of companion files in the
// folder of another file or in the current folder, empty-file creation, the exchange of two
// files by renaming and the final delete. Called by the documents, the model-file services
// and every subsystem that names a file.
#include "shell/file_specs.h"

#include <cstring>
#include <strings.h>

#include "core/memory.h"
#include "platform/files.h"
#include "shell/open_by_record.h"
#include "shell/shell.h"

static const char kExchangeScratchName[] = "Vor1_nex"; // scratch name of exchangeFiles, in the current folder

// True for either folder separator: the program's own names may carry '\'.
static bool isFolderSeparator(char c)
{
    return c == '/' || c == '\\';
}

// Copies `text` onto the end of the NUL-terminated `buffer` of `capacity` bytes. False,
// with the buffer unchanged, when the result would not fit.
static bool appendText(char* buffer, uint32_t capacity, const char* text)
{
    size_t used = std::strlen(buffer);
    size_t length = text ? std::strlen(text) : 0;
    if (used + length + 1 > capacity)
        return false;
    std::memcpy(buffer + used, text, length);
    buffer[used + length] = '\0';
    return true;
}

// Copies `text` into a buffer of `capacity` bytes; an empty text when it does not fit.
static void copyText(char* buffer, uint32_t capacity, const char* text)
{
    buffer[0] = '\0';
    appendText(buffer, capacity, text);
}

void initFileSpec(FileSpec* spec)
{
    std::memset(spec, 0, sizeof *spec);
    spec->structSize = sizeof(FileSpec);
    spec->owner = gFrameWindow;
    spec->instance = gAppInstance;
    spec->path = (char*)allocZeroedArray(kFileSpecBufferSize, gRecordSizes[kSizeChar]);
    spec->pathCapacity = kFileSpecBufferSize;
    spec->title = (char*)allocZeroedArray(kFileSpecBufferSize, gRecordSizes[kSizeChar]);
    spec->titleCapacity = kFileSpecBufferSize;
}

// Writes the folder part of `source` (its first fileOffset characters, with a separator
// added when they do not end with one) followed by `name` into `buffer`. A path that does
// not fit leaves the buffer empty, so that opening it fails instead of naming another file.
static void buildPathInSameFolder(const FileSpec* source, const char* name, char* buffer, uint32_t capacity)
{
    buffer[0] = '\0';
    uint32_t offset = source->fileOffset;
    if (offset > 0 && source->path) {
        if (offset > capacity - 1)
            offset = capacity - 1;
        std::memcpy(buffer, source->path, offset);
        buffer[offset] = '\0';
        size_t length = std::strlen(buffer);
        if (length > 0 && !isFolderSeparator(buffer[length - 1]) && !appendText(buffer, capacity, "/"))
            buffer[0] = '\0';
    }
    if (!appendText(buffer, capacity, name))
        buffer[0] = '\0';
}

int fileSpecInSameFolder(const FileSpec* source, const char* name, FileSpec* out)
{
    initFileSpec(out);
    buildPathInSameFolder(source, name, out->path, out->pathCapacity);
    copyText(out->title, out->titleCapacity, name);
    return 0;
}

int pathInSameFolder(const FileSpec* source, const char* name, char* buffer)
{
    buildPathInSameFolder(source, name, buffer, kFileSpecBufferSize);
    return 0;
}

int fileSpecInCurrentFolder(const char* name, FileSpec* out)
{
    initFileSpec(out);
    char folder[kFileSpecBufferSize + 1];
    size_t length = platGetCurrentFolder(folder, sizeof folder);
    bool fits = length > 0 && length < sizeof folder;
    if (fits) {
        copyText(out->path, out->pathCapacity, folder);
        fits = appendText(out->path, out->pathCapacity, "/") && // always one, even after a root's own
               appendText(out->path, out->pathCapacity, name);
    }
    if (!fits)
        copyText(out->path, out->pathCapacity, name); // the bare name still names the file in the current folder
    copyText(out->title, out->titleCapacity, name);
    return 0;
}

int createEmptyFile(const FileSpec* spec)
{
    if (!spec->path)
        return 1;
    FileHandle file = platOpenFile(spec->path, kFileRead | kFileWrite, kShareNone, kCreateAlways);
    if (file == kNoFile)
        return 1;
    platCloseFile(file);
    return 0;
}

bool createFileInCurrentFolder(const char* name, FileSpec* out)
{
    fileSpecInCurrentFolder(name, out);
    if (createEmptyFile(out) != 0) {
        showNotice("File opening error 3!");
        return false;
    }
    return true;
}

bool createFileInSameFolder(const char* name, FileSpec* out)
{
    fileSpecInSameFolder(&gSaveFileSpec, name, out);
    if (createEmptyFile(out) != 0) {
        showNotice("File opening error 3!");
        return false;
    }
    return true;
}

void copyFileSpecTitle(const FileSpec* spec, char* buffer)
{
    copyText(buffer, kFileSpecBufferSize, spec->title ? spec->title : "");
}

int exchangeFiles(const FileSpec* a, const FileSpec* b)
{
    platDeleteFile(kExchangeScratchName);
    if (!platMoveFile(a->path, kExchangeScratchName))
        return 1;
    // Each later step that fails moves back what the steps before it moved.
    if (!platMoveFile(b->path, a->path)) {
        platMoveFile(kExchangeScratchName, a->path);
        return 1;
    }
    if (!platMoveFile(kExchangeScratchName, b->path)) {
        platMoveFile(a->path, b->path);
        platMoveFile(kExchangeScratchName, a->path);
        return 1;
    }
    return 0;
}

void releaseFileSpec(FileSpec* spec)
{
    freeBlock(spec->path);
    freeBlock(spec->title);
    spec->path = nullptr;
    spec->title = nullptr;
}

void deleteFileAndFreeSpec(FileSpec* spec)
{
    if (spec->path && spec->path[0])
        platDeleteFile(spec->path);
    releaseFileSpec(spec);
}

void cutAtFirstDot(char* text)
{
    char* dot = std::strchr(text, '.');
    if (dot)
        *dot = '\0';
}

bool parseModelCommandLine(const char* commandLine, char* path, int capacity)
{
    if (!commandLine || !path || capacity <= 0)
        return false;
    int length = (int)std::strlen(commandLine);
    if (length < 7)
        return false;
    const char* start = commandLine;
    if (*start == '"') {
        start++;
        length--;
    }
    if (length > 0 && start[length - 1] == '"')
        length--;
    if (length <= 0 || length >= capacity)
        return false;
    bool dotFound = false;
    for (int i = length - 1; i >= 0; i--) {
        char c = start[i];
        if (c == '\\' || c == '/' || c == ':')
            break;
        if (c != '.')
            continue;
        // The text after every dot of the file name must be the extension itself.
        int extensionLength = length - (i + 1);
        if (extensionLength != 3 || strncasecmp(start + i + 1, "vnx", 3) != 0)
            return false;
        dotFound = true;
    }
    if (!dotFound)
        return false;
    std::memcpy(path, start, (size_t)length);
    path[length] = '\0';
    return true;
}
