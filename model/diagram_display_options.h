// Display options of the frame member diagrams that other subsystems read. Set by the
// Diagram Display Options dialogs; read by the edit questions and the node edits.
#pragma once

#include <cstdint>

extern uint8_t gInstantDiagramUpdate; // 1: diagrams are recomputed at once after a model change (edits keep the results)
