// Derived marks of the model objects and curve chain measures: node and key-point use
// counts, the curves' in-use and active flags, the surface meshes' used-by-a-volume
// flags, the nodes' display marks, marks set along one chain, chain lengths and the
// curve owning a line element. Nothing keeps these marks up to date: every user
// recomputes the ones it reads right before use. Called by the purges of core/, the
// mesh objects, drawing, selection, modelling, meshing and the attribute subsystems.
#pragma once

#include <cstdint>

#include "core/records.h"

extern uint8_t gShowMeshedCurves; // view option "Show Meshed Curves": 1 makes every curve chain active

// ---- Lengths and owners (model/curve_length.cpp) ----------------------------------------

// Length of a chain: the polyline through the nodes of its segments in order; a chain
// without nodes has length 0.
double curveLength(const CurveRecord* chain);

// The curve whose line-element list holds `element`: the chain's first segment, or with
// `segmentItself` set the segment itself; null when no curve holds it.
CurveRecord* findCurveOfElement(const ElementRecord* element, uint8_t segmentItself);

// True when the two segments share an end key point, as records or within 1e-6.
bool curvesShareEndPoint(const CurveRecord* a, const CurveRecord* b);

// ---- Node use counts (model/use_marks.cpp) -----------------------------------------------

void countNodeUses();
void countNodeMeshUses();
void countNodeUsage(int16_t includeCurves);
void markNodesVisibleOnScreen();

// ---- Key-point use counts -----------------------------------------------------------------

void markPointsInUse();
void markCurveChainEnds(CurveRecord* chain);
void setCurveKeyPointUseCounts(CurveRecord* chain, int16_t value);

// ---- Node marks along one chain ------------------------------------------------------------

void setCurveNodeMarks(CurveRecord* chain, int16_t value);
void setCurveNodeFlagBytes(CurveRecord* chain, uint8_t value);
void setCurveEndMarks(CurveRecord* segment, int16_t value);
void incrementCurveEndMarks(CurveRecord* segment);
void decrementCurveEndMarks(CurveRecord* segment);

// ---- Curves used by meshes and active flags ---------------------------------------------------

void markCurvesUsedByMeshes();
void markWorkCurvesUsedByMeshes();
void markCurvesUsedByStageMeshes();
void markCurvesUsedByMeshesOrEmbedded();
void markSurfaceMeshesUsedByVolumes();
void updateCurveActiveFlags();
void refreshAllCurves();
