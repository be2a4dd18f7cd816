// The commands over curves: deleting curves, dividing them (the commands, the division
// kernel and the line elements of divided chains) and the primitives they lie on (the
// evaluation of surface primitives and the projection of points onto them). The public
// header of geometry/ for the Edit and Divide menus, the meshers and the model database.
#pragma once

#include <cstdint>

#include "core/records.h"

// ---- curve deletion ----------------------------------------------------------------------
// Curves leaving the model: the delete command with its refusals (meshed, water-table and
// primitive curves), curves moved past the count for Undo and counted in again, single
// curves removed from the table, and the merging of curves that carry the same division
// nodes after a mesh generation. Freeing records is geometry/curve_records.h.

extern int16_t gIntersectionPieceCount;    // curves the last intersection made (counted in)
extern int16_t gIntersectionOriginalCount; // curves it replaced (kept past the count)

// The delete command (Edit > Clear, the Delete key, Redo of a deletion with 0): guarded
// by the question about discarding results; with `showNote` set the empty deletion note.
// True when any curve was deleted.
bool deleteSelectedCurvesCommand(uint8_t showNote);
// Moves every selected curve that nothing needs past the count; refused curves stay
// selected and one notice names why. True when the curve count changed.
bool deleteSelectedCurves();
// Undo of a curve deletion: the deleted curves counted in again, redrawn.
void undoCurveDeletion();

// Takes the curve at `index` out of the counted part (later ones move down) and puts it in
// the first slot past the new count.
void moveCurveToListEnd(int index);
// Counts in every curve past the count up to the first empty slot; sizes the table.
void restoreCurvesPastCount();
// Frees the curve if it is in the counted part, closing the gap.
void removeCurveFromTable(CurveRecord* curve);
// A record never counted in: its point array, nodes and line elements, then the rest of
// its chain and the record.
void freeDetachedCurveRecord(CurveRecord* segment);
// Frees every curve, trailing ones first; empties the bounding-curve lists of the surface
// meshes and the stage curve lists.
void freeAllCurves();
// For a new model: the slots past the count emptied (nothing freed).
void resetCurveTableTail();
// Water-table marks (and, for staged water tables, mesh-use marks) for the delete checks.
void markWaterTableCurves();
// Sets the retain flag of every segment of the chain.
void setRetainFlag(CurveRecord* chain);

// True when both chains carry the same division nodes, segment by segment, each node list
// equal in the same or in reversed order; both null is true.
bool compareCurveChainNodes(const CurveRecord* a, const CurveRecord* b);
// Merges every curve that duplicates an earlier one by its nodes into the earlier one:
// surface mesh boundaries repointed, the duplicate removed. Embedded-bar hosts stay.
void mergeDuplicateCurves();
// A divided chain of several segments becomes one segment curve through its nodes.
void collapseChainToPolyline(CurveRecord* chain);
// Undo and Redo of a curve intersection: the pieces and the originals change places.
void exchangeIntersectionCurves();

// ---- curve division commands -------------------------------------------------------------
// The user's commands over the division of the selected curves: Divide with the current
// count and weights, Divide as a whole (the count spread over the selection by length),
// Undivide, Reverse (the weights of each curve swapped), Divide Smart (sizes taken from the
// divided curves around), the quick redraw of the selected curves, and the selection flags
// they read. Each command leaves curves that a mesh uses as they are. Called by the Divide
// menu, the Curve Division window and the digit keys of the curve selection mode.

extern uint8_t gSelectedCurvesDivided; // a selected curve carries division nodes

// gCurvesSelected and gSelectedCurvesDivided from the selection, in the curve drawing modes
// 1-5 and the curve selection mode 11; both cleared in any other mode.
void refreshCurveSelectionFlags();

// Divide: every selected free curve gets gDivisionCount divisions with the weights
// gDivisionStartWeight : gDivisionEndWeight.
void redivideCurvesCommand();
// Divide as a whole: gDivisionCount divisions spread over the selected free curves by length.
void redivideSelectedCurves();
// Undivide: the divisions of every selected free curve removed.
void undivideSelectedCurves();
// Reverse: each selected free curve keeps its count and gets its weights swapped.
void reverseSelectedCurveGrading();
// Divide Smart: every selected undivided free curve divided so that its end sizes match the
// divisions of the divided curves around it.
void smartDivideSelectedCurves();
// One curve by the smart estimate; true when divided.
bool smartDivideCurve(CurveRecord* curve);
// Divides every selected free curve at its defining points: nodes at the vertices of its
// line and polyline segments; a segment whose points are not on it (arc, spline, ellipse)
// gets one equal part per span between its points.
void divideCurvesByControlPoints();

// The selected free curves drawn again into the view buffer and highlighted on the window.
void redrawSelectedCurveDivisions();
void drawSelectedCurveDivisions();

// ---- curve division kernel ---------------------------------------------------------------
// The division kernel of curve chains: graded division positions, the candidate division
// points of every segment at the layer positions along the chain, and the division nodes
// (shared with any coincident node of the model) with their arc-length parameters. Every
// divider sets gDivisionCount and gDivisionRatio, calls updateChainDivisionNodes, then
// buildCurveLineElements, and records the weights with setChainDivisionGrading.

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

