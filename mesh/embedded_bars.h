// The embedded bar store: one record per embedded line element, its pieces through the
// host elements, and the operations that free the store when the model changes under
// it. Read by the solver, the member diagrams, reports and the model file.
#pragma once

#include <cstdint>

#include "core/records.h"

// One embedded line element divided into pieces, each lying in one host (or none).
struct EmbeddedBarRecord {
    int16_t pieceCount;          // n pieces
    double* divisionPoints;      // n+1 positions along the element's local axis, 0 to L
    double localOrigin[3];       // t = -R P0
    double localAxes[3][3];      // R, row 0 along the element
    double* axialForce;          // n+1 axial forces, written by the solver
    double* solverState1;        // n+1 per-point solver state
    double* solverState2;        // n+1 per-point solver state
    double* solverState3;        // n+1 per-point solver state
    double* solverState4;        // n+1 per-point solver state
    double* solverState5;        // n+1 per-point solver state
    double* pointFactor;         // n+1 per-point factors, 1.0 when made
    double (*naturalCoords)[2][3]; // n entries: natural coordinates of each piece's ends in its host
    ElementRecord* lineElement;  // the embedded line element
    ElementRecord** hosts;       // n hosts; null marks a gap
    CurveRecord* curveSegment;   // segment that carries the element
    uint8_t* pieceFlags;         // n+1 per-piece solver flags
};

extern EmbeddedBarRecord** gEmbeddedBarList; // the records, owned, in construction order
extern int32_t gEmbeddedBarCount;            // records in use
extern uint8_t gEmbeddedBarsStale;           // the bar data no longer matches the model

// Frees every array of the record, then the record.
void freeEmbeddedBarRecord(EmbeddedBarRecord* record);

// Frees every record and the list and marks the data stale; nothing when none exist.
void clearEmbeddedBars();

// clearEmbeddedBars when any record has the element as its bar or among its hosts.
void clearBarsIfElementUsed(const ElementRecord* element);

// Frees and removes every record whose carrying segment is `segment`, keeping the order
// of the others; the stale flag is not touched.
void dropBarsOfCurve(const CurveRecord* segment);
