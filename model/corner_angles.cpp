// Corner angles of elements, arrow-head barb directions through the stored arrow-head
// rotation, unit axis vectors and vector lengths.
#include "model/curves.h"

#include <cmath>

#include "core/defaults.h"
#include "core/vector_math.h"

double gArrowHeadRotation[2][4] = {}; // set by setArrowHeadAngle from the model defaults

// The view owns the rotation; this weak identity stands in until its definition is linked.
__attribute__((weak)) double gViewRotation[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};

double elementCornerAngle(const ElementRecord* element, int16_t localIndex)
{
    const int16_t n = element->nodeCount;
    const NodeRecord* node = element->nodes[localIndex];
    const NodeRecord* prev = element->nodes[localIndex == 0 ? n - 1 : localIndex - 1];
    const NodeRecord* next = element->nodes[localIndex == n - 1 ? 0 : localIndex + 1];
    double u[3] = {0.0, 0.0, 0.0}, v[3] = {0.0, 0.0, 0.0};
    unitVectorBetween(prev->pos, node->pos, u);
    unitVectorBetween(next->pos, node->pos, v);
    return safeAcos(dotProduct(u, v));
}

void setArrowHeadAngle(double degrees)
{
    const double a = degrees * 3.141592653589793 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const double plus[4] = {c, s, -s, c};
    const double minus[4] = {c, -s, s, c};
    for (int i = 0; i < 4; i++) {
        gArrowHeadRotation[0][i] = plus[i];
        gArrowHeadRotation[1][i] = minus[i];
    }
}

void arrowBarbDirections(const double* direction, double* barbs)
{
    // (x, y) times each stored matrix: (x m0 + y m2, x m1 + y m3).
    for (int k = 0; k < 2; k++) {
        const double* m = gArrowHeadRotation[k];
        barbs[2 * k] = direction[0] * m[0] + direction[1] * m[2];
        barbs[2 * k + 1] = direction[0] * m[1] + direction[1] * m[3];
    }
    if (vector2Length(barbs) <= 1e-15)
        return;
    for (int k = 0; k < 2; k++) {
        const double len = vector2Length(barbs + 2 * k);
        if (len > 0.0) {
            barbs[2 * k] /= len;
            barbs[2 * k + 1] /= len;
        }
    }
}

void screenArrowDirections(const double* direction, double* screen, double* barbs)
{
    for (int i = 0; i < 2; i++) {
        screen[i] = 0.0;
        for (int c = 0; c < gModelDimension; c++)
            screen[i] += gViewRotation[c][i] * direction[c];
    }
    screen[1] = -screen[1];
    arrowBarbDirections(screen, barbs);
}

void viewArrowDirections(const double* direction, double* rotated, double* barbs)
{
    for (int i = 0; i < gModelDimension; i++) {
        rotated[i] = 0.0;
        for (int c = 0; c < gModelDimension; c++)
            rotated[i] += gViewRotation[c][i] * direction[c];
    }
    arrowBarbDirections(rotated, barbs);
}

void unitAxisVector(int16_t axis, double* v)
{
    for (int i = 0; i < gModelDimension; i++)
        v[i] = 0.0;
    v[axis] = 1.0;
}

double vectorLength(const double* v)
{
    double sum = 0.0;
    for (int i = 0; i < gModelDimension; i++)
        sum += v[i] * v[i];
    return std::sqrt(sum);
}

double vector2Length(const double* v)
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1]);
}
