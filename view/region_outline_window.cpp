// The region outline in window coordinates: every outline point replaced by its window x,
// y and depth, so that the inside tests of the outline can be made on pixels. Called by the
// region picking of the region-boundary selection.
#include "model/regions.h"
#include "view/projection.h"

void projectOutlineToWindow()
{
    for (int32_t i = 0; i < gOutlinePointCount; i++) {
        double window[3] = {0.0, 0.0, 0.0};
        projectPointToWindowXYZ(gOutlinePoints[i], window, 3);
        gOutlinePoints[i][0] = window[0];
        gOutlinePoints[i][1] = window[1];
        gOutlinePoints[i][2] = window[2];
    }
}
