// The attribute records of the model database: property sets and their stored indexes,
// load, boundary-condition, field and motion sets, property layers, the anchors and the
// embedded bars, the water table and the construction stages' object lists, with the table
// operations and lookups the model's own code runs on them. Read by every subsystem.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "core/defaults.h"

// ==== Property sets ======================================================================

// The element property set record as far as the model's core code reads it: name,
// element type, material model, section shape, numbering and marks. The property
// subsystem adds its parameter slots, curves and section data to the same record.

const int16_t kElementTypeDefault = -1;     // type code of the built-in default set
const int16_t kElementTypeFromAnalysis = 80;// take the current analysis type

struct PropertySet {
    char name[64];              // set name ("P%d%c")
    PropertySet* annexedSet;    // partner set of a slip bar or slip frame set
    uint8_t colour[4];          // red, green, blue and a zero byte
    int16_t setNumber;          // position in gPropertySetTable, renumbered before saving; ids of built-in sets
    int16_t parameterCount;     // parameter rows of the set
    int16_t elementType;        // element type code 0..37, 80 = analysis type, -1 default set
    int16_t materialModel;      // material model code
    int16_t sectionSource;      // 0 shape dimensions, 1 library section, 2 sketch
    int16_t sectionShape;       // frame section shape code, -1 none
    uint8_t keepMark;           // scratch mark of condensing: 0 = remove
    uint8_t scratchMark;        // scratch mark of list operations
    uint8_t editWithoutAsking;  // may be changed without the "assigned" question
    uint8_t isotropic;          // 1 isotropic, 0 orthotropic constants
    uint8_t hasWetValues;       // the wet values are in force
    int32_t builtInId;          // id of a built-in set (10001-10004 for the seepage interfaces), else 0
};

// The element's property set regardless of stage: its own slot, or in a multi-stage
// model the last non-empty per-stage entry.
PropertySet* getElementPropertyAnyStage(const ElementRecord* element);

const int kSeepageInterfaceSetCount = 4; // built-in seepage interface sets

extern PropertySet* gDefaultPropertySet;                              // built-in set of element type -1
extern PropertySet* gSeepageInterfaceSets[kSeepageInterfaceSetCount]; // built-in interface sets, types 30-33
extern PropertySet* gSpareBuiltInPropertySet;                         // the sixth built-in set

// ==== Property set index =================================================================

// Property sets as stored references: the index a file stores for an element's property
// set (its table position, the id of a built-in set, or -1) and the set a stored index
// stands for. Called by the model file's element, curve and mesh sections.

// The set a stored index stands for: -1 and 10000 none; 10001 to 10004 the built-in
// seepage interface sets; an index below `count` the entry of `table` (the current or the
// parked table); anything else none.
PropertySet* propertySetFromStoredIndex(int32_t index, PropertySet** table, int count);

// The stored index of `set`: the id of a built-in set, its position in `table` (as its
// set number, when the table holds it there), else -1.
int16_t propertySetIndexOf(const PropertySet* set, PropertySet** table, int count);

// ==== Load sets ==========================================================================

// The load set record: one load definition with the objects it acts on, all of one
// kind. The table itself (gLoadSetTable) lives with the model tables in core/tables.h.
// Read by the load panel, assembly and drawing; emptied of deleted objects by the
// unlinking of core/ when a node, element, curve or mesh is freed.

// Object kinds of a load set's targets.
const int16_t kLoadTargetCurves = 1;          // curve segments
const int16_t kLoadTargetSurfaceMeshes = 2;   // surface meshes
const int16_t kLoadTargetVolumeMeshes = 3;    // volume meshes
const int16_t kLoadTargetElements = 4;        // elements
const int16_t kLoadTargetNodes = 5;           // nodes
const int16_t kLoadTargetPrimitives = 7;      // surface primitives
const int16_t kLoadTargetLineElements = 11;   // line elements of curves
const int16_t kLoadTargetSurfaceElements = 12;// elements of surface meshes
const int16_t kLoadTargetVolumeElements = 13; // elements of volume meshes

// Corner points of a bilinearly distributed load (owned by its set).
struct LoadPointBlock {
    uint8_t defined[4];    // corner point i has been entered
    double points[4][3];   // corner coordinates; 1e29 where not yet entered
};

// Time steps of a transient load set (owned by its set).
struct TransientLoadTable {
    int16_t stepCount;     // number of time steps, at least 1
    int16_t currentStep;   // step shown in the panel
    double* times;         // stepCount times
    double (*stepValues)[4]; // stepCount rows of four load values
};

