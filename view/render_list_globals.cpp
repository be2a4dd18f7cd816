// ============================== Render list globals ==============================
// The renderer's face and part lists. Owner: the renderers build them; the model reset
// frees them through freeRenderFaceLists.
#include "view/render_lists.h"

RenderFace** gRenderFaces = nullptr;            // built by the renderers
int gRenderFaceCount = 0;                       // faces in use
void** gVisiblePartList = nullptr;              // built by the renderers
int gVisiblePartCount = 0;                      // records in use
VertexNormalRecord** gVertexNormalList = nullptr; // built by the smooth-shading pass
int gVertexNormalCount = 0;                     // records in use
NodeRecord** gRenderVertexTable = nullptr;       // built by the renderers
int gRenderVertexCount = 0;                      // records in use
NodeRecord** gSectionNodeTable = nullptr;        // built by the section pictures
int gSectionNodeCount = 0;                       // records in use
NodeRecord** gExplodedNodeList = nullptr;        // built by the broken-mesh view
int gExplodedNodeCount = 0;                      // records in use
