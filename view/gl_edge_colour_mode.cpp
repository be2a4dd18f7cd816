// Storage of the OpenGL edge colour mode.
#include "view/gl_edge_colour_mode.h"

int16_t gGlEdgeColourMode = 1; // property colours
