// The dynamic motion set: a prescribed motion (displacement, velocity or acceleration),
// a nodal dashpot or a nodal mass that nodes and curve segments point at. The table
// (gDynamicMotionSetTable) lives with the model tables.
#pragma once

#include <cstdint>

const int kMotionSlotCount = 7; // direction slots, as the node's degrees of freedom

// Kinds of motion (1-based positions of the panel's kind list).
const int16_t kMotionDisplacement = 1;   // "Displacement"
const int16_t kMotionVelocity = 2;       // "Velocity"
const int16_t kMotionAcceleration = 3;   // "Acceleration"
const int16_t kMotionDashpot = 4;        // "Nodal Dashpot"
const int16_t kMotionMass = 5;           // "Nodal Mass"
const int16_t kMotionMassDirectional = 6;// "Nodal Mass (Directional)"

struct DynamicMotionSet {
    char name[64];                  // set name
    double values[kMotionSlotCount];// per slot: amplitude, initial value, dashpot coefficient or mass
    double* stepTimes;              // times of a transient history, or null
    double startTime;               // "From" time of a harmonic motion
    double endTime;                 // "to" time of a harmonic motion
    double phaseTime;               // t0 of sin(w (T - t0))
    double circularFrequency;       // w of the harmonic function
    double* stepValues;             // seven values per step of a transient history, or null
    int16_t tableIndex;             // position in the table at the last compaction
    int16_t kind;                   // kMotion* kind
    int16_t motionState;            // 1 transient, 2 harmonic, 4 initial
    int16_t currentStep;            // step of the history shown in the panel
    int16_t stepCount;              // steps of the history, 0 when none
    uint8_t inUseMark;              // scratch mark of Condense Set and deletion
    uint8_t editWithoutAsking;      // may be changed without asking first
    uint8_t valuesPerUnitArea;      // dashpot coefficients per unit area
    uint8_t dofFlags[kMotionSlotCount]; // per slot: the motion acts on it (written by the analysis)
};
