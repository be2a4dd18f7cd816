// Destroyed elements of destructive modelling as the drawing code sees them: the switch,
// whether destroyed elements are hidden, and the test of one element. Read by the face
// pictures when they decide which elements to draw and colour.
#pragma once

#include <cstdint>

#include "core/records.h"

extern int16_t gDestructiveOption;     // destructive modelling is on (project set-up)
extern uint8_t gHideDestroyedElements; // destroyed elements are not drawn

// True when destructive modelling is on and the element's destroyed mark is set; false for
// a null element.
bool isElementDestroyed(const ElementRecord* element);
