// The view state of the main model view and its auxiliary and aerial slots, with the
// rotation-matrix helpers, the drawing-matrix builders, the reset to the default view and
// the saved view of the educational windows; zooming and panning, the model layers, the
// cursor and snap markers and the hover options. One of the headers other folders include.
// Read by every projection, drawing routine, pick and view command.
#pragma once

#include <cstdint>

#include "core/defaults.h" // gViewAngles and gPanOffsetSlot, allocated with the model workspace
#include "core/edit_modes.h"
#include "core/records.h"
#include "platform/types.h"
#include "shell/shell.h"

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
// The OpenGL matrices to the identity and the centre shift cleared; only when the OpenGL
// context is wanted.
void resetGlMatrices();
// The aerial view window is open and under the cursor.
bool isCursorOverAerialWindow();

// ---- Zoom pan -----------------------------------------------------------------------------
// Zooming and panning the main view: zoom steps, the mouse wheel, the zoom window mode (edit
// mode 39), the zoom dial's factor scale, fit to the model, move to centre and the
// right-button pan. They change only the zoom factor (with its scales) and the pan offset,
// then redraw. Called by the tool palette, the view's mouse handling and the frame's wheel.

const int kZoomFactorCount = 37;        // marks of the zoom dial's ruler
extern const double kZoomFactorTable[kZoomFactorCount];

extern uint8_t gZoomInProgress;   // 1 while a wheel step or a dial drag runs
extern uint8_t gZoomPaletteBuilt; // the palette set-up ran during the current continuous zoom
extern uint8_t gZoomDialBusy;     // re-entrancy guard of the dial drag

// The dial's slider position of a zoom factor and the factor of a position.
int16_t zoomFactorToSliderPos(double factor);
double sliderPosToZoomFactor(int16_t position);

// Copies the main view's picture for the quick redraws of a zoom, unless a copy exists.
void takeZoomSnapshot();
// One zoom step out (by 1/sqrt 2) or in (by sqrt 2).
void zoomOutByStep();
void zoomInByStep();
// One wheel step by the sign of delta: x 1.1 or / 1.1, the pan offset kept.
void zoomByMouseWheel(int16_t delta);
// Fit to window and move to centre (palette buttons 36 and 37).
void zoomToExtents();
void centreModelInView();
// Palette button 39: with Alt toggles the zoom window mode, else the dial drag.
void beginZoomWindowMode();
// The set-up, mouse step and end of the zoom window mode.
void setUpZoomWindowMode();
void applyZoomWindow();
void endZoomWindowMode();
// The zoom and pan for a zoom rectangle (result 1 zoom in, -1 out) of gRubberBandRect.
void zoomToRubberBand(int result);

// The redraw after a zoom, pan or rotation step.
void refreshViewAfterZoom(int16_t road, int16_t keepCentre);

// Smallest and largest window x and y of the projected model (nodes, key points and the grid
// box while grid planes are shown).
void projectedModelExtents(double min[2], double max[2]);
// Zooms so that the projected model fills 0.9 of the drawing area and centres it.
double fitViewToModel();
// The right-button pan of the main view; a press released without moving is a right click.
void dragPanRightButton();
// After the Perspective option changed: new matrices and a full redraw.
void applyPerspectiveSwitch();

// ---- Layers -------------------------------------------------------------------------------
// Model layers: the 30 layer records, the current layer and the layer switches. New
// curves, surface meshes and volume meshes take the current layer while layers are in
// force and the base layer otherwise. Read by the visibility tests and the layer tool.

const int kLayerLimit = 30; // layers a model may define

extern LayerRecord* gLayers[kLayerLimit]; // slot 0 the base layer; defined layers first, spare records after
extern int16_t gLayerCount;               // defined layers, 1 to 30
extern LayerRecord* gCurrentLayer;        // the current layer; starts as the base layer
extern uint8_t gGroupsOn;                 // "Model Layer": layers are in force
extern uint8_t gHideOffGroups;            // "Hide Dimmed": dimmed layers are not drawn

// Allocates the 30 layer records (state 1) once at start-up and resets the layers.
void initLayers();

// One defined layer (the base layer), layers off, the base layer current; states kept.
void resetLayers();

// The layer a new object takes: the current layer while layers are in force, else the
// base layer.
LayerRecord* layerForNewObject();

// ---- Cursor marker ------------------------------------------------------------------------
// The marks that follow the mouse over the model view: the snap markers of the drawing
// modes and the hover highlights of the object under the cursor in the selection modes.
// They are drawn in exclusive-or mode straight on the window (never into the view
// buffer), so drawing a mark again removes it; each kind keeps a record of what is on the
// window. Called by the hover picking, the drawing modes and the view drawing brackets.

// The packed point (-10000, -10000): no marker, no cursor.
const PackedPoint gNoCursorPoint = (uint64_t)(uint32_t)-10000 | ((uint64_t)(uint32_t)-10000 << 32);

