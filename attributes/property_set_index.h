// Property sets as stored references: the index a file stores for an element's property
// set (its table position, the id of a built-in set, or -1) and the set a stored index
// stands for. Called by the model file's element, curve and mesh sections.
#pragma once

#include <cstdint>

#include "attributes/property_sets.h"

// The set a stored index stands for: -1 and 10000 none; 10001 to 10004 the built-in
// seepage interface sets; an index below `count` the entry of `table` (the current or the
// parked table); anything else none.
PropertySet* propertySetFromStoredIndex(int32_t index, PropertySet** table, int count);

// The stored index of `set`: the id of a built-in set, its position in `table` (as its
// set number, when the table holds it there), else -1.
int16_t propertySetIndexOf(const PropertySet* set, PropertySet** table, int count);
