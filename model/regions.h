// Regions and outlines of the model database: planar regions found from the shown curves,
// outlines along curve chains, element sub-grids of generated meshes, imported faces as
// surface meshes, the background patches of remeshing and the revolve axis frame.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/records.h"
#include "core/vector_math.h"

// ==== Regions ==============================================================================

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

// ==== Outlines ===========================================================================

// Outlines: the ordered nodes and division points along curve chains taken end to end,
// with a direction at each end, and the derived outlines the mesh commands work with
// (offset, revolved, snapped, reversed, reordered), the polyline curves made from them,
// the counting helpers relating nodes to division points along an edge, and the
// sub-triangles of mapped elements on the generator's division point grid. Called by the
// mapped and swept mesh commands, triangulation, intersection, carving, mesh editing,
// destructive modelling, curve modelling and the mesh finisher.
// 
// Design notes: an outline owns its two arrays, never the nodes (the node table's) nor
// the division points (the curves' own for an outline built from chains; fresh ones for
// a derived outline, which the curve made from it takes over). A closed outline lists its
// first node again at the end.

struct Outline {
    NodeRecord** nodes;             // the outline's nodes in order; capacity fixed at creation
    DivisionPoint** divisionPoints; // the division points in order; capacity divisionPointCount(node capacity)
    double startTangent[3];         // direction at the start, oriented along the outline
    double endTangent[3];           // direction at the end, oriented along the outline
    int16_t divisionCount;          // entries used in divisionPoints
    int16_t nodeCount;              // entries used in nodes
    int16_t nodeCapacity;           // slots of nodes, fixed at creation
    int16_t divisionCapacity;       // slots of divisionPoints, fixed at creation
};

const int kEdgeOutlineSlots = 12;   // slots of gEdgeOutlines the mesh commands use

// ---- Counting helpers (s = gSubdivisionCount) ------------------------------------------------

// s x (n - 1) + 1 division points for n nodes; 0 when s is 0 or negative.
int16_t divisionPointCount(int16_t nodeCount);
// (n - 1) / s + 1 nodes for n division points; n itself when s is 0 or negative.
int16_t divisionNodeCount(int16_t divisionCount);
// True when division point j carries a node: s is 0 or j is a multiple of s.
bool isDivisionMultipleOfOrder(int16_t index);

// ---- Lifecycle (model/outline.cpp) -------------------------------------------------------------

Outline* newOutline(int16_t nodeCount);
Outline* newOutlineWithDivisionPoints(int16_t nodeCount);
void freeOutline(Outline* outline);
void copyPointCoords(const DivisionPoint* source, DivisionPoint* target);

// ---- Building and reshaping ---------------------------------------------------------------------

// A new outline through the chains in order (each starting where the one before ends),
// with its end tangents oriented along it.
Outline* buildOutlineFromCurves(CurveRecord** chains, int16_t count);
void appendChainToOutline(Outline* outline, const CurveRecord* chain);
void reverseOutline(Outline* outline);
Outline* snapOutlineToPoints(const Outline* outline, DivisionPoint** candidates,
                             DivisionPoint** sources, int n);

// ---- Curves from outlines (model/outline_curve.cpp) ------------------------------------------------------

// A polyline curve (type 37) through the outline, in `curve` when given; null when the
// outline has no node or collapses onto one node.
CurveRecord* curveFromOutline(const Outline* outline, CurveRecord* curve);

// ---- Sub-triangles on the generator's division point grid (model/outline_subtriangles.cpp) -------

void buildTriangleSubgrid(ElementRecord* element, int i0, int i1, int i2);
void buildTriangleSubgridFromGrid(ElementRecord* element, int a0, int a1, int a2);
void buildQuadSubgrid(ElementRecord* element, int a0, int a1, int a2);
// The grid index pair (u, v) of a division point, two 16-bit values in its last word.
void setDivisionGridIndex(DivisionPoint* point, int16_t u, int16_t v);
int16_t divisionGridU(const DivisionPoint* point);
int16_t divisionGridV(const DivisionPoint* point);

// The first division point of the elements' sub-triangles whose grid index pair is
// (u, v); ends the program when none has it.
DivisionPoint* findSubtrianglePoint(int16_t u, int16_t v, ElementRecord** elements, int count);

