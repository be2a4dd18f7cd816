// Modeless panels: opening one from its dialog template at a placement, the placement
// rules and their reserved records, the panel-slot globals, the plain dialog, and the
// routines that bring the open tool windows up to date. The shared panel procedure is
// app/panel_procedure.h, reached through the panel slot of core/services.h.
// Called by every command that shows a tool window, result window or info panel.
//
// Design notes: a placement record is passed by address. The reserved records below
// select a rule by their identity (only the y of gPanelRowPoint is read); any other
// record is a literal screen position for the panel's top-left corner. Every rule ends
// with a move (no activation) and a refresh, so placing a panel also shows it.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "shell/dialog_items.h"
#include "shell/window_ops.h"

extern WindowHandle gCurrentToolPanel; // the modeless panel in the first panel slot; kNoWindow when empty
extern WindowHandle gSecondToolPanel;  // the modeless panel in the second panel slot; kNoWindow when empty

// A placement record: a screen point, each coordinate read as a 16-bit value.
struct PanelPlacement {
    int16_t x; // screen x of the panel's left edge
    int16_t y; // screen y of the panel's top edge
};

// Reserved placement records (their identity selects the rule).
extern PanelPlacement gPlacePreferred;     // by gPanelPositionPreference
extern PanelPlacement gPlaceCentred;       // centred over the owner
extern PanelPlacement gPlaceViewTopRight;  // top right of the main view
extern PanelPlacement gPlaceFrameTopRight; // top right of the frame window
extern PanelPlacement gPlaceBesideView;    // right of the main view, present height
extern PanelPlacement gPlaceBottomRight;   // bottom right of the owner
extern PanelPlacement gPlaceBottomLeft;    // bottom left of the frame
extern PanelPlacement gPlaceScreenTopLeft; // screen point (1, 0)
extern PanelPlacement gPanelRowPoint;      // row rule with this record's y; commands set the y

// "Position of Modeless Dialog" of the Screen Preferences: values of gPanelPositionPreference.
const int16_t kPanelsOutsideMainWindow = 0;   // "Outside of the main window": the row rule
const int16_t kPanelsAtViewTopRight = 1;      // "Right top of the main window" (default)
extern int16_t gPanelPositionPreference;      // kPanels* choice, stored with the preferences

// Creates the panel from the template as a modeless dialog owned by the main view with
// panelDialogProc, sets its title under the quiet flag, places it by the record (null:
// where the layer put it) and shows it. Returns the panel, kNoWindow when it could not be made.
WindowHandle openPanelDialog(int16_t templateId, const char* title,
                             const PanelPlacement* placement);
// A modeless dialog owned by the main view whose procedure handles nothing.
WindowHandle createPlainDialog(int16_t templateId);
// Applies the placement record's rule (or its literal point) to a panel made elsewhere,
// then shows and repaints it (null record: shown where it is).
void placePanelByRecord(WindowHandle panel, const PanelPlacement* placement);
// The screen point the record places the panel's top-left corner at, without moving it;
// false for a null record.
bool getPlacementPoint(WindowHandle panel, const PanelPlacement* placement, PlatPoint* point);

// The placement rules; each moves the panel without activating it and refreshes it.
void placePanelAtRow(WindowHandle panel, int16_t rowY);
void placePanelCentred(WindowHandle panel);
void placePanelAtScreenTopLeft(WindowHandle panel);
void placePanelAtViewTopRight(WindowHandle panel);
void placePanelAtFrameTopRight(WindowHandle panel);
void placePanelBesideView(WindowHandle panel);
void placePanelAtBottomRight(WindowHandle panel);
void placePanelAtBottomLeft(WindowHandle panel);

// The procedure of createPlainDialog: every message goes to the default dialog handling.
intptr_t plainDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                         intptr_t lParam);

// ---- Bringing tool windows up to date ----------------------------------------------------
void refreshToolPalette();
void refreshSecondToolPanel();
void refreshCurvePlotWindow();
void refreshSectionDiagramWindow();
void refreshFrameSectionWindow();
void refreshDynamicResponseWindow();
void refreshAerialWindow();
