// The resource registry: tables of bitmaps, icons and cursors registered in code, loaded
// by id or name; missing artwork becomes a plain placeholder of the registered size.
// Called by the program's palettes, toolbars, dialogs and window classes.
#include <cstdlib>
#include <cstring>

#include "platform/bitmap.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/resource.h"
#include "platform/static_control.h"

// ================================ Globals ================================

static const int kMaxTables = 64;   // tables of one kind the registry keeps

// Registered tables of each kind, oldest first, with their entry counts.
static const PlatBitmapResource* gBitmapTables[kMaxTables]; // bitmap tables
static int gBitmapCounts[kMaxTables];                       // entries of each
static int gBitmapTableCount = 0;                           // tables registered
static const PlatIconResource* gIconTables[kMaxTables];     // icon tables
static int gIconCounts[kMaxTables];                         // entries of each
static int gIconTableCount = 0;                             // tables registered
static const PlatCursorResource* gCursorTables[kMaxTables]; // cursor tables
static int gCursorCounts[kMaxTables];                       // entries of each
static int gCursorTableCount = 0;                           // tables registered

static const int kIconSize = 32;          // icons are 32 x 32
static const uint32_t kPlaceholderFill = 0xD4D4D4;
static const uint32_t kPlaceholderInk = 0x808080;

// Whether an entry matches: by name (ignoring case) when one is given, else by id.
static int entryMatches(int32_t entryId, const char* entryName, int32_t id, const char* name)
{
    return name ? (entryName && strcasecmp(entryName, name) == 0) : entryId == id;
}

// The newest entry of each kind with the id or name; null when none.
static const PlatBitmapResource* findBitmapEntry(int32_t id, const char* name)
{
    for (int t = gBitmapTableCount - 1; t >= 0; t--)
        for (int i = gBitmapCounts[t] - 1; i >= 0; i--)
            if (entryMatches(gBitmapTables[t][i].id, gBitmapTables[t][i].name, id, name))
                return &gBitmapTables[t][i];
    return nullptr;
}

static const PlatIconResource* findIconEntry(int32_t id, const char* name)
{
    for (int t = gIconTableCount - 1; t >= 0; t--)
        for (int i = gIconCounts[t] - 1; i >= 0; i--)
            if (entryMatches(gIconTables[t][i].id, gIconTables[t][i].name, id, name))
                return &gIconTables[t][i];
    return nullptr;
}

static const PlatCursorResource* findCursorEntry(int32_t id, const char* name)
{
    for (int t = gCursorTableCount - 1; t >= 0; t--)
        for (int i = gCursorCounts[t] - 1; i >= 0; i--)
            if (entryMatches(gCursorTables[t][i].id, gCursorTables[t][i].name, id, name))
                return &gCursorTables[t][i];
    return nullptr;
}

int platRegisterBitmapResources(const PlatBitmapResource* table, int count)
{
    if (!table || count < 0 || gBitmapTableCount >= kMaxTables)
        return 0;
    gBitmapTables[gBitmapTableCount] = table;
    gBitmapCounts[gBitmapTableCount++] = count;
    return 1;
}

int platRegisterIconResources(const PlatIconResource* table, int count)
{
    if (!table || count < 0 || gIconTableCount >= kMaxTables)
        return 0;
    gIconTables[gIconTableCount] = table;
    gIconCounts[gIconTableCount++] = count;
    return 1;
}

int platRegisterCursorResources(const PlatCursorResource* table, int count)
{
    if (!table || count < 0 || gCursorTableCount >= kMaxTables)
        return 0;
    gCursorTables[gCursorTableCount] = table;
    gCursorCounts[gCursorTableCount++] = count;
    return 1;
}

void platClearResources()
{
    gBitmapTableCount = 0;
    gIconTableCount = 0;
    gCursorTableCount = 0;
}

// ================================ Placeholders ================================

void platPaintPlaceholder(PlatImage* image)
{
    if (!image || !image->pixels)
        return;
    int32_t w = image->width, h = image->height;
    for (int32_t y = 0; y < h; y++)
        for (int32_t x = 0; x < w; x++) {
            bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            // The two diagonals, scaled to the image's shape.
            bool cross = (int64_t)x * h / (w > 0 ? w : 1) == y ||
                         (int64_t)(w - 1 - x) * h / (w > 0 ? w : 1) == y;
            image->pixels[(size_t)y * image->stride + x] =
                edge || cross ? kPlaceholderInk : kPlaceholderFill;
        }
}

