// Memory status of the solver core: the four recorded memory figures the Analysis
// Statistics derive their numbers from, and the memory-status line written to the log
// file. Called by start-up, the analysis drivers, the sparse solver and the allocator.
#pragma once

#include <cstdint>

const int kMemoryStatusSlotCount = 4; // 0 program start, 1 model opened, 2 analysis started, 3 matrix allocated
const int16_t kMemoryAtStart = 0;         // slot of the program start
const int16_t kMemoryAtModelOpen = 1;     // slot of the model opened
const int16_t kMemoryAtAnalysisStart = 2; // slot of the analysis started
const int16_t kMemoryAtMatrix = 3;        // slot of the matrix allocated

extern double gMemoryStatusSlots[kMemoryStatusSlotCount]; // available physical + virtual memory in bytes per slot
extern uint8_t gMemoryLogOn;                              // 1: logMemoryStatus writes its lines (off at start)

// Stores the available physical plus virtual memory (bytes) in slot `slot` (0-3).
void recordMemoryStatus(int16_t slot);

// When gMemoryLogOn is set, writes "<tag>: heap, page, virtual (MB)" to the log file.
void logMemoryStatus(const char* tag);

// The same line whatever gMemoryLogOn says.
void logMemoryStatusAlways(const char* tag);
