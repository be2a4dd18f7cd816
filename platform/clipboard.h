// The clipboard: open, empty, put text or a bitmap, read them back, close. Headless runs
// keep an inspectable record; the on-screen back-end follows the sequence number to
// mirror it to the desktop. Called by the view copy commands, edit fields (copy, cut,
// paste) and tests.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Clipboard formats (the numbers programs know them by).
const uint32_t kClipboardText = 1;    // 8-bit text, ends with a zero byte
const uint32_t kClipboardBitmap = 2;  // a bitmap handle in the display format

// Opens the clipboard for `owner` (may be kNoWindow). False when it is already open, by
// this program or by another one.
bool platOpenClipboard(WindowHandle owner);
// Closes it; false when it was not open.
bool platCloseClipboard();
// Frees everything on the clipboard and makes the opener its owner; needs it open.
bool platEmptyClipboard();
// Puts a copy of `length` bytes of text on the open clipboard (-1: up to the zero byte),
// replacing any text there. False when the clipboard is not open.
bool platSetClipboardText(const char* text, int32_t length);
// Puts a bitmap on the open clipboard: from then on the clipboard owns it and deletes it
// when it is emptied or replaced; the caller must not delete it. False (and the bitmap
// stays the caller's) when the clipboard is not open or the handle is no bitmap.
bool platSetClipboardBitmap(GdiHandle bitmap);
// True when the format is on the clipboard (open or not).
bool platIsClipboardFormatAvailable(uint32_t format);
// Copies the text into `buffer` (cut to `size` - 1 bytes, always ended) and returns the
// full length; -1 when the clipboard is not open or holds no text.
int32_t platGetClipboardText(char* buffer, int32_t size);
// The bitmap on the open clipboard, still owned by the clipboard; 0 when none or closed.
GdiHandle platGetClipboardBitmap();
WindowHandle platGetClipboardOwner();   // the window that emptied it last
WindowHandle platGetOpenClipboardWindow(); // the window that has it open, kNoWindow
// Rises by one on every change of the contents.
uint32_t platGetClipboardSequenceNumber();

// Whole operations for edit fields: open, empty, put the text, close (copy and cut);
// open, read, close (paste). False when the clipboard could not be opened or, for the
// paste, holds no text; the read is cut to `size` - 1 bytes and returns its full length
// through `length` when that is not null.
bool platCopyTextToClipboard(WindowHandle owner, const char* text, int32_t length);
bool platPasteTextFromClipboard(WindowHandle owner, char* buffer, int32_t size,
                                int32_t* length);

// Frees the contents and closes the clipboard (platform shutdown).
void platResetClipboard();

// ---- Headless driver ----
// Pretends another program holds the clipboard open (1) or lets it go (0): opening it
// then fails as it would on the desktop.
void platHeadlessHoldClipboard(int held);
// The text on the clipboard without opening it (tests' inspection), "" when none.
const char* platHeadlessClipboardText();
