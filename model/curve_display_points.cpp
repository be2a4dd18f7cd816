// Display points of points, lines, arcs, circles and ellipses into the shared display
// point buffer, at 80 segments per half turn. Called through tessellateCurveForDisplay
// and directly by the region builder's curve directions.
#include "model/curves.h"

#include <cmath>

#include "core/defaults.h"
#include "core/vector_math.h"
#include "core/services.h"

void tessellatePointCurve(const CurveRecord* curve)
{
    gDisplayPointCount = 2;
    growDisplayPointBuffers(gDisplayPointCount);
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < gModelDimension; j++)
            gDisplayPointBuffer[i][j] = curve->points[0][j];
}

void tessellateLineCurve(const CurveRecord* curve)
{
    gDisplayPointCount = 2;
    growDisplayPointBuffers(gDisplayPointCount);
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < gModelDimension; j++)
            gDisplayPointBuffer[i][j] = curve->points[i][j];
}

// Fills the buffer with centre + r1 cos t axisU + r2 sin t axisV for t from 0 to the
// swept angle, the frame already set in gPlaneFrame. The count is |trunc(80 a / pi)| + 1
// points, at least 6; the buffer grows for the count before it is raised to 6.
static void fillConicPoints(const CurveRecord* curve, double r1, double r2)
{
    const double swept = curve->geometry[kGeomSweptAngle];
    int16_t n = (int16_t)(80.0 * swept / 3.141592653589793);
    if (n < 0)
        n = (int16_t)-n;
    gDisplayPointCount = (int16_t)(n + 1);
    growDisplayPointBuffers(gDisplayPointCount);
    if (gDisplayPointCount < 6)
        gDisplayPointCount = 6;
    const double step = swept / (gDisplayPointCount - 1);
    const double* centre = curve->points[0];
    for (int i = 0; i < gDisplayPointCount; i++) {
        const double c = std::cos(i * step), s = std::sin(i * step);
        for (int j = 0; j < gModelDimension; j++)
            gDisplayPointBuffer[i][j] =
                r1 * c * gPlaneFrame.axisU[j] + r2 * s * gPlaneFrame.axisV[j] + centre[j];
    }
}

void tessellateArcCurve(const CurveRecord* curve)
{
    setPlaneFrameFromNormal(curve->points[0], curve->startPoint->pos,
                            &curve->geometry[kGeomNormal]);
    const double r = curve->geometry[kGeomRadius];
    fillConicPoints(curve, r, r);
}

void tessellateEllipseCurve(const CurveRecord* curve)
{
    setPlaneFrameFromNormal(curve->points[0], curve->points[1], &curve->geometry[kGeomNormal]);
    fillConicPoints(curve, curve->geometry[kGeomRadius], curve->geometry[kGeomRadius2]);
}

void arcEndPoint(const CurveRecord* curve, double* out)
{
    setPlaneFrameFromNormal(curve->points[0], curve->startPoint->pos,
                            &curve->geometry[kGeomNormal]);
    const double r = curve->geometry[kGeomRadius], a = curve->geometry[kGeomSweptAngle];
    for (int j = 0; j < gModelDimension; j++)
        out[j] = curve->points[0][j] + r * std::cos(a) * gPlaneFrame.axisU[j] +
                 r * std::sin(a) * gPlaneFrame.axisV[j];
}

void ellipticArcEndPoint(const CurveRecord* curve, double* out)
{
    setPlaneFrameFromNormal(curve->points[0], curve->points[1], &curve->geometry[kGeomNormal]);
    const double a = curve->geometry[kGeomSweptAngle];
    for (int j = 0; j < gModelDimension; j++)
        out[j] = curve->points[0][j] + curve->geometry[kGeomRadius] * std::cos(a) * gPlaneFrame.axisU[j] +
                 curve->geometry[kGeomRadius2] * std::sin(a) * gPlaneFrame.axisV[j];
}
