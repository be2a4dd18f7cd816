// Plane shape functions: Tri3, Quad4, Tri6 and Quad8 in the node orders every element
// kernel and result view relies on, with the optional bubble function behind the nodes.
// Pure arithmetic; nothing is allocated and nothing fails.
#include "model/mesh_objects.h"

int16_t gUseBubbleFunctions = 0; // bubble option of plate and shell analyses, off at start-up

// Stores the value, or the two plane derivatives, of node i in its slot.
static void putValue(ShapeRow* row, int i, double n)
{
    row->value[4 * i] = n;
}

static void putDerivatives(ShapeRow* row, int i, double dXi, double dEta)
{
    row->value[4 * i + 1] = dXi;
    row->value[4 * i + 2] = dEta;
}

// Derivatives are written unless mode 1 asks for values only; shells always get them.
static bool wantsDerivatives(int16_t kind, int16_t mode)
{
    return mode != 1 || kind == 4;
}

// Triangle bubble 27 L1 L2 L3 into slot n.
static void putTriangleBubble(ShapeRow* row, int n, double xi, double eta, bool derivatives)
{
    putValue(row, n, 27.0 * xi * eta * (1.0 - xi - eta));
    if (derivatives)
        putDerivatives(row, n, 27.0 * eta - 54.0 * xi * eta - 27.0 * eta * eta,
                       27.0 * xi - 54.0 * xi * eta - 27.0 * xi * xi);
}

// Quadrilateral bubble (1 - xi^2)(1 - eta^2) into slot n.
static void putQuadBubble(ShapeRow* row, int n, double xi, double eta, bool derivatives)
{
    putValue(row, n, (1.0 - xi * xi) * (1.0 - eta * eta));
    if (derivatives)
        putDerivatives(row, n, -2.0 * xi * (1.0 - eta * eta), -2.0 * eta * (1.0 - xi * xi));
}

void evalTri3ShapeFunctions(int16_t kind, int16_t mode, const NaturalPoint* point, ShapeRow* row)
{
    const double xi = point->xi, eta = point->eta;
    const bool derivatives = wantsDerivatives(kind, mode);
    putValue(row, 0, xi);
    putValue(row, 1, eta);
    putValue(row, 2, 1.0 - xi - eta);
    if (derivatives) {
        putDerivatives(row, 0, 1.0, 0.0);
        putDerivatives(row, 1, 0.0, 1.0);
        putDerivatives(row, 2, -1.0, -1.0);
    }
    if (gUseBubbleFunctions == 1)
        putTriangleBubble(row, 3, xi, eta, derivatives);
}

void evalQuad4ShapeFunctions(int16_t kind, int16_t mode, const NaturalPoint* point, ShapeRow* row)
{
    static const double kXi[4] = {-1.0, 1.0, 1.0, -1.0};
    static const double kEta[4] = {-1.0, -1.0, 1.0, 1.0};
    const double xi = point->xi, eta = point->eta;
    const bool derivatives = wantsDerivatives(kind, mode);
    for (int i = 0; i < 4; i++) {
        const double a = 1.0 + xi * kXi[i], b = 1.0 + eta * kEta[i];
        putValue(row, i, 0.25 * a * b);
        if (derivatives)
            putDerivatives(row, i, 0.25 * kXi[i] * b, 0.25 * a * kEta[i]);
    }
    if (gUseBubbleFunctions == 1)
        putQuadBubble(row, 4, xi, eta, derivatives);
}

void evalTri6ShapeFunctions(int16_t kind, int16_t mode, const NaturalPoint* point, ShapeRow* row)
{
    const double l1 = point->xi, l2 = point->eta, l3 = 1.0 - point->xi - point->eta;
    // dL/dxi and dL/deta of L1, L2, L3.
    const double l[3] = {l1, l2, l3};
    const double dXi[3] = {1.0, 0.0, -1.0};
    const double dEta[3] = {0.0, 1.0, -1.0};
    const bool derivatives = wantsDerivatives(kind, mode);
    for (int c = 0; c < 3; c++) {
        // Corner c sits at slot 2c, the mid-side node to the next corner at 2c + 1.
        const int a = c, b = (c + 1) % 3;
        putValue(row, 2 * c, l[a] * (2.0 * l[a] - 1.0));
        putValue(row, 2 * c + 1, 4.0 * l[a] * l[b]);
        if (derivatives) {
            putDerivatives(row, 2 * c, (4.0 * l[a] - 1.0) * dXi[a], (4.0 * l[a] - 1.0) * dEta[a]);
            putDerivatives(row, 2 * c + 1, 4.0 * (dXi[a] * l[b] + l[a] * dXi[b]),
                           4.0 * (dEta[a] * l[b] + l[a] * dEta[b]));
        }
    }
    if (gUseBubbleFunctions == 1)
        putTriangleBubble(row, 6, point->xi, point->eta, derivatives);
}

void evalQuad8ShapeFunctions(int16_t kind, int16_t mode, const NaturalPoint* point, ShapeRow* row)
{
    static const double kXi[8] = {-1.0, 0.0, 1.0, 1.0, 1.0, 0.0, -1.0, -1.0};
    static const double kEta[8] = {-1.0, -1.0, -1.0, 0.0, 1.0, 1.0, 1.0, 0.0};
    const double xi = point->xi, eta = point->eta;
    const bool derivatives = wantsDerivatives(kind, mode);
    for (int i = 0; i < 8; i++) {
        const double xk = kXi[i], ek = kEta[i];
        double n, dx, de;
        if (xk != 0.0 && ek != 0.0) {
            const double a = 1.0 + xi * xk, b = 1.0 + eta * ek, c = xi * xk + eta * ek - 1.0;
            n = 0.25 * a * b * c;
            dx = 0.25 * xk * b * (c + a);
            de = 0.25 * ek * a * (c + b);
        } else if (xk == 0.0) {
            n = 0.5 * (1.0 - xi * xi) * (1.0 + eta * ek);
            dx = -xi * (1.0 + eta * ek);
            de = 0.5 * (1.0 - xi * xi) * ek;
        } else {
            n = 0.5 * (1.0 + xi * xk) * (1.0 - eta * eta);
            dx = 0.5 * xk * (1.0 - eta * eta);
            de = -eta * (1.0 + xi * xk);
        }
        putValue(row, i, n);
        if (derivatives)
            putDerivatives(row, i, dx, de);
    }
    if (gUseBubbleFunctions == 1)
        putQuadBubble(row, 8, xi, eta, derivatives);
}

void evalPlaneShapeFunctions(int16_t nodeCount, const NaturalPoint* point, int16_t mode,
                             ShapeRow* row)
{
    switch (nodeCount) {
    case 3: evalTri3ShapeFunctions(0, mode, point, row); break;
    case 4: evalQuad4ShapeFunctions(0, mode, point, row); break;
    case 6: evalTri6ShapeFunctions(0, mode, point, row); break;
    case 8: evalQuad8ShapeFunctions(0, mode, point, row); break;
    default: break;
    }
}
