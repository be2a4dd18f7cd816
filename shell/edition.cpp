// The edition code's predicates: which module of the program is running. Called
// everywhere behaviour differs by module; the predicates never change the code.
#include "core/defaults.h"
#include "shell/shell.h"

// Sets the code to the general module.
void resetEditionCode()
{
    gEditionCode = kEditionGeneral;
}

bool isGeneralEdition() { return gEditionCode == kEditionGeneral; }
bool isFluidEdition() { return gEditionCode == kEditionFluid; }
bool isGeneralOrFluidEdition() { return gEditionCode == kEditionGeneral || gEditionCode == kEditionFluid; }
bool isUnsaturatedFlowEdition() { return gEditionCode == kEditionUnsaturatedFlow; }
bool isGeotechnicalEdition() { return gEditionCode == kEditionGeotechnical; }
bool isPreAndPostEdition() { return gEditionCode == kEditionProcessorOnly; }
bool isGreenhouseEdition() { return gEditionCode == kEditionGreenhouse; }
bool isUnsetEdition() { return gEditionCode == kEditionUnset; }
