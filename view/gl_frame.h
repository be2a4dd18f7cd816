// The OpenGL frame of the main view: the bracket every OpenGL picture is drawn in (clear,
// model moved to view-centred coordinates, matrices that reproduce the view state, then a
// buffer swap or a read-back into the main view buffer), the model-view and projection
// matrices, and the screen positions recomputed from them. Called by the OpenGL pictures,
// the shaded picture drivers and the view reset.
#pragma once

#include <cstdint>

#include "shell/offscreen_buffers.h"

// Display-list ids of the OpenGL renderer (each compiled after deleting the old list).
const uint32_t kGlListContourFaces = 2;      // contour face pass of the current or kept faces
const uint32_t kGlListRenderFaces = 3;       // the render faces as lit triangles
const uint32_t kGlListGreenhouseShadows = 11; // shadows of the static greenhouse scene
const uint32_t kGlListGround = 12;           // ground plane and ground box
const uint32_t kGlListCover = 14;            // translucent cover surfaces
const uint32_t kGlListSunshineScene = 16;    // the sunshine viewer's own scene

// How endGlFrame finishes the picture.
const int16_t kGlFrameSwap = 0;           // swap the window's buffers
const int16_t kGlFrameToBuffer = 1;       // read back into the main view buffer
const int16_t kGlFrameToBufferShown = 2;  // read back into the buffer and present it

extern double gGlFieldOfView;      // vertical field of view given to gluPerspective, degrees
extern double gGlNear;             // near plane distance of the perspective projection
extern double gGlFar;              // far plane distance
extern double gGlEyeOffset;        // depth translation of the model-view in perspective and camera view
extern double gGlViewBoundsMin[3]; // box of the model in view space (pixels), smallest corner
extern double gGlViewBoundsMax[3]; // largest corner
extern uint8_t* gGlShadowMask;     // one byte per drawing pixel from the bottom row; non-zero: shadowed; null: none
extern int32_t gLastBitmapPixelCount; // pixels of the last bitmap written by the read-back

// Opens a frame: clears the colour buffer (and the depth buffer when asked), paints the
// white backdrop when asked, moves the model to view-centred coordinates, loads the
// matrices and sets gOpenGlView. Nothing (false) while OpenGL is off or a frame is open.
bool beginGlFrame(bool clearDepth, bool whiteBackdrop);
// Closes the frame by mode (kGlFrame*; any other mode only closes it), frees `image` (a
// read-back image made by readGlBackBufferPixels, or null to read the back buffer now)
// and the shadow mask, moves the model back and refreshes the screen positions. Nothing
// (false) while OpenGL is off or no frame is open.
bool endGlFrame(float* image, int16_t mode);

// A new image of the back buffer: red, green, blue floats per pixel, rows from the bottom,
// gViewPixelWidth pixels a row; room for one spare row and column. Freed with freeBlock.
float* readGlBackBufferPixels();
// The same with one depth float per pixel.
float* readGlBackBufferDepth();
// Writes the image into the buffer's bitmap upside down; only pure-white pixels take the
// OpenGL colour unless `force` is set; shadowed pixels are darkened to 0.7.
void copyGlPixelsToBuffer(OffscreenBuffer buffer, const float* image, bool force);
void compositeGlPixelsIntoBitmap(OffscreenBuffer buffer, const float* image, bool force);
// Sets the clear colour white and covers the drawing area with a white quad that writes
// no depth; lighting stays off afterwards.
void paintGlWhiteBackdrop();

// Moves every stored model coordinate by the view centre: subtracted with on, added back
// with off; nothing when the model is already in the asked form.
void centreModelCoordinates(bool on);
// Moves only the centre nodes of 8-node faces (own state, on at load).
void shiftQuad8CentreNodes(bool on);

// Builds and loads the model-view and projection from the view state and reads the
// viewport back. Nothing unless the context is wanted and ready.
void setGlViewMatrices();
// gGlModelView from the drawing matrix and the pan offset.
void buildGlModelView();
// The view-space box of the model and the near, far and eye offset of the perspective.
void computeGlDepthRange();
// Widens the box by the view-space image of a model point.
void extendViewBounds(const double point[3], double boundsMin[3], double boundsMax[3]);
// Loads the perspective or orthographic projection and reads it back into gGlProjection;
// the projection mode is left current.
void setGlProjection();
// A projection in window pixels (0..width, 0..height, depth -1000..1000) for overlays.
void setGlPixelOrtho();

// Screen positions of the surface mesh and curve nodes (and of the render face corners of
// contour pictures) from the OpenGL matrices.
void updateScreenPositionsFromGl();
// True when render faces exist and the picture kind is 4, 7 or 8.
bool pictureNeedsFaceBounds();
// Window x, y (down from the top) and depth of a model point through the OpenGL matrices.
void projectPointThroughGl(const double point[3], double out[3]);
// Keeps the matrices and the drawing size for the next call; always false (every redraw draws).
bool saveGlFrameMatrices();

// Model-view from the view angles and the 2-D zoom (or the camera eye), no caller in the flow.
void loadGlAngleModelView();
// Moves the eye 100 pixels nearer (true) or farther and reloads the matrices.
void moveGlEyeDepth(bool nearer);
// Writes the current model-view matrix into the log file.
void logGlModelViewMatrix();
// Writes a titled 4 x 4 column-major matrix into the log file, row by row.
void writeMatrixToLog(const char* title, const double matrix[16]);
