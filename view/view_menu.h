// The View menu (menu 404) of the general modules: its handler, the toggles that live on the
// menu itself (Mark Object Under Cursor, Show Object Tip) and the state refreshed each time
// it opens; and the Get Preset View submenu (138) with its seventeen preset directions.
// With it the Graphic menu, the light-source dialog and settings, and the solver
// preferences read outside the preference code. One of the headers other folders include.
// Called by the menu dispatcher, the menu states and the start-up defaults.
#pragma once

#include <cstdint>

#include "platform/types.h"

const int kCustomViewCount = 5; // custom view slots 0..4, views "1".."5" of Set and Get Custom View

// Menu 404's handler: the item at the 1-based position. Separators, submenus and items
// whose commands are not in the program do nothing.
void viewMenuCommand(int16_t position);
bool isViewMenuItemBuilt(int16_t position);

// Flip the option and set the item's check mark to the new value; neither redraws.
void toggleMarkObjectUnderCursor();
void toggleShowObjectTip();
// File > New and the start-up: the five custom views forgotten and item 12 showing the
// number display's offer (nothing in the greenhouse edition).
void resetViewMenuState();
// The View menu's state when it opens: check marks of the two hover aids, greyed items.
void refreshViewMenuState();

// Get Preset View (submenu 138): the preset at the position, the view redrawn.
void presetViewCommand(int16_t position);
bool isPresetViewItemBuilt(int16_t position);
// Sets the three view angles of the preset (nothing for 10 or outside 1..18) and rebuilds
// the rotation; zoom and pan stay.
void applyPresetView(int16_t position);

// ---- Graphic menu -------------------------------------------------------------------------
// The Graphic menu (menu 405, shown as "Render" in the bar): the picture items that draw the
// model view and record the Graphic style with their radio checks, and the option items
// (Perspective, Stereo, Depth Cued, Skip Invisible Surface, Skip Compatibility Check) with
// their check marks; the resets for a new model and the checks refreshed when the menu
// opens. Called by the menu dispatcher, the menu states and the model reset.

const int16_t kGraphicMenu = 405; // the Graphic menu's number

// Menu 405's handler: the item at the 1-based position. Separators, submenus and items
// whose pictures are not in the program do nothing.
void graphicMenuCommand(int16_t position);
// True when the item at the position runs a command of the program.
bool isGraphicMenuItemBuilt(int16_t position);

// Records the style of picture item 1-5, 7, 8 or 12 and sets the radio checks (a style
// whose view preference switch is off is not recorded).
void setGraphicStyleChecks(int16_t item);
// After the view preferences changed: a style whose switch went off becomes wireframe.
void revertUnavailableGraphicStyle();
// The Graphic menu for a new or cleared model, its checks refreshed when it opens, and
// the Perspective and Stereo options reset.
void resetGraphicMenu();
void refreshGraphicMenuChecks();
// The check marks and greyed items of a model's Graphic menu from the switches as they stand
// (the menu half of resetGraphicMenu).
void showGraphicMenuState();
void resetPerspective();
void resetStereo();
// Flips Perspective, its check mark, and redraws with the new projection.
void togglePerspective();

// ---- Light source dialog ------------------------------------------------------------------
// The light-source dialog of the display settings: its handle and the kind it was opened
// as. Read by the tool-window router, which picks the kind's handler.

const int16_t kLightSourceGeneral = 498;    // gLightSourceKind: the general light source
const int16_t kLightSourceGreenhouse = 499; // gLightSourceKind: the greenhouse light source

extern WindowHandle gLightSourceDialog; // the light-source dialog; kNoWindow while closed
extern int16_t gLightSourceKind;        // kLightSource* kind of the open dialog

// ---- Light settings -----------------------------------------------------------------------
// The three light sources of the shaded pictures and the lighting formula: the settings in
// force, the light frames derived from their directions and the response of a normal.
// Read by every face shading the program draws itself; set by the preferences and panels.

// Settings of the three lights (the record kept in the preferences and the model file).
struct LightSettings {
    double reserved[3];      // one slot per light, copied with the record, never read
    int16_t on[3];           // non-zero: the light is on
    int16_t relativeToView;  // directions kept in the view frame (set) or the model frame
    int16_t intensity[3];    // 0..10, tenths of full strength
    int16_t padding;         // keeps the directions 8-byte aligned
    double direction[3][3];  // direction of each light (x, y, z; y down the screen)
};

extern LightSettings gLightSettings;  // the lights in force
extern double gLightFrames[3][3][3];  // per light rows r0, r1, r2 (r2 the light axis)
extern int16_t gReflectionFormula;    // 0 linear, 1 (or 2) with a highlight
extern double gShininess;             // highlight exponent of the nonlinear formula (1..10)

// Orthonormal frame whose third row is (x, -y, sqrt(max(z, 0))) for a light direction.
void lightFrameFromDirection(const double direction[3], double frame[3][3]);
// gLightFrames from three consecutive directions.
void rebuildLightFrames(const double directions[3][3]);
// Response of one light frame to a unit normal.
double lightResponse(const double normal[3], const double frame[3][3]);
// Sum over the lights that are on of response x intensity x 0.1.
double sumLightIntensity(const double normal[3], LightSettings lights);
// Writes the default lights into the record and rebuilds the frames from them.
void setDefaultLights(LightSettings* record);
// Copies the flags, intensities, reserved slots and the model dimension's direction components.
void copyLightSettings(const LightSettings* source, LightSettings* target);

// ---- Solver preferences -------------------------------------------------------------------
// Solver preferences that the model database reads.

// Methods of enforcing nodal constraints.
const int16_t kConstraintStaticCondensation = 1; // "Static condensation"
const int16_t kConstraintPenalty = 2;            // "Penalty function"

extern int16_t gNodalConstraintMethod; // "Method of Enforcing Nodal Constraint" of the Solver Preferences
