// The model objects of core/: the constructors, lookups and removal of nodes and key
// points, elements, curve segments and column tables, and the coincidence test that
// decides when two points are one. Called by the generators, modelling, the model files,
// the solver set-up, picking and import.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "core/vector_math.h"

// ---- Nodes and key points (core/nodes.cpp) ----------------------------------------------

// Nodes and key points: the scratch-record protocol through which every node and key
// point is made (fill the scratch record, commit it: an existing record at the same
// place is reused, else the scratch record joins its table), node merging, the side-node
// list of the generators, and the removal and purge of key points.
// Called by the mesh generators, curve modelling, the model files and the solver set-up.

extern NodeRecord* gScratchNode;     // the node being filled by a caller; always exists after start-up
extern NodeRecord* gScratchNode2;    // a second scratch node of the generators
extern PointRecord* gScratchPoint;   // the key point being filled by a caller
extern PointRecord* gScratchPoints[3]; // three further point records of the curve tools
extern uint8_t gNodeMergingOn;       // 1: committed nodes merge with coinciding ones (Edit menu option)
extern PointRecord* gCurrentPoint;   // the key point the curve tools last used, or null
extern NodeRecord** gSideNodeList;   // nodes on existing boundaries that a generator reuses
extern int gSideNodeCount;           // entries in use
extern int gSideNodeCapacity;        // allocated entries

const int kSideNodeListStep = 100;   // growth of a full side-node list

// ---- Nodes ----------------------------------------------------------------------------

// A zero-filled node.
NodeRecord* newNodeRecord();
// Node count 0 and a fresh scratch node (the records are not freed).
void resetNodeTable();
// The scratch node joins the table at the count; a fresh scratch node replaces it.
void appendScratchNode();
// The first node coinciding with the coordinates, or the scratch node appended there.
NodeRecord* findOrAddNode(const double* coords);
// With node merging on as findOrAddNode at the scratch position, else appends it.
NodeRecord* commitScratchNode();
// As findOrAddNode, searching only the running command's nodes while merging is off.
NodeRecord* addNodeAt(const double* coords);
// Appends a node at the coordinates without any search.
NodeRecord* appendNodeAt(const double* coords);

// ---- Side-node list ---------------------------------------------------------------------

// Lists each distinct node of the curves (firstMesh 0 only) and of the surface meshes
// from firstMesh on, once, curves first; leaves their use counts at 0.
void markNodesOnCurvesAndMeshes(int firstMesh);
// The same over n node lists, lists[i] holding counts[i] nodes.
void collectSideNodesOfLists(int n, NodeRecord*** lists, const int* counts);
// A coinciding side node, or a new node appended to the side-node list (grown by 100
// when full) and to the node table.
NodeRecord* findOrAddSideNode(const double* coords);
// With reuse, a side node coinciding with the scratch node; otherwise (or when none)
// the scratch node appended to the node table only.
NodeRecord* commitScratchSideNode(int reuse);
// Frees the side-node list (its nodes belong to the node table).
void freeSideNodeList();

// ---- Key points -------------------------------------------------------------------------

// Key-point count 0 and a fresh scratch point.
void resetPointTable();
// The scratch point joins the table at the count; a fresh one replaces it.
void appendScratchPoint();
// The first key point coinciding with the coordinates, or the scratch point appended.
PointRecord* findOrAddPoint(const double* coords);
// Writes the two triples into the segment's start and end key points.
void setCurveEndPointCoords(CurveRecord* curve, const double* start, const double* end);
// Removal of key points: the last one, all of them (no shrink), the one at an index
// (later points move down, the table shrinks a step when it can).
void removeLastPoint();
void freeAllPoints();
void removePointAt(int index);

// ---- Elements (core/elements.cpp) ------------------------------------------------------

// Elements: the constructor with its shape code, the sub-triangle array, freeing and
// removal from the element table (what the folders above hold of a freed element is
// dropped through core/services.h). Called by the mesh generators and mesh editing, the
// model files, the solver set-up and every freeing operation of the model.

const int16_t kAnchorElementType = 20; // property element type code of an anchor

// An anchor element's owned block: the two host elements it joins.
struct AnchorBlock {
    ElementRecord* hosts[2]; // the elements the anchor's ends lie in
};

// The shape code of an element of `kind` (kElementKind*) with `nodeCount` nodes; 0 for
// a pair that has none.
uint8_t shapeCodeOf(int nodeCount, int kind);

// A new element of nodeCount nodes with its shape code; per-stage property arrays in
// multi-stage models.
ElementRecord* newElementRecord(int nodeCount, int kind);
// Allocates the sub-triangle array when the sub-triangle count is positive.
void allocElementPointArray(ElementRecord* element);
// 1 line, 2 surface, 3 solid; another shape code shows "Element shape not defined."
// and gives 0.
int elementFamilyOfShape(const ElementRecord* element);
// Frees the element's arrays, takes it out of the load sets and frees it.
void freeElementRecord(ElementRecord* element);
// As freeElementRecord, also dropping the traveling-load path and embedded bars that
// use it, its anchor block, sub-grid and owned record.
void freeElementWithLinks(ElementRecord* element);
// Takes the element (and the anchors naming it) out of gElementTable and frees it.
void removeElementFromTable(ElementRecord* element);
// Removes the given elements (selected ones only when asked) and their anchors from
// gElementTable, frees them and the array.
void removeElementsOfObjects(ElementRecord** elements, int count, int selectedOnly);

