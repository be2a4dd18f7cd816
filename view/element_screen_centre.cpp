// The window centre of an element: the mean of its projected nodes. Called by the element
// labels and the element picks of the view.
#include "view/element_screen_centre.h"

#include "core/records.h"
#include "view/projection.h"

void elementScreenCentre(const ElementRecord* element, int32_t out[2])
{
    double sx = 0.0, sy = 0.0;
    for (int k = 0; k < element->nodeCount; k++) {
        double window[3] = {0.0, 0.0, 0.0};
        projectPointToWindowXYZ(element->nodes[k]->pos, window, 2);
        sx += window[0];
        sy += window[1];
    }
    int n = element->nodeCount > 0 ? element->nodeCount : 1;
    out[0] = (int32_t)(sx / n);
    out[1] = (int32_t)(sy / n);
}
