// ============================== Post globals ==============================
// The words of the post folder that are nothing but storage: the result element kind, the
// contour options, the plane and pierce-line values of the coordinate panel, the display
// options of the modifier keys and the handle of the "Safety Factor" window. Owner: each
// section names the code that changes its words; the declarations are in
// post/result_views.h, post/input_panels.h and the headers named there. Lifetime: the run.
#include "post/contour_options.h"
#include "post/input_panels.h"
#include "post/result_element_kind.h"
#include "post/result_views.h"

// ==== Result element kind (the result views and the model reader) =========================

int16_t gResultElementKind = kResultElementsSolid; // solid elements until a view chooses shells
uint8_t gCoupledResults = 0;                       // not a coupled solve

// ==== Contour options of shells and plates (the contour option dialog, the catalogue) ====

uint8_t gMembraneStressAsForce = 0;   // membrane stresses shown as forces
uint8_t gBendingMomentAsStress = 0;   // bending moments shown as stresses
uint8_t gBendingStressConversion = 0; // convert the loaded moments
uint8_t gMembraneForceConversion = 0; // convert the loaded membrane stresses

// ==== Contour cursor (the contour picture's hover) =========================================

int16_t gContourUnderCursor = -1; // none

// ==== Plane, contour-level and pierce-line values (the coordinate panel) ===================

uint8_t gParallelPlanesAlongAxis = 1;          // along x at start-up
int16_t gParallelPlaneAxis = 0;                // x
double gParallelPlanePosition = 0.0;           // at the origin
double gParallelPlaneRadius = 0.0;             // none
double gPierceLineRatios[2] = {0.5, 0.5};      // the middle of the box
uint8_t gSlicePlaneSet = 0;                    // no slice plane until one is set
double gSlicePlanePosition = 0.0;              // at the origin
uint8_t gCrossPointInCoordinates = 1;          // coordinates at start-up
double gCrossPoint[3] = {0.0, 0.0, 0.0};       // the origin
double gCrossPointRatios[3] = {0.5, 0.5, 0.5}; // the middle of the box
double gContourLevelValue = 0.0;               // no level marked

// ==== Modifier-key display options (the Shift and Ctrl toggles) ============================

uint8_t gShowDiagramValues = 0;                // no value labels at start-up
uint8_t gSectionDisplayOptions[3] = {0, 0, 0}; // all off at start-up

// ==== Tool windows (the opener sets the handle, its clean-up clears it) ===================

WindowHandle gSlopeStabilityWindow = kNoWindow; // closed until the slope stability view opens it
