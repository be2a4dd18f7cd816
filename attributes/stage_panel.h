// The stage window ("Sequential Stage"): its handle. Read by the command protocol, which
// offers the window its close whenever another command begins.
#pragma once

#include "platform/types.h"

extern WindowHandle gStagePanel; // the stage window; kNoWindow while closed
