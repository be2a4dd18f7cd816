// Anchor state of the model: whether any line element carries an anchor property.
// Recomputed when elements are removed; read by element removal and the solver.
#pragma once

#include <cstdint>

extern uint8_t gAnchorsPresent; // non-zero while the model holds anchor elements

// True when a line element of any curve segment carries an anchor property (type 20).
bool anyAnchorPresent();