// A load set. Per-target arrays (objects, objectNumbers, appliedFlags, savedAppliedFlags,
// objectStageMarks) always have the same length.
struct LoadSet {
    char name[64];                     // name shown in the panel and reports ("L%d%c")
    double values[4];                  // the four load parameters, by loadType
    double factor;                     // scale factor of a transient set (1.0 when made)
    double combinationFactor;          // run-time weight of the set in member results
    double harmonicStart;              // harmonic sets: start time
    double harmonicEnd;                // harmonic sets: end time
    double harmonicPhaseTime;          // harmonic sets: phase time t0
    double harmonicFrequency;          // harmonic sets: angular frequency
    double harmonicAmplitudes[4];      // harmonic sets: amplitudes, kept equal to values
    void** objects;                    // the target records, of objectKind
    int16_t* objectNumbers;            // greenhouse edition: number of each target
    LoadPointBlock* loadPoints;        // corner points of a bilinear set, or null
    TransientLoadTable* transientTable;// time steps of a transient set, or null
    int32_t objectCount;               // number of targets
    int32_t committedObjectCount;      // target count at the last commit (undo restores it)
    int16_t listIndex;                 // position in the table at the last numbering
    int16_t objectKind;                // kLoadTarget* kind of every target
    int16_t loadType;                  // load type code 0..17
    int16_t direction;                 // direction code 0..9
    int16_t subMode;                   // location mode of point and part loads, kind of self-straining
    int16_t dynamicState;              // 0 static, 1 harmonic, 2 transient
    int16_t loadClass;                 // greenhouse edition: origin of the set
    int16_t firstStage;                // first construction stage at which the set acts
    int16_t* objectStageMarks;         // per target: staged drawing mark
    uint8_t marked;                    // picked in the view, or chosen for the current assembly pass
    uint8_t applyProjectedArea;        // distributed loads act on the projected area
    uint8_t keepWhenCompacting;        // scratch mark of table compaction
    uint8_t lastAssigned;              // received targets in the latest assignment
    uint8_t editWithoutAsking;         // may be changed without a question
    uint8_t arrowTowardObject;         // arrow head touches the target (1 when made)
    uint8_t* appliedFlags;             // per target: load already applied in an earlier stage
    uint8_t* savedAppliedFlags;        // per target: copy kept around a stage pass
};

extern LoadSet** gGreenhouseLoadSetList; // greenhouse edition: its external load sets
extern int16_t gGreenhouseLoadSetCount;  // entries of gGreenhouseLoadSetList

extern LoadSet* gScratchLoadSet;   // scratch load set of the load tools
extern LoadSet* gScratchLoadSet2;  // second scratch load set (type word 8)

// ---- Unlinking of deleted objects (model/unlink.cpp) -------------------------------------

// Takes one object out of a load set; an emptied set gives back its target arrays.
void removeItemFromLoadSet(LoadSet* set, const void* item);
// The object taken out of every load set of its kind (the greenhouse generator's own
// load sets are left alone in the greenhouse edition, except for elements).
void removeNodeFromLoadSets(NodeRecord* node);
void removeElementFromLoadSets(ElementRecord* element);
void removeCurveFromLoadSets(CurveRecord* curve);
void removeSurfaceMeshFromLoadSets(SurfaceMeshRecord* mesh);
void removeVolumeMeshFromLoadSets(VolumeMeshRecord* mesh);
// Deletes the boundary-condition sets whose local directions refer to the curve (or
// mesh), taking them from every object first.
void deleteBoundarySetsOfCurve(CurveRecord* curve);
void deleteBoundarySetsOfMesh(SurfaceMeshRecord* mesh);

// ==== Boundary sets ======================================================================

// The structural boundary-condition set record and the table operations the model's
// unlinking needs: freeing the sets parked past the count and dropping a node's empty
// per-stage array. The table itself lives in core/tables.h.

const int kDofSlotCount = 7; // degree-of-freedom slots of a boundary set

