// ============================== Render list globals ==============================
// The renderer's face, centre-node, vertex-normal and subdivision lists. Owner: the face
// list build fills them; the model reset frees them through freeRenderFaceLists.
#include "view/render_lists.h"

RenderFace** gRenderFaces = nullptr;            // built by the face list build
int gRenderFaceCount = 0;                       // faces in use
void** gVisiblePartList = nullptr;              // built by the renderers
int gVisiblePartCount = 0;                      // records in use
NodeRecord** gQuad8CentreNodes = nullptr;       // built by the face list build
int gQuad8CentreCount = 0;                      // centre nodes in use
VertexNormalRecord** gVertexNormals = nullptr;  // built by the face list build with vertex normals
int gVertexNormalCount = 0;                     // records in use
int gVertexNormalCapacity = 0;                  // slots allocated
VertexNormalRecord** gCutVertexNormals = nullptr; // built by the cut and result pictures
int gCutVertexNormalCount = 0;                  // records in use
int gCutVertexNormalCapacity = 0;               // slots allocated
SurfaceMeshRecord** gSubdivisionParts = nullptr; // display subdivision parts
int gSubdivisionPartCount = 0;                  // parts in use
NodeRecord**& gRenderVertexTable = gQuad8CentreNodes;   // older name of the centre node list
int& gRenderVertexCount = gQuad8CentreCount;            // older name of its count
VertexNormalRecord**& gVertexNormalList = gVertexNormals; // older name of the vertex normal list
NodeRecord** gSectionNodeTable = nullptr;        // built by the section pictures
int gSectionNodeCount = 0;                       // records in use
NodeRecord** gExplodedNodeList = nullptr;        // built by the broken-mesh view
int gExplodedNodeCount = 0;                      // records in use
RenderListSlot gRenderListSlots[kRenderListSlotCount] = {}; // all empty at start
