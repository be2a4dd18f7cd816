// The line-constraint tool window of curve drawing ("Line Angled To Axis", "Line Parallel
// to Base", "Line Normal to Base", "Line Tangent to Base"): its handle. Read by the
// edit-mode machine, which counts a base-curve pick as line drawing while it is open.
#pragma once

#include "platform/types.h"

extern WindowHandle gLineConstraintPanel; // the line-constraint tool window; kNoWindow while closed
