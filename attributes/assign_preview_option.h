// The Assign menu's preview switch: while it is on, hovering an object in the model view
// with the Load Condition or Boundary panel current previews that panel at the object.
// Read by the hover highlights of the model view.
#pragma once

#include <cstdint>

extern uint8_t gAssignPreviewOn; // the preview of the current panel at the hovered object is on
