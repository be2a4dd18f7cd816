// The Mesh menu (menu 503): the handler that starts the mesh commands of the program after
// the results question, and the "Identify Existing Nodes" option. Called by the menu
// dispatcher and the menu states.
#pragma once

#include <cstdint>

extern uint8_t gIdentifyExistingNodes; // new mesh nodes reuse coincident existing nodes (on at start-up)

// Menu 503's handler: the item at the 1-based position.
void startMeshMenuCommand(int16_t position);
// True when the item at the position opens a command of the program.
bool isMeshMenuItemBuilt(int16_t position);
