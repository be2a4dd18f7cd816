// The element list of a save or an analysis: every element of the model gathered into
// gElementTable in the order the element section and the solvers number them. Called by
// the save sequence of the model file.
#pragma once

#include <cstdint>

extern int32_t gAnalysisElementTotal; // elements gathered by the last collectAllModelElements

// Rebuilds gElementTable with every element of the model: the elements of each volume
// mesh in table and list order, then those of each surface mesh, then the line elements of
// each curve chain; elements the table held that no mesh or curve owns follow in their
// order. Each element is listed once. The table it replaced is kept for
// restoreCollectedElements.
void collectAllModelElements();
// Puts back the element table and count that collectAllModelElements replaced (nothing
// when none was replaced).
void restoreCollectedElements();
