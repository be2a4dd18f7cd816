// Whether a surface mesh that bounds a volume has its element normals pointing out of the
// volume. Called once per mesh part by the face list build and by the clipping section
// diagram.
#pragma once

#include <cstdint>

#include "core/records.h"

extern uint8_t gNoMatchingVolumeOptOut;   // the user asked not to see "No matching volume" again
extern uint8_t gSurfaceInsideNoticeShown; // "Surface inside could not be determined." shown this run

// >= 0 when the part's faces point out of its owning volume, negative when they must be
// turned; 1 when the part bounds no volume or the volume has no elements.
double isPartFaceOrientedOutward(SurfaceMeshRecord* part);
// The part element the test uses: the first, or with a deformed shape shown an element of
// the innermost layer away from the part's boundary loops. Null for a part without elements.
ElementRecord* pickOrientationElement(SurfaceMeshRecord* part);
