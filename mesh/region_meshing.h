// Region meshing: the regions selected in the region-boundary mode become surface meshes,
// one per region, through the kernel of the running mesh command (4 Edge Surf, 3 Edge Surf,
// Auto Mesh), after each region's boundary was checked for that command. Called by the
// mesh commands' Generate step, the region-boundary mode and destructive modelling.
#pragma once

#include <cstdint>

#include "model/regions.h"

// Mode ids of the region-meshing commands.
const int16_t kCommandFourEdgeSurf = -222;
const int16_t kCommandThreeEdgeSurf = -223;
const int16_t kCommandAutoMeshSurface = -232;
const int16_t kCommandAutoMeshTerrain = -250;

// 0 when no region is selected (gAutoMeshFailReason 6); else meshSingleRegion or
// meshRegionsInBatch.
int16_t meshSelectedRegions();
// -1 the check refused the region, 0 the kernel failed, 1 meshed.
int16_t meshSingleRegion(RegionRecord* region);
// 1 when at least one region was meshed; -1 when the last check said "already meshed"; 0.
int16_t meshRegionsInBatch();
// -1 already meshed, 0 refused (a notice was shown), 1 ready for the kernel.
int16_t checkRegionForMeshing(RegionRecord* region);
// Clears the marks of the selected regions that fail the checks, with one notice per kind.
int16_t checkSelectedRegionsForMeshing();
// The region's boundary curves selected and collected into gCurveWorkList.
uint8_t collectRegionCurves(RegionRecord* region, uint8_t refuseUndivided);
void markRegionCurves(RegionRecord* region);
// Keeps the Generate button of the command's tool window in step with the region selection.
uint8_t refreshRegionMeshCommand();
bool isRegionMeshCommand();
// Writes the region table into the log file.
void dumpRegionBoundaries();
