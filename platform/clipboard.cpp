// The clipboard record: its text and bitmap, who has it open and who owns it. One
// record for the whole program; a test can pretend another program holds it open.
// Called through platform/clipboard.h by the copy commands and edit fields.
#include "platform/clipboard.h"

#include <cstdlib>
#include <cstring>

#include "platform/gdi.h"

// ================================ Globals ================================

static bool gClipboardOpen = false;          // opened and not yet closed
static bool gClipboardHeldElsewhere = false; // a test's "other program" has it open
static WindowHandle gClipboardOpener = kNoWindow; // window that opened it
static WindowHandle gClipboardOwner = kNoWindow;  // window that emptied it last
static char* gClipboardText = nullptr;       // text on the clipboard (malloc), or null
static int32_t gClipboardTextLength = 0;     // its bytes, without the ending zero
static GdiHandle gClipboardBitmap = 0;       // bitmap owned by the clipboard, or 0
static uint32_t gClipboardSequence = 0;      // rises on every change of the contents

// Frees the text and deletes the owned bitmap.
static void freeClipboardContents()
{
    free(gClipboardText);
    gClipboardText = nullptr;
    gClipboardTextLength = 0;
    if (gClipboardBitmap)
        platDeleteObject(gClipboardBitmap);
    gClipboardBitmap = 0;
}

bool platOpenClipboard(WindowHandle owner)
{
    if (gClipboardOpen || gClipboardHeldElsewhere)
        return false;
    gClipboardOpen = true;
    gClipboardOpener = owner;
    return true;
}

bool platCloseClipboard()
{
    if (!gClipboardOpen)
        return false;
    gClipboardOpen = false;
    gClipboardOpener = kNoWindow;
    return true;
}

bool platEmptyClipboard()
{
    if (!gClipboardOpen)
        return false;
    freeClipboardContents();
    gClipboardOwner = gClipboardOpener;
    gClipboardSequence++;
    return true;
}

// Copies the text (a zero byte within `length` ends it, as it would end a C string).
bool platSetClipboardText(const char* text, int32_t length)
{
    if (!gClipboardOpen || !text)
        return false;
    if (length < 0)
        length = (int32_t)strlen(text);
    else
        length = (int32_t)strnlen(text, (size_t)length);
    char* copy = (char*)malloc((size_t)length + 1);
    if (!copy)
        return false;
    memcpy(copy, text, (size_t)length);
    copy[length] = '\0';
    free(gClipboardText);
    gClipboardText = copy;
    gClipboardTextLength = length;
    gClipboardSequence++;
    return true;
}

// Takes the bitmap over; a bitmap already there is deleted first, unless it is the
// same one handed over again.
bool platSetClipboardBitmap(GdiHandle bitmap)
{
    if (!gClipboardOpen || platGetObjectKind(bitmap) != kGdiKindBitmap)
        return false;
    if (gClipboardBitmap && gClipboardBitmap != bitmap)
        platDeleteObject(gClipboardBitmap);
    gClipboardBitmap = bitmap;
    gClipboardSequence++;
    return true;
}

bool platIsClipboardFormatAvailable(uint32_t format)
{
    if (format == kClipboardText)
        return gClipboardText != nullptr;
    if (format == kClipboardBitmap)
        return gClipboardBitmap != 0;
    return false;
}

int32_t platGetClipboardText(char* buffer, int32_t size)
{
    if (!gClipboardOpen || !gClipboardText)
        return -1;
    if (buffer && size > 0) {
        int32_t copied = gClipboardTextLength < size - 1 ? gClipboardTextLength : size - 1;
        memcpy(buffer, gClipboardText, (size_t)copied);
        buffer[copied] = '\0';
    }
    return gClipboardTextLength;
}

GdiHandle platGetClipboardBitmap()
{
    if (!gClipboardOpen)
        return 0;
    // A bitmap deleted behind the clipboard's back (against the rule) is not handed out.
    if (gClipboardBitmap && platGetObjectKind(gClipboardBitmap) != kGdiKindBitmap)
        gClipboardBitmap = 0;
    return gClipboardBitmap;
}

WindowHandle platGetClipboardOwner()
{
    return gClipboardOwner;
}

WindowHandle platGetOpenClipboardWindow()
{
    return gClipboardOpen ? gClipboardOpener : kNoWindow;
}

uint32_t platGetClipboardSequenceNumber()
{
    return gClipboardSequence;
}

bool platCopyTextToClipboard(WindowHandle owner, const char* text, int32_t length)
{
    if (!platOpenClipboard(owner))
        return false;
    bool done = platEmptyClipboard() && platSetClipboardText(text, length);
    platCloseClipboard();
    return done;
}

bool platPasteTextFromClipboard(WindowHandle owner, char* buffer, int32_t size,
                                int32_t* length)
{
    if (!platOpenClipboard(owner))
        return false;
    int32_t full = platGetClipboardText(buffer, size);
    platCloseClipboard();
    if (length)
        *length = full < 0 ? 0 : full;
    if (full < 0 && buffer && size > 0)
        buffer[0] = '\0';
    return full >= 0;
}

void platResetClipboard()
{
    freeClipboardContents();
    gClipboardOpen = false;
    gClipboardHeldElsewhere = false;
    gClipboardOpener = kNoWindow;
    gClipboardOwner = kNoWindow;
}

void platHeadlessHoldClipboard(int held)
{
    gClipboardHeldElsewhere = held != 0;
}

const char* platHeadlessClipboardText()
{
    return gClipboardText ? gClipboardText : "";
}
