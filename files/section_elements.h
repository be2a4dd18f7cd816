// The element section of the model file (slot 2), both directions, and the element node
// total that the per-element-node result items are sized by. Called by the loading driver,
// its checks and the save sequence.
#pragma once

#include <cstdint>

extern int64_t gElementNodeTotal; // sum of the node counts of the first gElementCount elements

// Slot 2: frees the old element list (not its elements), creates gElementListCount
// zero-filled elements in a new gElementTable and fills them, counts the nodes of the
// first gElementCount, and makes gElementCount the number of entries read.
void readElementSection();

// Slot 2: one record per entry of gElementTable (gElementCount entries).
void writeElementSection();

// Sets gElementNodeTotal from the first gElementCount entries of gElementTable.
void countPropertyElementNodes();

// Frees the gElementCount elements of gElementTable with their arrays, and the table; used
// where the element list owns its elements (a model read while no mesh section claims them).
void freeElementTableRecords();
