// Handles of the program's windows and panels that the shell's services route by: the
// drawing port's draw-area rule, the notice box, the cursors and tool tips, and the
// dispatchers compare a window with them. Each opener sets its handle and its close
// routine clears it (kNoWindow while closed). Defined in shell/shell_globals.cpp.
#pragma once

#include <cstdint>

#include "platform/types.h"

// ---- Result windows and panels (post/) ---------------------------------------------------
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
extern WindowHandle gCameraViewPanel;           // the "Camera View" panel

// ---- Educational windows (education/) ----------------------------------------------------
extern WindowHandle gSystemEquationDemoWindow; // "System Equations" window
extern WindowHandle gAdaptiveProcessWindow;    // "Adaptive Process" window
extern WindowHandle gShapeFunctionWindow;      // "Shape Function" window
extern WindowHandle gEigenModesWindow;         // "Eigen Modes" window
extern WindowHandle gElementStiffnessWindow;   // "Element Stiffness" window
extern WindowHandle gRecoveryTextWindow;       // stress recovery text window
extern WindowHandle gRecoveryWindow;           // stress recovery window
extern WindowHandle gActiveAuxWindow;          // the educational view window that is active; kNoWindow for none

// ---- Greenhouse windows and panels (greenhouse/) -----------------------------------------
extern WindowHandle gPerformanceCurveWindow; // "Performance Curve" window
extern WindowHandle gSunshinePictureWindow;  // sunshine analysis picture window
extern WindowHandle gGreenhouseInputPanel;   // the greenhouse input panel (dialog 7000)
extern WindowHandle gGreenhouseSecondPanel;  // the greenhouse second panel
extern uint8_t gGreenhouseBusy;              // 1 while the input panel regenerates the model; the model view then passes every message on

// ---- Attribute panels of the Assign menu (attributes/) ------------------------------------
extern WindowHandle gPropertyPanel;          // property set panel
extern WindowHandle gBoundaryConditionPanel; // boundary condition panel
extern WindowHandle gDynamicMotionPanel;     // dynamic motion set panel
extern WindowHandle gFieldBoundaryPanel;     // field boundary condition panel (seepage and heat)
extern WindowHandle gLoadConditionPanel;     // load condition set panel
extern WindowHandle gLocalAxisPanel;         // local axis set panel

// ---- Panels of the edit modes (interaction/) ----------------------------------------------
extern WindowHandle gObjectListViewWindow; // the Object List View panel
extern PlatRect gObjectListDrawRect;       // list drawing rectangle of the panel, client pixels
