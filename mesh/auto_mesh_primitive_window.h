// The handle of the Auto Mesh(Primitive) tool window, read by the second snap marker of
// the model view, which is shown only while this window is open.
#pragma once

#include "platform/types.h"

extern WindowHandle gAutoMeshPrimitiveWindow; // the Auto Mesh(Primitive) tool window; kNoWindow while closed
