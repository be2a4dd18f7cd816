// Drawing objects: the handle table of pens, brushes, fonts, bitmaps, regions and
// palettes, the stock objects, and making and deleting objects. Called by the shell's
// pen, brush and font makers and by the rest of the drawing layer.
#include "platform/gdi_internal.h"

#include <cstring>

namespace {

std::vector<GdiObject> gGdiObjects;   // slot 0 unused so that no handle is 0
int32_t gGdiFreeHead = -1;            // oldest free slot, -1 when none
int32_t gGdiFreeTail = -1;            // newest free slot: slots are reused oldest first,
                                      // so a slot's generation turns over slowly
int32_t gGdiFreeCount = 0;            // slots on the free list
const int32_t kGdiReuseAfter = 256;   // free slots kept before any is reused
int32_t gGdiLiveCount = 0;            // live objects that are not stock
GdiHandle gStockObjects[kStockCount]; // made on first use

// Frees the pixels of every object still alive when the process ends (stock objects and
// the program's fonts and bitmaps live for the whole run), so leak checkers see none.
struct GdiTableCleanup {
    ~GdiTableCleanup()
    {
        for (GdiObject& object : gGdiObjects) {
            if (object.kind == kGdiKindBitmap)
                platFreeImage(&object.bitmap.image);
            if (object.kind == kGdiKindBrush)
                freeBrushPattern(&object.brush);
        }
    }
};
GdiTableCleanup gGdiTableCleanup; // destroyed before the table it cleans

GdiHandle makeHandle(int32_t index, uint32_t generation)
{
    return ((generation & 0xFFFu) << kHandleIndexBits) | uint32_t(index);
}

// Frees a slot's resources and puts it on the free list.
void freeGdiSlot(int32_t index)
{
    GdiObject& object = gGdiObjects[index];
    if (object.kind == kGdiKindBitmap)
        platFreeImage(&object.bitmap.image);
    if (object.kind == kGdiKindBrush)
        freeBrushPattern(&object.brush);
    if (!object.stock)
        --gGdiLiveCount;
    uint32_t generation = object.generation + 1;
    object = GdiObject();
    object.generation = generation;
    object.nextFree = -1;
    if (gGdiFreeTail >= 0)
        gGdiObjects[gGdiFreeTail].nextFree = index;
    else
        gGdiFreeHead = index;
    gGdiFreeTail = index;
    ++gGdiFreeCount;
}

GdiHandle makeStockPen(int style, PlatColour colour)
{
    GdiHandle h = platCreatePen(style, 1, colour);
    findGdiObject(h, kGdiKindPen)->stock = true;
    return h;
}

GdiHandle makeStockBrush(bool hollow, PlatColour colour)
{
    GdiObject* record = nullptr;
    GdiHandle h = addGdiObject(kGdiKindBrush, &record);
    record->brush.style = hollow ? kBrushNull : kBrushSolid;
    record->brush.colour = colour;
    record->stock = true;
    return h;
}

GdiHandle makeStockFont(const char* face, int32_t height, int32_t weight)
{
    PlatFontSpec spec;
    std::memset(&spec, 0, sizeof(spec));
    spec.height = height;
    spec.weight = weight;
    std::strncpy(spec.face, face, sizeof(spec.face) - 1);
    GdiHandle h = platCreateFont(&spec);
    findGdiObject(h, kGdiKindFont)->stock = true;
    return h;
}

// The twenty colours of the default palette (the system's static colours).
const uint8_t kDefaultPaletteColours[20][3] = {
    {0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0}, {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {166, 202, 240}, {255, 251, 240},
    {160, 160, 164}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
    {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

// Makes the stock objects once; they live for the whole run.
void ensureStockObjects()
{
    if (gStockObjects[kStockBlackPen])
        return;
    int32_t liveBefore = gGdiLiveCount;
    gStockObjects[kStockWhiteBrush] = makeStockBrush(false, platRgb(255, 255, 255));
    gStockObjects[kStockLightGreyBrush] = makeStockBrush(false, platRgb(192, 192, 192));
    gStockObjects[kStockGreyBrush] = makeStockBrush(false, platRgb(128, 128, 128));
    gStockObjects[kStockDarkGreyBrush] = makeStockBrush(false, platRgb(64, 64, 64));
    gStockObjects[kStockBlackBrush] = makeStockBrush(false, platRgb(0, 0, 0));
    gStockObjects[kStockNullBrush] = makeStockBrush(true, 0);
    gStockObjects[kStockWhitePen] = makeStockPen(kPenSolid, platRgb(255, 255, 255));
    gStockObjects[kStockBlackPen] = makeStockPen(kPenSolid, platRgb(0, 0, 0));
    gStockObjects[kStockNullPen] = makeStockPen(kPenNull, 0);
    gStockObjects[kStockOemFixedFont] = makeStockFont("Courier New", 12, kFontWeightNormal);
    gStockObjects[kStockAnsiFixedFont] = makeStockFont("Courier New", 13, kFontWeightNormal);
    gStockObjects[kStockAnsiVarFont] = makeStockFont("MS Sans Serif", 13, kFontWeightNormal);
    gStockObjects[kStockSystemFont] = makeStockFont("System", 16, kFontWeightBold);
    gStockObjects[kStockDeviceDefaultFont] = makeStockFont("System", 16, kFontWeightBold);
    gStockObjects[kStockSystemFixedFont] = makeStockFont("Courier New", 16, kFontWeightNormal);
    gStockObjects[kStockDefaultGuiFont] = makeStockFont("MS Shell Dlg", -11, kFontWeightNormal);
    PlatPaletteEntry entries[20];
    for (int i = 0; i < 20; ++i)
        entries[i] = {kDefaultPaletteColours[i][0], kDefaultPaletteColours[i][1],
                      kDefaultPaletteColours[i][2], 0};
    gStockObjects[kStockDefaultPalette] = platCreatePalette(entries, 20);
    findGdiObject(gStockObjects[kStockDefaultPalette], kGdiKindPalette)->stock = true;
    gGdiLiveCount = liveBefore; // stock objects are not counted as the program's
}

} // namespace

// ===== table =====

GdiObject* findGdiObject(GdiHandle handle, int kind)
{
    int32_t index = int32_t(handle & kHandleIndexMask);
    if (index <= 0 || index >= int32_t(gGdiObjects.size()))
        return nullptr;
    GdiObject& object = gGdiObjects[index];
    if (object.kind == kGdiKindNone || makeHandle(index, object.generation) != handle)
        return nullptr;
    if (object.deletePending && object.selectCount <= 0)
        return nullptr;
    if (kind != kGdiKindNone && object.kind != kind)
        return nullptr;
    return &object;
}

// Takes a free slot (or a new one), marks it with `kind` and returns its handle; 0 when
// the table is full.
GdiHandle addGdiObject(int kind, GdiObject** record)
{
    if (gGdiObjects.empty())
        gGdiObjects.resize(1);
    int32_t index;
    if (gGdiFreeHead >= 0 && (gGdiFreeCount >= kGdiReuseAfter || gGdiObjects.size() > kHandleIndexMask)) {
        --gGdiFreeCount;
        index = gGdiFreeHead;
        gGdiFreeHead = gGdiObjects[index].nextFree;
        if (gGdiFreeHead < 0)
            gGdiFreeTail = -1;
    } else {
        if (gGdiObjects.size() > kHandleIndexMask)
            return 0;
        index = int32_t(gGdiObjects.size());
        gGdiObjects.push_back(GdiObject());
    }
    GdiObject& object = gGdiObjects[index];
    object.kind = kind;
    object.nextFree = -1;
    ++gGdiLiveCount;
    *record = &object;
    return makeHandle(index, object.generation);
}

void retainGdiObject(GdiHandle handle)
{
    GdiObject* object = findGdiObject(handle, kGdiKindNone);
    if (object)
        ++object->selectCount;
}

void releaseGdiObject(GdiHandle handle)
{
    GdiObject* object = findGdiObject(handle, kGdiKindNone);
    if (!object)
        return;
    if (--object->selectCount <= 0 && object->deletePending)
        freeGdiSlot(int32_t(handle & kHandleIndexMask));
}

GdiHandle platGetStockObject(int stock)
{
    if (stock < 0 || stock >= kStockCount)
        return 0;
    ensureStockObjects();
    return gStockObjects[stock];
}

bool platDeleteObject(GdiHandle handle)
{
    GdiObject* object = findGdiObject(handle, kGdiKindNone);
    if (!object || object->deletePending)
        return false;
    if (object->stock)
        return true;
    if (object->selectCount > 0) {
        object->deletePending = true; // freed when the last context lets go
        return true;
    }
    freeGdiSlot(int32_t(handle & kHandleIndexMask));
    return true;
}

int platGetObjectKind(GdiHandle handle)
{
    GdiObject* object = findGdiObject(handle, kGdiKindNone);
    return object ? object->kind : kGdiKindNone;
}

int platCountGdiObjects()
{
    return gGdiLiveCount;
}

// ===== pens and brushes =====

GdiHandle platCreatePen(int style, int32_t width, PlatColour colour)
{
    if (style < kPenSolid || style > kPenInsideFrame)
        return 0;
    GdiObject* record = nullptr;
    GdiHandle h = addGdiObject(kGdiKindPen, &record);
    if (!h)
        return 0;
    record->pen.style = style;
    record->pen.width = width < 1 ? 1 : width;
    record->pen.colour = colour & 0xFFFFFF;
    return h;
}

GdiHandle platCreateSolidBrush(PlatColour colour)
{
    GdiObject* record = nullptr;
    GdiHandle h = addGdiObject(kGdiKindBrush, &record);
    if (!h)
        return 0;
    record->brush.style = kBrushSolid;
    record->brush.colour = colour & 0xFFFFFF;
    return h;
}

GdiHandle platCreateHatchBrush(int hatch, PlatColour colour)
{
    if (hatch < kHatchHorizontal || hatch > kHatchDiagonalCross)
        return 0;
    GdiObject* record = nullptr;
    GdiHandle h = addGdiObject(kGdiKindBrush, &record);
    if (!h)
        return 0;
    record->brush.style = kBrushHatched;
    record->brush.hatch = hatch;
    record->brush.colour = colour & 0xFFFFFF;
    return h;
}

// Copies the bitmap's pixels into the brush, so that the bitmap may be deleted after.
GdiHandle platCreatePatternBrush(GdiHandle bitmap)
{
    GdiObject* source = findGdiObject(bitmap, kGdiKindBitmap);
    if (!source)
        return 0;
    PlatImage copy;
    const PlatImage& from = source->bitmap.image;
    if (!platAllocImage(&copy, from.width, from.height))
        return 0;
    for (int32_t y = 0; y < from.height; ++y)
        std::memcpy(copy.pixels + int64_t(y) * copy.stride, from.pixels + int64_t(y) * from.stride,
                    size_t(from.width) * 4);
    bool mono = source->bitmap.bitsPixel == 1;
    GdiObject* record = nullptr;
    GdiHandle h = addGdiObject(kGdiKindBrush, &record);
    if (!h) {
        platFreeImage(&copy);
        return 0;
    }
    record->brush.style = kBrushPattern;
    record->brush.pattern = copy;
    record->brush.patternMono = mono;
    return h;
}

void freeBrushPattern(GdiBrushRec* brush)
{
    if (brush->pattern.pixels)
        platFreeImage(&brush->pattern);
}

// ===== fonts =====

GdiHandle platCreateFont(const PlatFontSpec* spec)
{
    if (!spec)
        return 0;
    GdiObject* record = nullptr;
    GdiHandle h = addGdiObject(kGdiKindFont, &record);
    if (!h)
        return 0;
    record->font.spec = *spec;
    record->font.spec.face[sizeof(spec->face) - 1] = '\0';
    resolveFontFace(&record->font.spec, &record->font);
    return h;
}

bool platGetFontSpec(GdiHandle font, PlatFontSpec* spec)
{
    GdiObject* object = findGdiObject(font, kGdiKindFont);
    if (!object)
        return false;
    *spec = object->font.spec;
    return true;
}

// ===== palettes =====

GdiHandle platCreatePalette(const PlatPaletteEntry* entries, int count)
{
    if (count <= 0 || count > 256 || !entries)
        return 0;
    GdiObject* record = nullptr;
    GdiHandle h = addGdiObject(kGdiKindPalette, &record);
    if (!h)
        return 0;
    record->palette.assign(entries, entries + count);
    return h;
}

int platGetPaletteEntries(GdiHandle palette, int start, int count, PlatPaletteEntry* out)
{
    GdiObject* object = findGdiObject(palette, kGdiKindPalette);
    if (!object || start < 0 || count < 0)
        return 0;
    int size = int(object->palette.size());
    if (!out)
        return size; // the number of entries, as asked without a buffer
    int n = 0;
    for (int i = start; i < size && n < count; ++i, ++n)
        out[n] = object->palette[i];
    return n;
}

int platSetPaletteEntries(GdiHandle palette, int start, int count, const PlatPaletteEntry* in)
{
    GdiObject* object = findGdiObject(palette, kGdiKindPalette);
    if (!object || object->stock || start < 0 || count < 0 || !in)
        return 0;
    int size = int(object->palette.size());
    int n = 0;
    for (int i = start; i < size && n < count; ++i, ++n)
        object->palette[i] = in[n];
    return n;
}
