// The division kernel of curve chains: graded division positions, the candidate division
// points of every segment at the layer positions along the chain, and the division nodes
// (shared with any coincident node of the model) with their arc-length parameters. Every
// divider sets gDivisionCount and gDivisionRatio, calls updateChainDivisionNodes, then
// buildCurveLineElements, and records the weights with setChainDivisionGrading.
#pragma once

#include <cstdint>

#include "core/records.h"

const int kMaxDivisionCount = 4000; // largest division count gDivisionPositions holds

extern int16_t gDivisionCount;           // N, the number of divisions of the chain
extern double gDivisionRatio;            // last division length / first division length
extern double gDivisionStartWeight;      // weight of the first division (recorded on curves)
extern double gDivisionEndWeight;        // weight of the last division (ratio = end / start)
extern double gDivisionPositions[kMaxDivisionCount + 1]; // positions 0..N: fractions, then arc lengths
extern int gMaxDivisionLimit;            // a count with N + 1 at or above it draws the notice
extern int16_t gLayerPositionCount;      // entries of gLayerPositions past the first: order x N

// Fractions t_0..t_n of n divisions whose lengths grow geometrically from the first to the
// last by `ratio`; t_0 = 0 and t_n = 1. `out` holds n + 1 values.
void gradedDivisionPositions(int16_t n, double ratio, double* out);
// The notice "Max division limit exceeded." for a count at the limit; nothing else.
void checkDivisionLimit(int16_t n);
// gDivisionPositions from gDivisionCount and gDivisionRatio (counts above 4000 are taken
// as 4000 after the notice).
void computeDivisionSpacing();
// computeDivisionSpacing, then positions 1..N multiplied by the factor.
void scaleDivisionSpacing(double factor);
// Graded positions of n divisions into the caller's array, times the length.
void scaledDivisionSpacing(int16_t n, double ratio, double length, double* out);

// gLayerPositions (gLayerPositionCount + 1 entries): every division split into
// gSubdivisionCount equal steps; freeLayerSpacing frees it and zeroes the count.
void buildLayerPositions();
void freeLayerSpacing();

// measureCurveChainLength, scaleDivisionSpacing by the length, then the nodes.
void updateChainDivisionNodes(CurveRecord* chain);
// Candidate division points and division nodes of every segment of an undivided chain
// at the current division positions (arc lengths); nodes come from findOrAddNode, so a
// position on an existing node reuses it. Each node's stored value becomes its arc-length
// fraction along the chain.
void assignCurveChainDivisionNodes(CurveRecord* chain);
// The candidate division points of one segment from the running layer cursor.
void sampleSegmentDivisionPoints(CurveRecord* segment);

// Node parameters and the chain's start and end weights from its existing division
// nodes: the larger weight is 1, the other the ratio of the first to the last division.
void deriveChainGradingFromNodes(CurveRecord* chain);
