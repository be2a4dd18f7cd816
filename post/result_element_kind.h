// Which elements the result lists describe in a 3-D solid model with shells, and whether
// the stored results come from one coupled structure-and-field solve. Set by the result
// views and the model reader; read by the result quantity catalogue.
#pragma once

#include <cstdint>

const int16_t kResultElementsShell = 4; // the lists describe the shell elements
const int16_t kResultElementsSolid = 5; // ... the solid elements
const int16_t kResultElementsFrame = 90; // ... the frame members

extern int16_t gResultElementKind; // kResultElements* of the result views
extern uint8_t gCoupledResults;    // the results come from a coupled structure-and-field solve
