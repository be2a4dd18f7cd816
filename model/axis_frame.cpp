// Polar coordinates about the revolution axis of the swept mesh commands. Called by the
// revolve and twist generators and by the revolved outlines.
#include "model/regions.h"

#include <cmath>

#include "core/objects.h"
#include "core/defaults.h"
#include "core/vector_math.h"

double gAxisFrame[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}; // set by setUpAxisFrame
double gAxisCentre[2] = {0, 0};                               // set by setUpAxisFrame
double* gLayerAngles = nullptr;                               // owned by the sweep set-up

void setUpAxisFrame(const double* a, const double* b)
{
    double e3[3];
    unitVectorBetween(a, b, e3);
    double x[3] = {1, 0, 0};
    double y[3] = {0, 1, 0};
    double e2[3];
    double e1[3];
    double alongX = e3[0] < 0 ? -e3[0] : e3[0];
    crossProductUnit(e3, alongX >= 0.8 ? y : x, e2);
    crossProductUnit(e2, e3, e1);
    for (int k = 0; k < 3; k++) {
        gAxisFrame[0][k] = e1[k];
        gAxisFrame[1][k] = e2[k];
        gAxisFrame[2][k] = e3[k];
    }
    gAxisCentre[0] = e1[0] * a[0] + e1[1] * a[1] + e1[2] * a[2];
    gAxisCentre[1] = e2[0] * a[0] + e2[1] * a[1] + e2[2] * a[2];
}

void pointToAxisFrame(const double* point, double* framePoint)
{
    for (int r = 0; r < 3; r++) {
        framePoint[r] = 0.0;
        for (int k = 0; k < gModelDimension && k < 3; k++)
            framePoint[r] += gAxisFrame[r][k] * point[k];
    }
}

// So that -d1 = r cos(angle) and d2 = r sin(angle).
void computePolarAboutCentre(const double* framePoint, double* radius, double* angle)
{
    double d1 = framePoint[0] - gAxisCentre[0];
    double d2 = framePoint[1] - gAxisCentre[1];
    *radius = safeSqrt(d1 * d1 + d2 * d2);
    *angle = 0.0;
    if (*radius >= gCoincidenceTolerance) {
        *angle = kPi - safeAcos(d1 / *radius);
        if (d2 < 0)
            *angle = -*angle;
    }
}

void polarToModelPointWithOffset(double advance, double angle, const double* framePoint, double radius,
                                 double* out)
{
    double f[3] = {gAxisCentre[0] - radius * std::cos(angle), gAxisCentre[1] + radius * std::sin(angle),
                   framePoint[2] + advance};
    for (int k = 0; k < gModelDimension && k < 3; k++)
        out[k] = f[0] * gAxisFrame[0][k] + f[1] * gAxisFrame[1][k] + f[2] * gAxisFrame[2][k];
}

void polarToModelPoint(double angle, const double* framePoint, double radius, double* out)
{
    polarToModelPointWithOffset(0.0, angle, framePoint, radius, out);
}
