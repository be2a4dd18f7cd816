// ============================== Mesh command state ==============================
// Globals of the mapped and swept mesh commands read by the outline operations. Owner:
// the mesh commands; an outline slot lives for one command.
#include "mesh/mesh_command_state.h"

Outline* gEdgeOutlines[kEdgeOutlineCount] = {}; // empty between commands
double gOffsetDistance = 0.0;                    // set by the command's tool window
int16_t gSweepDivisionCount = 0;                 // none until a swept command ran
