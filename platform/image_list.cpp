// Image lists: pictures of one size kept as copies of 32-bit pixels with a transparency
// flag per pixel, cut from bitmap strips and drawn pixel by pixel onto any context (so
// the context's clip and mapping apply). Called by list views, toolbars and the program.
#include <cstdlib>
#include <cstring>

#include "platform/bitmap.h"
#include "platform/control_paint.h"
#include "platform/image_list.h"

// One image list.
struct ImageListRecord {
    int32_t width;        // picture width, pixels
    int32_t height;       // picture height, pixels
    uint32_t flags;       // kIlc* bits
    int count;            // pictures held
    int capacity;         // pictures allocated
    uint32_t* pixels;     // count x height x width words 0x00RRGGBB
    uint8_t* transparent; // one flag per pixel: 1 = not drawn
};

static ImageListRecord** gImageLists = nullptr;   // lists by slot (null: free)
static uint16_t* gImageListGenerations = nullptr; // generation of each slot
static int gImageListSlots = 0;                    // slots allocated

static ImageListRecord* findImageList(ImageListHandle list)
{
    int slot = (int)(list & 0xFFFF) - 1;
    if (slot < 0 || slot >= gImageListSlots || !gImageLists[slot] ||
        gImageListGenerations[slot] != (uint16_t)(list >> 16))
        return nullptr;
    return gImageLists[slot];
}

ImageListHandle platImageListCreate(int32_t width, int32_t height, uint32_t flags, int initial,
                                    int grow)
{
    (void)initial;
    (void)grow;
    if (width < 1 || height < 1 || width > 4096 || height > 4096)
        return 0;
    int slot = 0;
    while (slot < gImageListSlots && gImageLists[slot])
        slot++;
    if (slot == gImageListSlots) {
        if (slot >= 0xFFFE)
            return 0;
        int slots = gImageListSlots ? gImageListSlots * 2 : 8;
        void* lists = realloc(gImageLists, sizeof(ImageListRecord*) * slots);
        if (!lists)
            return 0;
        gImageLists = (ImageListRecord**)lists;
        void* generations = realloc(gImageListGenerations, sizeof(uint16_t) * slots);
        if (!generations)
            return 0;
        gImageListGenerations = (uint16_t*)generations;
        for (int i = gImageListSlots; i < slots; i++) {
            gImageLists[i] = nullptr;
            gImageListGenerations[i] = 0;
        }
        gImageListSlots = slots;
    }
    ImageListRecord* record = (ImageListRecord*)calloc(1, sizeof(ImageListRecord));
    if (!record)
        return 0;
    record->width = width;
    record->height = height;
    record->flags = flags;
    gImageLists[slot] = record;
    gImageListGenerations[slot] = (uint16_t)(gImageListGenerations[slot] % 0x7FFF + 1);
    return (ImageListHandle)(slot + 1) | ((ImageListHandle)gImageListGenerations[slot] << 16);
}

// Makes room for `more` pictures; 1 / 0 when memory ran out.
static int reservePictures(ImageListRecord* record, int more)
{
    if (record->count + more <= record->capacity)
        return 1;
    int capacity = record->capacity ? record->capacity : 4;
    while (capacity < record->count + more)
        capacity *= 2;
    size_t area = (size_t)record->width * record->height;
    void* pixels = realloc(record->pixels, sizeof(uint32_t) * area * capacity);
    if (!pixels)
        return 0;
    record->pixels = (uint32_t*)pixels;
    void* transparent = realloc(record->transparent, area * capacity);
    if (!transparent)
        return 0;
    record->transparent = (uint8_t*)transparent;
    record->capacity = capacity;
    return 1;
}

// Cuts the strip into pictures; pixels outside the bitmap stay transparent.
static int addStrip(ImageListHandle list, GdiHandle bitmap, int useMask, uint32_t maskPixel)
{
    ImageListRecord* record = findImageList(list);
    const PlatImage* image = platGetBitmapImage(bitmap);
    if (!record || !image || image->width < 1 || image->height < 1)
        return -1;
    int pictures = image->width / record->width;
    if (pictures < 1)
        pictures = 1;
    if (!reservePictures(record, pictures))
        return -1;
    int first = record->count;
    size_t area = (size_t)record->width * record->height;
    for (int p = 0; p < pictures; p++) {
        uint32_t* pixels = record->pixels + area * (first + p);
        uint8_t* transparent = record->transparent + area * (first + p);
        for (int32_t y = 0; y < record->height; y++) {
            for (int32_t x = 0; x < record->width; x++) {
                int32_t sx = p * record->width + x;
                size_t at = (size_t)y * record->width + x;
                if (sx >= image->width || y >= image->height) {
                    pixels[at] = 0;
                    transparent[at] = 1;
                    continue;
                }
                uint32_t pixel = image->pixels[(size_t)y * image->stride + sx] & 0xFFFFFF;
                pixels[at] = pixel;
                transparent[at] = (uint8_t)(useMask && pixel == maskPixel);
            }
        }
    }
    record->count += pictures;
    return first;
}

