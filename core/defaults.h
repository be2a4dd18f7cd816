// Program and model defaults and the model workspace: what exists and what holds before
// the user touches a model. Start-up runs allocModelWorkspace, setStartupDefaults and
// clearModelState; every new or opened model runs resetModelSettings; closing a document
// runs freeModelContents and clearModelState.
#pragma once

#include <cstdint>

#include "core/records.h"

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

// ---- Operations ---------------------------------------------------------------------------

void allocModelWorkspace();
void setStartupDefaults();
void clearModelState();
void resetModelSettings();
void freeModelContents();
uint32_t readTickCount();
void recordDoubleClickTime();
void writeFailureStage(int stage);
