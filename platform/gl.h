// OpenGL 1.1 rendering for windows and controls, drawn in software (OSMesa): pixel
// formats, one drawing target per GL window or control, rendering contexts, making a
// context current, swapping the picture into the window's surface image and reading
// pixels back. Called by the window system (targets, swaps) and by the view's OpenGL
// renderer; drawing itself is plain GL and GLU, called directly while a context is current.
//
// How a window uses it: when its pixel format is set, it makes a target of its client
// size (platCreateGlTarget) and keeps the handle; on a client size change it resizes the
// target; swapping its buffers is platSwapGlBuffers with the target, the surface image
// it paints into (a child's top-level image) and its client rectangle in that image;
// when it is destroyed it frees the target. Contexts are made for a window's target and
// made current on it by the program. One thread (the user-interface thread) uses GL.
#pragma once

#include "platform/types.h"

// ---- Pixel formats ----------------------------------------------------------------
// A description of a pixel format, as asked for by the program and as answered by the
// layer. The flag values are those the program's descriptors use.
const uint32_t kPfdDoubleBuffer = 0x00000001;         // front and back colour buffers
const uint32_t kPfdDrawToWindow = 0x00000004;         // can draw into a window
const uint32_t kPfdSupportOpenGl = 0x00000020;        // OpenGL can draw with it
const uint32_t kPfdDepthDontCare = 0x20000000;        // request: any depth buffer will do
const uint32_t kPfdDoubleBufferDontCare = 0x40000000; // request: single or double alike

const uint8_t kPfdTypeRgba = 0;        // pixels are red, green, blue and alpha values
const uint8_t kPfdTypeColourIndex = 1; // pixels are palette indices (never offered)
const uint8_t kPfdMainPlane = 0;       // layer type of an ordinary drawing plane

struct PlatPixelFormat {
    uint32_t flags;       // kPfd* bits
    uint8_t pixelType;    // kPfdTypeRgba or kPfdTypeColourIndex
    uint8_t colourBits;   // colour bits per pixel, alpha included
    uint8_t redBits;      // bits of red
    uint8_t greenBits;    // bits of green
    uint8_t blueBits;     // bits of blue
    uint8_t alphaBits;    // bits of alpha
    uint8_t depthBits;    // bits of the depth buffer, 0 for none
    uint8_t stencilBits;  // bits of the stencil buffer, 0 for none
    uint8_t layerType;    // kPfdMainPlane
};

// Number of pixel formats offered (the valid indices are 1 to that number); when `index`
// is valid and `out` is given, fills it with that format. Returns 0 for an invalid index.
int platDescribeGlPixelFormat(int index, PlatPixelFormat* out);

// Index of the offered format that best fits `wanted`: it must draw to a window with
// OpenGL in RGBA; double buffering follows the request unless it does not care; among
// those, the one whose depth and stencil bits first reach the request, with the least
// excess. Returns 0 when nothing fits (a colour-index request, or a null pointer).
int platChooseGlPixelFormat(const PlatPixelFormat* wanted);

// ---- Drawing targets --------------------------------------------------------------
// A target is the drawing surface of one GL window or control: its size and pixel
// format. The colour, depth and stencil buffers live with the context that draws on it.
const int32_t kGlTargetMaxSide = 16384;  // largest width or height of a target

// Makes a target of `width` x `height` pixels with a pixel format from the list above.
// A zero size is allowed (a minimised window); negative sizes and sizes beyond
// kGlTargetMaxSide fail. Returns 0 on failure.
GlTargetHandle platCreateGlTarget(int pixelFormat, int32_t width, int32_t height);

// Gives the target a new size (the window's client area changed). The buffers of the
// context drawing on it are remade at the new size, so their content is lost, and the
// picture shown by the last swap is dropped. Returns false (size unchanged) for an invalid
// handle or a size that platCreateGlTarget would refuse.
bool platResizeGlTarget(GlTargetHandle target, int32_t width, int32_t height);

// Frees a target. A context current on it is released first; contexts that drew on it
// stay valid and can be made current on another target. False for an invalid handle.
bool platDestroyGlTarget(GlTargetHandle target);

bool platIsGlTarget(GlTargetHandle target);
// Size of the target; false (outputs untouched) for an invalid handle.
bool platGetGlTargetSize(GlTargetHandle target, int32_t* width, int32_t* height);
// Pixel format index of the target, 0 for an invalid handle.
int platGetGlTargetPixelFormat(GlTargetHandle target);

// ---- Contexts ---------------------------------------------------------------------
// Makes a rendering context for drawing on targets of `target`'s pixel format, with its
// own buffers sized to that target. Contexts share nothing (no display lists, no
// textures). The context is not made current. Returns 0 when it cannot be made.
GlContextHandle platCreateGlContext(GlTargetHandle target);

// Makes `context` current on `target` (their pixel formats must agree); all GL and GLU
// calls then draw into that target's back buffer. The first time a context is made
// current, its viewport and scissor box are set to the target's size. A null context
// (0) releases the current context (the target is then ignored) and returns true.
// Returns false, leaving the current binding as it was, for an invalid handle or a
// pixel format mismatch.
bool platMakeGlCurrent(GlTargetHandle target, GlContextHandle context);

// Deletes a context, releasing it first when it is current. False for an invalid handle.
bool platDeleteGlContext(GlContextHandle context);

bool platIsGlContext(GlContextHandle context);
GlContextHandle platGetCurrentGlContext(); // 0 when none
GlTargetHandle platGetCurrentGlTarget();   // 0 when none

// ---- Swapping and reading back ----------------------------------------------------
// Finishes the drawing on `target`, copies its back buffer into its front buffer, and,
// when `surface` is given, copies the picture into that image with the target's top
// left pixel at the top left of `clientRect` (clipped to the rectangle and the image;
// pixels 0x00RRGGBB, rows top to bottom). The back buffer keeps its content. Works
// whether or not the target's context is current (the current binding is kept).
// Returns false when the handle is invalid or no context has drawn on the target.
bool platSwapGlBuffers(GlTargetHandle target, PlatImage* surface, const PlatRect* clientRect);

// Chooses the colour buffer that glReadPixels and glCopyPixels read in the current
// context: GL_BACK or GL_BACK_LEFT for the picture being drawn, GL_FRONT, GL_FRONT_LEFT or
// GL_LEFT for the picture shown by the last swap. Use this in place of glReadBuffer,
// which the layer's buffers do not accept. False (nothing changed) without a current
// context or for another mode.
bool platGlReadBuffer(uint32_t mode);

// The buffer chosen by platGlReadBuffer in the current context (GL_BACK at first), 0
// without a current context.
uint32_t platGetGlReadBuffer();

// glReadPixels from the buffer chosen by platGlReadBuffer (or the depth or stencil
// buffer for those formats), with rows from the bottom up as GL gives them. Returns false
// without a current context, for a negative size or a null `data` with a non-empty size,
// or when GL refuses the format, the type or the pack state.
bool platGlReadPixels(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t format,
                      uint32_t type, void* data);
