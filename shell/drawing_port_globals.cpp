// ============================== Drawing port globals ==============================
// The one current drawing port. Owner: the drawing port (shell/drawing_port.cpp). The
// drawing target gDrawTarget lives with the program defaults (core/defaults.h).
#include "shell/drawing_port.h"

DcHandle gPortDC = 0;                     // set by the frame's creation, then by every bracket and setter
WindowHandle gPortWindow = kNoWindow;     // window of the last window setter
PlatRect gDrawRect = {0, 0, 0, 0};        // computed by each bracket and by the buffer presents
GdiHandle gPortClipRegion = 0;            // none until the first clip
