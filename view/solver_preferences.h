// Solver preferences that the model database reads.
#pragma once

#include <cstdint>

// Methods of enforcing nodal constraints.
const int16_t kConstraintStaticCondensation = 1; // "Static condensation"
const int16_t kConstraintPenalty = 2;            // "Penalty function"

extern int16_t gNodalConstraintMethod; // "Method of Enforcing Nodal Constraint" of the Solver Preferences
