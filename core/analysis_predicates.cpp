// Model-kind predicates read by the defaults, the menus and the solver: the rest of the
// program tests these rather than the raw analysis options.
#include "core/defaults.h"

bool isDynamicStructural()
{
    return gAnalysisFamily == kAnalysisFamilyStructure && gDynamicAnalysis != 0;
}

bool isMaterialNonlinearStatic()
{
    return gAnalysisFamily == kAnalysisFamilyStructure && gMaterialNonlinear != 0 && gDynamicAnalysis == 0;
}

bool isGeometricNonlinear()
{
    return gAnalysisFamily == kAnalysisFamilyStructure && gGeometricNonlinear != 0;
}
