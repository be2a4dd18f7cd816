// The virtual trackball: the strip window's sphere with its orientation cube, the drags
// that turn the main view as if the model sat inside a ball the cursor rolls (on the strip,
// or with the middle button in the main view), and the axis triad that a right-button drag
// from the strip drops into the main view. The sphere arithmetic is shared with the other
// windows that turn their own pictures.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "platform/types.h"
#include "platform/window.h"

extern PlatRect gTrackballRect;        // the strip window's client rectangle
extern PlatRect gTrackballInnerRect;   // gTrackballRect with every side 2 pixels inwards
extern uint8_t gTrackballDragBusy;     // re-entrancy guard of the strip drag
extern PackedPoint gTriadCentre;       // where the axis triad sits in the main view
extern int16_t gTriadHalfSize;         // half the strip's width less 1, kept by the placement
extern uint8_t gTrackballStripOn;      // the axis triad is shown in the main view
extern uint8_t gGreenhouseSheetOpen;   // set while the greenhouse setting sheet runs
extern int16_t gBoxToolState;          // box tool of the clip-box mode: 1 edge rotation, 2 face point, 0 none

const int32_t kTrackballSphereBitmap = 202;   // the strip's sphere background (84 x 83)

// The cube corners (each coordinate -1 or 1) and its 12 edges; edges 0, 1 and 2 run from
// corner 0 along x, y and z and carry the axis labels.
extern const double kTrackballCubeCorners[8][3];
extern const int16_t kTrackballCubeEdges[12][2];
// The cube corners followed by the three axis tips 8 (x), 9 (y), 10 (z).
extern const double kAxisTriadPoints[11][3];
extern const int16_t kAxisTriadEdges[12][2];

// ---- Sphere arithmetic ------------------------------------------------------------------

// The point of the unit sphere under a screen point (x right, y up, z toward the viewer);
// a point outside the ball is put on its rim (z = 0).
void screenPointToSphere(PackedPoint point, PackedPoint centre, int16_t radius, double out[3]);
// True when the point lies in the square of half side `radius` about the centre, border
// included.
bool isInsideTrackballSquare(PackedPoint point, PackedPoint centre, int16_t radius);
// Truncated pixel distance between the point and the centre.
int16_t trackballDistance(PackedPoint point, PackedPoint centre);
// The rotation (row-vector convention: from x out = to) that turns one unit sphere point
// into the other; equal points give the identity.
void rotationBetweenSpherePoints(double out[3][3], const double from[3], const double to[3]);
// The rotation of a drag from one screen point to another on the ball of the given centre
// and radius.
void trackballRotation(PackedPoint from, PackedPoint to, PackedPoint centre, int16_t radius,
                       double out[3][3]);

// ---- Drags ------------------------------------------------------------------------------

// drag 1: turns the view while a mouse button is held over the strip (the press's
// message); drag 0: the strip's paint, which only repaints its picture.
void dragTrackballStrip(uint8_t drag);
// Turns the main view while the middle button is held (a press in the main view).
void dragTrackballInView();
// Drops a copy of the orientation cube into the main view where the drag is released; a
// release outside the view's drawing area removes it.
void placeAxisTriadByDrag();
// The light picture that follows the cursor during a drag (drawn twice it vanishes), or a
// full redraw with Instant Update on.
void drawRotationPreview();

// ---- Pictures ---------------------------------------------------------------------------

// Repaints the strip (nothing while the trackball button is greyed).
void drawTrackballCircle();
// The strip's sphere and the orientation cube under the current rotation.
void drawTrackballCube(PackedPoint centre, int16_t radius);
// The axis triad at gTriadCentre in the window (the overlay pass of the main view).
void drawAxisTriad(WindowHandle window);
// "X", "Y", "Z", "U" or "V" for index 0 to 4; any other index draws nothing.
void drawAxisLabel(int32_t x, int32_t y, int16_t index);
