// The C runtime personality of the program: printf-style formatting whose exponents have a
// sign and three digits (1e+006), plain-decimal number reading, the dialog integer rule,
// fixed-width 32-bit integer reads, strftime with the program's date forms, a wall-clock
// millisecond clock and 64-bit calendar time. Called by dialogs, logs, reports and files.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>

// ---- Formatting ---------------------------------------------------------------------------
// The formatter takes the printf conversions (flags, width, precision, '*', the length
// modifiers hh h l ll j z t L) in the C locale, whatever locale the process runs in. The
// exponents of %e, %E, %g and %G get at least `digits` digits after their sign: three by
// default (1e+006, 1.23457e+008, 2.5e-007); widths count the longer exponent. %n is not
// supported (its argument is taken and nothing is stored).

// Sets the exponent digit count used by platFormat and platPrintFile (2 or 3); returns
// the previous one.
int platSetExponentDigits(int digits);
int platGetExponentDigits();

// Formats into `buffer` (at most `capacity` bytes with the terminator; the text is cut to
// fit). Returns the length the whole text has, as snprintf does, or -1 for a bad format.
int platFormat(char* buffer, size_t capacity, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int platFormatV(char* buffer, size_t capacity, const char* format, va_list args);

// The same with an explicit exponent digit count for this one call.
int platFormatWithExponent(int digits, char* buffer, size_t capacity, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// Formats onto a C stream; returns the number of bytes written, or -1 on failure.
int platPrintFile(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int platPrintFileV(FILE* stream, const char* format, va_list args);

// ---- Reading numbers ----------------------------------------------------------------------
// Reads a decimal real as the C library does in the C locale, but plain decimal only:
// leading white space, an optional sign, digits with an optional point, an optional
// exponent. No hexadecimal, "inf" or "nan". Conversion stops at the first character that
// does not fit; `end` (may be null) gets that position. A text that does not begin with a
// number reads as 0 with `end` = `text`. So "12abc" reads 12 and "abc" reads 0.
double platStrtod(const char* text, char** end);
double platAtof(const char* text);

// The window system's signed integer rule of dialog fields: leading blanks, an optional
// '-', then one or more decimal digits up to the end of the text. Anything else (empty,
// '+', a point, trailing blanks, a magnitude above 2147483647) fails and leaves `value`.
bool platParseDialogInt(const char* text, int32_t* value);

// Reads one "%ld" integer of a file written with a 32-bit long: white space, an optional
// sign, decimal digits; the value wraps to 32 bits. False (value untouched) at end of file
// or when no digit follows; the characters read stay consumed.
bool platReadInt32(FILE* stream, int32_t* value);

// ---- Dates and clocks ---------------------------------------------------------------------
// strftime with the C-locale meanings of the program's runtime: "%c" is "%m/%d/%y
// %H:%M:%S", "%x" is "%m/%d/%y", "%X" is "%H:%M:%S"; with the '#' flag "%#c" and "%#x"
// are the long forms ("Tuesday, December 17, 2024 ...") and numbers lose leading zeros;
// the other conversions as in the C locale. Returns the length written, or 0 when it does
// not fit (buffer then empty).
size_t platStrftime(char* buffer, size_t capacity, const char* format, const struct tm* time);

// Calendar time in seconds since 1970 (64-bit), from the time source.
int64_t platTime();

// Breaks calendar seconds into local time; false when they cannot be represented.
bool platLocalTime(int64_t seconds, struct tm* out);

// Milliseconds of wall time since the process started (never CPU time), from the clock
// source. Ticks per second of this clock: kPlatClocksPerSec.
const int64_t kPlatClocksPerSec = 1000;
int64_t platClock();

// The real sources: monotonic milliseconds since the process started, and the host's
// calendar seconds.
int64_t platRealClock();
int64_t platRealTime();

// Points platClock and platTime at other sources (the window system's virtual test clock);
// null restores the real ones.
typedef int64_t (*PlatTimeSource)();
void platSetClockSource(PlatTimeSource source);
void platSetTimeSource(PlatTimeSource source);
