// The depth of a point below the top of the model at its plan position, over the outer
// boundary (curves bounding at most one surface mesh in 2-D, surface meshes bounding at
// most one volume mesh in 3-D), and surface elements split into plan triangles. The
// consolidation load set-up asks it for every node of every analysis element.
#include "model/mesh_objects.h"

#include <cmath>
#include <unordered_map>

#include "core/defaults.h"
#include "core/vector_math.h"
#include "core/records.h"
#include "core/tables.h"
#include "model/curves.h"

// Coordinate indices in the axis order: the two plan axes in increasing order, then the
// vertical axis (y in a two-dimensional analysis, gVerticalAxis in three).
static void getAxisOrder(int* order)
{
    int vertical = gAnalysisDimension == 2 ? 1 : gVerticalAxis;
    if (vertical < 0 || vertical > 2)
        vertical = 2;
    int k = 0;
    for (int i = 0; i < 3; i++)
        if (i != vertical)
            order[k++] = i;
    order[2] = vertical;
}

// Copies a position into the axis order.
static void reorderPoint(const double* p, const int* order, double* out)
{
    for (int i = 0; i < 3; i++)
        out[i] = p[order[i]];
}

// Plan triangles of a surface element by its node count: 1 for 3 nodes, 2 for 4, 4 for
// 6 and 8 fanned around the mean of the midside nodes for 8; 0 for any other count.
// Corners are node positions reordered into the axis order (plan, plan, vertical).
int elementPlanTriangles(const ElementRecord* element, PlanTriangles* out)
{
    static const int kTri3[1][3] = {{0, 1, 2}};
    static const int kQuad4[2][3] = {{0, 1, 2}, {0, 2, 3}};
    static const int kTri6[4][3] = {{0, 1, 5}, {1, 2, 3}, {3, 4, 5}, {1, 3, 5}};
    static const int kQuad8[8][3] = {{0, 1, 8}, {1, 2, 8}, {2, 3, 8}, {3, 4, 8},
                                     {4, 5, 8}, {5, 6, 8}, {6, 7, 8}, {7, 0, 8}};
    const int (*split)[3] = nullptr;
    int count = 0;
    switch (element->nodeCount) {
    case 3: split = kTri3; count = 1; break;
    case 4: split = kQuad4; count = 2; break;
    case 6: split = kTri6; count = 4; break;
    case 8: split = kQuad8; count = 8; break;
    default: return 0;
    }
    double centre[3] = {0.0, 0.0, 0.0};
    if (element->nodeCount == 8) {
        for (int k = 0; k < 3; k++)
            centre[k] = (element->nodes[1]->pos[k] + element->nodes[3]->pos[k] +
                         element->nodes[5]->pos[k] + element->nodes[7]->pos[k]) / 4.0;
    }
    int order[3];
    getAxisOrder(order);
    for (int t = 0; t < count; t++) {
        for (int c = 0; c < 3; c++) {
            int index = split[t][c];
            const double* p = index == 8 ? centre : element->nodes[index]->pos;
            reorderPoint(p, order, out->corner[t][c]);
        }
    }
    return count;
}

namespace {

// How many distinct owners list an object, for the outer-boundary tests.
struct OwnerCount {
    int count = 0;      // owners listing the object
    int lastOwner = -1; // last owner counted, so an owner listing it twice counts once
};

// Owner counts keyed by the listed record (a curve or a surface mesh).
typedef std::unordered_map<const void*, OwnerCount> OwnerCounts;

} // namespace

// Counts owner `owner` for the object.
static void countOwner(OwnerCounts& uses, const void* object, int owner)
{
    OwnerCount& entry = uses[object];
    if (entry.lastOwner != owner) {
        entry.lastOwner = owner;
        entry.count++;
    }
}

// True when at least two owners list the object (an interface, not the outside).
static bool hasTwoOwners(const OwnerCounts& uses, const void* object)
{
    auto found = uses.find(object);
    return found != uses.end() && found->second.count >= 2;
}

// Highest point of the outer boundary curves above x = px in a plane model, or -1e29.
// A curve counts when it bounds fewer than two surface meshes.
static double topOfOuterCurves(double px)
{
    OwnerCounts uses;
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        const SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        for (int j = 0; j < mesh->chainCount; j++)
            countOwner(uses, mesh->boundingChains[j], m);
    }
    double best = -1e29;
    for (int c = 0; c < gCurveCount; c++) {
        if (hasTwoOwners(uses, gCurveTable[c]))
            continue;
        for (const CurveRecord* seg = gCurveTable[c]; seg; seg = seg->next) {
            tessellateCurveForDisplay(seg);
            for (int i = 0; i + 1 < gDisplayPointCount; i++) {
                const double* a = gDisplayPointBuffer[i];
                const double* b = gDisplayPointBuffer[i + 1];
                if (px < std::fmin(a[0], b[0]) || px > std::fmax(a[0], b[0]))
                    continue;
                double h;
                if (std::fabs(b[0] - a[0]) >= 1e-15) {
                    double u = (px - a[0]) / (b[0] - a[0]);
                    h = a[1] * (1.0 - u) + b[1] * u;
                } else {
                    h = std::fmax(a[1], b[1]);
                }
                if (h > best)
                    best = h;
            }
        }
    }
    return best;
}

// Highest point of the outer surface meshes above the plan position of q (in the axis
// order), or -1e29. A surface mesh counts when it bounds fewer than two volume meshes.
static double topOfOuterSurfaces(const double* q)
{
    OwnerCounts uses;
    for (int v = 0; v < gVolumeMeshCount; v++) {
        const VolumeMeshRecord* volume = gVolumeMeshTable[v];
        for (int j = 0; j < volume->surfaceCount; j++)
            countOwner(uses, volume->surfaces[j], v);
    }
    double best = -1e29;
    PlanTriangles plan;
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        const SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        if (hasTwoOwners(uses, mesh))
            continue;
        for (int e = 0; e < mesh->elementCount; e++) {
            int count = elementPlanTriangles(mesh->elements[e], &plan);
            for (int t = 0; t < count; t++) {
                const double(*c)[3] = plan.corner[t];
                double l[3];
                if (!triangleAreaCoords(c[0], c[1], c[2], q, l))
                    continue;
                double h = l[0] * c[0][2] + l[1] * c[1][2] + l[2] * c[2][2];
                if (h > best)
                    best = h;
            }
        }
    }
    return best;
}

// Depth of p below the top of the model at its plan position: the highest outer
// boundary found there minus p's vertical coordinate. Negative above the top; a plan
// position no outer boundary covers gives -1e29 minus the vertical coordinate.
double depthBelowGroundSurface(const double* p)
{
    if (gAnalysisDimension == 2)
        return topOfOuterCurves(p[0]) - p[1];
    int order[3];
    getAxisOrder(order);
    double q[3];
    reorderPoint(p, order, q);
    return topOfOuterSurfaces(q) - q[2];
}
