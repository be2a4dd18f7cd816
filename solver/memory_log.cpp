// The memory-status figures and log line of the solver core. The figures come from the
// platform's memory status (overridable by tests); the line goes to LogFile.txt.
#include "solver/memory_log.h"

#include <climits>
#include <cstdio>

#include "platform/system.h"
#include "shell/shell.h"

double gMemoryStatusSlots[kMemoryStatusSlotCount] = {}; // recorded figures, bytes
uint8_t gMemoryLogOn = 0;                                // nothing turns it on by default

void recordMemoryStatus(int16_t slot)
{
    if (slot < 0 || slot >= kMemoryStatusSlotCount)
        return;
    PlatMemoryStatus status = {};
    platGetMemoryStatus(&status);
    gMemoryStatusSlots[slot] = (double)status.availPhysical + (double)status.availVirtual;
}

// Megabytes of a byte count for the %6d fields of the log line.
static int toMegabytes(uint64_t bytes)
{
    uint64_t mb = bytes >> 20;
    return mb > (uint64_t)INT_MAX ? INT_MAX : (int)mb;
}

void logMemoryStatusAlways(const char* tag)
{
    if (!gLogFile)
        return;
    PlatMemoryStatus status = {};
    platGetMemoryStatus(&status);
    std::fprintf(gLogFile, "%s: heap %6d, page %6d, virtual %6d (MB)\n", tag ? tag : "",
                 toMegabytes(status.availPhysical), toMegabytes(status.availPageFile),
                 toMegabytes(status.availVirtual));
}

void logMemoryStatus(const char* tag)
{
    if (gMemoryLogOn)
        logMemoryStatusAlways(tag);
}
