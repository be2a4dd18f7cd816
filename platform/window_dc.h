// Drawing on windows: device contexts on a window's part of its top-level surface
// (client or whole window), the window a context belongs to, PNG pictures of windows,
// and OpenGL bound to windows through their contexts (pixel format, contexts, swapping
// into the surface). Called by the shell's drawing port, the controls, the dialogs and
// the view's OpenGL renderer.
#pragma once

#include "platform/gl.h"
#include "platform/types.h"

// ---- Window device contexts ----
// A context on the window's client area: device (0, 0) is the client's top left; drawing
// is limited to the part of the window inside its ancestors, without its visible children
// when it clips children and without the higher siblings of itself (or of an ancestor)
// that clip siblings. A hidden window (or one under a hidden or minimised ancestor) draws
// nothing; its pixels can still be read. Windows of an own-DC class get their one
// persistent context (objects, modes and clip kept between calls); other windows get a
// fresh default context each call. kNoWindow gives a context of the display (released
// with kNoWindow). 0 for an invalid window.
DcHandle platGetDc(WindowHandle window);
// The same on the whole window rectangle (non-client area included).
DcHandle platGetWindowDc(WindowHandle window);
// Gives a context back: a fresh context is deleted, an own context kept. Tells the
// back-end the surface changed. Returns 1, or 0 when `dc` is not a context of `window`.
int platReleaseDc(WindowHandle window, DcHandle dc);
// The window a window context draws on; kNoWindow for other contexts.
WindowHandle platWindowFromDc(DcHandle dc);

// ---- Pictures of windows ----
// Writes a PNG of the window's client area, or with `wholeSurface` of its top-level's
// whole surface (frame included). Returns 1, or 0 for an invalid window, an empty area
// or a file that cannot be written.
int platWriteWindowPng(WindowHandle window, const char* path, int wholeSurface);
// Copies the window's client pixels (0x00RRGGBB) into `out` (allocated here; the caller
// frees it with platFreeImage). Returns 1, or 0 when there is nothing to copy.
int platCopyWindowPixels(WindowHandle window, PlatImage* out);

// ---- OpenGL on windows ----
// Sets the pixel format of the window of a window context (once per window: a second
// different format fails, the same one succeeds) and makes the window's GL target of
// its client size. Returns 1, or 0 for a bad context or format.
int platSetPixelFormat(DcHandle dc, int pixelFormat);
// Pixel format of the context's window, 0 when none was set.
int platGetPixelFormat(DcHandle dc);
// A rendering context for the context's window (its pixel format must be set); 0 on failure.
GlContextHandle platCreateWindowGlContext(DcHandle dc);
// Makes `context` current on the context's window (dc 0 or context 0 releases the
// current context). Returns 1, or 0 on failure.
int platMakeWindowGlCurrent(DcHandle dc, GlContextHandle context);
// Copies the window's GL picture into its client rectangle of the surface and tells the
// back-end. Returns 1, or 0 when the window has no GL target or nothing was drawn.
int platSwapWindowBuffers(DcHandle dc);
// The GL target of a window, 0 when its pixel format is not set.
GlTargetHandle platGetWindowGlTarget(WindowHandle window);
