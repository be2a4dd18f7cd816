// The pictures of the palette's coordinate input panel: one frame picture per view frame
// (bitmaps 801-820, 800 blank) and the coordinate-reference pictures by palette layout
// (851-883), with the two defaults the panel falls back to. Loaded by the palette creation.
#pragma once

#include <cstdint>

#include "platform/types.h"

const int32_t kFramePictureBlank = 800;        // blank frame picture, the panel's default
const int32_t kFramePictureFirst = 801;        // drawing-plane frame picture; frames 801-820
const int32_t kFramePictureLast = 820;
const int32_t kReferencePictureFirst = 851;    // reference pictures 851-883
const int32_t kReferencePictureLast = 883;

extern GdiHandle gFramePictures[kFramePictureLast - kFramePictureFirst + 1];            // loaded frame pictures, by id - 801
extern GdiHandle gReferencePictures[kReferencePictureLast - kReferencePictureFirst + 1]; // loaded reference pictures, by id - 851
extern GdiHandle gDefaultFramePicture;      // frame picture shown while no frame is selected
extern GdiHandle gDefaultReferencePicture;  // reference picture shown while no frame is selected

// Registers and loads the frame and reference pictures once and sets the defaults for
// the palette layout in force (gExtendedToolPalette). Returns the number of pictures
// loaded.
int loadInputPanelPictures();
// The loaded picture of a bitmap id in 801-820 or 851-883; 0 otherwise.
GdiHandle inputPanelPicture(int32_t id);
