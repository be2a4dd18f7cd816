// Storage and questions of the member diagram kind order.
#include "post/result_views.h"

int16_t gDiagramKindOrder[kDiagramKindCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}; // no kind at start

int16_t findTopDiagramKind()
{
    int16_t top = -1;
    int16_t best = -1;
    for (int16_t k = 0; k < kDiagramKindCount; k++)
        if (gDiagramKindOrder[k] > -1 && gDiagramKindOrder[k] > best) {
            best = gDiagramKindOrder[k];
            top = k;
        }
    return top;
}

bool anyDiagramKindShown()
{
    for (int k = 0; k < kDiagramKindCount; k++)
        if (gDiagramKindOrder[k] >= 0)
            return true;
    return false;
}
