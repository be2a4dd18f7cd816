// Project set-up state read by the model database: the geotechnical project option and
// mode, the degrees of freedom a node carries for the analysis family, and the analysis
// type brought in line with the model after meshing.
#pragma once

#include <cstdint>

#include "core/records.h"

const int16_t kAnalysisFamilyFluid = 4;   // fluid family of gAnalysisFamily
const int16_t kGeotechModeConsolidation = 2; // gGeotechMode of a consolidation project

extern int16_t gGeotechOption; // non-zero when the geotechnical project option is on
extern int16_t gGeotechMode;   // 0 normal, 1 drained/undrained, 2 consolidation, 3 slope stability

// Displacement-like degrees of freedom of a node: the analysis dimension in the fluid
// family, else the node's own count less one when its pore-pressure mark is set; never
// below 0.
int nodeDofCount(const NodeRecord* node);

// After meshing: a plane analysis type becomes the matching volume type once the model
// holds volume elements (plane structures 3-D solid, plane heat volume heat, plane
// seepage volume seepage), with the geometric kind and dimension that go with it.
void refreshAnalysisTypeAfterMeshing();
