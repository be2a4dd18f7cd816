// State of the main view's OpenGL context and frame that the projections and the drawing
// brackets read: whether the context is wanted and ready, whether a frame is being drawn,
// and the matrices and viewport of the last matrix set-up.
#pragma once

#include <cstdint>

extern uint8_t gGlContextWanted; // create the OpenGL context with the main view window (1 at load)
extern uint8_t gGlContextReady;  // the context exists; the matrix set-up does nothing while clear
extern uint8_t gOpenGlView;      // set from the start to the end of an OpenGL frame
extern double gGlModelView[16];  // model-view matrix, column-major (row i, column j at 4j + i)
extern double gGlProjection[16]; // projection matrix read back after the last projection set-up
extern int32_t gGlViewport[4];   // viewport x, y, width, height read back after the last set-up
extern int32_t gViewPixelWidth;  // width of the main view's drawing area in pixels
extern int32_t gViewPixelHeight; // height of the main view's drawing area in pixels

// True when OpenGL is used and its context is ready and a perspective or camera view is
// on: the OpenGL matrices then decide the pixel of a model point.
bool isGlProjectionRoad();
