// The curve section of the model file: every curve of the curve table with all the
// segments of its chain, written by the save sequence through the buffered stream and
// read back by the loading driver after the nodes, elements, sets and key points.
#pragma once

#include <cstdint>

#include "core/records.h"

extern uint8_t gCurveSectionDamaged; // the last curve section read held an index or count outside its table

// Writes the curve section at the stream's position: for each curve of gCurveTable each
// segment's 18 header ints, its linked elements, interface property pair, name, key
// points, nodes, line elements, stored points, candidate division points, geometry,
// division weights and the continuation word. References are the 0-based table
// positions the numbering pass left in the records (-1 none).
void writeCurveSection();

// One candidate division point: gModelDimension doubles, then the index of its node
// (-1 none).
void writeDivisionPoint(const DivisionPoint* point);

// Reads the curve section at the buffered reader's position into the gCurveCount
// records the loading driver allocated in gCurveTable, making further segments of a
// chain with newCurveRecord, then pairs the segments of twin curves.
void readCurveSection();

// One stored candidate division point; a node index outside the node table gives none.
DivisionPoint* readCurveNodeMarker();

// Gives a segment read without a start or end key point one at the matching end of its
// stored points (found or added in the key point table), by its type code.
void ensureCurveEndPoints(CurveRecord* segment);
