// The analysis state of the project: the options the project set-up edits (nonlinearity,
// dynamics, heat and gravity options), the node layout each analysis type implies, the
// derivation of the current analysis type from the structural and field types, the
// resets of a new project and the model-kind predicates. Read everywhere the program
// asks what kind of analysis the open project is; written by the project set-up, the
// model readers and the resets.
//
// The words of the state that the model records and the model file need are declared
// below the attributes: core/defaults.h (type, family, kind, dimension, nonlinear,
// dynamic, staged, coupled), model/analysis_settings.h (the two chosen types, the subject,
// transient, nonlinear heat, visco-plastic, consolidation settlement, geotechnical option
// and mode) and model/destroyed_elements.h (destructive option).
//
// The output item switches of the analysis follow in the second section.
#pragma once

#include <cstdint>

#include "model/analysis_settings.h"

// ---- analysis state ----------------------------------------------------------------------

struct PropertySet;

// ---- Codes ---------------------------------------------------------------------------------

const int16_t kGravityX = 0;            // gGravityDirection values
const int16_t kGravityY = 1;
const int16_t kGravityZ = 2;

// ---- State (defined in attributes/analysis_state.cpp) --------------------------------------

extern int16_t gTranslationDofFirst; // first translational component a node carries (0 x, 1 y, 2 z)
extern int16_t gTranslationDofEnd;   // one past the last translational component
extern int16_t gRotationDofFirst;    // first rotational component (0 about x, 1 about y, 2 about z)
extern int16_t gRotationDofEnd;      // one past the last rotational component
extern int16_t gTypeNodeDofCount;    // degrees of freedom per node of the analysis type
extern int16_t gGravityDirection;    // gravity axis: kGravityX, kGravityY, kGravityZ
extern int16_t gFluidFormulation;    // fluid formulation: 0 penalty function, 1 velocity-pressure
extern int16_t gSolidModelHasShells; // a 3-D solid model has shell elements among its surface elements

// The dimension and node layout words, as saveOrRestoreDofLayout keeps them.
struct DofLayout {
    int16_t dimension;        // gAnalysisDimension
    int16_t translationFirst; // gTranslationDofFirst
    int16_t translationEnd;   // gTranslationDofEnd
    int16_t rotationFirst;    // gRotationDofFirst
    int16_t rotationEnd;      // gRotationDofEnd
    int16_t nodeDofCount;     // gTypeNodeDofCount
};
extern DofLayout gSavedDofLayout; // layout kept by saveOrRestoreDofLayout (1)

// ---- Layout and derivation -----------------------------------------------------------------

// Writes the family and geometric kind of analysis type `type` into *family and *kind
// (gAnalysisFamily and gGeometricKind, or scratch words for a trial) and sets the
// dimension and the node layout words of the type; the fluid types also become the
// structural type. A code that is no analysis type writes none of these. In every case
// the element pick kind then follows the kind written (or the unchanged *kind) and the
// built-in default property set is reset (material model 1, element type -1).
void setAnalysisTypeLayout(int16_t type, int16_t* family, int16_t* kind);

// Stores the geometric kind as the element pick kind; a selection of elements follows it
// (kinds 0 and 2 surface elements, 1 line elements, 3 volume elements).
void setGeometricKindSelection(int16_t kind);

// Recomputes the current analysis type from the structural and field types, by edition:
// the fluid edition takes the structural type when set; the pre- and post-processor
// edition follows the outside solver kind; the others set the coupled flag from the two
// types and lay out the type of the current subject.
void deriveCurrentAnalysisType();

// With 1 copies the dimension and node layout into gSavedDofLayout; any other value
// copies them back.
void saveOrRestoreDofLayout(int flag);

// The initial state of a project: plane strain with every option off (general
// edition), or 3-D fluid (fluid edition).
void resetProjectSetupPlane();
void resetProjectSetupFluid();

// The reset of the running edition: the fluid reset in the fluid edition, else the plane one.
void resetProjectSetupForEdition();

// ---- Model-kind predicates -----------------------------------------------------------------
// "is" predicates ask about the current subject (structural family); "has" predicates ask
// whether the project has a structural type with the option, whatever the subject.

