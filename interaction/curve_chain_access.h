// Accessors of curve chains (a chain is reached through its first segment): the end key
// point and the last node of the chain. Called by modelling, meshing, the region builder
// and curve splitting.
#pragma once

#include "core/records.h"

// End key point of the chain's last segment; the chain must not be null.
PointRecord* curveChainEndPoint(const CurveRecord* chain);

// Last entry of the node list of the last segment that has nodes; null when no segment
// has nodes or the chain is null.
NodeRecord* lastNodeOfCurveChain(const CurveRecord* chain);
