// Whether the current picture is an OpenGL picture drawn from render faces (shaded,
// hidden-surface and contour pictures), which the selection highlights of the GDI path
// must not draw over; and the OpenGL road itself: its colours, state, frames, context
// set-up and edge colour mode. One of the headers other folders include.
#pragma once

#include <cstdint>

#include "core/view_codes.h"
#include "platform/types.h"
#include "shell/drawing_port.h"

extern uint8_t gUseOpenGl;   // the Use OpenGL option
extern int16_t gPictureKind; // kind of picture the main view shows

// True when OpenGL is on and the picture kind is 2, 3, 4, 6, 11, 16 or 17.
bool isGlShadedPicture();

// ---- Gl colours ---------------------------------------------------------------------------
// The OpenGL colour and line width of the current pen, set from the colour index the pen
// selectors store, so that a picture drawn through OpenGL takes the colours of the GDI path.

extern uint8_t gTransparencyOn;    // transparent shading: OpenGL alpha 0.6 instead of 1
extern float gCustomGlColour[3];   // colour of index 1000 (custom RGB), channels 0..1

// Sets the OpenGL colour of a colour index (10..55, 100, 1000, 10000 + property set);
// any other code leaves it unchanged; nothing outside an OpenGL frame. Returns true when
// a colour was set (also false outside a frame).
bool setGlColourFromCode(int16_t code);
// The OpenGL colour (channels 0..1) of a colour index; false for a code without one.
bool glColourOfCode(int16_t code, float rgb[3]);
// glLineWidth inside an OpenGL frame; nothing outside one.
void setGlLineWidth(int16_t width);

// ---- Gl state -----------------------------------------------------------------------------
// State of the main view's OpenGL context and frame that the projections and the drawing
// brackets read: whether the context is wanted and ready, whether a frame is being drawn,
// and the matrices and viewport of the last matrix set-up.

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

// ---- Gl frame -----------------------------------------------------------------------------
// The OpenGL frame of the main view: the bracket every OpenGL picture is drawn in (clear,
// model moved to view-centred coordinates, matrices that reproduce the view state, then a
// buffer swap or a read-back into the main view buffer), the model-view and projection
// matrices, and the screen positions recomputed from them. Called by the OpenGL pictures,
// the shaded picture drivers and the view reset.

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

// ---- Gl context setup ---------------------------------------------------------------------
// The main view's OpenGL context: its pixel format, its creation with the model view
// window, the fixed initial state every OpenGL picture starts from (smooth shading, depth
// test, three directional lights, two-sided lighting, colour material), the viewport kept
// to the window size, the matrices reset with the view, the ground images of the greenhouse
// edition, and its release when the window closes. Called by the model view's window
// procedure and the view reset.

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

// ---- Gl edge colour mode ------------------------------------------------------------------
// How the OpenGL pictures colour element edges: by property, in the highlight colour, or by
// the surface-mesh selection state. Written by the selection highlight; read by the OpenGL
// scene drawing.

extern int16_t gGlEdgeColourMode; // 1 property colours, 2 highlight colour, 3 by surface-mesh state