// ================================ Bitmaps ================================

// Makes the bitmap of an entry: its painter, its file or the placeholder. `missing` says
// whether the placeholder was used.
static GdiHandle makeBitmap(const PlatBitmapResource* entry, int* missing)
{
    *missing = 0;
    if (entry->file && !entry->paint) {
        GdiHandle bitmap = platLoadBmpFile(entry->file);
        if (bitmap)
            return bitmap;
    }
    int32_t w = entry->width > 0 ? entry->width : 16;
    int32_t h = entry->height > 0 ? entry->height : 16;
    PlatImage image = {w, h, w, (uint32_t*)calloc((size_t)w * h, sizeof(uint32_t))};
    if (!image.pixels)
        return 0;
    if (!entry->paint || !entry->paint(&image)) {
        platPaintPlaceholder(&image);
        *missing = 1;
    }
    GdiHandle bitmap = platCreateBitmapFromImage(&image);
    free(image.pixels);
    return bitmap;
}

GdiHandle platLoadBitmap(int32_t id)
{
    const PlatBitmapResource* entry = findBitmapEntry(id, nullptr);
    int missing;
    return entry ? makeBitmap(entry, &missing) : 0;
}

GdiHandle platLoadBitmapNamed(const char* name)
{
    const PlatBitmapResource* entry = name ? findBitmapEntry(0, name) : nullptr;
    int missing;
    return entry ? makeBitmap(entry, &missing) : 0;
}

int platIsBitmapResourceMissing(int32_t id)
{
    const PlatBitmapResource* entry = findBitmapEntry(id, nullptr);
    if (!entry)
        return 1;
    int missing = 0;
    GdiHandle bitmap = makeBitmap(entry, &missing);
    if (bitmap)
        platDeleteObject(bitmap);
    return missing;
}

// ================================ Icons ================================

static int isStandardIcon(int32_t id)
{
    return id >= 32512 && id <= 32516;
}

int platLoadIcon(int32_t id)
{
    return isStandardIcon(id) || findIconEntry(id, nullptr) ? id : 0;
}

int platLoadIconNamed(const char* name)
{
    const PlatIconResource* entry = name ? findIconEntry(0, name) : nullptr;
    return entry ? entry->id : 0;
}

int platDrawIcon(DcHandle dc, const PlatRect* rect, int icon)
{
    if (!dc || !rect)
        return 0;
    const PlatIconResource* entry = findIconEntry(icon, nullptr);
    if (!entry)
        return isStandardIcon(icon) ? platDrawStandardIcon(dc, rect, icon) : 0;
    uint32_t pixels[kIconSize * kIconSize] = {};
    PlatImage image = {kIconSize, kIconSize, kIconSize, pixels};
    if (!entry->paint || !entry->paint(&image))
        platPaintPlaceholder(&image);
    GdiHandle bitmap = platCreateBitmapFromImage(&image);
    DcHandle source = platCreateCompatibleDc(dc);
    GdiHandle old = platSelectObject(source, bitmap);
    platBitBlt(dc, rect->left, rect->top, kIconSize, kIconSize, source, 0, 0, kRopSrcCopy);
    platSelectObject(source, old);
    platDeleteDc(source);
    platDeleteObject(bitmap);
    return 1;
}

// ================================ Cursors ================================

static int isStandardCursor(int32_t id)
{
    return id == kCursorArrow || id == kCursorWait || id == kCursorCross ||
           (id >= 32512 && id <= 32650);
}

int platLoadCursor(int32_t id)
{
    const PlatCursorResource* entry = findCursorEntry(id, nullptr);
    if (entry)
        return entry->shape ? entry->shape : entry->id;
    return isStandardCursor(id) ? id : 0;
}

int platLoadCursorNamed(const char* name)
{
    const PlatCursorResource* entry = name ? findCursorEntry(0, name) : nullptr;
    return entry ? (entry->shape ? entry->shape : entry->id) : 0;
}
