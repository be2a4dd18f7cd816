// The current render list set (face list, centre nodes of 8-node faces, vertex normal
// records and display subdivision parts), the ten render list slots that park and restore
// whole sets around nested pictures, and the node lists made for drawing only. Built by
// the face list build; freed when a model is reset and when the pictures rebuild.
#pragma once

#include "view/render_faces.h"

extern RenderFace** gRenderFaces;      // triangles of the shown meshes, owned by the list
extern int gRenderFaceCount;           // faces in use
extern void** gVisiblePartList;        // visible-part records of the renderer, owned by the list
extern int gVisiblePartCount;          // records in use

extern NodeRecord** gQuad8CentreNodes; // centre nodes of the 8-node faces of the face list
extern int gQuad8CentreCount;          // centre nodes in use
extern VertexNormalRecord** gVertexNormals; // per-node normal records of the drawn parts
extern int gVertexNormalCount;         // records in use
extern int gVertexNormalCapacity;      // slots of gVertexNormals (grown by 1000)
extern VertexNormalRecord** gCutVertexNormals; // normal records of the cut, contour and deformed faces
extern int gCutVertexNormalCount;      // records in use
extern int gCutVertexNormalCapacity;   // slots of gCutVertexNormals
extern SurfaceMeshRecord** gSubdivisionParts; // display subdivision parts of the face list
extern int gSubdivisionPartCount;      // parts in use

// Older names of the same lists, kept for the projection and reset code.
extern NodeRecord**& gRenderVertexTable;     // = gQuad8CentreNodes
extern int& gRenderVertexCount;              // = gQuad8CentreCount
extern VertexNormalRecord**& gVertexNormalList; // = gVertexNormals

// Node records made for drawing only, projected by the projection passes.
extern NodeRecord** gSectionNodeTable;  // nodes of the section, slice, iso-surface and surface-plot pictures
extern int gSectionNodeCount;           // records in use
extern NodeRecord** gExplodedNodeList;  // nodes of the parts of the broken-mesh view
extern int gExplodedNodeCount;          // records in use

// One parked render list set: the four arrays and their counts.
struct RenderListSlot {
    RenderFace** faces;              // face pointer array
    NodeRecord** centreNodes;        // centre nodes of 8-node faces
    VertexNormalRecord** normals;    // vertex normal records
    SurfaceMeshRecord** subdivisionParts; // display subdivision parts
    int faceCount;                   // faces
    int centreCount;                 // centre nodes
    int normalCount;                 // vertex normal records
    int normalCapacity;              // slots of the vertex normal array
    int subdivisionCount;            // subdivision parts
};

const int kRenderListSlotCount = 10; // slots 0..9; 6..9 park lists temporarily
extern RenderListSlot gRenderListSlots[kRenderListSlotCount]; // the parked and owned sets

// Render list slot operations.
const int16_t kSlotClear = 0;   // clear the slot (pointers null, counts 0)
const int16_t kSlotSave = 1;    // save the current set into the slot
const int16_t kSlotRestore = 2; // make the slot's set current; a temporary slot is cleared after
const int16_t kSlotPark = 3;    // park the current set in a free temporary slot (slot argument -1)
const int16_t kSlotTest = 4;    // the slot number when it holds the current face array
const int16_t kSlotClearAll = 5; // clear all ten slots

// Saves, restores, parks and tests render list sets; see the kSlot* operations. Gives the
// slot number for park and test, else -1; a slot of -1 does nothing except for park and
// clear-all.
int16_t renderListSlots(int16_t slot, int16_t operation);
