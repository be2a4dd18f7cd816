// Picking under the cursor: the node, curve, line element, face or volume element, or render
// face that lies under a window point of the main view, from the window positions the
// projection passes stored. Called by the selection modes, the object search, the hover
// information and the information panels.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "shell/shell.h"
#include "view/render_faces.h"

extern double gPickedModelPoint[3]; // model point of the last face pick in modes 14, 15, 17, 18, 21
extern uint8_t gIntraSurfaceOnly;   // Intra Surface option: only surfaces used by two or more volumes
extern PackedPoint gLastPickPoint;  // window point of the object picked by the last click of a selection mode

// Nodes.
NodeRecord* pickNodeAtCursor();
NodeRecord* pickNodeAtPoint(PackedPoint point);
NodeRecord* pickElementNodeAtCursor(const ElementRecord* element);
NodeRecord* pickElementNodeAtPoint(PackedPoint point, const ElementRecord* element);
NodeRecord* pickCurveNodeAtCursor(const CurveRecord* segment);
NodeRecord* pickCurveNodeAtPoint(PackedPoint point, const CurveRecord* segment);

// Curves.
CurveRecord* pickCurveAtCursor();
CurveRecord* pickCurveAtPoint(PackedPoint point);
void measureCurveToPick(const CurveRecord* curve);

// Line elements: the nearest below 5 pixels, elements with a property set first.
ElementRecord* pickLineElementAtCursor();
ElementRecord* pickLineElementAtPoint(PackedPoint point);

// Faces and elements.
bool screenPointInElement(const int32_t point[2], const ElementRecord* element, double* bestDepth,
                          int* triangle, double modelPoint[3]);
bool findSurfaceMeshFaceAtScreenPoint(const int32_t point[2], int* meshIndex, int* elementIndex);
bool pickSurfaceMeshFaceAtCursor(int* meshIndex, int* elementIndex);
bool pickSurfaceMeshFaceAtPoint(PackedPoint point, int* meshIndex, int* elementIndex);
bool pickFrontFaceAtScreenPoint(const int32_t point[2], double modelPoint[3], int* meshIndex,
                                int* elementIndex);
ElementRecord* pickElementAtCursor();
ElementRecord* pickElementAtPoint(PackedPoint point, int32_t* number);

// The face of the render face list under a window point, nearest the viewer.
RenderFace* pickRenderFaceAtScreenPoint(const int16_t point[2], double areaCoords[3]);
