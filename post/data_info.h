// The Data Info panel and the result value probe: the value of the displayed result at a
// point of the model, under the mouse (the value probe of the contour marking mode) or at a
// typed point, interpolated from the corner values of the picture's faces or from the nodal
// values of the volume elements. Opened by a double click of the probe; its controls come
// back through the tool-window router.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "platform/types.h"

const int16_t kDataInfoTemplate = 360; // dialog "Data Info"
const int16_t kModeIdDataInfo = 507;   // command code while the panel is in use

extern WindowHandle gDataInfoPanel;   // the panel; kNoWindow while closed
extern double gDataInfoPoint[3];      // model point whose value the panel shows
extern double gValueUnderCursor;      // value at the probe marker; 1e99 for none

// Registers the template, the tool-window route, the clean-up of command 507 and the press
// step of the value probe (once).
void installDataInfoPanel();

// Enters command 507, opens or raises the panel and shows the probe result.
WindowHandle openDataInfo(const int32_t point[2], double value, uint8_t onObject);
// Raises the panel and shows the probe result.
void showDataInfoAt(const int32_t point[2], double value, uint8_t onObject);
// The probe's live update: the model point of the face under the window point and
// "Value = %f", or "Off the object."; nothing unless command 507 is current.
void showDataValueAtScreenPoint(const int32_t point[2], double value, uint8_t onObject);
// A command of control `id`: 2-4 the typed coordinates, 5 "Get Data Value".
void handleDataInfoCommand(int16_t id);
// The value at `point` by the geometric kind of the analysis; the point may move onto the
// face it was found on (plane and shell models). False when no face or element holds it.
bool evalDataValueAtPoint(double point[3], double* value);
// The surface search over the render faces (corner values weighted by area coordinates);
// the point moves onto the face found.
bool findSurfaceDataValue(double point[3], double* value);
// The volume search over the elements of the volume meshes (tetrahedra of each element).
bool findVolumeDataValue(const double point[3], double* value);
// The probe marker at a window point of the main view.
void drawValueProbeMarker(const int32_t point[2]);
// The press step of the value probe: while the button is held the value under the cursor
// shows in the panel; a double click opens the panel when no tool panel is open.
void probeValueUnderCursor();
// Destroys the panel and leaves command 507.
void closeDataInfo();
