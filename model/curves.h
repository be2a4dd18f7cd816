// Curves of the model database: display points of every curve type and the evaluators
// behind them, the curve records' freeing and trailing store, chain access, lengths,
// divisions and points along chains, tangents and local axes, the clean-up, node
// replacements after merges, rectangle sides, curves through nodes, and corner angles.
#pragma once

#include <cstdint>

#include "core/defaults.h"
#include "core/records.h"
#include "model/regions.h"

// ==== Curve display ======================================================================

// Curve segments as polylines of display points: the shared display point buffer, the
// curve type predicates and the dispatch by type code. Every routine that draws, picks,
// box-tests, divides, meshes or bounds a curve reads the buffer right after filling it.

// Curve type codes.
const int16_t kCurvePoint = 0;                // a point
const int16_t kCurveLine = 1;                 // straight line
const int16_t kCurveAcuteArc = 10;            // arc through its end points
const int16_t kCurveCwArc = 11;               // clockwise arc
const int16_t kCurveCcwArc = 12;              // counter-clockwise arc
const int16_t kCurveThreePointArc = 13;       // arc through three points
const int16_t kCurveCenterAngleArc = 14;      // arc by centre and angle
const int16_t kCurveCwCircle = 16;            // clockwise circle
const int16_t kCurveCcwCircle = 17;           // counter-clockwise circle
const int16_t kCurveThreePointCircle = 18;    // circle through three points
const int16_t kCurveCenterRadiusCircle = 19;  // circle by centre and radius
const int16_t kCurveQuarterEllipse = 21;      // quarter ellipse
const int16_t kCurveHalfEllipse = 22;         // half ellipse
const int16_t kCurveFullEllipse = 23;         // full ellipse
const int16_t kCurveCwEllipticArc = 211;      // clockwise elliptic arc
const int16_t kCurveCcwEllipticArc = 221;     // counter-clockwise elliptic arc
const int16_t kCurveCwQuarterEllipse = 231;   // clockwise quarter ellipse
const int16_t kCurveCcwQuarterEllipse = 241;  // counter-clockwise quarter ellipse
const int16_t kCurveCwFullEllipse = 261;      // clockwise full ellipse
const int16_t kCurveCcwFullEllipse = 271;     // counter-clockwise full ellipse
const int16_t kCurveCubicSpline = 31;         // cubic spline
const int16_t kCurveBSpline = 32;             // B-spline
const int16_t kCurveBezier = 33;              // Bezier
const int16_t kCurveNurbs = 34;               // NURBS, displayed as a uniform B-spline
const int16_t kCurveParabola = 35;            // polynomial (Lagrange) curve
const int16_t kCurvePolyline = 36;            // polyline
const int16_t kCurveSegmented = 37;           // segment curve made from node chains
const int16_t kCurveRectangle = 41;           // rectangle
const int16_t kCurvePointSequence = 71;       // construction-plane point sequence

// The buffer itself (gDisplayPointBuffer) and gCurveDisplaySubdivision are workspace
// globals of core/defaults.h; the buffer grows through growDiagramPointBuffers.
extern int16_t gDisplayPointCount;         // valid points in gDisplayPointBuffer
extern double gZeroVector[3];              // three zeros: a stored spline end tangent equal to it means none
extern int16_t gBSplineDisplayOrder;       // order of the uniform B-spline of type-34 curves (4)
extern double gSplineChordLengths[1056];   // chord lengths of the last cubic spline tessellated
extern double gSplineMoments[1000][3];     // its second-derivative moments, per point and coordinate
extern uint8_t gIntersectByDivisionPoints; // the intersection routines intersect chains by their division points

bool isArcOrCircleType(const CurveRecord* curve);
bool isArcOrEllipseType(const CurveRecord* curve);
bool isConicCurveType(const CurveRecord* curve);
bool isEllipseType(int16_t type);          // 21-23 and the elliptic arcs 211-271

