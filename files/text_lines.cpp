// Text line and name helpers: comparisons ignoring case, a word search, the three line
// readers of the text file readers, and the glyph painter of the load and diagram
// drawings. Called by the model file commands, the recent-file list, the importers and the
// load and frame diagram drawings.
#include "files/text_lines.h"

#include <cctype>
#include <cstring>

#include "shell/drawing_port.h"
#include "shell/shell.h"

// The character lowered as an unsigned byte.
static int lowered(char c)
{
    return std::tolower((unsigned char)c);
}

int compareNameNoCase(const char* a, const char* b)
{
    for (;; a++, b++) {
        int d = lowered(*a) - lowered(*b);
        if (d != 0 || *a == '\0')
            return d;
    }
}

int16_t compareLowercase(const char* a, const char* b)
{
    unsigned char la[kTextLineBufferSize] = {}, lb[kTextLineBufferSize] = {};
    for (int i = 0; i < kTextLineBufferSize - 1 && a[i]; i++)
        la[i] = (unsigned char)lowered(a[i]);
    for (int i = 0; i < kTextLineBufferSize - 1 && b[i]; i++)
        lb[i] = (unsigned char)lowered(b[i]);
    for (int i = 0; i < kTextLineBufferSize; i++) {
        if (la[i] != lb[i])
            return la[i] < lb[i] ? -1 : 1;
        if (la[i] == 0)
            break;
    }
    return 0;
}

int16_t comparePrefixNoCase(const char* a, const char* b, int n)
{
    for (int i = 0; i < n; i++) {
        int ca = lowered(a[i]), cb = lowered(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            break;
    }
    return 0;
}

bool containsTextNoCase(const char* text, const char* word)
{
    int length = (int)std::strlen(text), m = (int)std::strlen(word);
    for (int start = 0; start <= length - m; start++)
        if (comparePrefixNoCase(text + start, word, m) == 0)
            return true;
    return false;
}

int16_t readTextLine(FILE* stream, char* buffer)
{
    int length = 0, stored = 0;
    int c = std::fgetc(stream);
    if (c == '\n') // left over from a numeric read before
        c = std::fgetc(stream);
    while (c != EOF && c != '\n') {
        if (stored < kTextLineBufferSize - 1)
            buffer[stored++] = (char)c;
        length++;
        c = std::fgetc(stream);
    }
    buffer[stored] = '\0';
    return (int16_t)(length > 32767 ? 32767 : length);
}

void skipCommentLine(FILE* stream)
{
    int c = std::fgetc(stream);
    while (c == '\n' || c == '\0' || c == ' ')
        c = std::fgetc(stream);
    if (c == '*') {
        char line[kTextLineBufferSize];
        readTextLine(stream, line);
        if (gLogFile)
            std::fprintf(gLogFile, "skip=%s\n", line);
        return;
    }
    if (c != EOF)
        std::ungetc(c, stream);
}

// Reads one line of at most 255 characters (the rest stays for the next read); false when
// the stream was already at its end.
static bool readLimitedLine(FILE* stream, char* buffer)
{
    int stored = 0;
    int c = std::fgetc(stream);
    if (c == EOF) {
        buffer[0] = '\0';
        return false;
    }
    while (c != EOF && c != '\n') {
        buffer[stored++] = (char)c;
        if (stored == kTextLineBufferSize - 1)
            break;
        c = std::fgetc(stream);
    }
    buffer[stored] = '\0';
    return true;
}

void readNonBlankLine(FILE* stream, char* buffer)
{
    for (int line = 0; line < 6; line++) {
        if (!readLimitedLine(stream, buffer))
            return;
        for (const char* p = buffer; *p; p++)
            if (*p != ' ')
                return;
    }
}

void drawBitmapGlyph(int16_t x, int16_t y, int16_t width, int16_t height, int16_t red, int16_t green, int16_t blue,
                     const uint8_t* glyph)
{
    for (int j = 0; j < height; j++)
        for (int k = 0; k < width; k++)
            if (glyph[j * width + k])
                setPortPixelRgb((int16_t)(x + k), (int16_t)(y + j), red, green, blue);
}
