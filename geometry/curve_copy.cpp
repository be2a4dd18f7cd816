// Segment and chain copies for curve splitting: new records and lists, shared nodes,
// elements and division points.
#include "geometry/curve_copy.h"

#include "core/objects.h"
#include "core/defaults.h"
#include "core/memory.h"

void copyCurveGeometry(const CurveRecord* source, CurveRecord* destination)
{
    freeBlock(destination->points);
    destination->points = nullptr;
    destination->pointCount = source->pointCount;
    allocCurvePoints(destination);
    for (int k = 0; k < source->pointCount; k++)
        for (int i = 0; i < gModelDimension; i++)
            destination->points[k][i] = source->points[k][i];
    for (int group = 0; group < 9; group += 3)
        for (int i = 0; i < gModelDimension; i++)
            destination->geometry[group + i] = source->geometry[group + i];
    for (int i = kGeomSweptAngle; i <= kGeomRadius2; i++)
        destination->geometry[i] = source->geometry[i];
}

// A new pointer list with the same entries, or null for an empty one.
template <typename T>
static T** copyPointerList(T* const* list, int count)
{
    if (!list || count <= 0)
        return nullptr;
    T** copy = (T**)allocZeroedArray(count, sizeof(T*));
    for (int i = 0; i < count; i++)
        copy[i] = list[i];
    return copy;
}

CurveRecord* copyCurveSegment(const CurveRecord* segment)
{
    CurveRecord* c = newCurveRecord();
    c->type = segment->type;
    c->degree = segment->degree;
    c->nodeCount = segment->nodeCount;
    c->elementCount = segment->elementCount;
    c->divisionCount = segment->divisionCount;
    c->startPoint = segment->startPoint;
    c->endPoint = segment->endPoint;
    c->nodes = copyPointerList(segment->nodes, segment->nodeCount);
    c->elements = copyPointerList(segment->elements, segment->elementCount);
    c->divisionPoints = copyPointerList(segment->divisionPoints, segment->divisionCount);
    copyCurveGeometry(segment, c);
    return c;
}

CurveRecord* copyCurveChainFrom(const CurveRecord* segment)
{
    CurveRecord* first = nullptr;
    CurveRecord** slot = &first;
    for (const CurveRecord* s = segment; s; s = s->next) {
        *slot = copyCurveSegment(s);
        slot = &(*slot)->next;
    }
    return first;
}
