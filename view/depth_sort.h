// Depth order of a render face list for painting in list order (farthest first). Called by
// the picture drivers and the result views before the painters.
#pragma once

#include <cstdint>

#include "view/view_redraw.h"

// Shell sort of the pointer array by compareFacesForPainting.
void sortFacesByDepth(RenderFace** faces, int count);
// True when p may stay before q in painting order.
bool compareFacesForPainting(const RenderFace* p, const RenderFace* q);

// Older orderings kept with the same contract: the normal test refined by the closest
// pair of unshared corners only; plain corner depth sums (true when q's sum is not below
// p's) with their Shell sort of 16-bit count; and the normal test for faces that share a
// corner (true for faces sharing none) with an exchange sort.
bool compareFacesForPaintingPlain(const RenderFace* p, const RenderFace* q);
bool compareFaceDepthSums(const RenderFace* p, const RenderFace* q);
void sortFacesByDepthSum(RenderFace** faces, int16_t count);
bool compareFacesSharingCorners(const RenderFace* p, const RenderFace* q);
void sortFacesByExchange(RenderFace** faces, int count);
