// ============================== Result window handles ==============================
// Owner: the commands that open the result windows; each sets its handle on opening and
// clears it on closing.
#include "post/result_window_handles.h"

WindowHandle gDynamicResponseWindow = kNoWindow;     // closed
WindowHandle gClippingPanel = kNoWindow;             // closed
WindowHandle gFrameSectionWindow = kNoWindow;        // closed
WindowHandle gSectionSketchWindow = kNoWindow;       // closed
PlatRect gSketchCanvasRect = {0, 0, 0, 0};           // no sketch open
WindowHandle gMohrCircleWindow = kNoWindow;          // closed
WindowHandle gFrameDiagramWindow = kNoWindow;        // closed
WindowHandle gYieldSurfaceWindow = kNoWindow;        // closed
WindowHandle gTimeHistoryStepViewWindow = kNoWindow; // closed
WindowHandle gStageStepViewWindow = kNoWindow;       // closed
WindowHandle gAnimationWindow = kNoWindow;           // closed
WindowHandle gAerialWindow = kNoWindow;              // closed
WindowHandle gCurvePlotWindow = kNoWindow;           // closed
