// State of the mapped and swept mesh commands that the outline operations read: the
// table of edge outline slots and the offset distance of the extrusion-type commands.
#pragma once

#include <cstdint>

struct Outline;

const int kEdgeOutlineCount = 12; // slots of gEdgeOutlines the mesh commands use

extern Outline* gEdgeOutlines[kEdgeOutlineCount]; // outlines of the running mesh command, reordered by the outline operations
extern double gOffsetDistance;                     // offset distance of the extrusion-type mesh commands (model length)
extern int16_t gSweepDivisionCount;                // division count the swept commands used last; 0 or less: none
