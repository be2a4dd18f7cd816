// Geometric predicates and measures between points, segments, triangles and
// quadrilaterals: point-segment distances, segment crossings in a plane and closest
// approach in space, area coordinates and point-in-triangle and -quadrilateral tests.
// Pure functions called from meshing, intersection, picking and point location.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "shell/shell.h"

// Results of triangleAreaCoordsTol.
const int32_t kAreaCoordsOutside = 0; // some coordinate below -tolerance
const int32_t kAreaCoordsOnEdge = -1; // within the tolerance band of an edge or corner
const int32_t kAreaCoordsInside = 1;  // every coordinate at least the tolerance

const double kDegenerateAreaCoord = -1.1e29; // area coordinates of a degenerate triangle

// Point and segment.
double pointSegmentDistance(const double* p, const double* a, const double* b, double* foot);
double pointSegmentDistanceParam(const double* p, const double* a, const double* b,
                                 double* foot, double* t);
double pointSegmentReachDistance(const double* p, const double* a, const double* b, double* t);
double pointLineDistanceFrame(const double* p, const double* a, const double* b, double* foot,
                              double* distance, int16_t setFrame);
bool pointOnSegment(const double* a, const double* b, const double* p);
bool pointOnSegmentDup(const double* a, const double* b, const double* p);

// Segments crossing in a plane (first two coordinates); ts receives (t, s).
bool intersectSegments2d(const double* a0, const double* a1, const double* b0,
                         const double* b1, double* ts);
bool intersectSegments2dFine(const double* a0, const double* a1, const double* b0,
                             const double* b1, double* ts);

// Segments in space.
uint8_t intersectSegments3d(const double* p0, const double* p1, const double* q0,
                            const double* q1, double* out, double* gap, int16_t mode);
double segmentGap3d(const double* p0, const double* p1, const double* q0, const double* q1,
                    double* out);
double closestPointsOfSegments3d(const double* p0, const double* p1, const double* q0,
                                 const double* q1, double* onFirst, double* onSecond,
                                 double* t, double* s);
void lineCrossingMidpoint3d(const double* p0, const double* p1, const double* q0,
                            const double* q1, double* out);
void projectOnFrameRows2(const AxisFrame* frame, const double* x, double* out);

// Triangles in the plane (first two coordinates of each point).
bool locatePointOnTriangle2d(const double* a, const double* b, const double* c, const double* q);
bool locatePointOnTriangle2dLoose(const double* a, const double* b, const double* c,
                                  const double* q);
bool triangleAreaCoords(const double* a, const double* b, const double* c, const double* q,
                        double* coords);
bool triangleAreaCoordsDup(const double* a, const double* b, const double* c, const double* q,
                           double* coords);
bool triangleAreaCoordsLoose(const double* a, const double* b, const double* c,
                             const double* q, double* coords);
bool triangleAreaCoordsStrict(const double* a, const double* b, const double* c,
                              const double* q, double* coords);
int32_t triangleAreaCoordsTol(const double* a, const double* b, const double* c,
                              const double* q, double* coords);
bool isProperTriangle(const double points[3][3]);

// Quadrilaterals, corners in order.
bool pointInScreenQuad(PackedPoint cursor, const double corners[4][2]);
bool interpolateQuadHeight(const double corners[4][3], const double* q, double* h);
