// The analysis settings of the project that the model file stores, and the predicates over
// its analysis types. Read by the documents, the menus and the model files; written by the
// project set-up and the model readers.
#include "model/analysis_settings.h"
#include "core/defaults.h"

int16_t gStructAnalysisType = 0;               // plane stress until a set-up or a model says otherwise
int16_t gFieldAnalysisType = kNoAnalysisType;  // no field analysis until one is chosen
int16_t gCoupledSubject = kSubjectStructure;   // the structure is edited first
int16_t gTransientField = 0;                   // steady field analysis
int16_t gNonlinearHeat = 0;                    // linear heat
uint8_t gViscoplasticOption = 0;               // elasto-plastic
int16_t gConsolidationSettlement = 0;          // consolidation settlement option
int16_t gGeotechOption = 0;                    // off until the project set-up turns it on
int16_t gGeotechMode = 0;                      // normal

int16_t analysisFamilyOfType(int16_t type)
{
    if ((type >= kAnalysisPlaneStress && type <= kAnalysisFrame3d) || type == kAnalysisAxisymmetricShell)
        return kAnalysisFamilyStructure;
    if ((type >= kAnalysisHeatPlane && type <= kAnalysisHeatVolume) || type == kAnalysisHeatLine)
        return kAnalysisFamilyHeat;
    if (type >= kAnalysisSeepagePlane && type <= kAnalysisSeepageVolume)
        return kAnalysisFamilySeepage;
    if (type == kAnalysisFluidPlane || type == kAnalysisFluidVolume)
        return kAnalysisFamilyFluid;
    return -1;
}

bool isTransientField()
{
    return gFieldAnalysisType != kNoAnalysisType && gTransientField != 0;
}

bool isFieldTypeSeepage()
{
    return gFieldAnalysisType >= kAnalysisSeepagePlane && gFieldAnalysisType <= kAnalysisSeepageVolume;
}
