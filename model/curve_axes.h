// Tangents and local axes of curves at nodes, points and parameters: analytic for arcs,
// circles and ellipses, from the point array for segment curves, from the chord for the
// rest; reference normals, the axis options, tangents at division points and the end
// tangents of outlines. Called by loads, frame members and diagrams, property editing,
// stress recovery, the companion solver export, curve modelling and the mesh commands.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "model/outlines.h"

// Axis options resolved at a node of a curve.
const int16_t kAxisGlobalX = 0;       // global X
const int16_t kAxisGlobalY = 1;       // global Y
const int16_t kAxisGlobalZ = 2;       // global Z
const int16_t kAxisInPlaneNormal = 3; // reference normal crossed with the tangent
const int16_t kAxisTangent = 4;       // unit tangent
const int16_t kAxisReference = 5;     // reference normal

void curveTangentAtPoint(const CurveRecord* curve, const double* before, const double* after,
                         const double* point, double* tangent);
void curveTangentAtNodes(const CurveRecord* curve, const NodeRecord* before,
                         const NodeRecord* after, const double* point, double* tangent);
void curveTangentAtParam(const CurveRecord* curve, const NodeRecord* a, const NodeRecord* b,
                         double t, double* tangent);

// Reference normal at a node; `previous` carries the sign from call to call along a
// chain (a vector of squared length at most 0.1 imposes none) and receives the result.
void curveReferenceNormal(const CurveRecord* curve, NodeRecord* node, double* previous,
                          double* normal);

void curveLocalAxesAtNode(const CurveRecord* curve, const NodeRecord* left,
                          const NodeRecord* right, NodeRecord* node, int16_t option,
                          const double* point, double* previous, double* direction);
void curveAxesWithEnds(const CurveRecord* curve, NodeRecord* left, NodeRecord* right,
                       int16_t option, double* previous, double* direction);
void curveAxesByOption(const CurveRecord* curve, const NodeRecord* left, const NodeRecord* right,
                       NodeRecord* current, int16_t option, const double* point,
                       double* previous, double triad[3][3]);

void computeDivisionPointTangents(CurveRecord* const* chains, int16_t count);
void accumulateCurveNodeTangents(CurveRecord* const* chains, int16_t count);
void curveEndTangents(const CurveRecord* curve, Outline* outline);

// Unit direction into the chain at its start (start set) or back into it at its end.
void curveChainEndDirection(const CurveRecord* chain, uint8_t start, double* direction);
