// The edition code's predicates: which module of the program is running, and the
// adjustment of a model read into the module. Called everywhere behaviour differs by module
// and by the model reader; the predicates never change the code.
#include "attributes/stages.h"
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

// The unsaturated-flow module has no construction stages: a model read into it drops
// them. The other modules keep what the file held.
void applyEditionAfterModelRead()
{
    if (isUnsaturatedFlowEdition()) {
        gMultiStageOn = 0;
        gStageCount = 0;
    }
}
