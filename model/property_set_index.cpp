// Stored indexes of property sets: the encoding the model file uses for references to the
// current and parked property set tables and to the built-in seepage interface sets.
// Called by the model file sections.
#include "model/sets.h"

const int32_t kNoPropertySetIndex = 10000;   // stored "no set" besides -1
const int32_t kFirstBuiltInSetIndex = 10001; // id of the first built-in seepage interface set

PropertySet* propertySetFromStoredIndex(int32_t index, PropertySet** table, int count)
{
    if (index == -1 || index == kNoPropertySetIndex)
        return nullptr;
    if (index >= kFirstBuiltInSetIndex && index < kFirstBuiltInSetIndex + kSeepageInterfaceSetCount)
        return gSeepageInterfaceSets[index - kFirstBuiltInSetIndex];
    if (index >= 0 && index < count && table)
        return table[index];
    return nullptr;
}

int16_t propertySetIndexOf(const PropertySet* set, PropertySet** table, int count)
{
    if (!set)
        return -1;
    if (set->builtInId >= kFirstBuiltInSetIndex && set->builtInId < kFirstBuiltInSetIndex + kSeepageInterfaceSetCount)
        return (int16_t)set->builtInId;
    if (table && set->setNumber >= 0 && set->setNumber < count && table[set->setNumber] == set)
        return set->setNumber;
    return -1;
}
