// Tests of the C runtime personality: the three-digit exponent formatter, plain-decimal
// reading, the dialog integer rule, 32-bit "%ld" reads, strftime's date forms and the clock.
#include "platform/crt.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

TEST(CrtFormat, ExponentsHaveASignAndThreeDigits)
{
    struct { const char* format; double value; const char* expected; } cases[] = {
        {"%g", 1e6, "1e+006"},
        {"%g", 123456789.0, "1.23457e+008"},
        {"%g", 2.5e-7, "2.5e-007"},
        {"%g", 0.1, "0.1"},
        {"%g", 100000.0, "100000"},
        {"%g", 1e-5, "1e-005"},
        {"%g", -1e300, "-1e+300"},
        {"%e", 12345.678, "1.234568e+004"},
        {"%.2E", 0.000123, "1.23E-004"},
        {"%G", 1e-10, "1E-010"},
        {"%12.3e", 1e6, "  1.000e+006"},
        {"%-12.3e|", 1e6, "1.000e+006  |"},
        {"%012.3e", -1e6, "-01.000e+006"},
        {"%+g", 1e6, "+1e+006"},
        {"%10.4f", 3.14159, "    3.1416"},
        {"%g", 0.0, "0"},
    };
    for (auto& c : cases) {
        char buffer[64];
        int length = platFormat(buffer, sizeof buffer, c.format, c.value);
        EXPECT_STREQ(buffer, c.expected) << c.format;
        EXPECT_EQ(length, (int)std::string(c.expected).size()) << c.format;
    }
}

TEST(CrtFormat, TwoDigitSwitchAndMixedConversions)
{
    char buffer[128];
    platFormatWithExponent(2, buffer, sizeof buffer, "%g", 1e6);
    EXPECT_STREQ(buffer, "1e+06");
    int previous = platSetExponentDigits(2);
    EXPECT_EQ(previous, 3);
    platFormat(buffer, sizeof buffer, "%g", 2.5e-7);
    EXPECT_STREQ(buffer, "2.5e-07");
    platSetExponentDigits(3);

    // Strings that look like exponents are left alone; every argument type keeps its place.
    platFormat(buffer, sizeof buffer, "%s=%d %ld %lld %u %x %c %5.1f %*d|%-4s|%% %g",
               "e+05", -7, 123456789012L, -5LL, 42u, 255u, 'Z', 2.25, 4, 9, "ab", 1e6);
    EXPECT_STREQ(buffer, "e+05=-7 123456789012 -5 42 ff Z   2.2    9|ab  |% 1e+006");
    platFormat(buffer, sizeof buffer, "heap %6d, page %6d, virtual %6d (MB)\n", 1, 22, 333);
    EXPECT_STREQ(buffer, "heap      1, page     22, virtual    333 (MB)\n");
}

TEST(CrtFormat, CutsToTheBufferAndReportsTheFullLength)
{
    char buffer[8];
    EXPECT_EQ(platFormat(buffer, sizeof buffer, "%g and more", 1e6), 15);
    EXPECT_STREQ(buffer, "1e+006 ");
    EXPECT_EQ(platFormat(nullptr, 0, "%d", 12345), 5);
    const char* badFormats[] = {"bad %", "%y"};  // held in variables so the compiler lets them through
    for (const char* format : badFormats)
        EXPECT_EQ(platFormat(buffer, sizeof buffer, format, 1), -1) << format;
}

TEST(CrtFormat, IgnoresTheProcessLocale)
{
    // A locale with a decimal comma, if the host has one, must not change the output.
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
    for (const char* name : names) {
        if (std::setlocale(LC_NUMERIC, name))
            break;
    }
    char buffer[32];
    platFormat(buffer, sizeof buffer, "%.2f %g", 1.5, 2.5e6);
    EXPECT_STREQ(buffer, "1.50 2.5e+006");
    EXPECT_DOUBLE_EQ(platAtof("3.25"), 3.25);
    std::setlocale(LC_NUMERIC, "C");
}

TEST(CrtFormat, PrintsOntoStreams)
{
    FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    std::string longText(1000, 'x');
    EXPECT_EQ(platPrintFile(stream, "%g;", 1e6), 7);
    EXPECT_EQ(platPrintFile(stream, "%s", longText.c_str()), 1000);
    std::rewind(stream);
    char head[8] = {};
    ASSERT_EQ(std::fread(head, 1, 7, stream), 7u);
    EXPECT_STREQ(head, "1e+006;");
    std::fclose(stream);
    EXPECT_EQ(platPrintFile(nullptr, "x"), -1);
}

TEST(CrtRead, PlainDecimalRealsOnly)
{
    struct { const char* text; double value; int consumed; } cases[] = {
        {"12abc", 12, 2},
        {"abc", 0, 0},
        {"  -7.5e2x", -750, 8},
        {"+.5", 0.5, 3},
        {"5.", 5, 2},
        {".", 0, 0},
        {"1e", 1, 1},
        {"1e+", 1, 1},
        {"2E-3", 0.002, 4},
        {"0x1A", 0, 1},
        {"inf", 0, 0},
        {"nan", 0, 0},
        {"-infinity", 0, 0},
        {"", 0, 0},
        {"9.9e28", 9.9e28, 6},
        {"1e29", 1e29, 4},
    };
    for (auto& c : cases) {
        char* end = nullptr;
        double value = platStrtod(c.text, &end);
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        EXPECT_EQ(end - c.text, c.consumed) << c.text;
        EXPECT_DOUBLE_EQ(platAtof(c.text), c.value) << c.text;
    }
    EXPECT_TRUE(std::isinf(platStrtod("1e999", nullptr)));
    EXPECT_EQ(platAtof(nullptr), 0.0);
}

