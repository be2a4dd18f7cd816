// View gestures of the model view that the click dispatch runs before any edit mode: the
// middle-button trackball rotation, and the copies of the view's picture to the clipboard
// (Post-processing > Capture Image: a dragged rectangle or the whole view). Called by
// app/click_dispatch.cpp and the menu dispatcher.
#pragma once

#include <cstdint>

extern uint8_t gRectCopyArmed; // the next press in the model view drags a rectangle to copy

// Middle button in the model view: the trackball turns the view about the middle of the
// shown objects until the buttons are up (view/trackball.h). Always true (handled).
bool rotateViewWithMiddleButton();

// Capture Image (submenus 131, 141, 1411): 1 "On Selected Part" arms the rectangle copy,
// 2 "On Whole Window" copies the whole view now; other positions do nothing.
void editCopyCommand(int16_t position);
// Copies the main view's client area to the clipboard as a bitmap.
void copyViewToClipboard();
// The armed rectangle copy: the user drags a rectangle over the view and that part of the
// picture goes to the clipboard. Disarms the copy in every case; true when copied.
bool copyViewRectToClipboard();

// Installs the Capture Image handlers; called once at start-up.
void installViewGestureCommands();
