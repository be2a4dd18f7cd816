// Non-client painting: the frame, caption bar, window scroll bars and menu bar of a
// window, drawn through a context on the whole window when the window system asks for it
// (show, size, move, style, text, activation) and the request is carried out now or at
// the window's next paint. Called by the window system and the default window procedure.
#include <cstring>

#include "platform/control_paint.h"
#include "platform/gdi.h"
#include "platform/menu_internal.h"
#include "platform/nonclient.h"
#include "platform/scroll_bar.h"
#include "platform/window_dc.h"
#include "platform/window_internal.h"

// ================================ Globals ================================

static const uint32_t kFrameLine = 0x646464;      // thin border line
static const uint32_t kEdgeLight = 0xE3E3E3;      // outer lit side of a raised edge
static const uint32_t kEdgeHighlight = 0xFFFFFF;  // inner lit side
static const uint32_t kEdgeShadow = 0xA0A0A0;     // inner shaded side
static const uint32_t kEdgeDarkShadow = 0x696969; // outer shaded side
static const uint32_t kInactiveCaption = 0xBFCDDB; // caption bar of an inactive window
static const int32_t kCaptionTextIndent = 5;      // caption text from the bar's left end
static const int32_t kCloseBoxMargin = 3;         // close box inside the caption bar
static const int kMaxTreeDepth = 64;              // nesting followed by a tree request

// ================================ Colours ================================

uint32_t platGetCaptionColour(int which)
{
    switch (which) {
    case kCaptionColourActive: return platGetLookColour(kLookColourHighlight);
    case kCaptionColourActiveText: return platGetLookColour(kLookColourHighlightText);
    case kCaptionColourInactive: return kInactiveCaption;
    case kCaptionColourInactiveText: return platGetLookColour(kLookColourGrayText);
    default: return 0;
    }
}

int platIsCaptionActive(WindowHandle window)
{
    WindowHandle top = platGetAncestorTop(window);
    return top != kNoWindow && top == platGetActiveWindow() ? 1 : 0;
}

// ================================ Drawing helpers ================================

// Fills a rectangle of the context with a colour (0x00RRGGBB).
static void fillArea(DcHandle dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
                     uint32_t colour)
{
    if (right <= left || bottom <= top)
        return;
    GdiHandle brush = platCreateSolidBrush(platPixelToColour(colour));
    PlatRect rect = {left, top, right, bottom};
    platFillRect(dc, &rect, brush);
    platDeleteObject(brush);
}

// One-pixel lines along the four sides of the rectangle: top and left in `lit`, bottom
// and right in `shaded`.
static void drawEdgeLines(DcHandle dc, const PlatRect* r, uint32_t lit, uint32_t shaded)
{
    fillArea(dc, r->left, r->top, r->right, r->top + 1, lit);
    fillArea(dc, r->left, r->top, r->left + 1, r->bottom, lit);
    fillArea(dc, r->left, r->bottom - 1, r->right, r->bottom, shaded);
    fillArea(dc, r->right - 1, r->top, r->right, r->bottom, shaded);
}

// Fills the ring between the outer rectangle and the one `width` pixels inside it.
static void fillRing(DcHandle dc, const PlatRect* r, int32_t width, uint32_t colour)
{
    fillArea(dc, r->left, r->top, r->right, r->top + width, colour);
    fillArea(dc, r->left, r->bottom - width, r->right, r->bottom, colour);
    fillArea(dc, r->left, r->top + width, r->left + width, r->bottom - width, colour);
    fillArea(dc, r->right - width, r->top + width, r->right, r->bottom - width, colour);
}

// ================================ Parts ================================

// The frame: a thin line for a border, a raised button-face ring for a dialog or sizing
// frame, and a sunken client edge inside it. Returns the frame width (client edge
// excluded) so the caption starts inside it.
static int32_t paintFrame(DcHandle dc, const PlatWindow* record, const PlatRect* whole)
{
    int32_t frame = 0;
    int thin = 0;
    if (record->style & kWsThickFrame) {
        frame = gMetrics.sizeFrame;
    } else if ((record->style & kWsDlgFrame) || (record->exStyle & kWsExDlgModalFrame)) {
        frame = gMetrics.dialogFrame;
    } else if (record->style & kWsBorder) {
        frame = gMetrics.border;
        thin = 1;
    }
    if (thin) {
        fillRing(dc, whole, frame, kFrameLine);
    } else if (frame > 0) {
        fillRing(dc, whole, frame, platGetLookColour(kLookColourButtonFace));
        drawEdgeLines(dc, whole, kEdgeLight, kEdgeDarkShadow);
        if (frame >= 2) {
            PlatRect inner = {whole->left + 1, whole->top + 1, whole->right - 1,
                              whole->bottom - 1};
            drawEdgeLines(dc, &inner, kEdgeHighlight, kEdgeShadow);
        }
    }
    if (record->exStyle & kWsExClientEdge) {
        // Sunken two-pixel edge around the client area (and its scroll bars).
        PlatRect insets;
        computeNonClientInsets(record, &insets);
        PlatRect edge = {whole->left + frame, whole->top + insets.top - 2, whole->right - frame,
                         whole->bottom - frame};
        drawEdgeLines(dc, &edge, kEdgeShadow, kEdgeHighlight);
        PlatRect inner = {edge.left + 1, edge.top + 1, edge.right - 1, edge.bottom - 1};
        drawEdgeLines(dc, &inner, kEdgeDarkShadow, kEdgeLight);
    }
    return frame;
}

