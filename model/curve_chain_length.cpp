// Chain lengths: lines by their end points, arcs, ellipses and the spline family by the
// polyline of their display points (so an arc measures slightly under its true length).
#include "model/curves.h"

#include "core/vector_math.h"

double gChainLength = 0.0; // total of the last chain measured

double sumDisplayPointLengths()
{
    double length = 0.0;
    for (int k = 0; k + 1 < gDisplayPointCount; k++)
        length += pointDistance(gDisplayPointBuffer[k], gDisplayPointBuffer[k + 1]);
    return length;
}

void measureLineSegmentLength(CurveRecord* segment)
{
    segment->geometry[kGeomLength] = pointDistance(segment->startPoint->pos, segment->endPoint->pos);
}

void measureSegmentLength(CurveRecord* segment)
{
    const int16_t t = segment->type;
    if (t == kCurvePoint) {
        segment->geometry[kGeomLength] = 0.0;
    } else if (t == kCurveLine) {
        measureLineSegmentLength(segment);
    } else if (isArcOrCircleType(segment)) {
        tessellateArcCurve(segment);
        segment->geometry[kGeomLength] = sumDisplayPointLengths();
    } else if (isEllipseType(t)) {
        tessellateEllipseCurve(segment);
        segment->geometry[kGeomLength] = sumDisplayPointLengths();
    } else if ((t >= 31 && t <= 37) || t == kCurveRectangle || t == kCurvePointSequence) {
        // NURBS curves and point sequences are measured on their display points too, so
        // that the division walks them like any other polyline.
        tessellateCurveForDisplay(segment);
        segment->geometry[kGeomLength] = sumDisplayPointLengths();
    }
}

double measureCurveChainLength(CurveRecord* chain)
{
    gChainLength = 0.0;
    for (CurveRecord* s = chain; s; s = s->next) {
        s->geometry[kGeomChainLength] = gChainLength;
        measureSegmentLength(s);
        gChainLength += s->geometry[kGeomLength];
    }
    return gChainLength;
}
