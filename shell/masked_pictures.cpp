// Pictures masked with the button-face colour: the shared button-face brush, masking a
// bitmap in place with a pattern-AND blit, and showing a masked picture in a static
// control. Called by the dialog item helpers and the tool palettes.
#include "shell/masked_pictures.h"

#include "platform/bitmap.h"
#include "platform/gdi.h"
#include "platform/message.h"
#include "platform/static_control.h"
#include "platform/window.h"
#include "platform/window_dc.h"

GdiHandle gButtonFaceBrush = 0; // made by createButtonFaceBrush at start-up

void createButtonFaceBrush()
{
    if (gButtonFaceBrush != 0)
        return;
    uint32_t pixel = 0xF0F0F0;
    platGetBrushColour(kBrushButtonFace, &pixel);
    gButtonFaceBrush = platCreateSolidBrush(platPixelToColour(pixel));
}

// Paints the whole bitmap with destination AND the button-face brush in a memory context
// compatible with `reference`: white takes the brush colour, black stays black. Masking
// twice gives what masking once gives.
static void maskBitmapOn(DcHandle reference, GdiHandle bitmap)
{
    PlatBitmapDesc desc;
    if (bitmap == 0 || !platGetBitmapDesc(bitmap, &desc))
        return;
    if (gButtonFaceBrush == 0)
        createButtonFaceBrush();
    DcHandle memory = platCreateCompatibleDc(reference);
    if (memory == 0)
        return;
    GdiHandle oldBitmap = platSelectObject(memory, bitmap);
    GdiHandle oldBrush = platSelectObject(memory, gButtonFaceBrush);
    if (oldBitmap != 0)
        platPatBlt(memory, 0, 0, desc.width, desc.height, kRopPatAnd);
    if (oldBrush != 0)
        platSelectObject(memory, oldBrush);
    if (oldBitmap != 0)
        platSelectObject(memory, oldBitmap);
    platDeleteDc(memory);
}

int setControlPictureMasked(WindowHandle control, GdiHandle bitmap)
{
    DcHandle reference = platGetDc(control);
    maskBitmapOn(reference, bitmap);
    if (reference != 0)
        platReleaseDc(control, reference);
    platSendMessage(control, kStmSetImage, (uintptr_t)kImageBitmap, (intptr_t)bitmap);
    platInvalidateRect(control, nullptr, 1);
    return platUpdateWindow(control);
}

void maskBitmapWithBrush(GdiHandle* bitmap)
{
    if (!bitmap || *bitmap == 0)
        return;
    maskBitmapOn(0, *bitmap);
}
