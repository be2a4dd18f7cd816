// The light-source dialog of the display settings: its handle and the kind it was opened
// as. Read by the tool-window router, which picks the kind's handler.
#pragma once

#include <cstdint>

#include "platform/types.h"

const int16_t kLightSourceGeneral = 498;    // gLightSourceKind: the general light source
const int16_t kLightSourceGreenhouse = 499; // gLightSourceKind: the greenhouse light source

extern WindowHandle gLightSourceDialog; // the light-source dialog; kNoWindow while closed
extern int16_t gLightSourceKind;        // kLightSource* kind of the open dialog
