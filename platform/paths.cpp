// Paths of the platform layer: resolution of program paths to host paths (current folder,
// case-insensitive names), the path helpers, and the current, start, program and working
// folders. Called by the other file services and by the shell's file specifications.
#include "platform/files.h"
#include "platform/files_internal.h"
#include "platform/system.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <pwd.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

// ==== Folder state ===========================================================================

static std::string gCurrentFolder;   // the layer's current folder, absolute, no trailing '/' (except "/")
static std::string gStartFolder;     // the current folder at start-up
static std::string gProgramFolder;   // folder of the program's executable, filled on first use
static std::string gHomeFolder;      // the working folder, filled on first use
static bool gStartRecorded = false;  // platRecordStartFolder has run

// Reads the host's current folder; "/" when it cannot be read.
static std::string readHostCurrentFolder()
{
    char buffer[4096];
    if (getcwd(buffer, sizeof buffer))
        return buffer;
    return "/";
}

void platRecordStartFolder()
{
    gStartFolder = readHostCurrentFolder();
    gCurrentFolder = gStartFolder;
    gStartRecorded = true;
}

const std::string& currentLayerFolder()
{
    if (!gStartRecorded)
        platRecordStartFolder();
    return gCurrentFolder;
}

const char* platGetStartFolder()
{
    currentLayerFolder();
    return gStartFolder.c_str();
}

const char* platGetProgramFolder()
{
    if (gProgramFolder.empty()) {
        char buffer[4096];
        ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        if (length > 0) {
            buffer[length] = '\0';
            char* slash = std::strrchr(buffer, '/');
            if (slash == buffer)
                slash[1] = '\0';
            else if (slash)
                *slash = '\0';
            gProgramFolder = buffer;
        } else {
            gProgramFolder = currentLayerFolder();
        }
    }
    return gProgramFolder.c_str();
}

size_t platGetCurrentFolder(char* out, size_t capacity)
{
    const std::string& folder = currentLayerFolder();
    if (!out || capacity < folder.size() + 1)
        return folder.size() + 1;
    std::memcpy(out, folder.c_str(), folder.size() + 1);
    return folder.size();
}

bool platSetCurrentFolder(const char* path)
{
    std::string host;
    struct stat info;
    if (!statLayerPath(path, &host, &info))
        return false;
    if (!S_ISDIR(info.st_mode)) {
        platSetLastError(kPlatErrNotDirectory);
        return false;
    }
    while (host.size() > 1 && host.back() == '/')
        host.pop_back();
    currentLayerFolder();
    gCurrentFolder = host;
    return true;
}

// Creates `path` and every missing parent folder; true when it exists as a folder after.
static bool makeFolderTree(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode);
    size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeFolderTree(path.substr(0, slash)))
        return false;
    return mkdir(path.c_str(), 0777) == 0 || errno == EEXIST;
}

const char* platGetHomeFolder()
{
    if (gHomeFolder.empty()) {
        std::string folder;
        const char* fromEnvironment = std::getenv("TESSARON_HOME");
        if (fromEnvironment && fromEnvironment[0]) {
            folder = fromEnvironment;
        } else {
            const char* home = std::getenv("HOME");
            if (!home || !home[0]) {
                struct passwd* user = getpwuid(getuid());
                home = user ? user->pw_dir : "/tmp";
            }
            folder = std::string(home) + "/.local/share/tessaron";
        }
        if (folder[0] != '/')
            folder = currentLayerFolder() + "/" + folder;
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        if (!makeFolderTree(folder)) {
            platSetLastErrorFromErrno(errno);
            return nullptr;
        }
        gHomeFolder = folder;
    }
    return gHomeFolder.c_str();
}

// ==== Resolution =============================================================================

// Finds an entry of `folder` whose name equals `name` ignoring ASCII letter case; stores it
// in `found`. An exact spelling is preferred by the caller before this is asked.
static bool findNameIgnoringCase(const std::string& folder, const std::string& name, std::string* found)
{
    DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir)
        return false;
    bool matched = false;
    while (struct dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, name.c_str()) == 0) {
            *found = entry->d_name;
            matched = true;
            break;
        }
    }
    closedir(dir);
    return matched;
}

