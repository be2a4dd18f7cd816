// The triangle record of the render face lists and the result face list that the
// section, clipping and result-surface displays build their faces in. Read by the
// renderers, the result views and the face orientation of the model database.
#pragma once

#include <cstdint>

#include "core/records.h"

struct VertexNormalRecord; // per-node normal record of a drawn mesh part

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
