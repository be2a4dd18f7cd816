// Pictures of window surfaces: a copy of a window's client pixels and PNG files of a
// window's client area or of its top-level's whole surface. Called by the headless
// driver, tests and the program's picture export through window_dc.h.
#include <cstring>

#include "platform/bitmap.h"
#include "platform/image.h"
#include "platform/window_dc.h"
#include "platform/window_internal.h"

// Copies the part of `image` inside `rect` into a new image `out`; 1, or 0 when the
// part is empty or memory ran out.
static int copyImagePart(const PlatImage* image, const PlatRect* rect, PlatImage* out)
{
    PlatRect bounds = {0, 0, image->width, image->height}, part;
    if (!intersectWindowRects(&part, rect, &bounds))
        return 0;
    if (!platAllocImage(out, part.right - part.left, part.bottom - part.top))
        return 0;
    for (int32_t row = 0; row < out->height; row++)
        memcpy(out->pixels + (size_t)row * out->stride,
               image->pixels + (size_t)(part.top + row) * image->stride + part.left,
               sizeof(uint32_t) * out->width);
    return 1;
}

int platCopyWindowPixels(WindowHandle window, PlatImage* out)
{
    PlatImage* image;
    PlatRect client;
    if (!out || !platGetWindowSurface(window, &image, &client, nullptr))
        return 0;
    return copyImagePart(image, &client, out);
}

int platWriteWindowPng(WindowHandle window, const char* path, int wholeSurface)
{
    PlatImage* image;
    PlatRect client;
    if (!path || !platGetWindowSurface(window, &image, &client, nullptr))
        return 0;
    if (wholeSurface)
        return platWriteImagePng(image, path) ? 1 : 0;
    PlatImage part;
    if (!copyImagePart(image, &client, &part))
        return 0;
    int written = platWriteImagePng(&part, path) ? 1 : 0;
    platFreeImage(&part);
    return written;
}
