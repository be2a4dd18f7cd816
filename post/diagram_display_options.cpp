// Display options of the frame member diagrams, defined once here. Owner: the diagram
// option dialogs.
#include "post/diagram_display_options.h"

uint8_t gInstantDiagramUpdate = 0; // off by default: an edit of a solved model erases its results
