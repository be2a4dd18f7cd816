// printf-style formatting with the program's exponent rule (a sign and three digits by
// default) in the C locale, and the plain-decimal number readers. Called by dialog
// fields, logs, card files and reports through platform/crt.h.
//
// Design notes: the format is walked conversion by conversion; each conversion is handed
// to the host snprintf in the C locale, and real conversions are formatted without width,
// get their exponent widened, and are padded to the width afterwards, so that a width
// counts the three-digit exponent.
#include "platform/crt.h"

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

static int gExponentDigits = 3;  // exponent digits of %e/%g, 2 or 3

int platSetExponentDigits(int digits)
{
    int previous = gExponentDigits;
    if (digits == 2 || digits == 3)
        gExponentDigits = digits;
    return previous;
}

int platGetExponentDigits()
{
    return gExponentDigits;
}

// The C locale object, made once.
static locale_t cLocale()
{
    static locale_t locale = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return locale;
}

// Output of one formatting run: the caller's buffer plus the full length so far.
struct FormatOut {
    char* buffer;     // caller's buffer, may be null when capacity is 0
    size_t capacity;  // bytes in buffer including the terminator
    size_t length;    // length of the whole text so far (may exceed capacity)
};

static void appendOut(FormatOut* out, const char* text, size_t count)
{
    if (out->capacity > 0 && out->length < out->capacity - 1) {
        size_t room = out->capacity - 1 - out->length;
        std::memcpy(out->buffer + out->length, text, count < room ? count : room);
    }
    out->length += count;
}

// Widens the exponent of a formatted real ("1e+06" -> "1e+006") to `digits` digits.
static void widenExponent(std::string* text, int digits)
{
    size_t e = text->find_first_of("eE");
    if (e == std::string::npos || e + 1 >= text->size() || (text->at(e + 1) != '+' && text->at(e + 1) != '-'))
        return;
    size_t first = e + 2;
    size_t count = text->size() - first;
    if ((int)count < digits)
        text->insert(first, (size_t)digits - count, '0');
}

// One parsed conversion specification.
struct ConversionSpec {
    char flags[8];     // flag characters as given
    int width;         // -1 when none
    int precision;     // -1 when none
    char length[3];    // length modifier text
    char conversion;   // conversion character
};

// Formats one host conversion into `piece` with snprintf (the caller has made the C
// locale current).
template <typename T>
static void formatPiece(std::string* piece, const char* spec, T value)
{
    char small[128];
    int needed = std::snprintf(small, sizeof small, spec, value);
    if (needed >= (int)sizeof small) {
        piece->assign((size_t)needed + 1, '\0');
        std::snprintf(&(*piece)[0], (size_t)needed + 1, spec, value);
        piece->resize((size_t)needed);
    } else {
        piece->assign(small, needed > 0 ? (size_t)needed : 0);
    }
}

// Builds the host specification text of a conversion, without width for reals.
static void buildSpec(const ConversionSpec& conv, bool withWidth, char* spec)
{
    char* p = spec;
    *p++ = '%';
    for (const char* f = conv.flags; *f; f++) {
        if (withWidth || (*f != '-' && *f != '0'))
            *p++ = *f;
    }
    if (withWidth && conv.width >= 0)
        p += std::sprintf(p, "%d", conv.width);
    if (conv.precision >= 0)
        p += std::sprintf(p, ".%d", conv.precision);
    for (const char* l = conv.length; *l; l++)
        *p++ = *l;
    *p++ = conv.conversion;
    *p = '\0';
}

// Pads a real piece to the width: left-justified, zero-filled after the sign, or blank-filled.
static void padReal(std::string* piece, const ConversionSpec& conv)
{
    if (conv.width < 0 || (int)piece->size() >= conv.width)
        return;
    size_t fill = (size_t)conv.width - piece->size();
    bool left = std::strchr(conv.flags, '-') != nullptr;
    bool zero = std::strchr(conv.flags, '0') != nullptr;
    bool finite = piece->find_first_of("nN") == std::string::npos && piece->find_first_of("iI") == std::string::npos;
    if (left) {
        piece->append(fill, ' ');
    } else if (zero && finite) {
        size_t at = (!piece->empty() && (piece->at(0) == '-' || piece->at(0) == '+' || piece->at(0) == ' ')) ? 1 : 0;
        piece->insert(at, fill, '0');
    } else {
        piece->insert(0, fill, ' ');
    }
}