// Fills the buffer with the display points of one segment by its type code; unknown
// codes leave buffer and count as they were.
void tessellateCurveForDisplay(const CurveRecord* curve);
void tessellateSplineFamily(const CurveRecord* curve);
void tessellateCubicSpline(const CurveRecord* curve, int16_t subdivision);
void tessellateBezierCurve(const CurveRecord* curve, int16_t subdivision);
void tessellateUniformBSpline(const CurveRecord* curve, int16_t subdivision);
void tessellateLagrangeCurve(const CurveRecord* curve, int16_t subdivision);
void copyCurvePointsToDisplay(const CurveRecord* curve);
void copyPointSequenceToDisplay(const CurveRecord* curve);
// The candidate division points of the segment as its display points.
void copyDivisionPointsToDisplay(const CurveRecord* curve);
// The display points the intersection routines work on: the division points while
// gIntersectByDivisionPoints is set (other segments by their display points); otherwise
// ellipses 21-23 and the spline family, every other type being left to the analytic
// intersections (the buffer keeps its contents).
void evaluateCurveForIntersection(const CurveRecord* curve);

// One coordinate of every display point of a cubic spline of `spans` spans through the
// values y, from its chord lengths h and moments m, `subdivision` points per span.
void evalCubicSplineSpans(const double* y, int16_t spans, int16_t subdivision, int16_t coordinate,
                          const double* h, const double* m);
// Basis of control point i of the clamped uniform B-spline of `order` over control points
// 0..lastIndex, at recursion order `presentOrder`, at the parameter x in 0..1.
double openBSplineBasis(int16_t order, int16_t lastIndex, int16_t i, int16_t presentOrder, double x);

// One point inside a cubic spline span at fraction f (coordinates to the model dimension).
void evalCubicSplinePoint(const double* p1, const double* p2, double* out, const double* m1,
                          const double* m2, double h, double f);

// ==== Curve display points ===============================================================

// Display points of the curve segments with a closed form: points, straight lines,
// circular arcs and circles, elliptic arcs and ellipses, and their end points. Called by
// the curve-type dispatch of curve modelling and by the curve directions of the regions.

void tessellatePointCurve(const CurveRecord* curve);
void tessellateLineCurve(const CurveRecord* curve);
void tessellateArcCurve(const CurveRecord* curve);
void tessellateEllipseCurve(const CurveRecord* curve);

// End point of an arc (frame from the centre toward the start key point) and of an
// elliptic arc (frame from the centre toward point 1).
void arcEndPoint(const CurveRecord* curve, double* out);
void ellipticArcEndPoint(const CurveRecord* curve, double* out);

// A surface primitive's circular edge between two angles (radians) into the display point
// buffer, all three coordinates; the frame runs from point 0 toward the start key point.
void tessellatePrimitiveArc(const CurveRecord* primitive, double fromAngle, double toAngle);
// The point of a primitive's circle at the angle (its centre when the radius is below 1e-5).
void pointOnPrimitiveCircle(const CurveRecord* primitive, double angle, double* out);
// Sets a primitive's circle: centre (point 0), start key point at centre + radius x the
// frame's firstAxis row, normal from the frame's normalAxis row (frame: three rows of three).
void setPrimitiveCircle(CurveRecord* primitive, double radius, const double centre[3],
                        const double frame[9], int firstAxis, int secondAxis, int normalAxis);
// Angle of a point on an arc from its start direction about its normal, in [0, 2 pi).
double angleOnArc(const CurveRecord* curve, const double* point);
// Angle at p between the directions to q and r, in [0, pi]; a side shorter than 1e-29
// (1e-15 for the fine form) counts as the zero vector.
double angleAtVertex(const double* p, const double* q, const double* r);
double angleAtVertexFine(const double* p, const double* q, const double* r);

// ==== Bspline curve ======================================================================

// Display points of B-spline curves (type 32): uniform knots, clamped at both ends for
// an open curve and periodic over the control polygon for a closed one. Called by the
// curve display points of curve modelling.

// Fills the display point buffer with sub x (n - 1) + 1 points of the curve.
void tessellateBSplineCurve(const CurveRecord* curve, int16_t pointsPerSpan);

