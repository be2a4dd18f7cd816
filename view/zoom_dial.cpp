// The zoom dial: the strip under the trackball whose ruler is dragged sideways to set the
// zoom factor (dragging the ruler left zooms in), and its picture, a ruler of the 37 marks
// of the factor table over a background, with the mark of the current factor in the middle.
#include "view/zoom_dial.h"

#include <cstdio>
#include <cstring>

#include "core/edit_modes.h"
#include "core/services.h"
#include "platform/gdi.h"
#include "platform/image.h"
#include "platform/resource.h"
#include "platform/window.h"
#include "shell/windows.h"
#include "shell/drawing_port.h"
#include "view/drawing_primitives.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

PlatRect gZoomDialRect = {0, 0, 84, 28};

static const int32_t kRulerWidth = 613;  // one mark every 17 pixels, mark k at column 17 k
static const int32_t kRulerHeight = 23;
static const int32_t kDialWidth = 84, kDialHeight = 28;

// ---- Pictures ---------------------------------------------------------------------------

static void putPixel(PlatImage* image, int32_t x, int32_t y, uint32_t colour)
{
    if (x >= 0 && y >= 0 && x < image->width && y < image->height)
        image->pixels[y * image->stride + x] = colour;
}

// The dial's face: a sunken grey strip with a red index at the middle.
static int paintDialBackground(PlatImage* image)
{
    for (int32_t y = 0; y < image->height; y++)
        for (int32_t x = 0; x < image->width; x++) {
            uint32_t colour = 0xE8E6E0;
            if (y == 0 || x == 0)
                colour = 0x808080;
            else if (y == image->height - 1 || x == image->width - 1)
                colour = 0xFFFFFF;
            putPixel(image, x, y, colour);
        }
    int32_t middle = image->width / 2;
    for (int32_t y = 1; y < 5; y++)
        for (int32_t x = middle - (4 - y); x <= middle + (4 - y); x++)
            putPixel(image, x, y, 0xD02020);
    return 1;
}

// 3 x 5 digit glyphs for the mark labels, bit 2 the left column.
static const uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

static void putText(PlatImage* image, int32_t x, int32_t y, const char* text)
{
    for (int i = 0; text[i]; i++, x += 4) {
        if (text[i] == '/') {
            for (int row = 0; row < 5; row++)
                putPixel(image, x + 2 - row / 2, y + row, 0x000000);
            continue;
        }
        if (text[i] < '0' || text[i] > '9')
            continue;
        const uint8_t* glyph = kDigits[text[i] - '0'];
        for (int row = 0; row < 5; row++)
            for (int column = 0; column < 3; column++)
                if (glyph[row] & (4 >> column))
                    putPixel(image, x + column, y + row, 0x000000);
    }
}

// The ruler: white (transparent under the AND copy) with a tick per table entry, long ticks
// and a label at the powers of two and at 1.
static int paintRuler(PlatImage* image)
{
    for (int32_t y = 0; y < image->height; y++)
        for (int32_t x = 0; x < image->width; x++)
            putPixel(image, x, y, 0xFFFFFF);
    for (int k = 0; k < kZoomFactorCount; k++) {
        int32_t x = 17 * k;
        double factor = kZoomFactorTable[k];
        bool major = k == 18 || k % 4 == 2;
        int32_t length = major ? 9 : 5;
        for (int32_t y = 0; y < length; y++)
            putPixel(image, x, image->height - 1 - y, 0x000000);
        if (!major)
            continue;
        char label[16];
        if (factor >= 1)
            std::snprintf(label, sizeof label, "%d", (int)(factor + 0.5));
        else
            std::snprintf(label, sizeof label, "1/%d", (int)(1.0 / factor + 0.5));
        int32_t width = 4 * (int32_t)std::strlen(label) - 1;
        putText(image, x - width / 2, image->height - 16, label);
    }
    return 1;
}

static void registerZoomDialPictures()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    static const PlatBitmapResource kPictures[] = {
        {kZoomDialBackgroundBitmap, "ZoomDialBackground", kDialWidth, kDialHeight, nullptr, paintDialBackground},
        {kZoomDialRulerBitmap, "ZoomDialRuler", kRulerWidth, kRulerHeight, nullptr, paintRuler},
    };
    platRegisterBitmapResources(kPictures, 2);
}

void insetRectBy2(PlatRect* dst, PlatRect* src)
{
    src->left += 2;
    src->top += 2;
    src->right -= 2;
    src->bottom -= 2;
    *dst = *src;
}

