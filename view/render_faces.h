// The triangle record of the render face lists, the per-node normal records, and the build
// of the render face list from the elements of the drawn mesh parts. Called by the picture
// drivers, the result views and the face orientation of the model database.
#pragma once

#include <cstdint>

#include "core/records.h"

// Normal of one node of one drawn mesh part; allocated zero-filled one by one.
struct VertexNormalRecord {
    int16_t faceCount;     // faces summed into modelNormal while averaging (0 outside the averaging)
    double modelNormal[3]; // averaged unit normal in model coordinates
    double viewNormal[3];  // the normal in view space, turned toward the viewer
    double lightLevel;     // light level of the normal
};

// One triangle of a render face list; allocated zero-filled one by one.
struct RenderFace {
    NodeRecord* corner[3];                 // corners in order (a corner may be an 8-node element's centre node)
    ElementRecord* element;                // element the triangle comes from
    SurfaceMeshRecord* part;               // mesh part of the element, or null
    void* edgeLink[3];                     // per edge (corner j to j+1): neighbouring triangle, later a shared-edge record
    VertexNormalRecord* vertexNormal[3];   // per corner, null when built without vertex normals
    double pixelDepth;                     // depth at the pixel being painted
    double pixelValue;                     // result value at that pixel
    double lightLevel;                     // light level for flat shading
    double modelNormal[3];                 // unit normal in model coordinates
    double viewNormal[3];                  // normal in view space; third component negative = facing away
    double shadeNormal[3];                 // normal used for light levels
    double screenMin[3];                   // smallest projected corner coordinate per axis
    double screenMax[3];                   // largest projected corner coordinate per axis
    double cornerValue[3];                 // result value at each corner
    double cornerShade[3];                 // shade value (or band position) at each corner
    int32_t partIndex;                     // index of the mesh part in gSurfaceMeshTable
    int32_t orientState;                   // face orientation: -1 degenerate, 0 not yet oriented, 1 oriented
    int16_t subdivisionCode;               // 10000, 20000 or 30000 for the display subdivisions, else 0
    uint8_t onVolumeBoundary;              // the part bounds a shown volume mesh
    uint8_t onClosedSolid;                 // belongs to a closed solid of another face builder
    uint8_t silhouetteEdge[3];             // per edge: drawn as an outline edge
};

extern RenderFace** gResultFaceList; // faces of the section, clipping and result-surface displays
extern int gResultFaceCount;         // faces in gResultFaceList
extern int gResultFaceCapacity;      // slots of gResultFaceList (grown by 5000)

extern RenderFace** gKeptFaceList; // second face array kept between pictures for quick repaints
extern int gKeptFaceCount;         // faces in gKeptFaceList

extern const double kQuad8CentreWeights[8];    // serendipity centre weights: -0.25 corners, 0.5 midsides
extern const double kFaceCentreWeights[4][8];  // centre weights of 3-, 4-, 6- and 8-node faces
extern uint8_t gUnsupportedShapeShown;         // "Unsupported shape of element." shown this run
extern uint8_t gOrientationNoticeArmed;        // set by each build: orientation notices may show once

// Builds the face list of the drawn mesh parts (run setElementDrawFlags first) and returns
// the new array, or null when there are no surface meshes; the count goes to
// gRenderFaceCount. The caller stores the array into gRenderFaces. noVertexNormals 0 also
// builds one vertex normal record per node of each drawn part and links the corners to them.
RenderFace** buildElementFaceList(uint8_t noVertexNormals);
// Fills faces[0..n-1] (already allocated) with the triangles of one element and returns n
// through outCount; part may be null. Links the faces of the element across their shared
// edges when linkEdges is set or an OpenGL frame is open.
void buildFacesOfElement(SurfaceMeshRecord* part, ElementRecord* element, RenderFace** faces,
                         int16_t* outCount, uint8_t linkEdges);
// The next centre node of gQuad8CentreNodes placed at the element's centre, or null for an
// element of fewer than 8 nodes.
NodeRecord* takeQuad8CentreNode(ElementRecord* element);
// Faces of every element of the selected surface meshes, with screen bounds only.
RenderFace** buildSelectedPartFaceList(int* outCount);
// Refreshes the window and model positions of the centre nodes used by the faces.
void placeMidsideRenderPoints(RenderFace** faces, int count);

// Weighted sums of an 8-node element's eight nodes with kQuad8CentreWeights (nothing for a
// null element or one without 8 nodes): the node normal triples (dir), and the slots
// first..last of the nodes' value arrays into out[0..last-first].
void quad8CentreNormal(const ElementRecord* element, double out[3]);
void quad8CentreValueRange(const ElementRecord* element, int first, int last, double* out);
