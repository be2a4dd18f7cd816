// Planar regions found from the shown curves: the region, curve-join and curve-joint
// records, their tables, the trace stacks and the region outline lists, the builder that
// fills them and the inside tests. Called by the region-boundary selection and region
// meshing, terrain meshing, meshing on surface primitives and destructive modelling.
//
// Design notes: a build (buildRegionBoundaries) replaces the joins, joints and regions of
// the previous build without freeing them; the build's owner calls freeRegionBoundaries
// before the next build and when it is done. Tables own their records; a region owns its
// four lists, a join its curve, neighbour, joint and side-flag arrays. Nothing here is
// stored in the model file.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "shell/shell.h"

struct CurveJoin;
struct CurveJoint;

// A planar region bounded by a loop of curve joins.
struct RegionRecord {
    CurveJoin** joins;             // boundary joins in loop order (consecutive ones share a point)
    CurveJoin** insideJoins;       // joins inside the region and not inside a nested region
    RegionRecord** insideRegions;  // regions nested directly inside this one
    CurveRecord** insideCurves;    // loose curves (on no join) directly inside the region
    double boxMin[3];              // lower corner of the bounding box
    double boxMax[3];              // upper corner of the bounding box
    int16_t joinCount;             // entries of joins
    int16_t insideRegionCount;     // entries of insideRegions
    int16_t insideJoinCount;       // entries of insideJoins
    int16_t insideCurveCount;      // entries of insideCurves
    uint8_t mark;                  // selection mark of the region-boundary mode (1 selected); builder work flag
    uint8_t nested;                // 1 when the region lies inside another region of the build
};

// A maximal run of curves between two junction points.
struct CurveJoin {
    CurveRecord** curves;          // first segments of the curves, from startPoint to endPoint
    CurveJoin** leftJoins;         // joins meeting this one at its start point
    CurveJoin** rightJoins;        // joins meeting this one at its end point
    CurveJoint** leftJoints;       // joint with each left neighbour, parallel to leftJoins
    CurveJoint** rightJoints;      // joint with each right neighbour, parallel to rightJoins
    PointRecord* startPoint;       // key point at the start
    PointRecord* endPoint;         // key point at the end; equal to startPoint for a closed join
    uint8_t* leftAtStart;          // per left neighbour: 1 it meets with its own start point, 0 its end
    uint8_t* rightAtStart;         // per right neighbour: 1 it meets with its own start point, 0 its end
    uint8_t lastForward;           // 1 when the last curve is walked in its own direction
    double vectL[3];               // unit vector at the start point, into the join
    double vectR[3];               // unit vector at the end point, back into the join
    int16_t curveCount;            // entries of curves
    int16_t leftCount;             // entries of the left lists
    int16_t rightCount;            // entries of the right lists
    int16_t number;                // 1-based position in the join table, written by the dump
    int16_t done;                  // 1: a closed loop already made a region; work flag of the nesting pass
    int16_t regionUses;            // number of regions having the join on their boundary
};

// The meeting of two curve joins at one key point.
struct CurveJoint {
    CurveJoin* joinA;              // first join
    CurveJoin* joinB;              // second join
    PointRecord* point;            // the shared key point
    double angle;                  // radians in 0..pi between the two joins' directions at the point
    double normal[3];              // unit direction(A) x direction(B); zero for a straight joint
    uint8_t endA;                  // 1 when joinA meets at its start point, 0 at its end point
    uint8_t endB;                  // 1 when joinB meets at its start point, 0 at its end point
    uint8_t visited;               // taken during the current trace
    uint8_t used;                  // lies on the boundary of a region already found
};

// ---------------------------------------------------------------------------------------
// Tables, lists and state of the region builder (region_tables.cpp)
// ---------------------------------------------------------------------------------------

extern RegionRecord** gRegionTable;       // regions of the last build, in the order found
extern int32_t gRegionCount;              // entries of gRegionTable
extern int32_t gRegionCapacity;           // slots of gRegionTable
extern CurveJoin** gCurveJoinTable;       // joins of the last build
extern int32_t gCurveJoinCount;           // entries of gCurveJoinTable
extern int32_t gCurveJoinCapacity;        // slots of gCurveJoinTable
extern CurveJoint** gCurveJointTable;     // joints of the last build
extern int32_t gCurveJointCount;          // entries of gCurveJointTable
extern int32_t gCurveJointCapacity;       // slots of gCurveJointTable
extern CurveRecord** gRegionCurveList;    // curves taking part in the last build
extern int32_t gRegionCurveCount;         // entries (and slots) of gRegionCurveList
extern CurveJoin** gTraceJoinStack;       // joins on the path of the current trace, by depth
extern int32_t gTraceJoinCapacity;        // slots of gTraceJoinStack
extern CurveJoint** gTraceJointStack;     // joints chosen on that path, by depth
extern int32_t gTraceJointCapacity;       // slots of gTraceJointStack
extern double gTurnFrame[3][3];           // start join's vectR, bisector of the first turn, turn normal
extern double gInsideTolerance;           // off-plane limit of the inside test (0.05 x largest curve extent)
extern double (*gOutlinePoints)[3];       // one region's boundary display points in loop order
extern double (*gOutlineParams)[3];       // surface parameters of each outline point (meshing on primitives)
extern int32_t gOutlinePointCount;        // entries of gOutlinePoints and gOutlineParams
extern int32_t gOutlinePointCapacity;     // slots of both
extern PackedPoint* gOutlineScreenPoints; // one region's boundary as packed window points
extern int32_t gOutlineScreenCount;       // entries of gOutlineScreenPoints
extern int32_t gOutlineScreenCapacity;    // slots of gOutlineScreenPoints
extern double (*gOutlinePointsAlt)[3];    // second model-space outline list
extern int32_t gOutlineAltCount;          // entries of gOutlinePointsAlt
extern int32_t gOutlineAltCapacity;       // slots of gOutlinePointsAlt
extern uint8_t gMeshDebugMode;            // 1: builders write diagnostic dumps and draw trace directions

