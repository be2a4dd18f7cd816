// Arc-length parameters of the division nodes of a curve chain and its end size
// factors, refreshed after a chain's nodes were shared out by a split.
#pragma once

#include "core/records.h"

// Each division node's parameter (its stored value) becomes its running distance along
// the chain's nodes over their whole length; the chain's start and end size factors
// become its first and last element lengths over the larger of the two (each at most 1).
void updateChainNodeParameters(CurveRecord* chain);
