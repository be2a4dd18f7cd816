// Point coincidence: the box test with the model tolerance, the linear searches for an
// existing key point or node, the pick-distance update and small value tests. Called by
// the node and key-point constructors and by modelling, meshing and picking code.
#include "core/objects.h"

#include <cmath>
#include <cstdlib>

#include "core/defaults.h"
#include "core/tables.h"

double gCoincidenceTolerance = 0.0; // recomputed from the grid and Tolerance preferences at every model reset
int gFirstGeneratedNode = 0;        // set around a generator run, 0 otherwise

// Every used coordinate differs by at most tol (a box, not a distance). A difference
// equal to tol coincides; a negative tol never does.
bool pointsCoincide(const double* a, const double* b, double tol)
{
    for (int i = 0; i < gModelDimension; i++)
        if (std::fabs(a[i] - b[i]) > tol)
            return false;
    return true;
}

bool pointsCoinciding(const double* a, const double* b, double tol)
{
    return pointsCoincide(a, b, tol);
}

bool pointsCoincide2d(const double* a, const double* b, double tol)
{
    return std::fabs(a[0] - b[0]) <= tol && std::fabs(a[1] - b[1]) <= tol;
}

bool pointsCoincideDefault(const PointRecord* p, const PointRecord* q)
{
    return pointsCoincide(p->pos, q->pos, gCoincidenceTolerance);
}

// Index of the first key point coinciding with p; gPointCount when none.
int findPointIndex(const PointRecord* p)
{
    for (int i = 0; i < gPointCount; i++)
        if (pointsCoincide(gPointTable[i]->pos, p->pos, gCoincidenceTolerance))
            return i;
    return gPointCount;
}

// Scans the node table from `first`, passing over nodes hidden from the search.
static int scanNodesFrom(int first, const NodeRecord* n)
{
    const double tol = gCoincidenceTolerance;
    for (int i = first < 0 ? 0 : first; i < gNodeCount; i++) {
        const NodeRecord* node = gNodeTable[i];
        if (node->excludeFromSearch)
            continue;
        if (pointsCoincide(node->pos, n->pos, tol))
            return i;
    }
    return gNodeCount;
}

int findNodeAt(const NodeRecord* n)
{
    return scanNodesFrom(0, n);
}

int findGeneratedNodeAt(const NodeRecord* n)
{
    return scanNodesFrom(gFirstGeneratedNode, n);
}

// Chebyshev distance of the projected point p from the mouse; lowers best and answers
// true when nearer than best (a tie keeps the earlier candidate).
bool updatePickDistance(PackedPoint mouse, const int32_t* p, int32_t* best)
{
    if (*best <= 0)
        return false;
    int32_t dx = std::abs((int32_t)packedPointX(mouse) - p[0]);
    int32_t dy = std::abs((int32_t)packedPointY(mouse) - p[1]);
    int32_t d = dx > dy ? dx : dy;
    if (d < *best) {
        *best = d;
        return true;
    }
    return false;
}

// 1e99 marks an empty numeric field; anything at or beyond it, or not a number, is undefined.
bool isUndefinedValue(double x)
{
    return !(x > -1e99 && x < 1e99);
}

bool hasUndefinedCoordinate(const double* v)
{
    for (int i = 0; i < gModelDimension; i++)
        if (isUndefinedValue(v[i]))
            return true;
    return false;
}

// True when a and b differ by more than a relative 1e-6; values within 1e-5 of zero
// never differ.
bool valuesDiffer(double a, double b)
{
    double m = std::fabs(a) > std::fabs(b) ? std::fabs(a) : std::fabs(b);
    return m > 1e-5 && std::fabs(a - b) / m > 1e-6;
}

void swapNodePositionTriples(NodeRecord* node)
{
    for (int i = 0; i < gModelDimension; i++) {
        double t = node->pos[i];
        node->pos[i] = node->screen[i];
        node->screen[i] = t;
    }
}
