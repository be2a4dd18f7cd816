// The subdivision of the drawing grid's step: the "SubDivision" count and check box of
// the Grid Setting dialog. The function keys of the keyboard switch the option and set
// the count; point snapping reads both.
#pragma once

#include <cstdint>

extern int16_t gGridSubdivisions; // number of subdivisions of one grid step ("SubDivision" field)
extern uint8_t gGridSubdivisionOn; // snapping to the subdivisions is in use ("SubDivision" check box)
