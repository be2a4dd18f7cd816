// Whether the freeform section sketch is the view being edited. Other subsystems ask it
// to leave the model's palette, frames and redraw steps alone while the sketch is on.
#pragma once

// True while the sketch canvas is open and is the main view window.
bool isSectionSketchActive();
