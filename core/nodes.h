// Nodes and key points: the scratch-record protocol through which every node and key
// point is made (fill the scratch record, commit it: an existing record at the same
// place is reused, else the scratch record joins its table), node merging, the side-node
// list of the generators, and the removal and purge of key points.
// Called by the mesh generators, curve modelling, the model files and the solver set-up.
#pragma once

#include <cstdint>

#include "core/records.h"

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
// (later points move down, the table shrinks a step when it can), and every point no
// curve or primitive ends at.
void removeLastPoint();
void freeAllPoints();
void removePointAt(int index);
void purgeUnusedPoints();

// Frees every node that no volume mesh, surface mesh or curve segment lists, keeping the
// others in order, and shrinks the node table by a step when the count allows.
void purgeUnusedNodes();
