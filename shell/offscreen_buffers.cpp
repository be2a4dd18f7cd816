// Offscreen buffers of the main view and the windows: their life, the port they become, the
// copies to windows, the zoom snapshot with its stretched preview and the hover underlays.
// Nothing here runs while printing (the printer is the port) or inside an OpenGL frame.
#include "shell/offscreen_buffers.h"

#include <cmath>

#include "core/defaults.h"
#include "core/services.h"
#include "platform/bitmap.h"
#include "platform/gdi.h"
#include "platform/resource.h"
#include "platform/window_dc.h"
#include "shell/drawing_port.h"

OffscreenBuffer gMainViewBuffer = {0, 0, kNoWindow};
OffscreenBuffer gZoomSnapshotBuffer = {0, 0, kNoWindow};
OffscreenBuffer gTipUnderlay = {0, 0, kNoWindow};
OffscreenBuffer gSecondUnderlayBuffer = {0, 0, kNoWindow};
WindowHandle gUnderlayWindow = kNoWindow;
int32_t gSnapshotOriginPixel[2] = {0, 0};
double gSnapshotZoomScale = 1.0;
uint8_t gSecondUnderlayReady = 0;                     // set by ensureSecondUnderlay
uint8_t gViewButtonStripOn = 0;                       // off until the view asks for the strip
PlatRect gViewButtonStripRect = {-1000, -1000, -1000, -1000}; // placed at its first drawing

static bool isPrinting()
{
    return gDrawTarget == 3;
}

// Width and height of a rectangle counted inclusively (a client rectangle (0, 0, w, h)
// gives a buffer one pixel wider and taller than the client area).
static void inclusiveExtent(PlatRect rect, int32_t* w, int32_t* h)
{
    *w = rect.right - rect.left + 1;
    *h = rect.bottom - rect.top + 1;
}

// Size of a bitmap; 0 x 0 for none.
static void bitmapSize(GdiHandle bitmap, int32_t* w, int32_t* h)
{
    PlatBitmapDesc desc = {};
    *w = *h = 0;
    if (bitmap != 0 && platGetBitmapDesc(bitmap, &desc)) {
        *w = desc.width;
        *h = desc.height;
    }
}

// Paints white w x h pixels at (x, y) of a context.
static void whitenArea(DcHandle dc, int32_t x, int32_t y, int32_t w, int32_t h)
{
    platPatBlt(dc, x, y, w, h, kRopWhiteness);
}

bool createOffscreenBuffer(OffscreenBuffer* buffer, WindowHandle window, PlatRect rect)
{
    if (isPrinting())
        return true;
    int32_t w, h;
    inclusiveExtent(rect, &w, &h);
    DcHandle windowDc = platGetDc(window);
    buffer->window = window;
    buffer->memoryDc = platCreateCompatibleDc(windowDc);
    buffer->bitmap = platCreateCompatibleBitmap(windowDc, w, h);
    platSelectObject(buffer->memoryDc, buffer->bitmap);
    platReleaseDc(window, windowDc);
    gPortDC = buffer->memoryDc;
    whitenArea(buffer->memoryDc, rect.left, rect.top, w, h);
    return true;
}

void fitBufferToArea(OffscreenBuffer* buffer, const PlatRect* area)
{
    PlatRect rect;
    if (area != nullptr) {
        rect = *area;
    } else {
        gDrawRect = getWindowDrawArea(buffer->window);
        rect = gDrawRect;
    }
    int32_t w, h, bw, bh;
    inclusiveExtent(rect, &w, &h);
    bitmapSize(buffer->bitmap, &bw, &bh);
    if (bw == w && bh == h)
        return;
    DcHandle windowDc = platGetDc(buffer->window);
    GdiHandle fresh = platCreateCompatibleBitmap(windowDc, w, h);
    platReleaseDc(buffer->window, windowDc);
    platSelectObject(buffer->memoryDc, fresh);
    if (buffer->bitmap != 0)
        platDeleteObject(buffer->bitmap);
    buffer->bitmap = fresh;
    whitenArea(buffer->memoryDc, 0, 0, w, h);
}

bool prepareOffscreenBuffer(OffscreenBuffer* buffer, const PlatRect* area, bool clear)
{
    if (isPrinting() || isOpenGlFrameOpen() || buffer->memoryDc == 0)
        return false;
    fitBufferToArea(buffer, area);
    gPortDC = buffer->memoryDc;
    PlatRect bounds = getBufferBounds(*buffer);
    clipPortToRect(bounds);
    if (clear) {
        if (buffer == &gMainViewBuffer)
            clearPortRectToBackground(bounds);
        else
            whitenPortRect(bounds);
        if (buffer == &gMainViewBuffer && gViewButtonStripOn)
            drawViewButtonStrip();
    }
    return true;
}