bool isStructuralFamily();             // the structural family is current
bool isCoupledStructural();            // structural family of a coupled analysis
bool hasMaterialNonlinearStructure();  // a structural type with material nonlinearity
bool hasGeometricNonlinearStructure(); // a structural type with geometric nonlinearity
bool isLineElementStructure();         // the structural type is a truss, frame or axisymmetric shell
bool hasDynamicStructure();            // a structural type with the dynamic option
bool isNonlinearDynamic();             // structural family, dynamic and material nonlinear
bool isFluidFamily();                  // the fluid family is current
bool isHeatAnalysisType();             // the current type is a heat type (10, 11, 12, 21)
bool isNonlinearHeat();                // the current type is a heat type and nonlinear heat is on
bool isFieldTypeHeat();                // the field type is a heat type
bool isSeepageAnalysisType();          // the current type is a seepage type (13, 14, 15)
bool isCoupledSeepageStructure();      // coupled, structure edited, seepage field
bool isCoupledHeatStructure();         // coupled, structure edited, heat field
bool isGeotechUndrainedOrConsol();     // geotechnical option with mode 1 or 2
bool isGeotechSlopeStability();        // geotechnical option with mode 3
// Slope stability is on and the set's material model is neither Mohr-Coulomb (5) nor
// Drucker-Prager (9).
bool setTakesSlopeStrength(const PropertySet* set);

// Analysis type codes: heat types 10, 11, 12, 21; seepage types 13, 14, 15; line-element
// structural types 6, 7, 8, 9, 22.
bool isHeatTypeCode(int16_t type);
bool isSeepageTypeCode(int16_t type);
bool isLineTypeCode(int16_t type);

// ---- analysis output items ---------------------------------------------------------------
// The output item switches of the analysis (which result quantities a solve computes and
// stores) and the analysis options and predicates the result catalogue asks about. Set by
// the analysis set-up and its dialogs, stored with the model; read by the result writers
// and the result quantity catalogue.

const int kOutputItemSwitchCount = 23; // switches of the Analysis Output Items dialogs

// Switch positions (the dialog control id minus 3).
const int kOutputReaction = 0;
const int kOutputDisplacement = 1;
const int kOutputNormalStress = 2;
const int kOutputNormalStrain = 3;
const int kOutputPrincipalStress = 4;
const int kOutputPrincipalStrain = 5;
const int kOutputPrincStressDir = 6;
const int kOutputPrincStrainDir = 7;
const int kOutputEquivalentStress = 8;
const int kOutputEffPlasticStrain = 9;
const int kOutputYieldFactor = 10;
const int kOutputStrainEnergy = 11;
const int kOutputVelocity = 12;
const int kOutputAcceleration = 13;
const int kOutputFieldValue = 14;    // "Temperature" / "Hydraulic Head"
const int kOutputFlux = 15;          // "Heat Flux" / "Velocity"
const int kOutputFluxNorm = 16;      // "Heat Flux Norm" / "Velocity Norm"
const int kOutputFluxDir = 17;       // "Heat Flux Dir" / "Flow Dir"
const int kOutputGradient = 18;      // "Temper. Gradient" / "Gradient"
const int kOutputGradientNorm = 19;  // "Gradient Norm"
const int kOutputPorePressure = 20;  // "Pore Pressure"

extern uint8_t gOutputItemSwitches[kOutputItemSwitchCount]; // 1: the solve stores the quantity
extern uint8_t gPlasticStrainRateOutput;  // the plastic strain rate is stored
extern uint8_t gAdaptiveAnalysis;         // the Adaptive Analysis solution stage is on
extern uint8_t gEffectiveStressAnalysis;  // "Effecitive stress analysis(seepage coupled)"
extern uint8_t gGeotechConsolidation;     // geotechnical option: consolidation
extern uint8_t gGeotechDrainedUndrained;  // geotechnical option: drained/undrained mode

// Pore water pressure acts in the structural model: a coupled seepage-structure analysis
// with the structure current, or a structural analysis with a water table.
bool usesPorePressure();
// The geotechnical module with consolidation.
bool isGeotechConsolidation();
// The geotechnical module with the drained/undrained mode.
bool isGeotechDrainedUndrained();