extern PackedPoint gSnapMarkerPos;        // where the snap marker is drawn; gNoCursorPoint: none
extern PackedPoint gSecondSnapMarkerPos;  // where the second point marker is drawn; gNoCursorPoint: none
extern NodeRecord* gHoverNode;            // node marked under the cursor, or null
extern CurveRecord* gHoverCurve;          // curve chain marked, or null
extern ElementRecord* gHoverElement;      // element marked, or null
extern SurfaceMeshRecord* gHoverSurfaceMesh; // surface mesh marked, or null
extern VolumeMeshRecord* gHoverVolumeMesh;   // volume mesh marked, or null
extern const PlatRect* gHoverRect;        // hot rectangle of the greenhouse view framed, or null
extern uint8_t gHoverCurveDrawing;        // set while a curve's hover mark is drawn (element end symbols left out)

// Takes the mark of the current edit mode off the window and clears its record.
void redrawCursorMarker();
// Clears every record without drawing (the window picture was replaced).
void forgetCursorMarker();
// Moves the snap marker (a small green circle) to the point; an x below -999 removes it.
void moveSnapMarker(PackedPoint point);
// The same for the second point marker (circle and cross); nothing while the Auto
// Mesh(Primitive) tool window is closed.
void moveSecondSnapMarker(PackedPoint point);

// Each moves its mark to the object now under the cursor; null (or a selected object)
// only removes the mark on the window.
void hoverHighlightNode(NodeRecord* node);
void hoverHighlightCurve(CurveRecord* curve);
void hoverHighlightElement(ElementRecord* element);
void hoverHighlightSurfaceMesh(SurfaceMeshRecord* mesh);
void hoverHighlightVolumeMesh(VolumeMeshRecord* mesh);
void hoverHighlightRect(const PlatRect* rect);

// False while the assignment preview is on and the Load Condition or Boundary panel is the
// current tool panel; true otherwise.
bool isPlainHoverStyle();
// The pen of the hover marks: grey with the property set panel open, magenta one pixel in
// the preview style, otherwise purple three pixels.
void selectHoverPen();

// ---- Hover tip options --------------------------------------------------------------------
// The hover-information options: "&Show Object Tip" (the picked object's label at the
// cursor) and the item tips of the result windows. Read by the hover pick, the
// cursor-shape update and the menu states.

extern uint8_t gShowObjectTip;     // View > "&Show Object Tip" is on
extern uint8_t gResultWindowTipsOn; // the result windows show item tips under the cursor

// ---- Hover marking option -----------------------------------------------------------------
// The View menu option "&Mark Object Under Cursor": while it is set the hover pick of the
// model view highlights the object under the cursor and fills the open information panel.

extern uint8_t gMarkObjectUnderCursor; // the option is on

// ---- Drawing grid state -------------------------------------------------------------------
// Where the drawing grid lies and which of its planes are shown: the grid box with its
// origin, the working origin, the plane filter and the switches of the planes and the 3-D
// cursor. The view reads them for the extents, the zoom and the wireframe picture; the
// grid's own commands (geometry) and the palette's toggle buttons change them.

// Minimum, maximum and origin of the grid per axis.
struct GridRange {
    double minimum[3]; // lower corner of the grid box (model units)
    double maximum[3]; // upper corner of the grid box (model units)
    double origin[3];  // origin of the grid planes; normally inside [minimum, maximum]
};

extern GridRange gGridRange;       // the grid box and its origin
extern double* gGridOriginSlot;    // working grid origin (3 doubles) read and written by snapping and plane moves
extern int16_t gGridPlaneFilter;   // planes that may be drawn: 3 or 4 all, 0-2 only that plane index
extern int16_t gGridRangeDownward; // the grid reset lays the Y range below the origin
extern double gGridOffset[3];      // offset of the grid, cleared by the view reset

// The names the view code gives the same values.
extern double (&gGridMinimum)[3];       // gGridRange.minimum
extern double (&gGridMaximum)[3];       // gGridRange.maximum
extern double (&gGridPlanePosition)[3]; // gGridRange.origin: where the three planes lie
extern double (&gGridOrigin)[3];        // the working origin behind gGridOriginSlot
extern int16_t& gGridBelowXAxis;        // gGridRangeDownward
extern int16_t& gGridState;             // gGridPlaneFilter

extern uint8_t gGridShown;    // the grid planes are drawn
extern uint8_t gXyPlaneShown; // the XY plane (plane index 0, normal Z) is on; tool button 31
extern uint8_t gYzPlaneShown; // the YZ plane (plane index 1, normal X) is on; tool button 32
extern uint8_t gZxPlaneShown; // the ZX plane (plane index 2, normal Y) is on; tool button 33
extern uint8_t g3dCursorOn;   // the 3-D cursor is on; tool button 30
extern uint8_t gConstructionPlaneActive; // a construction plane other than the model frame is current

// The names the palette and view code give the same switches.
extern uint8_t& gThreeDCursorOn;  // g3dCursorOn
extern uint8_t& gGridPlanesShown; // gGridShown
extern uint8_t& gGridPlaneXOn;    // gYzPlaneShown: the plane across the x axis
extern uint8_t& gGridPlaneYOn;    // gZxPlaneShown: the plane across the y axis
extern uint8_t& gGridPlaneZOn;    // gXyPlaneShown: the plane across the z axis
