// Processes of the platform layer: the executable name map, starting programs with
// posix_spawn (no shell), exit codes, waits, ending and closing. Called by the Help menu
// launchers and the outside and companion solver interfaces.
#include "platform/process.h"
#include "platform/files.h"
#include "platform/files_internal.h"
#include "platform/system.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// ==== Executable name map ====================================================================

struct ExecutableMapping {
    std::string name;      // program name as mapped (compared ignoring case)
    std::string hostPath;  // host executable
};

static std::vector<ExecutableMapping> gExecutableMap;  // platMapExecutable entries
static std::string gExecutableFolder;                   // folder searched last; empty: program folder

bool platMapExecutable(const char* name, const char* hostPath)
{
    if (!name || !name[0]) {
        platSetLastError(kPlatErrInvalidParameter);
        return false;
    }
    const char* bare = platPathFileName(name);
    for (size_t i = 0; i < gExecutableMap.size(); i++) {
        if (strcasecmp(gExecutableMap[i].name.c_str(), bare) == 0) {
            if (hostPath)
                gExecutableMap[i].hostPath = hostPath;
            else
                gExecutableMap.erase(gExecutableMap.begin() + (long)i);
            return true;
        }
    }
    if (hostPath)
        gExecutableMap.push_back(ExecutableMapping{bare, hostPath});
    return true;
}

void platClearExecutableMap()
{
    gExecutableMap.clear();
}

void platSetExecutableFolder(const char* folder)
{
    gExecutableFolder = folder ? folder : "";
}

// True when the layer path names a regular file the program may execute; stores its host path.
static bool isExecutableFile(const std::string& path, std::string* host)
{
    if (!resolveLayerPath(path.c_str(), host))
        return false;
    struct stat info;
    return stat(host->c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(host->c_str(), X_OK) == 0;
}

// Tries `path` and, when it ends in ".exe" (any case), the path without that ending.
static bool findWithOrWithoutExe(const std::string& path, std::string* host)
{
    if (isExecutableFile(path, host))
        return true;
    size_t length = path.size();
    if (length > 4 && strcasecmp(path.c_str() + length - 4, ".exe") == 0)
        return isExecutableFile(path.substr(0, length - 4), host);
    return false;
}

bool platFindExecutable(const char* programPath, char* out, size_t capacity)
{
    if (!programPath || !programPath[0]) {
        platSetLastError(kPlatErrInvalidParameter);
        return false;
    }
    const char* bare = platPathFileName(programPath);
    std::string host;
    bool found = false;
    for (const ExecutableMapping& mapping : gExecutableMap) {
        if (strcasecmp(mapping.name.c_str(), bare) == 0) {
            found = isExecutableFile(mapping.hostPath, &host);
            break;
        }
    }
    if (!found)
        found = findWithOrWithoutExe(programPath, &host);
    if (!found && bare[0]) {
        std::string folder = gExecutableFolder.empty() ? platGetProgramFolder() : gExecutableFolder;
        found = findWithOrWithoutExe(folder + "/" + bare, &host);
    }
    if (!found) {
        platSetLastError(kPlatErrFileNotFound);
        return false;
    }
    return copyHostPathOut(host, out, capacity);
}

// ==== Process table ==========================================================================

const uint32_t kProcessIndexBits = 20;  // low bits of a handle: table index

struct ProcessSlot {
    bool inUse;           // the slot holds a handle
    uint32_t generation;  // bumped on every close
    pid_t pid;            // host process id
    bool ended;           // the process has been reaped
    uint32_t exitCode;    // its exit code once ended
    bool terminated;      // ended by platTerminateProcess
    uint32_t terminateCode;  // the code given to platTerminateProcess
};

static std::vector<ProcessSlot> gProcessSlots;  // slot 0 unused
static std::vector<pid_t> gDetachedProcesses;   // closed while running, reaped later

// Reaps the closed processes that have ended since.
static void reapDetachedProcesses()
{
    for (size_t i = 0; i < gDetachedProcesses.size();) {
        pid_t done = waitpid(gDetachedProcesses[i], nullptr, WNOHANG);
        if (done != 0)
            gDetachedProcesses.erase(gDetachedProcesses.begin() + (long)i);
        else
            i++;
    }
}

static ProcessSlot* findProcessSlot(ProcessHandle process)
{
    uint32_t index = process & ((1u << kProcessIndexBits) - 1);
    if (index == 0 || index >= gProcessSlots.size() || !gProcessSlots[index].inUse ||
        gProcessSlots[index].generation != (process >> kProcessIndexBits)) {
        platSetLastError(kPlatErrInvalidHandle);
        return nullptr;
    }
    return &gProcessSlots[index];
}

// Records the status of a reaped process in its slot.
static void recordEnd(ProcessSlot* slot, int status)
{
    slot->ended = true;
    if (slot->terminated)
        slot->exitCode = slot->terminateCode;
    else if (WIFEXITED(status))
        slot->exitCode = (uint32_t)WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        slot->exitCode = 128u + (uint32_t)WTERMSIG(status);
    else
        slot->exitCode = 1;
}

// Checks without waiting whether the process has ended; true when it has.
static bool pollEnd(ProcessSlot* slot)
{
    if (slot->ended)
        return true;
    int status = 0;
    pid_t done = waitpid(slot->pid, &status, WNOHANG);
    if (done == slot->pid) {
        recordEnd(slot, status);
    } else if (done < 0 && errno == ECHILD) {
        slot->ended = true;  // reaped elsewhere: the status is lost
        slot->exitCode = slot->terminated ? slot->terminateCode : 1;
    }
    return slot->ended;
}

// Spawns the host executable with the argument list in `workFolder`; returns its pid or -1
// with errno set.
static pid_t spawnHost(const std::string& host, const char* const* args, const std::string& workFolder)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(host.c_str()));
    for (const char* const* arg = args; arg && *arg; arg++)
        argv.push_back(const_cast<char*>(*arg));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawn_file_actions_addchdir_np(&actions, workFolder.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals, defaultSignals;
    sigemptyset(&noSignals);
    sigemptyset(&defaultSignals);
    sigaddset(&defaultSignals, SIGPIPE);
    sigaddset(&defaultSignals, SIGCHLD);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setsigdefault(&attributes, &defaultSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
    pid_t pid = -1;
    int result = posix_spawn(&pid, host.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        errno = result;
        return -1;
    }
    return pid;
}

ProcessHandle platStartProcess(const char* programPath, const char* const* args, const char* workFolder)
{
    reapDetachedProcesses();
    char hostBuffer[4096];
    if (!platFindExecutable(programPath, hostBuffer, sizeof hostBuffer))
        return kNoProcess;
    std::string folder;
    if (!resolveLayerPath(workFolder && workFolder[0] ? workFolder : ".", &folder))
        return kNoProcess;
    struct stat info;
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        platSetLastError(kPlatErrNotDirectory);
        return kNoProcess;
    }
    pid_t pid = spawnHost(hostBuffer, args, folder);
    if (pid < 0) {
        platSetLastErrorFromErrno(errno);
        return kNoProcess;
    }
    if (gProcessSlots.empty())
        gProcessSlots.push_back(ProcessSlot{false, 0, 0, false, 0, false, 0});
    size_t index = 1;
    while (index < gProcessSlots.size() && gProcessSlots[index].inUse)
        index++;
    if (index == gProcessSlots.size())
        gProcessSlots.push_back(ProcessSlot{false, 1, 0, false, 0, false, 0});
    ProcessSlot& slot = gProcessSlots[index];
    uint32_t generation = slot.generation;
    slot = ProcessSlot{true, generation, pid, false, 0, false, 0};
    return (generation << kProcessIndexBits) | (uint32_t)index;
}

