// Point location in plane elements (split into sub-triangles in the x-y plane) and in
// solid elements (split into tetrahedra), with the natural coordinates of the affine map
// of the piece that holds the point. Exact for straight-sided elements with midside
// nodes at mid-edge, piecewise linear otherwise.
#include "model/mesh_objects.h"

#include <cmath>

#include "core/defaults.h"
#include "core/vector_math.h"
#include "core/records.h"
#include "core/services.h"
#include "model/sets.h"

// ---------------------------------------------------------------------------------------
// Plane elements
// ---------------------------------------------------------------------------------------

// Maps the area coordinates l of the point in sub-triangle t of an element with n nodes
// onto the element's natural coordinates (third is 1 - r - s for 6 nodes, else 0).
static void mapSubTriangleToNatural(int n, int t, const double* l, double* out)
{
    double l0 = l[0], l1 = l[1];
    double xi = 0.0, eta = 0.0;
    if (n == 4) {
        if (t == 0) { xi = 1 - 2 * l0; eta = 1 - 2 * l0 - 2 * l1; }
        else        { xi = 2 * l1 - 1; eta = 1 - 2 * l0; }
    } else if (n == 6) {
        switch (t) {
        case 0: xi = 0.5 * l0 + 0.5; eta = 0.5 * l1; break;
        case 1: xi = 0.5 * l0; eta = 0.5 * l1 + 0.5; break;
        case 2: xi = 0.5 * l0; eta = 0.5 * l1; break;
        default: xi = 0.5 - 0.5 * l1; eta = 0.5 * l0 + 0.5 * l1; break;
        }
    } else {
        switch (t) {
        case 0: xi = -l0; eta = -l0 - l1; break;
        case 1: xi = l1 - 1; eta = -l0; break;
        case 2: xi = 1 - l0; eta = -l0 - l1; break;
        case 3: xi = l1; eta = -l0; break;
        case 4: xi = 1 - l0; eta = 1 - l0 - l1; break;
        case 5: xi = l1; eta = 1 - l0; break;
        case 6: xi = -l0; eta = 1 - l0 - l1; break;
        default: xi = l1 - 1; eta = 1 - l0; break;
        }
    }
    out[0] = xi;
    out[1] = eta;
    out[2] = n == 6 ? 1.0 - xi - eta : 0.0;
}

// Sub-triangles of the plane shapes in search order; index 8 is the 8-node centre.
static const int kQuad4Split[2][3] = {{0, 1, 2}, {0, 2, 3}};
static const int kTri6Split[4][3] = {{0, 1, 5}, {1, 2, 3}, {5, 3, 4}, {1, 3, 5}};
static const int kQuad8Split[8][3] = {{0, 1, 8}, {0, 8, 7}, {1, 2, 3}, {1, 3, 8},
                                      {8, 3, 4}, {8, 4, 5}, {7, 8, 5}, {7, 5, 6}};

// Locates p among the corners of a plane element of n nodes (x and y of each corner).
// The first sub-triangle holding p wins; when none does, the natural coordinates are
// extrapolated from the least-outside one and the result is false. When every
// sub-triangle is degenerate out is left as it was.
static uint8_t locateInPlaneCorners(const double* const* nodes, int n, const double* p,
                                    double* out)
{
    const double* corner[9] = {};
    for (int i = 0; i < n && i < 8; i++)
        corner[i] = nodes[i];
    if (n == 3) {
        double l[3];
        bool inside = triangleAreaCoords(corner[0], corner[1], corner[2], p, l);
        out[0] = l[0];
        out[1] = l[1];
        out[2] = l[2];
        return inside ? 1 : 0;
    }
    const int (*split)[3] = nullptr;
    int count = 0;
    double centre[3] = {0.0, 0.0, 0.0};
    if (n == 4) {
        split = kQuad4Split;
        count = 2;
    } else if (n == 6) {
        split = kTri6Split;
        count = 4;
    } else if (n == 8) {
        split = kQuad8Split;
        count = 8;
        for (int k = 0; k < 2; k++)
            centre[k] = (corner[1][k] + corner[3][k] + corner[5][k] + corner[7][k]) / 4.0;
        corner[8] = centre;
    } else {
        return 0;
    }
    double best = 1e29;
    int chosen = -1;
    double chosenCoords[3] = {0.0, 0.0, 0.0};
    for (int t = 0; t < count; t++) {
        double l[3];
        const int* tri = split[t];
        if (triangleAreaCoords(corner[tri[0]], corner[tri[1]], corner[tri[2]], p, l)) {
            mapSubTriangleToNatural(n, t, l, out);
            return 1;
        }
        double measure = 0.0;
        for (int k = 0; k < 3; k++)
            if (l[k] < 0.0)
                measure -= l[k];
        if (measure < best) {
            best = measure;
            chosen = t;
            for (int k = 0; k < 3; k++)
                chosenCoords[k] = l[k];
        }
    }
    if (chosen >= 0)
        mapSubTriangleToNatural(n, chosen, chosenCoords, out);
    return 0;
}

