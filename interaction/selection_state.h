// The selection marks of the model objects as one state: clearing every mark at once or by
// kind, whether some curve is selected (read when the Edit menu items are enabled), and the
// collectors and counters that hand the selected objects of a kind to the commands (the mesh
// commands and the move, rotate and resize mesh modes).
#pragma once

#include <cstdint>

extern uint8_t gCurvesSelected; // some curve carries the selection mark; cleared by the selection set-ups

// Clears the selection marks of all nodes, curves, primitives, elements, surface meshes and
// volume meshes.
void clearAllSelectionMarks();

extern int16_t gCollectedCurveCount; // curves the last collector put into gCurveWorkList

// The selected curves (type code not 0) into gCurveWorkList in table order, then sorted by
// their selection order; sets gCollectedCurveCount.
void collectSelectedCurvesInOrder();
// The same; with requireDivided a selected curve without division nodes stops the
// collection (with the notice when reportRefusal) and the result is false.
bool collectSelectedDividedCurves(bool requireDivided, bool reportRefusal);

// The same with require-divided taken from the Auto Mesh keep-divisions option and the
// refusal always reported.
bool collectSelectedCurvesForAutoMesh();
// The objects of the move, rotate and resize mesh modes by the geometric kind (volume
// meshes, curves in order, or surface meshes, the mesh selections restored first); true
// when the list is not empty.
bool collectObjectsToTransform();
// Every surface (volume) mesh's selection back from the one saved at the last clearing.
void restoreSurfaceMeshSelection();
void restoreVolumeMeshSelection();

extern int32_t gCurveSelectionCounter; // running order number given to a curve when it becomes selected
extern uint8_t gObjectsSelected;       // the selection holds objects (Edit > Cut, Copy, Clear)
#include "core/records.h"

extern int16_t gSurfaceWorkCount;             // surface meshes in gSurfaceWorkList
extern CurveRecord** gPrimitiveWorkList;      // selected primitives, collected in table order
extern int16_t gPrimitiveWorkCount;           // entries in use
extern VolumeMeshRecord** gVolumeWorkList;    // selected volume meshes, collected in table order
extern int16_t gVolumeWorkCount;              // entries in use
extern int16_t gCollectedSurfaceMeshCount; // surface meshes the last collector put into gSurfaceWorkList
extern int16_t gCollectedVolumeMeshCount;  // volume meshes the last collector put into gVolumeWorkList

// The selected primitives, surface meshes and volume meshes into their work lists.
void collectSelectedPrimitives();
void collectSelectedSurfaceMeshes();
void collectSelectedVolumeMeshes();
// The number of selected objects of a kind (type-0 curves and primitives never count);
// true when not 0.
bool countSelectedCurves(int32_t* count);
bool countSelectedPrimitives(int32_t* count);
bool countSelectedSurfaceMeshes(int32_t* count);
bool countSelectedVolumeMeshes(int32_t* count);

// Clearing selections: one kind, the kind of gSelectionState, or every kind.
void clearNodeSelection();
void clearCurveSelection();
void clearPrimitiveSelection();
void saveAndClearElementSelection();
void saveAndClearSurfaceMeshSelection();
void saveAndClearVolumeMeshSelection();
void clearSelectionByState();
void clearEverySelection();
