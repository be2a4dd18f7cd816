// State of the mapped and swept mesh commands that the outline operations read: the
// table of edge outline slots and the offset distance of the extrusion-type commands.
#pragma once

#include <cstdint>

struct Outline;

const int kEdgeOutlineCount = 12; // slots of gEdgeOutlines the mesh commands use

extern Outline* gEdgeOutlines[kEdgeOutlineCount]; // outlines of the running mesh command, reordered by the outline operations
extern double gOffsetDistance;                     // offset distance of the extrusion-type mesh commands (model length)
extern int16_t gSweepDivisionCount;                // division count the swept commands used last; 0 or less: none

#include "platform/types.h"

// Settings and tool windows of the surface mesh commands read by region meshing.
extern uint8_t gAutoMeshAlgorithm;       // 1 "Advancing front (paving)", 0 "Recursive subdivision"
extern int16_t gMeshElementShape;        // 1 triangles, 2 quadrilaterals
extern uint8_t gAutoMeshKeepDivisions;   // 1 when "Automatic curve division" is off: existing divisions are used
extern int16_t gAutoMeshFailReason;      // why the last automatic meshing failed (6: no region selected)
extern uint8_t gShowMeshProgress;        // a kernel opens its own progress window when set and none is open
extern WindowHandle gFourEdgeSurfWindow;  // "4 Edge Surf" tool window, kNoWindow while closed
extern WindowHandle gThreeEdgeSurfWindow; // "3 Edge Surf" tool window
extern WindowHandle gAutoMeshWindow;      // "Auto Mesh" tool window

// The surface meshing kernels of the mesh commands: each takes the batch flag (1 when region
// meshing runs it once per region) and answers non-zero when it appended a surface mesh.
// A kernel not installed counts as a failed run.
typedef uint8_t (*SurfaceMeshKernel)(uint8_t batch);
extern SurfaceMeshKernel gRunTransfiniteMapping;    // 4 Edge Surf
extern SurfaceMeshKernel gRunTriangularMapping;     // 3 Edge Surf
extern SurfaceMeshKernel gRunPlanarMeshGenerator;   // Auto Mesh, advancing front
extern SurfaceMeshKernel gTriangulateSelectedRegion; // Auto Mesh, triangulation
