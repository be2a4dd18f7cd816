// The coordinate Input box: a small modeless window ("Input") that a right click in the
// model view opens beside the cursor while a drawing or reshape mode runs. Its fields show
// the input point (or, with relative input, the offset from the previous point) and take
// typed coordinates for the next point; a click on its label picture switches between
// absolute and relative input. Every mode end closes it. Called by the right-button pan,
// the keyboard hook, the panel refresh and the end routines of the modes.
#pragma once

#include <cstdint>

#include "platform/types.h"

const int16_t kCoordinateInputBoxTemplate = 997; // dialog template of the box
const int32_t kCoordinateInputLabelItem = 2;     // label picture; a click toggles relative input
const int32_t kCoordinateInputFirstField = 3;    // items 3, 4 and 5: the coordinates

extern WindowHandle gCoordinateInputBox;          // the box; kNoWindow while closed
extern WindowHandle gCoordinateInputFields[3];    // items 3-5; only the first gModelDimension bound
extern double* gCoordinateInputTarget;            // gInputDelta with relative input, else gInputPoint
extern uint8_t gRelativeInputAtOpen;              // gRelativeInput when the box was last opened
extern GdiHandle gRelativeLabelPicture;           // delta X, delta Y, delta Z strip (bitmap 861)
extern GdiHandle gAbsoluteLabelPicture;           // X, Y, Z strip (bitmap 851)
// Typed coordinates are the displacement from the previous point (the palette's relative
// coordinate switch: the same byte).
extern uint8_t& gRelativeInput;

// Opens the box (or keeps the open one), binds its fields and the target and shows them.
void openCoordinateInputBox();
// Creates the box from the template, titled, owned by the main view, its top-left corner
// at the cursor point, without activating it. Nothing when a box is open already; returns
// the box (kNoWindow when it could not be made).
WindowHandle createCoordinateInputBox(int16_t dialogId, const char* title);
// Closes the box (open or not) and gives back the relative setting of its last opening.
void closeCoordinateInputBox();
// The box's controls: Return applies the typed point, a field stores its number into the
// target, the label picture switches relative input.
void handleCoordinateInputCommand(int16_t item);
// The label picture and the field values; nothing while the box is closed.
void refreshCoordinateInputBox();
void fillCoordinateInputFields();
// Uses the typed coordinates: the preview of the offset in the reshape modes, else the next
// picked point of the drawing mode.
void applyTypedCoordinate();
// A right click in the model view (pressed and released in place): the Input box in the
// drawing and reshape modes, the box tools and the construction plane.
void handleRightClickByMode();
// The plotter output's hook; it has no effect.
void emptyPlotterHook();
