// Program and model defaults: what holds before the user touches a model. Start-up runs
// allocModelWorkspace (model/), setStartupDefaults and clearModelState; every new or opened
// model runs resetModelSettings; closing a document runs freeModelContents (model/) and
// clearModelState.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "core/view_codes.h"

// ---- Model-wide settings ----------------------------------------------------------------

extern int16_t gModelDimension;      // coordinates used per point: 3 in every model the system makes, 2 only from old files

// The coordinates loops over points run to: 2 in a plane model, else 3.
inline int modelAxisCount()
{
    return gModelDimension == 2 ? 2 : 3;
}
extern int16_t gSubdivisionCount;    // sub-intervals between consecutive nodes of the edge sub-grids (4 new, 1 greenhouse, 0 old files)
extern double gAngleTolerance;       // parallel-face tolerance of section cutting (1 - cos), 10 degrees
extern int16_t gLastOperationCode;   // code of the last operation (for undo and the menus)
extern int16_t gCurrentModeId;       // command code of the running mesh command or mode
extern uint8_t gModelClippedByPlane; // the model is clipped by a plane
extern int16_t gDisplayScope;        // display scope of the views
extern uint8_t gRealsStoredAsDouble; // reals of the model file are doubles
extern uint8_t gWriteRealsAsDouble;  // the model writer writes reals as doubles
extern uint8_t gAutoSolveOn;         // Auto Solve is on
extern uint8_t gAutoSolveMenuOn;     // the menu twin of gAutoSolveOn
extern int16_t gDrawTarget;          // 0 window, 1 offscreen buffer, 3 printing, 4 redirected into the buffer
extern int16_t gLayerDrawPass;       // 2 all layers, 1 shown layers, -1 dimmed layers
extern int16_t gContourBandCount;    // colour bands of contour plots
extern double gStepLoadFactor;       // load factor of the current step
extern double gArrowHeadAngle;       // opening angle of arrow heads, degrees
extern int16_t gCurveDisplaySubdivision; // display points per spline span
extern uint8_t gDiagramSelectedMembersOnly; // frame diagrams only on selected members
extern ModelSnapshot* gUndoSnapshot; // the snapshot kept for Edit > Undo, or null
extern uint8_t gModelObjectsBorrowed; // the model's objects belong to another model (set by the model transfer code)

// ---- Workspace records ------------------------------------------------------------------

const int kDisplayPointCapacity = 2000;  // points of the display point buffer
const int kScratchElementPairCount = 40; // scratch solid and surface elements of the generators
const int kResultDirectoryCount = 7;     // column tables of the result directories

extern double (*gDisplayPointBuffer)[3];        // shared display polyline points (2000)
extern double* gDisplayWorkValues;              // first array of 2000 doubles beside the display buffer
extern double* gDisplayWorkValues2;             // second array of 2000 doubles
extern double* gDisplayTriple;                  // a triple of doubles of the curve tessellation
extern double* gDisplayTriple2;                 // a second triple
extern double* gViewAngles;                     // view angle triple of the view frame in force
extern double* gPanOffsetSlot;                  // pan offset of the view frame in force
extern double* gToolVectors[11];                // frames of the move, rotate and resize modes, planes, points
extern double* gToolPair;                       // the block of two values among the tool vectors
extern DivisionPoint* gClipBoxCorners[8];       // corners of the clipping box
extern MeshEdge* gClipBoxEdges[12];             // edges of the clipping box
extern ElementRecord* gScratchSolidElements[kScratchElementPairCount];   // generators' candidate 4-node solids
extern ElementRecord* gScratchSurfaceElements[kScratchElementPairCount]; // generators' candidate 3-node faces
extern ElementRecord* gScratchTriangle;         // a further 3-node surface element
extern ElementRecord* gScratchQuad;             // a 4-node surface element
extern NodeRecord* gScratchElementNodes[16];    // node-sized records of the candidate elements
extern RenderFace* gRenderFacePrototype;        // render-face prototype of the renderers
extern NodeRecord* gPrototypeNodes[3];          // its three node-sized corner records
extern DivisionPoint* gPrototypeDivisionPoints[3]; // its three division points
extern uint32_t gDoubleClickTime;               // system double-click time, milliseconds
extern uint32_t gStartupTickCount;              // tick count recorded at start-up, milliseconds
extern ColumnTable gStageResultTable;           // stored steps per stage, with nested step tables
extern ColumnTable gDynamicStepResultTable;     // time steps of a dynamic analysis
extern ColumnTable gStepResultTable;            // load steps
extern ColumnTable gAdaptiveStepResultTable;    // adaptive steps
extern ColumnTable gTransientStepResultTable;   // time steps of a transient analysis
extern ColumnTable gLoadCaseResultTable;        // load cases
extern ColumnTable gFileStepTable;              // working table of the model files and the document code

// ---- Stages and the analysis kind (core/core_globals.cpp, analysis_predicates.cpp) -------
// Stage and project set-up state that the model records and their constructors read:
// whether the model is multi-stage, how many stages it has, the coupled-analysis switch,
// the analysis type with its family and geometric kind, the anchors and the vertical axis
// of field analyses. Set by the project set-up, the stage commands and the model reader.

extern int16_t gMultiStageOn;      // non-zero in a multi-stage model (objects carry per-stage arrays)
extern int16_t gStageCount;        // number of stages: the length of every per-stage array
extern int16_t gCoupledAnalysis;   // non-zero in a coupled analysis (a second, parked property subject)
extern int16_t gAnalysisType;      // current analysis type code (element type codes 0-15, 21, 22; 51, 52 fluid)
extern int16_t gAnalysisFamily;    // analysis family of the current type
extern int16_t gGeometricKind;     // 0 plane family, 1 line elements, 2 shells, 3 volumes
extern int16_t gAnalysisDimension; // spatial dimension of the analysis (2 or 3)
extern int16_t gMaterialNonlinear; // material nonlinear analysis option
extern int16_t gGeometricNonlinear;// geometric nonlinear analysis option
extern int16_t gDynamicAnalysis;   // dynamic analysis option

const int16_t kAnalysisFamilyStructure = 0; // structural family
const int16_t kGeometricKindPlane = 0;      // plane models (also plate bending)
const int16_t kGeometricKindLine = 1;       // line-element models (trusses and frames)
const int16_t kGeometricKindShell = 2;      // shell models
const int16_t kGeometricKindVolume = 3;     // volume models

// Model-kind predicates of the structural family.
bool isDynamicStructural();        // structural family with dynamic analysis on
bool isMaterialNonlinearStatic();  // structural family, material nonlinear, not dynamic
bool isGeometricNonlinear();       // structural family with geometric nonlinearity

extern uint8_t gAnchorsPresent; // non-zero while the model holds anchor elements
extern int16_t gVerticalAxis;   // vertical coordinate axis of field analyses: 0 x, 1 y, 2 z

// ---- Working values of the geometric kernels (core/core_globals.cpp) --------------------
// Set by the curve commands, the forced intersection, terrain contours, mesh intersection,
// carving and the Tolerance preferences; read by the segment tests and curve evaluators.

extern double gCurrentCurveLength;         // length of the curve curve modelling works on (model length)
extern double gIntersectionParamTolerance; // curve intersection tolerance over the longest curve length taking part
extern double gCurveIntersectionTolerance; // curve-curve intersection tolerance, model length ("Intersection Tolerance Ratio", Curve-curve)

// ---- Operations ---------------------------------------------------------------------------

void setStartupDefaults();
void clearModelState();
void resetModelSettings();
uint32_t readTickCount();
void recordDoubleClickTime();
void writeFailureStage(int stage);
