// The public header of mesh/: the Mesh menu (menu 503) with the handler that starts the mesh
// commands after the results question and the "Identify Existing Nodes" option, the tool
// windows of the mesh commands, and the move, rotate and resize values. Called by the menu
// dispatcher, the menu states, the palette rules, the tool-window router, the cursor marks
// and the coordinate panel.
#pragma once

#include <cstdint>

#include "platform/types.h"

// ---- mesh menu ---------------------------------------------------------------------------

extern uint8_t gIdentifyExistingNodes; // new mesh nodes reuse coincident existing nodes (on at start-up)

// Menu 503's handler: the item at the 1-based position.
void startMeshMenuCommand(int16_t position);
// True when the item at the position opens a command of the program.
bool isMeshMenuItemBuilt(int16_t position);

// ---- mesh command windows ----------------------------------------------------------------
// The tool window of the mesh command that is running, read by the palette rules and the
// tool-window router to tell a mesh command's window from the other panels; the Auto
// Mesh(Primitive) window, read by the second snap marker of the model view, which is shown
// only while it is open. Set by the windows' openers, cleared by their clean-ups.

extern WindowHandle gMeshCommandWindow;       // tool window of the current mesh command; kNoWindow when none
extern WindowHandle gAutoMeshPrimitiveWindow; // the Auto Mesh(Primitive) tool window; kNoWindow while closed

// ---- mesh transform values ---------------------------------------------------------------
// The values of the move, rotate and resize mesh modes as the palette's coordinate panel
// shows and takes them. Written by those modes and by the panel's field entries.

extern double gMoveDistance[3]; // displacement of the objects moved
extern double gObjectAngles[3]; // rotation angles about x, y and z in degrees
extern double gObjectScales[3]; // scale factors along x, y and z
