// ============================== Edit-mode machine globals ==============================
// The words of the edit-mode machine. Owner: interaction/edit_mode.cpp (changed through
// setEditMode, endEditMode and the command protocol; the palette and the view tools set
// the saved-mode words directly). Lifetime: the whole run.
#include "interaction/edit_mode.h"

EditModeCode gEditMode = kEditModeNone; // no mode at start-up
int16_t gModeBeforeCommand = 0;         // no command opened yet
int16_t gSavedEditMode = 0;             // no view tool used yet
int16_t gClipBoxVariant = 0;            // face probe unless the trackball asked for the drag
int16_t gElementPickKind = 1;           // line elements until an element mode says otherwise
int16_t gSelectionState = 0;            // nothing being selected
uint8_t gBoxSelectKind = 0;             // no box drawn
uint8_t gCursorOnContour = 0;           // not on a contour line
int16_t gOrientationDisplayKind = 0;    // no element-orientation display