// Resize operations: n < 0 frees (the record tables also their records), n = 0 starts
// an empty list at the initial capacity, n > 0 makes the capacity exceed n plus a margin.
void resizeRegionTable(int32_t n);
void resizeCurveJoinTable(int32_t n);
void resizeCurveJointTable(int32_t n);
void resizeTraceJoinStack(int32_t n);
void resizeTraceJointStack(int32_t n);
void resizeOutlineScreenPoints(int32_t n);
void resizeOutlinePointsAlt(int32_t n);
void resizeRegionVectorLists(int32_t n);

// Appends a region whose boundary is the one (closed) join.
RegionRecord* newRegionFromJoin(CurveJoin* join);
// Frees the joins, joints and regions of the last build, in this order.
void freeRegionBoundaries();
// Keeps (save set) or puts back (save clear) the region table's pointers and count.
void saveOrRestoreRegionTable(uint8_t save);
// Clears every region's selection mark.
void clearRegionMarks();
// Free one record with the arrays it owns (not the joins, curves or regions it names).
void freeRegionRecord(RegionRecord* region);
void freeCurveJoinRecord(CurveJoin* join);

// ---------------------------------------------------------------------------------------
// The build from curve joins (region_joins.cpp, region_directions.cpp, region_dump.cpp)
// ---------------------------------------------------------------------------------------

void buildRegionBoundaries(uint8_t fromWorkList);
void buildCurveJoins();
void linkCurveJoins();
void addCurveJoint(CurveJoin* a, CurveJoin* b, uint8_t endA, uint8_t endB);
bool jointMatches(const CurveJoint* joint, const CurveJoin* a, const CurveJoin* b, uint8_t endA,
                  uint8_t endB);
bool pruneDanglingJoins();
bool mergeJoinsAtPassPoints();
void freeCurveJoin(CurveJoin* join);
void replaceCurveJoin(CurveJoin* absorbed, CurveJoin* surviving);
void joinStartDirection(const CurveJoin* join, double* v);
void joinEndDirection(const CurveJoin* join, double* v);
void curveStartDirection(CurveRecord* curve, double* v);
void curveEndDirection(CurveRecord* curve, double* v);
void dumpCurveJoins();

// ---------------------------------------------------------------------------------------
// Tracing region boundaries (region_trace.cpp)
// ---------------------------------------------------------------------------------------

const double kStraightAngleLow = 3.14158;  // a joint at or above this angle runs straight on
const double kStraightAngleHigh = 3.1416;  // upper end of the straight range

uint8_t traceRegionFromJoin(CurveJoin* join, uint8_t side, int16_t depth, const double* incoming);
void setTurnFrame(const CurveJoin* join, double angle, const double* d);
uint8_t isTracedLoopValid(CurveJoin** path, int16_t count);
void dropVisitedCandidates(CurveJoin** joins, CurveJoint** joints, uint8_t* sides,
                           double (*normals)[3], int16_t* count);
bool isStraightAngle(double angle);
bool isBelowStraightAngle(double angle);
void pointToPlaneCoordinates(const double* point, const double* axis1, const double* axis2,
                             double offset1, double offset2, double* out);
int segmentCrossesPositiveAxis(double a0, double b0, double a1, double b1);

// ---------------------------------------------------------------------------------------
// Nesting, outlines and inside tests (region_nesting.cpp, region_outline.cpp)
// ---------------------------------------------------------------------------------------

void findRegionNesting();
void collectRegionContents(RegionRecord* region);
void keepDirectNesting(RegionRecord* region);
void unmarkNestedContents(RegionRecord* region);
void clearNestedJoinFlags(RegionRecord* region);
bool regionsFlatAlike(const RegionRecord* r, const RegionRecord* g);
void computeRegionBox(RegionRecord* region);
void extendBoxByCurve(const CurveRecord* curve, double* boxMin, double* boxMax);
void buildRegionOutline(const RegionRecord* region);
void appendCurveToOutline(CurveRecord* curve, uint8_t forwards);
void computeOutlineFrame(const RegionRecord* region, double m[3][3]);
void rotateOutlinePoints(const double m[3][3]);
void projectOutlineToWindow();
uint8_t isJoinInsideRegion(const RegionRecord* region, const CurveJoin* join, const double m[3][3]);
uint8_t isCurveInsideRegion(const RegionRecord* region, const CurveRecord* curve,
                            const double m[3][3]);
bool isCurveMidpointInsideRegion(const RegionRecord* region, CurveRecord* curve);
int16_t isPointInsideRegion(const RegionRecord* region, const double* point, const double m[3][3]);
int16_t isPointInsideOutline(const double* point, double* depth, uint8_t mode);
int16_t rayCrossesOutlineEdge(const double* p, const double* a, const double* b, int16_t k,
                              double* t, uint8_t mode);
