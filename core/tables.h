// The model tables (pointer arrays with a count and a capacity), the generators' work
// lists and the per-step result value arrays, with their growers and shrinkers.
// Defined in core/table_globals.cpp, grown and shrunk by core/tables.cpp; every
// subsystem reads the tables, the model files refill them, the generators append to them.
//
// Growth rules: an index-rule grower takes the index about to be written and adds its
// step until the capacity exceeds index + 1; a count-rule grower reads its list's count
// and adds its step until the capacity exceeds count + 50. A shrink moves one step at most.
#pragma once

#include <cstdint>

#include "core/records.h"

// ---------------------------------------------------------------------------------------
// Initial capacities and steps
// ---------------------------------------------------------------------------------------

const int kNodeTableStep = 5000;          // growth and shrink step of the node table
const int kNodeTableMinimum = 10000;      // the node table never shrinks below this
const int kPointTableStep = 200;          // key-point table step
const int kCurveTableStep = 200;          // curve table step
const int kSurfaceMeshTableStep = 200;    // surface mesh table step
const int kSmallTableMinimum = 500;       // key points, curves, surface meshes never shrink below this
const int kVolumeMeshTableStep = 1000;    // volume mesh table step
const int kPropertySetTableStep = 100;    // property set table step
const int kFieldSetTableStep = 1000;      // field-condition table step
const int kCurveWorkListStep = 200;       // gCurveWorkList step
const int kSurfaceWorkListStep = 200;     // gSurfaceWorkList step
const int kSurfaceWorkListMinimum = 500;  // gSurfaceWorkList never shrinks below this
const int kGeneratedElementStep = 200;    // gGeneratedElementList step
const int kMeshEdgeStep = 200;            // gMeshEdgeList step
const int kFlaggedNodeStep = 1000;        // gFlaggedNodeList step
const int kVolumeElementStep = 200;       // gVolumeElementWorkList step
const int kVolumeElementInitial = 50;     // gVolumeElementWorkList capacity when made
const int kCountRuleMargin = 50;          // room kept free by the count-rule growers

const int kCurveWorkListInitial = 300;        // gCurveWorkList capacity when made
const int kSurfaceWorkListInitial = 500;      // gSurfaceWorkList capacity when made
const int kSelectedPrimitiveInitial = 100;    // gSelectedPrimitiveList capacity
const int kMeshOperationInitial = 400;        // gMeshOperationList capacity
const int kClippedVolumeInitial = 50;         // gClippedVolumeList capacity
const int kCurvePointScratchCapacity = 1000;  // gCurvePointScratchList capacity, fixed

// Capacities a model's tables start from. The node and key-point tables start every
// model at these; the other tables keep a capacity that grew for the next model.
const int kInitialNodeCapacity = 10000;          // node table
const int kInitialPointCapacity = 500;           // key-point table
const int kInitialCurveCapacity = 500;           // curve table
const int kInitialPrimitiveCapacity = 200;       // primitive table
const int kInitialSurfaceMeshCapacity = 500;     // surface mesh table
const int kInitialVolumeMeshCapacity = 1000;     // volume mesh table
const int kInitialPropertySetCapacity = 100;     // property set table and its parked twin
const int kInitialPropertyLayerCapacity = 20;    // property layer table
const int kInitialBoundarySetCapacity = 100;     // boundary-condition set table
const int kInitialFieldSetCapacity = 1000;       // each field-condition table
const int kInitialConnectivitySetCapacity = 10;  // connectivity set table
const int kInitialMotionSetCapacity = 100;       // dynamic motion set table
const int kInitialLoadSetCapacity = 1000;        // load set table
const int kInitialLocalAxisSetCapacity = 100;    // local-axis set table

// ---------------------------------------------------------------------------------------
// Model tables
// ---------------------------------------------------------------------------------------

extern NodeRecord** gNodeTable;            // nodes in creation order
extern int gNodeCount;                     // nodes in use
extern int gNodeCapacity;                  // allocated node slots

extern ElementRecord** gElementTable;      // analysis element list; null until built
extern int gElementCount;                  // elements in the list

extern PointRecord** gPointTable;          // key points
extern int gPointCount;                    // key points in use
extern int gPointCapacity;                 // allocated key-point slots

extern CurveRecord** gCurveTable;          // first segment of each curve chain
extern int gCurveCount;                    // curves in use
extern int gCurveCapacity;            // allocated curve slots

extern CurveRecord** gPrimitiveTable;      // surface primitives (curve record layout)
extern int16_t gPrimitiveCount;            // primitives in use
extern int gPrimitiveCapacity;        // allocated primitive slots

extern SurfaceMeshRecord** gSurfaceMeshTable; // surface meshes
extern int gSurfaceMeshCount;                 // surface meshes in use
extern int gSurfaceMeshCapacity;         // allocated surface mesh slots

extern VolumeMeshRecord** gVolumeMeshTable;   // volume meshes
extern int gVolumeMeshCount;                  // volume meshes in use
extern int gVolumeMeshCapacity;          // allocated volume mesh slots

extern PropertySet** gPropertySetTable;       // property sets
extern int16_t gPropertySetCount;             // property sets in use
extern int gPropertySetCapacity;         // allocated property set slots

extern PropertySet** gParkedPropertySetTable; // property sets of the other subject of a coupled model
extern int16_t gParkedPropertySetCount;       // parked property sets in use
extern int gParkedPropertySetCapacity;   // allocated parked slots

extern PropertyLayer** gPropertyLayerTable;   // property layers
extern int16_t gPropertyLayerCount;           // property layers in use
extern int gPropertyLayerCapacity;       // allocated property layer slots

extern BoundaryConditionSet** gBoundaryConditionSetTable; // boundary-condition sets
extern int16_t gBoundaryConditionSetCount;                // sets in use
extern int gBoundaryConditionSetCapacity;            // allocated slots

