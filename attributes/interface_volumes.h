// Interface volumes (the thin volume meshes the interface commands build between two
// surface meshes, command code 902) as the mesh deletion sees them: the volumes beside
// an interface, the unlinking of interfaces whose volumes are deleted, and the marking
// of the curves of selected surface meshes before meshes and their curves are deleted.
#pragma once

#include <cstdint>

#include "core/records.h"

const int16_t kInterfaceVolumeCommand = 902; // command code of an interface volume

// The one ordinary volume sharing a bounding surface with a one-sided interface volume;
// null for an ordinary volume or when the interface lies between two volumes.
VolumeMeshRecord* findVolumeBesideInterface(const VolumeMeshRecord* volume);
// True when the interface volume lies between two ordinary volumes, written to `pair`.
bool findVolumesBothSidesOfInterface(const VolumeMeshRecord* volume, VolumeMeshRecord* pair[2]);
// Frees the volumes waiting past the count, then unlinks the surface pairing of every
// selected volume whose first element with a property set is an interface or cut-off
// (element type 23, 26 or 28).
void dropInterfacesOfSelectedVolumes();
// Clears every curve's selection mark, then marks the bounding chains of every selected
// surface mesh.
void markCurvesOfSelectedMeshes();
