// Dates and clocks of the C runtime personality: strftime with the program's C-locale date
// forms, 64-bit calendar time, local time, and the wall-clock millisecond clock with a
// settable source (the window system points it at its virtual clock in tests).
// Called by the shell's tick clock, logs with dates, and the solver's stamps.
#include "platform/crt.h"

#include <cstring>
#include <ctime>
#include <locale.h>

// ==== Clock sources ==========================================================================

// Monotonic milliseconds of the host.
static int64_t readMonotonicMilliseconds()
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (int64_t)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

// The monotonic reading at process start, taken at the first use.
static int64_t processStartMilliseconds()
{
    static int64_t start = readMonotonicMilliseconds();
    return start;
}

static int64_t gClockStartTouch = processStartMilliseconds();  // takes the reading while the program loads
static PlatTimeSource gClockSource = nullptr;  // platClock's source; null: the real clock
static PlatTimeSource gTimeSource = nullptr;   // platTime's source; null: the host's calendar

int64_t platRealClock()
{
    (void)gClockStartTouch;
    return readMonotonicMilliseconds() - processStartMilliseconds();
}

int64_t platRealTime()
{
    return (int64_t)std::time(nullptr);
}

int64_t platClock()
{
    return gClockSource ? gClockSource() : platRealClock();
}

int64_t platTime()
{
    return gTimeSource ? gTimeSource() : platRealTime();
}

void platSetClockSource(PlatTimeSource source)
{
    gClockSource = source;
}

void platSetTimeSource(PlatTimeSource source)
{
    gTimeSource = source;
}

bool platLocalTime(int64_t seconds, struct tm* out)
{
    if (!out)
        return false;
    time_t value = (time_t)seconds;
    return localtime_r(&value, out) != nullptr;
}

// ==== strftime ===============================================================================

// Formats one conversion with the host in the C locale; returns its length (0 is valid
// for an empty result; the caller checks room through `fits`).
static size_t formatHostConversion(char conversion, const struct tm* time, char* out, size_t room, bool* fits)
{
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    char spec[3] = {'%', conversion, '\0'};
    char piece[128];
    size_t length = strftime_l(piece, sizeof piece, spec, time, cLocale);
    if (length >= room) {
        *fits = false;
        return 0;
    }
    std::memcpy(out, piece, length);
    return length;
}

// Drops the leading zeros of a number the host wrote (the '#' flag), keeping one digit.
static size_t dropLeadingZeros(char* text, size_t length)
{
    size_t zeros = 0;
    while (zeros + 1 < length && text[zeros] == '0')
        zeros++;
    std::memmove(text, text + zeros, length - zeros);
    return length - zeros;
}

size_t platStrftime(char* buffer, size_t capacity, const char* format, const struct tm* time)
{
    if (!buffer || capacity == 0 || !format || !time)
        return 0;
    size_t length = 0;
    bool fits = true;
    for (const char* p = format; *p && fits; p++) {
        if (*p != '%' || !p[1]) {
            if (length + 1 >= capacity)
                fits = false;
            else
                buffer[length++] = *p;
            continue;
        }
        char conversion = *++p;
        bool alternate = conversion == '#' && p[1];  // long dates, numbers without leading zeros
        if (alternate)
            conversion = *++p;
        const char* expansion = nullptr;
        if (conversion == 'c')
            expansion = alternate ? "%A, %B %#d, %Y %H:%M:%S" : "%m/%d/%y %H:%M:%S";
        else if (conversion == 'x')
            expansion = alternate ? "%A, %B %#d, %Y" : "%m/%d/%y";
        else if (conversion == 'X')
            expansion = "%H:%M:%S";
        if (expansion) {
            size_t part = platStrftime(buffer + length, capacity - length, expansion, time);
            if (part == 0)
                fits = false;
            length += part;
        } else {
            size_t part = formatHostConversion(conversion, time, buffer + length, capacity - length, &fits);
            if (alternate && std::strchr("dHIjmMSUwWyY", conversion))
                part = dropLeadingZeros(buffer + length, part);
            length += part;
        }
    }
    if (!fits) {
        buffer[0] = '\0';
        return 0;
    }
    buffer[length] = '\0';
    return length;
}
