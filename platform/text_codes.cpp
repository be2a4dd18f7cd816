// Conversion of texts between the program's UTF-8 and the legacy code pages (Korean 949,
// simplified Chinese 936, Japanese 932) and UTF-16, through iconv. Called where a file or
// library needs the legacy bytes and by the wide-text helper of the shell.
#include "platform/system.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

// The iconv name of a code page, or null for an unknown one.
static const char* iconvNameOfCodePage(int codePage)
{
    switch (codePage) {
    case kPlatCodePageKorean: return "CP949";
    case kPlatCodePageChineseSimplified: return "CP936";
    case kPlatCodePageJapanese: return "CP932";
    case kPlatCodePageUtf16: return "UTF-16LE";
    case kPlatCodePageUtf8: return "UTF-8";
    default: return nullptr;
    }
}

int platConvertText(int fromCodePage, int toCodePage, const char* in, size_t inLength,
                    char* out, size_t outCapacity)
{
    const char* fromName = iconvNameOfCodePage(fromCodePage);
    const char* toName = iconvNameOfCodePage(toCodePage);
    if (!fromName || !toName || (!in && inLength > 0) || (!out && outCapacity > 0)) {
        platSetLastError(kPlatErrInvalidParameter);
        return -1;
    }
    iconv_t converter = iconv_open(toName, fromName);
    if (converter == (iconv_t)-1) {
        platSetLastError(kPlatErrNotSupported);
        return -1;
    }
    char* inCursor = const_cast<char*>(in);
    size_t inLeft = inLength;
    char* outCursor = out;
    size_t outLeft = outCapacity;
    size_t result = iconv(converter, &inCursor, &inLeft, &outCursor, &outLeft);
    int err = errno;
    if (result != (size_t)-1)
        result = iconv(converter, nullptr, nullptr, &outCursor, &outLeft);  // flush any shift state
    iconv_close(converter);
    if (result == (size_t)-1) {
        platSetLastError(err == E2BIG ? kPlatErrInvalidParameter : kPlatErrNotSupported);
        return -1;
    }
    return (int)(outCapacity - outLeft);
}

int platTextToWide(int codePage, const char* text, uint16_t* out, size_t outCapacity)
{
    if (!text || !out || outCapacity == 0) {
        platSetLastError(kPlatErrInvalidParameter);
        return -1;
    }
    out[0] = 0;
    int bytes = platConvertText(codePage, kPlatCodePageUtf16, text, std::strlen(text), (char*)out,
                                (outCapacity - 1) * sizeof(uint16_t));
    if (bytes < 0) {
        out[0] = 0;
        return -1;
    }
    int units = bytes / (int)sizeof(uint16_t);
    out[units] = 0;
    return units;
}
