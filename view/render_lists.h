// The renderer's face lists: the render face list built from the shown meshes and the
// list of visible mesh parts, and the renderer's vertex normal list. Built by the
// renderers; freed when a model is reset and when the views that use them rebuild.
#pragma once

#include "view/render_faces.h"

extern RenderFace** gRenderFaces;      // triangles of the shown meshes, owned by the list
extern int gRenderFaceCount;           // faces in use
extern void** gVisiblePartList;        // visible-part records of the renderer, owned by the list
extern int gVisiblePartCount;          // records in use
extern VertexNormalRecord** gVertexNormalList; // per-node normal records of the drawn parts
extern int gVertexNormalCount;         // records in use

// Node records made for drawing only, projected by the projection passes.
extern NodeRecord** gRenderVertexTable; // corners of render faces that are not model nodes
extern int gRenderVertexCount;          // records in use
extern NodeRecord** gSectionNodeTable;  // nodes of the section, slice, iso-surface and surface-plot pictures
extern int gSectionNodeCount;           // records in use
extern NodeRecord** gExplodedNodeList;  // nodes of the parts of the broken-mesh view
extern int gExplodedNodeCount;          // records in use