// ==== Subgrids ===========================================================================

// Element sub-grids of generated meshes: every face element carries a finer
// triangulation of its surface (gSubdivisionCount divisions per node interval along each
// side) as division points and sub-triangles, which drawing, projection onto patches and
// surface intersection work on. The automatic surface generators build them with
// finishGeneratedMesh before their finisher; the mapped meshers build their own from the
// generator division points.

struct MeshPatch;

// Projection modes of the sub-grid points.
const int16_t kProjectPlain = 0;     // plain placement
const int16_t kProjectPatches = 1;   // onto the given surface patches
const int16_t kProjectPrimitive = 2; // onto the surface primitive being meshed

const int kSubgridSideLimit = 256;   // points of one element side at most

// Builds the sub-grids of the generated face elements (gGeneratedElementList): rows of
// division points along every generated edge, taken from the seed chains where an edge
// lies on one, then the filled triangles and quadrilaterals.
void finishGeneratedMesh(CurveRecord** chains, int16_t chainCount, MeshPatch** patches,
                         int patchCount, int16_t mode);

// The two stages of finishGeneratedMesh: the rows along the generated edges, then the
// fill of every generated face element.
void buildEdgeDivisionRows(CurveRecord** chains, int16_t chainCount, MeshPatch** patches,
                           int patchCount, int16_t mode);
void fillElementSubgrids(MeshPatch** patches, int patchCount, int16_t mode);

// Places a sub-grid point by the projection mode; other modes leave `out` untouched.
void projectGeneratedPoint(const double* point, double* out, MeshPatch** patches, int patchCount,
                           int16_t mode);

// Fill one element from its gathered sides of m points each: a triangle from sides 1-3,
// a quadrilateral from sides 1-4 (sides 3 and 4 already reversed).
void fillTriangleSubgrid(MeshPatch** patches, int patchCount, ElementRecord* element,
                         DivisionPoint** sides[], int m, int16_t mode);
void fillQuadSubgrid(MeshPatch** patches, int patchCount, ElementRecord* element,
                     DivisionPoint** sides[], int m, int16_t mode);

// The quadrilateral fill of mesh conversion: the interior points are blended in the
// division points' parameter triple (their direction field) and placed through the
// given sub-triangles, whose corners' parameters contain them; a point that no triangle
// contains stays at the origin.
void fillQuadSubgridInParameterSpace(ElementRecord* element, const SubTriangle* triangles,
                                     int triangleCount, DivisionPoint** sides[], int m);

// ==== Face set ===========================================================================

// Imported faces to surface meshes: the three- and four-sided faces of a drawing, left in
// the generated element list by the importer, are cut apart along creases (edges of
// three or more faces, or of two faces bent sharply), grouped into edge-connected sets,
// and each set becomes one surface mesh with its nodes, edges, closed boundary curves
// and element sub-grids. Called by the drawing importer after it read or converted faces.

const int kFaceEdgeFaceLimit = 9;       // faces one edge entry lists; later faces are not listed
const double kFaceCreaseCosine = 0.95;  // two faces bent to a cosine below this part along their edge
const int kFaceEdgeTableInitial = 1000; // entries of a fresh face edge table
const int kFaceEdgeTableStep = 200;     // growth step of the face edge table
const int kFaceEdgeTableMargin = 50;    // free entries kept past the count
const int kFaceGroupDepthLimit = 100;   // recursion depth of the face grouping

// One edge of the face set with the faces that share it.
struct FaceEdgeEntry {
    NodeRecord* node1;                           // first node (in the first face's order)
    NodeRecord* node2;                           // second node
    ElementRecord* faces[kFaceEdgeFaceLimit];    // faces on the edge, in the order met
    int16_t faceCount;                           // faces listed in `faces`
    uint8_t visitMark;                           // visit mark of the grouping and the mesh edges
};

extern FaceEdgeEntry* gFaceEdgeTable; // flat table of the face set's edges
extern int gFaceEdgeCount;            // entries in use
extern int gFaceEdgeCapacity;         // allocated entries

