// Sub-grids of the face elements of an automatic generation: a row of division points
// along every generated edge (copied from the seed chains' outlines where the edge lies
// on one, else interpolated and projected), rows sharing one point per node, then each
// triangle and quadrilateral filled from its sides by a blend that reproduces linear
// data. Called by the automatic surface generators before their finisher.
#include "model/regions.h"


#include <unordered_map>
#include <vector>

#include "core/defaults.h"
#include "core/objects.h"
#include "core/memory.h"
#include "core/vector_math.h"
#include "core/tables.h"
#include "core/services.h"
#include "model/mesh_objects.h"

namespace {

// A row of division points along one generated edge, alive for one call.
struct EdgeRow {
    NodeRecord* first;     // the edge's first node
    NodeRecord* second;    // the edge's second node
    DivisionPoint** row;   // n + 1 points from first to second
    bool copied;           // the row was copied from a seed chain's outline
};

// Key of an unordered node pair.
uint64_t pairKey(const NodeRecord* a, const NodeRecord* b)
{
    uintptr_t x = (uintptr_t)a;
    uintptr_t y = (uintptr_t)b;
    if (x > y) {
        uintptr_t t = x;
        x = y;
        y = t;
    }
    return (uint64_t)x * 1000003u ^ (uint64_t)y;
}

std::vector<EdgeRow> gEdgeRows;                       // rows of the running call
std::unordered_multimap<uint64_t, int> gEdgeRowIndex; // node pair -> row

} // namespace

// ---- Point placement ------------------------------------------------------------------------------

void projectGeneratedPoint(const double* point, double* out, MeshPatch** patches, int patchCount,
                           int16_t mode)
{
    if (mode == kProjectPlain) {
        for (int k = 0; k < gModelDimension && k < 3; k++)
            out[k] = point[k];
    } else if (mode == kProjectPatches) {
        gPatchProjectionOn = 0;
        projectPointOntoPatches(point, out, patches, patchCount, 0);
    } else if (mode == kProjectPrimitive) {
        projectOntoPrimitive(point, out);
    }
}

// Places a division point at the blend `position` through the projection mode.
static void placeGridPoint(DivisionPoint* point, const double* position, MeshPatch** patches,
                           int patchCount, int16_t mode)
{
    double placed[3] = {position[0], position[1], position[2]};
    projectGeneratedPoint(position, placed, patches, patchCount, mode);
    for (int k = 0; k < 3; k++)
        point->pos[k] = placed[k];
}

// ---- Edge rows ------------------------------------------------------------------------------------

// Index of the row joining two nodes, or -1.
static int findEdgeRow(const NodeRecord* a, const NodeRecord* b)
{
    auto range = gEdgeRowIndex.equal_range(pairKey(a, b));
    for (auto it = range.first; it != range.second; ++it) {
        const EdgeRow& row = gEdgeRows[it->second];
        if ((row.first == a && row.second == b) || (row.first == b && row.second == a))
            return it->second;
    }
    return -1;
}

// Copies position, direction and node of a seed point into a row point.
static void copySeedPoint(const DivisionPoint* source, DivisionPoint* target)
{
    for (int k = 0; k < 3; k++) {
        target->pos[k] = source->pos[k];
        target->dir[k] = source->dir[k];
    }
    target->node = source->node;
}

// Copies the seed points of every node interval of a chain's outline into the rows of
// the edges that join the interval's nodes, in the edge's direction.
static void copyRowsFromChain(CurveRecord* chain, int n)
{
    CurveRecord* chains[1] = {chain};
    Outline* outline = buildOutlineFromCurves(chains, 1);
    for (int h = 0; h + 1 < outline->nodeCount; h++) {
        if (h * n + n >= outline->divisionCount)
            break;
        int r = findEdgeRow(outline->nodes[h], outline->nodes[h + 1]);
        if (r < 0)
            continue;
        EdgeRow& row = gEdgeRows[r];
        bool forward = row.first == outline->nodes[h];
        for (int l = 0; l <= n; l++) {
            const DivisionPoint* seed = outline->divisionPoints[h * n + (forward ? l : n - l)];
            copySeedPoint(seed, row.row[l]);
        }
        row.copied = true;
    }
    freeOutline(outline);
}

