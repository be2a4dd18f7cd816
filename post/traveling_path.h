// The traveling-load path: the line elements a load train moves along, with their
// directions and chord lengths, and the operations that size, release and drop it.
// Read by the solver and the result views; dropped when one of its elements is freed.
#pragma once

#include <cstdint>

#include "core/records.h"

extern int16_t gTravelPathElementCount;     // path elements in use; 0 = no path
extern ElementRecord** gTravelPathElements; // line elements in path order
extern int32_t* gTravelPathDirections;      // +1 element runs along the path, -1 against it
extern double* gTravelPathLengths;          // chord length of each path element
extern NodeRecord* gTravelPathStartNode;    // first node of the path, null when none
extern NodeRecord* gTravelPathEndNode;      // last node of the path
extern int16_t gTravelPathSavedCount;       // path count kept by Unassign for undo
extern uint8_t gTravelLoadApplied;          // "Apply traveling load" is on

// n > 0 resizes the three arrays to n entries (keeping entries); n = -1 frees them and
// resets the path (count 0, arrays and end nodes null, saved count 0).
void resizeTravelingPath(int16_t n);

// Drops the whole path (and switches the traveling load off) when it holds `element`.
void dropTravelingPathForElement(const ElementRecord* element);