// ==== Spline basis =======================================================================

// Basis helpers of the curve and surface evaluators: Lagrange weights of equally spaced
// nodes and the knot second derivatives of an interpolating cubic spline. Called by the
// curve display points, curve evaluation and the surface primitives.

// out[j] = Lagrange polynomial j of n nodes j / (n - 1) at x; n <= 2 gives 1 - x and x.
void evalLagrangeBasis(int16_t n, double x, double* out);

// Second derivatives m[0..n] of the cubic spline through y[0..n] over the interval
// lengths h[0..n-1]; each end is natural (moment 0) or clamped to its slope s0 or sn.
void solveCubicSplineMoments(const double* y, int16_t n, double s0, double sn,
                             uint8_t naturalStart, uint8_t naturalEnd, const double* h,
                             double* m);

// ==== Curve records ======================================================================

// Freeing curve records with everything that refers to them, freeing the curves left
// past the curve count, and purging the curves that nothing keeps. Called by curve
// modelling, the generators' clean-up, the model reset and the failed-generation discard.

extern uint8_t gFreeingAllCurves; // set while every curve of the model is freed at once

// Frees one segment with every reference to it (load sets, local-direction boundary
// sets, water table, embedded bars), its lists and line elements, then the rest of its
// chain, then the record. Null does nothing.
void freeCurveRecord(CurveRecord* segment);

// Frees the curves from slot gCurveCount up to the first null slot (nulling the slots);
// when any was freed, purges unused key points and nodes and shrinks the curve table.
// Returns true when any curve was freed.
bool freeTrailingCurveRecords();

// After marking the curves meshes use, frees every curve with neither keep flag, from
// the last to the first, closing the gap each time.
void purgeUnusedCurves();

// Frees the surface primitive records left past the primitive count (up to the first null
// slot), nulling their slots; true when any was freed.
bool freeTrailingPrimitiveRecords();

// ==== Curve store ========================================================================

// The curve table's trailing store and chain lists: curves moved past the count when no
// mesh keeps them (the undo store of mesh generations and deletions), committed again
// by Redo, and the freeing of a chain's lists before it is remade.

// Moves every curve with neither keep flag (after marking the curves meshes use) past the
// curve count, from the last to the first.
void detachUnusedCurves();
// Raises the curve count over the non-null slots that follow it, then sizes the table.
void commitTrailingCurves();
// Frees the point array, node list, division points and their list and the line elements
// of every segment of the chain, zeroing their counts; nothing for none.
void freeCurveChainLists(CurveRecord* chain);

// ==== Curve chain access =================================================================

// Accessors of curve chains (a chain is reached through its first segment): the end key
// point and the last node of the chain. Called by modelling, meshing, the region builder
// and curve splitting.

// End key point of the chain's last segment; the chain must not be null.
PointRecord* curveChainEndPoint(const CurveRecord* chain);

// Last entry of the node list of the last segment that has nodes; null when no segment
// has nodes or the chain is null.
NodeRecord* lastNodeOfCurveChain(const CurveRecord* chain);

// ==== Curve chain length =================================================================

// Lengths of curve chains: every segment's own length and its start length along the
// chain (geometry values kGeomLength and kGeomChainLength), measured on the display
// points. Called by curve division, curve evaluation and curve splitting.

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

// ==== Curve division =====================================================================

// Divided curves as the outline and mesh code use them: the arc-length parameters of a
// segment's division nodes, the 2-node line elements between consecutive division nodes
// and the grading factors recorded on a chain.

extern double* gLayerPositions; // position of every sweep step along the divisions (advance or angle), built by the division kernel

// Each division node of the segment gets its arc-length fraction along the chain from
// this segment on (held in the node's stored value); the last node gets 1.0. A segment
// without division points is left alone.
void setDivisionNodeParameters(CurveRecord* segment);
// Stores the division grading (start and end element size factors) on every segment.
void setChainDivisionGrading(CurveRecord* chain, double startFactor, double endFactor);

