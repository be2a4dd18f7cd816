// Single-line edit fields ("Edit" class): the text lives in the window record, the field
// keeps the caret, the selection anchor, the sideways scroll and the font. Typing, the
// editing keys, mouse selection and the clipboard keys change it; every change of the
// text (programmatic set-text included) tells the parent with EN_UPDATE then EN_CHANGE.
// Called through the window procedure by the dialog manager, dialogs and the program.
//
// Design notes: positions are byte offsets into the UTF-8 text, always on a character
// start; `anchor` is the end of the selection that stays put, `caret` the end that moves
// (the selection is anchor..caret in either order). Widths are measured with the field's
// font on a memory context, so the caret and mouse positions follow the real glyphs.
#include <cstdlib>
#include <cstring>

#include "platform/clipboard.h"
#include "platform/control_paint.h"
#include "platform/controls.h"
#include "platform/edit_control.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/notify.h"
#include "platform/window_internal.h"

// Room between the field's left edge and its first character, pixels.
static const int kEditMargin = 3;
// Characters a field takes when its limit was never set.
static const int kEditDefaultLimit = 30000;

// State of one edit field (the window's control data).
struct EditState {
    int anchor;        // selection end that stays when the selection grows, byte offset
    int caret;         // caret position (the moving end of the selection), byte offset
    int scrollX;       // pixels of text scrolled off the left edge
    GdiHandle font;    // font given by the set-font message, 0 for the default GUI font
    int limit;         // most bytes of text the user may enter
    int focused;       // the field has the keyboard focus
    int tracking;      // the left button is held: the mouse is selecting
};

// ================================ State and text ================================

// The field's state, made on first use; null for a window that is gone.
static EditState* editStateOf(WindowHandle window, PlatWindow** recordOut)
{
    PlatWindow* record = findWindowRecord(window);
    if (recordOut)
        *recordOut = record;
    if (!record)
        return nullptr;
    if (!record->controlData) {
        EditState* state = (EditState*)calloc(1, sizeof(EditState));
        if (!state)
            return nullptr;
        state->limit = kEditDefaultLimit;
        record->controlData = state;
    }
    return (EditState*)record->controlData;
}

static int textLengthOf(const PlatWindow* record)
{
    return (int)strlen(record->text);
}

static int selectionStart(const EditState* state)
{
    return state->anchor < state->caret ? state->anchor : state->caret;
}

static int selectionEnd(const EditState* state)
{
    return state->anchor > state->caret ? state->anchor : state->caret;
}

// Offset of the character before `position` (skipping UTF-8 continuation bytes).
static int previousCharacter(const char* text, int position)
{
    if (position <= 0)
        return 0;
    position--;
    while (position > 0 && ((unsigned char)text[position] & 0xC0) == 0x80)
        position--;
    return position;
}

// Offset of the character after `position`.
static int nextCharacter(const char* text, int length, int position)
{
    if (position >= length)
        return length;
    position++;
    while (position < length && ((unsigned char)text[position] & 0xC0) == 0x80)
        position++;
    return position;
}

static int isWordCharacter(char c)
{
    return c != ' ' && c != '\t';
}

// Start of the word before `position` (Ctrl+Left): blanks skipped, then the word.
static int previousWordStart(const char* text, int position)
{
    while (position > 0 && !isWordCharacter(text[position - 1]))
        position--;
    while (position > 0 && isWordCharacter(text[position - 1]))
        position--;
    return position;
}

// Start of the next word after `position` (Ctrl+Right): the word, then its blanks.
static int nextWordStart(const char* text, int length, int position)
{
    while (position < length && isWordCharacter(text[position]))
        position++;
    while (position < length && !isWordCharacter(text[position]))
        position++;
    return position;
}

// Clamps an offset into the text and moves it back onto a character start.
static int clampPosition(const char* text, int length, intptr_t position)
{
    if (position < 0 || position > length)
        return length;
    int p = (int)position;
    while (p > 0 && ((unsigned char)text[p] & 0xC0) == 0x80)
        p--;
    return p;
}

