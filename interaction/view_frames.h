// The view frame of each edit mode: what the palette's coordinate panel shows while a mode
// runs (title picture, label picture, number of fields and the values behind them): the
// input point while drawing, the picked object's number while selecting, the view angles,
// the zoom factor, the plane positions and so on. Called by the edit-mode machine after each
// set-up and mouse step, by mode set-ups with their own code and by the relative-input switch.
#pragma once

#include <cstdint>

// The two numbers of the element selection modes shown in the palette's two fields: [0] the
// number of the only selected element within its kind (0 for none or several), [1] its
// table number (-1 for none).
extern double gPickedElementNumbers[2];

// Sets the panel for an edit mode code (or the interaction mode id of the pierce-line curve
// plot) and refreshes the input panels. A mode whose title is shown already is left as it is
// (no refresh), except the parallel planes, which are set up on every call; a mode without
// a frame only refreshes. Nothing at all while the section sketch is the current view.
void setCoordinatePanelForMode(int16_t mode);
// The edit-mode machine's form of the same (its service slot); always 1.
int selectViewFrameForMode(int16_t mode);
// The field values again after the view angles changed.
void refreshPanelValuesAndTrackball();
