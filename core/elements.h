// Elements: the constructor with its shape code, the sub-triangle array, freeing and
// removal from the element table, and the unlinking of deleted objects from load sets
// and boundary-condition sets. Called by the mesh generators and mesh editing, the model
// files, the solver set-up and every freeing operation of the model.
#pragma once

#include <cstdint>

#include "core/records.h"

struct LoadSet;

const int16_t kAnchorElementType = 20; // property element type code of an anchor

// An anchor element's owned block: the two host elements it joins.
struct AnchorBlock {
    ElementRecord* hosts[2]; // the elements the anchor's ends lie in
};

// The shape code of an element of `kind` (kElementKind*) with `nodeCount` nodes; 0 for
// a pair that has none.
uint8_t shapeCodeOf(int nodeCount, int kind);

// A new element of nodeCount nodes with its shape code; per-stage property arrays in
// multi-stage models.
ElementRecord* newElementRecord(int nodeCount, int kind);
// Allocates the sub-triangle array when the sub-triangle count is positive.
void allocElementPointArray(ElementRecord* element);
// 1 line, 2 surface, 3 solid; another shape code shows "Element shape not defined."
// and gives 0.
int elementFamilyOfShape(const ElementRecord* element);
// Frees the element's arrays, takes it out of the load sets and frees it.
void freeElementRecord(ElementRecord* element);
// As freeElementRecord, also dropping the traveling-load path and embedded bars that
// use it, its anchor block, sub-grid and owned record.
void freeElementWithLinks(ElementRecord* element);
// Takes the element (and the anchors naming it) out of gElementTable and frees it.
void removeElementFromTable(ElementRecord* element);
// Removes the given elements (selected ones only when asked) and their anchors from
// gElementTable, frees them and the array.
void removeElementsOfObjects(ElementRecord** elements, int count, int selectedOnly);

// True when the element carries an anchor property (type code 20).
bool isAnchorElement(const ElementRecord* element);

// ---- Unlinking of deleted objects -------------------------------------------------------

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