DcHandle prepareBufferPort(OffscreenBuffer* buffer, const PlatRect* area)
{
    fitBufferToArea(buffer, area);
    gPortDC = buffer->memoryDc;
    return gPortDC;
}

void setPortToBuffer(OffscreenBuffer buffer)
{
    if (!isPrinting())
        gPortDC = buffer.memoryDc;
}

void getCurrentPort(OffscreenBuffer* record)
{
    record->memoryDc = gPortDC;
}

bool isBufferCreated(OffscreenBuffer buffer)
{
    return buffer.memoryDc != 0;
}

GdiHandle getBufferBitmap(OffscreenBuffer buffer)
{
    return buffer.bitmap;
}

PlatRect getBufferBounds(OffscreenBuffer buffer)
{
    int32_t w, h;
    bitmapSize(buffer.bitmap, &w, &h);
    PlatRect rect = {0, 0, w, h};
    return rect;
}

void freeOffscreenBuffer(OffscreenBuffer* buffer)
{
    if (buffer->memoryDc == 0)
        return;
    if (gPortDC == buffer->memoryDc)
        gPortDC = 0;
    platDeleteDc(buffer->memoryDc);
    if (buffer->bitmap != 0)
        platDeleteObject(buffer->bitmap);
    buffer->memoryDc = 0;
    buffer->bitmap = 0;
}

void freeOffscreenBufferUnlessPrinting(OffscreenBuffer* buffer)
{
    if (!isPrinting())
        freeOffscreenBuffer(buffer);
}

void dropOffscreenBitmap(OffscreenBuffer* buffer)
{
    if (gPortDC == buffer->memoryDc)
        gPortDC = 0;
    buffer->memoryDc = 0;
    if (buffer->bitmap != 0)
        platDeleteObject(buffer->bitmap);
    buffer->bitmap = 0;
}

void freeZoomSnapshot()
{
    freeOffscreenBufferUnlessPrinting(&gZoomSnapshotBuffer);
}

// Copies the buffer from (0, 0) to the draw area of the window, with the area's extent.
static void copyBufferToWindowArea(OffscreenBuffer buffer, WindowHandle window)
{
    DcHandle windowDc = platGetDc(window);
    gDrawRect = getWindowDrawArea(window);
    int32_t w, h;
    inclusiveExtent(gDrawRect, &w, &h);
    platBitBlt(windowDc, gDrawRect.left, gDrawRect.top, w, h, buffer.memoryDc, 0, 0, kRopSrcCopy);
    platReleaseDc(window, windowDc);
}

void presentMainViewBuffer()
{
    WindowHandle view = mainViewWindow();
    if (!isBufferCreated(gMainViewBuffer) || view == kNoWindow || isPrinting() || isOpenGlFrameOpen())
        return;
    redrawCursorMarks();
    copyBufferToWindowArea(gMainViewBuffer, view);
    drawViewDirectionHint();
}

void presentBufferToMainView(OffscreenBuffer buffer)
{
    WindowHandle view = mainViewWindow();
    if (isPrinting() || isOpenGlFrameOpen() || view == kNoWindow || !isBufferCreated(buffer))
        return;
    copyBufferToWindowArea(buffer, view);
    redrawCursorMarks();
}

void refreshMainViewFromBuffer()
{
    if (isShadedGlPicture())
        redrawView(-1, 0, 1); // the faces are rebuilt, linked windows left as they are
    else if (gDrawTarget == 1)
        presentMainViewBuffer();
}

void redrawCursorMarkerUnlessPrinting()
{
    if (!isPrinting() && !isOpenGlFrameOpen())
        redrawCursorMarks();
}

void noOpBufferCall() {}

void presentBufferToWindow(OffscreenBuffer buffer, WindowHandle window)
{
    if (isPrinting() || !isBufferCreated(buffer))
        return;
    copyBufferToWindowArea(buffer, window);
}

