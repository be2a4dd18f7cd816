// PNG files of 0x00RRGGBB images through Qt's image codecs. Called by
// platform/bitmap_files.cpp (platWriteImagePng, platReadImagePng) for window pictures,
// printed pages and test snapshots.
#include "platform/qt/qt_drawing.h"

#include "platform/image.h"

#include <QImage>
#include <QString>

#include <cstring>

bool qtWritePng(const PlatImage* image, const char* path)
{
    if (!image || !image->pixels || image->width <= 0 || image->height <= 0 || !path)
        return false;
    // Format_RGB32 ignores the top byte, so the pixel words can be written as they are.
    QImage view(reinterpret_cast<const uchar*>(image->pixels), image->width, image->height,
                qsizetype(image->stride) * 4, QImage::Format_RGB32);
    return view.save(QString::fromUtf8(path), "PNG");
}

bool qtReadPng(const char* path, PlatImage* image)
{
    std::memset(image, 0, sizeof(*image));
    if (!path)
        return false;
    QImage read;
    if (!read.load(QString::fromUtf8(path), "PNG"))
        return false;
    QImage rgb = read.convertToFormat(QImage::Format_RGB32);
    if (!platAllocImage(image, rgb.width(), rgb.height()))
        return false;
    for (int y = 0; y < rgb.height(); ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
        uint32_t* out = image->pixels + int64_t(y) * image->stride;
        for (int x = 0; x < rgb.width(); ++x)
            out[x] = row[x] & 0xFFFFFF;
    }
    return true;
}
