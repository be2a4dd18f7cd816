// The generators' work lists and the mesh finisher: how a mesh generator sets up its
// lists, appends its surface or volume mesh record, hands the lists to the finisher that
// turns them into the mesh, and how Edit > Undo and Redo take a generation (or a mesh
// deletion) back and forth through the records left past a table's count. Also the
// curve-chain counts the generators size their lists by and the odd-division warning.
// Called by every mesh generator, mesh editing, the importers and the Edit menu.
//
// Design notes: a run is set-up (counts set, prepareGeneratorLists or append*) -> the
// generator fills the lists -> sub-grids -> finisher. The finisher hands the lists to
// the mesh (which owns them from then on) and leaves the work lists empty.
#pragma once

#include <cstdint>

#include "core/records.h"

// ---- Work lists of a generation (model/work_lists.cpp) -----------------------------------

extern int32_t* gGeneratedNodeNumbers;           // one number per flagged node; freed by the finisher
extern DivisionPoint** gGeneratorDivisionPoints; // division points of the elements' sub-grids
extern int gGeneratorDivisionPointCount;         // entries of gGeneratorDivisionPoints
extern NodeRecord** gVolumeNodeList;             // nodes of the volume being made
extern int gVolumeNodeCount;                     // entries of gVolumeNodeList
extern int16_t gVolumeSurfaceCount;              // surface meshes bounding the volume being made
extern int gCurrentSurfaceMeshIndex;             // table slot of the surface mesh being made
extern int gCurrentVolumeMeshIndex;              // table slot of the volume mesh being made
extern uint16_t gSavedSurfaceMeshCount;          // surface mesh count when the command started
extern uint16_t gSavedVolumeMeshCount;           // volume mesh count when the command started
extern int gSavedCurveCount;                     // curve count when the command started
extern int16_t gGeneratorElementNodeCount;       // node count of the elements being made

const int16_t kMeshCarvingCommand = -218;        // command code of Mesh Carving

// Sizes and allocates the work lists from the counts the generator set; in a surface
// generation it also appends the surface mesh record.
void prepareGeneratorLists();
// Appends a new surface mesh at the table's count (the count rises at once) bounded by
// the chains of the curve work list.
void appendSurfaceMesh();
// A new face element of `nodeCount` nodes with room made in the generated element list;
// the caller stores it.
ElementRecord* newGeneratedElement(int nodeCount);
// Appends a new volume mesh at the table's count and allocates the volume work lists.
void appendVolumeMesh();

// Segments of a chain (0 for none).
int countChainSegments(const CurveRecord* chain);
// Distinct nodes along a chain: a joint node shared by consecutive segments counts once.
int countChainNodes(const CurveRecord* chain);
// Line elements along a chain.
int countChainElements(const CurveRecord* chain);

// ---- Finishers, undo and redo (model/mesh_finisher.cpp) -------------------------------------

// The surface finisher: each flagged node once, the work lists handed to the mesh at
// gCurrentSurfaceMeshIndex, its flags reset with the keep flag `keep`.
void compactFlaggedNodes(uint8_t keep);
// The volume finisher on the volume at gCurrentVolumeMeshIndex.
void finishVolumeMeshRecord();
// Undo of a surface (or line-model curve) generation: the counts go back to the saved
// ones, leaving the new records past them.
void discardMeshesByMode();
void undoVolumeGeneration();
// Redo of a generation, and undo of a deletion: the counts rise over the records past them.
void refreshMeshViewAfterEdit();
void redoVolumeGeneration();
// Warns once when a seed chain of a quadratic generation has an odd number of divisions.
void warnOddSeedDivisions(int16_t elementKind);
