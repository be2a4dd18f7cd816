// Directions in which curves and curve joins leave their end points: the unit vector
// out of a curve's start, the unit vector from its end back into it, and the same for a
// join. Used by the region builder for its joint angles, by the box tests (smooth
// continuation of two curves) and by the frame results.
#include "model/regions.h"

#include <cmath>

#include "core/defaults.h"
#include "core/vector_math.h"
#include "core/services.h"
#include "model/curves.h"

// Turns v round when it points against the display segment from point `from` to `to`.
static void orientAlongDisplaySegment(double* v, int from, int to)
{
    double d[3] = {0.0, 0.0, 0.0};
    unitVectorBetween(gDisplayPointBuffer[from], gDisplayPointBuffer[to], d);
    if (dotProduct(v, d) < 0.0)
        for (int i = 0; i < 3; i++)
            v[i] = -v[i];
}

static bool isSplineFamilyType(int16_t t)
{
    return (t >= 31 && t <= 37) || t == kCurveRectangle;
}

void curveStartDirection(CurveRecord* curve, double* v)
{
    const int16_t t = curve->type;
    if (t == kCurveLine) {
        unitVectorBetween(curve->startPoint->pos, curve->endPoint->pos, v);
    } else if (isArcOrCircleType(curve)) {
        setPlaneFrameFromNormal(curve->points[0], curve->startPoint->pos,
                                &curve->geometry[kGeomNormal]);
        for (int i = 0; i < 3; i++)
            v[i] = gPlaneFrame.axisV[i];
        tessellateArcCurve(curve);
        orientAlongDisplaySegment(v, 0, 1);
    } else if (isEllipseType(t)) {
        setPlaneFrameFromNormal(curve->points[0], curve->points[1], &curve->geometry[kGeomNormal]);
        for (int i = 0; i < 3; i++)
            v[i] = gPlaneFrame.axisV[i];
        tessellateEllipseCurve(curve);
        orientAlongDisplaySegment(v, 0, 1);
    } else if (isSplineFamilyType(t)) {
        tessellateSplineFamily(curve);
        unitVectorBetween(gDisplayPointBuffer[0], gDisplayPointBuffer[1], v);
    }
}

// Direction at the end of an arc or circle: the tangent at its end point, pointing back.
static void arcEndDirection(CurveRecord* last, double* v)
{
    const double* centre = last->points[0];
    const double* normal = &last->geometry[kGeomNormal];
    setPlaneFrameFromNormal(centre, last->startPoint->pos, normal);
    const double r = last->geometry[kGeomRadius], a = last->geometry[kGeomSweptAngle];
    double end[3];
    for (int i = 0; i < 3; i++)
        end[i] = centre[i] + r * std::cos(a) * gPlaneFrame.axisU[i] +
                 r * std::sin(a) * gPlaneFrame.axisV[i];
    setPlaneFrameFromNormal(centre, end, normal);
    for (int i = 0; i < 3; i++)
        v[i] = -gPlaneFrame.axisV[i];
    tessellateArcCurve(last);
    orientAlongDisplaySegment(v, gDisplayPointCount - 1, gDisplayPointCount - 2);
}

// Direction at the end of an elliptic curve: from the point at the swept angle toward
// the point at 0.99 of it.
static void ellipseEndDirection(CurveRecord* last, double* v)
{
    setPlaneFrameFromNormal(last->points[0], last->points[1], &last->geometry[kGeomNormal]);
    const double a = last->geometry[kGeomSweptAngle];
    const double r1 = last->geometry[kGeomRadius], r2 = last->geometry[kGeomRadius2];
    double atEnd[3], before[3];
    for (int i = 0; i < 3; i++) {
        atEnd[i] = r1 * std::cos(a) * gPlaneFrame.axisU[i] + r2 * std::sin(a) * gPlaneFrame.axisV[i];
        before[i] = r1 * std::cos(0.99 * a) * gPlaneFrame.axisU[i] +
                    r2 * std::sin(0.99 * a) * gPlaneFrame.axisV[i];
    }
    unitVectorBetween(atEnd, before, v);
    tessellateEllipseCurve(last);
    orientAlongDisplaySegment(v, gDisplayPointCount - 1, gDisplayPointCount - 2);
}

void curveEndDirection(CurveRecord* curve, double* v)
{
    CurveRecord* last = curve;
    while (last->next)
        last = last->next;
    const int16_t t = last->type;
    if (t == kCurveLine) {
        unitVectorBetween(last->endPoint->pos, last->startPoint->pos, v);
    } else if (isArcOrCircleType(last)) {
        arcEndDirection(last, v);
    } else if (isEllipseType(t)) {
        ellipseEndDirection(last, v);
    } else if (isSplineFamilyType(t)) {
        tessellateSplineFamily(last);
        if (gDisplayPointCount >= 2)
            unitVectorBetween(gDisplayPointBuffer[gDisplayPointCount - 1],
                              gDisplayPointBuffer[gDisplayPointCount - 2], v);
        else
            tellUser("Null curve exist!");
    }
}

void joinStartDirection(const CurveJoin* join, double* v)
{
    curveStartDirection(join->curves[0], v);
}

// The last curve walked forwards ends the join at its end; walked backwards, the join
// ends at the curve's start, where the curve's start direction points back into it.
void joinEndDirection(const CurveJoin* join, double* v)
{
    CurveRecord* last = join->curves[join->curveCount - 1];
    if (join->curveCount == 1 || join->lastForward == 1)
        curveEndDirection(last, v);
    else
        curveStartDirection(last, v);
}
