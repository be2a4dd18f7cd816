// The number rules of text fields: writing a real with "%g" and three-digit exponents,
// the empty-number marker, cutting to decimals, and reading integers and reals the way
// every dialog of the program reads them. Called by the dialog item helpers.
#include "shell/value_validators.h"

#include <cmath>

#include "platform/crt.h"

static const double kEmptyNumberMarker = 1e99; // written as an empty field
static const double kRealReadLimit = 1e29;     // reals are read only strictly inside +-this

int formatDialogNumber(double value, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    if (value == kEmptyNumberMarker) {
        buffer[0] = '\0';
        return 0;
    }
    int length = platFormatWithExponent(3, buffer, (size_t)size, "%g", value);
    if (length < 0) {
        buffer[0] = '\0';
        return 0;
    }
    return length < size ? length : size - 1;
}

// Multiplies by ten once per decimal, drops the fraction, divides by ten once per
// decimal; the marker passes unchanged so that it still writes an empty field.
double truncateToDecimals(double value, int16_t decimals)
{
    if (value == kEmptyNumberMarker)
        return value;
    double scaled = value;
    for (int i = 0; i < decimals; i++)
        scaled *= 10.0;
    scaled = std::trunc(scaled);
    for (int i = 0; i < decimals; i++)
        scaled /= 10.0;
    return scaled;
}

bool parseDialogInt(const char* text, int32_t* value)
{
    if (!text)
        return false;
    return platParseDialogInt(text, value);
}

double parseDialogRealPrefix(const char* text)
{
    if (!text)
        return 0.0;
    return platStrtod(text, nullptr);
}

bool parseDialogReal(const char* text, double* value)
{
    if (!text || text[0] == '\0')
        return false;
    double read = parseDialogRealPrefix(text);
    if (!(read > -kRealReadLimit && read < kRealReadLimit))
        return false;
    *value = read;
    return true;
}

static bool isFieldBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The conversion must start at the text's first non-blank and end at its last one, so that
// "12abc" or "1e3 x" are not taken for the number they begin with.
bool parseDialogRealWhole(const char* text, double* value)
{
    if (!text)
        return false;
    char* end = nullptr;
    double read = platStrtod(text, &end);
    if (!end || end == text)
        return false; // nothing that reads as a number
    while (isFieldBlank(*end))
        end++;
    if (*end != '\0')
        return false;
    if (!(read > -kRealReadLimit && read < kRealReadLimit))
        return false;
    *value = read;
    return true;
}
