// Redraw requests of the main model view: the model changed, so its picture (and, when
// asked, the render faces it is built from) must be made again.
#pragma once

#include <cstdint>

#include "platform/types.h"

extern WindowHandle gMainViewWindow; // the main model view window; kNoWindow while it does not exist

// Redraws the main view with the current picture (road 0): the render faces are dropped
// for rebuilding when asked and the view is repainted; nothing to repaint while the view
// does not exist.
void redrawModelView(int16_t road, int16_t linkedWindows, int16_t rebuildFaces);
