// Boundary-condition and field-condition lookups of nodes. Called by the degree-of-
// freedom tests of the model database, equation numbering and the spring symbols.
#include "model/sets.h"

#include "core/defaults.h"

BoundaryConditionSet* getObjectBoundarySet(const NodeRecord* node)
{
    if (!node)
        return nullptr;
    if (gMultiStageOn && gStageCount > 0 && !gCurrentStage && node->stageBoundarySets) {
        for (int s = 0; s < gStageCount; s++) {
            if (node->stageBoundarySets[s])
                return node->stageBoundarySets[s];
        }
        return nullptr;
    }
    return node->boundarySet;
}

bool nodeHasNoFieldCondition(const NodeRecord* node)
{
    return node->fieldSet == nullptr;
}
