// Contour options of shell and plate results and the conversions of the entry being
// loaded. Set by the contour option dialog and the catalogue's plate classification.
#include "post/contour_options.h"

uint8_t gMembraneStressAsForce = 0;   // membrane stresses shown as forces
uint8_t gBendingMomentAsStress = 0;   // bending moments shown as stresses
uint8_t gBendingStressConversion = 0; // convert the loaded moments
uint8_t gMembraneForceConversion = 0; // convert the loaded membrane stresses
