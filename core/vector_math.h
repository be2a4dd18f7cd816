// Mathematics of the whole program: vector algebra and the shared plane frame, scalar
// helpers, geometric predicates between points, segments, triangles and quadrilaterals,
// packed screen points, and the small sorts and Gauss-Jordan solves. Leaf functions without
// allocation, called from every subsystem.
#pragma once

#include <cstdint>

#include "platform/types.h"

// ---- Vector algebra (core/vector_math.cpp, vector_frames.cpp) ---------------------------

// Vector algebra of the whole program: distances, unit vectors, dot and cross products,
// normalising, plane normals, orthonormal frames and the one shared plane frame
// gPlaneFrame. Small leaf functions without allocation or failure codes, called from
// modelling, meshing, drawing, picking, the element formulations and the result views.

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

// ---- Matrix-vector products (core/matrix_vector.cpp) --------------------------------------

// Products of a 3 x 3 matrix (stored by rows) with a vector, over all three components:
// into a frame and back out of an orthonormal one. Called by the view transforms, the
// meshers' region frames and the projection onto primitives; `v` and `out` may be the
// same array.

// out_i = sum_j m[i][j] v_j (the coordinates of v in the frame whose rows are m).
void multiplyMatrix3Vector(const double m[3][3], const double* v, double* out);
// out_i = sum_j m[j][i] v_j (back from the frame, for an orthonormal m).
void multiplyTransposedMatrix3Vector(const double m[3][3], const double* v, double* out);

// ---- Scalar helpers (core/scalar_math.cpp) ----------------------------------------------

// Scalar helpers shared by the whole program: clamped inverse trigonometry, the safe
// square root, sine and cosine in degrees with exact zeros, the quadratic line shape
// functions, step rounding, rectangle extents and a few small integer helpers.
// Called from geometry, meshing, the solver, material models and the result views.

const double kPi = 3.141592653589793;           // pi
const double kHalfPi = 1.5707963267948966;      // pi / 2
const double kTwoPi = 6.283185307179586;        // 2 pi
const double kDegreesToRadians = 0.017453292;   // truncated degree factor used throughout
const double kLn2 = 0.693147180559945;          // natural logarithm of 2

const int kNiceStepCount = 12;                  // entries of kNiceSteps
extern const double kNiceSteps[kNiceStepCount]; // step denominators for dragged values

// Function of one variable with a parameter, for the bisection root finder.
typedef double (*ParamFunction)(double x, double parameter);

double safeAcos(double x);
double safeAsin(double x);
double safeSqrt(double x);
double cosDegrees(double x);
double sinDegrees(double x);
void quadraticShape1d(double x, double* n1, double* n2, double* n3);
double truncateToNiceStep(double a, double b);
void getRectExtent(const PlatRect* rect, int16_t* width, int16_t* height);
double log2Of(double x);
int16_t wrapIndex(int16_t a, int16_t n);
bool sameSign(double a, double b);
int32_t integerPower(int16_t base, int16_t exponent);
double bisectRoot(double lo, double hi, double fLo, double parameter, ParamFunction f);

// ---- Packed screen points ---------------------------------------------------------------

// Packed screen points: a screen point in 64 bits.

// A screen point packed into 64 bits: x in the low 32 bits, y in the high 32 bits, each
// read back as a signed 16-bit value.
typedef uint64_t PackedPoint;

// Stores x and y into a packed point.
inline void makePackedPoint(int32_t x, int32_t y, PackedPoint* point)
{
    *point = (uint64_t)(uint32_t)x | ((uint64_t)(uint32_t)y << 32);
}

// The x of a packed point: the low 16 bits of its low half, signed.
inline int16_t packedPointX(PackedPoint point)
{
    return (int16_t)(uint16_t)(point & 0xFFFF);
}

// The y of a packed point: the low 16 bits of its high half, signed.
inline int16_t packedPointY(PackedPoint point)
{
    return (int16_t)(uint16_t)((point >> 32) & 0xFFFF);
}

// ---- Geometric predicates (core/segment_tests.cpp, segment_triangles.cpp) ---------------

// Geometric predicates and measures between points, segments, triangles and
// quadrilaterals: point-segment distances, segment crossings in a plane and closest
// approach in space, area coordinates and point-in-triangle and -quadrilateral tests.
// Pure functions called from meshing, intersection, picking and point location.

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

// ---- Measures of elements (core/measure_elements.cpp) -----------------------------------

// Areas and volumes of elements, triangles and tetrahedra, and the tests whether a point
// lies in a triangle or quadrilateral placed anywhere in space or in a tetrahedron.
// Called by the volume and planar meshers, tributary measures, stress recovery,
// picking, the result views and point location in solid elements.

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

// ---- Polygons and plan triangles (core/polygon_angles.cpp) ------------------------------

// Geometry over whole polygons and elements: interior angles of a closed polygon and the
// split of a surface element into plan triangles. Called by the planar mesher and the
// depth below the ground surface (model/ground_depth.h).

struct NodeRecord;
struct ElementRecord;

const int kMaxPolygonCorners = 20; // corners polygonNodeAngles takes
const int kMaxPlanTriangles = 8; // triangles of the largest plan split (8-node element)

// Plan triangles of one element: corners in the axis order (plan, plan, vertical).
struct PlanTriangles {
    double corner[kMaxPlanTriangles][3][3]; // triangle, corner, coordinate
};

void polygonNodeAngles(NodeRecord* const* nodes, double* angles, int16_t n);
void polygonInteriorAngles(const double points[][3], double* angles, int16_t n);
int elementPlanTriangles(const ElementRecord* element, PlanTriangles* out);

// ---- Sorts and small solves (core/sort.cpp) ---------------------------------------------

// Shell sorts of double keys carrying a companion array along, and small Gauss-Jordan
// solves of 3x3 and 4x4 augmented systems. Used by the renderers' painter ordering,
// contour and result displays, triangulation work lists, load and curve tools, the
// frontal solver's element ordering and plane equations.

// Sorts keys[0..n) ascending, applying every exchange to items too.
void shellSortByKey(void** items, double* keys, int16_t n);

// The same with a 32-bit count (used on the whole element table).
void shellSortByKey32(void** items, double* keys, int32_t n);

// Fills index with 0..n-1 and sorts the keys ascending moving the indices along, so
// that index[i] is the starting position of the i-th smallest key.
void shellSortWithIndex(double* keys, int16_t* index, int16_t n);
void shellSortWithIndexDup(double* keys, int16_t* index, int16_t n);

// Sorts record pointers ascending by component c of the coordinate triple (three
// doubles) that each record begins with; the key is read at every comparison and only
// the pointers move. Used on the triangulation's work records.
void shellSortRecordsByCoord(void** records, int32_t n, int16_t c);

// Solves a 3x4 (4x5) augmented system in place by Gauss-Jordan elimination with row
// exchanges; afterwards m[k][n] holds solution component k. A singular system leaves
// non-finite values; nothing is reported.
void solve3x3Pivoting(double m[3][4]);
void solve4x4Pivoting(double m[4][5]);
