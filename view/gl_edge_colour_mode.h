// How the OpenGL pictures colour element edges: by property, in the highlight colour, or by
// the surface-mesh selection state. Written by the selection highlight; read by the OpenGL
// scene drawing.
#pragma once

#include <cstdint>

extern int16_t gGlEdgeColourMode; // 1 property colours, 2 highlight colour, 3 by surface-mesh state
