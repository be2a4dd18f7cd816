// The edit mode codes of the model view and the one current mode. The machine that switches
// modes lives with the interaction code (interaction/edit_mode.h); the codes are here because
// every folder, the model code included, asks which mode runs. The palette modes equal the
// numbers of their tool buttons.
#pragma once

#include <cstdint>

typedef int16_t EditModeCode; // an edit mode code

const EditModeCode kEditModeNone = 0;                // no edit mode
const EditModeCode kEditModeDrawLine = 1;            // Line drawing
const EditModeCode kEditModeDrawCircle = 2;          // Circle drawing (arcs and circles)
const EditModeCode kEditModeDrawEllipse = 3;         // Ellipse drawing
const EditModeCode kEditModeDrawCurve = 4;           // Curve drawing (splines and polylines)
const EditModeCode kEditModeDrawRectangle = 5;       // Rectangle drawing
const EditModeCode kEditModeDrawSurface = 6;         // "Surface" primitive drawing
const EditModeCode kEditModeDrawSphere = 7;          // "Sphere" primitive drawing
const EditModeCode kEditModeDrawCylinder = 8;        // "Cylinder" primitive drawing
const EditModeCode kEditModeDrawTorus = 9;           // "Torus" primitive drawing
const EditModeCode kEditModeSelectNode = 10;         // node selection
const EditModeCode kEditModeSelectCurve = 11;        // curve selection
const EditModeCode kEditModeSelectSurface = 12;      // surface primitive selection
const EditModeCode kEditModeRegionBoundary = 13;     // region-boundary selection
const EditModeCode kEditModeSelectSurfaceMesh = 14;  // surface mesh selection
const EditModeCode kEditModeSelectVolumeMesh = 15;   // volume mesh selection
const EditModeCode kEditModeSelectLineElement = 16;  // line element selection
const EditModeCode kEditModeSelectSurfaceElement = 17; // surface element selection
const EditModeCode kEditModeSelectVolumeElement = 18;  // volume element selection
const EditModeCode kEditModeReshapeCurve = 19;       // curve reshaping
const EditModeCode kEditModeReshapeSurface = 20;     // surface reshaping
const EditModeCode kEditModeMarkContour = 21;        // "Mark contour", and the generic mode of mouse-driven commands
const EditModeCode kEditModeMoveMesh = 22;           // mesh move by its handle
const EditModeCode kEditModeRotateMesh = 23;         // mesh rotation by its handle
const EditModeCode kEditModeResizeMesh = 24;         // mesh resizing by its handle
const EditModeCode kEditModeParallelPlanes = 25;     // parallel section planes
const EditModeCode kEditModeOrthogonalPlanes = 26;   // orthogonal section planes
const EditModeCode kEditModeClippingPlane = 27;      // clipping plane
const EditModeCode kEditModeMoveGridPlane = 28;      // grid plane move
const EditModeCode kEditModeResizeGridPlane = 29;    // grid plane resizing
const EditModeCode kEditModeClipBox = 38;            // clip box (drag or face probe)
const EditModeCode kEditModeZoomWindow = 39;         // zoom window
const EditModeCode kEditModeGreenhouseSelect = 80;   // greenhouse object selection
const EditModeCode kEditModeGreenhousePosition = 81; // greenhouse position editing
const EditModeCode kEditModeGreenhouseSection = 82;  // greenhouse section editing
const EditModeCode kEditModeGreenhouseClamp = 83;    // greenhouse clamp editing
const EditModeCode kEditModeBaseCurvePick = 91;      // base-curve selection of a line constraint
const EditModeCode kEditModeSectionSketch = 99;      // section sketch
const EditModeCode kEditModeConstructPlaneDraw = -51; // drawing on a construction plane (construct-plane points)

// The curve drawing, primitive drawing and element selection modes as ranges.
inline bool isCurveDrawMode(int16_t code) { return code >= kEditModeDrawLine && code <= kEditModeDrawRectangle; }
inline bool isPrimitiveDrawMode(int16_t code) { return code >= kEditModeDrawSurface && code <= kEditModeDrawTorus; }
inline bool isElementSelectMode(int16_t code) { return code >= kEditModeSelectLineElement && code <= kEditModeSelectVolumeElement; }

const int16_t kSelectionStateCurves = 1; // gSelectionState: curves are being selected

// The words of the mode machine that every folder reads (defined with the interaction globals).
extern EditModeCode gEditMode;  // the current edit mode; kEditModeNone when none
extern int16_t gSavedEditMode;  // edit mode to return to after the view tools (modes 38, 39)
extern int16_t gSelectionState; // kSelectionState* code of what is being selected
