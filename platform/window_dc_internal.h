// Hooks the window system calls into the window drawing files: keeping window contexts
// and GL targets in step with the window tree, and start-up and shutdown. Private to
// platform/.
#pragma once

#include "platform/types.h"

// Change code of the back-end's window notice: a top-level surface was drawn on.
const int kWindowChangeDrawn = 6;

// Installs the paint hooks (device contexts for painting, erasing); called at start-up.
void installWindowDcHooks();
// Something that shapes what windows may draw changed (placement, visibility, stacking,
// styles, parents): own and live window contexts and GL targets are brought up to date.
void noteWindowLayoutChanged();
// The window's record is being freed: its contexts and GL binding go with it.
void noteWindowFreed(WindowHandle window);
// Shutdown: forgets every window context and GL binding.
void resetWindowDcs();
// The rectangles (client coordinates) of the region begin paint is painting, valid while
// it asks for the paint context; returns their count, 0 when only the bounding box is known.
int getPaintingRegion(const PlatRect** rects);
// Tells the back-end that the window's top-level surface was drawn on.
void noteSurfaceDrawn(WindowHandle window);

// GL side of the hooks (window_gl.cpp): targets follow client sizes, go with their window.
void refreshWindowGlTargets();
void forgetWindowGl(WindowHandle window);
void resetWindowGl();
