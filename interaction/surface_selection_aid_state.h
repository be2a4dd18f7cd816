// Whether the surface selection aid of the volume mesher is on (surfaces then show their
// state in the view). Switched by the aid; read by the selection highlight.
#pragma once

#include <cstdint>

extern uint8_t gSurfaceSelectionAidOn; // the surface selection aid is on
