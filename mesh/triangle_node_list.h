// The division points of a surface mesh: the distinct corners of its elements'
// sub-triangles, collected after a generation. Called by the automatic surface
// generators and the meshing of imported faces.
#pragma once

#include "core/records.h"

// Replaces the mesh's division point list (allocated anew; the caller owns the old one)
// by the distinct sub-triangle corners of its elements in order of first appearance.
void buildMeshTriangleNodeList(SurfaceMeshRecord* mesh);
