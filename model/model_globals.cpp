// ============================== Model globals ==============================
// The water-table and greenhouse load-set state that the model records read, the built-in
// sets of the workspace and the diagram display option. Owners: the attribute subsystems
// (water table, greenhouse loads), allocModelWorkspace, the diagram option dialogs; reset
// with the model.
#include "model/diagram_display_options.h"
#include "model/sets.h"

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

// Display options of the frame member diagrams. Owner: the diagram option dialogs.
uint8_t gInstantDiagramUpdate = 0; // off by default: an edit of a solved model erases its results