// ---- curve line elements -----------------------------------------------------------------
// Line elements of divided curve chains: one 2-node element between consecutive
// division nodes along the whole chain (the element across a joint belongs to the later
// segment), the property sets and boundary conditions kept across a redivision, and the
// clearing of divisions. Called by every divider, the drawing commit and the division
// commands.

extern PropertySet* gSavedLineProperty;               // property set of a chain's first line element while it is redivided
extern PropertySet** gSavedLineStageProperties;       // its per-stage property sets (gStageCount entries), or null
extern PropertySet** gSavedLineStageSecondProperties; // its second per-stage sets of a coupled analysis, or null

// (Re)makes the line elements of every segment of the chain; in a line model an undivided
// straight line first gets a node at each end. Nothing while the section sketch is shown.
void buildCurveLineElements(CurveRecord* chain);
// The same for every curve of the curve table.
void buildAllCurveLineElements();

// With `remember` set, keeps the attributes of the chain's first line element; with it
// clear, gives the kept attributes to every line element of the chain.
void carryLineElementAttributes(CurveRecord* chain, uint8_t remember);
// Gives the segments' boundary-condition sets (and per-stage sets) to their division
// nodes that have none.
void propagateCurveBoundaryToNodes(CurveRecord* chain);

// Candidate division points of one segment, freed with their list.
void freeDivisionPoints(CurveRecord* segment);
// Candidate points, node lists and line elements of every segment.
void clearCurveChainDivisions(CurveRecord* chain);
// Candidate points and node lists; the line elements stay.
void clearCurveChainNodes(CurveRecord* chain);
// Line elements only.
void removeCurveChainLineElements(CurveRecord* chain);

// The whole redivision of a chain with gDivisionCount and gDivisionRatio as they stand:
// attributes kept, divisions cleared, new nodes and elements, attributes and boundary
// conditions given back, node window positions refreshed.
void redivideCurveChain(CurveRecord* chain);

// ---- primitive eval ----------------------------------------------------------------------
// Surface primitives as surfaces: the kind codes, where a primitive keeps its axis and
// radii in the curve record layout, its evaluation frame (centre and axes) and the point
// at parameters (u, v). Called by meshing on primitives, projection onto primitives,
// intersection, drawing and picking.

// Kind codes of the primitive table (a record's type).
const int16_t kPrimitiveNurbs = 81;      // NURBS surface (evaluated as a Bezier net)
const int16_t kPrimitiveSphere = 82;     // sphere
const int16_t kPrimitiveCylinder = 83;   // cylinder, a cone frustum when the radii differ
const int16_t kPrimitiveTorus = 84;      // torus
const int16_t kPrimitiveBspline = 85;    // B-spline surface
const int16_t kPrimitiveBezier = 86;     // Bezier surface
const int16_t kPrimitiveLagrange = 87;   // Lagrangian surface
const int16_t kPrimitiveFlatPlane = 90;  // flat plane through three points

// Where the primitive values lie in CurveRecord::geometry (the control-net sizes are
// netSize = rows along u and netSize2 = columns along v).
const int kPrimAxis = 0;        // 0-2: unit axis of a cylinder or torus, start toward end point
const int kPrimRadius1 = 10;    // sphere radius; cylinder radius at the start; torus tube radius
const int kPrimRadius2 = 11;    // cylinder radius at the end; torus axis-to-tube distance
const int kPrimAxisLength = 12; // cylinder height

// The surface point at (u, v): the kind's local point placed as
// out[i] = centre[i] + sum_k local[k] axes[k][i] over the model dimension.
void evalPrimitivePoint(const CurveRecord* primitive, double u, double v, const double* centre,
                        const double axes[3][3], double* out);
// Local points of the Bezier-evaluated nets (81, 86) and of the flat plane (90).
void evalBernsteinNetPoint(const CurveRecord* primitive, double u, double v, double* out);
void evalFlatPlanePoint(const CurveRecord* primitive, double u, double v, double* out);

// The primitive's own frame: the centre (the start key point of a sphere, cylinder or
// torus, the origin otherwise; other codes leave `out` untouched) and the axes (identity
// for nets, plane and sphere; the frame of the axis for cylinder and torus).
void getPrimitiveCentre(const CurveRecord* primitive, double* out);
void getPrimitiveAxesMatrix(const CurveRecord* primitive, double out[3][3]);

// ---- primitive point projection ----------------------------------------------------------
// Projection of a point onto the surface primitive that the running generator meshes on:
// the nearest point of the primitive's surface over its parameter range. Used by the
// sub-grids of meshes made on surface primitives.

extern const CurveRecord* gCurrentMeshPrimitive; // primitive the running generator meshes on, or null
extern double gMeshPrimitiveRange[4];            // its parameter range: u from, u to, v from, v to

// The point of the current primitive nearest to `point` into `out`; without a primitive
// the point is copied.
void projectOntoCurrentPrimitive(const double* point, double* out);
