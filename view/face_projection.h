// The per-frame steps of the face pipeline: screen bounds, view and shade normals, vertex
// normals (averaging, view space, merging across mesh parts), culling and silhouette marks,
// and the storage of the two vertex normal lists. Called by the picture drivers and the
// result views after the face list is built and the nodes projected.
#pragma once

#include <cstdint>

#include "view/view_redraw.h"

// screenMin and screenMax of each face from its corners' window positions (model dimension).
void computeFaceScreenBounds(RenderFace** faces, int count);
// The same two fields of one face from its corners' model coordinates.
void computeFaceModelBounds(RenderFace* face);
// viewNormal of each face: the plane of the projected corners in perspective or camera
// view, else modelNormal rotated into view space.
void computeFaceViewNormals(RenderFace** faces, int count);
// shadeNormal of each face: its view normal turned toward the viewer, except back faces of
// closed surfaces, which keep their previous shade normal.
void computeFaceShadeNormals(RenderFace** faces, int count);
// modelNormal of each face (from model coordinates or window positions), and with
// withRecords the averaged modelNormal of every vertex normal record the faces use.
void accumulateVertexNormals(RenderFace** faces, int count, uint8_t withRecords,
                             uint8_t fromModelCoordinates);
// Brings gVertexNormals into view space for gRenderFaces.
void updateVertexNormalsInView();
void updateVertexNormalsInViewFor(RenderFace** faces, int faceCount, VertexNormalRecord** records,
                                  int recordCount);
// Brings gCutVertexNormals into view space (rotation only).
void updateCutVertexNormalsInView();
// Negates the vector over the model dimension when its third component is negative.
void turnTowardViewer(double* vector);
// cornerShade[j] = shade value of corner j's vertex normal record.
void storeFaceCornerValues(RenderFace** faces, int count);
// A new array of the faces that pass isFaceVisible, in input order; count to outCount.
// The face records are shared with the input array. Null when no face passes.
RenderFace** keepVisibleFaces(RenderFace** faces, int count, int* outCount);
// False for a face outside the drawing rectangle, behind the camera, or a back face of a
// closed surface while back faces are culled.
bool isFaceVisible(const RenderFace* face);
// silhouetteEdge of every face from the edge links inside an element (a missing neighbour
// or one facing the other way makes an outline edge).
void markSilhouetteEdges(RenderFace** faces, int count);
// Storage of the two vertex normal lists: n < 0 frees records and array; n = 0 makes a
// fresh array of 1000; n > 0 grows the array by steps of 1000 past n + 1000.
void resizeVertexNormalList(int n);
void resizeCutVertexNormalList(int n);
// Merges the vertex normals of adjacent drawn mesh parts at creases below the smoothing angle.
void smoothNormalsAcrossParts(RenderFace** faces, int count);
// With partA's nodes marked 1: 1 when partB runs the first shared edge the same way round,
// -1 against it, 0 when no edge is shared.
int relativePartOrientation(const SurfaceMeshRecord* partA, const SurfaceMeshRecord* partB);
// Recomputes the screen bounds of gKeptFaceList.
void refreshKeptFaceBounds();