// Parses the conversion after '%' at `p`; fills `conv`, consuming '*' arguments from
// `args`. Returns the position after it, or null for a malformed one.
static const char* parseSpec(const char* p, ConversionSpec* conv, va_list* args)
{
    size_t flagCount = 0;
    while (*p && std::strchr("-+ #0", *p) && flagCount < sizeof conv->flags - 1)
        conv->flags[flagCount++] = *p++;
    conv->flags[flagCount] = '\0';
    conv->width = -1;
    if (*p == '*') {
        int width = va_arg(*args, int);
        if (width < 0) {  // a negative '*' width means left justification
            if (flagCount < sizeof conv->flags - 1) {
                conv->flags[flagCount++] = '-';
                conv->flags[flagCount] = '\0';
            }
            width = -width;
        }
        conv->width = width;
        p++;
    } else if (std::isdigit((unsigned char)*p)) {
        conv->width = (int)std::strtol(p, (char**)&p, 10);
    }
    conv->precision = -1;
    if (*p == '.') {
        p++;
        if (*p == '*') {
            int precision = va_arg(*args, int);
            conv->precision = precision < 0 ? -1 : precision;
            p++;
        } else {
            conv->precision = std::isdigit((unsigned char)*p) ? (int)std::strtol(p, (char**)&p, 10) : 0;
        }
    }
    size_t lengthCount = 0;
    while (*p && std::strchr("hljztL", *p) && lengthCount < 2)
        conv->length[lengthCount++] = *p++;
    conv->length[lengthCount] = '\0';
    if (!*p)
        return nullptr;
    conv->conversion = *p++;
    return p;
}

// Formats one integer conversion, taking the argument of its length modifier.
static void formatInteger(std::string* piece, const char* spec, const ConversionSpec& conv, va_list* args)
{
    bool isSigned = conv.conversion == 'd' || conv.conversion == 'i';
    const char* l = conv.length;
    if (std::strcmp(l, "ll") == 0 || std::strcmp(l, "j") == 0) {
        if (isSigned)
            formatPiece(piece, spec, va_arg(*args, long long));
        else
            formatPiece(piece, spec, va_arg(*args, unsigned long long));
    } else if (std::strcmp(l, "l") == 0 || std::strcmp(l, "z") == 0 || std::strcmp(l, "t") == 0) {
        if (isSigned)
            formatPiece(piece, spec, va_arg(*args, long));
        else
            formatPiece(piece, spec, va_arg(*args, unsigned long));
    } else {
        if (isSigned)
            formatPiece(piece, spec, va_arg(*args, int));
        else
            formatPiece(piece, spec, va_arg(*args, unsigned int));
    }
}

// Formats one conversion into `piece`; false for an unknown conversion.
static bool formatConversion(std::string* piece, const ConversionSpec& conv, int digits, va_list* args)
{
    char spec[64];
    switch (conv.conversion) {
    case 'd': case 'i': case 'u': case 'o': case 'x': case 'X':
        buildSpec(conv, true, spec);
        formatInteger(piece, spec, conv, args);
        return true;
    case 'e': case 'E': case 'g': case 'G': case 'f': case 'F': case 'a': case 'A':
        buildSpec(conv, false, spec);
        if (std::strcmp(conv.length, "L") == 0)
            formatPiece(piece, spec, va_arg(*args, long double));
        else
            formatPiece(piece, spec, va_arg(*args, double));
        if (conv.conversion != 'a' && conv.conversion != 'A' && conv.conversion != 'f' && conv.conversion != 'F')
            widenExponent(piece, digits);
        padReal(piece, conv);
        return true;
    case 'c':
        buildSpec(conv, true, spec);
        formatPiece(piece, spec, va_arg(*args, int));
        return true;
    case 's': {
        buildSpec(conv, true, spec);
        const char* text = va_arg(*args, const char*);
        formatPiece(piece, spec, text ? text : "(null)");
        return true;
    }
    case 'p':
        buildSpec(conv, true, spec);
        formatPiece(piece, spec, va_arg(*args, void*));
        return true;
    case 'n':
        (void)va_arg(*args, void*);
        piece->clear();
        return true;
    case '%':
        piece->assign("%");
        return true;
    default:
        return false;
    }
}

// Runs a whole format into `out` with the given exponent digits; false for a bad format.
static bool formatAll(FormatOut* out, int digits, const char* format, va_list args)
{
    va_list cursor;
    va_copy(cursor, args);
    locale_t previous = uselocale(cLocale());
    bool good = true;
    std::string piece;
    const char* p = format;
    while (*p) {
        const char* percent = std::strchr(p, '%');
        if (!percent) {
            appendOut(out, p, std::strlen(p));
            break;
        }
        appendOut(out, p, (size_t)(percent - p));
        ConversionSpec conv;
        const char* next = parseSpec(percent + 1, &conv, &cursor);
        if (!next || !formatConversion(&piece, conv, digits, &cursor)) {
            good = false;
            break;
        }
        appendOut(out, piece.data(), piece.size());
        p = next;
    }
    va_end(cursor);
    uselocale(previous);
    if (out->capacity > 0)
        out->buffer[out->length < out->capacity ? out->length : out->capacity - 1] = '\0';
    return good;
}