// A boundary-condition set, shared by every object that points to it.
struct BoundaryConditionSet {
    char name[64];                    // set name
    SurfaceMeshRecord* referenceMesh; // reference mesh of local directions (its normal is local z), or null
    CurveRecord* referenceCurve;      // first segment of the reference chain of local directions, or null
    double values[kDofSlotCount];     // prescribed value of a held slot, spring constant of a free one
    int16_t tableIndex;               // position in the table at the last numbering
    int16_t inputMode;                // 0 prescribed only, 1 springs only, 2 mixed
    uint8_t inUseMark;                // scratch mark of Condense Set
    uint8_t editWithoutAsking;        // may be changed without asking
    uint8_t localDirections;          // slots refer to local axes
    uint8_t spareFlag;                // stored and compared, set by no editor
    uint8_t directionalSpring;        // springs act in one direction only
    uint8_t springPerUnitArea;        // spring constants per unit area
    uint8_t targetPosition[kDofSlotCount]; // per slot: held value is a target coordinate
    uint8_t dofFree[kDofSlotCount];   // per slot: 1 free, 0 held
};

// Frees every set stored from the table's count up to the first null slot and sets
// those slots to null.
void freeBoundarySetsPastCount();

// Frees a node's per-stage boundary array when every entry is null, clearing the pointer.
void releaseEmptyStageBoundaryArray(NodeRecord* node);

extern BoundaryConditionSet* gFreeBoundarySet;         // built-in: every slot free, values 0 (used nodes without a set)
extern BoundaryConditionSet* gRestrainedBoundarySet;   // built-in: every slot held (unused nodes)
extern BoundaryConditionSet* gEmbeddedOnlyBoundarySet; // built-in: every slot held (nodes only on embedded bars or frames)

// ==== Boundary lookup ====================================================================

// The boundary-condition set of a node at the current stage and the emptiness of its
// field condition slot, as the equation numbering and the degree-of-freedom tests read
// them.

// The node's set: with a staged model and no current stage the first non-empty per-stage
// entry (none when all are empty), else its own slot. Null for no node.
BoundaryConditionSet* getObjectBoundarySet(const NodeRecord* node);
// True when the node's field (seepage or heat) condition slot is empty.
bool nodeHasNoFieldCondition(const NodeRecord* node);

// ==== Field sets =========================================================================

// The field condition set record (heat, seepage and pore-pressure conditions) and the
// built-in empty set that nodes without a field condition receive before a solve. The
// three set tables live with the model tables in core/tables.h.

const int16_t kFieldKindEmpty = 999; // kind of the built-in empty set only

struct FieldConditionTimeSeries; // time steps of a transient field set

struct FieldConditionSet {
    char name[64];                        // set name ("H%d%c" or "NoName")
    double values[4];                     // the set's values, by kind
    int16_t tableIndex;                   // position in its table at the last numbering (-1 none)
    int16_t kind;                         // 1..6 position in the panel's kind list; 999 in gDefaultFieldSet
    int16_t valueMode;                    // pore-pressure form: 1 incremental, 0 absolute
    FieldConditionTimeSeries* timeSeries; // time series of a transient set, or null
    uint8_t inUseMark;                    // scratch mark of compaction
    uint8_t editWithoutAsking;            // may be changed without the "assigned" question
    uint8_t reversed;                     // "Reverse direction" / "Head prescribed in pressure."
    uint8_t exportMark;                   // scratch mark of the outside-solver writers
};

extern FieldConditionSet* gDefaultFieldSet; // the built-in empty set (kind 999), made with the workspace

// ==== Motion sets ========================================================================

// The dynamic motion set: a prescribed motion (displacement, velocity or acceleration),
// a nodal dashpot or a nodal mass that nodes and curve segments point at. The table
// (gDynamicMotionSetTable) lives with the model tables.

const int kMotionSlotCount = 7; // direction slots, as the node's degrees of freedom

// Kinds of motion (1-based positions of the panel's kind list).
const int16_t kMotionDisplacement = 1;   // "Displacement"
const int16_t kMotionVelocity = 2;       // "Velocity"
const int16_t kMotionAcceleration = 3;   // "Acceleration"
const int16_t kMotionDashpot = 4;        // "Nodal Dashpot"
const int16_t kMotionMass = 5;           // "Nodal Mass"
const int16_t kMotionMassDirectional = 6;// "Nodal Mass (Directional)"

struct DynamicMotionSet {
    char name[64];                  // set name
    double values[kMotionSlotCount];// per slot: amplitude, initial value, dashpot coefficient or mass
    double* stepTimes;              // times of a transient history, or null
    double startTime;               // "From" time of a harmonic motion
    double endTime;                 // "to" time of a harmonic motion
    double phaseTime;               // t0 of sin(w (T - t0))
    double circularFrequency;       // w of the harmonic function
    double* stepValues;             // seven values per step of a transient history, or null
    int16_t tableIndex;             // position in the table at the last compaction
    int16_t kind;                   // kMotion* kind
    int16_t motionState;            // 1 transient, 2 harmonic, 4 initial
    int16_t currentStep;            // step of the history shown in the panel
    int16_t stepCount;              // steps of the history, 0 when none
    uint8_t inUseMark;              // scratch mark of Condense Set and deletion
    uint8_t editWithoutAsking;      // may be changed without asking first
    uint8_t valuesPerUnitArea;      // dashpot coefficients per unit area
    uint8_t dofFlags[kMotionSlotCount]; // per slot: the motion acts on it (written by the analysis)
};

