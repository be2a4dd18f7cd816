// Projection of points onto background patches: a box search, then three passes of
// growing tolerance, the winning patch being the one whose plane lies nearest to the
// point. Called by the sub-grid builder and the surface patch mesher.
#include "model/regions.h"

#include <cmath>

#include "core/defaults.h"
#include "core/vector_math.h"
#include "core/services.h"

uint8_t gPatchProjectionOn = 0; // set by the planar mesh drivers from the mesh's patch flag
uint8_t gPatchMeshPlanar = 0;   // set by intersection and carving for a planar surface
double gPatchExtent = 0.0;      // set by computePatchExtent

void computePatchExtent(MeshPatch** patches, int count)
{
    gPatchExtent = 0.0;
    for (int p = 0; p < count; p++) {
        for (int k = 0; k < gModelDimension && k < 3; k++) {
            double extent = patches[p]->boxMax[k] - patches[p]->boxMin[k];
            if (extent > gPatchExtent)
                gPatchExtent = extent;
        }
    }
}

bool boxesOverlap(const MeshPatch* patch, const double* low, const double* high)
{
    for (int k = 0; k < gModelDimension && k < 3; k++) {
        if (high[k] < patch->boxMin[k] || patch->boxMax[k] < low[k])
            return false;
    }
    return true;
}

// One search pass; `tolerant` uses the tolerant area test, `boxed` the box filter. The
// nearest patch (by distance from its plane) and its area coordinates are written.
static int searchPatches(const double* p, MeshPatch** patches, int count, bool tolerant, bool boxed,
                         double* coords)
{
    double low[3];
    double high[3];
    for (int k = 0; k < 3; k++) {
        low[k] = p[k] - gPatchExtent;
        high[k] = p[k] + gPatchExtent;
    }
    int best = -1;
    double bestDistance = 1e29;
    for (int i = 0; i < count; i++) {
        const MeshPatch* patch = patches[i];
        if (boxed && !boxesOverlap(patch, low, high))
            continue;
        double v[3];
        for (int r = 0; r < 3; r++)
            v[r] = patch->frame[r][0] * p[0] + patch->frame[r][1] * p[1] + patch->frame[r][2] * p[2];
        double area[3];
        bool inside;
        if (tolerant) {
            inside = triangleAreaCoordsTol(patch->local[0], patch->local[1], patch->local[2], v, area) !=
                     kAreaCoordsOutside;
        } else {
            triangleAreaCoords(patch->local[0], patch->local[1], patch->local[2], v, area);
            inside = area[0] >= -1e-15 && area[1] >= -1e-15 && area[2] >= -1e-15;
        }
        if (!inside)
            continue;
        double distance = std::fabs(v[2] - patch->local[0][2]);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
            for (int k = 0; k < 3; k++)
                coords[k] = area[k];
        }
    }
    return best;
}

bool projectPointOntoPatches(const double* p, double* out, MeshPatch** patches, int count,
                             uint8_t notify)
{
    double point[3] = {p[0], p[1], p[2]};
    if (gPatchMeshPlanar || count == 0) {
        for (int k = 0; k < 3; k++)
            out[k] = point[k];
        return true;
    }
    double coords[3];
    int best = searchPatches(point, patches, count, false, true, coords);
    if (best < 0)
        best = searchPatches(point, patches, count, true, true, coords);
    if (best < 0)
        best = searchPatches(point, patches, count, true, false, coords);
    if (best < 0) {
        if (notify)
            tellUser("Patch for coordinate projection cannot be determined.");
        for (int k = 0; k < 3; k++)
            out[k] = point[k];
        return false;
    }
    const MeshPatch* patch = patches[best];
    for (int k = 0; k < gModelDimension && k < 3; k++) {
        out[k] = 0.0;
        for (int c = 0; c < 3; c++)
            out[k] += coords[c] * patch->vertices[c]->pos[k];
    }
    return true;
}
