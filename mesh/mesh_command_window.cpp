// The current mesh command's tool window. Set by the mesh command openers, cleared by
// their clean-ups; read by the palette rules and the tool-window router.
#include "mesh/mesh_command_window.h"

WindowHandle gMeshCommandWindow = kNoWindow; // no mesh command at start-up
