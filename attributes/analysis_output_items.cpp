// The output item switches and the analysis options read by the result catalogue, with
// the predicates on them. Set by the analysis set-up; read by the result writers and the
// result quantity catalogue.
#include "attributes/analysis_state.h"

#include "core/defaults.h"
#include "model/analysis_settings.h"
#include "model/sets.h"
#include "shell/shell.h"

uint8_t gOutputItemSwitches[kOutputItemSwitchCount] = {}; // all off until the set-up chooses
uint8_t gPlasticStrainRateOutput = 0;  // plastic strain rate stored
uint8_t gAdaptiveAnalysis = 0;         // adaptive solution stage
uint8_t gEffectiveStressAnalysis = 0;  // effective stress analysis option
uint8_t gGeotechConsolidation = 0;     // geotechnical consolidation option
uint8_t gGeotechDrainedUndrained = 0;  // geotechnical drained/undrained option

// Seepage analysis types (plane, axisymmetric, volume).
static bool isSeepageType(int16_t type)
{
    return type >= kAnalysisSeepagePlane && type <= kAnalysisSeepageVolume;
}

bool usesPorePressure()
{
    if (gAnalysisFamily != kAnalysisFamilyStructure)
        return false;
    if (gCoupledAnalysis && isSeepageType(gFieldAnalysisType) && gCoupledSubject == kSubjectStructure)
        return true;
    return gWaterTableDefined != 0;
}

bool isGeotechConsolidation()
{
    return gEditionCode == kEditionGeotechnical && gGeotechConsolidation != 0;
}

bool isGeotechDrainedUndrained()
{
    return gEditionCode == kEditionGeotechnical && gGeotechDrainedUndrained != 0;
}
