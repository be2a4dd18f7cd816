// Stage-independent property lookup of an element, and the anchor test over the
// model's curves. Used by element removal and the solver set-up.
#include "attributes/property_sets.h"
#include "attributes/special_elements.h"
#include "attributes/stages.h"
#include "core/elements.h"
#include "core/tables.h"

uint8_t gAnchorsPresent = 0; // set when anchors are assigned or read, recomputed on removal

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
