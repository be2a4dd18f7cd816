// The remesh settings of surface-mesh intersection: how precisely cut lines are found, how
// densely they are divided, whether sharp bends are kept and how wide the re-triangulated
// band is. Shown and edited by the Intersect, Mesh Carving and Mesh Operation Options
// windows; read by the intersection pipeline. Set once at start-up.
#pragma once

#include <cstdint>

extern double gIntersectionPrecision;      // relative tolerance of mesh intersection ("Intersection Precision")
extern double gIntersectionToleranceRatio; // the same value as the pipeline reads it; set together with the precision
extern double gMeshDensityFactor;          // factor on the node spacing along intersection curves
extern uint8_t gAwareSharpBends;           // keep sharp bends of the cut band as curves
extern double gSharpBendAngle;             // threshold of a sharp bend, degrees
extern uint8_t gExtendRemeshRegion;        // wide (1) or narrow (0) re-triangulated band
extern uint8_t gSavedExtendRemeshRegion;   // copy kept while a window overrides gExtendRemeshRegion

const double kDefaultIntersectionPrecision = 0.001; // default "Curve-curve" intersection tolerance ratio

// Start-up values of the settings above (a new or opened model keeps them).
void resetRemeshSettings();

// Stores a typed precision: both the precision and the tolerance ratio the pipeline reads.
void setIntersectionPrecision(double value);