// The three field-condition tables: the first holds the group in use, the other two
// are exchanged with it by the field-condition panel and analysis control.
extern FieldConditionSet** gFieldSetTable;        // field boundary conditions (group in use)
extern int16_t gFieldSetCount;                    // sets in use
extern int gFieldSetCapacity;                // allocated slots
extern FieldConditionSet** gInitialFieldSetTable; // initial conditions
extern int16_t gInitialFieldSetCount;             // sets in use
extern int gInitialFieldSetCapacity;         // allocated slots
extern FieldConditionSet** gPorePressureSetTable; // pore-pressure fixities
extern int16_t gPorePressureSetCount;             // sets in use
extern int gPorePressureSetCapacity;         // allocated slots

extern ConnectivitySet** gConnectivitySetTable;   // member connectivity sets
extern int16_t gConnectivitySetCount;             // sets in use
extern int gConnectivitySetCapacity;         // allocated slots

extern DynamicMotionSet** gDynamicMotionSetTable; // dynamic motion sets
extern int16_t gDynamicMotionSetCount;            // sets in use
extern int gDynamicMotionSetCapacity;        // allocated slots

extern LoadSet** gLoadSetTable;                   // load sets
extern int16_t gLoadSetCount;                     // load sets in use
extern int gLoadSetCapacity;                 // allocated slots

extern LocalAxisSet** gLocalAxisSetTable;         // local-axis sets
extern int16_t gLocalAxisSetCount;                // sets in use
extern int gLocalAxisSetCapacity;            // allocated slots

// ---------------------------------------------------------------------------------------
// Work lists of the generators and tools
// ---------------------------------------------------------------------------------------

extern CurveRecord** gCurveWorkList;              // curves collected by generators and selections
extern int16_t gCurveWorkCount;                   // entries in use
extern int gCurveWorkCapacity;                    // allocated entries

extern SurfaceMeshRecord** gSurfaceWorkList;      // surface meshes collected by generators
extern int gSurfaceWorkCapacity;                  // allocated entries (count kept by the caller)

extern ElementRecord** gGeneratedElementList;     // elements made by the running generator
extern int gGeneratedElementCount;                // entries in use
extern int gGeneratedElementCapacity;             // allocated entries

extern MeshEdge** gMeshEdgeList;                  // element edges of the running generator
extern int gMeshEdgeCount;                        // entries in use
extern int gMeshEdgeCapacity;                     // allocated entries

extern NodeRecord** gFlaggedNodeList;             // flagged nodes, owned by the list
extern int gFlaggedNodeCount;                     // entries in use
extern int gFlaggedNodeCapacity;                  // allocated entries

extern ElementRecord** gVolumeElementWorkList;    // elements of the volume generators, owned by the list
extern int gVolumeElementWorkCount;               // entries in use
extern int gVolumeElementWorkCapacity;            // allocated entries

extern CurveRecord** gSelectedPrimitiveList;      // selected surface primitives
extern int gSelectedPrimitiveCapacity;            // allocated entries

extern void** gMeshOperationList;                 // meshes of carving and volume mesh operations
extern int gMeshOperationCapacity;                // allocated entries

extern VolumeMeshRecord** gClippedVolumeList;     // volume meshes made by Clip Object
extern int gClippedVolumeCapacity;                // allocated entries

extern PointRecord** gCurvePointScratchList;      // key points of a curve being collected (1000, fixed)

// ---------------------------------------------------------------------------------------
// Per-step result value arrays
// ---------------------------------------------------------------------------------------

extern double* gResultValuesDouble;     // result values when gResultsAsDouble is set
extern int gResultValuesDoubleCapacity; // allocated doubles
extern float* gResultValuesFloat;       // result values otherwise
extern int gResultValuesFloatCapacity;  // allocated floats
extern uint8_t gResultsAsDouble;        // 1: results are held as doubles (set from the model file)

// ---------------------------------------------------------------------------------------
// Operations
// ---------------------------------------------------------------------------------------

// Sets the model counts to 0 and allocates every model table at its capacity.
void allocModelTables();

// Index-rule growers: make room for slot `index`.
void growNodeTable(int index);
void growCurveTable(int index);
void growSurfaceMeshTable(int index);
void growSurfaceWorkList(int index);
void growCurveWorkList(int index);
void growPointTable(int index);

// Count-rule growers: keep kCountRuleMargin free slots past the list's count.
void growFlaggedNodeList();
void growGeneratedElementList();
void growThirdGeneratorList();
void resizeVolumeElementWorkList(int n);

// Shrinkers: give back one step when the count lies below capacity - step.
void shrinkNodeTable(int count);
void shrinkCurveTable(int count);
void shrinkSurfaceMeshTable(int count);
void shrinkSurfaceWorkList(int count);
void shrinkPointTable(int count);

// Makes room in the flagged-node list and returns a new node for the caller to store.
NodeRecord* newFlaggedNode();
// Keeps the nodes with a positive use count in order and frees the others.
void compactNodeTable();
// Takes the node out of the load sets that list nodes, then frees it.
void freeNodeRecord(NodeRecord* node);
// Frees every node, empties the table and shrinks it once.
void freeAllNodes();

// 0 frees both result arrays; n grows the array in use to exactly n values.
void resizeResultValueArray(int n);
// Start-up: forgets both result arrays (nothing is held yet).
void clearResultValueArrays();
// Frees every record of a pointer list of `count` entries, then the list itself (also an
// allocated list with no entries); the list pointer and count become null and 0.
void freeOwnedPointerList(void*** list, int* count);
// Frees the flagged-node list and (through core/services.h) the view's result face list
// with their records.
void freeNodeWorkLists();
