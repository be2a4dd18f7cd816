// The pictures of the palette's coordinate input panel: the frame pictures (801-820) and
// the reference pictures (851-883), registered as plain pictures of the panel's sizes
// until their artwork exists, loaded once, and the two defaults by palette layout.
// Called by the palette creation; read by the view-frame selection and the panel.
#include "post/input_panels.h"

#include "platform/gdi.h"
#include "platform/resource.h"
#include "shell/windows.h"

static const int kFrameCount = kFramePictureLast - kFramePictureFirst + 1;
static const int kReferenceCount = kReferencePictureLast - kReferencePictureFirst + 1;

GdiHandle gFramePictures[kFrameCount];          // 0 until loaded
GdiHandle gReferencePictures[kReferenceCount];  // 0 until loaded
GdiHandle gDefaultFramePicture = 0;             // set by loadInputPanelPictures
GdiHandle gDefaultReferencePicture = 0;         // set by loadInputPanelPictures

// Standard palette reference pictures 851-870 are 14 x 64 (a column beside the fields);
// 871-883 are the 60 x 18 pictures of the pre/post palette's row.
static const int32_t kFirstRowReference = 871;

static PlatBitmapResource gPictureResources[kFrameCount + kReferenceCount + 1]; // registry entries, kept alive

// The blank frame picture: the button face, nothing drawn on it.
static int paintBlankPicture(PlatImage* image)
{
    for (int32_t y = 0; y < image->height; y++)
        for (int32_t x = 0; x < image->width; x++)
            image->pixels[y * image->stride + x] = 0xF0F0F0;
    return 1;
}

static bool isPictureRegistered(int32_t id)
{
    GdiHandle bitmap = platLoadBitmap(id);
    if (!bitmap)
        return false;
    platDeleteObject(bitmap);
    return true;
}

// Registers a plain picture for every id nobody has registered yet (once: a second call
// finds them all registered).
static void registerMissingPictures()
{
    int used = 0;
    if (!isPictureRegistered(kFramePictureBlank))
        gPictureResources[used++] = {kFramePictureBlank, nullptr, 78, 18, nullptr,
                                     paintBlankPicture};
    for (int32_t id = kFramePictureFirst; id <= kFramePictureLast; id++)
        if (!isPictureRegistered(id))
            gPictureResources[used++] = {id, nullptr, 78, 18, nullptr, nullptr};
    for (int32_t id = kReferencePictureFirst; id <= kReferencePictureLast; id++) {
        bool row = id >= kFirstRowReference;
        if (!isPictureRegistered(id))
            gPictureResources[used++] = {id, nullptr, row ? 60 : 14, row ? 18 : 64, nullptr,
                                         nullptr};
    }
    if (used > 0)
        platRegisterBitmapResources(gPictureResources, used);
}

int loadInputPanelPictures()
{
    registerMissingPictures();
    int loaded = 0;
    for (int i = 0; i < kFrameCount; i++) {
        if (!gFramePictures[i])
            gFramePictures[i] = platLoadBitmap(kFramePictureFirst + i);
        loaded += gFramePictures[i] != 0;
    }
    for (int i = 0; i < kReferenceCount; i++) {
        if (!gReferencePictures[i])
            gReferencePictures[i] = platLoadBitmap(kReferencePictureFirst + i);
        loaded += gReferencePictures[i] != 0;
    }
    if (!gDefaultFramePicture)
        gDefaultFramePicture = platLoadBitmap(kFramePictureBlank);
    gDefaultReferencePicture = inputPanelPicture(gExtendedToolPalette ? kFirstRowReference
                                                                      : kReferencePictureFirst);
    return loaded;
}

GdiHandle inputPanelPicture(int32_t id)
{
    if (id >= kFramePictureFirst && id <= kFramePictureLast)
        return gFramePictures[id - kFramePictureFirst];
    if (id >= kReferencePictureFirst && id <= kReferencePictureLast)
        return gReferencePictures[id - kReferencePictureFirst];
    return 0;
}
