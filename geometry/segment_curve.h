// Curves made through a run of existing nodes: a straight line for two nodes, else a
// segment curve. Called by the meshing of imported faces for their boundary curves.
#pragma once

#include "core/records.h"

// A new segment through the `count` nodes in order (type 1 for two nodes, else type 37):
// the node positions as its points, one line element per node pair, key points found or
// added at both ends, gSubdivisionCount division points per interval carrying the nodes,
// appended to the curve table. A run that closes on itself repeats its first node last.
CurveRecord* newSegmentCurveThroughNodes(NodeRecord** nodes, int count);
