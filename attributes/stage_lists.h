// Construction stages as far as the model's object lists go: the stage record with its
// curve, surface mesh and volume mesh lists, the stage table, the current stage, and the
// list operations the generators and deletions call (dropping deleted objects, saving
// and exchanging the list counts for Undo and Redo). Read by the property and boundary
// lookups, the mesh objects and the curve marks.
#pragma once

#include <cstdint>

#include "core/records.h"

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
