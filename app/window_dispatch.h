// Mouse-press, paint and close dispatch by window: the view procedures and the shared
// panel procedure hand a window's press, WM_PAINT and close here, and each goes to the
// routine of the command or view that owns the window (found by its handle global).
// Called by the model view, auxiliary and aerial window procedures, the panel procedure,
// the document close and the solve commands.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "shell/windows.h"

extern int16_t gClickState; // 2 after a model-view press reached its last step, 3 after a press passed to a tool panel's window

// ---- Dispatch -----------------------------------------------------------------------------

// The press in gHoverWindow (gCursorPoint recorded by the caller) to its owner.
void dispatchViewClick();
// A press in the model view: view gestures of the right and middle buttons, Ctrl and Alt
// first, otherwise the current edit mode's step. The result is not used.
int viewClickInModelView();
// True when the press hit a movable overlay of the model view and the drag was carried out.
bool dragViewOverlay();
// WM_PAINT of the window: its owner repaints it, then the whole window is validated.
void paintWindowByHandle(WindowHandle window);
// WM_CLOSE / WM_DESTROY of the model view, auxiliary and aerial windows.
void closeViewWindow(WindowHandle window);
// Closes a modeless panel or tool window through its owner's clean-up (code 0: close
// unconditionally); an unknown window is destroyed quietly and the first panel slot cleared.
void closePanelByHandle(WindowHandle window);
// Validates the whole window (the paint stub of windows with nothing to repaint).
void validateAfterPaint(WindowHandle window);
// Does nothing (two result views call it).
void noOpWindowCall5(WindowHandle window);

// ---- Routines of the owners ---------------------------------------------------------------
// Each window owner fills the slots of its handle global; an empty slot is reached and does
// nothing.

typedef void (*WindowRoutine)(WindowHandle window);

// Routes of one window kept in a handle global. Press routines of kPressDirect windows run
// when the press is in the window; those of kPressInToolPanel windows only when the window
// is the pressed panel in a tool-panel slot.
const int kPressDirect = 0;
const int kPressInToolPanel = 1;

// Sets the press, paint and close routines of the window kept in `handleGlobal` (any may be
// null; the window's entry is made when it has none). `afterPress` runs after a press in the
// model view while the window is the first tool panel. Returns 1, or 0 when the table is
// full or the global is null.
int setWindowRoutines(const WindowHandle* handleGlobal, int pressKind, WindowRoutine press,
                      WindowRoutine paint, WindowRoutine close);
int setWindowAfterPressRoutine(const WindowHandle* handleGlobal, WindowRoutine afterPress);


// ---- View gestures of the model view ------------------------------------------------------
// The gestures belong to the view, frame-result and modelling subsystems; each has a slot,
// empty until its owner installs it. A gesture returns true when it handled the press
// (the result is used where the slot says so).

typedef bool (*ViewGesture)();

enum ViewGestureSlot {
    kPickFrameMemberWithRightButton, // right button: picks a frame member (true: handled)
    kPanViewWithRightButton,         // right button: the view follows the mouse
    kRotateViewWithMiddleButton,     // middle button: trackball rotation
    kIsMemberDiagramShown,           // true while member diagrams are shown
    kPickDiagramValueCtrl,           // Ctrl on a diagram
    kPickDiagramLabelCtrlShift,      // Ctrl and Shift on a diagram
    kDragGridPlaneWithCtrl,          // Ctrl without a diagram
    kPickDiagramValueAlt,            // Alt on a diagram
    kMarkFrontFacesInBox,            // presses while the face marking of volume meshing is on
    kIsFaceMarkModeOn,               // true while that face marking is on
    kPressEquationsStep,             // the System Equations window is open
    kPressShapeFunctionView,         // the Shape Function window is open
    kPickFrameMemberBeforeStep,      // frame member pick before the mode step (true: handled)
    kPickFrameMemberAfterStep,       // frame member pick after the mode step
    kPressTravelingLoadDiagram,      // a press while the traveling load diagram panel is open (true: handled)
    kViewGestureSlotCount
};

// Installs the gesture (null empties the slot); 1, or 0 for a slot out of range.
int installViewGesture(int slot, ViewGesture gesture);

// ---- Movable overlays of the model view ---------------------------------------------------
// The contour scale legend, the result title block, the edition picture and the logo, tested
// in that order. `hit` tells whether the client point lies on the shown overlay; `moveBy`
// moves it by the total offset from the press.

struct ViewOverlay {
    bool (*hit)(int32_t x, int32_t y);      // the point (model view client pixels) lies on the shown overlay
    void (*moveBy)(int32_t dx, int32_t dy); // moves the overlay's corner by the offset from the press
};

enum ViewOverlaySlot {
    kOverlayContourScale, kOverlayResultTitle, kOverlayEditionPicture, kOverlayLogo,
    kViewOverlaySlotCount
};

// Installs the overlay's routines (null routines empty the slot); 1, or 0 out of range.
int installViewOverlay(int slot, const ViewOverlay* overlay);
