// Handles of the educational windows (system equations, adaptive process, shape
// functions, eigen modes, element matrices, stress recovery), kNoWindow while closed,
// and the auxiliary window the educational and result views draw into.
#pragma once

#include "platform/types.h"

extern WindowHandle gSystemEquationDemoWindow; // "System Equations" window
extern WindowHandle gAdaptiveProcessWindow;    // "Adaptive Process" window
extern WindowHandle gShapeFunctionWindow;      // "Shape Function" window
extern WindowHandle gEigenModesWindow;         // "Eigen Modes" window
extern WindowHandle gElementStiffnessWindow;   // "Element Stiffness" window
extern WindowHandle gRecoveryTextWindow;       // stress recovery text window
extern WindowHandle gRecoveryWindow;           // stress recovery window
extern WindowHandle gActiveAuxWindow;          // the educational view window that is active; kNoWindow for none