// Locates p (x and y) in a plane element of 3, 4, 6 or 8 nodes, against the nodes'
// screen positions; out receives the natural coordinates. True when inside.
uint8_t locatePointInElement(const ElementRecord* element, const double* p, double* out)
{
    int n = element->nodeCount;
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return 0;
    const double* corner[8] = {};
    for (int i = 0; i < n; i++)
        corner[i] = element->nodes[i]->screen;
    return locateInPlaneCorners(corner, n, p, out);
}

// locatePointInElement on an array of n node coordinates given in node order.
uint8_t locatePointInShape(const double points[][3], int16_t n, const double* p, double* out)
{
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return 0;
    const double* corner[8] = {};
    for (int i = 0; i < n; i++)
        corner[i] = points[i];
    return locateInPlaneCorners(corner, n, p, out);
}

// ---------------------------------------------------------------------------------------
// Solid elements
// ---------------------------------------------------------------------------------------

// Natural coordinates of the nodes of each solid shape, by node count.
static const double kTet4Natural[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
static const double kTet10Natural[10][3] = {
    {1, 0, 0},     {0.5, 0.5, 0}, {0, 1, 0},     {0, 0.5, 0.5}, {0, 0, 1},
    {0.5, 0, 0.5}, {0.5, 0, 0},   {0, 0.5, 0},   {0, 0, 0.5},   {0, 0, 0}};
static const double kWedge6Natural[6][3] = {{1, 0, -1}, {0, 1, -1}, {0, 0, -1},
                                            {1, 0, 1},  {0, 1, 1},  {0, 0, 1}};
static const double kWedge15Natural[15][3] = {
    {1, 0, -1}, {0.5, 0.5, -1}, {0, 1, -1}, {0, 0.5, -1}, {0, 0, -1},
    {0.5, 0, -1}, {1, 0, 0},    {0, 1, 0},  {0, 0, 0},    {1, 0, 1},
    {0.5, 0.5, 1}, {0, 1, 1},   {0, 0.5, 1}, {0, 0, 1},   {0.5, 0, 1}};
static const double kHex8Natural[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                          {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
static const double kHex20Natural[20][3] = {
    {-1, -1, -1}, {0, -1, -1}, {1, -1, -1}, {1, 0, -1}, {1, 1, -1}, {0, 1, -1}, {-1, 1, -1},
    {-1, 0, -1},  {-1, -1, 0}, {1, -1, 0},  {1, 1, 0},  {-1, 1, 0}, {-1, -1, 1}, {0, -1, 1},
    {1, -1, 1},   {1, 0, 1},   {1, 1, 1},   {0, 1, 1},  {-1, 1, 1}, {-1, 0, 1}};

// Tetrahedra of each split (corner indices; indices past the node count are midpoints).
static const int kTet4Split[1][4] = {{0, 1, 2, 3}};
static const int kWedge6Split[3][4] = {{0, 1, 2, 4}, {0, 2, 3, 4}, {2, 3, 4, 5}};
static const int kHex8Split[10][4] = {{0, 2, 5, 1}, {0, 5, 2, 7}, {0, 5, 7, 4}, {2, 5, 6, 7},
                                      {0, 2, 3, 7}, {0, 1, 3, 4}, {1, 4, 5, 6}, {1, 3, 6, 2},
                                      {1, 6, 3, 4}, {3, 4, 6, 7}};
static const int kTet10Split[8][4] = {{0, 1, 5, 6}, {1, 2, 3, 7}, {3, 4, 5, 8}, {1, 3, 5, 6},
                                      {3, 5, 6, 8}, {1, 3, 6, 7}, {3, 7, 8, 6}, {6, 7, 8, 9}};
static const int kWedge15Split[24][4] = {
    {3, 4, 5, 8},    {5, 16, 8, 17},  {3, 8, 5, 16},   {0, 1, 5, 6},    {1, 15, 5, 6},
    {5, 6, 15, 17},  {1, 2, 3, 7},    {1, 7, 3, 16},   {1, 7, 16, 15},  {8, 17, 16, 14},
    {12, 8, 16, 14}, {8, 14, 12, 13}, {6, 15, 17, 14}, {6, 15, 14, 10}, {6, 10, 14, 9},
    {7, 16, 15, 10}, {7, 16, 10, 12}, {7, 12, 10, 11}, {1, 3, 5, 16},   {1, 16, 5, 15},
    {5, 15, 16, 17}, {15, 16, 17, 14}, {14, 15, 16, 10}, {10, 16, 14, 12}};
static const int kHex20Split[40][4] = {
    {0, 1, 7, 8},     {1, 25, 8, 21},   {1, 20, 7, 25},   {7, 8, 25, 24},   {1, 8, 25, 7},
    {1, 2, 3, 9},     {1, 3, 25, 9},    {3, 25, 9, 22},   {1, 9, 25, 21},   {1, 25, 3, 20},
    {5, 7, 20, 25},   {5, 11, 7, 25},   {5, 11, 25, 23},  {7, 25, 11, 24},  {5, 7, 11, 6},
    {3, 5, 20, 25},   {3, 10, 25, 22},  {3, 4, 5, 10},    {5, 25, 10, 23},  {3, 25, 10, 5},
    {8, 21, 25, 13},  {8, 25, 19, 13},  {13, 25, 19, 26}, {8, 13, 19, 12},  {8, 19, 25, 24},
    {9, 25, 21, 13},  {9, 15, 13, 14},  {9, 22, 25, 15},  {13, 15, 25, 26}, {9, 13, 15, 25},
    {11, 24, 25, 19}, {17, 19, 25, 26}, {11, 25, 23, 17}, {11, 19, 17, 18}, {17, 25, 19, 11},
    {10, 25, 22, 15}, {10, 17, 25, 15}, {10, 17, 15, 16}, {15, 17, 25, 26}, {10, 25, 17, 23}};

// Midpoints added to the quadratic splits: point n + i is the midpoint of the pair.
static const int kWedge15Extra[3][2] = {{6, 7}, {7, 8}, {8, 6}};
static const int kHex20Extra[7][2] = {{3, 7},  {8, 9},  {9, 10}, {10, 11},
                                      {11, 8}, {8, 10}, {15, 19}};

namespace {

// One solid shape: its node natural coordinates, extra midpoints and tetrahedra.
struct SolidSplit {
    int nodeCount;                 // nodes of the shape
    const double (*natural)[3];    // natural coordinates per node
    int extraCount;                // midpoints added after the nodes
    const int (*extra)[2];         // node pairs of the midpoints
    int tetCount;                  // tetrahedra of the split
    const int (*tets)[4];          // corner indices of each tetrahedron
};

} // namespace

static const SolidSplit kSolidSplits[] = {
    {4, kTet4Natural, 0, nullptr, 1, kTet4Split},
    {6, kWedge6Natural, 0, nullptr, 3, kWedge6Split},
    {8, kHex8Natural, 0, nullptr, 10, kHex8Split},
    {10, kTet10Natural, 0, nullptr, 8, kTet10Split},
    {15, kWedge15Natural, 3, kWedge15Extra, 24, kWedge15Split},
    {20, kHex20Natural, 7, kHex20Extra, 40, kHex20Split},
};

// Splits a solid element into tetrahedra by its node count, the corners taken from the
// nodes' screen positions (over the model dimension) with their natural coordinates,
// the extra points as midpoints. Node counts outside the table give no tetrahedra.
void splitSolidIntoTetrahedra(const ElementRecord* element, SolidTetrahedron* out,
                              int16_t* count)
{
    *count = 0;
    const SolidSplit* split = nullptr;
    for (const SolidSplit& s : kSolidSplits)
        if (s.nodeCount == element->nodeCount)
            split = &s;
    if (!split)
        return;
    double coord[27][3] = {};
    double natural[27][3] = {};
    for (int i = 0; i < split->nodeCount; i++) {
        for (int k = 0; k < gModelDimension; k++)
            coord[i][k] = element->nodes[i]->screen[k];
        for (int k = 0; k < 3; k++)
            natural[i][k] = split->natural[i][k];
    }
    for (int e = 0; e < split->extraCount; e++) {
        int a = split->extra[e][0], b = split->extra[e][1];
        int m = split->nodeCount + e;
        for (int k = 0; k < 3; k++) {
            coord[m][k] = (coord[a][k] + coord[b][k]) * 0.5;
            natural[m][k] = (natural[a][k] + natural[b][k]) * 0.5;
        }
    }
    for (int t = 0; t < split->tetCount; t++) {
        for (int c = 0; c < 4; c++) {
            int idx = split->tets[t][c];
            for (int k = 0; k < 3; k++) {
                out[t].corner[c][k] = coord[idx][k];
                out[t].natural[c][k] = natural[idx][k];
            }
        }
    }
    *count = (int16_t)split->tetCount;
}

// out = sum of weight k times the natural coordinates of corner k.
static void weightNatural(const SolidTetrahedron* tet, const double* weight, double* out)
{
    for (int k = 0; k < 3; k++)
        out[k] = weight[0] * tet->natural[0][k] + weight[1] * tet->natural[1][k] +
                 weight[2] * tet->natural[2][k] + weight[3] * tet->natural[3][k];
}

// How far volume coordinates lie outside [0, 1]: the largest excess of a coordinate at
// or below 0 (its magnitude) or at or above 1 (its excess over 1).
static double volumeCoordsExcess(const double* l)
{
    double m = -1e29;
    for (int k = 0; k < 4; k++) {
        double excess = 0.0;
        if (l[k] <= 0.0)
            excess = -l[k];
        else if (l[k] >= 1.0)
            excess = l[k] - 1.0;
        if (excess > m)
            m = excess;
    }
    return m;
}

// Locates p in a solid element through its tetrahedra. True when a tetrahedron holds p.
// Otherwise out stays (1e29, 1e29, 1e29), or with allowNearest holds the coordinates
// extrapolated from the least-outside tetrahedron.
uint8_t locatePointInSolid(const ElementRecord* element, const double* p, double* out,
                           uint8_t allowNearest)
{
    out[0] = out[1] = out[2] = 1e29;
    double best = 1e29;
    SolidTetrahedron tets[kMaxSolidTetrahedra];
    int16_t count = 0;
    splitSolidIntoTetrahedra(element, tets, &count);
    for (int t = 0; t < count; t++) {
        double l[4] = {0.0, 0.0, 0.0, 0.0};
        int where = tetrahedronVolumeCoords(tets[t].corner, p, l);
        if (where == kTetraInside) {
            weightNatural(&tets[t], l, out);
            return 1;
        }
        if (!allowNearest)
            continue;
        if (where == kTetraOutside) {
            double m = volumeCoordsExcess(l);
            if (m < best) {
                best = m;
                weightNatural(&tets[t], l, out);
            }
        } else if (best > 9e28) {
            static const double kCentroid[4] = {0.25, 0.25, 0.25, 0.25};
            weightNatural(&tets[t], kCentroid, out);
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// Dispatch and wrappers
// ---------------------------------------------------------------------------------------

// The element kind used for location: the element type of its property set (80 meaning
// the current analysis type), or by shape code when it has none; -1 for no kind.
static int elementLocationKind(const ElementRecord* element)
{
    const PropertySet* set = getElementPropertyAnyStage(element);
    if (set) {
        int code = set->elementType;
        return code == 80 ? gAnalysisType : code;
    }
    int shape = element->shapeCode;
    if (shape == 1 || shape == 2)
        return 6;
    if (shape >= 3 && shape <= 6)
        return 0;
    if (shape >= 7 && shape <= 12)
        return 5;
    return -1;
}

// Locates p in the element by its kind: plane kinds (plane stress and strain,
// axisymmetric, plate, shell, plane heat and seepage) in the x-y plane, solid kinds
// (solid, volume heat and seepage) through tetrahedra; every other kind gives false.
uint8_t locatePointByElementType(const ElementRecord* element, const double* p, double* out,
                                 uint8_t allowNearest)
{
    if (!element)
        return 0;
    switch (elementLocationKind(element)) {
    case 0: case 1: case 2: case 3: case 4: case 10: case 11: case 13: case 14:
        return locatePointInElement(element, p, out);
    case 5: case 12: case 15:
        return locatePointInSolid(element, p, out, allowNearest);
    default:
        return 0;
    }
}

// Exchanges position and screen position of every node over the model dimension.
static void swapElementNodeTriples(ElementRecord* element)
{
    for (int i = 0; i < element->nodeCount; i++) {
        NodeRecord* node = element->nodes[i];
        for (int k = 0; k < gModelDimension; k++) {
            double t = node->pos[k];
            node->pos[k] = node->screen[k];
            node->screen[k] = t;
        }
    }
}

// Locates p against the nodes' model positions, nearest coordinates allowed. The nodes
// are restored exactly before returning.
uint8_t isPointInElement(ElementRecord* element, const double* p, double* out)
{
    if (!element)
        return 0;
    swapElementNodeTriples(element);
    uint8_t found = locatePointByElementType(element, p, out, 1);
    swapElementNodeTriples(element);
    return found;
}

// Locates the cursor point of the window under the cursor (client pixels) in a plane
// element whose nodes' screen positions hold window positions.
uint8_t locateCursorInElement(const ElementRecord* element, double* out)
{
    int32_t cursor[2] = {0, 0};
    cursorInHoverWindow(cursor);
    double p[3] = {(double)cursor[0], (double)cursor[1], 0.0};
    return locatePointInElement(element, p, out);
}

// True when p lies inside a convex polygon (x and y), farther than 1e-4 of the box
// diagonal from every edge line. An empty polygon holds every point.
uint8_t isPointInConvexPolygon(const double points[][3], int16_t n, const double* p)
{
    if (n <= 0)
        return 1;
    double lo[2] = {points[0][0], points[0][1]};
    double hi[2] = {points[0][0], points[0][1]};
    for (int i = 1; i < n; i++) {
        for (int k = 0; k < 2; k++) {
            lo[k] = std::fmin(lo[k], points[i][k]);
            hi[k] = std::fmax(hi[k], points[i][k]);
        }
    }
    double margin = 1e-4 * std::sqrt((hi[0] - lo[0]) * (hi[0] - lo[0]) +
                                     (hi[1] - lo[1]) * (hi[1] - lo[1]));
    int sign = 0;
    for (int i = 0; i < n; i++) {
        const double* a = points[i];
        const double* b = points[(i + 1) % n];
        double u[3] = {0.0, 0.0, 0.0};
        unitVectorBetween2d(a, b, u);
        double delta = (a[1] * u[0] - a[0] * u[1]) - (p[1] * u[0] - p[0] * u[1]);
        if (std::fabs(delta) < margin)
            return 0;
        int s = delta > 0.0 ? 1 : -1;
        if (sign != 0 && s != sign)
            return 0;
        sign = s;
    }
    return 1;
}
