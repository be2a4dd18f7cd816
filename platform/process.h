// Processes of the platform layer: the executable name map that turns a program name such
// as "Pelpre.EXE" into a host executable, starting from an argument vector (never through a
// shell), polling the exit code, waiting with a time limit, ending and closing.
// Called by the Help menu launchers and the outside and companion solver interfaces.
#pragma once

#include <cstddef>
#include <cstdint>

// An index into the layer's process table in the low 20 bits and a generation count above
// it; 0 is never valid. kCurrentProcess stands for the program itself.
typedef uint32_t ProcessHandle;
const ProcessHandle kNoProcess = 0;
const ProcessHandle kCurrentProcess = 0xFFFFFFFFu;

const uint32_t kPlatStillActive = 259;        // exit code answered while a process runs
const uint32_t kPlatInfinite = 0xFFFFFFFFu;   // a wait without time limit
const int kPlatWaitDone = 0;                  // the process has ended
const int kPlatWaitTimeout = 258;             // the time limit passed first
const int kPlatWaitFailed = -1;               // invalid handle

// ---- Executable name map ------------------------------------------------------------------
// Maps a program name (matched ignoring case, without folder) to a host executable;
// a null host path removes the mapping. False for a null or empty name.
bool platMapExecutable(const char* name, const char* hostPath);
void platClearExecutableMap();

// Sets the folder searched last for executables (null: the program's own folder).
void platSetExecutableFolder(const char* folder);

// Finds the host executable for a program path, in this order: the name map; the path
// itself (relative to the current folder, letter case ignored); the path without a ".exe"
// ending; the executable folder with the name, with or without ".exe". Writes the host
// path into `out`. False (kPlatErrFileNotFound) when nothing executable is found.
bool platFindExecutable(const char* programPath, char* out, size_t capacity);

// ---- Processes ----------------------------------------------------------------------------
// Starts the program found by platFindExecutable. `args` is a null-terminated list of the
// arguments after the program name (null for none); the program gets its own host path as
// argv[0], the program's environment, standard input from /dev/null, no other inherited
// descriptors, and `workFolder` (null: the current folder) as its working folder. Returns
// kNoProcess when the program is not found, the folder does not exist, or it cannot run.
ProcessHandle platStartProcess(const char* programPath, const char* const* args, const char* workFolder);

// Stores the exit code: kPlatStillActive while the process runs; its exit status once it
// has ended; the code given to platTerminateProcess when it was ended that way; 128 + the
// signal number when a signal ended it. False for an invalid handle.
bool platGetProcessExitCode(ProcessHandle process, uint32_t* exitCode);

// Waits up to `timeoutMs` milliseconds (kPlatInfinite: no limit) for the process to end,
// without taking messages. Returns kPlatWaitDone, kPlatWaitTimeout or kPlatWaitFailed.
int platWaitForProcess(ProcessHandle process, uint32_t timeoutMs);

// Ends the process at once with `exitCode` as its exit code. Ending kCurrentProcess ends
// the program (platExitProcess). False for an invalid handle or a process already ended.
bool platTerminateProcess(ProcessHandle process, uint32_t exitCode);

// Releases the handle; a process still running goes on and is reaped when it ends.
bool platCloseProcess(ProcessHandle process);

// Waiting until a process is idle for input: answers 0 at once (there is no such state
// for host programs, and the program waits on itself this way).
int platWaitForInputIdle(ProcessHandle process, uint32_t timeoutMs);

// The host process id of a started process (0 for an invalid handle), for diagnostics.
int platGetProcessId(ProcessHandle process);
