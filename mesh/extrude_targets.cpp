// The target primitives of the extrusion commands.
#include "mesh/extrude_targets.h"

CurveRecord* gTargetPrimitiveList[kTargetListCapacity] = {}; // bounding primitives of Extr To Primitive
int16_t gTargetPrimitiveCount = 0;                           // entries of gTargetPrimitiveList in use