TEST(CrtRead, DialogIntegerRule)
{
    struct { const char* text; bool ok; int32_t value; } cases[] = {
        {"42", true, 42},
        {"  -7", true, -7},
        {"12 ", false, 0},
        {"+5", false, 0},
        {"1.0", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"abc", false, 0},
        {"2147483647", true, 2147483647},
        {"-2147483647", true, -2147483647},
        {"2147483648", false, 0},
        {"-2147483648", false, 0},
        {"99999999999999999999", false, 0},
        {"007", true, 7},
    };
    for (auto& c : cases) {
        int32_t value = 1234;
        EXPECT_EQ(platParseDialogInt(c.text, &value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : 1234) << '"' << c.text << '"';
    }
    EXPECT_FALSE(platParseDialogInt(nullptr, nullptr));
}

TEST(CrtRead, LongsOfFilesAreThirtyTwoBits)
{
    FILE* stream = std::tmpfile();
    std::fputs("  12\n-34 4294967297 +5 x", stream);
    std::rewind(stream);
    int32_t values[4] = {};
    for (int32_t& value : values)
        EXPECT_TRUE(platReadInt32(stream, &value));
    EXPECT_EQ(values[0], 12);
    EXPECT_EQ(values[1], -34);
    EXPECT_EQ(values[2], 1);  // wraps like a 32-bit long
    EXPECT_EQ(values[3], 5);
    int32_t untouched = 99;
    EXPECT_FALSE(platReadInt32(stream, &untouched));
    EXPECT_EQ(untouched, 99);
    EXPECT_EQ(std::fgetc(stream), 'x');
    EXPECT_FALSE(platReadInt32(stream, &untouched));
    std::fclose(stream);
}

TEST(CrtTime, StrftimeUsesTheProgramDateForms)
{
    struct tm time = {};
    time.tm_year = 124;  // 2024
    time.tm_mon = 11;
    time.tm_mday = 17;
    time.tm_hour = 10;
    time.tm_min = 3;
    time.tm_sec = 5;
    time.tm_wday = 2;
    time.tm_yday = 351;
    struct { const char* format; const char* expected; } cases[] = {
        {"%c", "12/17/24 10:03:05"},
        {"%x", "12/17/24"},
        {"%X", "10:03:05"},
        {"%b %d, %Y", "Dec 17, 2024"},
        {"%A %B %j %%", "Tuesday December 352 %"},
        {"Aborted at %c.", "Aborted at 12/17/24 10:03:05."},
        {"%#c", "Tuesday, December 17, 2024 10:03:05"},
        {"%#x", "Tuesday, December 17, 2024"},
        {"%#H:%#M %#d", "10:3 17"},
    };
    for (auto& c : cases) {
        char buffer[64];
        size_t length = platStrftime(buffer, sizeof buffer, c.format, &time);
        EXPECT_STREQ(buffer, c.expected) << c.format;
        EXPECT_EQ(length, std::string(c.expected).size());
    }
    char small[8] = "junk";
    EXPECT_EQ(platStrftime(small, sizeof small, "%c", &time), 0u);
    EXPECT_STREQ(small, "");
    EXPECT_EQ(platStrftime(small, 0, "%c", &time), 0u);
}

TEST(CrtTime, LocalTimeOfSixtyFourBitSeconds)
{
    struct tm time;
    ASSERT_TRUE(platLocalTime(4102444800LL, &time));  // 2100-01-01 00:00:00 UTC (tests run in UTC)
    EXPECT_EQ(time.tm_year, 200);
    EXPECT_EQ(time.tm_mon, 0);
    EXPECT_EQ(time.tm_mday, 1);
    EXPECT_GT(platTime(), 1700000000LL);
    EXPECT_FALSE(platLocalTime(0, nullptr));
}

int64_t gFakeMilliseconds = 0;
int64_t readFakeMilliseconds() { return gFakeMilliseconds; }
int64_t readFakeSeconds() { return 1234567890; }

TEST(CrtTime, ClockCountsWallTimeAndTakesASource)
{
    EXPECT_EQ(kPlatClocksPerSec, 1000);
    int64_t before = platClock();
    EXPECT_GE(before, 0);
    // Sleeping uses no CPU, yet the clock moves: it is wall time.
    struct timespec pause = {0, 30 * 1000000};
    nanosleep(&pause, nullptr);
    EXPECT_GE(platClock() - before, 25);

    gFakeMilliseconds = 36000000;  // ten hours
    platSetClockSource(readFakeMilliseconds);
    platSetTimeSource(readFakeSeconds);
    EXPECT_EQ(platClock(), 36000000);
    EXPECT_EQ(platClock() * 60 / 1000, 2160000);
    EXPECT_EQ(platTime(), 1234567890);
    platSetClockSource(nullptr);
    platSetTimeSource(nullptr);
    EXPECT_LT(platClock(), 36000000);
    EXPECT_NE(platTime(), 1234567890);
}

} // namespace
