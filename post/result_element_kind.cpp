// The element kind the result lists describe and the coupled-results flag. Set by the
// result views and the model reader.
#include "post/result_element_kind.h"

int16_t gResultElementKind = kResultElementsSolid; // solid elements until a view chooses shells
uint8_t gCoupledResults = 0;                       // not a coupled solve
