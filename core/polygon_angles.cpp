// Interior angles at the corners of a closed polygon, with reflex corners told apart by
// their turning normal. Used by the automatic planar mesher when it splits five-, six-
// and eight-sided pieces.
#include <cmath>
#include <vector>

#include "core/vector_math.h"
#include "core/records.h"

// Interior angle at every corner of a closed polygon of n points, in [0, 2 pi]. Corner
// i lies between the edges from i - 1 and to i + 1. The corner nearest a right angle
// gives the reference turning normal; corners turning the other way are reflex, and
// when the angles then sum above n pi the reference itself was reflex and every angle
// is flipped. Turning normals are compared over all three components, so plane models
// (whose edges have no third component) get their reflex corners too.
void polygonInteriorAngles(const double points[][3], double* angles, int16_t n)
{
    if (n <= 0)
        return;
    std::vector<double> edge(3 * n, 0.0);
    std::vector<double> turn(3 * n, 0.0);
    std::vector<double> cosine(n, 0.0);
    for (int i = 0; i < n; i++)
        unitVectorBetween(points[i], points[(i + 1) % n], &edge[3 * i]);
    double best = 1e29;
    int reference = 0;
    for (int i = 0; i < n; i++) {
        int d = (i + 1) % n;
        cosine[d] = -dotProduct(&edge[3 * i], &edge[3 * d]);
        crossProductUnit(&edge[3 * i], &edge[3 * d], &turn[3 * d]);
        if (std::fabs(cosine[d]) < best) {
            best = std::fabs(cosine[d]);
            reference = d;
        }
    }
    const double* ref = &turn[3 * reference];
    double sum = 0.0;
    for (int i = 0; i < n; i++) {
        const double* t = &turn[3 * i];
        angles[i] = safeAcos(cosine[i]);
        if (ref[0] * t[0] + ref[1] * t[1] + ref[2] * t[2] < 0.0)
            angles[i] = kTwoPi - angles[i];
        sum += angles[i];
    }
    if (sum > n * kPi) {
        for (int i = 0; i < n; i++)
            angles[i] = kTwoPi - angles[i];
    }
}

// Interior angles of the closed polygon through the positions of n nodes (at most
// kMaxPolygonCorners; a longer ring is left alone).
void polygonNodeAngles(NodeRecord* const* nodes, double* angles, int16_t n)
{
    if (n <= 0 || n > kMaxPolygonCorners)
        return;
    double points[kMaxPolygonCorners][3];
    for (int i = 0; i < n; i++)
        for (int k = 0; k < 3; k++)
            points[i][k] = nodes[i]->pos[k];
    polygonInteriorAngles(points, angles, n);
}
