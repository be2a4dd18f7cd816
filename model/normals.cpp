// Triangle and element normals, on model or screen positions, and averaged node normals
// over the connected surface elements. Element normals at nodes come from tables of the
// shape-function derivatives of the 3-, 4-, 6- and 8-node faces, made once on first use.
#include "model/mesh_objects.h"

#include <cmath>

#include "core/defaults.h"
#include "core/services.h"
#include "core/tables.h"
#include "core/vector_math.h"

// ---------------------------------------------------------------------------------------
// Derivative tables
// ---------------------------------------------------------------------------------------

// D[row][k][i]: derivative i (0 xi, 1 eta) of shape function k at node `row`, the last
// row (index n) at the element centre. One table per face node count.
struct DerivativeTable {
    int16_t nodeCount;       // 3, 4, 6 or 8
    double d[9][8][2];       // rows 0..n-1 at the nodes, row n at the centre
};

static DerivativeTable gDerivativeTables[4]; // tables of 3, 4, 6 and 8 nodes
static bool gDerivativeTablesMade = false;   // the tables are filled

// Natural coordinates of the face nodes in node order.
static const double kTri3Nodes[3][2] = {{1, 0}, {0, 1}, {0, 0}};
static const double kTri6Nodes[6][2] = {{1, 0}, {0.5, 0.5}, {0, 1}, {0, 0.5}, {0, 0}, {0.5, 0}};
static const double kQuad4Nodes[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
static const double kQuad8Nodes[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                         {1, 1},   {0, 1},  {-1, 1}, {-1, 0}};

// Fills one row of a table with the derivatives at natural point (xi, eta).
static void fillDerivativeRow(int16_t n, double xi, double eta, double row[8][2], double scale,
                              bool roundToSixDecimals)
{
    NaturalPoint p = {xi, eta, 0.0};
    ShapeRow values = {};
    evalPlaneShapeFunctions(n, &p, 0, &values);
    for (int k = 0; k < n; k++)
        for (int i = 0; i < 2; i++) {
            double v = scale * values.value[4 * k + 1 + i];
            if (roundToSixDecimals)
                v = std::round(v * 1e6) / 1e6;
            row[k][i] = v;
        }
}

static void makeDerivativeTables()
{
    const int16_t counts[4] = {3, 4, 6, 8};
    const double(*nodes[4])[2] = {kTri3Nodes, kQuad4Nodes, kTri6Nodes, kQuad8Nodes};
    const int16_t saveBubble = gUseBubbleFunctions;
    gUseBubbleFunctions = 0;
    for (int t = 0; t < 4; t++) {
        DerivativeTable* table = &gDerivativeTables[t];
        const int16_t n = counts[t];
        table->nodeCount = n;
        for (int a = 0; a < n; a++)
            fillDerivativeRow(n, nodes[t][a][0], nodes[t][a][1], table->d[a], 1.0, false);
        if (n == 3 || n == 6) // triangles: the centroid, written to six decimals
            fillDerivativeRow(n, 1.0 / 3.0, 1.0 / 3.0, table->d[n], 1.0, n == 6);
        else // quadrilaterals: the centre; four times the derivatives for 4 nodes
            fillDerivativeRow(n, 0.0, 0.0, table->d[n], n == 4 ? 4.0 : 1.0, false);
    }
    gUseBubbleFunctions = saveBubble;
    gDerivativeTablesMade = true;
}

static const DerivativeTable* derivativeTableFor(int n)
{
    if (!gDerivativeTablesMade)
        makeDerivativeTables();
    switch (n) {
    case 3: return &gDerivativeTables[0];
    case 4: return &gDerivativeTables[1];
    case 6: return &gDerivativeTables[2];
    case 8: return &gDerivativeTables[3];
    default: return nullptr;
    }
}

// ---------------------------------------------------------------------------------------
// Triangle normals
// ---------------------------------------------------------------------------------------

// Dot product over all three components.
static double dotProduct3(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Divides v by its length (safe square root); a null vector stays null.
static void divideByLength(double* v)
{
    const double len = safeSqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (len > 0.0)
        for (int i = 0; i < 3; i++)
            v[i] /= len;
}

static void triangleNormalOf(const double* p0, const double* p1, const double* p2, double* normal)
{
    double e1[3] = {0.0, 0.0, 0.0}, e2[3] = {0.0, 0.0, 0.0};
    unitVectorBetween(p0, p1, e1);
    unitVectorBetween(p1, p2, e2);
    crossProductUnit(e1, e2, normal);
    divideByLength(normal);
}

void triangleUnitNormal(const double* points, double* normal)
{
    triangleNormalOf(points, points + 3, points + 6, normal);
}

void triangleScreenNormal(NodeRecord* const* nodes, double* normal)
{
    triangleNormalOf(nodes[0]->screen, nodes[1]->screen, nodes[2]->screen, normal);
}

bool isScreenTriangleNonNegative(NodeRecord* const* nodes)
{
    const double* s0 = nodes[0]->screen;
    const double* s1 = nodes[1]->screen;
    const double* s2 = nodes[2]->screen;
    const double z = (s2[0] - s1[0]) * (s1[1] - s0[1]) - (s2[1] - s1[1]) * (s1[0] - s0[0]);
    return z >= 0.0;
}

// The best of the three edge cross products of a triangle, divided by its length.
static void bestEdgeCrossNormal(const double* p0, const double* p1, const double* p2, double* normal)
{
    double d0[3], d1[3], d2[3];
    for (int i = 0; i < 3; i++) {
        d0[i] = p0[i] - p1[i];
        d1[i] = p1[i] - p2[i];
        d2[i] = p2[i] - p0[i];
    }
    double best[3], candidate[3];
    crossProduct(d0, d1, best);
    double bestLength = dotProduct3(best, best);
    const double* pairs[2][2] = {{d1, d2}, {d2, d0}};
    for (int k = 0; k < 2 && bestLength < 1e-5; k++) {
        crossProduct(pairs[k][0], pairs[k][1], candidate);
        const double length = dotProduct3(candidate, candidate);
        if (length > bestLength) {
            for (int i = 0; i < 3; i++)
                best[i] = candidate[i];
            bestLength = length;
        }
    }
    if (bestLength < 1e-15) {
        normal[0] = normal[1] = normal[2] = 0.0;
        return;
    }
    const double len = std::sqrt(bestLength);
    for (int i = 0; i < 3; i++)
        normal[i] = best[i] / len;
}

void triangleNormalFromNodes(const NodeRecord* a, const NodeRecord* b, const NodeRecord* c,
                             double* normal, uint8_t useModel)
{
    if (useModel)
        bestEdgeCrossNormal(a->pos, b->pos, c->pos, normal);
    else
        bestEdgeCrossNormal(a->screen, b->screen, c->screen, normal);
}

void triangleNormalFromPointBlocks(const DivisionPoint* a, const DivisionPoint* b,
                                   const DivisionPoint* c, double* normal)
{
    bestEdgeCrossNormal(a->pos, b->pos, c->pos, normal);
}

// ---------------------------------------------------------------------------------------
// Element normals
// ---------------------------------------------------------------------------------------

// t_xi x t_eta at a table row over the chosen coordinates of the element's nodes;
// returns the squared length of the unnormalised normal.
static double elementTangentCross(const ElementRecord* element, int16_t row, bool screen,
                                  double* normal)
{
    double tXi[3] = {0.0, 0.0, 0.0}, tEta[3] = {0.0, 0.0, 0.0};
    const DerivativeTable* table = derivativeTableFor(element->nodeCount);
    if (table && row >= 0 && row <= table->nodeCount)
        for (int k = 0; k < table->nodeCount; k++) {
            const double* x = screen ? element->nodes[k]->screen : element->nodes[k]->pos;
            for (int c = 0; c < gModelDimension; c++) {
                tXi[c] += table->d[row][k][0] * x[c];
                tEta[c] += table->d[row][k][1] * x[c];
            }
        }
    crossProduct(tXi, tEta, normal);
    return dotProduct3(normal, normal);
}

static bool normaliseElementNormal(double* normal, double squared)
{
    if (squared < 1e-15)
        return false;
    const double len = std::sqrt(squared);
    for (int i = 0; i < 3; i++)
        normal[i] /= len;
    return true;
}

bool elementNormalAtNode(const ElementRecord* element, int16_t localIndex, double* normal)
{
    return normaliseElementNormal(normal, elementTangentCross(element, localIndex, false, normal));
}

bool elementScreenNormalAtNode(const ElementRecord* element, int16_t localIndex, double* normal)
{
    if (localIndex >= element->nodeCount) // the screen twin has no centre rows
        localIndex = -1;
    return normaliseElementNormal(normal, elementTangentCross(element, localIndex, true, normal));
}

void elementCornerNormal(const ElementRecord* element, double* normal)
{
    NodeRecord** n = element->nodes;
    switch (element->nodeCount) {
    case 3: planeNormal3Points(n[0]->pos, n[1]->pos, n[2]->pos, normal); break;
    case 6: planeNormal3Points(n[0]->pos, n[2]->pos, n[4]->pos, normal); break;
    case 4:
    case 8: {
        const int step = element->nodeCount / 4;
        double corners[4][3];
        for (int k = 0; k < 4; k++)
            for (int i = 0; i < 3; i++)
                corners[k][i] = n[k * step]->pos[i];
        quadNormal(corners, normal);
        break;
    }
    default: break;
    }
}

// Normal at the element centre from the shape functions (all three coordinates).
static void centreNormal(const ElementRecord* element, bool screen, double* normal)
{
    const int16_t n = element->nodeCount;
    const double c = (n == 4 || n == 8) ? 0.0 : 0.333333333;
    NaturalPoint p = {c, c, 0.0};
    ShapeRow row = {};
    evalPlaneShapeFunctions(n, &p, 0, &row);
    double tXi[3] = {0.0, 0.0, 0.0}, tEta[3] = {0.0, 0.0, 0.0};
    if (n == 3 || n == 4 || n == 6 || n == 8)
        for (int k = 0; k < n; k++) {
            const double* x = screen ? element->nodes[k]->screen : element->nodes[k]->pos;
            for (int i = 0; i < 3; i++) {
                tXi[i] += row.value[4 * k + 1] * x[i];
                tEta[i] += row.value[4 * k + 2] * x[i];
            }
        }
    crossProduct(tXi, tEta, normal);
    divideByLength(normal);
}

void elementCentreNormal(const ElementRecord* element, double* normal)
{
    centreNormal(element, false, normal);
}

void elementScreenCentreNormal(const ElementRecord* element, double* normal)
{
    centreNormal(element, true, normal);
}

// ---------------------------------------------------------------------------------------
// Averaged node normals
// ---------------------------------------------------------------------------------------

static int16_t localIndexOf(const ElementRecord* element, const NodeRecord* node)
{
    for (int16_t i = 0; i < element->nodeCount; i++)
        if (element->nodes[i] == node)
            return i;
    return -1;
}

bool orientElementAroundNode(ElementRecord* element, const NodeRecord* node, uint8_t seed)
{
    if (element->orientSign != 0)
        return false;
    const int16_t n = element->nodeCount;
    const int16_t i = localIndexOf(element, node);
    if (i < 0 || n < 2)
        return false;
    NodeRecord* prev = element->nodes[i == 0 ? n - 1 : i - 1];
    NodeRecord* next = element->nodes[i == n - 1 ? 0 : i + 1];
    if (seed) {
        element->orientSign = 1;
        prev->useCount = -1;
        next->useCount = 1;
        return true;
    }
    if (prev->useCount < 0) {
        element->orientSign = -1;
        if (next->useCount == 0)
            next->useCount = -1;
    } else if (prev->useCount > 0) {
        element->orientSign = 1;
        if (next->useCount == 0)
            next->useCount = 1;
    } else if (next->useCount < 0) {
        element->orientSign = 1;
        prev->useCount = -1;
    } else if (next->useCount > 0) {
        element->orientSign = -1;
        prev->useCount = 1;
    } else {
        return false;
    }
    return true;
}

const int kMaxConnectedElements = 100; // elements one node normal is averaged over

// Adds to the list the elements of one mesh that contain the node; false once the list
// is full (the notice has then been shown).
static bool collectConnected(const SurfaceMeshRecord* mesh, const NodeRecord* node,
                             ElementRecord** list, int* count)
{
    for (int32_t e = 0; e < mesh->elementCount; e++) {
        ElementRecord* element = mesh->elements[e];
        if (localIndexOf(element, node) >= 0)
            list[(*count)++] = element;
        if (*count >= kMaxConnectedElements) {
            tellUser("Too many elements connected to a node.");
            return false;
        }
    }
    return true;
}

// The averaging shared by averageNodeNormal and nodeNormalOnMesh.
static double averageNormal(const SurfaceMeshRecord* mesh, const ElementRecord* element,
                            NodeRecord* node, double* normal, bool useSnapshot)
{
    if (element) {
        const double squared = elementTangentCross(element, element->nodeCount, false, normal);
        normaliseElementNormal(normal, squared);
        return std::sqrt(squared);
    }
    ElementRecord* list[kMaxConnectedElements];
    int count = 0;
    if (mesh) {
        collectConnected(mesh, node, list, &count);
    } else if (useSnapshot && gMultiStageOn && gUndoSnapshot) {
        for (int32_t m = 0; m < gUndoSnapshot->surfaceMeshCount; m++)
            if (!collectConnected(gUndoSnapshot->surfaceMeshTable[m], node, list, &count))
                break;
    } else {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            if (!collectConnected(gSurfaceMeshTable[m], node, list, &count))
                break;
    }
    if (count == 0) {
        normal[0] = 1.0;
        normal[1] = normal[2] = 0.0;
        return 0.0;
    }
    for (int e = 0; e < count; e++) {
        list[e]->orientSign = 0;
        for (int k = 0; k < list[e]->nodeCount; k++)
            list[e]->nodes[k]->useCount = 0;
    }
    orientElementAroundNode(list[0], node, 1);
    for (bool decided = true; decided;) {
        decided = false;
        for (int e = 1; e < count; e++)
            if (orientElementAroundNode(list[e], node, 0))
                decided = true;
    }
    double sum[3] = {0.0, 0.0, 0.0};
    for (int e = 0; e < count; e++) {
        if (list[e]->orientSign == 0)
            continue;
        double n[3];
        elementNormalAtNode(list[e], localIndexOf(list[e], node), n);
        for (int i = 0; i < gModelDimension; i++)
            sum[i] += list[e]->orientSign * n[i];
    }
    for (int i = 0; i < 3; i++)
        normal[i] = sum[i];
    return normalizeVector(normal);
}

void averageNodeNormal(const SurfaceMeshRecord* mesh, const ElementRecord* element,
                       NodeRecord* node, double* normal)
{
    averageNormal(mesh, element, node, normal, true);
}

double nodeNormalOnMesh(const SurfaceMeshRecord* mesh, const ElementRecord* element,
                        NodeRecord* node, double* normal)
{
    return averageNormal(mesh, element, node, normal, false);
}

void accumulateElementNodeNormals(const ElementRecord* element, const NodeRecord* node,
                                  double* sum, int16_t* count)
{
    int dominant = -1;
    for (int i = 0; i < 3; i++)
        if (std::fabs(sum[i]) > 1e-5 && (dominant < 0 || std::fabs(sum[i]) > std::fabs(sum[dominant])))
            dominant = i;
    for (int16_t k = 0; k < element->nodeCount; k++) {
        if (node && element->nodes[k] != node)
            continue;
        double n[3];
        elementNormalAtNode(element, k, n);
        n[0] = -n[0];
        n[2] = -n[2];
        double s = 1.0;
        if (dominant >= 0 && ((sum[dominant] > 0.0 && n[dominant] < 0.0) ||
                              (sum[dominant] < 0.0 && n[dominant] > 0.0)))
            s = -1.0;
        for (int i = 0; i < 3; i++)
            sum[i] += s * n[i];
        (*count)++;
    }
}
