// Growth of the point buffers shared by the member diagrams and the curve display
// points: the display point buffer and its two companion value arrays of the workspace
// (core/defaults.h) grow together. Called by every producer of display points.
#pragma once

#include <cstdint>

extern int32_t gDiagramPointCapacity; // points the three buffers hold (2000 as the workspace makes them)

// Makes room for count + 100 points, raising the capacity in steps of 1000; the
// contents are kept. Buffers not yet made are made here.
void growDiagramPointBuffers(int32_t count);
