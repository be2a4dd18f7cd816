// The order in which the member diagram kinds were switched on, and the questions other
// subsystems ask of it: which kind is on top, and whether any kind is shown. Set by the
// Diagram menu; read by the picture drivers and the diagram display.
#pragma once

#include <cstdint>

const int kDiagramKindCount = 20; // kinds 0..19 of every Diagram menu

extern int16_t gDiagramKindOrder[kDiagramKindCount]; // -1 hidden, else the order the kind was switched on

// The first kind whose order is the largest among the shown kinds; -1 when none is shown.
int16_t findTopDiagramKind();
// True when some kind is shown.
bool anyDiagramKindShown();
