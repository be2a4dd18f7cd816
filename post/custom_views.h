// The five custom views of a model (the view angles, zoom, pan and drawing grid stored by
// View > Set Custom View and recalled by Get Custom View) and the transition that animates
// the main view from custom view 1 to custom view 2 in a chosen number of frames. Called
// by the View menu's submenus, the keyboard hook (Escape plays the transition) and the
// document reset.
#pragma once

#include <cstdint>

#include "platform/types.h"

const int kCustomViewCount = 5;              // slots 0..4, views "1".."5" for the user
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