int platImageListAddMasked(ImageListHandle list, GdiHandle bitmap, PlatColour maskColour)
{
    ImageListRecord* record = findImageList(list);
    if (!record)
        return -1;
    return addStrip(list, bitmap, (record->flags & kIlcMask) != 0,
                    platColourToPixel(maskColour));
}

int platImageListAdd(ImageListHandle list, GdiHandle bitmap)
{
    return addStrip(list, bitmap, 0, 0);
}

int platImageListGetCount(ImageListHandle list)
{
    ImageListRecord* record = findImageList(list);
    return record ? record->count : -1;
}

int platImageListGetIconSize(ImageListHandle list, int32_t* width, int32_t* height)
{
    ImageListRecord* record = findImageList(list);
    if (!record)
        return 0;
    if (width)
        *width = record->width;
    if (height)
        *height = record->height;
    return 1;
}

PlatColour platImageListGetPixel(ImageListHandle list, int index, int32_t x, int32_t y)
{
    ImageListRecord* record = findImageList(list);
    if (!record || index < 0 || index >= record->count || x < 0 || y < 0 ||
        x >= record->width || y >= record->height)
        return kColourInvalid;
    size_t at = (size_t)record->width * record->height * index + (size_t)y * record->width + x;
    return record->transparent[at] ? kColourInvalid : platPixelToColour(record->pixels[at]);
}

// Half-way mix of two 0x00RRGGBB pixels.
static uint32_t mixPixels(uint32_t a, uint32_t b)
{
    return (((a & 0xFEFEFE) >> 1) + ((b & 0xFEFEFE) >> 1)) & 0xFFFFFF;
}

int platImageListDraw(ImageListHandle list, int index, DcHandle dc, int32_t x, int32_t y,
                      uint32_t style)
{
    ImageListRecord* record = findImageList(list);
    if (!record || index < 0 || index >= record->count || !dc)
        return 0;
    uint32_t tint = 0;
    int tinted = 0;
    if (style & kIldGrayed) {
        tint = platGetLookColour(kLookColourButtonFace);
        tinted = 1;
    } else if (style & kIldBlend50) {
        tint = platGetLookColour(kLookColourHighlight);
        tinted = 1;
    }
    size_t area = (size_t)record->width * record->height;
    const uint32_t* pixels = record->pixels + area * index;
    const uint8_t* transparent = record->transparent + area * index;
    for (int32_t row = 0; row < record->height; row++) {
        for (int32_t column = 0; column < record->width; column++) {
            size_t at = (size_t)row * record->width + column;
            if (transparent[at])
                continue;
            uint32_t pixel = tinted ? mixPixels(pixels[at], tint) : pixels[at];
            platSetPixel(dc, x + column, y + row, platPixelToColour(pixel));
        }
    }
    return 1;
}

int platImageListRemove(ImageListHandle list, int index)
{
    ImageListRecord* record = findImageList(list);
    if (!record || index < -1 || index >= record->count)
        return 0;
    if (index == -1) {
        record->count = 0;
        return 1;
    }
    size_t area = (size_t)record->width * record->height;
    size_t after = area * (record->count - index - 1);
    memmove(record->pixels + area * index, record->pixels + area * (index + 1),
            after * sizeof(uint32_t));
    memmove(record->transparent + area * index, record->transparent + area * (index + 1), after);
    record->count--;
    return 1;
}

int platImageListDestroy(ImageListHandle list)
{
    ImageListRecord* record = findImageList(list);
    if (!record)
        return 0;
    free(record->pixels);
    free(record->transparent);
    free(record);
    gImageLists[(list & 0xFFFF) - 1] = nullptr;
    return 1;
}
