// Run-time libraries of the platform layer: the registry of fake and mapped libraries,
// loading with use counts, export lookup, release, and the help-file service.
// Called by the Help menu and the greenhouse site monitoring; tests register fakes.
#include "platform/library.h"
#include "platform/files.h"
#include "platform/system.h"

#include <cstring>
#include <dlfcn.h>
#include <string>
#include <strings.h>
#include <vector>

struct FakeExport {
    std::string name;  // export name
    PlatProc proc;     // the function
};

struct RegistryEntry {
    std::string name;                 // library name (compared ignoring case)
    bool isFake;                      // a fake with `exports`, else a host library
    std::vector<FakeExport> exports;  // the fake's exports
    std::string hostLibrary;          // the host library of a mapping
};

struct LibrarySlot {
    bool inUse;                       // the slot holds a loaded library
    uint32_t generation;              // bumped on every unload
    std::string name;                 // the name it was loaded by
    int useCount;                     // loads not yet released
    bool isFake;                      // exports come from `exports`
    std::vector<FakeExport> exports;  // copy of the fake's exports
    void* hostHandle;                 // dlopen handle of a host library
};

const uint32_t kLibraryIndexBits = 20;  // low bits of a handle: table index

static std::vector<RegistryEntry> gLibraryRegistry;  // known libraries by name
static std::vector<LibrarySlot> gLibrarySlots;       // loaded libraries; slot 0 unused
static PlatHelpHandler gHelpHandler = nullptr;       // the help viewer, none by default

// The registry entry of a name (folder dropped, case ignored), or null.
static RegistryEntry* findRegistryEntry(const char* name)
{
    const char* bare = platPathFileName(name);
    for (RegistryEntry& entry : gLibraryRegistry) {
        if (strcasecmp(entry.name.c_str(), bare) == 0)
            return &entry;
    }
    return nullptr;
}

// Adds or replaces the registry entry of `name`.
static RegistryEntry* makeRegistryEntry(const char* name)
{
    RegistryEntry* entry = findRegistryEntry(name);
    if (!entry) {
        gLibraryRegistry.push_back(RegistryEntry());
        entry = &gLibraryRegistry.back();
        entry->name = platPathFileName(name);
    }
    entry->exports.clear();
    entry->hostLibrary.clear();
    return entry;
}

bool platRegisterFakeLibrary(const char* name, const PlatLibraryExport* exports, int count)
{
    if (!name || !platPathFileName(name)[0] || count < 0 || (count > 0 && !exports)) {
        platSetLastError(kPlatErrInvalidParameter);
        return false;
    }
    RegistryEntry* entry = makeRegistryEntry(name);
    entry->isFake = true;
    for (int i = 0; i < count; i++) {
        if (exports[i].name)
            entry->exports.push_back(FakeExport{exports[i].name, exports[i].proc});
    }
    return true;
}

bool platMapLibrary(const char* name, const char* hostLibrary)
{
    if (!name || !platPathFileName(name)[0]) {
        platSetLastError(kPlatErrInvalidParameter);
        return false;
    }
    if (!hostLibrary) {
        RegistryEntry* entry = findRegistryEntry(name);
        if (entry)
            gLibraryRegistry.erase(gLibraryRegistry.begin() + (entry - gLibraryRegistry.data()));
        return true;
    }
    RegistryEntry* entry = makeRegistryEntry(name);
    entry->isFake = false;
    entry->hostLibrary = hostLibrary;
    return true;
}

void platClearLibraryRegistry()
{
    gLibraryRegistry.clear();
}

// Finds the slot of a live handle; null (kPlatErrInvalidHandle) otherwise.
static LibrarySlot* findLibrarySlot(LibraryHandle library)
{
    uint32_t index = library & ((1u << kLibraryIndexBits) - 1);
    if (index == 0 || index >= gLibrarySlots.size() || !gLibrarySlots[index].inUse ||
        gLibrarySlots[index].generation != (library >> kLibraryIndexBits)) {
        platSetLastError(kPlatErrInvalidHandle);
        return nullptr;
    }
    return &gLibrarySlots[index];
}

