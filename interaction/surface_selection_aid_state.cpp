// Storage of the surface selection aid switch.
#include "interaction/surface_selection_aid_state.h"

uint8_t gSurfaceSelectionAidOn = 0; // off at start-up
