// The one-line texts of object kinds that the information panels show: the type of a
// curve, the type and degrees of a surface primitive, the generating command of a surface
// or volume mesh and the shape of an element. Each writes into the caller's text (which
// starts empty); a code outside its table writes nothing. Called by the information panels.
#pragma once

#include <cstdint>

#include "core/records.h"

// Size of the texts these routines write, terminating zero included.
const int kKindTextSize = 64;

// "Type = ..." of a curve: "Type = Linked Curves" for a chain of several segments, else by
// the type code (B-spline and NURBS curves followed by their degree).
void describeCurveType(const CurveRecord* curve, char* text);
// "Type = ..." of a surface primitive by its type code (kPrimitiveTypeCodes).
void describePrimitiveType(const CurveRecord* primitive, char* text);
// The text of one polynomial degree code ("1st (Linear)" ... "5th (Quintic)").
void formatPrimitiveDegree(int16_t degree, char* text);
// "Method = ..." of a surface or volume mesh by the code of the command that made it
// (kMeshCommandCodes); "Method = Unknown" for any other code.
void describeMeshMethod(int16_t method, char* text);
// "Shape = ..." of an element by its shape code (kElementShapeCodes).
void describeElementShape(uint8_t shape, char* text);