bool platGetProcessExitCode(ProcessHandle process, uint32_t* exitCode)
{
    if (process == kCurrentProcess) {
        if (exitCode)
            *exitCode = kPlatStillActive;
        return true;
    }
    ProcessSlot* slot = findProcessSlot(process);
    if (!slot)
        return false;
    bool ended = pollEnd(slot);
    if (exitCode)
        *exitCode = ended ? slot->exitCode : kPlatStillActive;
    return true;
}

int platWaitForProcess(ProcessHandle process, uint32_t timeoutMs)
{
    ProcessSlot* slot = findProcessSlot(process);
    if (!slot)
        return kPlatWaitFailed;
    if (timeoutMs == kPlatInfinite) {
        while (!slot->ended) {
            int status = 0;
            pid_t done = waitpid(slot->pid, &status, 0);
            if (done == slot->pid)
                recordEnd(slot, status);
            else if (done < 0 && errno != EINTR)
                pollEnd(slot);
        }
        return kPlatWaitDone;
    }
    struct timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        if (pollEnd(slot))
            return kPlatWaitDone;
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        int64_t elapsed = (int64_t)(now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
        if (elapsed >= (int64_t)timeoutMs)
            return kPlatWaitTimeout;
        struct timespec pause = {0, 1000000};  // 1 ms between polls
        nanosleep(&pause, nullptr);
    }
}

bool platTerminateProcess(ProcessHandle process, uint32_t exitCode)
{
    if (process == kCurrentProcess)
        platExitProcess((int)exitCode);
    ProcessSlot* slot = findProcessSlot(process);
    if (!slot)
        return false;
    if (pollEnd(slot)) {
        platSetLastError(kPlatErrAccessDenied);
        return false;
    }
    if (kill(slot->pid, SIGKILL) != 0) {
        platSetLastErrorFromErrno(errno);
        return false;
    }
    slot->terminated = true;
    slot->terminateCode = exitCode;
    int status = 0;
    while (waitpid(slot->pid, &status, 0) < 0 && errno == EINTR) {
    }
    recordEnd(slot, status);
    return true;
}

bool platCloseProcess(ProcessHandle process)
{
    if (process == kCurrentProcess)
        return true;
    ProcessSlot* slot = findProcessSlot(process);
    if (!slot)
        return false;
    if (!pollEnd(slot))
        gDetachedProcesses.push_back(slot->pid);
    slot->inUse = false;
    slot->generation = (slot->generation + 1) & ((1u << (32 - kProcessIndexBits)) - 1);
    if (slot->generation == 0)
        slot->generation = 1;
    reapDetachedProcesses();
    return true;
}

int platWaitForInputIdle(ProcessHandle process, uint32_t timeoutMs)
{
    (void)process;
    (void)timeoutMs;
    return 0;
}

int platGetProcessId(ProcessHandle process)
{
    if (process == kCurrentProcess)
        return (int)getpid();
    ProcessSlot* slot = findProcessSlot(process);
    return slot ? (int)slot->pid : 0;
}
