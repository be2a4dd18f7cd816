// Text on device contexts: face names mapped to the Liberation fonts, the Symbol face's
// codes mapped to Greek and math characters, metrics and extents, text drawn at a point
// by the alignment and text laid out in a rectangle. Glyphs come from Qt
// (platform/qt/qt_text.cpp) without antialiasing. Called by the shell's text primitives
// and the control painting.
#include "platform/gdi_internal.h"
#include "platform/qt/qt_drawing.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace {

// The Symbol face's codes 0x20..0xFF as Unicode (the Adobe Symbol encoding); codes the
// encoding leaves empty keep their Latin-1 value.
const uint16_t kSymbolToUnicode[224] = {
    // 0x20
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B,
    0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F,
    // 0x30
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    // 0x40
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,
    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    // 0x50
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9,
    0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F,
    // 0x60
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,
    // 0x70
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,
    0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0x007F,
    // 0x80 - 0x9F: not in the encoding
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087,
    0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x008D, 0x008E, 0x008F,
    0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097,
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F,
    // 0xA0
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663,
    0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
    // 0xB0
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,
    // 0xC0
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    // 0xD0
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5,
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    // 0xE0
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C,
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,
    // 0xF0
    0x00F0, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F,
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0x00FF,
};

// Windows face names and the Liberation family that stands in for each.
struct FaceMapping {
    const char* face;   // lower-case face name as programs ask for it
    const char* family; // family drawn with
};
const FaceMapping kFaceMappings[] = {
    {"times new roman", "Liberation Serif"}, {"times", "Liberation Serif"},
    {"ms serif", "Liberation Serif"},        {"serif", "Liberation Serif"},
    {"roman", "Liberation Serif"},           {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},          {"lucida console", "Liberation Mono"},
    {"consolas", "Liberation Mono"},         {"fixedsys", "Liberation Mono"},
    {"terminal", "Liberation Mono"},         {"monospace", "Liberation Mono"},
};

// Decodes UTF-8 into UTF-16; malformed bytes become U+FFFD.
void decodeUtf8(const char* text, int length, std::u16string* out)
{
    out->clear();
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    int i = 0;
    while (i < length) {
        uint32_t c = s[i];
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= length + (extra == 0 ? 1 : 0)) {
            out->push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t code = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            code = (code << 6) | (s[i + k] & 0x3F);
        }
        if (!ok) {
            out->push_back(0xFFFD);
            ++i;
            continue;
        }
        i += extra + 1;
        if (code >= 0x10000) {
            code -= 0x10000;
            out->push_back(char16_t(0xD800 + (code >> 10)));
            out->push_back(char16_t(0xDC00 + (code & 0x3FF)));
        } else {
            out->push_back(char16_t(code));
        }
    }
}

// The text of a font as UTF-16: Symbol fonts remap each byte, others decode UTF-8.
void toUtf16(const GdiFontRec& font, const char* text, int length, std::u16string* out)
{
    if (!font.symbol) {
        decodeUtf8(text, length, out);
        return;
    }
    out->clear();
    for (int i = 0; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        out->push_back(c >= 0x20 ? char16_t(kSymbolToUnicode[c - 0x20]) : char16_t(c));
    }
}

// Everything needed to measure or draw with the selected font of a context.
struct TextFont {
    const GdiFontRec* font; // the selected font
    QtFontRequest request;  // its Qt request at device size
    QtFontMetrics metrics;  // its metrics
};

bool setupTextFont(GdiDc* dc, TextFont* tf)
{
    GdiObject* object = findGdiObject(dc->state.font, kGdiKindFont);
    if (!object)
        object = findGdiObject(platGetStockObject(kStockSystemFont), kGdiKindFont);
    if (!object)
        return false;
    const GdiFontRec& f = object->font;
    tf->font = &f;
    tf->request = {f.family, 0, f.weight, f.spec.italic, f.spec.underline, f.spec.strikeOut};
    int32_t height = f.spec.height;
    if (height == 0)
        height = 16; // the default cell height
    int32_t magnitude = scaleWidthToDevice(dc, height < 0 ? -height : height);
    tf->request.pixelSize = height < 0 ? magnitude : qtPixelSizeForCellHeight(&tf->request, magnitude);
    return qtGetFontMetrics(&tf->request, &tf->metrics);
}

