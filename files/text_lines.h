// Text line and name helpers shared by the readers of text files and the name lists of the
// user interface: comparisons ignoring case, a word search, line readers for C text
// streams, and the painter of small one-bit glyphs. They keep no state.
#pragma once

#include <cstdint>
#include <cstdio>

const int kTextLineBufferSize = 256; // bytes of a line buffer: 255 characters and the NUL

// 0 when equal ignoring the case of letters, else negative or positive by the first
// differing lowered character.
int compareNameNoCase(const char* a, const char* b);

// Both texts lowered (at most 255 characters each) and compared byte by byte.
int16_t compareLowercase(const char* a, const char* b);

// The first n characters of both texts compared ignoring case: 0 equal, -1 when a sorts
// first, 1 when b sorts first.
int16_t comparePrefixNoCase(const char* a, const char* b, int n);

// True when `word` occurs in `text`, ignoring case.
bool containsTextNoCase(const char* text, const char* word);

// Reads one line into `buffer` (256 bytes; at most 255 characters kept, the rest of the
// line dropped) and returns the length of the whole line. A newline left over from a
// numeric read before does not end the line at once.
int16_t readTextLine(FILE* stream, char* buffer);

// Skips newlines, NULs and blanks and at most one comment line starting with '*', which
// goes to the log file as "skip=<line>".
void skipCommentLine(FILE* stream);

// Reads lines until one holds a non-blank character, at most six lines; the buffer holds
// the last line read (at most 255 characters; a longer line goes on in the next read).
void readNonBlankLine(FILE* stream, char* buffer);

// Paints the set pixels of a width x height glyph (one byte per pixel, rows from the top)
// with the colour, its top left corner at (x, y), on the current drawing port.
void drawBitmapGlyph(int16_t x, int16_t y, int16_t width, int16_t height, int16_t red, int16_t green, int16_t blue,
                     const uint8_t* glyph);
