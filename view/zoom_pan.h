// Zooming and panning the main view: zoom steps, the mouse wheel, the zoom window mode (edit
// mode 39), the zoom dial's factor scale, fit to the model, move to centre and the
// right-button pan. They change only the zoom factor (with its scales) and the pan offset,
// then redraw. Called by the tool palette, the view's mouse handling and the frame's wheel.
#pragma once

#include <cstdint>

const int16_t kEditModeZoomWindow = 39; // the zoom window mode
const int kZoomFactorCount = 37;        // marks of the zoom dial's ruler
extern const double kZoomFactorTable[kZoomFactorCount];

extern uint8_t gZoomInProgress;   // 1 while a wheel step or a dial drag runs
extern uint8_t gZoomPaletteBuilt; // the palette set-up ran during the current continuous zoom
extern uint8_t gZoomDialBusy;     // re-entrancy guard of the dial drag

// The dial's slider position of a zoom factor and the factor of a position.
int16_t zoomFactorToSliderPos(double factor);
double sliderPosToZoomFactor(int16_t position);

// One zoom step out (by 1/sqrt 2) or in (by sqrt 2).
void zoomOutByStep();
void zoomInByStep();
// One wheel step by the sign of delta: x 1.1 or / 1.1, the pan offset kept.
void zoomByMouseWheel(int16_t delta);
// Fit to window and move to centre (palette buttons 36 and 37).
void zoomToExtents();
void centreModelInView();
// Palette button 39: with Alt toggles the zoom window mode, else the dial drag.
void beginZoomWindowMode();
// The set-up, mouse step and end of the zoom window mode.
void setUpZoomWindowMode();
void applyZoomWindow();
void endZoomWindowMode();
// The zoom and pan for a zoom rectangle (result 1 zoom in, -1 out) of gRubberBandRect.
void zoomToRubberBand(int result);

// The redraw after a zoom, pan or rotation step.
void refreshViewAfterZoom(int16_t road, int16_t keepCentre);

// Smallest and largest window x and y of the projected model (nodes, key points and the grid
// box while grid planes are shown).
void projectedModelExtents(double min[2], double max[2]);
// Zooms so that the projected model fills 0.9 of the drawing area and centres it.
double fitViewToModel();
// The right-button pan of the main view; a press released without moving is a right click.
void dragPanRightButton();
// After the Perspective option changed: new matrices and a full redraw.
void applyPerspectiveSwitch();