// ================================ Measuring ================================

// A memory context with the field's font selected; delete it with platDeleteDc.
static DcHandle makeMeasuringDc(const EditState* state)
{
    DcHandle dc = platCreateCompatibleDc(0);
    if (dc)
        platSelectObject(dc, state->font ? state->font : platGetStockObject(kStockDefaultGuiFont));
    return dc;
}

// Width in pixels of the first `length` bytes of the text.
static int measurePrefix(DcHandle dc, const char* text, int length)
{
    int32_t width = 0, height = 0;
    if (length <= 0 || !dc)
        return 0;
    platGetTextExtent(dc, text, length, &width, &height);
    return width;
}

// Width of the text area inside the margins.
static int visibleTextWidth(const PlatWindow* record)
{
    int width = clientWidthOf(record) - 2 * kEditMargin;
    return width > 1 ? width : 1;
}

// Scrolls sideways so that the caret is inside the text area.
static void scrollCaretIntoView(PlatWindow* record, EditState* state)
{
    if (!(record->style & kEsAutoHScroll)) {
        state->scrollX = 0;
        return;
    }
    DcHandle dc = makeMeasuringDc(state);
    int caretX = measurePrefix(dc, record->text, state->caret);
    int fullWidth = measurePrefix(dc, record->text, textLengthOf(record));
    platDeleteDc(dc);
    int visible = visibleTextWidth(record);
    if (caretX - state->scrollX > visible - 1)
        state->scrollX = caretX - visible + 1;
    if (caretX < state->scrollX)
        state->scrollX = caretX - visible / 3 > 0 ? caretX - visible / 3 : 0;
    // Never leave empty room at the right while text is scrolled off the left.
    int maxScroll = fullWidth - visible + 1;
    if (state->scrollX > maxScroll)
        state->scrollX = maxScroll > 0 ? maxScroll : 0;
}

// Character boundary nearest to a client x coordinate.
static int positionFromX(PlatWindow* record, EditState* state, int x)
{
    const char* text = record->text;
    int length = textLengthOf(record);
    int target = x - kEditMargin + state->scrollX;
    DcHandle dc = makeMeasuringDc(state);
    int best = 0, previousWidth = 0;
    for (int p = 0; p < length;) {
        int next = nextCharacter(text, length, p);
        int width = measurePrefix(dc, text, next);
        if (target < (previousWidth + width + 1) / 2)
            break;
        best = next;
        previousWidth = width;
        p = next;
    }
    platDeleteDc(dc);
    return best;
}

// ================================ Changes ================================

static void redrawEdit(WindowHandle window)
{
    platInvalidateRect(window, nullptr, 1);
}

// Moves the caret, keeping the anchor when `extend` is set; no notification.
static void moveCaret(PlatWindow* record, EditState* state, int position, int extend)
{
    state->caret = position;
    if (!extend)
        state->anchor = position;
    scrollCaretIntoView(record, state);
    redrawEdit(record->handle);
}

// Tells the parent the text changed: EN_UPDATE (about to be shown) then EN_CHANGE.
static void notifyTextChanged(WindowHandle window)
{
    platNotifyParentCommand(window, kEnUpdate);
    if (platIsWindow(window))
        platNotifyParentCommand(window, kEnChange);
}

// Bytes of `insert` a single-line field takes: up to the first line break.
static int singleLineLength(const char* insert, int length)
{
    for (int i = 0; i < length; i++)
        if (insert[i] == '\r' || insert[i] == '\n')
            return i;
    return length;
}

