// Elements made like existing ones.
#include "geometry/element_copy.h"

#include "core/objects.h"

ElementRecord* newElementLike(const ElementRecord* element, int kind)
{
    ElementRecord* e = newElementRecord(element->nodeCount, kind);
    if (element->subTriangleCount > 0) {
        e->subTriangleCount = element->subTriangleCount;
        allocElementPointArray(e);
    }
    return e;
}
