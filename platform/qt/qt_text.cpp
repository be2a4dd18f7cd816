// Text through Qt fonts: the lazily made Qt application, font metrics, text widths and
// text rendered without antialiasing into a coverage mask. Called by platform/text.cpp
// for every drawn or measured text, in both back-ends.
#include "platform/qt/qt_drawing.h"
#include "platform/platform.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

QApplication* gQtApplication = nullptr; // made here when the program made none (a widget
                                        // application, so the controls can use QStyle)
bool gFontsChecked = false;                // the Liberation faces were looked for

// One cached font: Qt's font and metrics objects are costly to make per call.
struct CachedFont {
    std::string family;  // requested family
    int32_t pixelSize;   // em size
    int32_t weight;      // 100..900
    bool italic;         // slanted
    bool underline;      // underlined
    bool strikeOut;      // struck out
    QFont font;          // the font
    QFontMetrics metrics; // its metrics
};
std::vector<CachedFont> gFontCache; // most recently added last
const size_t kFontCacheSize = 32;

// Registers the Liberation fonts from their usual folder when fontconfig does not list
// them, so the Windows face names always map to the same metrics.
void ensureLiberationFonts()
{
    if (gFontsChecked)
        return;
    gFontsChecked = true;
    if (QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        return;
    const char* files[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                           "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf",
                           "LiberationSerif-Regular.ttf", "LiberationMono-Regular.ttf"};
    for (const char* file : files)
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/liberation2/") +
                                          QString::fromLatin1(file));
}

CachedFont* findFont(const QtFontRequest* r)
{
    if (!ensureQtGuiApplication())
        return nullptr;
    ensureLiberationFonts();
    for (CachedFont& c : gFontCache)
        if (c.pixelSize == r->pixelSize && c.weight == r->weight && c.italic == r->italic &&
            c.underline == r->underline && c.strikeOut == r->strikeOut && c.family == r->family)
            return &c;
    if (gFontCache.size() >= kFontCacheSize)
        gFontCache.erase(gFontCache.begin());
    QFont font(QString::fromUtf8(r->family));
    int32_t pixelSize = r->pixelSize < 1 ? 1 : r->pixelSize;
    font.setPixelSize(pixelSize);
    int weight = r->weight < 100 ? 100 : r->weight > 900 ? 900 : r->weight;
    font.setWeight(QFont::Weight(weight));
    font.setItalic(r->italic);
    font.setUnderline(r->underline);
    font.setStrikeOut(r->strikeOut);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    gFontCache.push_back(CachedFont{r->family, r->pixelSize, r->weight, r->italic, r->underline,
                                    r->strikeOut, font, QFontMetrics(font)});
    return &gFontCache.back();
}

QString toQString(const uint16_t* text, int length)
{
    return QString(reinterpret_cast<const QChar*>(text), length);
}

} // namespace

// Ends the Qt application this file made, with its fonts, when the process exits (or
// when the on-screen back-end stops), so that Qt and fontconfig release what they hold.
void closeQtApplication()
{
    gFontCache.clear();
    delete gQtApplication;
    gQtApplication = nullptr;
}

bool ensureQtGuiApplication()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return true;
    if (QCoreApplication::instance())
        return false; // a non-GUI application cannot rasterise fonts
    // Offscreen unless the layer runs on screen with a display: headless runs never
    // talk to a display server, even when one is there.
    bool noDisplay = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    if (!std::getenv("QT_QPA_PLATFORM") && (noDisplay || platGetBackend() != kBackendScreen))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "tessaron";
    static char* argv[] = {name, nullptr};
    gQtApplication = new QApplication(argc, argv);
    std::atexit(closeQtApplication);
    return gQtApplication != nullptr;
}

bool qtGetFontMetrics(const QtFontRequest* request, QtFontMetrics* out)
{
    CachedFont* c = findFont(request);
    if (!c)
        return false;
    out->ascent = c->metrics.ascent();
    out->descent = c->metrics.descent();
    out->leading = c->metrics.leading() > 0 ? c->metrics.leading() : 0;
    out->averageWidth = c->metrics.horizontalAdvance(QLatin1Char('x'));
    out->maxWidth = c->metrics.maxWidth();
    return true;
}

// Steps from a first estimate, since hinted metrics do not grow evenly with the size.
int32_t qtPixelSizeForCellHeight(const QtFontRequest* request, int32_t cellHeight)
{
    QtFontRequest r = *request;
    r.pixelSize = 1000;
    QtFontMetrics m;
    if (!qtGetFontMetrics(&r, &m) || m.ascent + m.descent <= 0)
        return cellHeight;
    int32_t size = int32_t(double(cellHeight) * 1000.0 / (m.ascent + m.descent) + 0.5);
    if (size < 1)
        size = 1;
    for (int step = 0; step < 4; ++step) {
        r.pixelSize = size;
        if (!qtGetFontMetrics(&r, &m) || size <= 1 || m.ascent + m.descent <= cellHeight)
            break;
        --size;
    }
    return size;
}

int32_t qtMeasureText(const QtFontRequest* request, const uint16_t* text, int length)
{
    CachedFont* c = findFont(request);
    if (!c || length <= 0)
        return 0;
    return c->metrics.horizontalAdvance(toQString(text, length));
}

bool qtRenderTextMask(const QtFontRequest* request, const uint16_t* text, int length,
                      int32_t originX, int32_t baselineY, int32_t width, int32_t height,
                      uint8_t* mask)
{
    CachedFont* c = findFont(request);
    if (!c || width <= 0 || height <= 0)
        return false;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(c->font);
        painter.setPen(QColor(255, 255, 255));
        painter.drawText(QPoint(originX, baselineY), toQString(text, length));
    }
    for (int32_t y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int32_t x = 0; x < width; ++x)
            mask[int64_t(y) * width + x] = qGreen(row[x]) >= 128 ? 1 : 0;
    }
    return true;
}

bool qtGetResolvedFamily(const QtFontRequest* request, char* family, int capacity)
{
    CachedFont* c = findFont(request);
    if (!c || capacity <= 0)
        return false;
    QByteArray name = QFontInfo(c->font).family().toUtf8();
    std::strncpy(family, name.constData(), size_t(capacity) - 1);
    family[capacity - 1] = '\0';
    return true;
}
