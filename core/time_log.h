// Run-time texts of the solver: durations between two readings of the 1/60-second
// clock, the timing log "timelog.txt" rewritten after each solve, the load-step lines of
// the log file, and the choice of how often a long loop reports its progress.
// Called by the solver core, analysis control and the project and stage code.
#pragma once

#include <cstdint>
#include <cstdio>

extern int32_t gProgressStep; // loop counts between two progress reports (100 by default)

// Writes the duration from t0 to t1 (ticks of 1/60 s) as "h:m:s:ticks".
void printDuration(uint32_t t0, uint32_t t1, FILE* stream);

// The same with each field two wide ("%2ld:%2ld:%2ld:%2ld") into `buffer` (at least 48 bytes).
void formatDuration(uint32_t t0, uint32_t t1, char* buffer);

// Unless Auto Solve is on, rewrites "timelog.txt" in the current folder with the input,
// solution, smoothing and total times of a solve.
void writeTimeLog(uint32_t t0, uint32_t t1, uint32_t t2, uint32_t t3);

// Unless Auto Solve is on, appends the load-step and failure-iteration times to the log file.
void writeLoadStepTimes(uint32_t t0, uint32_t t1, uint32_t t2);

// Writes the duration into the file "renderTime".
void writeRenderTime(uint32_t t0, uint32_t t1);

// Sets gProgressStep from a loop's count: a tenth of the largest threshold it reaches.
void chooseProgressStep(int32_t count);

// True when the counter is a multiple of gProgressStep.
bool isProgressStep(int32_t counter);
