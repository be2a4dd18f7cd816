// The result views that other folders ask about: the custom views, the order of the
// member-diagram kinds, the display point buffers, the section sketch, the slope stability
// window, the contour cursor and the travelling path. The public header of post/ for the
// menus, the keyboard, the clicks and the service slots.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "platform/types.h"
#include "view/view_menu.h" // kCustomViewCount

// ---- custom views ------------------------------------------------------------------------
// The five custom views of a model (the view angles, zoom, pan and drawing grid stored by
// View > Set Custom View and recalled by Get Custom View) and the transition that animates
// the main view from custom view 1 to custom view 2 in a chosen number of frames. Called
// by the View menu's submenus, the keyboard hook (Escape plays the transition) and the
// document reset.

const int32_t kTransitionFramesDialog = 579; // "View Transition Frames"

extern uint8_t gCustomViewSet[kCustomViewCount];              // 1 when the slot holds a stored view
extern int16_t gCustomViewGridPitch[kCustomViewCount];        // grid pitch when stored
extern double gCustomViewGridScale[kCustomViewCount];         // grid scale when stored
extern double gCustomViewZoom[kCustomViewCount];              // zoom factor when stored
extern double gCustomViewAngles[kCustomViewCount][3];         // view angles, degrees
extern double gCustomViewPan[kCustomViewCount][2];            // pan offset, pixels
extern double gCustomViewGridBox[kCustomViewCount][3][3];     // grid minimum, maximum and origin rows
extern uint8_t gCustomViewSetMode;                            // 1: Set Custom View stores; 0: it deletes
extern int16_t gTransitionFrameCount;                         // frames of the transition, 5..9999 (25)

// Copies the current view and grid into slot 0..4 (only the model dimension's angles and
// grid rows and columns), and back.
void storeCustomView(int slot);
void applyCustomView(int slot);

// Set Custom View, position 1..5: stores the view with a check mark on its item, or (in the
// delete mode) clears its flag and check mark. Nothing is redrawn.
void setCustomViewCommand(int16_t position);
// Get Custom View, position 1..9: "Initial", "Last Saved" (not in the program: nothing),
// views 1..5, the transition, the frame count dialog; then the view is refreshed.
void getCustomViewCommand(int16_t position);

// The transition from custom view 1 to view 2: angles (the short way round), zoom and pan
// interpolated over gTransitionFrameCount quick redraws, then view 2 applied exactly. With
// a view unset, the notice that says which, and nothing changes.
void playViewTransition();

// Dialog 579: the frame count, accepted from 5 to 9999 at O.K. (a notice otherwise, the
// dialog staying open); Cancel keeps the count in force.
void openTransitionFramesDialog();

// A new model: the five flags cleared (the stored values stay until overwritten).
void clearCustomViewFlags();

// ---- diagram kind order ------------------------------------------------------------------
// The order in which the member diagram kinds were switched on, and the questions other
// subsystems ask of it: which kind is on top, and whether any kind is shown. Set by the
// Diagram menu; read by the picture drivers and the diagram display.

const int kDiagramKindCount = 20; // kinds 0..19 of every Diagram menu

extern int16_t gDiagramKindOrder[kDiagramKindCount]; // -1 hidden, else the order the kind was switched on

// The first kind whose order is the largest among the shown kinds; -1 when none is shown.
int16_t findTopDiagramKind();
// True when some kind is shown.
bool anyDiagramKindShown();

// ---- diagram points ----------------------------------------------------------------------
// Growth of the point buffers shared by the member diagrams and the curve display
// points: the display point buffer and its two companion value arrays of the workspace
// (core/defaults.h) grow together. Called by every producer of display points.

extern int32_t gDiagramPointCapacity; // points the three buffers hold (2000 as the workspace makes them)

// Makes room for count + 100 points, raising the capacity in steps of 1000; the
// contents are kept. Buffers not yet made are made here.
void growDiagramPointBuffers(int32_t count);

// ---- section sketch state ----------------------------------------------------------------
// Whether the freeform section sketch is the view being edited. Other subsystems ask it
// to leave the model's palette, frames and redraw steps alone while the sketch is on.

// True while the sketch canvas is open and is the main view window.
bool isSectionSketchActive();

// ---- slope stability window --------------------------------------------------------------
// The "Safety Factor" window of slope stability: its handle. Read by the edit-mode machine
// (reshape presses pick slip circles while it is open; geometry modes start without the
// results question).

extern WindowHandle gSlopeStabilityWindow; // the "Safety Factor" window; kNoWindow while closed

// ---- contour cursor state ----------------------------------------------------------------
// The contour line under the cursor in the model view, found by the hover tracking of
// contour pictures. Read by the contour marking of mode 21.

extern int16_t gContourUnderCursor; // index of the contour line under the cursor; negative when none

// ---- traveling path ----------------------------------------------------------------------
// The traveling-load path: the line elements a load train moves along, with their
// directions and chord lengths, and the operations that size, release and drop it.
// Read by the solver and the result views; dropped when one of its elements is freed.

extern int16_t gTravelPathElementCount;     // path elements in use; 0 = no path
extern ElementRecord** gTravelPathElements; // line elements in path order
extern int32_t* gTravelPathDirections;      // +1 element runs along the path, -1 against it
extern double* gTravelPathLengths;          // chord length of each path element
extern NodeRecord* gTravelPathStartNode;    // first node of the path, null when none
extern NodeRecord* gTravelPathEndNode;      // last node of the path
extern int16_t gTravelPathSavedCount;       // path count kept by Unassign for undo
extern uint8_t gTravelLoadApplied;          // "Apply traveling load" is on

// n > 0 resizes the three arrays to n entries (keeping entries); n = -1 frees them and
// resets the path (count 0, arrays and end nodes null, saved count 0).
void resizeTravelingPath(int16_t n);

// Drops the whole path (and switches the traveling load off) when it holds `element`.
void dropTravelingPathForElement(const ElementRecord* element);
