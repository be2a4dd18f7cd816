// Consistent orientation of render faces: degenerate triangles of a face list marked and
// their neighbours turned to run shared edges in opposite directions. Called by the
// result-surface displays.
#pragma once

#include "view/view_redraw.h"

// Faces start..end-1 of gResultFaceList: states set (-1 degenerate, 1 oriented) and
// corner orders turned so that neighbours run their shared edges oppositely.
void orientRenderFacesConsistently(int start, int end);
int walkFaceOrientation(int from, int end, RenderFace* face);
void reverseFaceCorners(RenderFace* face);