// Draws UTF-16 text with its cell's top-left at device (x, top): the background cell
// when opaque, then the glyph pixels in the text colour. Returns the advance width.
int32_t drawTextRun(GdiDc* dc, const TextFont& tf, const std::u16string& text, int32_t x,
                    int32_t top)
{
    int32_t width = qtMeasureText(&tf.request, reinterpret_cast<const uint16_t*>(text.data()),
                                  int(text.size()));
    int32_t cell = tf.metrics.ascent + tf.metrics.descent;
    if (dc->state.bkMode == kBkOpaque) {
        GdiPaint back;
        makePenPaint(dc, dc->state.bkColour, &back);
        back.rop2 = kRop2CopyPen;
        for (int32_t y = top; y < top + cell; ++y)
            paintSpan(dc, y, x, x + width, &back);
    }
    if (text.empty())
        return width;
    int32_t margin = tf.request.pixelSize; // room for overhangs of slanted glyphs
    int32_t maskW = width + 2 * margin, maskH = cell + 2 * margin;
    if (int64_t(maskW) * maskH > kImageMaxPixels)
        return width;
    std::vector<uint8_t> mask(size_t(maskW) * size_t(maskH));
    if (!qtRenderTextMask(&tf.request, reinterpret_cast<const uint16_t*>(text.data()), int(text.size()),
                          margin, margin + tf.metrics.ascent, maskW, maskH, mask.data()))
        return width;
    GdiPaint ink;
    makePenPaint(dc, dc->state.textColour, &ink);
    ink.rop2 = kRop2CopyPen;
    for (int32_t my = 0; my < maskH; ++my) {
        const uint8_t* row = mask.data() + size_t(my) * size_t(maskW);
        int32_t mx = 0;
        while (mx < maskW) {
            while (mx < maskW && !row[mx])
                ++mx;
            int32_t start = mx;
            while (mx < maskW && row[mx])
                ++mx;
            if (mx > start)
                paintSpan(dc, top - margin + my, x - margin + start, x - margin + mx, &ink);
        }
    }
    return width;
}

// Removes '&' markers ("&&" stands for one '&').
std::string stripPrefixes(const std::string& line)
{
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '&' && i + 1 < line.size())
            ++i;
        else if (line[i] == '&')
            continue;
        out.push_back(line[i]);
    }
    return out;
}

int32_t measureLine(const TextFont& tf, const std::string& line)
{
    std::u16string wide;
    toUtf16(*tf.font, line.data(), int(line.size()), &wide);
    return qtMeasureText(&tf.request, reinterpret_cast<const uint16_t*>(wide.data()), int(wide.size()));
}

