// The model in wireframe: the scene of the wireframe picture with its curves (by geometry or
// by their nodes) and the edges of the shown surface meshes. Called between the view
// drawing brackets by the wireframe picture.
#pragma once

#include <cstdint>

#include "core/records.h"

extern uint8_t gHideUnmeshedCurves; // View option: bare curves are not drawn

// The wireframe scene of the model scenes (kinds 1 and 3); nothing for other scenes.
void drawWireframeScene();
// Every curve of the table in the foreground pen.
void drawAllCurves();
// One curve chain by what it carries; skipMeshEdges leaves out curves made from mesh edges.
void drawCurveChain(CurveRecord* curve, uint8_t skipMeshEdges);
// A segment's geometry through the display points (a point curve: nothing to join).
void drawCurveGeometry(const CurveRecord* segment);
// One polyline through the nodes of all the chain's segments.
void drawCurveByNodes(const CurveRecord* curve);
// Every edge of every shown surface mesh in the current pen.
void drawMeshPartsByProperty();
// The edges of one surface mesh.
void drawPartEdges(const SurfaceMeshRecord* mesh);
