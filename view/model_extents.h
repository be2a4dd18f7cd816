// Model extents (over nodes and key points, over shown objects, over meshes), the view
// centre derived from them, and the passes that project whole node lists into the nodes'
// window positions before a picture or a pick. Called by the redraw, the view commands and
// the picking code.
#pragma once

#include <cstdint>

extern double gModelExtentMin[3];   // lower corner of the model extents (model units)
extern double gModelExtentMax[3];   // upper corner of the model extents
extern double gCentredExtentMin[3]; // model extents minus the view centre (OpenGL depth range)
extern double gCentredExtentMax[3]; // upper corner of the same
extern double gAerialExtentMin[3];  // box of the shown objects (aerial view)
extern double gAerialExtentMax[3];  // upper corner of the same
extern double gObjectBoxCentre[3];  // middle of the clip-box extents

// Projects every node of the model, then updates the depth-cue range over all nodes.
void projectAllNodes();
// Projects only the nodes the next picture or pick can use (render-face corners, curve
// nodes, the objects the current selection mode highlights) and leaves their marks clear.
void markVisibleNodes();
// Projects every record of the render-vertex, section-node and exploded-part lists.
void projectRenderVertices();
void projectAuxNodeList();
void projectExplodedMeshNodes();

// Extents over every node and key point (the grid area for an empty model).
void computeModelExtents();
// computeModelExtents, then the view centre to their middle.
void updateModelExtentCentre();
// Extents over the nodes only.
void computeNodeExtents();
// Extents over the nodes of the selected volume meshes (volume models) or surface meshes.
void computeMeshExtents();
// Extents enclosing the selection for the clip box, and their middle.
void computeClipObjectExtents();
// Box of the shown objects and its middle, the aerial view's centre.
void computeAerialViewCentre();
// Middle and largest side of the box of the shown objects.
void computeShownObjectBox(double centre[3], double* size);
// Sets the coincidence tolerance to 1e-5 x the largest side of the model extents; returns it.
double setToleranceFromExtents();
// True while OpenGL is used and its context is ready.
bool isOpenGlDrawingActive();
// True while an educational window shows the model view (the stress recovery windows) or
// the Adaptive Process window is open: the zoom then scales the auxiliary slot.
bool isEducationalViewActive();
