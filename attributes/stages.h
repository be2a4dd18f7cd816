// Stage and project set-up state that the model records and their constructors read:
// whether the model is multi-stage, how many stages it has, the coupled-analysis switch
// and the analysis type with its family and geometric kind.
#pragma once

#include <cstdint>

extern int16_t gMultiStageOn;      // non-zero in a multi-stage model (objects carry per-stage arrays)
extern int16_t gStageCount;        // number of stages: the length of every per-stage array
extern int16_t gCoupledAnalysis;   // non-zero in a coupled analysis (a second, parked property subject)
extern int16_t gAnalysisType;      // current analysis type code (element type codes 0-15, 21, 22; 51, 52 fluid)
extern int16_t gAnalysisFamily;    // analysis family of the current type
extern int16_t gGeometricKind;     // 0 plane family, 1 line elements, 2 shells, 3 volumes
extern int16_t gAnalysisDimension; // spatial dimension of the analysis (2 or 3)
extern int16_t gMaterialNonlinear; // material nonlinear analysis option
extern int16_t gGeometricNonlinear;// geometric nonlinear analysis option
extern int16_t gDynamicAnalysis;   // dynamic analysis option

const int16_t kAnalysisFamilyStructure = 0; // structural family
const int16_t kGeometricKindLine = 1;       // line-element models (trusses and frames)

// Model-kind predicates of the structural family.
bool isDynamicStructural();        // structural family with dynamic analysis on
bool isMaterialNonlinearStatic();  // structural family, material nonlinear, not dynamic
bool isGeometricNonlinear();       // structural family with geometric nonlinearity
