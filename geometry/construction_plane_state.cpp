// Storage of the construction plane switch.
#include "geometry/construction_plane_state.h"

uint8_t gConstructionPlaneActive = 0; // the model's own frame at start-up
