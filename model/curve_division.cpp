// Division node parameters, line elements and grading of divided curve chains. Called by
// the curves made from outlines and by the curve and mesh commands that divide curves.
#include "model/curves.h"

#include "core/memory.h"
#include "core/vector_math.h"

double* gLayerPositions = nullptr; // built and freed by the division kernel and the swept commands

// Length of the division polyline from `segment` to the end of its chain.
static double divisionLengthFrom(const CurveRecord* segment)
{
    double length = 0.0;
    for (const CurveRecord* s = segment; s; s = s->next) {
        for (int j = 0; j + 1 < s->divisionCount; j++)
            length += pointDistance(s->divisionPoints[j]->pos, s->divisionPoints[j + 1]->pos);
    }
    return length;
}

void setDivisionNodeParameters(CurveRecord* segment)
{
    if (!segment || segment->divisionCount <= 0)
        return;
    double total = divisionLengthFrom(segment);
    double s = 0.0;
    NodeRecord* last = nullptr;
    for (int j = 0; j < segment->divisionCount; j++) {
        DivisionPoint* point = segment->divisionPoints[j];
        if (point->node) {
            point->node->storedValue = total > 0.0 ? s / total : 0.0;
            last = point->node;
        }
        if (j + 1 < segment->divisionCount)
            s += pointDistance(point->pos, segment->divisionPoints[j + 1]->pos);
    }
    if (last)
        last->storedValue = 1.0;
}

void setChainDivisionGrading(CurveRecord* chain, double startFactor, double endFactor)
{
    for (CurveRecord* segment = chain; segment; segment = segment->next) {
        segment->scale[0] = startFactor;
        segment->scale[1] = endFactor;
    }
}
