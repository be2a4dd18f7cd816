// The water-table record of a model (pore pressures of structural and geotechnical
// models): the working record, the per-stage copies of a staged water table, and the
// removal of deleted curves and meshes from their lists.
#pragma once

#include <cstdint>

#include "core/records.h"

const int kWaterTableObjectLimit = 20; // curves or surface meshes a water table may name

struct WaterTableRecord {
    uint8_t applyForSolution;     // "Apply water table for solution"
    uint8_t elevationAssigned;    // the "Set elevation" method has been assigned
    uint8_t storedFlag;           // a flag stored and read back
    int16_t method;               // 0 existing curves, 1 new curves, 2 elevation, 3 imported seepage data
    int16_t curveCount;           // entries of curves, at most 20
    int16_t meshCount;            // entries of meshes, at most 20
    int32_t porePressureCount;    // imported pore-pressure values
    int32_t gradientCount;        // imported gradient values per direction
    double elevation;             // water level of the "Set elevation" method
    double* porePressures;        // imported pore pressures (owned)
    double** gradients;           // one array of imported gradients per direction (owned)
    CurveRecord* curves[kWaterTableObjectLimit];        // curve segments defining the table
    SurfaceMeshRecord* meshes[kWaterTableObjectLimit];  // surface meshes defining the table (volume models)
};

extern WaterTableRecord gWaterTableRecord;   // the working water table of the model
extern WaterTableRecord* gStageWaterTables;  // one record per stage when the table is staged, or null
extern int16_t gStagedWaterTables;           // non-zero when water tables are defined per stage
extern uint8_t gWaterTableDefined;           // a water table exists

// Remove every occurrence of the curve (mesh) from the water-table lists, closing the gap.
void removeCurveFromWaterTable(CurveRecord* curve);
void removeMeshFromWaterTable(SurfaceMeshRecord* mesh);