// Turns the faces of gGeneratedElementList into surface meshes; nothing when it is empty.
// The list is consumed: it is null with count and capacity 0 afterwards.
void buildSurfaceMeshesFromFaces();

// The table of the faces' edges; each face records the entry of its edge j.
void buildFaceEdgeTable();
// Gives every face beyond the first of a crease edge its own entry.
void splitFaceEdgesAtCreases();
// Groups the faces into edge-connected sets and makes one surface mesh of each.
void groupFacesIntoMeshes();

// Room for one more entry: grows the table by its step until the capacity exceeds the
// count plus the margin.
void growFaceEdgeTable();
// True when the entry joins a and b, in either order.
bool edgeHasNodes(const NodeRecord* a, const NodeRecord* b, const FaceEdgeEntry* entry);
// The cosine between the normals of the entry's two faces, turned for faces that run the
// shared edge the same way (which face opposite ways).
double faceBendCosine(const FaceEdgeEntry* entry);

// ==== Patch projection ===================================================================

// Background patches of surface remeshing and the projection of points onto them: the
// old triangles of a remeshed area on which new nodes and sub-grid points must lie.

// A corner of background patches.
struct PatchVertex {
    NodeRecord* node;     // mesh node at the vertex, or none
    double pos[3];        // position
    double density;       // wanted element edge length at the vertex
    double densitySum;    // scratch sum of the density propagation
    double densityCount;  // scratch count of the density propagation
    int32_t fixed;        // 1 when the density is taken from a boundary node
    uint8_t mark;         // mark of the triangle-list node collection
};

// One background triangle with its own frame.
struct MeshPatch {
    PatchVertex* vertices[3]; // the three corners in order
    ElementRecord* element;   // element the triangle comes from
    double boxMax[3];         // bounding box maximum corner
    double boxMin[3];         // bounding box minimum corner
    double local[3][3];       // the three vertex positions in the patch frame
    double frame[3][3];       // patch frame, one row per axis, the third row the normal
};

extern uint8_t gPatchProjectionOn; // patch projection switch of the planar mesh drivers; cleared by the sub-grid builder
extern uint8_t gPatchMeshPlanar;   // the remeshed surface is planar: no projection is done
extern double gPatchExtent;        // largest coordinate extent of a patch box: half-width of the search box

// Sets gPatchExtent from the patches' boxes.
void computePatchExtent(MeshPatch** patches, int count);
// True when the patch's box overlaps [low, high] (touching boxes overlap).
bool boxesOverlap(const MeshPatch* patch, const double* low, const double* high);
// Projects p onto the patch it lies over (nearest to its plane) and writes the foot to
// `out` (p and out may be the same array); true when a patch was found, else out = p and,
// with `notify`, the notice "Patch for coordinate projection cannot be determined.".
bool projectPointOntoPatches(const double* p, double* out, MeshPatch** patches, int count,
                             uint8_t notify);

// ==== Axis frame =========================================================================

// The axis frame of the revolve and twist mesh commands: a right-handed frame whose third
// axis runs along the revolution axis, the axis centre in that frame, the polar
// coordinates of points about the axis and the inverse maps back to model points, and the
// angle of every sweep position. Read by the swept generators and the revolved outlines.

extern double gAxisFrame[3][3]; // rows e1, e2, e3 (e3 along the axis); local coordinate k = row k . point
extern double gAxisCentre[2];   // the axis in frame coordinates (first two components)
extern double* gLayerAngles;    // angle of every sweep position (radians), built by the sweep set-up

// Fills gAxisFrame and gAxisCentre from two points of the axis, a towards b.
void setUpAxisFrame(const double* a, const double* b);
// Frame coordinates of a model point.
void pointToAxisFrame(const double* point, double* framePoint);
// Radius and angle of a frame point about the axis centre; angle 0 within the
// coincidence tolerance of the axis.
void computePolarAboutCentre(const double* framePoint, double* radius, double* angle);
// The model point at `radius` and `angle` about the axis, advanced by `advance` along it
// from the frame point's third coordinate.
void polarToModelPointWithOffset(double advance, double angle, const double* framePoint, double radius,
                                 double* out);
void polarToModelPoint(double angle, const double* framePoint, double radius, double* out);
