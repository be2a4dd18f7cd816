// Object numbers of the selection tools beyond the count, the pick by number and the four
// number steps of interaction/edit_mode.h: the pick of a surface primitive by number, the
// arrow, Home and End keys over the model view, the member steps of the Frame Diagram tool
// window, the number display of every kind of object in the model view and its View menu
// switch. Called by the keyboard hook, the View menu and the selection redraws.
#pragma once

#include <cstdint>

extern uint8_t gShutInvisibleNodes; // View > "Shut Invisible Node": nodes hidden on screen get no number
extern uint8_t gExtendToAdjacent;   // Frame Diagram: "Extend selection to adjacent connection"
extern uint8_t gShowNumbers;        // View > Show Number is on
extern uint8_t gNumberWithinKind;   // element numbers run within their kind, not the element table


// Selects surface primitive n (1-based; Shift keeps the others); "Invalid primitive
// number!" for a number outside the table, which then selects nothing.
void selectPrimitiveByNumber(int32_t n);

// The arrow, Home and End keys held over the model view (tested in that order): the Shape
// Function and Eigen Modes windows first, then the drawing modes' snap point, then the
// number steps of the selection modes (10, 11, 12, 14 to 18, 91). True when a key was taken.
bool handleSelectionArrowKeys();

// The member steps of the Frame Diagram tool window: the number steps, or with "Extend
// selection to adjacent connection" the curve just before (previous) or after (next) a run
// of selected members.
void stepToPreviousMember();
void stepToNextMember();

// ---- Number display ---------------------------------------------------------------------
// Each draws its numbers on the main view in the label font (nodes blue, the rest red):
// the selected objects of its kind, or the shown ones when none is selected; the running
// number routines number every element of their kind.
void showNodeNumbers();
void showCurveNumbers();
void showPrimitiveNumbers();
void showSurfaceMeshNumbers();
void showVolumeMeshNumbers();
void showAnalysisElementNumbers();
void showLineElementNumbers();
void showSurfaceElementNumbers();
void showVolumeElementNumbers();
void showAllNodeNumbers();
void showShownSurfaceMeshNumbers();
void showShownVolumeMeshNumbers();
void showElementNumbersByGeometricKind();

// Draws the numbers of the current selection tool (running element numbers while
// gNumberWithinKind is set); true in modes 10 to 18. Outside them: with `warn` the notice
// "Press one of the selection tools first!" and false, else true without drawing.
bool applyCurrentSelectionTool(bool warn);
// View > Show Number (item 12): with Ctrl held elements are numbered within their kind;
// shown numbers are hidden, else drawn and the item reads "Hide Number".
void toggleNumbersFromViewMenu();
// The number toggle of the selection modes' option menu: elements within their kind.
void toggleNumbersWithinKind();
// Switches the numbers off: the item reads "Show Number" and the view is redrawn.
void hideNodeNumbers();
// View > "Shut Invisible Node": switches the option; on, the nodes seen on the screen are
// marked visible first.
void toggleShutInvisibleNodes();