// True when the element carries an anchor property (type code 20).
bool isAnchorElement(const ElementRecord* element);

// ---- Curve segments (core/curves.cpp) ---------------------------------------------------

// Curve segments: the constructor, the point arrays with their control-point limit, the
// small line and polyline curves generators make between nodes, division points, and
// dropping degenerate curves. Called by curve and surface modelling, the generators,
// the model files and the greenhouse generator.

const int kControlPointLimit = 1000;  // control points of a spline above which the notice is shown

extern CurveRecord* gScratchCurve;    // scratch segment of curve modelling
extern CurveRecord* gScratchCurve2;   // second scratch segment
extern uint8_t gDefaultSplineDegree;  // degree given to new segments (3)

// A new segment in its made state: flags set, layer of new objects, degree 3.
CurveRecord* newCurveRecord();
// Allocates the point array; a spline of 1000 or more control points is reported once.
void allocCurvePoints(CurveRecord* curve);
// Sets the point count to n: allocating, resizing or (n = 0) freeing the array.
void resizeCurvePoints(CurveRecord* curve, int16_t n);
void resizeCurvePointsDup(CurveRecord* curve, int16_t n);
// Line (type 1) and polyline (type 36) segments through nodes, with their key points,
// line elements and division points.
CurveRecord* newLineCurveBetweenNodes(NodeRecord* a, NodeRecord* b);
CurveRecord* newPolylineCurveThroughNodes(NodeRecord* a, NodeRecord* m, NodeRecord* b);
// A zero-filled division point.
DivisionPoint* newDivisionPoint();

// ---- Coincidence and lookup (core/coincidence.cpp) --------------------------------------

// Point coincidence and lookup: the one box test that decides whether two points are
// the same point, the model's coincidence tolerance, the searches for an existing key
// point or node at a place, the pick-distance update and a few small value tests.
// Called by the node and key-point constructors, modelling, meshing, picking and import.

extern double gCoincidenceTolerance; // model length within which two points coincide (box test per coordinate)
extern int gFirstGeneratedNode;      // first node index made by the running generator (0 when none runs)


// True when every used coordinate (gModelDimension) differs by at most tol: a box test.
// pointsCoinciding is the same test; pointsCoincide2d uses x and y only.
bool pointsCoincide(const double* a, const double* b, double tol);
bool pointsCoinciding(const double* a, const double* b, double tol);
bool pointsCoincide2d(const double* a, const double* b, double tol);
// The box test of two key points with gCoincidenceTolerance.
bool pointsCoincideDefault(const PointRecord* p, const PointRecord* q);
// Linear searches in table order: the index of the first coinciding key point or node
// (nodes marked excludeFromSearch are passed over), or the table's count when none;
// findGeneratedNodeAt starts at gFirstGeneratedNode.
int findPointIndex(const PointRecord* p);
int findNodeAt(const NodeRecord* n);
int findGeneratedNodeAt(const NodeRecord* n);
// True when the projected point p is nearer (Chebyshev pixels) to the mouse than best,
// which is then lowered; false at once when best <= 0.
bool updatePickDistance(PackedPoint mouse, const int32_t* p, int32_t* best);
// Undefined values: at or beyond +-1e99 (an empty numeric field), or not a number.
bool hasUndefinedCoordinate(const double* v);
bool isUndefinedValue(double x);
// True when a and b differ by more than a relative 1e-6 (values near 0 never differ).
bool valuesDiffer(double a, double b);
// Exchanges the node's position with its screen position; twice restores it.
void swapNodePositionTriples(NodeRecord* node);

// ---- Column tables (core/column_table.cpp) ----------------------------------------------

// Column tables: rows held as parallel columns with an optional nested table per row.
// The result directories of the model use them (one row per stored step); the model
// files read and write them, analysis control fills them, the result views look up steps.

// Row count 0 and every column pointer (nested tables included) null; the stored count
// is left as it is.
void initColumnTable(ColumnTable* table);

// Resizes every column to n rows, keeping existing rows (new rows are not cleared; a
// column without an array starts zero-filled). The nested-table array follows only when
// the table has one. n = 0 frees everything and zeroes the stored count.
void resizeColumnTable(ColumnTable* table, int n);

// Makes `destination` an independent copy of the rows of `source`, nested tables
// included; the destination's stored count is not changed.
void copyColumnTable(const ColumnTable* source, ColumnTable* destination);

// Frees the columns of the table and of its nested tables, leaving it empty.
void freeColumnTable(ColumnTable* table);
