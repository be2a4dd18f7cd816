// 32-bit images: allocation, freeing, rectangle fills and pixel reads of PlatImage
// records. Called by the drawing layer, window surfaces, printer pages and tests.
#include "platform/image.h"

#include <cstdlib>
#include <cstring>

// Allocates a zero-filled pixel block; fails for empty or oversized requests.
bool platAllocImage(PlatImage* image, int32_t width, int32_t height)
{
    std::memset(image, 0, sizeof(*image));
    if (width <= 0 || height <= 0 || width > kImageMaxSide || height > kImageMaxSide)
        return false;
    if (int64_t(width) * height > kImageMaxPixels)
        return false;
    uint32_t* pixels = static_cast<uint32_t*>(std::calloc(size_t(width) * size_t(height), 4));
    if (!pixels)
        return false;
    image->width = width;
    image->height = height;
    image->stride = width;
    image->pixels = pixels;
    return true;
}

void platFreeImage(PlatImage* image)
{
    std::free(image->pixels);
    std::memset(image, 0, sizeof(*image));
}

// Fills the rectangle clipped to the image.
void platFillImageRect(PlatImage* image, const PlatRect* rect, uint32_t pixel)
{
    if (!image->pixels)
        return;
    int32_t left = rect->left < 0 ? 0 : rect->left;
    int32_t top = rect->top < 0 ? 0 : rect->top;
    int32_t right = rect->right > image->width ? image->width : rect->right;
    int32_t bottom = rect->bottom > image->height ? image->height : rect->bottom;
    for (int32_t y = top; y < bottom; ++y) {
        uint32_t* row = image->pixels + int64_t(y) * image->stride;
        for (int32_t x = left; x < right; ++x)
            row[x] = pixel;
    }
}

bool platGetImagePixel(const PlatImage* image, int32_t x, int32_t y, uint32_t* pixel)
{
    if (!image->pixels || x < 0 || y < 0 || x >= image->width || y >= image->height)
        return false;
    *pixel = image->pixels[int64_t(y) * image->stride + x];
    return true;
}
