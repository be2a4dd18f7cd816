// Duration texts, the timing log and the progress step. Durations are unsigned tick
// differences, so a clock that wrapped between the two readings still gives the time.
#include "core/time_log.h"

#include "core/defaults.h"
#include "core/services.h"
#include "platform/files.h"

int32_t gProgressStep = 100; // report every 100 until a loop chooses

// Splits the duration from t0 to t1 into hours, minutes, seconds and ticks.
static void splitDuration(uint32_t t0, uint32_t t1, long* parts)
{
    uint32_t d = t1 - t0;
    uint32_t seconds = d / 60;
    uint32_t minutes = seconds / 60;
    parts[0] = (long)(minutes / 60);
    parts[1] = (long)(minutes % 60);
    parts[2] = (long)(seconds % 60);
    parts[3] = (long)(d % 60);
}

void printDuration(uint32_t t0, uint32_t t1, FILE* stream)
{
    if (!stream)
        return;
    long p[4];
    splitDuration(t0, t1, p);
    std::fprintf(stream, "%ld:%ld:%ld:%ld", p[0], p[1], p[2], p[3]);
}

void formatDuration(uint32_t t0, uint32_t t1, char* buffer)
{
    long p[4];
    splitDuration(t0, t1, p);
    std::snprintf(buffer, 48, "%2ld:%2ld:%2ld:%2ld", p[0], p[1], p[2], p[3]);
}

// One line of a timing text: the label, the duration and a line break.
static void writeDurationLine(FILE* f, const char* label, uint32_t t0, uint32_t t1)
{
    std::fputs(label, f);
    printDuration(t0, t1, f);
    std::fputs("\n", f);
}

void writeTimeLog(uint32_t t0, uint32_t t1, uint32_t t2, uint32_t t3)
{
    if (gAutoSolveOn)
        return;
    FILE* f = platOpenStdioFile("timelog.txt", "w+");
    if (!f)
        return;
    writeDurationLine(f, "Input time =     ", t0, t1);
    writeDurationLine(f, "Solution time =  ", t1, t2);
    writeDurationLine(f, "Smoothing time = ", t2, t3);
    writeDurationLine(f, "Total time =     ", t0, t3);
    platCloseStdioFile(f);
}

void writeLoadStepTimes(uint32_t t0, uint32_t t1, uint32_t t2)
{
    FILE* log = logFile();
    if (gAutoSolveOn || !log)
        return;
    writeDurationLine(log, "Load step time =     ", t0, t1);
    writeDurationLine(log, "Failure iteration time =  ", t1, t2);
}

void writeRenderTime(uint32_t t0, uint32_t t1)
{
    FILE* f = platOpenStdioFile("renderTime", "w");
    if (!f)
        return;
    printDuration(t0, t1, f);
    platCloseStdioFile(f);
}

void chooseProgressStep(int32_t count)
{
    static const int32_t kThresholds[] = {1000000, 500000, 200000, 100000, 50000, 20000, 10000, 5000, 2000, 1000};
    for (int32_t threshold : kThresholds) {
        if (count >= threshold) {
            gProgressStep = threshold / 10;
            return;
        }
    }
    gProgressStep = 100;
}

bool isProgressStep(int32_t counter)
{
    return gProgressStep > 0 && counter % gProgressStep == 0;
}