// Copies the buffer from the source point to (left, top) of the rectangle of the window,
// with the rectangle's extent, combined by the raster operation.
static void copyBufferPartToWindow(OffscreenBuffer buffer, WindowHandle window, int32_t sx, int32_t sy,
                                   PlatRect rect, uint32_t rop)
{
    if (isPrinting() || !isBufferCreated(buffer))
        return;
    int32_t w, h;
    inclusiveExtent(rect, &w, &h);
    DcHandle windowDc = platGetDc(window);
    platBitBlt(windowDc, rect.left, rect.top, w, h, buffer.memoryDc, sx, sy, rop);
    platReleaseDc(window, windowDc);
}

void presentBufferRect(OffscreenBuffer buffer, WindowHandle window, PlatRect rect)
{
    copyBufferPartToWindow(buffer, window, 0, 0, rect, kRopSrcCopy);
}

void presentBufferRectOr(OffscreenBuffer buffer, WindowHandle window, PlatRect rect)
{
    copyBufferPartToWindow(buffer, window, 0, 0, rect, kRopSrcPaint);
}

void presentBufferPart(OffscreenBuffer buffer, WindowHandle window, const int32_t source[2], PlatRect rect)
{
    copyBufferPartToWindow(buffer, window, source[0], source[1], rect, kRopSrcCopy);
}

void copyMainViewToBuffer(OffscreenBuffer buffer)
{
    WindowHandle view = mainViewWindow();
    if (isPrinting() || view == kNoWindow || !isBufferCreated(buffer))
        return;
    DcHandle windowDc = platGetDc(view);
    gDrawRect = getWindowDrawArea(view);
    int32_t w, h;
    inclusiveExtent(gDrawRect, &w, &h);
    platBitBlt(buffer.memoryDc, 0, 0, w, h, windowDc, gDrawRect.left, gDrawRect.top, kRopSrcCopy);
    platReleaseDc(view, windowDc);
}

void copyBufferToPort(OffscreenBuffer source, OffscreenBuffer destination)
{
    if (isPrinting() || !isBufferCreated(source) || !isBufferCreated(destination))
        return;
    int32_t w, h;
    bitmapSize(source.bitmap, &w, &h);
    platBitBlt(destination.memoryDc, 0, 0, w, h, source.memoryDc, 0, 0, kRopSrcCopy);
}

// Records where the model origin is drawn and the scale of the snapshot just taken.
static void recordSnapshotView()
{
    gSnapshotZoomScale = findModelOriginOnView(gSnapshotOriginPixel);
}

bool snapshotMainViewBuffer(bool renew)
{
    if (isPrinting() || isOpenGlFrameOpen() || !isBufferCreated(gMainViewBuffer))
        return false;
    if (isBufferCreated(gZoomSnapshotBuffer) && renew)
        freeOffscreenBuffer(&gZoomSnapshotBuffer);
    if (!isBufferCreated(gZoomSnapshotBuffer)) {
        DcHandle port = gPortDC;
        createOffscreenBuffer(&gZoomSnapshotBuffer, mainViewWindow(), getBufferBounds(gMainViewBuffer));
        gPortDC = port; // the buffers are copied by context, the port stays where it was
    }
    copyBufferToPort(gMainViewBuffer, gZoomSnapshotBuffer);
    recordSnapshotView();
    return true;
}

void drawZoomPreview()
{
    if (isPrinting() || !isBufferCreated(gMainViewBuffer) || !isBufferCreated(gZoomSnapshotBuffer) ||
        areOpenGlPicturesOn())
        return;
    int32_t p[2];
    double scale = findModelOriginOnView(p);
    double r = gSnapshotZoomScale != 0.0 ? scale / gSnapshotZoomScale : 1.0;
    double d = std::fabs(1.0 - r);
    OffscreenBuffer saved = {0, 0, kNoWindow};
    getCurrentPort(&saved);
    setPortToBuffer(gMainViewBuffer);
    PlatRect bounds = getBufferBounds(gZoomSnapshotBuffer);
    clipPortToRect(bounds);
    clearPortRectToBackground(bounds);
    int32_t sw = bounds.right, sh = bounds.bottom;
    int32_t ox, oy, dw, dh;
    if (d < 0.001) {
        ox = p[0] - gSnapshotOriginPixel[0];
        oy = p[1] - gSnapshotOriginPixel[1];
        dw = sw;
        dh = sh;
    } else {
        ox = (int32_t)(p[0] - gSnapshotOriginPixel[0] * r);
        oy = (int32_t)(p[1] - gSnapshotOriginPixel[1] * r);
        dw = (int32_t)(sw * r);
        dh = (int32_t)(sh * r);
    }
    platStretchBlt(gMainViewBuffer.memoryDc, ox, oy, dw, dh, gZoomSnapshotBuffer.memoryDc, 0, 0, sw,
                   sh, kRopSrcCopy);
    setPortToBuffer(saved);
    if (gDrawZoomPreviewLegendSlot)
        gDrawZoomPreviewLegendSlot(); // the contour legend by picture kind, when it is shown
    presentMainViewBuffer();
}

