// The program's rules for numbers in text fields: how a real is written ("%g" with a
// signed three-digit exponent, the empty-number marker as an empty text), which texts
// read as whole integers, and how a real is read and range-checked. Used by the dialog
// item helpers and by anything that formats a field value the same way.
#pragma once

#include <cstdint>

// Writes `value` with "%g" into `buffer` (at least 32 bytes), the exponent with a sign
// and at least three digits (1e+006, 2.5e-007); kEmptyNumber (1e99) writes "". Returns
// the length written.
int formatDialogNumber(double value, char* buffer, int size);
// Cuts `value` toward zero after `decimals` decimals (multiplying and dividing by ten
// once per decimal); kEmptyNumber stays itself.
double truncateToDecimals(double value, int16_t decimals);
// The dialog-integer rule: leading blanks, an optional minus, then decimal digits to the
// end of the text; magnitude at most 2147483647. True with *value set; false otherwise
// (empty text, trailing blanks, a plus sign, a point, overflow), *value untouched.
bool parseDialogInt(const char* text, int32_t* value);
// The C-locale decimal conversion of a real: a text that does not begin with a number
// reads 0 and trailing characters are ignored. Never fails; "" reads 0.
double parseDialogRealPrefix(const char* text);
// The real-field rule: fails for an empty text or a value not strictly between -1e29 and
// 1e29; otherwise true with *value set.
bool parseDialogReal(const char* text, double* value);
// The real-field rule for a finished entry: the text must be one decimal real and nothing
// else (blanks around it allowed), strictly between -1e29 and 1e29. Fails for an empty
// text, letters, a number followed by anything, and values out of range; *value untouched
// then.
bool parseDialogRealWhole(const char* text, double* value);
