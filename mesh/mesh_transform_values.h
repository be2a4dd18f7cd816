// The values of the move, rotate and resize mesh modes as the palette's coordinate panel
// shows and takes them. Written by those modes and by the panel's field entries.
#pragma once

extern double gMoveDistance[3]; // displacement of the objects moved
extern double gObjectAngles[3]; // rotation angles about x, y and z in degrees
extern double gObjectScales[3]; // scale factors along x, y and z
