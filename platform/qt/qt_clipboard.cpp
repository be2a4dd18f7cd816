// The desktop clipboard of the on-screen back-end: what the program puts on the layer's
// clipboard (text, bitmaps) is copied to the desktop once the layer's clipboard is
// closed again, and text another program puts on the desktop's clipboard is copied in,
// so that pasting into edit fields takes it. Called by the screen back-end's polls.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QObject>

#include <cstring>

#include "platform/bitmap.h"
#include "platform/clipboard.h"
#include "platform/qt/qt_screen.h"

namespace {

uint32_t gMirroredSequence = 0;     // layer contents last copied either way
bool gDesktopChanged = false;       // the desktop's clipboard changed since the last look
bool gWritingDesktop = false;       // this file is setting the desktop's clipboard
QMetaObject::Connection gChangeConnection; // the desktop's change signal

// Copies the layer's contents to the desktop; false while the program holds it open.
bool copyLayerToDesktop()
{
    if (!platOpenClipboard(kNoWindow))
        return false;
    QMimeData* data = new QMimeData;
    int32_t length = platGetClipboardText(nullptr, 0);
    if (length >= 0) {
        QByteArray text(length + 1, '\0');
        platGetClipboardText(text.data(), length + 1);
        text.resize(length);
        data->setText(QString::fromUtf8(text));
    }
    const PlatImage* image = platGetBitmapImage(platGetClipboardBitmap());
    if (image && image->pixels && image->width > 0 && image->height > 0) {
        QImage picture(image->width, image->height, QImage::Format_RGB32);
        for (int32_t y = 0; y < image->height; y++) {
            uint32_t* row = reinterpret_cast<uint32_t*>(picture.scanLine(y));
            for (int32_t x = 0; x < image->width; x++)
                row[x] = image->pixels[(size_t)y * image->stride + x] | 0xFF000000u;
        }
        data->setImageData(picture);
    }
    platCloseClipboard();
    gWritingDesktop = true;
    QGuiApplication::clipboard()->setMimeData(data);
    gWritingDesktop = false;
    return true;
}

// Copies the desktop's text in; false while the program holds the clipboard open.
bool copyDesktopToLayer()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return true;
    QByteArray text = data->text().toUtf8();
    if (!platOpenClipboard(kNoWindow))
        return false;
    char current[2];
    int32_t length = platGetClipboardText(current, sizeof current);
    bool same = false;
    if (length == text.size()) {
        QByteArray held(length + 1, '\0');
        platGetClipboardText(held.data(), length + 1);
        same = memcmp(held.constData(), text.constData(), (size_t)length) == 0;
    }
    if (!same) {
        platEmptyClipboard();
        platSetClipboardText(text.constData(), (int32_t)text.size());
    }
    platCloseClipboard();
    return true;
}

} // namespace

void startClipboardMirror()
{
    gMirroredSequence = platGetClipboardSequenceNumber();
    gDesktopChanged = true;   // what the desktop holds now is pasted first
    gChangeConnection = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                                         [] {
                                             if (!gWritingDesktop)
                                                 gDesktopChanged = true;
                                         });
}

void syncClipboardMirror()
{
    if (platGetClipboardSequenceNumber() != gMirroredSequence) {
        if (!copyLayerToDesktop())
            return;
        gMirroredSequence = platGetClipboardSequenceNumber();
        gDesktopChanged = false;
        return;
    }
    if (gDesktopChanged) {
        if (!copyDesktopToLayer())
            return;
        gDesktopChanged = false;
        gMirroredSequence = platGetClipboardSequenceNumber();
    }
}

void stopClipboardMirror()
{
    QObject::disconnect(gChangeConnection);
}

int32_t qtGetDesktopClipboardText(char* buffer, int32_t size)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return -1;
    QByteArray text = data->text().toUtf8();
    if (buffer && size > 0) {
        int32_t copied = text.size() < size - 1 ? (int32_t)text.size() : size - 1;
        memcpy(buffer, text.constData(), (size_t)copied);
        buffer[copied] = '\0';
    }
    return (int32_t)text.size();
}

void qtSetDesktopClipboardText(const char* text)
{
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text ? text : ""));
}
