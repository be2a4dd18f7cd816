// Offscreen buffers: a memory context with a bitmap of a window's draw area, made the
// current drawing port while a picture is drawn and copied to the window afterwards; the
// main view buffer, the zoom snapshot and its stretched preview, and the underlays that
// save the pixels under hover labels. Called by the view drawing brackets, the zoom and pan
// handlers, the hover information and the result windows.
#pragma once

#include <cstdint>

#include "platform/types.h"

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

// Life and port.
bool createOffscreenBuffer(OffscreenBuffer* buffer, WindowHandle window, PlatRect rect);
bool prepareOffscreenBuffer(OffscreenBuffer* buffer, const PlatRect* area, bool clear);
void fitBufferToArea(OffscreenBuffer* buffer, const PlatRect* area);
DcHandle prepareBufferPort(OffscreenBuffer* buffer, const PlatRect* area);
void setPortToBuffer(OffscreenBuffer buffer);
void getCurrentPort(OffscreenBuffer* record);
bool isBufferCreated(OffscreenBuffer buffer);
PlatRect getBufferBounds(OffscreenBuffer buffer);
void freeOffscreenBuffer(OffscreenBuffer* buffer);
void freeOffscreenBufferUnlessPrinting(OffscreenBuffer* buffer);
void freeZoomSnapshot();

// Copies to windows.
void presentMainViewBuffer();
void presentBufferToMainView(OffscreenBuffer buffer);
void presentBufferToWindow(OffscreenBuffer buffer, WindowHandle window);
void presentBufferRect(OffscreenBuffer buffer, WindowHandle window, PlatRect rect);
void copyMainViewToBuffer(OffscreenBuffer buffer);
void copyBufferToPort(OffscreenBuffer source, OffscreenBuffer destination);

// The snapshot of the main view picture and its stretched preview while zooming.
bool snapshotMainViewBuffer(bool renew);
void drawZoomPreview();

// Underlays under hover labels.
void saveWindowUnderlay(WindowHandle window, PlatRect rect);
void restoreWindowUnderlay(WindowHandle window, PlatRect rect);
