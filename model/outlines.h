// Outlines: the ordered nodes and division points along curve chains taken end to end,
// with a direction at each end, and the derived outlines the mesh commands work with
// (offset, revolved, snapped, reversed, reordered), the polyline curves made from them,
// the counting helpers relating nodes to division points along an edge, and the
// sub-triangles of mapped elements on the generator's division point grid. Called by the
// mapped and swept mesh commands, triangulation, intersection, carving, mesh editing,
// destructive modelling, curve modelling and the mesh finisher.
//
// Design notes: an outline owns its two arrays, never the nodes (the node table's) nor
// the division points (the curves' own for an outline built from chains; fresh ones for
// a derived outline, which the curve made from it takes over). A closed outline lists its
// first node again at the end.
#pragma once

#include <cstdint>

#include "core/records.h"

struct Outline {
    NodeRecord** nodes;             // the outline's nodes in order; capacity fixed at creation
    DivisionPoint** divisionPoints; // the division points in order; capacity divisionPointCount(node capacity)
    double startTangent[3];         // direction at the start, oriented along the outline
    double endTangent[3];           // direction at the end, oriented along the outline
    int16_t divisionCount;          // entries used in divisionPoints
    int16_t nodeCount;              // entries used in nodes
    int16_t nodeCapacity;           // slots of nodes, fixed at creation
    int16_t divisionCapacity;       // slots of divisionPoints, fixed at creation
};

const int kEdgeOutlineSlots = 12;   // slots of gEdgeOutlines the mesh commands use

// ---- Counting helpers (s = gSubdivisionCount) ------------------------------------------------

// s x (n - 1) + 1 division points for n nodes; 0 when s is 0 or negative.
int16_t divisionPointCount(int16_t nodeCount);
// (n - 1) / s + 1 nodes for n division points; n itself when s is 0 or negative.
int16_t divisionNodeCount(int16_t divisionCount);
// True when division point j carries a node: s is 0 or j is a multiple of s.
bool isDivisionMultipleOfOrder(int16_t index);

// ---- Lifecycle (model/outline.cpp) -------------------------------------------------------------

Outline* newOutline(int16_t nodeCount);
Outline* newOutlineWithDivisionPoints(int16_t nodeCount);
void freeOutline(Outline* outline);
void copyPointCoords(const DivisionPoint* source, DivisionPoint* target);

// ---- Building and reshaping ---------------------------------------------------------------------

// A new outline through the chains in order (each starting where the one before ends),
// with its end tangents oriented along it.
Outline* buildOutlineFromCurves(CurveRecord** chains, int16_t count);
void appendChainToOutline(Outline* outline, const CurveRecord* chain);
void reverseOutline(Outline* outline);
Outline* snapOutlineToPoints(const Outline* outline, DivisionPoint** candidates,
                             DivisionPoint** sources, int n);

// ---- Derived outlines of the mesh commands (model/outline_derived.cpp) ---------------------------

Outline* offsetOutline(const Outline* outline);
// A new outline of the source turned by `angle` about the revolve axis (gAxisFrame) and
// advanced by `shift` along it; nodes are made (or merged) at the node positions.
Outline* revolveOutline(const Outline* outline, double shift, double angle);
// The outline of the revolve path from a node to its revolved image over
// gSweepDivisionCount divisions; none, after the notice "Zero number of division.", when
// there is no division.
Outline* revolveArcOutline(NodeRecord* startNode, NodeRecord* endNode);
void orientOutlineFromNode(const NodeRecord* node, int slot, int* nextSlot);
void orientOutlineBetweenNodes(const NodeRecord* first, const NodeRecord* last, int slot,
                               int* nextSlot);

// ---- Curves from outlines (model/outline_curve.cpp) ------------------------------------------------------

// A polyline curve (type 37) through the outline, in `curve` when given; null when the
// outline has no node or collapses onto one node.
CurveRecord* curveFromOutline(const Outline* outline, CurveRecord* curve);

// ---- Sub-triangles on the generator's division point grid (model/outline_subtriangles.cpp) -------

void buildTriangleSubgrid(ElementRecord* element, int i0, int i1, int i2);
void buildTriangleSubgridFromGrid(ElementRecord* element, int a0, int a1, int a2);
void buildQuadSubgrid(ElementRecord* element, int a0, int a1, int a2);
// The grid index pair (u, v) of a division point, two 16-bit values in its last word.
void setDivisionGridIndex(DivisionPoint* point, int16_t u, int16_t v);
int16_t divisionGridU(const DivisionPoint* point);
int16_t divisionGridV(const DivisionPoint* point);

// The first division point of the elements' sub-triangles whose grid index pair is
// (u, v); ends the program when none has it.
DivisionPoint* findSubtrianglePoint(int16_t u, int16_t v, ElementRecord** elements, int count);
