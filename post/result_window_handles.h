// Handles of the result windows and panels: each command that opens one keeps its handle
// here, kNoWindow while it is closed. The shell's dispatchers and the drawing port's
// draw-area rule compare window handles with them.
#pragma once

#include "platform/types.h"

extern WindowHandle gDynamicResponseWindow;     // "Dynamic Response" window
extern WindowHandle gClippingPanel;             // "Clipping Plane Section Diagram" window
extern WindowHandle gFrameSectionWindow;        // "Frame Section" window
extern WindowHandle gSectionSketchWindow;       // canvas of the freeform section sketch
extern PlatRect gSketchCanvasRect;              // canvas rectangle recorded when the sketch mode opened it
extern WindowHandle gMohrCircleWindow;          // "Mohr Circle Diagram" window
extern WindowHandle gFrameDiagramWindow;        // "Frame Diagram" window
extern WindowHandle gYieldSurfaceWindow;        // "Yield Surface Representation" window
extern WindowHandle gTimeHistoryStepViewWindow; // multi-step view of a time history
extern WindowHandle gStageStepViewWindow;       // multi-step view of stages and steps
extern WindowHandle gAnimationWindow;           // animation player window
extern WindowHandle gAerialWindow;              // aerial view window
extern WindowHandle gCurvePlotWindow;           // curve plot along a line
