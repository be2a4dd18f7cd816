// Point coincidence and lookup: the one box test that decides whether two points are
// the same point, the model's coincidence tolerance, the searches for an existing key
// point or node at a place, the pick-distance update and a few small value tests.
// Called by the node and key-point constructors, modelling, meshing, picking and import.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "shell/shell.h"

extern double gCoincidenceTolerance; // model length within which two points coincide (box test per coordinate)
extern int gFirstGeneratedNode;      // first node index made by the running generator (0 when none runs)


// True when every used coordinate (gModelDimension) differs by at most tol: a box test.
// pointsCoinciding is the same test; pointsCoincide2d uses x and y only.
bool pointsCoincide(const double* a, const double* b, double tol);
bool pointsCoinciding(const double* a, const double* b, double tol);
bool pointsCoincide2d(const double* a, const double* b, double tol);
// The box test of two key points with gCoincidenceTolerance.
bool pointsCoincideDefault(const PointRecord* p, const PointRecord* q);
// Linear searches in table order: the index of the first coinciding key point or node
// (nodes marked excludeFromSearch are passed over), or the table's count when none;
// findGeneratedNodeAt starts at gFirstGeneratedNode.
int findPointIndex(const PointRecord* p);
int findNodeAt(const NodeRecord* n);
int findGeneratedNodeAt(const NodeRecord* n);
// True when the projected point p is nearer (Chebyshev pixels) to the mouse than best,
// which is then lowered; false at once when best <= 0.
bool updatePickDistance(PackedPoint mouse, const int32_t* p, int32_t* best);
// Undefined values: at or beyond +-1e99 (an empty numeric field), or not a number.
bool hasUndefinedCoordinate(const double* v);
bool isUndefinedValue(double x);
// True when a and b differ by more than a relative 1e-6 (values near 0 never differ).
bool valuesDiffer(double a, double b);
// Exchanges the node's position with its screen position; twice restores it.
void swapNodePositionTriples(NodeRecord* node);
