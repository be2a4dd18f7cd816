// The state of the coordinate input panel on the main tool palette that the modes read and
// set: the field and picture ids, the values shown, the pictures and the coordinate
// reference. The panel itself (its controls, refreshes and entries) is
// app/coordinate_panels.h; the globals are defined in shell/shell_globals.cpp.
#pragma once

#include <cstdint>

#include "platform/types.h"

const int32_t kInputFieldFirst = 61;     // first number field; fields are 61, 62, 63
const int32_t kInputFieldLast = 63;      // last number field
const int32_t kInputFramePicture = 64;   // picture of the view frame
const int32_t kInputModePicture = 65;    // picture of the coordinate reference

extern int16_t gInputFieldCount;            // number of fields in use (0 to 3)
extern double* gInputPanelValues;           // the values shown in the fields; null when none
extern GdiHandle gInputPanelFramePicture;   // bitmap shown in picture 64; 0 leaves it as it is
extern GdiHandle gInputPanelModePicture;    // bitmap shown in picture 65; 0 leaves it as it is
extern uint8_t gRelativeCoordinates;        // coordinates shown and typed relative to the reference point
