// The node and key-point sections of the model file (slots 1 and 11), both directions, and
// the reference helpers that every object section shares: a stored 0-based table index
// resolved to a record on reading, a record turned back into its index on writing.
// Called by the loading driver, its checks and the save sequence.
#pragma once

#include <cstdint>

// Bytes of one stored node record of the file being read (header shorts, coordinates and
// the curve parameter).
int64_t storedNodeRecordBytes();

// The record at `index` of a table of `count` entries, or null for a negative index or one
// not below the count.
void* recordAtStoredIndex(void** table, int count, int64_t index);

// The stored index of `record` in a table of `count` entries: `numbered` (the index the
// numbering pass left in the record) when the table holds the record there, else -1.
int32_t storedIndexOf(void** table, int count, const void* record, int32_t numbered);

// Slot 1: creates gNodeCount nodes in gNodeTable (grown by the caller) and fills them.
void readNodeSection();
// Slot 1: one record per node of gNodeTable.
void writeNodeSection();

// Slot 11: creates gPointCount key points in gPointTable and reads their coordinates.
void readKeyPointSection();
// Slot 11: the coordinates of every key point.
void writeKeyPointSection();
