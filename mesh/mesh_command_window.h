// The tool window of the mesh command that is running, read by the palette rules and
// the tool-window router to tell a mesh command's window from the other panels.
#pragma once

#include "platform/types.h"

extern WindowHandle gMeshCommandWindow; // tool window of the current mesh command; kNoWindow when none
