// ============================== Model table globals ==============================
// The model's pointer tables with their counts and capacities, the generators' work
// lists and the per-step result arrays. Owner: core/tables.cpp grows and shrinks them;
// the tables are made once at start-up (allocModelTables) and live until exit, and a new
// or opened model resets the counts and refills them.
#include "core/tables.h"

NodeRecord** gNodeTable = nullptr;          // allocated by allocModelTables
int gNodeCount = 0;                         // nodes in use
int gNodeCapacity = kInitialNodeCapacity;   // allocated node slots

ElementRecord** gElementTable = nullptr;    // built by the element list builder, sized to its count
int gElementCount = 0;                      // elements in the list

PointRecord** gPointTable = nullptr;        // allocated by allocModelTables
int gPointCount = 0;                        // key points in use
int gPointCapacity = kInitialPointCapacity; // allocated key-point slots

CurveRecord** gCurveTable = nullptr;               // first segments of the curve chains
int gCurveCount = 0;                               // curves in use
int gCurveCapacity = kInitialCurveCapacity;        // allocated slots, kept for the next model

CurveRecord** gPrimitiveTable = nullptr;           // surface primitives
int16_t gPrimitiveCount = 0;                       // primitives in use
int gPrimitiveCapacity = kInitialPrimitiveCapacity; // allocated slots

SurfaceMeshRecord** gSurfaceMeshTable = nullptr;       // surface meshes
int gSurfaceMeshCount = 0;                             // meshes in use
int gSurfaceMeshCapacity = kInitialSurfaceMeshCapacity; // allocated slots

VolumeMeshRecord** gVolumeMeshTable = nullptr;         // volume meshes
int gVolumeMeshCount = 0;                              // meshes in use
int gVolumeMeshCapacity = kInitialVolumeMeshCapacity;  // allocated slots

PropertySet** gPropertySetTable = nullptr;               // property sets
int16_t gPropertySetCount = 0;                           // sets in use
int gPropertySetCapacity = kInitialPropertySetCapacity;  // allocated slots

PropertySet** gParkedPropertySetTable = nullptr;               // the other subject's sets
int16_t gParkedPropertySetCount = 0;                           // sets in use
int gParkedPropertySetCapacity = kInitialPropertySetCapacity;  // allocated slots

PropertyLayer** gPropertyLayerTable = nullptr;                 // property layers
int16_t gPropertyLayerCount = 0;                               // layers in use
int gPropertyLayerCapacity = kInitialPropertyLayerCapacity;    // allocated slots

BoundaryConditionSet** gBoundaryConditionSetTable = nullptr;     // boundary-condition sets
int16_t gBoundaryConditionSetCount = 0;                          // sets in use
int gBoundaryConditionSetCapacity = kInitialBoundarySetCapacity; // allocated slots

FieldConditionSet** gFieldSetTable = nullptr;              // field boundary conditions in use
int16_t gFieldSetCount = 0;                                // sets in use
int gFieldSetCapacity = kInitialFieldSetCapacity;          // allocated slots
FieldConditionSet** gInitialFieldSetTable = nullptr;       // initial conditions
int16_t gInitialFieldSetCount = 0;                         // sets in use
int gInitialFieldSetCapacity = kInitialFieldSetCapacity;   // allocated slots
FieldConditionSet** gPorePressureSetTable = nullptr;       // pore-pressure fixities
int16_t gPorePressureSetCount = 0;                         // sets in use
int gPorePressureSetCapacity = kInitialFieldSetCapacity;   // allocated slots

ConnectivitySet** gConnectivitySetTable = nullptr;                // member connectivity sets
int16_t gConnectivitySetCount = 0;                                // sets in use
int gConnectivitySetCapacity = kInitialConnectivitySetCapacity;   // allocated slots

DynamicMotionSet** gDynamicMotionSetTable = nullptr;        // dynamic motion sets
int16_t gDynamicMotionSetCount = 0;                         // sets in use
int gDynamicMotionSetCapacity = kInitialMotionSetCapacity;  // allocated slots

LoadSet** gLoadSetTable = nullptr;                  // load sets
int16_t gLoadSetCount = 0;                          // sets in use
int gLoadSetCapacity = kInitialLoadSetCapacity;     // allocated slots

LocalAxisSet** gLocalAxisSetTable = nullptr;              // local-axis sets
int16_t gLocalAxisSetCount = 0;                           // sets in use
int gLocalAxisSetCapacity = kInitialLocalAxisSetCapacity; // allocated slots

CurveRecord** gCurveWorkList = nullptr;           // made by allocModelWorkspace
int16_t gCurveWorkCount = 0;                      // entries in use
int gCurveWorkCapacity = 0;                       // allocated entries

SurfaceMeshRecord** gSurfaceWorkList = nullptr;   // made by allocModelWorkspace
int gSurfaceWorkCapacity = 0;                     // allocated entries

ElementRecord** gGeneratedElementList = nullptr;  // set up per generator run
int gGeneratedElementCount = 0;                   // entries in use
int gGeneratedElementCapacity = 0;                // allocated entries

MeshEdge** gMeshEdgeList = nullptr;               // set up per generator run
int gMeshEdgeCount = 0;                           // entries in use
int gMeshEdgeCapacity = 0;                        // allocated entries

NodeRecord** gFlaggedNodeList = nullptr;          // set up per generator run
int gFlaggedNodeCount = 0;                        // entries in use
int gFlaggedNodeCapacity = 0;                     // allocated entries

ElementRecord** gVolumeElementWorkList = nullptr; // made by resizeVolumeElementWorkList (0)
int gVolumeElementWorkCount = 0;                  // entries in use
int gVolumeElementWorkCapacity = 0;               // allocated entries

CurveRecord** gSelectedPrimitiveList = nullptr;   // made by allocModelWorkspace
int gSelectedPrimitiveCapacity = 0;               // allocated entries

void** gMeshOperationList = nullptr;              // made by allocModelWorkspace
int gMeshOperationCapacity = 0;                   // allocated entries

VolumeMeshRecord** gClippedVolumeList = nullptr;  // made by allocModelWorkspace
int gClippedVolumeCapacity = 0;                   // allocated entries

PointRecord** gCurvePointScratchList = nullptr;   // made by allocModelWorkspace, 1000 entries

double* gResultValuesDouble = nullptr;   // per-step result values as doubles
int gResultValuesDoubleCapacity = 0;     // allocated doubles
float* gResultValuesFloat = nullptr;     // per-step result values as floats
int gResultValuesFloatCapacity = 0;      // allocated floats
uint8_t gResultsAsDouble = 0;            // set by the program defaults and the model reader
