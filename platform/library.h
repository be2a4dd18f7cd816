// Run-time libraries of the platform layer: a registry of libraries by name (fakes that a
// test registers with a table of exports, or host shared libraries mapped to a name),
// loading, export lookup and release; and the help-file service. Called by the Help menu
// (settings library, help file) and the greenhouse site monitoring.
#pragma once

#include <cstdint>

#include "platform/types.h"

// An index into the layer's library table in the low 20 bits and a generation count above
// it; 0 is never valid.
typedef uint32_t LibraryHandle;
const LibraryHandle kNoLibrary = 0;

// A library export; callers cast it to the function type they expect.
typedef void (*PlatProc)(void);

struct PlatLibraryExport {
    const char* name;  // export name (matched exactly)
    PlatProc proc;     // the function
};

// Registers a fake library under `name` (matched ignoring case, without folder) with a
// copy of its export table; replaces an earlier one of that name. Libraries loaded before
// keep the exports they had.
bool platRegisterFakeLibrary(const char* name, const PlatLibraryExport* exports, int count);

// Maps a library name to a host shared library (a path or a name the host loader finds);
// a null host path removes the mapping.
bool platMapLibrary(const char* name, const char* hostLibrary);

// Removes every fake and mapping.
void platClearLibraryRegistry();

// Loads the library of `name`: a registered fake first, then a mapped host library. Loading
// a library that is loaded already returns the same handle and counts one more use.
// kNoLibrary (kPlatErrModNotFound) when the name is unknown or the host library fails.
LibraryHandle platLoadLibrary(const char* name);

// The export of that name, or null (kPlatErrProcNotFound; kPlatErrInvalidHandle for a bad
// handle).
PlatProc platGetLibraryExport(LibraryHandle library, const char* exportName);

// Counts one use less; the last release unloads the library and makes the handle stale.
bool platFreeLibrary(LibraryHandle library);

// ---- Help files ---------------------------------------------------------------------------
const uint32_t kPlatHelpContext = 0x0001;  // show the topic of a context number
const uint32_t kPlatHelpQuit = 0x0002;     // close the help viewer
const uint32_t kPlatHelpFinder = 0x000B;   // show the contents/finder page

// A help viewer: answers non-zero when it showed the file.
typedef int (*PlatHelpHandler)(WindowHandle owner, const char* helpFile, uint32_t command, uintptr_t data);

// Installs the help viewer (null removes it).
void platSetHelpHandler(PlatHelpHandler handler);

// Opens a help file through the installed viewer; 0 when none is installed or it failed.
int platOpenHelpFile(WindowHandle owner, const char* helpFile, uint32_t command, uintptr_t data);
