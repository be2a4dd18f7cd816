// The shared state of the core geometry routines. gPlaneFrame belongs to no one: a
// routine that uses it sets it first (setPlaneFrame3Points, setPlaneFrameFromNormal,
// pointLineDistanceFrame) and reads it before calling anything that may set it again.
#include "core/vector_math.h"

PlaneFrame gPlaneFrame = {}; // last plane frame set; all zeros until the first setter
