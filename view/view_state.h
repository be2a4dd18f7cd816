// The view state of the main model view and its auxiliary and aerial slots, with the
// rotation-matrix helpers, the drawing-matrix builders, the reset to the default view and
// the saved view of the educational windows. Read by every projection, drawing routine,
// pick and view command.
#pragma once

#include <cstdint>

#include "core/defaults.h" // gViewAngles and gPanOffsetSlot, allocated with the model workspace

// ---- Main view ------------------------------------------------------------------------

extern double gViewRotation[3][3];    // orthonormal rotation built from the view angles (rows model axes)
extern double gViewDrawMatrix[3][3];  // rotation times gZoomScale2d, second column negated (pixels per model unit)
extern double gViewCentre[3];         // rotation centre, subtracted from every point before the matrix
extern double gZoomFactor;            // user zoom factor
extern double gLastZoomFactor;        // zoom factor at the last scale update
extern double gZoomBaseScale;         // pixels per model unit at zoom factor 1 (grid pitch / grid scale)
extern double gZoomScale2d;           // main view scale: gZoomFactor x gZoomBaseScale
extern int16_t gWindowOrigin[2];      // further pixel offset after the pan offset; 0 for the main view
extern uint8_t gPerspectiveOn;        // the Perspective option of the Graphic menu
extern double gPerspectiveFactor;     // perspective strength per pixel of depth: w = 1 - depth x factor
extern uint8_t gCameraViewOn;         // the camera view is on
extern uint8_t gModelShiftedToCentre; // stored coordinates are held relative to gViewCentre (OpenGL drawing)
extern double gPrinterScale;          // printer pixels per screen pixel while printing
extern int16_t gWindowCentre[2];      // centre pixel of the main view's drawing area
extern int32_t gDrawnExtent[4];       // min x, min y, max x, max y of every main-view projection since the reset

// ---- Auxiliary slot (educational 3-D windows) --------------------------------------------

extern double gAuxRotation[3][3];   // rotation of the auxiliary slot
extern double gAuxDrawMatrix[3][3]; // gAuxRotation x gZoomScale3d, second column negated (x printer scale when printing)
extern double gAuxViewCentre[3];    // centre of the auxiliary slot
extern double gAuxPanOffset[2];     // pixel offset of the auxiliary slot
extern double gZoomScale3d;         // pixels per model unit of the auxiliary slot
extern int32_t gAuxDrawnExtent[4];  // extent box of the auxiliary projections

// ---- Aerial slot (aerial overview and clip box) -----------------------------------------

extern double gAerialDrawMatrix[3][3]; // gViewRotation x gAerialScale, second column negated
extern double gAerialScale;            // pixels per model unit of the aerial view
extern double gAerialViewCentre[3];    // centre of the aerial slot
extern double gAerialPanOffset[2];     // pixel offset of the aerial slot

// ---- Saved view and the input points of the coordinate panel -----------------------------

extern double gSavedViewAngles[3]; // view angles saved when an educational window opens
extern double gSavedZoomFactor;    // zoom factor saved with them
extern double gInputPoint[3];      // the input point shown by the coordinate panel
extern double gInputDelta[3];      // the input increment shown by the coordinate panel
extern double gInputPlanePoint[3]; // the input point in the construction plane's frame

// ---- Conversions -------------------------------------------------------------------------

const double kViewDegreesToRadians = 0.01745329;  // the view's stored factor (not pi/180 in full)
const double kViewRadiansToDegrees = 57.29577951; // the view's stored factor back

// Truncates toward zero into 32 bits (10.9 gives 10, -0.7 gives 0).
int32_t truncatePixel(double value);

// ---- Rotation helpers (3x3 matrices as [row][column]) -------------------------------------

// Rotation by angle (radians) about model axis 0, 1 or 2; any other axis leaves out unchanged.
void axisRotationMatrix(double angle, int axis, double out[3][3]);
// out = (Rx x Ry) x Rz of the three angles in degrees, all nine entries.
void anglesToRotationMatrix(const double angles[3], double out[3][3]);
// Finds the angles (degrees, [0, 360), rounded down to tenths) of the rotation m and
// rebuilds m from them so that matrix and angles agree exactly.
void rotationToViewAngles(double m[3][3], double angles[3]);
// Each angle becomes its value x 10 truncated into 16 bits, divided by 10.
void roundAnglesToTenthDegree(double angles[3]);
// b = a x b, limited to the model dimension.
void multiplyMatrix3ByMatrix(const double a[3][3], double b[3][3]);
// a = a x b, limited to the model dimension.
void multiplyMatrix3InPlace(const double b[3][3], double a[3][3]);
// a = b x a over all three rows and columns.
void premultiplyMatrix3(double a[3][3], const double b[3][3]);
// out = v dotted with the third row of m (the depth of a vector under a view matrix).
void dotWithMatrixRow3(const double m[3][3], const double v[3], double* out);
// out[c] = sum over model axes r of v_r x gViewRotation[r][c], for c below count.
void modelToViewAxes(const double v[3], double* out, int count);
// The same with gAuxRotation.
void modelToAuxViewAxes(const double v[3], double* out, int count);
// Replaces v by gViewRotation x v (model-dimension limited).
void rotateViewVectorToModel(double v[3]);

// ---- Drawing matrices ----------------------------------------------------------------------

void applyZoom2dToViewMatrix();        // gViewDrawMatrix from gViewRotation and gZoomScale2d
void applyZoom3dToViewMatrix();        // gAuxDrawMatrix from gAuxRotation and gZoomScale3d
void applyAerialScaleToMatrix();       // gAerialDrawMatrix from gViewRotation and gAerialScale
void recoverRotationFromDrawMatrix();  // gViewRotation back from gViewDrawMatrix
void recoverAuxRotation();             // gAuxRotation back from gAuxDrawMatrix
void recoverRotationFromAerialMatrix(); // gViewRotation back from gAerialDrawMatrix
void setDrawMatrixToProduct(const double a[3][3], const double b[3][3]);   // gViewDrawMatrix = b x a
void setAerialMatrixToProduct(const double a[3][3], const double b[3][3]); // gAerialDrawMatrix = b x a

// Copies of the model-dimension rows and columns out of and into the view matrices.
void saveDrawingMatrix(double out[3][3]);
void restoreDrawingMatrix(const double saved[3][3]);
void saveAerialMatrix(double out[3][3]);
void restoreAerialMatrix(const double saved[3][3]);
void restoreViewRotation(const double saved[3][3]);

// The main view's angles and zoom saved into the auxiliary slot for an educational window,
// and given back when it closes.
void saveViewSnapshot();
void restoreViewSnapshot();

// ---- View updates ---------------------------------------------------------------------------

// gZoomScale3d (educational view active) or gZoomScale2d = gZoomFactor x gZoomBaseScale.
void updateZoomScale();
// Moves the rotation centre to the middle of the model keeping its pixel still.
void keepCentreOnScreen();
// Divides the main scale by f about the view centre (the zoom factor is not changed).
void zoomAboutViewCentre(double f);
// The default view over the drawing grid: identity rotation, zoom 1, the grid area in the
// middle of the main view's drawing area.
void resetViewToDefault();
