// B-spline curve display points by the Cox-de Boor recursion on uniform knots: clamped
// for open curves (passing through the first and last control points), periodic for
// closed ones (the last display point equal to the first).
#include "model/curves.h"

#include <cmath>
#include <vector>

#include "core/objects.h"
#include "core/defaults.h"
#include "core/services.h"

// The p + 1 non-zero basis values at x in span s of the knot vector u (Cox-de Boor).
static void basisInSpan(const std::vector<double>& u, int s, int p, double x, double* n)
{
    std::vector<double> left(p + 1), right(p + 1);
    n[0] = 1.0;
    for (int j = 1; j <= p; j++) {
        left[j] = x - u[s + 1 - j];
        right[j] = u[s + j] - x;
        double saved = 0.0;
        for (int r = 0; r < j; r++) {
            const double denominator = right[r + 1] + left[j - r];
            const double term = denominator != 0.0 ? n[r] / denominator : 0.0;
            n[r] = saved + right[r + 1] * term;
            saved = left[j - r] * term;
        }
        n[j] = saved;
    }
}

void tessellateBSplineCurve(const CurveRecord* curve, int16_t pointsPerSpan)
{
    const int n = curve->pointCount;
    if (n < 2)
        return;
    const bool closed = curve->startPoint && curve->endPoint &&
                        (curve->startPoint == curve->endPoint ||
                         pointsCoincide(curve->startPoint->pos, curve->endPoint->pos, gCoincidenceTolerance));
    const int distinct = closed ? n - 1 : n; // a closed curve repeats its first point last
    int p = curve->degree > 0 ? curve->degree : 1;
    if (p > (closed ? n : n - 1))
        p = closed ? n : n - 1;
    if (closed && p > distinct - 1)
        p = distinct - 1 > 0 ? distinct - 1 : 1;
    gDisplayPointCount = (int16_t)(pointsPerSpan * (n - 1) + 1);
    growDisplayPointBuffers(gDisplayPointCount);
    const int count = gDisplayPointCount;
    std::vector<double> knots, basis(p + 1);
    if (closed) {
        for (int i = 0; i <= distinct + 2 * p + 1; i++)
            knots.push_back(i); // integer knots; parameters run over [p, p + distinct)
    } else {
        const int spans = n - p;
        for (int i = 0; i <= p; i++)
            knots.push_back(0.0);
        for (int i = 1; i < spans; i++)
            knots.push_back((double)i / spans);
        for (int i = 0; i <= p; i++)
            knots.push_back(1.0);
    }
    for (int i = 0; i < count; i++) {
        const double t = count > 1 ? (double)i / (count - 1) : 0.0;
        double x;
        int s;
        if (closed) {
            x = p + t * distinct;
            s = (int)std::floor(x);
            if (s >= p + distinct)
                s = p + distinct - 1;
        } else {
            x = t;
            s = p;
            while (s < n - 1 && x >= knots[s + 1])
                s++;
        }
        basisInSpan(knots, s, p, x, basis.data());
        double* d = gDisplayPointBuffer[i];
        d[0] = d[1] = d[2] = 0.0;
        for (int j = 0; j <= p; j++) {
            int k = s - p + j;
            if (closed)
                k = (k % distinct + distinct) % distinct;
            for (int c = 0; c < gModelDimension; c++)
                d[c] += basis[j] * curve->points[k][c];
        }
    }
    double* last = gDisplayPointBuffer[count - 1];
    for (int c = 0; c < gModelDimension; c++) {
        if (closed) {
            last[c] = gDisplayPointBuffer[0][c];
        } else {
            gDisplayPointBuffer[0][c] = curve->points[0][c];
            last[c] = curve->points[n - 1][c];
        }
    }
}
