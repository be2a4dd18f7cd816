// The drawing grid's subdivision option and count; set by the Grid Setting dialog and the
// function keys, read by point snapping.
#include "geometry/grid_subdivision.h"

int16_t gGridSubdivisions = 0; // subdivisions of one grid step
uint8_t gGridSubdivisionOn = 0; // snapping to the subdivisions is in use
