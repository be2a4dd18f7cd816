// Freeing curve records with everything that refers to them, freeing the curves left
// past the curve count, and purging the curves that nothing keeps. Called by curve
// modelling, the generators' clean-up, the model reset and the failed-generation discard.
#pragma once

#include <cstdint>

#include "core/records.h"

extern uint8_t gFreeingAllCurves; // set while every curve of the model is freed at once

// Frees one segment with every reference to it (load sets, local-direction boundary
// sets, water table, embedded bars), its lists and line elements, then the rest of its
// chain, then the record. Null does nothing.
void freeCurveRecord(CurveRecord* segment);

// Frees the curves from slot gCurveCount up to the first null slot (nulling the slots);
// when any was freed, purges unused key points and nodes and shrinks the curve table.
// Returns true when any curve was freed.
bool freeTrailingCurveRecords();

// After marking the curves meshes use, frees every curve with neither keep flag, from
// the last to the first, closing the gap each time.
void purgeUnusedCurves();

// Frees the surface primitive records left past the primitive count (up to the first null
// slot), nulling their slots; true when any was freed.
bool freeTrailingPrimitiveRecords();
