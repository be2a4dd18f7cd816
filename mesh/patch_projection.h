// Background patches of surface remeshing and the projection of points onto them: the
// old triangles of a remeshed area on which new nodes and sub-grid points must lie.
#pragma once

#include <cstdint>

#include "core/records.h"

// A corner of background patches.
struct PatchVertex {
    NodeRecord* node;     // mesh node at the vertex, or none
    double pos[3];        // position
    double density;       // wanted element edge length at the vertex
    double densitySum;    // scratch sum of the density propagation
    double densityCount;  // scratch count of the density propagation
    int32_t fixed;        // 1 when the density is taken from a boundary node
    uint8_t mark;         // mark of the triangle-list node collection
};

// One background triangle with its own frame.
struct MeshPatch {
    PatchVertex* vertices[3]; // the three corners in order
    ElementRecord* element;   // element the triangle comes from
    double boxMax[3];         // bounding box maximum corner
    double boxMin[3];         // bounding box minimum corner
    double local[3][3];       // the three vertex positions in the patch frame
    double frame[3][3];       // patch frame, one row per axis, the third row the normal
};

extern uint8_t gPatchProjectionOn; // patch projection switch of the planar mesh drivers; cleared by the sub-grid builder
extern uint8_t gPatchMeshPlanar;   // the remeshed surface is planar: no projection is done
extern double gPatchExtent;        // largest coordinate extent of a patch box: half-width of the search box

// Sets gPatchExtent from the patches' boxes.
void computePatchExtent(MeshPatch** patches, int count);
// True when the patch's box overlaps [low, high] (touching boxes overlap).
bool boxesOverlap(const MeshPatch* patch, const double* low, const double* high);
// Projects p onto the patch it lies over (nearest to its plane) and writes the foot to
// `out` (p and out may be the same array); true when a patch was found, else out = p and,
// with `notify`, the notice "Patch for coordinate projection cannot be determined.".
bool projectPointOntoPatches(const double* p, double* out, MeshPatch** patches, int count,
                             uint8_t notify);
