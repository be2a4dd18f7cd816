// Contour options that change how shell and plate results are shown: membrane stresses as
// forces, bending moments as stresses, and the conversions the value loaders apply to the
// entry being loaded. Set by the contour option dialog; read by the result catalogue and
// the value loaders.
#pragma once

#include <cstdint>

extern uint8_t gMembraneStressAsForce;   // "Display Membrane Stress As Force"
extern uint8_t gBendingMomentAsStress;   // "Display Bending Moment As Stress"
extern uint8_t gBendingStressConversion; // the loaded moments are turned into bending stresses
extern uint8_t gMembraneForceConversion; // the loaded membrane stresses are turned into forces
