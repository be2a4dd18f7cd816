// ============================== Interaction globals ==============================
// The words of the interaction folder that are nothing but storage: the edit-mode machine,
// the surface selection aid and the typed object number. Owner: each section names the code
// that changes its words. Lifetime: the whole run.
#include "interaction/edit_mode.h"
#include "interaction/surface_selection_aid_state.h"

// ---- Edit mode globals -----------------------------------------------------------------
// The words of the edit-mode machine. Owner: interaction/edit_mode.cpp (changed through
// setEditMode, endEditMode and the command protocol; the palette and the view tools set
// the saved-mode words directly). Lifetime: the whole run.
EditModeCode gEditMode = kEditModeNone;      // no mode at start-up
int16_t gModeBeforeCommand = kEditModeNone;  // no command opened yet
int16_t gSavedEditMode = kEditModeNone;      // no view tool used yet
int16_t gClipBoxVariant = 0;            // face probe unless the trackball asked for the drag
int16_t gElementPickKind = 1;           // line elements until an element mode says otherwise
int16_t gSelectionState = 0;            // nothing being selected
uint8_t gBoxSelectKind = 0;             // no box drawn
uint8_t gCursorOnContour = 0;           // not on a contour line
int16_t gOrientationDisplayKind = 0;    // no element-orientation display

// ---- Surface selection aid state -------------------------------------------------------
// Storage of the surface selection aid switch.
uint8_t gSurfaceSelectionAidOn = 0; // off at start-up

// ---- Typed object number ---------------------------------------------------------------
// The selected object's number shown in the palette field. Written by the selection
// routines of the edit modes; read by the coordinate panel.
double gTypedObjectNumber = 0; // no object selected at start-up

// ---- Stick To switches -----------------------------------------------------------------
// The four snapping switches of the Edit menu. Owner: interaction/edit_menu.cpp (its
// toggles); read by the point snapping and the drawing modes. Lifetime: the whole run.
uint8_t gStickToGrid = 1;         // on from start-up
uint8_t gStickToCurveEnd = 1;     // on from start-up
uint8_t gStickToNode = 1;         // on from start-up
uint8_t gStickToControlPoint = 1; // on from start-up

// ---- Palette command words -------------------------------------------------------------
// Owner: the palette's commands (app/palette_commands.cpp) and the keyboard hook; read by
// the element selection, the field entry and the popup-command handler. Lifetime: the
// whole run.
uint8_t gContourMenuRequested = 0; // no contour popup requested
int16_t gEnteredFieldIndex = 0;    // first field until one is entered with Return

// ---- Picked element numbers ------------------------------------------------------------
// Owner: the element selection modes; shown by the coordinate panel's element frame.
double gPickedElementNumbers[2] = {0.0, -1.0}; // none selected
