// The enabled, checked and text state of the menu items, recomputed at fixed moments: when
// a popup opens (refreshMenusOnPopup), after every dispatched command (updateEditMenuState),
// when a document is opened, created or closed (enableModelMenus and the menu installs),
// when a solution pauses, and after the mode-menu commands (the radio checks). Items are
// addressed by menu number and 1-based position. On top of those rules every item whose
// command is not in the program is greyed (greyUnbuiltMenuItems, from the dispatcher's
// record of built commands). Called by the frame window, the menu dispatcher, the
// documents, the model reset and the subsystems that own the menus.
#pragma once

#include <cstdint>

#include "platform/types.h"

// ---- State owned here --------------------------------------------------------------------

extern int16_t gSolveRunState;            // 1 normal, 0 a paused solution waits, 2 a stop was asked
extern uint8_t gSavedInstantDiagramUpdate; // the instant diagram update option kept while Auto Solve is on
extern uint8_t gDiagramMenuDisabled;      // the current diagram menu was disabled as a whole
extern int16_t gSuppressItemPosition;     // position of the Suppress item of the diagram menu; -1 none
extern uint8_t gSuppressBarDiagrams;      // Suppress state: embedded-bar diagrams suppressed
extern uint8_t gSuppressFrameDiagrams;    // Suppress state: frame-member diagrams suppressed
extern uint8_t gMixedDiagramKinds;        // embedded-bar and other member diagrams both exist
extern uint8_t gEditMenuDisabled;         // the Edit menu was disabled with the model menus
extern uint8_t gBubbleTypeRecorded;       // the bubble submenu was set up for analysis types 3 or 4
extern uint8_t gBubbleOptionOn;           // the bubble option of those types
extern uint8_t gModelMenusOn;             // the model menus were last enabled (1) or disabled (0)

// The choices of the mode menus read by their radio checks.
const int16_t kSurfaceKindFlatPlane = 90, kSurfaceKindBSpline = 85, kSurfaceKindBezier = 86,
              kSurfaceKindNurbs = 81, kSurfaceKindLagrangian = 87; // gSurfaceKindType codes
extern int16_t gSurfaceKindType;          // Surface menu 517: the kind drawn next (kSurfaceKind*)
extern int16_t gSphereKind;               // Sphere menu 518: 88 by radius, 89 by two points
extern uint8_t gShowControlCurves;        // Surface menu item 7
extern uint8_t gShowControlNet;           // Surface menu item 8
extern uint8_t gShowSurfaceHiddenRemoved; // Surface menu item 9
extern int16_t gCurveReshapeChoice;       // Reshape menu 519: 1 reshape, 2 move, 3 resize
extern int16_t gPrimitiveReshapeChoice;   // Reshape menu 521: 1 reshape, 2 move

// ---- Moments of refresh -------------------------------------------------------------------

// WM_INITMENUPOPUP of the frame: every popup-time updater in its order, then the greying of
// the items whose commands are not in the program. `popup` is the menu that opens (0 when
// unknown); a mode menu that opens also gets its radio check.
void refreshMenusOnPopup(MenuHandle popup = 0);

// The model menus follow the document. resetMenusForModel is the model reset's share for a
// new or opened model: the Graphic options, Perspective, Stereo and Auto Solve reset, the
// model menus enabled, the post-processing or diagram menu of the analysis installed. The
// sync catches a document view that appeared or went since the last call without the
// menus following: it runs that share (or disables the model menus); otherwise nothing.
// It runs before every popup and before and after every dispatched command.
void resetMenusForModel();
void syncModelMenusWithDocument();

// Greys every item of the menu (and of the submenus below it) whose command is not in the
// program; items already greyed stay so. `number` is the menu's table number (0: looked up).
void greyUnbuiltMenuItems(MenuHandle menu, int16_t number = 0);
// The same for every menu in the frame's bar.
void greyUnbuiltItemsInBar();

// ---- File menus ---------------------------------------------------------------------------

void updateFileMenuState();
void updateGreenhouseFileMenuState();
void updateSwitchSessionItems();
void enableSwitchSessionItem();
void disableSwitchSessionItem();
void checkFieldSessionItem();
void checkStructureSessionItem();

// ---- Edit, Mesh, Solve menus --------------------------------------------------------------

// Edit menu states by undo, selection, clipboard and grid planes (only with a document view),
// then updateEditMenuByObjectCount.
void updateEditMenuState();
void updateEditMenuByObjectCount();
// Rebuilds Edit > Element Orientation (submenu 152) for the selection mode.
void buildElementOrientationMenu();
void updateMeshMenuState();
void updateSolveMenuState();
void updateGeotechSolveMenuState();
void enableSolveCommands(uint8_t on);
void setAutoSolve(uint8_t on);
void turnAutoSolveOn();
void turnAutoSolveOff();
void updateFemSimulationMenu();

// ---- Whole menus --------------------------------------------------------------------------

void enableModelMenus(uint8_t on);
void enableGreenhouseMenus(uint8_t on);
void refreshMenusForModule();

// ---- Post-processing and diagram menus -----------------------------------------------------

void installPostprocessMenu();
void installDiagramMenu();
void removeDiagramMenu();
void resetDiagramMenuChecks(int16_t menuNumber);
void updateDiagramMenuState();
void updateSuppressDiagramItem(uint8_t cycle, int16_t position);
void toggleDiagramKind(int16_t menuNumber, int16_t first, int16_t last, int16_t index);
void refreshDiagramKindChecks(int16_t menuNumber, int16_t first, int16_t last);
void disableDiagramMenu();
void enableDiagramMenu();

// ---- Radio checks of the mode menus (argument: the menu's handle slot) ---------------------

void checkLineMenuChoice(MenuHandle menu);
void checkCircleMenuChoice(MenuHandle menu);
void checkEllipseMenuChoice(MenuHandle menu);
void checkCurveMenuChoice(MenuHandle menu);
void checkSurfaceMenuChoice(MenuHandle menu);       // 517: the kind, and items 7-9 by the display options
void checkSphereMenuChoice(MenuHandle menu);        // 518
void checkSelectSurfaceMenuChoice(MenuHandle menu); // 522: 2 outer only, 3 intra only, else 1 any
void checkReshapeMenuChoice(MenuHandle menu);       // 519
void checkReshapeAltMenuChoice(MenuHandle menu);    // 521
// The radio check of the mode menu with the number (511 to 522) through its slot.
void checkModeMenuChoice(int16_t menuNumber);

// ---- Result menu states ---------------------------------------------------------------------

// The items of the post-processing menu in the bar by the analysis type and the results.
void refreshResultMenuStates();

// ---- Bubble submenu 170 -------------------------------------------------------------------

void updateBubbleMenu();
void updateBubbleMenuOnTypeChange();