// ==== Special elements ===================================================================

// Anchor state of the model: whether any line element carries an anchor property.
// Recomputed when elements are removed; read by element removal and the solver.

// True when a line element of any curve segment carries an anchor property (type 20).
bool anyAnchorPresent();

// ==== Property layers ====================================================================

// Property layers: a property set given to the part of a plane or volume model lying on
// one side of up to ten boundary objects (surface meshes in volume models, curves
// otherwise). The table lives with the model tables; here the record and the removal of
// a deleted mesh from the layers' boundaries.

const int kMaxLayerBoundaries = 10; // boundary objects of one layer at most

struct PropertyLayer {
    PropertySet* propertySet;               // property set of the layer, null when none
    char name[64];                          // layer name
    void* boundaries[kMaxLayerBoundaries];  // SurfaceMeshRecord in volume models, CurveRecord otherwise
    int16_t position;                       // reserved for layer editing; not stored
    int16_t boundaryCount;                  // used entries of boundaries, 0 to 10
    uint8_t keepMark;                       // reserved for layer editing; not stored
    uint8_t positiveSide;                   // 1: the layer lies on the +axis side of its boundaries
};

// Removes the mesh from the boundaries of every property layer, closing the gaps.
void removeMeshFromPropertyLayers(const SurfaceMeshRecord* mesh);

// ==== Embedded bars ======================================================================

// The embedded bar store: one record per embedded line element, its pieces through the
// host elements, and the operations that free the store when the model changes under
// it. Read by the solver, the member diagrams, reports and the model file.

// One embedded line element divided into pieces, each lying in one host (or none).
struct EmbeddedBarRecord {
    int16_t pieceCount;          // n pieces
    double* divisionPoints;      // n+1 positions along the element's local axis, 0 to L
    double localOrigin[3];       // t = -R P0
    double localAxes[3][3];      // R, row 0 along the element
    double* axialForce;          // n+1 axial forces, written by the solver
    double* solverState1;        // n+1 per-point solver state
    double* solverState2;        // n+1 per-point solver state
    double* solverState3;        // n+1 per-point solver state
    double* solverState4;        // n+1 per-point solver state
    double* solverState5;        // n+1 per-point solver state
    double* pointFactor;         // n+1 per-point factors, 1.0 when made
    double (*naturalCoords)[2][3]; // n entries: natural coordinates of each piece's ends in its host
    ElementRecord* lineElement;  // the embedded line element
    ElementRecord** hosts;       // n hosts; null marks a gap
    CurveRecord* curveSegment;   // segment that carries the element
    uint8_t* pieceFlags;         // n+1 per-piece solver flags
};

extern EmbeddedBarRecord** gEmbeddedBarList; // the records, owned, in construction order
extern int32_t gEmbeddedBarCount;            // records in use
extern uint8_t gEmbeddedBarsStale;           // the bar data no longer matches the model

// Frees every array of the record, then the record.
void freeEmbeddedBarRecord(EmbeddedBarRecord* record);

// Frees every record and the list and marks the data stale; nothing when none exist.
void clearEmbeddedBars();

// clearEmbeddedBars when any record has the element as its bar or among its hosts.
void clearBarsIfElementUsed(const ElementRecord* element);

// Frees and removes every record whose carrying segment is `segment`, keeping the order
// of the others; the stale flag is not touched.
void dropBarsOfCurve(const CurveRecord* segment);

// ==== Embedded bar meshes ================================================================

// Embedded bar data as the mesh objects see it: whether any curve carries embedded bars,
// and clearing the bar data when a deleted mesh's element is a bar or hosts one.

// True when a line element of any curve segment carries an embedded bar or embedded
// frame property (element type 18 or 19).
bool anyCurveHasEmbeddedBar();
// For each element of the mesh, clears the bar data when a bar record names it; stops
// once no record is left.
void clearEmbeddedBarsOfMesh(const SurfaceMeshRecord* mesh);
void clearEmbeddedBarsOfVolume(const VolumeMeshRecord* volume);

