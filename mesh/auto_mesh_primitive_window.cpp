// The handle of the Auto Mesh(Primitive) tool window. Set by the window when it opens and
// closes; read by the cursor marks of the model view.
#include "mesh/auto_mesh_primitive_window.h"

WindowHandle gAutoMeshPrimitiveWindow = kNoWindow; // no tool window at start