// Makes the row of n + 1 division points of every edge, takes the seed chains' points
// where an edge lies on one, interpolates the others, and lets rows meeting at a node
// share one point there.
void buildEdgeDivisionRows(CurveRecord** chains, int16_t chainCount, MeshPatch** patches,
                           int patchCount, int16_t mode)
{
    int n = gSubdivisionCount;
    gEdgeRows.clear();
    gEdgeRowIndex.clear();
    for (int e = 0; e < gMeshEdgeCount; e++) {
        EdgeRow row;
        row.first = gMeshEdgeList[e]->node1;
        row.second = gMeshEdgeList[e]->node2;
        row.row = (DivisionPoint**)allocZeroedArray(n + 1, sizeof(DivisionPoint*));
        for (int l = 0; l <= n; l++)
            row.row[l] = newDivisionPoint();
        row.row[0]->node = row.first;
        row.row[n]->node = row.second;
        row.copied = false;
        gEdgeRowIndex.emplace(pairKey(row.first, row.second), (int)gEdgeRows.size());
        gEdgeRows.push_back(row);
    }
    for (int c = 0; c < chainCount; c++)
        copyRowsFromChain(chains[c], n);
    for (EdgeRow& row : gEdgeRows) {
        if (row.copied)
            continue;
        const double* a = row.first->pos;
        const double* b = row.second->pos;
        for (int k = 0; k < 3; k++) {
            row.row[0]->pos[k] = a[k];
            row.row[n]->pos[k] = b[k];
        }
        for (int l = 1; l < n; l++) {
            double t = (double)l / n;
            double position[3];
            for (int k = 0; k < 3; k++)
                position[k] = (1.0 - t) * a[k] + t * b[k];
            placeGridPoint(row.row[l], position, patches, patchCount, mode);
        }
    }
    for (EdgeRow& row : gEdgeRows) {
        row.first->linkRecord = nullptr;
        row.second->linkRecord = nullptr;
    }
    for (EdgeRow& row : gEdgeRows) {
        int ends[2] = {0, n};
        NodeRecord* nodes[2] = {row.first, row.second};
        for (int i = 0; i < 2; i++) {
            DivisionPoint* linked = (DivisionPoint*)nodes[i]->linkRecord;
            if (linked) {
                freeBlock(row.row[ends[i]]);
                row.row[ends[i]] = linked;
            } else {
                nodes[i]->linkRecord = row.row[ends[i]];
            }
        }
    }
}

// Frees the row records (the division points stay with the elements' sub-grids).
static void freeEdgeRows()
{
    for (EdgeRow& row : gEdgeRows)
        freeBlock(row.row);
    gEdgeRows.clear();
    gEdgeRowIndex.clear();
}

// ---- Element fills --------------------------------------------------------------------------------