bool resolveLayerPath(const char* path, std::string* out)
{
    if (!path || !path[0]) {
        platSetLastError(kPlatErrInvalidParameter);
        return false;
    }
    std::string result;  // built without a trailing '/'; "" stands for the root
    if (path[0] != '/') {
        result = currentLayerFolder();
        if (result == "/")
            result.clear();
    }
    bool folderMissing = false;  // once a component is missing, later ones are kept as given
    const char* cursor = path;
    while (*cursor) {
        while (*cursor == '/')
            cursor++;
        const char* end = cursor;
        while (*end && *end != '/')
            end++;
        if (end == cursor)
            break;
        std::string component(cursor, end - cursor);
        cursor = end;
        if (component == ".")
            continue;
        if (component == "..") {  // taken lexically, as the program's own paths mean it
            size_t slash = result.find_last_of('/');
            result.erase(slash == std::string::npos ? 0 : slash);
            continue;
        }
        if (folderMissing) {
            result += "/" + component;
            continue;
        }
        std::string candidate = result + "/" + component;
        struct stat info;
        if (lstat(candidate.c_str(), &info) == 0) {
            result = candidate;
            continue;
        }
        std::string found;
        if (findNameIgnoringCase(result, component, &found)) {
            result += "/" + found;
        } else {
            result = candidate;
            folderMissing = true;
        }
    }
    if (result.empty())
        result = "/";
    *out = result;
    return true;
}

bool statLayerPath(const char* path, std::string* host, struct stat* info)
{
    if (!resolveLayerPath(path, host))
        return false;
    if (stat(host->c_str(), info) != 0) {
        platSetLastErrorFromErrno(errno);
        return false;
    }
    return true;
}

bool copyHostPathOut(const std::string& host, char* out, size_t capacity)
{
    if (!out || host.size() + 1 > capacity) {
        platSetLastError(kPlatErrInvalidParameter);
        return false;
    }
    std::memcpy(out, host.c_str(), host.size() + 1);
    return true;
}

bool platResolvePath(const char* path, char* out, size_t capacity)
{
    std::string host;
    struct stat info;
    return statLayerPath(path, &host, &info) && copyHostPathOut(host, out, capacity);
}

bool platAbsolutePath(const char* path, char* out, size_t capacity)
{
    std::string host;
    return resolveLayerPath(path, &host) && copyHostPathOut(host, out, capacity);
}

// ==== Path helpers ===========================================================================

const char* platPathFileName(const char* path)
{
    if (!path)
        return "";
    const char* name = path;
    for (const char* p = path; *p; p++) {
        if (*p == '/' || *p == '\\')
            name = p + 1;
    }
    return name;
}

const char* platPathExtension(const char* path)
{
    const char* name = platPathFileName(path);
    const char* dot = std::strrchr(name, '.');
    return dot ? dot + 1 : name + std::strlen(name);
}

bool platPathFolder(const char* path, char* out, size_t capacity)
{
    if (!path || !out || capacity == 0)
        return false;
    const char* name = platPathFileName(path);
    size_t length = name - path;
    if (length > 1)
        length--;  // drop the separator, but keep a lone root "/"
    else if (length == 1 && path[0] == '\\')
        length = 0;
    if (length + 1 > capacity)
        return false;
    std::memcpy(out, path, length);
    out[length] = '\0';
    return true;
}

bool platJoinPath(const char* folder, const char* name, char* out, size_t capacity)
{
    if (!folder || !name || !out)
        return false;
    size_t folderLength = std::strlen(folder);
    size_t nameLength = std::strlen(name);
    bool needsSeparator = folderLength > 0 && folder[folderLength - 1] != '/' && folder[folderLength - 1] != '\\';
    size_t total = folderLength + (needsSeparator ? 1 : 0) + nameLength;
    if (total + 1 > capacity)
        return false;
    std::memmove(out + folderLength + (needsSeparator ? 1 : 0), name, nameLength + 1);
    if (out != folder)
        std::memmove(out, folder, folderLength);
    if (needsSeparator)
        out[folderLength] = '/';
    return true;
}