int platFormatV(char* buffer, size_t capacity, const char* format, va_list args)
{
    if (!format || (!buffer && capacity > 0))
        return -1;
    FormatOut out = {buffer, capacity, 0};
    if (!formatAll(&out, gExponentDigits, format, args))
        return -1;
    return (int)out.length;
}

int platFormat(char* buffer, size_t capacity, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int length = platFormatV(buffer, capacity, format, args);
    va_end(args);
    return length;
}

int platFormatWithExponent(int digits, char* buffer, size_t capacity, const char* format, ...)
{
    if (!format || (!buffer && capacity > 0))
        return -1;
    va_list args;
    va_start(args, format);
    FormatOut out = {buffer, capacity, 0};
    bool good = formatAll(&out, digits, format, args);
    va_end(args);
    return good ? (int)out.length : -1;
}

int platPrintFileV(FILE* stream, const char* format, va_list args)
{
    if (!stream || !format)
        return -1;
    char small[512];
    va_list again;
    va_copy(again, args);
    int length = platFormatV(small, sizeof small, format, args);
    int written = -1;
    if (length >= 0 && length < (int)sizeof small) {
        written = std::fwrite(small, 1, (size_t)length, stream) == (size_t)length ? length : -1;
    } else if (length >= 0) {
        std::string large((size_t)length + 1, '\0');
        platFormatV(&large[0], large.size(), format, again);
        written = std::fwrite(large.data(), 1, (size_t)length, stream) == (size_t)length ? length : -1;
    }
    va_end(again);
    return written;
}

int platPrintFile(FILE* stream, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int written = platPrintFileV(stream, format, args);
    va_end(args);
    return written;
}

// ==== Reading numbers ========================================================================

// Length of the plain decimal number at the start of `text` (after white space has been
// skipped by the caller), or 0 when there is none.
static size_t scanDecimal(const char* text)
{
    const char* p = text;
    if (*p == '+' || *p == '-')
        p++;
    size_t digits = 0;
    while (std::isdigit((unsigned char)*p)) {
        p++;
        digits++;
    }
    if (*p == '.') {
        p++;
        while (std::isdigit((unsigned char)*p)) {
            p++;
            digits++;
        }
    }
    if (digits == 0)
        return 0;
    if (*p == 'e' || *p == 'E') {
        const char* exponent = p + 1;
        if (*exponent == '+' || *exponent == '-')
            exponent++;
        if (std::isdigit((unsigned char)*exponent)) {
            while (std::isdigit((unsigned char)*exponent))
                exponent++;
            p = exponent;
        }
    }
    return (size_t)(p - text);
}

double platStrtod(const char* text, char** end)
{
    if (!text) {
        if (end)
            *end = nullptr;
        return 0.0;
    }
    const char* start = text;
    while (*start == ' ' || (*start >= '\t' && *start <= '\r'))
        start++;
    size_t length = scanDecimal(start);
    if (length == 0) {
        if (end)
            *end = const_cast<char*>(text);
        return 0.0;
    }
    std::string number(start, length);
    double value = strtod_l(number.c_str(), nullptr, cLocale());
    if (end)
        *end = const_cast<char*>(start + length);
    return value;
}

double platAtof(const char* text)
{
    return platStrtod(text, nullptr);
}

bool platParseDialogInt(const char* text, int32_t* value)
{
    if (!text)
        return false;
    const char* p = text;
    while (*p == ' ')
        p++;
    bool negative = *p == '-';
    if (negative)
        p++;
    if (!std::isdigit((unsigned char)*p))
        return false;
    int64_t magnitude = 0;
    for (; *p; p++) {
        if (!std::isdigit((unsigned char)*p))
            return false;
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > 2147483647)
            return false;
    }
    if (value)
        *value = (int32_t)(negative ? -magnitude : magnitude);
    return true;
}

bool platReadInt32(FILE* stream, int32_t* value)
{
    if (!stream)
        return false;
    int c;
    do {
        c = std::fgetc(stream);
    } while (c != EOF && std::isspace(c));
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = std::fgetc(stream);
    }
    if (c == EOF || !std::isdigit(c)) {
        if (c != EOF)
            std::ungetc(c, stream);
        return false;
    }
    uint32_t accumulated = 0;  // wraps modulo 2^32 like a 32-bit long
    while (c != EOF && std::isdigit(c)) {
        accumulated = accumulated * 10u + (uint32_t)(c - '0');
        c = std::fgetc(stream);
    }
    if (c != EOF)
        std::ungetc(c, stream);
    if (negative)
        accumulated = 0u - accumulated;
    if (value)
        *value = (int32_t)accumulated;
    return true;
}