// The close box at the right end of the caption: a raised button-face square with a cross.
static int32_t paintCloseBox(DcHandle dc, const PlatRect* bar)
{
    int32_t side = (bar->bottom - bar->top) - 2 * kCloseBoxMargin;
    if (side < 6)
        return bar->right;
    PlatRect box = {bar->right - kCloseBoxMargin - side, bar->top + kCloseBoxMargin,
                    bar->right - kCloseBoxMargin, bar->top + kCloseBoxMargin + side};
    if (box.left <= bar->left)
        return bar->right;
    fillArea(dc, box.left, box.top, box.right, box.bottom,
             platGetLookColour(kLookColourButtonFace));
    drawEdgeLines(dc, &box, kEdgeHighlight, kEdgeDarkShadow);
    // The cross: two diagonals, two pixels thick, inset a quarter of the box.
    int32_t inset = side / 4 + 1;
    int32_t length = side - 2 * inset;
    uint32_t glyph = platGetLookColour(kLookColourWindowText);
    for (int32_t i = 0; i < length; i++) {
        int32_t x = box.left + inset + i;
        fillArea(dc, x, box.top + inset + i, x + 2, box.top + inset + i + 1, glyph);
        fillArea(dc, x, box.bottom - inset - i - 1, x + 2, box.bottom - inset - i, glyph);
    }
    return box.left;
}

// The caption bar inside the frame: active or inactive colour, the window text in bold at
// the left and the close box with the system-menu style.
static void paintCaption(DcHandle dc, const PlatWindow* record, const PlatRect* whole,
                         int32_t frame)
{
    PlatRect bar = {whole->left + frame, whole->top + frame, whole->right - frame,
                    whole->top + frame + gMetrics.captionHeight};
    if (bar.right <= bar.left || bar.bottom <= bar.top)
        return;
    int active = platIsCaptionActive(record->handle);
    fillArea(dc, bar.left, bar.top, bar.right, bar.bottom,
             platGetCaptionColour(active ? kCaptionColourActive : kCaptionColourInactive));
    int32_t textRight = bar.right;
    if (record->style & kWsSysMenu)
        textRight = paintCloseBox(dc, &bar) - 2;
    if (!record->text || !record->text[0])
        return;
    PlatFontSpec spec;
    memset(&spec, 0, sizeof(spec));
    platGetFontSpec(platGetStockObject(kStockDefaultGuiFont), &spec);
    spec.weight = kFontWeightBold;
    GdiHandle font = platCreateFont(&spec);
    GdiHandle oldFont = font ? platSelectObject(dc, font) : 0;
    platSetBkMode(dc, kBkTransparent);
    platSetTextColour(dc, platPixelToColour(platGetCaptionColour(
                              active ? kCaptionColourActiveText : kCaptionColourInactiveText)));
    PlatRect textRect = {bar.left + kCaptionTextIndent, bar.top, textRight, bar.bottom};
    if (textRect.right > textRect.left)
        platDrawText(dc, record->text, -1, &textRect, kDtLeft | kDtVCentre | kDtSingleLine |
                                                         kDtNoPrefix);
    if (oldFont)
        platSelectObject(dc, oldFont);
    if (font)
        platDeleteObject(font);
}

// ================================ Painting ================================

// Whether the window has anything outside its client area.
static int hasNonClientArea(const PlatWindow* record)
{
    PlatRect insets;
    computeNonClientInsets(record, &insets);
    return insets.left || insets.top || insets.right || insets.bottom;
}

int paintNonClientByDefault(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record || !isRecordShown(record) || !hasNonClientArea(record))
        return 0;
    record->nonClientPending = 0;
    DcHandle dc = platGetWindowDc(window);
    if (!dc)
        return 0;
    PlatRect whole = {0, 0, record->rect.right - record->rect.left,
                      record->rect.bottom - record->rect.top};
    int32_t frame = paintFrame(dc, record, &whole);
    if ((record->style & kWsCaption) == kWsCaption)
        paintCaption(dc, record, &whole, frame);
    platReleaseDc(window, dc);
    // The bars and the menu row have painters of their own.
    if (record->style & (kWsHScroll | kWsVScroll))
        paintWindowScrollBars(window);
    record = findWindowRecord(window);
    if (record && !record->parent && record->menuBar)
        paintMenuBar(window, menuTrackingBarItem(window));
    return 1;
}

// ================================ Requests ================================

int platRedrawNonClient(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record || !hasNonClientArea(record))
        return 0;
    // A window waiting for its paint gets the frame then, after any erase of its parent.
    if (!isRecordShown(record) || hasUpdateRegion(record)) {
        record->nonClientPending = 1;
        return 0;
    }
    record->nonClientPending = 0;
    platSendMessage(window, kMsgNcPaint, 1, 0);
    return 1;
}

// The request for the window and its descendants, at most `depth` levels down; with
// `captionsOnly` only for windows with a caption (activation changes nothing else).
static void redrawTree(WindowHandle window, int depth, int captionsOnly)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return;
    if (!captionsOnly || (record->style & kWsCaption) == kWsCaption) {
        platRedrawNonClient(window);
        record = findWindowRecord(window);
    }
    if (!record || depth >= kMaxTreeDepth)
        return;
    for (int i = 0; i < record->children.count; i++) {
        redrawTree(record->children.items[i], depth + 1, captionsOnly);
        record = findWindowRecord(window);
        if (!record)
            return;
    }
}

void platRedrawNonClientTree(WindowHandle window)
{
    redrawTree(window, 0, 0);
}

void platRedrawCaptionTree(WindowHandle window)
{
    redrawTree(window, 0, 1);
}

void flushNonClientRequest(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record || !record->nonClientPending || !isRecordShown(record))
        return;
    record->nonClientPending = 0;
    platSendMessage(window, kMsgNcPaint, 1, 0);
}