static LibraryHandle handleOfSlot(size_t index)
{
    return (gLibrarySlots[index].generation << kLibraryIndexBits) | (uint32_t)index;
}

LibraryHandle platLoadLibrary(const char* name)
{
    if (!name || !name[0]) {
        platSetLastError(kPlatErrInvalidParameter);
        return kNoLibrary;
    }
    const char* bare = platPathFileName(name);
    for (size_t i = 1; i < gLibrarySlots.size(); i++) {
        if (gLibrarySlots[i].inUse && strcasecmp(gLibrarySlots[i].name.c_str(), bare) == 0) {
            gLibrarySlots[i].useCount++;
            return handleOfSlot(i);
        }
    }
    RegistryEntry* entry = findRegistryEntry(name);
    if (!entry) {
        platSetLastError(kPlatErrModNotFound);
        return kNoLibrary;
    }
    void* hostHandle = nullptr;
    if (!entry->isFake) {
        hostHandle = dlopen(entry->hostLibrary.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!hostHandle) {
            platSetLastError(kPlatErrModNotFound);
            return kNoLibrary;
        }
    }
    if (gLibrarySlots.empty())
        gLibrarySlots.push_back(LibrarySlot{false, 0, "", 0, false, {}, nullptr});
    size_t index = 1;
    while (index < gLibrarySlots.size() && gLibrarySlots[index].inUse)
        index++;
    if (index == gLibrarySlots.size())
        gLibrarySlots.push_back(LibrarySlot{false, 1, "", 0, false, {}, nullptr});
    LibrarySlot& slot = gLibrarySlots[index];
    slot.inUse = true;
    slot.name = bare;
    slot.useCount = 1;
    slot.isFake = entry->isFake;
    slot.exports = entry->exports;
    slot.hostHandle = hostHandle;
    return handleOfSlot(index);
}

PlatProc platGetLibraryExport(LibraryHandle library, const char* exportName)
{
    LibrarySlot* slot = findLibrarySlot(library);
    if (!slot)
        return nullptr;
    if (!exportName || !exportName[0]) {
        platSetLastError(kPlatErrInvalidParameter);
        return nullptr;
    }
    PlatProc proc = nullptr;
    if (slot->isFake) {
        for (const FakeExport& item : slot->exports) {
            if (item.name == exportName) {
                proc = item.proc;
                break;
            }
        }
    } else {
        void* symbol = dlsym(slot->hostHandle, exportName);
        static_assert(sizeof(symbol) == sizeof(proc), "function and data pointers differ in size");
        std::memcpy(&proc, &symbol, sizeof proc);
    }
    if (!proc)
        platSetLastError(kPlatErrProcNotFound);
    return proc;
}

bool platFreeLibrary(LibraryHandle library)
{
    LibrarySlot* slot = findLibrarySlot(library);
    if (!slot)
        return false;
    if (--slot->useCount > 0)
        return true;
    if (slot->hostHandle)
        dlclose(slot->hostHandle);
    slot->inUse = false;
    slot->hostHandle = nullptr;
    slot->exports.clear();
    slot->name.clear();
    slot->generation = (slot->generation + 1) & ((1u << (32 - kLibraryIndexBits)) - 1);
    if (slot->generation == 0)
        slot->generation = 1;
    return true;
}

// ==== Help files =============================================================================

void platSetHelpHandler(PlatHelpHandler handler)
{
    gHelpHandler = handler;
}

int platOpenHelpFile(WindowHandle owner, const char* helpFile, uint32_t command, uintptr_t data)
{
    if (!gHelpHandler || !helpFile) {
        platSetLastError(kPlatErrFileNotFound);
        return 0;
    }
    return gHelpHandler(owner, helpFile, command, data);
}
