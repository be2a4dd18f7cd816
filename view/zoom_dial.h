// The zoom dial strip of the tool palette: its picture for a slider position and the drag
// of its ruler. The factor scale of the slider positions is in view_state.h.
#pragma once

#include <cstdint>

#include "platform/types.h"

const int32_t kZoomDialBackgroundBitmap = 212; // the dial's face (84 x 28)
const int32_t kZoomDialRulerBitmap = 214;      // the ruler (613 x 23), white transparent

extern PlatRect gZoomDialRect; // the dial strip's client rectangle

// Paints the dial for a slider position (nothing while its button is greyed).
void drawZoomIndicator(int16_t position);
// The dial for the current zoom factor.
void updateZoomIndicator();
// Sets the zoom factor while the ruler is dragged sideways (left zooms in); the pan offsets
// are kept and the full picture follows the release.
void dragZoomDial();
// Moves each side of src two pixels inwards, in place, and copies it to dst.
void insetRectBy2(PlatRect* dst, PlatRect* src);
// Kept for callers that expect them; they do nothing.
void deleteZoomDialBitmaps();
void unusedZoomStub(double ratio);
