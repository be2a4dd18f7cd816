// The layer records and their reset. The records are made once and never freed; a
// model reset keeps their states and makes the base layer current again.
#include "view/view_state.h"

#include "core/memory.h"

LayerRecord* gLayers[kLayerLimit] = {}; // made by initLayers
int16_t gLayerCount = 1;                // the base layer only
LayerRecord* gCurrentLayer = nullptr;   // the base layer once made
uint8_t gGroupsOn = 0;                  // layers off
uint8_t gHideOffGroups = 0;             // dimmed layers drawn dimmed

void initLayers()
{
    for (int i = 0; i < kLayerLimit; i++) {
        if (!gLayers[i])
            gLayers[i] = (LayerRecord*)allocZeroedArray(1, sizeof(LayerRecord));
        gLayers[i]->index = (int16_t)i;
        gLayers[i]->state = 1;
    }
    resetLayers();
}

void resetLayers()
{
    gLayerCount = 1;
    gGroupsOn = 0;
    gCurrentLayer = gLayers[0];
}

LayerRecord* layerForNewObject()
{
    if (gGroupsOn && gCurrentLayer)
        return gCurrentLayer;
    return gLayers[0];
}
