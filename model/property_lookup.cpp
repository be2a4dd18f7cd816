// Stage-independent property lookup of an element, and the anchor test over the
// model's curves. Used by element removal and the solver set-up.
#include "core/objects.h"
#include "core/tables.h"
#include "model/sets.h"
#include "core/defaults.h"

PropertySet* getElementPropertyAnyStage(const ElementRecord* element)
{
    if (!element)
        return nullptr;
    if (gMultiStageOn && gStageCount > 0 && element->stagePropertySets) {
        for (int s = gStageCount - 1; s >= 0; s--)
            if (element->stagePropertySets[s])
                return element->stagePropertySets[s];
        return nullptr;
    }
    return element->propertySet;
}

bool isAnchorElement(const ElementRecord* element)
{
    const PropertySet* set = getElementPropertyAnyStage(element);
    return set && set->elementType == kAnchorElementType;
}

bool anyAnchorPresent()
{
    for (int c = 0; c < gCurveCount; c++)
        for (CurveRecord* seg = gCurveTable[c]; seg; seg = seg->next)
            for (int k = 0; k < seg->elementCount; k++)
                if (seg->elements[k] && isAnchorElement(seg->elements[k]))
                    return true;
    return false;
}