// Replaces the selection with `length` bytes of `insert` (cut to the limit, with
// EN_MAXTEXT to the parent first; to one line; and, without sideways scrolling, to what
// fits), puts the caret after it and notifies. The limit binds the user's typing, pasting
// and the replace-selection message only: the set-text message stores any length, and
// reading gives the whole text. Returns 1 when the text changed.
static int replaceSelection(WindowHandle window, const char* insert, int length)
{
    PlatWindow* record;
    EditState* state = editStateOf(window, &record);
    if (!state)
        return 0;
    int start = selectionStart(state), end = selectionEnd(state);
    int oldLength = textLengthOf(record);
    length = singleLineLength(insert, length);
    int room = state->limit - (oldLength - (end - start));
    if (length > 0 && length > room) {
        // More than the limit leaves room for: the parent hears of it first, then only
        // what fits goes in (a typed character past the limit is refused outright).
        platNotifyParentCommand(window, kEnMaxText);
        if (!platIsWindow(window))
            return 0;
        length = room > 0 ? clampPosition(insert, room, room) : 0;
    }
    if (length == 0 && start == end)
        return 0;
    char* text = (char*)malloc((size_t)(oldLength - (end - start) + length + 1));
    if (!text)
        return 0;
    memcpy(text, record->text, (size_t)start);
    memcpy(text + start, insert, (size_t)length);
    strcpy(text + start + length, record->text + end);
    if (!(record->style & kEsAutoHScroll)) {
        // A field that does not scroll takes only what fits in it.
        DcHandle dc = makeMeasuringDc(state);
        int fits = measurePrefix(dc, text, (int)strlen(text)) <= visibleTextWidth(record);
        platDeleteDc(dc);
        if (!fits && length > 0) {
            free(text);
            return 0;
        }
    }
    defaultTextMessage(record, kMsgSetText, 0, (intptr_t)text);
    free(text);
    moveCaret(record, state, start + length, 0);
    notifyTextChanged(window);
    return 1;
}

// Deletes the selection, or the character before (backward) or after the caret.
static void deleteAtCaret(WindowHandle window, int backward)
{
    PlatWindow* record;
    EditState* state = editStateOf(window, &record);
    if (!state)
        return;
    if (state->anchor == state->caret) {
        int length = textLengthOf(record);
        if (backward)
            state->anchor = previousCharacter(record->text, state->caret);
        else
            state->anchor = nextCharacter(record->text, length, state->caret);
    }
    replaceSelection(window, "", 0);
}

// Copies the selection to the clipboard; returns 1 when something was copied.
static int copySelection(WindowHandle window)
{
    PlatWindow* record;
    EditState* state = editStateOf(window, &record);
    if (!state || state->anchor == state->caret)
        return 0;
    int start = selectionStart(state);
    return platCopyTextToClipboard(window, record->text + start, selectionEnd(state) - start)
               ? 1 : 0;
}

// Replaces the selection with the clipboard's text.
static void pasteClipboard(WindowHandle window)
{
    int32_t length = 0;
    char probe[1];
    if (!platPasteTextFromClipboard(window, probe, 1, &length) || length <= 0)
        return;
    char* text = (char*)malloc((size_t)length + 1);
    if (!text)
        return;
    if (platPasteTextFromClipboard(window, text, length + 1, &length))
        replaceSelection(window, text, (int)strlen(text));
    free(text);
}

// Sets the whole text (the set-text message): caret to the start, then the notifications.
static intptr_t setEditText(WindowHandle window, const char* text)
{
    PlatWindow* record;
    EditState* state = editStateOf(window, &record);
    if (!state)
        return 0;
    defaultTextMessage(record, kMsgSetText, 0, (intptr_t)(text ? text : ""));
    state->anchor = state->caret = 0;
    state->scrollX = 0;
    redrawEdit(window);
    notifyTextChanged(window);
    return 1;
}

// The select message: (start, end) as the caller sends them; start -1 removes the
// selection and keeps the caret; an end past the text (or -1) means the text's end.
static void setSelection(WindowHandle window, intptr_t start, intptr_t end)
{
    PlatWindow* record;
    EditState* state = editStateOf(window, &record);
    if (!state)
        return;
    int length = textLengthOf(record);
    if (start == -1) {
        state->anchor = state->caret;
    } else {
        state->anchor = start < 0 ? 0 : clampPosition(record->text, length, start);
        state->caret = clampPosition(record->text, length, end);
    }
    scrollCaretIntoView(record, state);
    redrawEdit(window);
}

