// Lettering of the coordinate panel's pictures: the loaded pictures are plain until their
// artwork exists, so the panel writes its titles and field labels onto them once. The
// vertical label strips of the standard palette carry one label per field row, at the
// rows of the fields beside them (18 pixels apart, the first centred 9 pixels down).
// Called by the coordinate panel's creation.
#include "post/input_panels.h"

#include <cstring>

#include "platform/bitmap.h"
#include "platform/gdi.h"
#include "shell/drawing_port.h"

static const int32_t kFieldRowPitch = 18; // pixels from one field row to the next

// The titles of pictures 801-820, by id - 801.
static const char* const kTitles[20] = {
    "Coordinates", "Grid Origin", "Rotation Angle", "Screen Center", "Move Distance",
    "Zoom Factor", "Slice Plane",  "Cross Point",    "Pierce Line",   "Node No.",
    "Element No.", "Curve No.",    "Surface No.",    "Volume No.",    "Para Plane",
    "Contour Level", "Object Angle", "Object Scale", "Primitive No.", "Curve Bound No"};

// The labels of the vertical strips 851-863, by id - 851 (850 is blank).
static const char* const kColumnLabels[13] = {
    "X\nY\nZ", "\xCE\xB8x\n\xCE\xB8y\n\xCE\xB8z", "rx\nry\nrz", "r1\nr2", "X", "Y", "Z",
    "R", "f", "No", "\xCE\x94X\n\xCE\x94Y\n\xCE\x94Z", "U\nV\nW",
    "\xCE\x94U\n\xCE\x94V\n\xCE\x94W"};

// The labels of the one-line strips 871-883, by id - 871.
static const char* const kRowLabels[13] = {
    "(X Y Z)", "(\xCE\xB8)", "(r)", "(r1 r2)", "(X)", "(Y)", "(Z)", "(R)", "(f)", "(No)",
    "(\xCE\x94X Y Z)", "(U V W)", "(\xCE\x94U V W)"};

const char* inputPanelPictureWords(int id)
{
    if (id >= kFramePictureFirst && id <= kFramePictureLast)
        return kTitles[id - kFramePictureFirst];
    if (id >= 851 && id <= 863)
        return kColumnLabels[id - 851];
    if (id >= 871 && id <= 883)
        return kRowLabels[id - 871];
    return nullptr;
}

// Writes the words into the picture: a title or a one-line label centred, a column of
// labels one per field row.
static bool letterPicture(GdiHandle picture, const char* words, GdiHandle font)
{
    PlatBitmapDesc desc;
    if (!picture || !words || !platGetBitmapDesc(picture, &desc))
        return false;
    DcHandle dc = platCreateCompatibleDc(0);
    if (!dc)
        return false;
    GdiHandle oldBitmap = platSelectObject(dc, picture);
    GdiHandle oldFont = platSelectObject(dc, font);
    GdiHandle face = platCreateSolidBrush(platRgb(0xF0, 0xF0, 0xF0));
    PlatRect whole = {0, 0, desc.width, desc.height};
    platFillRect(dc, &whole, face);
    platDeleteObject(face);
    platSetBkMode(dc, kBkTransparent);
    platSetTextColour(dc, platRgb(0, 0, 0));
    bool column = desc.height > 2 * kFieldRowPitch;
    const uint32_t format = kDtCentre | kDtVCentre | kDtSingleLine | kDtNoPrefix | kDtNoClip;
    const char* row = words;
    for (int32_t index = 0; row && *row; index++) {
        const char* end = column ? std::strchr(row, '\n') : nullptr;
        int length = end ? (int)(end - row) : (int)std::strlen(row);
        PlatRect rect = whole;
        if (column) {
            rect.top = index * kFieldRowPitch;
            rect.bottom = rect.top + kFieldRowPitch;
        }
        platDrawText(dc, row, length, &rect, format);
        row = end ? end + 1 : nullptr;
    }
    platSelectObject(dc, oldFont);
    platSelectObject(dc, oldBitmap);
    platDeleteDc(dc);
    return true;
}

// A blank picture of the button face, of the default reference picture's size: the label
// shown while the panel has no fields, as the blank label 850 is.
static void makeBlankDefaultReference()
{
    PlatBitmapDesc desc;
    if (!gDefaultReferencePicture || !platGetBitmapDesc(gDefaultReferencePicture, &desc))
        return;
    GdiHandle blank = platCreateBitmap(desc.width, desc.height, 32, nullptr);
    if (!blank)
        return;
    DcHandle dc = platCreateCompatibleDc(0);
    if (dc) {
        GdiHandle old = platSelectObject(dc, blank);
        GdiHandle face = platCreateSolidBrush(platRgb(0xF0, 0xF0, 0xF0));
        PlatRect whole = {0, 0, desc.width, desc.height};
        platFillRect(dc, &whole, face);
        platDeleteObject(face);
        platSelectObject(dc, old);
        platDeleteDc(dc);
    }
    gDefaultReferencePicture = blank;
}

int letterInputPanelPictures()
{
    static bool lettered = false; // the pictures are loaded once, so lettered once
    if (lettered)
        return 0;
    lettered = true;
    makeBlankDefaultReference();
    GdiHandle titleFont = createTextFont("Arial", 13, 2);
    GdiHandle labelFont = createTextFont("Arial", 11, 1);
    int count = 0;
    for (int id = kFramePictureFirst; id <= kFramePictureLast; id++)
        count += letterPicture(inputPanelPicture(id), inputPanelPictureWords(id), titleFont);
    for (int id = kReferencePictureFirst; id <= kReferencePictureLast; id++)
        count += letterPicture(inputPanelPicture(id), inputPanelPictureWords(id), labelFont);
    platDeleteObject(titleFont);
    platDeleteObject(labelFont);
    return count;
}
