// Surface and volume mesh objects: their constructors and flag resets, freeing a record
// without harming the elements, edges and sets other objects share, the table edits
// that discard, commit and move records past a table's count (the one-level undo store
// of generations and deletions), the delete operations with their refusals, and the
// checks and rebuilds of a mesh's lists. Called by the generators and mesh editing, the
// model files, the importers, selection and the delete commands.
//
// Design notes: the counted part of each table has no holes; slots from the count up to
// the capacity hold nothing or records of the last generation or deletion, which the
// next freeTrailing* call frees. Elements and edges may be listed by several meshes; a
// mesh owns its lists, never its nodes.
#pragma once

#include <cstdint>

#include "core/records.h"

// ---- Creation and reset (model/mesh_objects.cpp) -----------------------------------------

SurfaceMeshRecord* newSurfaceMeshRecord(int16_t chainCount, int elementCount, int nodeCount,
                                        int edgeCount, int divisionCount);
SurfaceMeshRecord* newEmptySurfaceMesh();
VolumeMeshRecord* newVolumeMeshRecord();
void resetSurfaceMeshFlags(SurfaceMeshRecord* mesh, uint8_t keep);
void resetVolumeMeshFlags(VolumeMeshRecord* volume);

// ---- Freeing one record (no table change) ---------------------------------------------------

void freeSurfaceMeshRecord(SurfaceMeshRecord* mesh);
void freeVolumeMeshRecord(VolumeMeshRecord* volume);
// Removes the mesh from load sets, property layers, boundary sets and the water table and
// flags its unshared elements and edges, freeing nothing (surface intersection).
void unlinkSurfaceMesh(SurfaceMeshRecord* mesh);

// ---- Table edits ------------------------------------------------------------------------------

void freeTrailingSurfaceMeshes();
void freeTrailingVolumeMeshes();
void clearSurfaceSlotsPastCount();
void clearVolumeSlotsPastCount();
void commitTrailingSurfaceMeshes();
void commitTrailingVolumeMeshes();
void moveSurfaceMeshPastCount(int index);
void moveVolumeMeshPastCount(int index);
void deleteSurfaceMeshAt(int index);
void deleteVolumeMeshAt(int index);
// Grows the volume mesh table for slot `index` (step 1000), nulling the new slots.
void growVolumeMeshTable(int index);

// ---- Deletions with refusals (model/mesh_object_delete.cpp) ----------------------------------

void deleteUnkeptSurfaceMeshes();
void releaseUngroupedSurfaceMeshes();
void markWaterTableSurfaces();
// Moves the selected surface meshes past the count, refusing those used by a volume or
// named by a water table (one notice); 1 when the count changed.
int deleteUnusedSurfaceMeshes();
// Moves the selected volume meshes past the count; 1 when the count changed.
int deleteMarkedVolumeMeshes();
// The Delete commands on surface and volume meshes, behind the edit guard; 1 when
// something was deleted. `notify` 0 is the repeat of Edit > Redo.
int deleteSurfaceMeshCommand(int16_t notify);
int deleteVolumeMeshCommand(int16_t notify);

// ---- Checks and rebuilds of lists (model/mesh_object_lists.cpp) -------------------------------

void removeDuplicateVolumeNodes(VolumeMeshRecord* volume);
void collectMeshBoundingChains(SurfaceMeshRecord* mesh);
void dropEmptySurfacesOfVolume(VolumeMeshRecord* volume);
int dropEmptySurfaces();
int deleteEmptyVolumeMeshes();
bool removeCollapsedElements(SurfaceMeshRecord* mesh);
int compareMeshObjects(SurfaceMeshRecord* a, SurfaceMeshRecord* b);
int isSameOrDuplicateMesh(SurfaceMeshRecord* a, SurfaceMeshRecord* b);
int haveSameNodeSet(SurfaceMeshRecord* a, SurfaceMeshRecord* b);
void setNodeMarksFromMeshes(int on);
bool isHostOfAnchorElement(const ElementRecord* element, const ElementRecord* anchor);
void ignoreElementPoint(ElementRecord* element, double u, double v);
// After a volume generation: links each new surface that duplicates an earlier one and
// replaces it by that one everywhere, deleting the duplicate.
void assignSurfacesToVolumes();
