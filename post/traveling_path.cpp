// Sizing and dropping the traveling-load path. The arrays are owned here and always
// have the same length; an element freed from the model must not stay on the path.
#include "post/result_views.h"

#include "core/memory.h"

int16_t gTravelPathElementCount = 0;         // no path
ElementRecord** gTravelPathElements = nullptr;
int32_t* gTravelPathDirections = nullptr;
double* gTravelPathLengths = nullptr;
NodeRecord* gTravelPathStartNode = nullptr;
NodeRecord* gTravelPathEndNode = nullptr;
int16_t gTravelPathSavedCount = 0;
uint8_t gTravelLoadApplied = 0;

void resizeTravelingPath(int16_t n)
{
    if (n > 0) {
        gTravelPathElements = (ElementRecord**)reallocArray(gTravelPathElements, n, sizeof(ElementRecord*));
        gTravelPathDirections = (int32_t*)reallocArray(gTravelPathDirections, n, sizeof(int32_t));
        gTravelPathLengths = (double*)reallocArray(gTravelPathLengths, n, sizeof(double));
        return;
    }
    if (n != -1)
        return;
    gTravelPathElements = (ElementRecord**)freeBlockReturningNull(gTravelPathElements);
    gTravelPathDirections = (int32_t*)freeBlockReturningNull(gTravelPathDirections);
    gTravelPathLengths = (double*)freeBlockReturningNull(gTravelPathLengths);
    gTravelPathElementCount = 0;
    gTravelPathStartNode = nullptr;
    gTravelPathEndNode = nullptr;
    gTravelPathSavedCount = 0;
}

void dropTravelingPathForElement(const ElementRecord* element)
{
    for (int i = 0; i < gTravelPathElementCount; i++) {
        if (gTravelPathElements[i] == element) {
            resizeTravelingPath(-1);
            gTravelLoadApplied = 0;
            return;
        }
    }
}
