// Display options the modifier keys switch over the model view: the value labels of the
// member diagrams (Shift, Caps Lock, Num Lock) and the three section-display options of
// the clipping, cross and parallel plane pictures (Ctrl). Set by the keyboard hook; read
// by the diagram and section pictures.
#pragma once

#include <cstdint>

extern uint8_t gShowDiagramValues;          // the member diagrams show value labels
extern uint8_t gSectionDisplayOptions[3];   // the section pictures' options, toggled together