// Unnormalised normal of three positions by the right-hand rule.
static void rawNormal(const double* p, const double* q, const double* r, double* out)
{
    double u[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
    double v[3] = {r[0] - p[0], r[1] - p[1], r[2] - p[2]};
    out[0] = u[1] * v[2] - u[2] * v[1];
    out[1] = u[2] * v[0] - u[0] * v[2];
    out[2] = u[0] * v[1] - u[1] * v[0];
}

// Turns every sub-triangle when the first one faces against the element's normal from
// its first, second and last nodes.
static void orientSubTriangles(ElementRecord* element)
{
    if (element->subTriangleCount <= 0)
        return;
    const SubTriangle& first = element->subTriangles[0];
    double subNormal[3];
    double elementNormal[3];
    rawNormal(first.corner[0]->pos, first.corner[1]->pos, first.corner[2]->pos, subNormal);
    rawNormal(element->nodes[0]->pos, element->nodes[1]->pos,
              element->nodes[element->nodeCount - 1]->pos, elementNormal);
    double dot = 0.0;
    for (int k = 0; k < 3; k++)
        dot += subNormal[k] * elementNormal[k];
    if (dot >= 0.0)
        return;
    for (int t = 0; t < element->subTriangleCount; t++) {
        SubTriangle& entry = element->subTriangles[t];
        DivisionPoint* corner = entry.corner[0];
        entry.corner[0] = entry.corner[2];
        entry.corner[2] = corner;
    }
}

// Sizes the element's sub-triangle array for `count` entries.
static void startElementSubTriangles(ElementRecord* element, int count)
{
    freeBlock(element->subTriangles);
    element->subTriangles = nullptr;
    element->subTriangleCount = (int16_t)count;
    allocElementPointArray(element);
}

// Two sub-triangles per cell of an m x m grid (row-major, row 0 along side 1), the
// diagonals of neighbouring cells alternating like a checkerboard.
static void fillQuadTriangles(ElementRecord* element, const std::vector<DivisionPoint*>& grid, int m)
{
    int L = m - 1;
    startElementSubTriangles(element, 2 * L * L);
    int next = 0;
    for (int row = 0; row < L; row++) {
        for (int col = 0; col < L; col++) {
            int g = row * m + col;
            bool even = (row + col) % 2 == 0;
            SubTriangle& lower = element->subTriangles[next++];
            SubTriangle& upper = element->subTriangles[next++];
            lower.corner[0] = grid[g];
            lower.corner[1] = grid[g + 1];
            lower.corner[2] = grid[even ? g + m + 1 : g + m];
            upper.corner[0] = grid[g + m + 1];
            upper.corner[1] = grid[g + m];
            upper.corner[2] = grid[even ? g : g + 1];
        }
    }
}

// Fills a triangle: grid row j holds j + 1 points, from side 1 down to side 2, with the
// interior points blended from the three sides; L x L sub-triangles.
void fillTriangleSubgrid(MeshPatch** patches, int patchCount, ElementRecord* element,
                         DivisionPoint** sides[], int m, int16_t mode)
{
    int L = m - 1;
    DivisionPoint** s1 = sides[0];
    DivisionPoint** s2 = sides[1];
    DivisionPoint** s3 = sides[2];
    std::vector<DivisionPoint*> grid((size_t)(m * (m + 1) / 2));
    auto at = [](int j, int k) { return j * (j + 1) / 2 + k; };
    grid[0] = s1[0];
    for (int j = 1; j < L; j++) {
        grid[at(j, 0)] = s1[j];
        grid[at(j, j)] = s3[L - j];
        double a = (double)(L - j) / L;
        for (int k = 1; k < j; k++) {
            double b = (double)(j - k) / L;
            double c = 1.0 - a - b;
            double position[3];
            for (int d = 0; d < 3; d++) {
                position[d] = 0.5 * (s1[j]->pos[d] * b / (1 - a) + s1[j - k]->pos[d] * a / (1 - b) +
                                     s2[L - j + k]->pos[d] * c / (1 - b) + s2[k]->pos[d] * b / (1 - c) +
                                     s3[L - k]->pos[d] * a / (1 - c) + s3[L - j]->pos[d] * c / (1 - a) -
                                     s1[0]->pos[d] * a - s2[0]->pos[d] * b - s3[0]->pos[d] * c);
            }
            DivisionPoint* point = newDivisionPoint();
            placeGridPoint(point, position, patches, patchCount, mode);
            grid[at(j, k)] = point;
        }
    }
    for (int k = 0; k <= L; k++)
        grid[at(L, k)] = s2[k];
    startElementSubTriangles(element, L * L);
    int next = 0;
    for (int j = 0; j < L; j++) {
        for (int k = 0; k < 2 * j + 1; k++) {
            SubTriangle& entry = element->subTriangles[next++];
            if (k % 2 == 0) {
                entry.corner[0] = grid[at(j, k / 2)];
                entry.corner[1] = grid[at(j + 1, k / 2)];
                entry.corner[2] = grid[at(j + 1, k / 2 + 1)];
            } else {
                // The point below comes second, so that the odd triangles turn the same
                // way as the even ones (and as the quadrilateral fill).
                entry.corner[0] = grid[at(j, (k - 1) / 2)];
                entry.corner[1] = grid[at(j + 1, (k + 1) / 2)];
                entry.corner[2] = grid[at(j, (k + 1) / 2)];
            }
        }
    }
    orientSubTriangles(element);
}

// Places a point whose parameter triple is `uv` at the position its containing triangle
// gives: the weights are its area coordinates among the corners' parameters; the last
// containing triangle wins; with none the position stays zero.
static void mapPointThroughTriangles(const double* uv, const SubTriangle* triangles, int count,
                                     double* position)
{
    for (int k = 0; k < 3; k++)
        position[k] = 0.0;
    for (int t = 0; t < count; t++) {
        const SubTriangle& triangle = triangles[t];
        double area[3];
        triangleAreaCoords(triangle.corner[0]->dir, triangle.corner[1]->dir, triangle.corner[2]->dir, uv,
                           area);
        if (area[0] < -1e-15 || area[1] < -1e-15 || area[2] < -1e-15)
            continue;
        for (int k = 0; k < 3; k++) {
            position[k] = area[0] * triangle.corner[0]->pos[k] + area[1] * triangle.corner[1]->pos[k] +
                          area[2] * triangle.corner[2]->pos[k];
        }
    }
}

// The bilinear Coons blend of one coordinate triple over the four sides at (a, b):
// positions with `useDirection` false, parameters (the direction field) otherwise.
static void quadBlend(DivisionPoint** sides[], int L, int i, int k, bool useDirection, double* out)
{
    double a = (double)i / L;
    double b = (double)k / L;
    DivisionPoint** s1 = sides[0];
    DivisionPoint** s2 = sides[1];
    DivisionPoint** s3 = sides[2];
    DivisionPoint** s4 = sides[3];
    auto v = [useDirection](const DivisionPoint* p, int d) { return useDirection ? p->dir[d] : p->pos[d]; };
    for (int d = 0; d < 3; d++) {
        out[d] = v(s1[i], d) * (1 - b) + v(s2[k], d) * a + v(s3[i], d) * b + v(s4[k], d) * (1 - a) -
                 v(s1[0], d) * (1 - a) * (1 - b) - v(s2[0], d) * a * (1 - b) - v(s3[0], d) * (1 - a) * b -
                 v(s3[L], d) * a * b;
    }
}

// Fills a quadrilateral: an m x m grid between the four sides (sides 3 and 4 already
// reversed) with interior points from the bilinear Coons patch; two triangles per cell,
// the diagonals alternating like a checkerboard.
void fillQuadSubgrid(MeshPatch** patches, int patchCount, ElementRecord* element,
                     DivisionPoint** sides[], int m, int16_t mode)
{
    int L = m - 1;
    std::vector<DivisionPoint*> grid((size_t)(m * m));
    for (int i = 0; i <= L; i++) {
        grid[i] = sides[0][i];
        grid[L * m + i] = sides[2][i];
    }
    for (int k = 1; k < L; k++) {
        grid[k * m] = sides[3][k];
        grid[k * m + L] = sides[1][k];
        for (int i = 1; i < L; i++) {
            double position[3];
            quadBlend(sides, L, i, k, false, position);
            DivisionPoint* point = newDivisionPoint();
            placeGridPoint(point, position, patches, patchCount, mode);
            grid[k * m + i] = point;
        }
    }
    fillQuadTriangles(element, grid, m);
}

void fillQuadSubgridInParameterSpace(ElementRecord* element, const SubTriangle* triangles,
                                     int triangleCount, DivisionPoint** sides[], int m)
{
    int L = m - 1;
    if (L <= 0)
        return;
    std::vector<DivisionPoint*> grid((size_t)(m * m));
    for (int i = 0; i <= L; i++) {
        grid[i] = sides[0][i];
        grid[L * m + i] = sides[2][i];
    }
    for (int k = 1; k < L; k++) {
        grid[k * m] = sides[3][k];
        grid[k * m + L] = sides[1][k];
        for (int i = 1; i < L; i++) {
            DivisionPoint* point = newDivisionPoint();
            quadBlend(sides, L, i, k, true, point->dir);
            mapPointThroughTriangles(point->dir, triangles, triangleCount, point->pos);
            grid[k * m + i] = point;
        }
    }
    fillQuadTriangles(element, grid, m);
}

// Gathers side j of an element from the f node intervals starting at corner node f * j
// (indices wrap), each through the row of its edge; false when an edge has no row.
static bool gatherElementSide(const ElementRecord* element, int j, int f, int n,
                              DivisionPoint** side)
{
    int count = 0;
    for (int i = 0; i < f; i++) {
        NodeRecord* a = element->nodes[(f * j + i) % element->nodeCount];
        NodeRecord* b = element->nodes[(f * j + i + 1) % element->nodeCount];
        int r = findEdgeRow(a, b);
        if (r < 0)
            return false;
        const EdgeRow& row = gEdgeRows[r];
        bool forward = row.first == a;
        for (int l = i == 0 ? 0 : 1; l <= n; l++)
            side[count++] = row.row[forward ? l : n - l];
    }
    return true;
}

// Reverses a side of m points in place.
static void reverseSide(DivisionPoint** side, int m)
{
    for (int i = 0, j = m - 1; i < j; i++, j--) {
        DivisionPoint* point = side[i];
        side[i] = side[j];
        side[j] = point;
    }
}

// Fills the sub-grid of every generated face element from its gathered sides. An element
// whose side would exceed kSubgridSideLimit points, or whose edge has no row, keeps no
// sub-grid.
void fillElementSubgrids(MeshPatch** patches, int patchCount, int16_t mode)
{
    int n = gSubdivisionCount;
    static DivisionPoint* sideStore[4][kSubgridSideLimit];
    DivisionPoint** sides[4] = {sideStore[0], sideStore[1], sideStore[2], sideStore[3]};
    for (int e = 0; e < gGeneratedElementCount; e++) {
        ElementRecord* element = gGeneratedElementList[e];
        int nodes = element->nodeCount;
        if (nodes != 3 && nodes != 4 && nodes != 6 && nodes != 8)
            continue;
        int sideCount = nodes == 3 || nodes == 6 ? 3 : 4;
        int f = nodes <= 4 ? 1 : 2;
        int m = n * f + 1;
        if (m > kSubgridSideLimit)
            continue;
        bool complete = true;
        for (int j = 0; j < sideCount && complete; j++)
            complete = gatherElementSide(element, j, f, n, sides[j]);
        if (!complete)
            continue;
        if (sideCount == 3) {
            fillTriangleSubgrid(patches, patchCount, element, sides, m, mode);
        } else {
            reverseSide(sides[2], m);
            reverseSide(sides[3], m);
            fillQuadSubgrid(patches, patchCount, element, sides, m, mode);
        }
    }
}

// Builds the sub-grids of the generation's face elements; the points are placed by the
// projection mode (plain, onto the patches, or onto the primitive being meshed).
void finishGeneratedMesh(CurveRecord** chains, int16_t chainCount, MeshPatch** patches,
                         int patchCount, int16_t mode)
{
    if (gSubdivisionCount <= 0)
        return;
    buildEdgeDivisionRows(chains, chainCount, patches, patchCount, mode);
    fillElementSubgrids(patches, patchCount, mode);
    freeEdgeRows();
}