void drawZoomIndicator(int16_t position)
{
    if (gZoomDialWindow == kNoWindow)
        return;
    int picture = getToolButtonPicture(kZoomDialButton);
    if (picture == 0 || picture == 1)
        return;
    registerZoomDialPictures();
    platGetClientRect(gZoomDialWindow, &gZoomDialRect);
    int32_t width = gZoomDialRect.right - gZoomDialRect.left + 1;
    setPortToWindow(gZoomDialWindow);
    GdiHandle background = platLoadBitmap(kZoomDialBackgroundBitmap);
    if (background) {
        blitBitmapAt(gPortDC, background, 0, 0);
        platDeleteObject(background);
    }
    GdiHandle ruler = platLoadBitmap(kZoomDialRulerBitmap);
    if (ruler) {
        DcHandle memory = platCreateCompatibleDc(gPortDC);
        if (memory) {
            GdiHandle previous = platSelectObject(memory, ruler);
            int32_t source = kRulerWidth / 2 + position - width / 2 + 1;
            platBitBlt(gPortDC, 1, 4, width, kRulerHeight, memory, source, 0, kRopSrcAnd);
            platSelectObject(memory, previous);
            platDeleteDc(memory);
        }
        platDeleteObject(ruler);
    }
    if (picture == 3) {
        // Highlighted: a frame in the background colour inside the dial.
        selectBackgroundPenBrush();
        PlatRect clip = {gZoomDialRect.left, gZoomDialRect.top + 5, gZoomDialRect.right,
                         gZoomDialRect.bottom - 1};
        clipPortToRect(clip);
        PlatRect frame = {gZoomDialRect.left + 1, gZoomDialRect.top + 5, gZoomDialRect.right - 1,
                          gZoomDialRect.bottom - 1};
        framePortRect(frame);
        selectBlackPenBrush();
    }
    releasePort(gZoomDialWindow);
}

void updateZoomIndicator()
{
    drawZoomIndicator(zoomFactorToSliderPos(gZoomFactor));
}

void deleteZoomDialBitmaps()
{
    // The dial pictures are made from the resource table each time they are drawn and
    // deleted after use; nothing is kept.
}

void unusedZoomStub(double ratio)
{
    (void)ratio;
}

void dragZoomDial()
{
    if (gZoomDialBusy || gZoomDialWindow == kNoWindow)
        return;
    gZoomDialBusy = 1;
    setCoordinatePanelForModeService(kEditModeZoomWindow);
    pollEventsTrackCursor();
    WindowHandle window = gHoverWindow != kNoWindow ? gHoverWindow : gZoomDialWindow;
    PackedPoint last = getCursorInWindow(window);
    bool started = gHoverWindow == gZoomDialWindow;
    int16_t startX = packedPointX(last);
    int16_t startPosition = zoomFactorToSliderPos(gZoomFactor);
    double pan[2] = {gPanOffsetSlot[0], gPanOffsetSlot[1]};
    bool zoomMode = gEditMode == kEditModeZoomWindow;
    if (!zoomMode)
        setToolButtonPicture(kZoomDialButton, 4);
    takeZoomSnapshot();
    gZoomInProgress = 1;
    gZoomPaletteBuilt = 0;
    bool changed = false;
    bool educational = gActiveAuxWindow != kNoWindow;
    while (isMouseButtonDown()) {
        pollEventsTrackCursor();
        PackedPoint cursor = getCursorInWindow(window);
        bool overDial = gHoverWindow == gZoomDialWindow;
        if (!started && overDial) {
            started = true;
            startX = packedPointX(cursor);
            last = cursor;
        }
        if (!overDial || packedPointX(cursor) == packedPointX(last))
            continue;
        last = cursor;
        int16_t position = (int16_t)(startPosition + (startX - packedPointX(cursor)));
        double old = gZoomFactor;
        gZoomFactor = sliderPosToZoomFactor(position);
        updateZoomScale();
        if (!educational) {
            gPanOffsetSlot[0] = pan[0];
            gPanOffsetSlot[1] = pan[1];
            unusedZoomStub(gZoomFactor / old);
        }
        refreshViewAfterZoom(kRedrawQuickZoom, 0);
        drawZoomIndicator(position);
        redrawInputPanelValues();
        changed = true;
    }
    if (!zoomMode)
        setToolButtonPicture(kZoomDialButton, 2);
    if (changed) {
        if (!educational) {
            gPanOffsetSlot[0] = pan[0];
            gPanOffsetSlot[1] = pan[1];
        }
        refreshViewAfterZoom(kRedrawCurrent, 0);
        updateZoomIndicator();
    }
    gZoomInProgress = 0;
    gZoomDialBusy = 0;
}