// Splits text into the lines platDrawText lays out.
void splitLines(const TextFont& tf, const std::string& text, uint32_t format, int32_t maxWidth,
                std::vector<std::string>* lines)
{
    lines->clear();
    if (format & kDtSingleLine) {
        std::string one = text;
        std::replace(one.begin(), one.end(), '\n', ' ');
        one.erase(std::remove(one.begin(), one.end(), '\r'), one.end());
        lines->push_back(one);
        return;
    }
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string para = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        para.erase(std::remove(para.begin(), para.end(), '\r'), para.end());
        if (!(format & kDtWordBreak)) {
            lines->push_back(para);
        } else {
            // Greedy breaking between words; a word wider than the box stays whole.
            std::string line;
            size_t i = 0;
            while (i <= para.size()) {
                size_t space = para.find(' ', i);
                std::string word = para.substr(i, space == std::string::npos ? std::string::npos : space - i);
                std::string trial = line.empty() ? word : line + " " + word;
                if (!line.empty() && measureLine(tf, trial) > maxWidth) {
                    lines->push_back(line);
                    line = word;
                } else {
                    line = trial;
                }
                if (space == std::string::npos)
                    break;
                i = space + 1;
            }
            lines->push_back(line);
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

} // namespace

// Maps a face name to the family, weight and encoding drawn with: the Windows sans faces
// (and any unknown face) to Liberation Sans, serif and fixed faces to Liberation Serif
// and Mono; "bold" or "italic" in the name count as asked for; the Symbol face (or the
// symbol character set) remaps its codes and is drawn with Liberation Sans.
void resolveFontFace(const PlatFontSpec* spec, GdiFontRec* font)
{
    std::string face;
    for (const char* p = spec->face; *p; ++p)
        face.push_back(char(std::tolower(static_cast<unsigned char>(*p))));
    font->weight = spec->weight > 0 ? spec->weight : kFontWeightNormal;
    if (face.find("bold") != std::string::npos && font->weight < kFontWeightBold)
        font->weight = kFontWeightBold;
    if (face.find("italic") != std::string::npos)
        font->spec.italic = true;
    font->symbol = face == "symbol" || spec->charset == kCharsetSymbol;
    const char* family = "Liberation Sans";
    for (const FaceMapping& m : kFaceMappings)
        if (face.compare(0, std::strlen(m.face), m.face) == 0)
            family = m.family;
    std::strncpy(font->family, family, sizeof(font->family) - 1);
    font->family[sizeof(font->family) - 1] = '\0';
}

bool platTextOut(DcHandle handle, int32_t x, int32_t y, const char* text, int length)
{
    GdiDc* dc = findDc(handle);
    if (!dc || length < 0 || (length > 0 && !text))
        return false;
    TextFont tf;
    if (!setupTextFont(dc, &tf))
        return false;
    std::u16string wide;
    toUtf16(*tf.font, text, length, &wide);
    int32_t width = qtMeasureText(&tf.request, reinterpret_cast<const uint16_t*>(wide.data()), int(wide.size()));
    uint32_t align = dc->state.textAlign;
    PlatPoint at = (align & kAlignUpdateCp) ? dc->state.penPos : PlatPoint{x, y};
    PlatPoint p = mapToDevice(dc, at.x, at.y);
    uint32_t horizontal = align & kAlignCentre;
    if (horizontal == kAlignCentre)
        p.x -= width / 2;
    else if (horizontal == kAlignRight)
        p.x -= width;
    uint32_t vertical = align & kAlignBaseline;
    int32_t top = p.y;
    if (vertical == kAlignBaseline)
        top = p.y - tf.metrics.ascent;
    else if (vertical == kAlignBottom)
        top = p.y - tf.metrics.ascent - tf.metrics.descent;
    drawTextRun(dc, tf, wide, p.x, top);
    if (align & kAlignUpdateCp) {
        // The position moves past the text (left alignment) or back before it (right).
        int32_t advance = horizontal == kAlignRight ? -width : horizontal == kAlignCentre ? 0 : width;
        PlatPoint d = mapToDevice(dc, at.x, at.y);
        d.x += advance;
        platDeviceToLogical(handle, &d, 1);
        dc = findDc(handle);
        dc->state.penPos = {d.x, at.y};
    }
    return true;
}

bool platGetTextExtent(DcHandle handle, const char* text, int length, int32_t* width, int32_t* height)
{
    GdiDc* dc = findDc(handle);
    if (!dc || length < 0 || (length > 0 && !text))
        return false;
    TextFont tf;
    if (!setupTextFont(dc, &tf))
        return false;
    std::u16string wide;
    toUtf16(*tf.font, text, length, &wide);
    *width = qtMeasureText(&tf.request, reinterpret_cast<const uint16_t*>(wide.data()), int(wide.size()));
    *height = tf.metrics.ascent + tf.metrics.descent;
    return true;
}

bool platGetTextMetrics(DcHandle handle, PlatTextMetrics* m)
{
    GdiDc* dc = findDc(handle);
    if (!dc || !m)
        return false;
    TextFont tf;
    if (!setupTextFont(dc, &tf))
        return false;
    m->ascent = tf.metrics.ascent;
    m->descent = tf.metrics.descent;
    m->height = m->ascent + m->descent;
    m->internalLeading = m->height > tf.request.pixelSize ? m->height - tf.request.pixelSize : 0;
    m->externalLeading = tf.metrics.leading;
    m->aveCharWidth = tf.metrics.averageWidth;
    m->maxCharWidth = tf.metrics.maxWidth;
    m->weight = tf.font->weight;
    m->italic = tf.font->spec.italic;
    m->charset = tf.font->symbol ? kCharsetSymbol : tf.font->spec.charset;
    return true;
}

bool platGetTextFace(DcHandle handle, char* face, int capacity)
{
    GdiDc* dc = findDc(handle);
    if (!dc || !face || capacity <= 0)
        return false;
    TextFont tf;
    if (!setupTextFont(dc, &tf))
        return false;
    return qtGetResolvedFamily(&tf.request, face, capacity);
}

int32_t platDrawText(DcHandle handle, const char* text, int length, PlatRect* rect, uint32_t format)
{
    GdiDc* dc = findDc(handle);
    if (!dc || !rect || (length > 0 && !text))
        return 0;
    if (length < 0)
        length = text ? int(std::strlen(text)) : 0;
    TextFont tf;
    if (!setupTextFont(dc, &tf))
        return 0;
    std::string all(text ? text : "", size_t(length));
    if (!(format & kDtNoPrefix))
        all = stripPrefixes(all);
    std::vector<std::string> lines;
    splitLines(tf, all, format, rect->right - rect->left, &lines);
    int32_t lineHeight = tf.metrics.ascent + tf.metrics.descent;
    int32_t total = lineHeight * int32_t(lines.size());
    if (format & kDtCalcRect) {
        int32_t widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, measureLine(tf, line));
        rect->right = rect->left + widest;
        rect->bottom = rect->top + total;
        return total;
    }
    int32_t top = rect->top;
    if (format & kDtSingleLine) {
        if (format & kDtBottom)
            top = rect->bottom - lineHeight;
        else if (format & kDtVCentre)
            top = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    }
    int level = 0;
    if (!(format & kDtNoClip)) {
        level = platSaveDc(handle);
        platIntersectClipRect(handle, rect->left, rect->top, rect->right, rect->bottom);
    }
    dc = findDc(handle);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::u16string wide;
        toUtf16(*tf.font, lines[i].data(), int(lines[i].size()), &wide);
        int32_t width = measureLine(tf, lines[i]);
        int32_t x = rect->left;
        if (format & kDtRight)
            x = rect->right - width;
        else if (format & kDtCentre)
            x = rect->left + (rect->right - rect->left - width) / 2;
        PlatPoint p = mapToDevice(dc, x, top + lineHeight * int32_t(i));
        drawTextRun(dc, tf, wide, p.x, p.y);
    }
    if (level > 0)
        platRestoreDc(handle, level);
    return total;
}