// ==== Water table ========================================================================

// The water-table record of a model (pore pressures of structural and geotechnical
// models): the working record, the per-stage copies of a staged water table, and the
// removal of deleted curves and meshes from their lists.

const int kWaterTableObjectLimit = 20; // curves or surface meshes a water table may name

struct WaterTableRecord {
    uint8_t applyForSolution;     // "Apply water table for solution"
    uint8_t elevationAssigned;    // the "Set elevation" method has been assigned
    uint8_t storedFlag;           // a flag stored and read back
    int16_t method;               // 0 existing curves, 1 new curves, 2 elevation, 3 imported seepage data
    int16_t curveCount;           // entries of curves, at most 20
    int16_t meshCount;            // entries of meshes, at most 20
    int32_t porePressureCount;    // imported pore-pressure values
    int32_t gradientCount;        // imported gradient values per direction
    double elevation;             // water level of the "Set elevation" method
    double* porePressures;        // imported pore pressures (owned)
    double** gradients;           // one array of imported gradients per direction (owned)
    CurveRecord* curves[kWaterTableObjectLimit];        // curve segments defining the table
    SurfaceMeshRecord* meshes[kWaterTableObjectLimit];  // surface meshes defining the table (volume models)
};

extern WaterTableRecord gWaterTableRecord;   // the working water table of the model
extern WaterTableRecord* gStageWaterTables;  // one record per stage when the table is staged, or null
extern int16_t gStagedWaterTables;           // non-zero when water tables are defined per stage
extern uint8_t gWaterTableDefined;           // a water table exists

// Remove every occurrence of the curve (mesh) from the water-table lists, closing the gap.
void removeCurveFromWaterTable(CurveRecord* curve);
void removeMeshFromWaterTable(SurfaceMeshRecord* mesh);

// ==== Stage lists ========================================================================

// Construction stages as far as the model's object lists go: the stage record with its
// curve, surface mesh and volume mesh lists, the stage table, the current stage, and the
// list operations the generators and deletions call (dropping deleted objects, saving
// and exchanging the list counts for Undo and Redo). Read by the property and boundary
// lookups, the mesh objects and the curve marks.

const int kStageLimit = 300; // slots of the stage table

// A construction stage: the objects present at it. Entries of a list past its count stay
// stored there (removal rotates them behind the count), so that exchanging the counts
// with the saved ones undoes or redoes a change of membership.
struct StageRecord {
    char name[64];                      // stage name
    int32_t nodeCount;                  // run time: entries of the stage's active node list
    int32_t elementCount;               // run time: entries of the stage's active element list
    int32_t curveCount;                 // curves in the stage
    int32_t surfaceMeshCount;           // surface meshes in the stage
    int32_t volumeMeshCount;            // volume meshes in the stage
    int32_t elementNodeTotal;           // run time: node count total of the active elements
    int32_t curveCapacity;              // allocated entries of curves
    int32_t surfaceMeshCapacity;        // allocated entries of surfaceMeshes
    int32_t volumeMeshCapacity;         // allocated entries of volumeMeshes
    int32_t savedCurveCount;            // curveCount before the last change of membership
    int32_t savedSurfaceMeshCount;      // surfaceMeshCount before the last change
    int32_t savedVolumeMeshCount;       // volumeMeshCount before the last change
    CurveRecord** curves;               // first segments of the curves present
    SurfaceMeshRecord** surfaceMeshes;  // surface meshes present
    VolumeMeshRecord** volumeMeshes;    // volume meshes present
};

extern StageRecord* gStageTable[kStageLimit]; // stages in order; gStageCount used
extern StageRecord* gCurrentStage;            // the current stage, null when none is selected
extern int16_t gCurrentStageIndex;            // its position in gStageTable, -1 when none

// The stage at `index`, or null outside 0 .. gStageCount - 1.
StageRecord* stageAt(int index);
// Makes the stage at `index` current (none for a negative or unused index).
void setCurrentStageIndex(int index);
// Position of a stage in the table, -1 when it is not there.
int stageIndexOf(const StageRecord* stage);

void saveStageListCounts();
void swapStageListCounts();
// Drops the curves that are no longer counted in the curve table from every stage's list,
// after saving the counts.
void compactStageCurveLists();
// Drops the surface meshes (volume meshes) that are no longer in the model's table from
// every stage's list, after saving the counts.
void compactStageMeshLists();
void compactStageVolumeLists();
