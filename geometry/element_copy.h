// New elements made like existing ones: used when a divided curve is split and its line
// elements are shared out between the two pieces.
#pragma once

#include "core/records.h"

// A new element of the given kind with the element's node count (nodes not set), with a
// sub-triangle array of the same size when the element has one.
ElementRecord* newElementLike(const ElementRecord* element, int kind);
