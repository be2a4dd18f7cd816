// Lengths of curve chains: every segment's own length and its start length along the
// chain (geometry values kGeomLength and kGeomChainLength), measured on the display
// points. Called by curve division, curve evaluation and curve splitting.
#pragma once

#include "core/records.h"

extern double gChainLength; // total length of the chain measured last

// Sets each segment's start length and length, leaves the total in gChainLength and
// returns it. Point curves measure 0; types without a rule keep their stored length.
double measureCurveChainLength(CurveRecord* chain);

// The segment's own length (kGeomLength) by its type code: 0 for a point, the key point
// distance for a line, the display polyline for every other type.
void measureSegmentLength(CurveRecord* segment);
void measureLineSegmentLength(CurveRecord* segment);

// Length of the display polyline in the shared display point buffer.
double sumDisplayPointLengths();