// Makes an underlay buffer of size x size (inclusive) over the main view, also while
// printing; the port stays where it was.
static void makeUnderlayBuffer(OffscreenBuffer* buffer, int32_t size)
{
    WindowHandle view = mainViewWindow();
    if (isBufferCreated(*buffer) || view == kNoWindow)
        return;
    DcHandle port = gPortDC;
    PlatRect square = {0, 0, size, size};
    int16_t target = gDrawTarget;
    gDrawTarget = 1;
    createOffscreenBuffer(buffer, view, square);
    gDrawTarget = target;
    gPortDC = port;
}

// The underlay pixels of a rectangle of the window saved into a buffer made once.
static void saveUnderlay(OffscreenBuffer* buffer, int32_t size, WindowHandle window, PlatRect rect)
{
    makeUnderlayBuffer(buffer, size);
    if (!isBufferCreated(*buffer))
        return;
    int32_t w, h;
    inclusiveExtent(rect, &w, &h);
    DcHandle windowDc = platGetDc(window);
    platBitBlt(buffer->memoryDc, 0, 0, w, h, windowDc, rect.left, rect.top, kRopSrcCopy);
    platReleaseDc(window, windowDc);
    gUnderlayWindow = window;
}

void saveWindowUnderlay(WindowHandle window, PlatRect rect)
{
    saveUnderlay(&gTipUnderlay, 250, window, rect);
}

void restoreWindowUnderlay(WindowHandle window, PlatRect rect)
{
    if (window != gUnderlayWindow || !isBufferCreated(gTipUnderlay))
        return;
    gDrawRect = getWindowDrawArea(window);
    presentBufferRect(gTipUnderlay, window, rect);
}

void ensureSecondUnderlay()
{
    if (gSecondUnderlayReady)
        return;
    makeUnderlayBuffer(&gSecondUnderlayBuffer, 300);
    gSecondUnderlayReady = isBufferCreated(gSecondUnderlayBuffer) ? 1 : 0;
}

void saveSecondUnderlay(WindowHandle window, PlatRect rect)
{
    ensureSecondUnderlay();
    saveUnderlay(&gSecondUnderlayBuffer, 300, window, rect);
}

void restoreSecondUnderlay(WindowHandle window, PlatRect rect)
{
    if (window != gUnderlayWindow || !isBufferCreated(gSecondUnderlayBuffer))
        return;
    gDrawRect = getWindowDrawArea(window);
    presentBufferRect(gSecondUnderlayBuffer, window, rect);
}

// ---- Over the main view picture ------------------------------------------------------------

// The strip picture's resource, registered at its first use; the layer draws its
// placeholder while the artwork is not in the program.
static void registerViewButtonStrip()
{
    static const PlatBitmapResource kStrip[] = {
        {kViewButtonStripBitmap, "ViewButtonStrip", 144, 32, nullptr, nullptr},
    };
    static bool registered = false;
    if (!registered)
        platRegisterBitmapResources(kStrip, 1);
    registered = true;
}

// Draws the strip picture placed near the top centre of the main view buffer, first 5
// pixels below its top and centred.
void drawViewButtonStrip()
{
    if (!gViewButtonStripOn || !isBufferCreated(gMainViewBuffer))
        return;
    PlatRect bounds = getBufferBounds(gMainViewBuffer);
    if (gViewButtonStripRect.left < -900) {
        int32_t left = (bounds.right - 144) / 2;
        gViewButtonStripRect = {left, 5, left + 144, 5 + 32};
    }
    DcHandle port = gPortDC;
    gPortDC = gMainViewBuffer.memoryDc;
    clipPortToRect(bounds);
    registerViewButtonStrip();
    GdiHandle strip = loadBitmapResource(kViewButtonStripBitmap);
    blitBitmapToPort(strip, gViewButtonStripRect);
    deleteBitmap(strip);
    gPortDC = port;
}

void drawViewDirectionHint()
{
    if (gDrawViewDirectionHintSlot)
        gDrawViewDirectionHintSlot();
}

void drawContourScaleIfShown(int16_t flag)
{
    if (gDrawContourScaleIfShownSlot)
        gDrawContourScaleIfShownSlot(flag);
}