// ==== Curve eval =========================================================================

// Points along curve chains: by arc length (segment by segment, one evaluator per curve
// type), by angle on arcs and ellipses, by fraction or parameter on splines, polynomial
// curves and polylines, and the chain's midpoint. Results are left in the globals below.
// Called by curve modelling, the modelling aids, the object labels and curve splitting.

extern double gEvaluatedPoint[3];      // the point found by arc length
extern double gEvaluatedParameter;     // the parameter (fraction) found
extern double gEvaluatedAngle;         // the signed angle found on an arc or ellipse
extern int16_t gEvaluatedSpan;         // span or display segment holding the point, or the nearest display point
extern double gPointTangent[3];        // unit tangent at the spline point found
extern double gSplineStartTangent[3];  // unit tangent at the spline's start
extern double gSplineEndTangent[3];    // unit tangent at the spline's end
extern double gChainTargetLength;      // arc length from the chain start to evaluate at
extern PointRecord* gSplitPoint;       // key point at which a chain is split
extern int16_t gSplitSegmentIndex;     // segments passed on the way to the one holding the point
extern int16_t gSplitSegmentCursor;    // segment counter of the split routines

// The point at gChainTargetLength from the chain's start, trying `segment` and the ones
// after it; true when a segment held the length (gEvaluatedPoint).
uint8_t pointAtChainLength(CurveRecord* segment);
uint8_t linePointAtLength(CurveRecord* segment);
uint8_t arcPointAtLength(CurveRecord* segment);
uint8_t ellipsePointAtLength(CurveRecord* segment);
uint8_t cubicSplinePointAtLength(CurveRecord* segment);
uint8_t bSplinePointAtLength(CurveRecord* segment);
uint8_t lagrangeCurvePointAtLength(CurveRecord* segment);
uint8_t polylinePointAtLength(CurveRecord* segment);

// gEvaluatedPoint = p0 (1 - d) + p1 d with d = (s - a) / (b - a); 1 when a <= s < b.
int interpolateSegmentPoint(double s, double a, double b, const double* p0, const double* p1);

void arcMidPoint(const CurveRecord* segment, double* out);
void ellipseArcMidPoint(const CurveRecord* segment, double* out);
void arcPointAtAngle(const CurveRecord* segment, double angle, double* out);
void ellipsePointAtAngle(const CurveRecord* segment, double angle, double* out);
void curveMidPointByAngle(const CurveRecord* segment, double* out);
void curveEndPointByAngle(const CurveRecord* segment, double* out);
void curvePointAtAngle(const CurveRecord* segment, double angle, double* out);

// Fraction evaluators on the segment's display points (already in the shared buffer):
// the target length is the fraction times gCurrentCurveLength.
void splinePointAtFraction(const CurveRecord* segment, double* out, double fraction, double tolerance);
void splinePointAtFractionB(const CurveRecord* segment, double* out, double fraction, double tolerance);
double lagrangePointAtFraction(const CurveRecord* segment, double* out, double fraction, double tolerance);
void polylinePointAtFraction(const CurveRecord* segment, double* out, double fraction, double tolerance);
void lagrangePointAtParameter(const CurveRecord* segment, double* out, double t);

// The angle from the start, in the ellipse's plane frame and without sign, at which the
// elliptic arc of the segment reaches the given length.
double ellipseAngleAtLength(const CurveRecord* segment, double length);

// gEvaluatedSpan := the display point of the segment nearest to p (first on ties).
void findNearestDisplayPoint(const CurveRecord* segment, const double* p);

// The point halfway along the chain's length.
void curveChainMidPoint(CurveRecord* chain, double* out);

// ==== Curve axes =========================================================================

// Tangents and local axes of curves at nodes, points and parameters: analytic for arcs,
// circles and ellipses, from the point array for segment curves, from the chord for the
// rest; reference normals, the axis options, tangents at division points and the end
// tangents of outlines. Called by loads, frame members and diagrams, property editing,
// stress recovery, the companion solver export, curve modelling and the mesh commands.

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

