// Offscreen buffers: a memory context with a bitmap of a window's draw area, made the
// current drawing port while a picture is drawn and copied to the window afterwards; the
// main view buffer, the zoom snapshot and its stretched preview, and the underlays that
// save the pixels under hover labels. Called by the view drawing brackets, the zoom and pan
// handlers, the hover information and the result windows.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "shell/bitmaps.h"

// A buffer: memory context, its selected bitmap, and the window it was made for.
struct OffscreenBuffer {
    DcHandle memoryDc;   // 0: the buffer does not exist
    GdiHandle bitmap;    // compatible bitmap selected into memoryDc
    WindowHandle window; // the window whose draw area sizes the buffer
};

extern OffscreenBuffer gMainViewBuffer;       // the main view picture while the target is 1 or 4
extern OffscreenBuffer gZoomSnapshotBuffer;   // copy of the last finished main view picture
extern OffscreenBuffer gTipUnderlay;          // pixels under a hover label (251 x 251)
extern OffscreenBuffer gSecondUnderlayBuffer; // a second save/restore pair (301 x 301)
extern WindowHandle gUnderlayWindow;          // the window the last underlay was saved from
extern int32_t gSnapshotOriginPixel[2];       // window pixel of the model origin at the snapshot
extern double gSnapshotZoomScale;             // gZoomScale2d at the snapshot
extern uint8_t gSecondUnderlayReady;          // gSecondUnderlayBuffer has been made (once per run)
extern uint8_t gViewButtonStripOn;            // the view button strip is drawn into the main view picture
extern PlatRect gViewButtonStripRect;         // where the strip lies in the main view buffer; left -1000 until placed

const int16_t kViewButtonStripBitmap = 129; // the strip picture, 144 x 32 pixels

// Life and port.
bool createOffscreenBuffer(OffscreenBuffer* buffer, WindowHandle window, PlatRect rect);
bool prepareOffscreenBuffer(OffscreenBuffer* buffer, const PlatRect* area, bool clear);
void fitBufferToArea(OffscreenBuffer* buffer, const PlatRect* area);
DcHandle prepareBufferPort(OffscreenBuffer* buffer, const PlatRect* area);
void setPortToBuffer(OffscreenBuffer buffer);
void getCurrentPort(OffscreenBuffer* record);
bool isBufferCreated(OffscreenBuffer buffer);
GdiHandle getBufferBitmap(OffscreenBuffer buffer);
PlatRect getBufferBounds(OffscreenBuffer buffer);
void freeOffscreenBuffer(OffscreenBuffer* buffer);
void freeOffscreenBufferUnlessPrinting(OffscreenBuffer* buffer);
// Forgets the memory context (without deleting it) and deletes the bitmap: used after
// freeOffscreenBufferUnlessPrinting so that a buffer closed while printing is forgotten.
void dropOffscreenBitmap(OffscreenBuffer* buffer);
void freeZoomSnapshot();

// Copies to windows.
void presentMainViewBuffer();
void presentBufferToMainView(OffscreenBuffer buffer);
void presentBufferToWindow(OffscreenBuffer buffer, WindowHandle window);
void presentBufferRect(OffscreenBuffer buffer, WindowHandle window, PlatRect rect);
// The same combining by OR.
void presentBufferRectOr(OffscreenBuffer buffer, WindowHandle window, PlatRect rect);
// Copies from the source point of the buffer to (left, top) of the rectangle, with its extent.
void presentBufferPart(OffscreenBuffer buffer, WindowHandle window, const int32_t source[2], PlatRect rect);
// An OpenGL face picture is drawn again; otherwise, drawing offscreen, the main view
// buffer is shown.
void refreshMainViewFromBuffer();
// The hover marker of the edit mode drawn again, unless printing or inside an OpenGL frame.
void redrawCursorMarkerUnlessPrinting();
// The end of a picture drawn with the temporary redirection target 4: nothing to copy.
void noOpBufferCall();
void copyMainViewToBuffer(OffscreenBuffer buffer);
void copyBufferToPort(OffscreenBuffer source, OffscreenBuffer destination);

// The snapshot of the main view picture and its stretched preview while zooming.
bool snapshotMainViewBuffer(bool renew);
void drawZoomPreview();

// Underlays under hover labels.
void saveWindowUnderlay(WindowHandle window, PlatRect rect);
void restoreWindowUnderlay(WindowHandle window, PlatRect rect);
// The second pair (301 x 301), made once on the main view by ensureSecondUnderlay; the
// restore does nothing before it exists or for another window than the one saved from.
void ensureSecondUnderlay();
void saveSecondUnderlay(WindowHandle window, PlatRect rect);
void restoreSecondUnderlay(WindowHandle window, PlatRect rect);

// Over the main view picture: the view button strip (into the buffer, while
// gViewButtonStripOn), the view-direction hint of the greenhouse edition (after each
// presentation) and the contour scale (after a zoom preview). The last two belong to their
// editions' and result views' services and do nothing while those are not there.
void drawViewButtonStrip();
void drawViewDirectionHint();
void drawContourScaleIfShown(int16_t flag);
