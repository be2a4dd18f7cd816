// The boundary-condition set and dynamic motion set sections of the model file (slots 3
// and 23), both directions, and the stored set names. Called by the loading driver, its checks and the save sequence.
#pragma once

#include <cstdint>

const int kStoredNameLimit = 64; // most bytes of a stored set name, zero byte included

// Reads a stored name (int32 byte count, then the bytes with their zero) into `name` of 64
// bytes; a longer stored name is consumed whole and cut to 63 characters.
void readStoredName(char* name);

// Writes a name as an int32 byte count (length + 1) and the bytes with the zero.
void writeStoredName(const char* name);

// Slot 3: fills the gBoundaryConditionSetCount records the loading driver allocated.
void readBoundaryConditionSetSection();

// Slot 3: one record per set of gBoundaryConditionSetTable.
void writeBoundarySetSection();

// Slot 23: fills the gDynamicMotionSetCount records the loading driver allocated (a time
// history gets its own time and value arrays, owned by the set).
void readDynamicMotionSection();

// Slot 23: one record per set of gDynamicMotionSetTable.
void writeDynamicMotionSetSection();

// Bytes the dynamic motion section at the buffered reader's position takes for `count`
// sets, walked without keeping anything; -1 when a record runs past the end of model data
// or holds a negative step count.
int64_t scanDynamicMotionSection(int count, int64_t dataEnd);