// ================================ Keys and mouse ================================

static int isKeyDown(int key)
{
    return platGetKeyState(key) < 0;
}

// Keys that move the caret or edit without giving a character. Returns 1 when handled.
static int handleEditKey(WindowHandle window, int key)
{
    PlatWindow* record;
    EditState* state = editStateOf(window, &record);
    if (!state)
        return 0;
    int shift = isKeyDown(kVkShift), control = isKeyDown(kVkControl);
    const char* text = record->text;
    int length = textLengthOf(record);
    int hasSelection = state->anchor != state->caret;
    switch (key) {
    case kVkLeft:
        if (control)
            moveCaret(record, state, previousWordStart(text, state->caret), shift);
        else if (hasSelection && !shift)
            moveCaret(record, state, selectionStart(state), 0);
        else
            moveCaret(record, state, previousCharacter(text, state->caret), shift);
        return 1;
    case kVkRight:
        if (control)
            moveCaret(record, state, nextWordStart(text, length, state->caret), shift);
        else if (hasSelection && !shift)
            moveCaret(record, state, selectionEnd(state), 0);
        else
            moveCaret(record, state, nextCharacter(text, length, state->caret), shift);
        return 1;
    case kVkHome:
        moveCaret(record, state, 0, shift);
        return 1;
    case kVkEnd:
        moveCaret(record, state, length, shift);
        return 1;
    case kVkDelete:
        if (shift) {                         // Shift+Delete cuts
            if (copySelection(window))
                replaceSelection(window, "", 0);
        } else {
            deleteAtCaret(window, 0);
        }
        return 1;
    case kVkInsert:
        if (control)
            copySelection(window);           // Ctrl+Insert copies
        else if (shift)
            pasteClipboard(window);          // Shift+Insert pastes
        return 1;
    default:
        return 0;
    }
}

