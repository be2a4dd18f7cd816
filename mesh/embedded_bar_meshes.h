// Embedded bar data as the mesh objects see it: whether any curve carries embedded bars,
// and clearing the bar data when a deleted mesh's element is a bar or hosts one.
#pragma once

#include "core/records.h"

// True when a line element of any curve segment carries an embedded bar or embedded
// frame property (element type 18 or 19).
bool anyCurveHasEmbeddedBar();
// For each element of the mesh, clears the bar data when a bar record names it; stops
// once no record is left.
void clearEmbeddedBarsOfMesh(const SurfaceMeshRecord* mesh);
void clearEmbeddedBarsOfVolume(const VolumeMeshRecord* volume);
