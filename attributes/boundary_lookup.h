// The boundary-condition set of a node at the current stage and the emptiness of its
// field condition slot, as the equation numbering and the degree-of-freedom tests read
// them.
#pragma once

#include "core/records.h"

// The node's set: with a staged model and no current stage the first non-empty per-stage
// entry (none when all are empty), else its own slot. Null for no node.
BoundaryConditionSet* getObjectBoundarySet(const NodeRecord* node);
// True when the node's field (seepage or heat) condition slot is empty.
bool nodeHasNoFieldCondition(const NodeRecord* node);