// Character messages: control characters for the clipboard keys and Backspace, printable
// ones typed over the selection. Tab, Return and Escape belong to the dialog.
static void handleEditCharacter(WindowHandle window, uint32_t character)
{
    PlatWindow* record;
    EditState* state = editStateOf(window, &record);
    if (!state)
        return;
    switch (character) {
    case 0x01:   // Ctrl+A
        state->anchor = 0;
        moveCaret(record, state, textLengthOf(record), 1);
        return;
    case 0x03:   // Ctrl+C
        copySelection(window);
        return;
    case 0x16:   // Ctrl+V
        pasteClipboard(window);
        return;
    case 0x18:   // Ctrl+X
        if (copySelection(window))
            replaceSelection(window, "", 0);
        return;
    case '\b':
        deleteAtCaret(window, 1);
        return;
    default:
        break;
    }
    if (character < 0x20 || character == 0x7F)
        return;
    char bytes[4];
    int count = 0;
    if (character < 0x80) {
        bytes[count++] = (char)character;
    } else if (character < 0x800) {
        bytes[count++] = (char)(0xC0 | (character >> 6));
        bytes[count++] = (char)(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        bytes[count++] = (char)(0xE0 | (character >> 12));
        bytes[count++] = (char)(0x80 | ((character >> 6) & 0x3F));
        bytes[count++] = (char)(0x80 | (character & 0x3F));
    } else {
        return;
    }
    replaceSelection(window, bytes, count);
}

// Left button: focus, caret under the mouse (Shift extends), then mouse selection.
static void pressInEdit(WindowHandle window, intptr_t lParam, uintptr_t keys)
{
    PlatWindow* record;
    EditState* state = editStateOf(window, &record);
    if (!state)
        return;
    if (platGetFocus() != window)
        platSetFocus(window);
    int position = positionFromX(record, state, platSignedLowWord(lParam));
    moveCaret(record, state, position, (keys & kMkShift) != 0);
    state->tracking = 1;
    platSetCapture(window);
}

// Mouse moves with the button held stretch the selection to the character under it.
static void dragInEdit(WindowHandle window, intptr_t lParam)
{
    PlatWindow* record;
    EditState* state = editStateOf(window, &record);
    if (!state || !state->tracking)
        return;
    moveCaret(record, state, positionFromX(record, state, platSignedLowWord(lParam)), 1);
}

// Double click: the word under the mouse is selected.
static void selectWordAt(WindowHandle window, intptr_t lParam)
{
    PlatWindow* record;
    EditState* state = editStateOf(window, &record);
    if (!state)
        return;
    const char* text = record->text;
    int length = textLengthOf(record);
    int position = positionFromX(record, state, platSignedLowWord(lParam));
    int start = position, end = position;
    while (start > 0 && isWordCharacter(text[start - 1]))
        start--;
    while (end < length && isWordCharacter(text[end]))
        end++;
    state->anchor = start;
    moveCaret(record, state, end, 1);
}

// ================================ Painting ================================

// Draws `length` bytes of text at (x, y) in a colour.
static void drawTextPiece(DcHandle dc, int x, int y, const char* text, int length,
                          uint32_t colour)
{
    if (length <= 0)
        return;
    platSetTextColour(dc, platPixelToColour(colour));
    platTextOut(dc, x, y, text, length);
}

// Paints the frame, the text with its selection (while focused) and the caret.
static void paintEdit(WindowHandle window, DcHandle dc)
{
    PlatWindow* record;
    EditState* state = editStateOf(window, &record);
    if (!state || !dc)
        return;
    int enabled = platIsWindowEnabled(window);
    PlatRect client = {0, 0, clientWidthOf(record), clientHeightOf(record)};
    PlatControlLook look = {kPartEditFrame, (uint32_t)(enabled ? kLookEnabled : 0) |
                                                (state->focused ? kLookFocused : 0),
                            nullptr, 0, 0, 0, 0, 0, 0};
    platPaintControlPart(dc, &client, &look);
    platSaveDc(dc);
    platIntersectClipRect(dc, 1, 1, client.right - 1, client.bottom - 1);
    platSelectObject(dc, state->font ? state->font : platGetStockObject(kStockDefaultGuiFont));
    platSetBkMode(dc, kBkTransparent);
    PlatTextMetrics metrics;
    int textHeight = platGetTextMetrics(dc, &metrics) ? metrics.height : 13;
    int x0 = kEditMargin - state->scrollX;
    int y = (client.bottom - textHeight) / 2;
    const char* text = record->text;
    int length = textLengthOf(record);
    int start = selectionStart(state), end = selectionEnd(state);
    uint32_t textColour = platGetLookColour(enabled ? kLookColourWindowText : kLookColourGrayText);
    if (!state->focused || start == end) {
        drawTextPiece(dc, x0, y, text, length, textColour);
    } else {
        int startX = x0 + measurePrefix(dc, text, start);
        int endX = x0 + measurePrefix(dc, text, end);
        drawTextPiece(dc, x0, y, text, start, textColour);
        GdiHandle highlight = platCreateSolidBrush(
            platPixelToColour(platGetLookColour(kLookColourHighlight)));
        PlatRect band = {startX, y, endX, y + textHeight};
        platFillRect(dc, &band, highlight);
        platDeleteObject(highlight);
        drawTextPiece(dc, startX, y, text + start, end - start,
                      platGetLookColour(kLookColourHighlightText));
        drawTextPiece(dc, endX, y, text + end, length - end, textColour);
    }
    if (state->focused) {
        int caretX = x0 + measurePrefix(dc, text, state->caret);
        GdiHandle caretBrush = platCreateSolidBrush(
            platPixelToColour(platGetLookColour(kLookColourWindowText)));
        PlatRect caret = {caretX, y, caretX + 1, y + textHeight};
        platFillRect(dc, &caret, caretBrush);
        platDeleteObject(caretBrush);
    }
    platRestoreDc(dc, -1);
}

// ================================ Window procedure ================================

static void freeEditState(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    if (record && record->controlData) {
        free(record->controlData);
        record->controlData = nullptr;
    }
}

// Window procedure of edit fields.
static intptr_t editProcedure(WindowHandle window, uint32_t message, uintptr_t wParam,
                              intptr_t lParam)
{
    PlatWindow* record;
    EditState* state = editStateOf(window, &record);
    if (!state)
        return platDefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case kMsgSetText:
        return setEditText(window, (const char*)lParam);
    case kEmSetSel:
        setSelection(window, (intptr_t)wParam, lParam);
        return 0;
    case kEmGetSel: {
        int start = selectionStart(state), end = selectionEnd(state);
        if (wParam)
            *(uint32_t*)wParam = (uint32_t)start;
        if (lParam)
            *(uint32_t*)lParam = (uint32_t)end;
        return platMakeLParam(start, end);
    }
    case kEmReplaceSel:
        replaceSelection(window, lParam ? (const char*)lParam : "",
                         lParam ? (int)strlen((const char*)lParam) : 0);
        return 0;
    case kEmLimitText:
        state->limit = wParam == 0 || wParam > 0x7FFFFFFE ? 0x7FFFFFFE : (int)wParam;
        return 0;
    case kEmGetLimitText:
        return state->limit;
    case kMsgCut:
        if (copySelection(window))
            replaceSelection(window, "", 0);
        return 0;
    case kMsgCopy:
        copySelection(window);
        return 0;
    case kMsgPaste:
        pasteClipboard(window);
        return 0;
    case kMsgClear:
        if (state->anchor != state->caret)
            replaceSelection(window, "", 0);
        return 0;
    case kMsgGetDlgCode:
        return kDlgcWantChars | kDlgcHasSetSel | kDlgcWantArrows;
    case kMsgKeyDown:
        if (handleEditKey(window, (int)wParam))
            return 0;
        break;
    case kMsgChar:
        handleEditCharacter(window, (uint32_t)wParam);
        return 0;
    case kMsgSetFocus:
        state->focused = 1;
        redrawEdit(window);
        platNotifyParentCommand(window, kEnSetFocus);
        return 0;
    case kMsgKillFocus:
        state->focused = 0;
        if (state->tracking) {
            state->tracking = 0;
            if (platGetCapture() == window)
                platReleaseCapture();
        }
        redrawEdit(window);
        platNotifyParentCommand(window, kEnKillFocus);
        return 0;
    case kMsgLButtonDown:
        pressInEdit(window, lParam, wParam);
        return 0;
    case kMsgLButtonDblClk:
        selectWordAt(window, lParam);
        return 0;
    case kMsgMouseMove:
        dragInEdit(window, lParam);
        return 0;
    case kMsgLButtonUp:
        if (state->tracking) {
            state->tracking = 0;
            if (platGetCapture() == window)
                platReleaseCapture();
        }
        return 0;
    case kMsgCaptureChanged:
        state->tracking = 0;
        return 0;
    case kMsgSetFont:
        state->font = (GdiHandle)wParam;
        scrollCaretIntoView(record, state);
        if (lParam)
            redrawEdit(window);
        return 0;
    case kMsgGetFont:
        return (intptr_t)state->font;
    case kMsgEnable:
    case kMsgSize:
        redrawEdit(window);
        return 0;
    case kMsgEraseBkgnd:
        return 1;   // the paint covers the whole field
    case kMsgPaint: {
        PlatPaintRecord paint;
        DcHandle dc = platBeginPaint(window, &paint);
        paintEdit(window, dc);
        platEndPaint(window, &paint);
        return 0;
    }
    case kMsgNcDestroy:
        freeEditState(window);
        break;
    default:
        break;
    }
    return platDefWindowProc(window, message, wParam, lParam);
}

int registerEditControlClasses()
{
    PlatWindowClass windowClass = {kClassEdit, editProcedure, kCsDblClks, kBrushWhite, 0, 0, 0, 0};
    return platRegisterClass(&windowClass) > 0 ? 1 : 0;
}
