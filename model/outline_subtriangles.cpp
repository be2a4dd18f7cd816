// Sub-triangles of mapped elements on the generator's division point grid
// (gGeneratorDivisionPoints): the mapped meshers lay their division points out as a
// triangle grid or a structured grid and split each element's patch of it into the
// element's sub-triangle array. Also the lookup of a grid point by its index pair.
#include "model/regions.h"

#include "core/defaults.h"
#include "core/objects.h"
#include "core/memory.h"
#include "core/services.h"
#include "model/mesh_objects.h"

void setDivisionGridIndex(DivisionPoint* point, int16_t u, int16_t v)
{
    point->word2 = (int64_t)(((uint32_t)(uint16_t)v << 16) | (uint16_t)u);
}

int16_t divisionGridU(const DivisionPoint* point)
{
    return (int16_t)(uint16_t)(point->word2 & 0xFFFF);
}

int16_t divisionGridV(const DivisionPoint* point)
{
    return (int16_t)(uint16_t)((point->word2 >> 16) & 0xFFFF);
}

// Sub-intervals per element side on the grid: gSubdivisionCount for a linear element,
// twice that for a quadratic one.
static int gridStepsOfElement(const ElementRecord* element)
{
    int s = gSubdivisionCount;
    return element->nodeCount == 3 || element->nodeCount == 4 ? s : 2 * s;
}

// Sizes the element's sub-triangle array for `count` entries.
static void startSubTriangles(ElementRecord* element, int count)
{
    freeBlock(element->subTriangles);
    element->subTriangles = nullptr;
    element->subTriangleCount = (int16_t)count;
    allocElementPointArray(element);
}

// Writes sub-triangle `*next` from three grid entries.
static void addSubTriangle(ElementRecord* element, int* next, int a, int b, int c)
{
    SubTriangle* entry = &element->subTriangles[(*next)++];
    entry->corner[0] = gGeneratorDivisionPoints[a];
    entry->corner[1] = gGeneratorDivisionPoints[b];
    entry->corner[2] = gGeneratorDivisionPoints[c];
}

// A triangular element on a grid numbered row by row, each row one entry longer than the
// one before: the corner opposite the side spanning exactly s entries is the apex, and
// the rows run from it to that base. Shows "No matching triangle base." and builds
// nothing when no side spans s entries.
void buildTriangleSubgrid(ElementRecord* element, int i0, int i1, int i2)
{
    int s = gridStepsOfElement(element);
    if (s <= 0)
        return;
    int index[3] = {i0, i1, i2};
    int apex = -1;
    for (int c = 0; c < 3 && apex < 0; c++) {
        int b = index[(c + 1) % 3];
        int d = index[(c + 2) % 3];
        if (b - d == s || d - b == s)
            apex = c;
    }
    if (apex < 0) {
        tellUser("No matching triangle base.");
        return;
    }
    int a0 = index[apex];
    int b = index[(apex + 1) % 3];
    int d = index[(apex + 2) % 3];
    int direction = d > a0 ? 1 : -1;
    int a1 = d > a0 ? (b < d ? b : d) : (b > d ? b : d);
    int t = s * (s - 1) / 2;
    int step = (a1 - a0 - t) / s;
    startSubTriangles(element, s * s);
    int next = 0;
    int start = a0;
    for (int r = 1; r <= s; r++) {
        int p = start;
        int q = start + step;
        for (int k = 0; k < r; k++) {
            int p2 = p + direction;
            int q2 = q + direction;
            addSubTriangle(element, &next, p, q, q2);
            if (k < r - 1)
                addSubTriangle(element, &next, p, q2, p2);
            p = p2;
            q = q2;
        }
        start += step;
        step++;
    }
}

// A triangular element on a structured grid: rows step by (a1 - a0) / s, entries along a
// row by (a2 - a1) / s.
void buildTriangleSubgridFromGrid(ElementRecord* element, int a0, int a1, int a2)
{
    int s = gridStepsOfElement(element);
    if (s <= 0)
        return;
    int b = (a1 - a0) / s;
    int e = (a2 - a1) / s;
    startSubTriangles(element, s * s);
    int next = 0;
    int start = a0;
    for (int r = 1; r <= s; r++) {
        int p = start;
        int q = start + b;
        for (int k = 0; k < r; k++) {
            int p2 = p + e;
            int q2 = q + e;
            addSubTriangle(element, &next, p, q, q2);
            if (k < r - 1)
                addSubTriangle(element, &next, p, q2, p2);
            p = p2;
            q = q2;
        }
        start += b;
    }
}

// A quadrilateral element on a structured grid: two triangles per cell, the diagonals of
// neighbouring cells alternating like a checkerboard.
void buildQuadSubgrid(ElementRecord* element, int a0, int a1, int a2)
{
    int s = element->nodeCount == 4 ? gSubdivisionCount : 2 * gSubdivisionCount;
    if (s <= 0)
        return;
    int b = (a1 - a0) / s;
    int e = (a2 - a1) / s;
    startSubTriangles(element, 2 * s * s);
    int next = 0;
    int start = a0;
    for (int r = 0; r < s; r++) {
        int p = start;
        int q = start + b;
        for (int k = 0; k < s; k++) {
            int p2 = p + e;
            int q2 = q + e;
            if ((r + k) % 2 == 1) {
                addSubTriangle(element, &next, p, q, q2);
                addSubTriangle(element, &next, p, q2, p2);
            } else {
                addSubTriangle(element, &next, p2, p, q);
                addSubTriangle(element, &next, p2, q, q2);
            }
            p = p2;
            q = q2;
        }
        start += b;
    }
}

// The first corner, over the elements' sub-triangles in order, whose grid index pair is
// (u, v). A pair that no corner carries means the mapped grid is broken: the program
// shows "Matching snd cannot be determined." and ends.
DivisionPoint* findSubtrianglePoint(int16_t u, int16_t v, ElementRecord** elements, int count)
{
    for (int e = 0; e < count; e++) {
        const ElementRecord* element = elements[e];
        for (int t = 0; t < element->subTriangleCount; t++) {
            for (int c = 0; c < 3; c++) {
                DivisionPoint* point = element->subTriangles[t].corner[c];
                if (point && divisionGridU(point) == u && divisionGridV(point) == v)
                    return point;
            }
        }
    }
    tellUser("Matching snd cannot be determined.");
    abortProgram();
}
