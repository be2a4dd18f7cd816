// The analysis settings of a project that the model file stores: the structural and the
// field analysis type chosen in the project set-up, the subject of a coupled model being
// edited, the transient, nonlinear-heat, visco-plastic, consolidation and geotechnical
// options, and the predicates over the types. Read by the documents' subject switch, the
// menus and the model files; written by the project set-up and the model readers.
#pragma once

#include <cstdint>

// Analysis type codes (gAnalysisType, gStructAnalysisType, gFieldAnalysisType). The model
// file stores them: the numbers stay.
const int16_t kNoAnalysisType = -1;             // a subject without an analysis type
const int16_t kAnalysisPlaneStress = 0;         // plane stress
const int16_t kAnalysisPlaneStrain = 1;         // plane strain
const int16_t kAnalysisAxisymmetric = 2;        // axisymmetric solid
const int16_t kAnalysisPlateBending = 3;        // plate bending
const int16_t kAnalysisShell = 4;               // shell
const int16_t kAnalysisSolid = 5;               // 3-D solid
const int16_t kAnalysisTruss2d = 6;             // 2-D truss
const int16_t kAnalysisTruss3d = 7;             // 3-D truss
const int16_t kAnalysisFrame2d = 8;             // 2-D frame
const int16_t kAnalysisFrame3d = 9;             // 3-D frame
const int16_t kAnalysisHeatPlane = 10;          // plane heat conduction
const int16_t kAnalysisHeatAxisymmetric = 11;   // axisymmetric heat conduction
const int16_t kAnalysisHeatVolume = 12;         // 3-D heat conduction
const int16_t kAnalysisSeepagePlane = 13;       // plane seepage
const int16_t kAnalysisSeepageAxisymmetric = 14; // axisymmetric seepage
const int16_t kAnalysisSeepageVolume = 15;      // 3-D seepage
const int16_t kAnalysisHeatLine = 21;           // heat conduction along line elements
const int16_t kAnalysisAxisymmetricShell = 22;  // axisymmetric shell
const int16_t kAnalysisFluidPlane = 51;         // 2-D fluid flow
const int16_t kAnalysisFluidVolume = 52;        // 3-D fluid flow

const int16_t kAnalysisFamilyHeat = 2;       // heat family of gAnalysisFamily
const int16_t kAnalysisFamilySeepage = 3;    // seepage family of gAnalysisFamily
const int16_t kAnalysisFamilyFluid = 4;      // fluid family of gAnalysisFamily
const int16_t kSubjectStructure = 0;         // gCoupledSubject: the structure is edited
const int16_t kSubjectField = 1;             // gCoupledSubject: the heat or seepage field is edited

extern int16_t gStructAnalysisType; // structural analysis type (0..9, 22, 51, 52); -1 none
extern int16_t gFieldAnalysisType;  // field analysis type (10..15, 21); -1 none
extern int16_t gCoupledSubject;     // subject being edited in a coupled model: kSubject*
extern int16_t gTransientField;     // option: transient heat or seepage analysis

const int16_t kGeotechModeNormal = 0;            // gGeotechMode of an ordinary project
const int16_t kGeotechModeDrainedUndrained = 1;   // gGeotechMode of a drained/undrained project
const int16_t kGeotechModeConsolidation = 2;  // gGeotechMode of a consolidation project
const int16_t kGeotechModeSlopeStability = 3; // gGeotechMode of a slope stability project

extern int16_t gNonlinearHeat;           // option: temperature-dependent (nonlinear) heat analysis
extern uint8_t gViscoplasticOption;      // material nonlinearity is visco-plastic (1), elasto-plastic (0)
extern int16_t gConsolidationSettlement; // project option: consolidation settlement
extern int16_t gGeotechOption;           // non-zero when the geotechnical project option is on
extern int16_t gGeotechMode;             // 0 normal, 1 drained/undrained, 2 consolidation, 3 slope stability

// The family of an analysis type code: 0 for 0..9 and 22, 2 for 10..12 and 21, 3 for
// 13..15, 4 for 51 and 52, -1 for anything else.
int16_t analysisFamilyOfType(int16_t type);

// A field type is set and the transient option is on.
bool isTransientField();

// The field type is a seepage type (13, 14, 15).
bool isFieldTypeSeepage();
