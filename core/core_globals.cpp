// ============================== Core settings and workspace globals ==============================
// Model-wide settings that the program defaults fix and the model reset renews, and the
// records of the model workspace. Owner: core/workspace.cpp (made at start-up, kept to
// exit) and core/defaults.cpp (values at start-up and per model).
#include "core/defaults.h"
#include "core/vector_math.h"

int16_t gModelDimension = 3;            // 3 in every model the system makes
int16_t gSubdivisionCount = 4;          // 4 in a new model
double gAngleTolerance = 0.17453292519943295; // 10 degrees
int16_t gLastOperationCode = 0;         // no operation yet
int16_t gCurrentModeId = 0;             // no command running
uint8_t gModelClippedByPlane = 0;       // not clipped
int16_t gDisplayScope = kScopeAll;      // whole model
uint8_t gRealsStoredAsDouble = 1;       // doubles
uint8_t gWriteRealsAsDouble = 1;        // doubles
uint8_t gAutoSolveOn = 1;               // on at start-up
uint8_t gAutoSolveMenuOn = 1;           // on at start-up
int16_t gDrawTarget = 1;                // offscreen buffer
int16_t gLayerDrawPass = 2;             // all layers
int16_t gContourBandCount = 10;         // ten bands
double gStepLoadFactor = 1.0;           // full load
double gArrowHeadAngle = 25.0;          // degrees
int16_t gCurveDisplaySubdivision = 10;  // points per spline span
uint8_t gDiagramSelectedMembersOnly = 0;// diagrams on every member
ModelSnapshot* gUndoSnapshot = nullptr; // none
uint8_t gModelObjectsBorrowed = 0;      // the model owns its objects

double (*gDisplayPointBuffer)[3] = nullptr; // made by allocModelWorkspace
double* gDisplayWorkValues = nullptr;
double* gDisplayWorkValues2 = nullptr;
double* gDisplayTriple = nullptr;
double* gDisplayTriple2 = nullptr;
double* gViewAngles = nullptr;
double* gPanOffsetSlot = nullptr;
double* gToolVectors[11] = {};
double* gToolPair = nullptr;
DivisionPoint* gClipBoxCorners[8] = {};
MeshEdge* gClipBoxEdges[12] = {};
ElementRecord* gScratchSolidElements[kScratchElementPairCount] = {};
ElementRecord* gScratchSurfaceElements[kScratchElementPairCount] = {};
ElementRecord* gScratchTriangle = nullptr;
ElementRecord* gScratchQuad = nullptr;
NodeRecord* gScratchElementNodes[16] = {};
RenderFace* gRenderFacePrototype = nullptr;
NodeRecord* gPrototypeNodes[3] = {};
DivisionPoint* gPrototypeDivisionPoints[3] = {};
uint32_t gDoubleClickTime = 0;
uint32_t gStartupTickCount = 0;
ColumnTable gStageResultTable = {};
ColumnTable gDynamicStepResultTable = {};
ColumnTable gStepResultTable = {};
ColumnTable gAdaptiveStepResultTable = {};
ColumnTable gTransientStepResultTable = {};
ColumnTable gLoadCaseResultTable = {};
ColumnTable gFileStepTable = {};

// ---- Stages and the analysis kind: set by the project set-up and the model reader ----
int16_t gMultiStageOn = 0;       // single-stage until the stage set-up turns it on
int16_t gStageCount = 0;         // no stages
int16_t gCoupledAnalysis = 0;    // not coupled
int16_t gAnalysisType = 0;       // set by the project set-up
int16_t gAnalysisFamily = 0;     // set with the analysis type
int16_t gGeometricKind = 0;      // set with the analysis type
int16_t gAnalysisDimension = 2;  // set with the analysis type
int16_t gMaterialNonlinear = 0;  // linear material
int16_t gGeometricNonlinear = 0; // linear geometry
int16_t gDynamicAnalysis = 0;    // static
uint8_t gAnchorsPresent = 0;     // set when anchors are assigned or read, recomputed on removal
int16_t gVerticalAxis = 1;       // a new field model starts with y vertical

// ---- Working values of the geometric kernels: set by the commands that run them ----
double gCurrentCurveLength = 0.0;         // length of the curve being worked on; 0 until a command sets it
double gIntersectionParamTolerance = 0.0; // parameter tolerance of segment intersections; set before they run
double gCurveIntersectionTolerance = 0.001; // default of the Curve-curve tolerance preference

// ---- The shared plane frame of the geometry routines ----
// gPlaneFrame belongs to no one: a routine that uses it sets it first (setPlaneFrame3Points,
// setPlaneFrameFromNormal, pointLineDistanceFrame) and reads it before calling anything
// that may set it again.
PlaneFrame gPlaneFrame = {}; // last plane frame set; all zeros until the first setter
