// Surface primitives as surfaces: the kind codes, where a primitive keeps its axis and
// radii in the curve record layout, its evaluation frame (centre and axes) and the point
// at parameters (u, v). Called by meshing on primitives, projection onto primitives,
// intersection, drawing and picking.
#pragma once

#include <cstdint>

#include "core/records.h"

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
