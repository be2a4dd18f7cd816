// Property set lookups by stage and the assignment of the edited set to an element. The
// edited set wins over other stages' sets wherever no stage is selected, so views show
// an element in the edited set's colour when that set holds it at any stage.
#include "attributes/property_assignment.h"

#include "core/memory.h"
#include "model/sets.h"
#include "core/defaults.h"

PropertySet* gEditedPropertySet = nullptr; // none until the property panel selects one
int16_t gAutoAssignFrameElements = 0;      // preferences, off until read
int16_t gAutoAssignSurfaceElements = 0;
int16_t gAutoAssignVolumeElements = 0;
uint8_t gStagedAssignmentOverride = 0;     // only the current stage's entry by default

// True when the element's set is looked up per stage.
static bool usesStageEntries(const ElementRecord* element)
{
    return gMultiStageOn && gStageCount > 0 && element->stagePropertySets;
}

// The edited set when an entry holds it, else the last non-null entry.
static PropertySet* setOverStages(const ElementRecord* element)
{
    PropertySet* last = nullptr;
    for (int s = 0; s < gStageCount; s++) {
        PropertySet* set = element->stagePropertySets[s];
        if (!set)
            continue;
        if (gEditedPropertySet && set == gEditedPropertySet)
            return set;
        last = set;
    }
    return last;
}

PropertySet* getObjectPropertySet(const ElementRecord* element)
{
    if (!element)
        return nullptr;
    if (!usesStageEntries(element))
        return element->propertySet;
    if (!gCurrentStage)
        return setOverStages(element);
    int index = stageIndexOf(gCurrentStage);
    if (index < 0)
        return element->propertySet;
    return element->stagePropertySets[index];
}

PropertySet* getObjectPropertyAnyStage(const ElementRecord* element)
{
    if (!element)
        return nullptr;
    if (!usesStageEntries(element))
        return element->propertySet;
    return setOverStages(element);
}

bool isAutoPropertyAssignmentOn(int16_t objectKind)
{
    if (!gEditedPropertySet)
        return false;
    switch (objectKind) {
    case kAutoAssignLines:
        return gAutoAssignFrameElements != 0;
    case kAutoAssignSurfaces:
        return gAutoAssignSurfaceElements != 0;
    case kAutoAssignVolumes:
        return gAutoAssignVolumeElements != 0;
    default:
        return false;
    }
}

void assignPropertySetToObject(ElementRecord* element)
{
    if (!gEditedPropertySet || !element)
        return;
    element->propertySet = gEditedPropertySet;
    if (!gMultiStageOn || gStageCount <= 0)
        return;
    if (!element->stagePropertySets)
        element->stagePropertySets = (PropertySet**)allocZeroedArray(gStageCount, sizeof(PropertySet*));
    int current = gCurrentStage ? stageIndexOf(gCurrentStage) : -1;
    for (int s = 0; s < gStageCount; s++) {
        if (current < 0 || s == current || (s > current && (gStagedAssignmentOverride || !element->stagePropertySets[s])))
            element->stagePropertySets[s] = gEditedPropertySet;
    }
}
