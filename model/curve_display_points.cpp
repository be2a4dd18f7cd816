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

// The segment count of an arc of swept angle a: |trunc(80 a / pi)| as a 16-bit integer.
static int16_t arcSegmentCount(double swept)
{
    int16_t n = (int16_t)(80.0 * swept / 3.141592653589793);
    return n < 0 ? (int16_t)-n : n;
}

// ---- Circular edges of surface primitives ----------------------------------------------------

void tessellatePrimitiveArc(const CurveRecord* primitive, double fromAngle, double toAngle)
{
    setPlaneFrameFromNormal(primitive->points[0], primitive->startPoint->pos,
                            &primitive->geometry[kGeomNormal]);
    const double swept = toAngle - fromAngle;
    gDisplayPointCount = (int16_t)(arcSegmentCount(swept) + 1);
    growDisplayPointBuffers(gDisplayPointCount);
    if (gDisplayPointCount < 6)
        gDisplayPointCount = 6;
    const double step = swept / (gDisplayPointCount - 1);
    const double r = primitive->geometry[kGeomRadius];
    const double* centre = primitive->points[0];
    for (int i = 0; i < gDisplayPointCount; i++) {
        const double t = fromAngle + i * step;
        const double c = std::cos(t), s = std::sin(t);
        for (int j = 0; j < 3; j++) // all three coordinates, whatever the model dimension
            gDisplayPointBuffer[i][j] = r * c * gPlaneFrame.axisU[j] + r * s * gPlaneFrame.axisV[j] + centre[j];
    }
}

void pointOnPrimitiveCircle(const CurveRecord* primitive, double angle, double* out)
{
    const double r = primitive->geometry[kGeomRadius];
    const double* centre = primitive->points[0];
    if (r < 1e-5) {
        for (int j = 0; j < gModelDimension; j++)
            out[j] = centre[j];
        return;
    }
    setPlaneFrameFromNormal(centre, primitive->startPoint->pos, &primitive->geometry[kGeomNormal]);
    for (int j = 0; j < gModelDimension; j++)
        out[j] = centre[j] + r * std::cos(angle) * gPlaneFrame.axisU[j] +
                 r * std::sin(angle) * gPlaneFrame.axisV[j];
}

void setPrimitiveCircle(CurveRecord* primitive, double radius, const double centre[3],
                        const double frame[9], int firstAxis, int secondAxis, int normalAxis)
{
    (void)secondAxis; // the second axis follows from the normal and the first when drawn
    for (int j = 0; j < gModelDimension; j++) {
        primitive->points[0][j] = centre[j];
        if (primitive->startPoint != nullptr)
            primitive->startPoint->pos[j] = centre[j] + radius * frame[firstAxis * 3 + j];
        primitive->geometry[kGeomNormal + j] = frame[normalAxis * 3 + j];
    }
    primitive->geometry[kGeomRadius] = radius;
}

// ---- Angles ------------------------------------------------------------------------------------

double angleOnArc(const CurveRecord* curve, const double* point)
{
    setPlaneFrameFromNormal(curve->points[0], curve->startPoint->pos, &curve->geometry[kGeomNormal]);
    double u = 0.0, v = 0.0;
    for (int j = 0; j < gModelDimension; j++) {
        const double d = point[j] - curve->points[0][j];
        u += d * gPlaneFrame.axisU[j];
        v += d * gPlaneFrame.axisV[j];
    }
    const double r = curve->geometry[kGeomRadius];
    const double angle = safeAcos(u / r);
    if (v / r < 0.0)
        return 2.0 * 3.141592653589793 - angle;
    return angle;
}

// The angle at p between the directions to q and to r through the given unit vector maker.
static double angleBetweenDirections(const double* p, const double* q, const double* r,
                                     void (*unitVector)(const double*, const double*, double*))
{
    double a[3] = {0.0, 0.0, 0.0}, b[3] = {0.0, 0.0, 0.0};
    unitVector(p, q, a);
    unitVector(p, r, b);
    double dot = 0.0;
    for (int j = 0; j < gModelDimension; j++)
        dot += a[j] * b[j];
    return safeAcos(dot);
}

double angleAtVertex(const double* p, const double* q, const double* r)
{
    return angleBetweenDirections(p, q, r, unitVectorBetween);
}

double angleAtVertexFine(const double* p, const double* q, const double* r)
{
    return angleBetweenDirections(p, q, r, unitVectorBetweenFine);
}
