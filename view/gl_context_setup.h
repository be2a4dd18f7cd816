// The main view's OpenGL context: its pixel format, its creation with the model view
// window, the fixed initial state every OpenGL picture starts from (smooth shading, depth
// test, three directional lights, two-sided lighting, colour material), the viewport kept
// to the window size, the matrices reset with the view, the ground images of the greenhouse
// edition, and its release when the window closes. Called by the model view's window
// procedure and the view reset.
#pragma once

#include <cstdint>

#include "platform/types.h"

extern GlContextHandle gGlContext;  // the main view's rendering context; 0 while none
extern DcHandle gMainViewGlDc;      // the model view's device context of the context calls, never released while the view lives
extern float gLight0Direction[4];   // light 0 (x, y, z, 0), directional
extern float gLight1Direction[4];   // light 1
extern float gLight2Direction[4];   // light 2 (made, not enabled)
extern double gSunDirection[3];     // double copy of light 0's direction for the sunshine code
extern int32_t gGlStencilBits;      // stencil bits the context really has; 0: no stencil buffer
extern int32_t gGlStencilMask;      // 2^gGlStencilBits - 1
extern double gGlAspect;            // drawing width / height
extern double gGlViewAngle;         // perspective viewing angle in degrees (54 after a reset)

const int kGroundImageCount = 8;    // ground images of the greenhouse edition
extern float* gGroundImages[kGroundImageCount];        // red, green, blue, alpha floats per pixel, rows in the bitmap's order
extern uint16_t gGroundImageSizes[kGroundImageCount][2]; // width and height of each image
extern uint8_t gGroundImagesLoaded; // set once the ground images are loaded

// Chooses and sets the pixel format of the window of the context (window drawing, double
// buffer, RGBA, 32 colour bits, 24 depth bits, 1 stencil bit). Results are not examined.
void setGlPixelFormat(DcHandle dc);
// The initial OpenGL state of the current context.
void initGlState();
// WM_CREATE of the model view: when the context is wanted, marks it ready, takes the
// window's context, sets the pixel format, makes the rendering context current and sets
// the initial state.
void createMainViewGlContext(WindowHandle window);
// WM_CLOSE of the model view: releases and deletes the rendering context when it is wanted.
void releaseMainViewGlContext();
// The drawing size is the window size less 17 pixels each way; sets the viewport and aspect.
void setGlViewportFromWindow(PlatRect rect);
// The view reset: identity matrices, the model back in stored coordinates, 54 degrees of
// viewing angle. Nothing while the context is not wanted.
void resetGlViewMatrices();
// Loads the eight ground images once (nothing when they are loaded).
void loadGroundImageBitmaps();
// A new image of the bitmap resource as red, green, blue, alpha floats (alpha as given),
// with its width and height; null (sizes 0) when the resource is unknown. Lives for the run.
float* loadBitmapAsRgbaFloats(int32_t id, uint16_t* width, uint16_t* height, float alpha);
