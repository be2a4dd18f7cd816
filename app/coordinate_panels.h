// The coordinate input panel on the main tool palette: three number fields (ids 61-63)
// showing the point being drawn, the cursor position or the picked object's number, and
// two pictures (64 the view frame, 65 the coordinate reference). Called by the palette
// creation, the palette commands, the view-frame selection and every routine that changes
// a point or a selection.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "shell/shell.h"

// Creates the five controls on the palette at the places of the layout (extended: the
// pre/post palette). Returns 1 when all exist.
int createCoordinatePanel(WindowHandle palette, bool extended);
// Pictures and visible fields, then the values; also the Input box.
void refreshInputPanels();
void refreshCoordinatePanel();
// The values only; also the Input box.
void refreshInputPanelValues();
void refreshCoordinateValues();
// Writes a coordinate tuple (the cursor's model position) into the fields without
// changing gInputPanelValues.
void showCoordinatesInPanel(const double* values);
// Field 61 (62) shows n, or is emptied when n is negative.
void showNumberInFirstField(int32_t n);
void showNumberInSecondField(int32_t n);
// No fields, the default pictures, then a refresh.
void resetInputPanels();
// Click on picture 64: the view frame of the current mode again.
void reselectModeFrame();
// Click on picture 65: switches between absolute and relative coordinates in the drawing
// and reshape modes and reselects the frame.
void toggleCoordinateReference();
// A field (61-63) sent a notification: its text is read as a real into element id - 61
// of gInputPanelValues; an empty or out-of-range text leaves the value. The first such
// store opens a typed entry, which remembers the values from before it. Returns 1 when a
// value was stored.
int storeCoordinateFieldEntry(int32_t id);
// Return in a field: every field in use must hold one number (nothing else) strictly
// between -1e29 and 1e29; then all of them go into gInputPanelValues and the result is
// true. Otherwise "Invalid numeric value." is shown, the values go back to what they were
// before the entry, the fields show them and the refused field gets the focus with its
// text selected; false.
bool enterCoordinateFields();

// Start-up state of the palette: every button greyed (New and Open of the pre/post palette
// usable at once) and the coordinate panel without fields, with its default pictures.
void resetToolButtonPictures();

// The coordinate Input box's services: the right click in the view, the typed point, the
// box and its values for the keyboard hook, and the mode ends that close it. Called last by
// installServices (it wraps the end routines installed before it).
void installCoordinateInputBox();
