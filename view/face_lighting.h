// Light levels of faces and vertex normal records from the light sources, the light range
// of the current picture, and the mapping of a level or normal to a shade value; with the
// helpers that interpolate inside a face. Called by the face painters and picture drivers.
#pragma once

#include <cstdint>

#include "view/render_faces.h"

extern double gLightLevelMin;     // lowest light level of the current picture
extern double gLightLevelMax;     // highest light level of the current picture
extern double gLightLevelRange;   // gLightLevelMax - gLightLevelMin
extern double gBandSpanTolerance; // a face whose value spread is below this is one band

// Light level of a unit view-space normal under the light settings in force.
double lightLevelOfNormal(const double normal[3]);
// lightLevel of each record and the light range of the picture.
void computeFaceLightLevels(VertexNormalRecord** records, int count);
// Levels of both vertex normal lists; updates only gBandSpanTolerance.
void computeCutFaceLightLevels();
// lightLevel of each face from its shadeNormal; updates only gBandSpanTolerance.
void computeShadeNormalLightLevels(RenderFace** faces, int count);
// Highest and lowest level the enabled lights can give (ceiling >= 0, floor <= 0).
double lightLevelCeiling();
double lightLevelFloor();
// Shade value 0 .. gShadeStepCount - 3 of a level within the picture's light range.
double shadeFromLightLevel(double level);
double shadeValueFromNormal(const double normal[3]);
// Shade value of a face, a vertex normal record, or a point value (a normal or a level).
double faceShadeValue(const RenderFace* face);
double vertexShadeValue(const VertexNormalRecord* record);
double pointShadeValue(const double* value);
// Sets the face's shadeNormal (normal interpolation) or lightLevel at the point given by
// three corner weights.
void interpolateFacePointShade(RenderFace* face, const double weights[3]);
// cornerValue of the three corners from the nodes' display values.
void storeFaceCornerResultValues(RenderFace* face);
// The element's natural coordinates of the point with area coordinates a (a[2] written
// back); returns the face's element.
ElementRecord* naturalCoordinatesInFace(RenderFace* face, double a[3], double out[2]);
// -1 when p lies outside triangle abc in the view plane, else 1 when p is not deeper
// than the triangle at that point, 0 otherwise.
int isPointBehindTriangle(const double a[3], const double b[3], const double c[3], const double p[3]);
