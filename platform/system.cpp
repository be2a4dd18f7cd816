// System services of the platform layer: last-error codes, memory status, page size,
// allocation-failure injection, the beep, host version and process exit. Called by the
// shell's start-up, logs and notices, the core allocator and every failing layer call.
#include "platform/system.h"
#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

// ==== Last error =============================================================================

static thread_local int gLastError = kPlatErrNone;  // code of the last failing layer call

int platGetLastError()
{
    return gLastError;
}

void platSetLastError(int code)
{
    gLastError = code;
}

int platSetLastErrorFromErrno(int err)
{
    int code;
    switch (err) {
    case 0: code = kPlatErrNone; break;
    case ENOENT: code = kPlatErrFileNotFound; break;
    case ENOTDIR: code = kPlatErrPathNotFound; break;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY: code = kPlatErrAccessDenied; break;
    case EBADF: code = kPlatErrInvalidHandle; break;
    case ENOMEM: code = kPlatErrNoMemory; break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: code = kPlatErrDiskFull; break;
    case EEXIST:
    case ENOTEMPTY: code = kPlatErrFileExists; break;
    case EINVAL:
    case ENAMETOOLONG: code = kPlatErrInvalidParameter; break;
    case EBUSY: code = kPlatErrSharingViolation; break;
    default: code = kPlatErrIo; break;
    }
    gLastError = code;
    return code;
}

// ==== Memory status ==========================================================================

static bool gMemoryOverridden = false;    // platSetMemoryStatusOverride is in force
static PlatMemoryStatus gMemoryOverride;  // the status answered while overridden

void platSetMemoryStatusOverride(const PlatMemoryStatus* status)
{
    gMemoryOverridden = status != nullptr;
    if (status)
        gMemoryOverride = *status;
}

// Reads one "Name: value kB" line of /proc/meminfo (or /proc/self/status) as bytes.
static bool readKilobyteField(const char* file, const char* name, uint64_t* bytes)
{
    FILE* stream = std::fopen(file, "re");
    if (!stream)
        return false;
    char line[256];
    size_t nameLength = std::strlen(name);
    bool found = false;
    while (std::fgets(line, sizeof line, stream)) {
        if (std::strncmp(line, name, nameLength) == 0 && line[nameLength] == ':') {
            unsigned long long kilobytes = 0;
            found = std::sscanf(line + nameLength + 1, "%llu", &kilobytes) == 1;
            *bytes = (uint64_t)kilobytes * 1024;
            break;
        }
    }
    std::fclose(stream);
    return found;
}

bool platGetMemoryStatus(PlatMemoryStatus* status)
{
    if (!status)
        return false;
    if (gMemoryOverridden) {
        *status = gMemoryOverride;
        return true;
    }
    std::memset(status, 0, sizeof *status);
    uint64_t total = 0, available = 0, swapTotal = 0, swapFree = 0, mapped = 0;
    if (!readKilobyteField("/proc/meminfo", "MemTotal", &total) ||
        !readKilobyteField("/proc/meminfo", "MemAvailable", &available))
        return false;
    readKilobyteField("/proc/meminfo", "SwapTotal", &swapTotal);
    readKilobyteField("/proc/meminfo", "SwapFree", &swapFree);
    readKilobyteField("/proc/self/status", "VmSize", &mapped);
    status->totalPhysical = total;
    status->availPhysical = available;
    status->memoryLoad = total ? (uint32_t)((total - available) * 100 / total) : 0;
    status->totalPageFile = total + swapTotal;
    status->availPageFile = available + swapFree;
    // User address space of a 64-bit process: 128 TiB, or the address-space limit if lower.
    uint64_t space = 1ULL << 47;
    struct rlimit limit;
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < space)
        space = limit.rlim_cur;
    status->totalVirtual = space;
    status->availVirtual = mapped < space ? space - mapped : 0;
    return true;
}

uint32_t platGetPageSize()
{
    long size = sysconf(_SC_PAGESIZE);
    return size > 0 ? (uint32_t)size : 4096;
}

// ==== Allocation-failure injection ===========================================================

static int64_t gAllocationsUntilFailure = 0;  // > 0: the allocation that brings it to 0 fails
static bool gFailAllAllocations = false;      // every allocation fails

void platFailNthAllocation(int64_t n)
{
    gFailAllAllocations = false;
    gAllocationsUntilFailure = n > 0 ? n : 0;
}

void platFailAllAllocations()
{
    gFailAllAllocations = true;
    gAllocationsUntilFailure = 0;
}

void platClearAllocationFailure()
{
    gFailAllAllocations = false;
    gAllocationsUntilFailure = 0;
}

bool platShouldFailAllocation()
{
    if (gFailAllAllocations)
        return true;
    if (gAllocationsUntilFailure > 0)
        return --gAllocationsUntilFailure == 0;
    return false;
}

// ==== Beep ===================================================================================

static int gBeepCount = 0;                          // beeps since start or reset
static uint32_t gLastBeepKind = kPlatBeepDefault;   // kind of the last beep
static PlatBeepHandler gBeepHandler = nullptr;      // host beep of the on-screen back-end

void platBeep(uint32_t kind)
{
    gBeepCount++;
    gLastBeepKind = kind;
    if (gBeepHandler)
        gBeepHandler(kind);
}

int platGetBeepCount()
{
    return gBeepCount;
}

uint32_t platGetLastBeepKind()
{
    return gLastBeepKind;
}

void platResetBeepCount()
{
    gBeepCount = 0;
    gLastBeepKind = kPlatBeepDefault;
}

void platSetBeepHandler(PlatBeepHandler handler)
{
    gBeepHandler = handler;
}

// ==== Version and exit =======================================================================

bool platGetHostVersion(int* major, int* minor)
{
    int majorValue = 0, minorValue = 0;
    struct utsname names;
    bool known = uname(&names) == 0 && std::sscanf(names.release, "%d.%d", &majorValue, &minorValue) == 2;
    if (!known)
        majorValue = minorValue = 0;
    if (major)
        *major = majorValue;
    if (minor)
        *minor = minorValue;
    return known;
}

void platExitProcess(int code)
{
    platCloseAllStdioFiles();
    std::fflush(nullptr);
    _exit(code);
}
