// The output item switches of the analysis (which result quantities a solve computes and
// stores) and the analysis options and predicates the result catalogue asks about. Set by
// the analysis set-up and its dialogs, stored with the model; read by the result writers
// and the result quantity catalogue.
#pragma once

#include <cstdint>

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
extern int16_t gConsolidationSettlement;  // project option: consolidation settlement
extern uint8_t gGeotechConsolidation;     // geotechnical option: consolidation
extern uint8_t gGeotechDrainedUndrained;  // geotechnical option: drained/undrained mode

// Pore water pressure acts in the structural model: a coupled seepage-structure analysis
// with the structure current, or a structural analysis with a water table.
bool usesPorePressure();
// The geotechnical module with consolidation.
bool isGeotechConsolidation();
// The geotechnical module with the drained/undrained mode.
bool isGeotechDrainedUndrained();
