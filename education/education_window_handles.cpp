// ============================== Educational window handles ==============================
// Owner: the educational displays; each opener sets its handle and its close routine
// clears it.
#include "education/education_window_handles.h"

WindowHandle gSystemEquationDemoWindow = kNoWindow; // closed
WindowHandle gAdaptiveProcessWindow = kNoWindow;    // closed
WindowHandle gShapeFunctionWindow = kNoWindow;      // closed
WindowHandle gEigenModesWindow = kNoWindow;         // closed
WindowHandle gElementStiffnessWindow = kNoWindow;   // closed
WindowHandle gRecoveryTextWindow = kNoWindow;       // closed
WindowHandle gRecoveryWindow = kNoWindow;           // closed
WindowHandle gActiveAuxWindow = kNoWindow;          // none active
