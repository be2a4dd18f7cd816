// Vector algebra of the whole program: distances, unit vectors, dot and cross products,
// normalising, plane normals, orthonormal frames and the one shared plane frame
// gPlaneFrame. Small leaf functions without allocation or failure codes, called from
// modelling, meshing, drawing, picking, the element formulations and the result views.
#pragma once

#include <cstdint>

// A frame of three vectors stored one after another, read as the rows of a 3 x 3 matrix.
struct AxisFrame {
    double row[3][3]; // row[0] first axis, row[1] second, row[2] third
};

// The shared plane frame through which points are projected into a plane.
struct PlaneFrame {
    double axisU[3];  // first in-plane axis
    double axisV[3];  // second in-plane axis
    double normal[3]; // plane normal (as the setter gave it, not always unit)
};

extern PlaneFrame gPlaneFrame; // last frame set by any setter; all zeros at start

// Distances and unit vectors; components run to the model dimension unless named 2d.
double pointDistance(const double* a, const double* b);
double pointDistanceDup(const double* a, const double* b);
double planeDistance2d(const double* a, const double* b);
void unitVectorBetween(const double* a, const double* b, double* out);
void unitVectorBetweenFine(const double* a, const double* b, double* out);
void unitVectorBetween2d(const double* a, const double* b, double* out);

// Products and normalising.
double dotProduct(const double* a, const double* b);
double dotProductDup(const double* a, const double* b);
double dotProduct2d(const double* a, const double* b);
double normalizeVector(double* v);
double normalizeVectorDup(double* v);
double normalize2d(double* v);
void crossProduct(const double* a, const double* b, double* out);
void crossProductToPoint(const double* a, const double* b, double* out);
void crossProductUnit(const double* a, const double* b, double* out);
void crossProductUnitOf(const double* a, const double* b, double* out);

// Normals and angles.
void planeNormal3Points(const double* p, const double* q, const double* r, double* out);
double quadNormal(const double points[4][3], double* out);
double angleAtPoint(const double* p, const double* a, const double* b);

// Frame builders.
void frameFromNormal(const double* n, AxisFrame* out);
void perpendicularAxesOf(const double* n, AxisFrame* out);
void frameWithVectorAsSecond(const double* n, AxisFrame* out);
void buildFrame3Points(const double* p, const double* q, const double* r, AxisFrame* out);
void segmentFrameHorizontal(const double* p, const double* q, AxisFrame* out);
void vectorFrameFromXAxis(const double* v, AxisFrame* out);
void segmentFrameAboutAxis(const double* p, const double* q, AxisFrame* out, int16_t k);
uint8_t axisAlignedFrame(const double* d, double m[3][3]);
void orthonormalizeFrame(double frame[3][3]);
double rotatedTensorComponent(const double* s, const double r[3][3], int16_t i);

// Setters of the shared plane frame.
void setPlaneFrame3Points(const double* p, const double* q, const double* r);
void setPlaneFrameFromNormal(const double* p, const double* q, const double* n);