// ==== Curve cleanup ======================================================================

// The curve clean-up: merges coincident key points and coincident chain end nodes, drops
// invalid curve segments and duplicate straight lines, and reports in one notice what it
// removed. Run by the Edit menu's line compatibility check and, silently, when the
// region-boundary selection mode is set up.

// Repairs the curve network and shows "... were removed." when anything was merged or
// dropped; with `reportClean` set a clean model gets its own notice, else nothing.
void checkLineCompatibility(uint8_t reportClean);

// Every curve segment (and surface primitive) that starts or ends at `oldPoint` gets
// `newPoint` there.
void replaceCurveKeyPoint(PointRecord* oldPoint, PointRecord* newPoint);

// True when the two chains are the same single straight line: same layer, same number of
// line elements with the same property sets on the first, same two key points.
bool isDuplicateLineCurve(const CurveRecord* a, const CurveRecord* b);

// True when the segment is degenerate by its type code (a point, a closed line, a closed
// arc without sweep, a closed spline or polyline of fewer than three points).
bool isInvalidCurveSegment(const CurveRecord* segment);

// ==== Node replacements ==================================================================

// Resolving merged nodes in the curves: after nodes were merged, every curve segment's
// node list, end points, division points and line elements are moved onto the nodes that
// replace them. Called by the curve clean-up of the model database and by node merging.

// For every segment of every curve chain: node-list entries, division points and line
// element nodes whose node has a replacement (its first link) take the replacement; key
// points and point-array end points that sat on a replaced end node (within 1e-5) move
// to the replacement's position. Repeated consecutive nodes are then dropped from each
// node list, and line elements whose two nodes became one are freed.
void applyNodeReplacements();

// ==== Rectangle split ====================================================================

// Replacing a rectangle curve by its four sides. Called by the region builder before it
// gathers the shown curves, and by the region-boundary selection.

// Appends four line curves between consecutive corners of the rectangle's point array
// (key points found or added through the coincidence search, selection mark set, the
// rectangle's layer and display record), then removes the rectangle from the curve
// table and frees it.
void splitRectangleIntoLines(CurveRecord* rectangle);

// ==== Segment curve ======================================================================

// Curves made through a run of existing nodes: a straight line for two nodes, else a
// segment curve. Called by the meshing of imported faces for their boundary curves.

// A new segment through the `count` nodes in order (type 1 for two nodes, else type 37):
// the node positions as its points, one line element per node pair, key points found or
// added at both ends, gSubdivisionCount division points per interval carrying the nodes,
// appended to the curve table. A run that closes on itself repeats its first node last.
CurveRecord* newSegmentCurveThroughNodes(NodeRecord** nodes, int count);

// ==== Corner =============================================================================

// Corner angles of elements, arrow-head directions on the screen, unit axis vectors and
// vector lengths. Called by the planar mesher, every arrow the system draws, the curve
// axes, property editing, loads, boundary conditions and result display.

extern double gArrowHeadRotation[2][4]; // R+ and R- of the arrow-head angle, each row by row
extern double gViewRotation[3][3];      // unscaled view rotation (owned by the view): rows model axes, columns screen x, y, depth

// Interior angle (radians) of the element at local node `localIndex`, its node list
// taken as a ring.
double elementCornerAngle(const ElementRecord* element, int16_t localIndex);

// Sets gArrowHeadRotation from the arrow-head half angle in degrees.
void setArrowHeadAngle(double degrees);

// The 2-D direction turned by +a and by -a (out: four doubles), each made unit length
// unless the first is null.
void arrowBarbDirections(const double* direction, double* barbs);

// Screen direction of a model direction (y turned downward) and its barbs.
void screenArrowDirections(const double* direction, double* screen, double* barbs);
void viewArrowDirections(const double* direction, double* rotated, double* barbs);

// Zeroes the components below the model dimension, then sets component `axis` to 1.
void unitAxisVector(int16_t axis, double* v);
double vectorLength(const double* v);
double vector2Length(const double* v);
