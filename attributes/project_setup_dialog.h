// The Project Setup dialogs: the structural and field form of the general edition
// (templates 131 and 160, one handler for both) and the fluid edition's form (245), their
// procedures, what they show when they open and what each control does to the analysis
// state. Run by runProjectSetupDialog (attributes/project_setup.h).
#pragma once

#include <cstdint>

#include "platform/types.h"

const int32_t kProjectSetupDialog = 131;         // structural and field form
const int32_t kProjectSetupViscoDialog = 160;    // the same with the visco-plastic choice, without radio 25
const int32_t kFluidProjectSetupDialog = 245;    // the fluid edition's form

// Controls of dialogs 131 and 160.
const int32_t kSetupFirstStructRadio = 3;   // radios 3..12: structural types 0..9
const int32_t kSetupLastStructRadio = 12;
const int32_t kSetupFirstFieldRadio = 13;   // radios 13..18: field types 10..15
const int32_t kSetupLastFieldRadio = 18;
const int32_t kSetupMaterialNonlinear = 19;
const int32_t kSetupGeometricNonlinear = 20;
const int32_t kSetupDynamic = 21;
const int32_t kSetupStaged = 22;
const int32_t kSetupGeotechnical = 23;
const int32_t kSetupFirstGeotechMode = 24;  // radios 24..27: geotechnical modes 0..3
const int32_t kSetupLastGeotechMode = 27;
const int32_t kSetupHeatTransient = 28;
const int32_t kSetupNonlinearHeat = 29;
const int32_t kSetupSeepageTransient = 30;
const int32_t kSetupConsolidation = 31;
const int32_t kSetupCoupled = 32;
const int32_t kSetupUnitsText = 33;
const int32_t kSetupChangeUnits = 34;
const int32_t kSetupDestructive = 55;
const int32_t kSetupDestructiveMethod = 56;
const int32_t kSetupGravityGroup = 57;
const int32_t kSetupFirstGravity = 58;      // radios 58..60: X, Y, Z
const int32_t kSetupLastGravity = 60;
const int32_t kSetupElastoPlastic = 64;
const int32_t kSetupViscoPlastic = 65;

// Fills dialogs 131 and 160 from the analysis state when they open and takes the snapshot.
void handleStructuralSetupCommand();
// The command handler of dialogs 131 and 160: 1 close with O.K., -1 close with Cancel,
// 0 stay open.
int16_t handleProjectSetupCommand(int32_t control);
// Shows the Geotechnical box from the option; the mode radios follow it.
void refreshGeotechControls();

// Fills dialog 245 when it opens and takes its snapshot; its command handler.
void initFluidSetupDialog();
int16_t handleFluidSetupCommand(int32_t control);

// The procedures of the two dialog forms.
intptr_t projectSetupDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t fluidSetupDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Registers the templates 131, 160 and 245; harmless when repeated.
void registerProjectSetupTemplates();

// The unit names of a model's unit setting, as the units text shows them.
struct UnitNames {
    const char* force;       // "kN", ...
    const char* length;      // "m", ...
    const char* time;        // "sec", ...
    int16_t temperature;     // 0 Centigrade, 1 Fahrenheit, 2 Kelvin; other values: none shown
};

// The units text: "Units: " (with `prefix`) and the force, length and time names joined
// by ", ", then the temperature scale unless the geotechnical setting is in force; with
// no units (null) "Units: None", or "None" without the prefix. Writes at most size bytes.
void formatUnitsText(const UnitNames* units, bool prefix, char* out, int size);
// Writes the units text of the model's unit setting into the dialog item. The program
// has no unit setting yet, so every model shows as without units.
void formatUnitsLabel(WindowHandle dialog, int32_t item, bool prefix);
