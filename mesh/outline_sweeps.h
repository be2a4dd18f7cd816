// Outlines derived for the mapped and swept mesh commands: the offset of an outline along
// its points' directions, outlines turned about the revolve axis, and the reordering of the
// command's edge outline slots (mesh/outline_derived.cpp, outline_revolve.cpp).
#pragma once

#include "core/records.h"
#include "model/regions.h"

Outline* offsetOutline(const Outline* outline);
// A new outline of the source turned by `angle` about the revolve axis (gAxisFrame) and
// advanced by `shift` along it; nodes are made (or merged) at the node positions.
Outline* revolveOutline(const Outline* outline, double shift, double angle);
// The outline of the revolve path from a node to its revolved image over
// gSweepDivisionCount divisions; none, after the notice "Zero number of division.", when
// there is no division.
Outline* revolveArcOutline(NodeRecord* startNode, NodeRecord* endNode);
void orientOutlineFromNode(const NodeRecord* node, int slot, int* nextSlot);
void orientOutlineBetweenNodes(const NodeRecord* first, const NodeRecord* last, int slot,
                               int* nextSlot);
