// The Grid Setting dialog (template 501, View > "Grid Setting..."): scale, pitch, thick
// lines, coordinate axes, subdivision, origin and range and plane transparency. Its command
// handler also serves the Preferences sheet's Grid page. Called by the View menu and the
// Preferences sheet.
#pragma once

#include <cstdint>

#include "geometry/grid_scale.h"
#include "platform/types.h"

const int32_t kGridSettingDialog = 501; // template of the Grid Setting dialog

extern GridPreference gGridSettingBackup; // live settings captured when the dialog opens
extern double gGridDialogRange[9];        // X min, origin, max, Y min, origin, max, Z min, origin, max (controls 31-39)

// View > "Grid Setting...": runs dialog 501 modally over the frame window.
void openGridSettingDialog();
// The dialog's handler: id -1 initialisation, -2 after the end, else a control id. Returns
// 1 (close: accepted), -1 (close: cancelled) or 0 (stay open).
int applyGridSettings(WindowHandle dialog, int32_t id);
// Writes the live settings into the controls (origin and range only while the dialog runs).
void fillGridSettingDialog(WindowHandle dialog);
// Clamps the dialog's range values to their origins, with one notice when any changed.
void clampGridRangeToOrigin();
// Copies the dialog's values into gGridRange and the origin into the working origin.
void storeGridRangeFields();
// Copies gGridRange into the dialog's values.
void loadGridRangeFields();
