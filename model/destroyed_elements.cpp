// The destroyed-element state read by the drawing code: the switch, the hide flag and the
// test of one element's destroyed mark.
#include "model/destroyed_elements.h"

int16_t gDestructiveOption = 0;     // off until the project set-up turns it on
uint8_t gHideDestroyedElements = 0; // derived from the destruction method at model load

bool isElementDestroyed(const ElementRecord* element)
{
    return gDestructiveOption != 0 && element != nullptr && element->destroyMark != 0;
}
