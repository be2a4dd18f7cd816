// Model layers: the 30 layer records, the current layer and the layer switches. New
// curves, surface meshes and volume meshes take the current layer while layers are in
// force and the base layer otherwise. Read by the visibility tests and the layer tool.
#pragma once

#include <cstdint>

#include "core/records.h"

const int kLayerLimit = 30; // layers a model may define

extern LayerRecord* gLayers[kLayerLimit]; // slot 0 the base layer; defined layers first, spare records after
extern int16_t gLayerCount;               // defined layers, 1 to 30
extern LayerRecord* gCurrentLayer;        // the current layer; starts as the base layer
extern uint8_t gGroupsOn;                 // "Model Layer": layers are in force
extern uint8_t gHideOffGroups;            // "Hide Dimmed": dimmed layers are not drawn

// Allocates the 30 layer records (state 1) once at start-up and resets the layers.
void initLayers();

// One defined layer (the base layer), layers off, the base layer current; states kept.
void resetLayers();

// The layer a new object takes: the current layer while layers are in force, else the
// base layer.
LayerRecord* layerForNewObject();
