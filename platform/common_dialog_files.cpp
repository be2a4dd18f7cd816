// The open and save file dialogs: the name chosen is checked (valid, existing when it
// must exist, replaced only when the user agrees), completed with the default extension
// and written back into the program's record with its offsets; the current folder then
// becomes the file's folder. Called by the shell's file commands through
// platform/common_dialogs.h.
#include <cstdio>
#include <cstring>

#include "platform/common_dialog_internal.h"
#include "platform/files.h"
#include "platform/message_box.h"

// ================================ Globals ================================

static const int kMaxFileDialogRounds = 16;   // showings after refused names before giving up
static const int kLongPath = 1024;            // working buffers for paths

// ================================ Names ================================

// Number of description and pattern pairs of a filter list.
static int countFilterPairs(const char* filter)
{
    int count = 0;
    while (filter && filter[0]) {
        filter += strlen(filter) + 1;   // description
        if (!filter[0])
            break;
        filter += strlen(filter) + 1;   // pattern
        count++;
    }
    return count;
}

// The extension of pair `index` (1-based) when its pattern names one plain extension
// ("*.txt"); else null.
static const char* filterExtension(const char* filter, uint32_t index, char* out, size_t size)
{
    for (uint32_t pair = 1; filter && filter[0]; pair++) {
        filter += strlen(filter) + 1;
        if (!filter[0])
            return nullptr;
        const char* pattern = filter;
        filter += strlen(filter) + 1;
        if (pair != index)
            continue;
        if (strncmp(pattern, "*.", 2) != 0 || strpbrk(pattern + 2, "*?;. ") ||
            strlen(pattern + 2) + 1 > size || !pattern[2])
            return nullptr;
        strcpy(out, pattern + 2);
        return out;
    }
    return nullptr;
}

// True when the name is one a file can have: not empty, no wildcard or reserved
// character, not ending in a separator.
static bool isValidFileName(const char* name)
{
    size_t length = strlen(name);
    if (length == 0 || name[length - 1] == '/' || name[length - 1] == '\\')
        return false;
    for (const char* p = name; *p; p++)
        if ((unsigned char)*p < 0x20 || strchr("*?\"<>|", *p))
            return false;
    return true;
}

// Offset of the extension in `path` (after the last dot of its name), or of its end.
static size_t extensionOffset(const char* path)
{
    const char* name = platPathFileName(path);
    const char* dot = strrchr(name, '.');
    return dot ? (size_t)(dot + 1 - path) : strlen(path);
}

// The full path of the name chosen in `folder`, with the extension added when the name
// has none. False when the name is not valid or too long.
static bool buildChosenPath(const char* folder, const char* name, const char* extension,
                            char* out, size_t size)
{
    if (!isValidFileName(name))
        return false;
    char named[kLongPath];
    const char* base = platPathFileName(name);
    int written;
    if (extension && extension[0] && !strchr(base, '.'))
        written = snprintf(named, sizeof(named), "%s.%s", name, extension);
    else
        written = snprintf(named, sizeof(named), "%s", name);
    if (written < 0 || written >= (int)sizeof(named))
        return false;
    char joined[kLongPath];
    if (named[0] == '/') {
        snprintf(joined, sizeof(joined), "%s", named);
    } else if (!platJoinPath(folder, named, joined, sizeof(joined))) {
        return false;
    }
    return platAbsolutePath(joined, out, size);
}

// ================================ Dialogs ================================

// Writes the chosen path into the record; false (and the error set) when it does not fit.
static bool fillFileRecord(PlatFileDialogRecord* record, const char* path, uint32_t filterIndex)
{
    size_t length = strlen(path);
    if (length + 1 > record->fileCapacity || length > 0xFFFF) {
        setCommonDialogError(kFnerrBufferTooSmall);
        return false;
    }
    memcpy(record->file, path, length + 1);
    const char* name = platPathFileName(record->file);
    record->fileOffset = (uint16_t)(name - record->file);
    record->fileExtension = (uint16_t)extensionOffset(record->file);
    if (record->fileTitle && record->fileTitleCapacity > 0)
        snprintf(record->fileTitle, record->fileTitleCapacity, "%s", name);
    record->filterIndex = filterIndex;
    return true;
}

