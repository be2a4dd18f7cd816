// State of the Object List View panel that other subsystems read: its window (kNoWindow
// while closed) and the rectangle it draws its list in.
#pragma once

#include "platform/types.h"

extern WindowHandle gObjectListViewWindow; // the Object List View panel
extern PlatRect gObjectListDrawRect;       // list drawing rectangle of the panel, client pixels
