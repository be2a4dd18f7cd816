// Areas and volumes of elements, triangles and tetrahedra, and the tests whether a point
// lies in a triangle or quadrilateral placed anywhere in space or in a tetrahedron.
// Called by the volume and planar meshers, tributary measures, stress recovery,
// picking, the result views and point location in solid elements.
#pragma once

#include <cstdint>

struct ElementRecord;

// Results of tetrahedronVolumeCoords.
const int kTetraInside = 1;      // the point lies in the tetrahedron
const int kTetraOutside = -1;    // the point lies outside
const int kTetraDegenerate = 0;  // the tetrahedron has (almost) no volume

const double kOneSixth = 0.16666666666667; // factor of the tetrahedron volume

double triangleSignedAreaXY(const double* a, const double* b, const double* c);
double elementAreaXY(const ElementRecord* element);
double projectPointsToPlane2d(const double* a, const double* b, const double* c);
bool isPointInTriangle3d(const double triangle[3][3], const double* p);
bool isPointInQuad3d(const double quad[4][3], const double* p);
double tetrahedronVolume(const double corners[4][3]);
int tetrahedronVolumeCoords(const double corners[4][3], const double* p, double* l);
int tetrahedronVolumeCoordsLoose(const double corners[4][3], const double* p, double* l);
double hexahedronVolume(const double corners[8][3]);
double wedgeVolume(const double corners[6][3]);
