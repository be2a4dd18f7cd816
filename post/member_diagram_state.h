// Whether member diagrams can exist in the model: line-element models and models whose
// solve found line members. Read by the curve axes, the grid display and the frame
// result views.
#pragma once

#include <cstdint>

extern int16_t gMemberModelKind; // line members of a non-line model: 0 none, 22 axisymmetric shell members, 6 or 7 line members, or a frame member type code

// True for a line-element model (geometric kind 1) or when gMemberModelKind is not 0.
bool modelHasMemberDiagrams();
