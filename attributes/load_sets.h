// The load set record: one load definition with the objects it acts on, all of one
// kind. The table itself (gLoadSetTable) lives with the model tables in core/tables.h.
// Read by the load panel, assembly and drawing; emptied of deleted objects by the
// unlinking of core/ when a node, element, curve or mesh is freed.
#pragma once

#include <cstdint>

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
