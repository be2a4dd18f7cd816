// The target list of Extr To Primitive: the surface primitives a mesh is extruded up to.
// Filled by the extrusion command, read by the projection of points onto primitives.
#pragma once

#include <cstdint>

#include "core/records.h"

const int kTargetListCapacity = 60; // objects a source or target list takes at most

extern CurveRecord* gTargetPrimitiveList[kTargetListCapacity]; // bounding primitives
extern int16_t gTargetPrimitiveCount;                          // entries in use
