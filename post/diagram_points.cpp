// Growth of the shared display point buffer and the member diagrams' value arrays.
// Called by every producer of curve display points before it writes them.
#include "post/result_views.h"

#include "core/defaults.h"
#include "core/memory.h"

int32_t gDiagramPointCapacity = kDisplayPointCapacity; // capacity of the workspace buffers

void growDiagramPointBuffers(int32_t count)
{
    int32_t capacity = gDiagramPointCapacity;
    while (capacity < count + 100)
        capacity += 1000;
    if (gDisplayPointBuffer && gDisplayWorkValues && gDisplayWorkValues2 &&
        capacity == gDiagramPointCapacity)
        return;
    gDisplayPointBuffer = (double(*)[3])reallocArray(gDisplayPointBuffer, capacity,
                                                     3 * sizeof(double));
    gDisplayWorkValues = (double*)reallocArray(gDisplayWorkValues, capacity, sizeof(double));
    gDisplayWorkValues2 = (double*)reallocArray(gDisplayWorkValues2, capacity, sizeof(double));
    gDiagramPointCapacity = capacity;
}
