// System services of the platform layer: the last-error codes shared by the file, process
// and library services, memory status, page size, allocation-failure injection for the
// core allocator, the warning beep, host version, process exit and code-page conversion.
// Called by the shell's start-up and logging, the core allocator and the text helpers.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- Last error ---------------------------------------------------------------------------
// Every failing call of the file, process and library services leaves one of these codes,
// read with platGetLastError(); a successful call does not clear it.
const int kPlatErrNone = 0;
const int kPlatErrFileNotFound = 2;       // the named file does not exist
const int kPlatErrPathNotFound = 3;       // a folder on the way does not exist
const int kPlatErrAccessDenied = 5;       // permissions, a folder where a file was meant
const int kPlatErrInvalidHandle = 6;      // unknown, stale or closed handle
const int kPlatErrNoMemory = 8;           // an allocation failed
const int kPlatErrNoMoreFiles = 18;       // a find has no further entry
const int kPlatErrSharingViolation = 32;  // the file is open in this process in a way that excludes the request
const int kPlatErrDiskFull = 39;          // no space left on the file system
const int kPlatErrNotSupported = 50;      // the request is not supported for this object
const int kPlatErrFileExists = 80;        // the target file exists already
const int kPlatErrInvalidParameter = 87;  // a null or malformed argument
const int kPlatErrNegativeSeek = 131;     // a seek before the start of the file
const int kPlatErrAlreadyExists = 183;    // the folder exists already
const int kPlatErrProcNotFound = 127;     // a library has no export of that name
const int kPlatErrModNotFound = 126;      // no library of that name is known
const int kPlatErrNotDirectory = 267;     // a working folder that is not a folder
const int kPlatErrIo = 1117;              // any other input/output failure

// Returns the code left by the last failing call of this thread.
int platGetLastError();

// Sets the last-error code (used by the layer's own services; tests may reset it to 0).
void platSetLastError(int code);

// Turns a C errno value into the matching code above and stores it; returns the code.
int platSetLastErrorFromErrno(int err);

// ---- Memory status ------------------------------------------------------------------------
struct PlatMemoryStatus {
    uint32_t memoryLoad;       // percent of physical memory in use, 0-100
    uint64_t totalPhysical;    // bytes of physical memory
    uint64_t availPhysical;    // bytes of physical memory available to new allocations
    uint64_t totalPageFile;    // bytes the system can commit (physical + swap)
    uint64_t availPageFile;    // bytes still committable (available physical + free swap)
    uint64_t totalVirtual;     // bytes of user address space of this process
    uint64_t availVirtual;     // bytes of that address space not yet mapped
};

// Fills `status` from /proc/meminfo and the process's own map, or from the test override
// when one is set. Returns false (status zeroed) when the host values cannot be read.
bool platGetMemoryStatus(PlatMemoryStatus* status);

// Makes platGetMemoryStatus answer `status` from now on (deterministic logs in tests);
// null goes back to the host values.
void platSetMemoryStatusOverride(const PlatMemoryStatus* status);

// The size of a memory page in bytes.
uint32_t platGetPageSize();

// ---- Allocation-failure injection ---------------------------------------------------------
// The core allocator asks platShouldFailAllocation() before each allocation and treats a
// true answer as an allocation that the system refused.

// The `n`-th allocation from now fails (1 = the next one), once; later ones succeed.
// n <= 0 clears the injection.
void platFailNthAllocation(int64_t n);

// Every allocation from now fails until platClearAllocationFailure().
void platFailAllAllocations();

// Ends any injected failure.
void platClearAllocationFailure();

// Counts one allocation and answers whether it must fail.
bool platShouldFailAllocation();

// ---- Beep ---------------------------------------------------------------------------------
const uint32_t kPlatBeepDefault = 0x00000000;      // the default sound
const uint32_t kPlatBeepError = 0x00000010;        // the error (hand) sound
const uint32_t kPlatBeepQuestion = 0x00000020;     // the question sound
const uint32_t kPlatBeepExclamation = 0x00000030;  // the warning (exclamation) sound
const uint32_t kPlatBeepAsterisk = 0x00000040;     // the information sound

typedef void (*PlatBeepHandler)(uint32_t kind);

// Plays the system sound of `kind`: counted always, and passed to the beep handler that
// the on-screen back-end installs (headless runs have none).
void platBeep(uint32_t kind);

// Number of beeps since the start or the last reset, and the kind of the last one.
int platGetBeepCount();
uint32_t platGetLastBeepKind();
void platResetBeepCount();

// Installs the host beep (null removes it).
void platSetBeepHandler(PlatBeepHandler handler);

// ---- Version and exit ---------------------------------------------------------------------
// Major and minor version of the host operating system (the kernel release, e.g. 6.1).
// Returns false and zeroes both when the release cannot be read.
bool platGetHostVersion(int* major, int* minor);

// Ends the process with `code` at once: every C stream of the program is flushed and the
// streams opened through the layer are closed first; no further clean-up runs.
[[noreturn]] void platExitProcess(int code);

// ---- Text conversion ----------------------------------------------------------------------
const int kPlatCodePageKorean = 949;              // Korean (Unified Hangul Code)
const int kPlatCodePageChineseSimplified = 936;   // simplified Chinese (GBK)
const int kPlatCodePageJapanese = 932;            // Japanese (Shift-JIS, Windows variant)
const int kPlatCodePageUtf16 = 1200;              // UTF-16, little-endian code units
const int kPlatCodePageUtf8 = 65001;              // UTF-8, the program's own text encoding

// Converts `inLength` bytes of `in` from one code page to another into `out` (at most
// `outCapacity` bytes, no terminator added). Returns the number of bytes written, or -1
// when a code page is unknown, the input holds a sequence invalid in its code page, or
// the output does not fit (the contents of `out` are then undefined).
int platConvertText(int fromCodePage, int toCodePage, const char* in, size_t inLength,
                    char* out, size_t outCapacity);

// Converts a zero-terminated text of `codePage` into zero-terminated UTF-16 code units in
// `out` (capacity in units, terminator included). Returns the number of units written
// without the terminator, or -1 on failure (out[0] is then 0 when capacity allows).
int platTextToWide(int codePage, const char* text, uint16_t* out, size_t outCapacity);
