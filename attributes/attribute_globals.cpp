// ============================== Attribute globals ==============================
// Stage, project set-up, water-table and greenhouse load-set state that the model
// records read. Owner: the attribute subsystems (stages, project set-up, water table,
// greenhouse loads); reset with the model.
#include "attributes/boundary_sets.h"
#include "attributes/field_sets.h"
#include "attributes/load_sets.h"
#include "attributes/property_sets.h"
#include "attributes/stages.h"
#include "attributes/water_table.h"

int16_t gMultiStageOn = 0;       // single-stage until the stage set-up turns it on
int16_t gStageCount = 0;         // no stages
int16_t gCoupledAnalysis = 0;    // not coupled
int16_t gAnalysisType = 0;       // set by the project set-up
int16_t gAnalysisFamily = 0;     // set with the analysis type
int16_t gGeometricKind = 0;      // set with the analysis type
int16_t gAnalysisDimension = 2;  // set with the analysis type
int16_t gMaterialNonlinear = 0;  // linear material
int16_t gGeometricNonlinear = 0; // linear geometry
int16_t gDynamicAnalysis = 0;    // static

WaterTableRecord gWaterTableRecord = {};      // zero: no water table
WaterTableRecord* gStageWaterTables = nullptr; // made by the stage code when staged
int16_t gStagedWaterTables = 0;               // one model-wide table
uint8_t gWaterTableDefined = 0;               // none defined

LoadSet** gGreenhouseLoadSetList = nullptr;     // filled by the greenhouse load generator
int16_t gGreenhouseLoadSetCount = 0;          // entries in use

BoundaryConditionSet* gFreeBoundarySet = nullptr;         // made by allocModelWorkspace
BoundaryConditionSet* gRestrainedBoundarySet = nullptr;   // made by allocModelWorkspace
BoundaryConditionSet* gEmbeddedOnlyBoundarySet = nullptr; // made by allocModelWorkspace
FieldConditionSet* gDefaultFieldSet = nullptr;            // made by allocModelWorkspace
LoadSet* gScratchLoadSet = nullptr;                       // made by allocModelWorkspace
LoadSet* gScratchLoadSet2 = nullptr;                      // made by allocModelWorkspace
PropertySet* gDefaultPropertySet = nullptr;               // made by allocModelWorkspace
PropertySet* gSeepageInterfaceSets[kSeepageInterfaceSetCount] = {}; // made by allocModelWorkspace
PropertySet* gSpareBuiltInPropertySet = nullptr;          // made by allocModelWorkspace