// One open or save dialog: shown again after a name is refused, until a name is
// accepted or the user cancels.
static bool runFileDialog(PlatFileDialogRecord* record, int kind)
{
    setCommonDialogError(0);
    if (!record || record->structSize != sizeof(PlatFileDialogRecord)) {
        setCommonDialogError(kCderrStructSize);
        return false;
    }
    if (!record->file || record->fileCapacity == 0) {
        setCommonDialogError(kFnerrBufferTooSmall);
        return false;
    }
    bool save = kind == kCommonDialogSaveFile;
    const char* caption = record->title ? record->title : save ? "Save As" : "Open";
    char folder[kLongPath];
    if (record->initialFolder && record->initialFolder[0])
        snprintf(folder, sizeof(folder), "%s", record->initialFolder);
    else if (platGetCurrentFolder(folder, sizeof(folder)) == 0 ||
             strlen(folder) >= sizeof(folder))
        folder[0] = '\0';
    char proposed[kFileDialogPathMax];
    snprintf(proposed, sizeof(proposed), "%.*s", (int)record->fileCapacity, record->file);
    int pairs = countFilterPairs(record->filter);
    for (int round = 0; round < kMaxFileDialogRounds; round++) {
        PlatCommonDialogAnswer answer;
        int confirmed = runCommonDialogStep(kind, record->owner, caption, proposed, record,
                                            &answer);
        if (answer.error) {
            setCommonDialogError(answer.error);
            return false;
        }
        if (!confirmed)
            return false;
        uint32_t filterIndex = record->filterIndex;
        if (answer.filterIndex >= 1 && answer.filterIndex <= (uint32_t)pairs)
            filterIndex = answer.filterIndex;
        if (filterIndex == 0 && pairs > 0)
            filterIndex = 1;
        // The extension added to a bare name: the chosen filter's own one when the
        // program gives a default extension at all.
        char filterExt[32];
        const char* extension = record->defaultExtension;
        if (extension && filterExtension(record->filter, filterIndex, filterExt, sizeof(filterExt)))
            extension = filterExt;
        char path[kLongPath];
        if (!buildChosenPath(folder, answer.path, extension, path, sizeof(path))) {
            setCommonDialogError(kFnerrInvalidFilename);
            return false;
        }
        char message[kLongPath + 128];
        char pathFolder[kLongPath];
        const char* name = platPathFileName(path);
        if ((record->flags & kOfnPathMustExist) &&
            (!platPathFolder(path, pathFolder, sizeof(pathFolder)) ||
             !platFolderExists(pathFolder))) {
            snprintf(message, sizeof(message), "%s\nPath does not exist.\nCheck the path and try again.",
                     answer.path);
            platMessageBox(record->owner, message, caption, kMbOk | kMbIconWarning);
            continue;
        }
        if ((record->flags & kOfnFileMustExist) && !platFileExists(path)) {
            snprintf(message, sizeof(message), "%s\nFile not found.\nCheck the file name and try again.",
                     name);
            platMessageBox(record->owner, message, caption, kMbOk | kMbIconWarning);
            continue;
        }
        if (save && (record->flags & kOfnOverwritePrompt) && platFileExists(path)) {
            snprintf(message, sizeof(message), "%s already exists.\nDo you want to replace it?", name);
            if (platMessageBox(record->owner, message, "Confirm Save As",
                               kMbYesNo | kMbIconWarning) != kIdYes)
                continue;
        }
        if (!fillFileRecord(record, path, filterIndex))
            return false;
        if (!(record->flags & kOfnNoChangeDir) &&
            platPathFolder(record->file, pathFolder, sizeof(pathFolder)))
            platSetCurrentFolder(pathFolder);
        return true;
    }
    return false;
}

bool platGetOpenFileName(PlatFileDialogRecord* record)
{
    return runFileDialog(record, kCommonDialogOpenFile);
}

bool platGetSaveFileName(PlatFileDialogRecord* record)
{
    return runFileDialog(record, kCommonDialogSaveFile);
}
