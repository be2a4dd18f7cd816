// The view frame of each edit mode: what the palette's coordinate panel shows while a mode
// runs (title picture, label picture, number of fields and the values behind them): the
// input point while drawing, the picked object's number while selecting, the view angles,
// the zoom factor, the plane positions and so on. Installed in the edit-mode machine's
// kSelectViewFrameForMode service, which the modes and the relative-input switch call.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The presentation in force: the title picture (it also tells which frame is shown), the
// label picture beside the fields, the number of fields shown (0 to 3) and the doubles
// behind them. Other names of the shell's panel state.
extern GdiHandle& gPanelTitlePicture;
extern GdiHandle& gPanelLabelPicture;
extern int16_t& gPanelFieldCount;
extern double*& gPanelFieldValues;

// Sets the panel for an edit mode code (or the interaction mode id of the pierce-line curve
// plot) and refreshes the input panels. A mode whose title is shown already is left as it is
// (no refresh), except the parallel planes, which are set up on every call; a mode without
// a frame only refreshes. Nothing at all while the section sketch is the current view.
void setCoordinatePanelForMode(int16_t mode);
// The edit-mode machine's form of the same (its service slot); always 1.
int selectViewFrameForMode(int16_t mode);
// The field values again after the view angles changed.
void refreshPanelValuesAndTrackball();
