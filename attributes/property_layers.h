// Property layers: a property set given to the part of a plane or volume model lying on
// one side of up to ten boundary objects (surface meshes in volume models, curves
// otherwise). The table lives with the model tables; here the record and the removal of
// a deleted mesh from the layers' boundaries.
#pragma once

#include <cstdint>

#include "core/records.h"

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
