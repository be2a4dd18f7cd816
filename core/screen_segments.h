// Screen segments measured instead of drawn: the pixel distance of a cursor to a segment,
// the pick test of one segment or of the display polyline, the point of a model segment under
// the cursor, and the object screen box widened or tested by segments and display points.
// Called by the segment and polyline routines of the view in their measuring modes.
#pragma once

#include <cstdint>

#include "shell/shell.h"

extern int32_t gObjectScreenBoxMax[2]; // largest x, y of the object measured, or the selection box's corner
extern int32_t gObjectScreenBoxMin[2]; // smallest x, y of the same

// Distance in pixels from the cursor to the screen segment ab, or -1 when the cursor lies
// outside the segment's bounding box widened by half the limit.
int32_t screenSegmentDistance(PackedPoint cursor, const int32_t a[2], const int32_t b[2], int32_t limit);
// Lowers gPickDistance to the segment's distance from gPickCursorPoint when nearer; returns it.
int32_t pickTestScreenSegment(const int32_t a[2], const int32_t b[2]);
// The pick test over the display polyline, recording the third coordinate of the point under
// the cursor on the best segment.
void pickNearestDisplaySegment();
// The point of model segment AB under the cursor (t not clamped).
void cursorPointOnSegment(PackedPoint cursor, const double a[3], const double b[3], double p[3]);
// Widens the object screen box by a segment, or by every projected display point.
void extendBoxBySegment(const int32_t a[2], const int32_t b[2]);
void extendBoxByDisplayPoints();
// True when a or b lies in the box (edges included), or when any display point does.
bool segmentEndInBox(const int32_t a[2], const int32_t b[2]);
bool anyDisplayPointInBox();
// Empties the object screen box before a measuring pass.
void resetObjectScreenBox();
