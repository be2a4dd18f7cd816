// Imported faces to surface meshes: the three- and four-sided faces of a drawing, left in
// the generated element list by the importer, are cut apart along creases (edges of
// three or more faces, or of two faces bent sharply), grouped into edge-connected sets,
// and each set becomes one surface mesh with its nodes, edges, closed boundary curves
// and element sub-grids. Called by the drawing importer after it read or converted faces.
#pragma once

#include <cstdint>

#include "core/records.h"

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
