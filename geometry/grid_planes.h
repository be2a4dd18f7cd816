// The grid planes through the grid origin: their nineteen reference points, the twelve
// quadrants (four per plane), the back-to-front draw list and the drawing of a quadrant
// with its fill, grid lines, thick lines, coordinate axes and labels, and the rulers along
// the window edges. Called by the view's picture routines, the plane picking and snapping.
#pragma once

#include <cstdint>

#include "shell/shell.h" // PackedPoint

extern int16_t gQuadrantScreenCorners[12][4][3]; // window x, y, depth of each quadrant corner (+1, truncated)
extern double gQuadrantDepths[12];              // screen depth of each quadrant's outer corner
extern int16_t gQuadrantDrawList[12];           // quadrants to draw, back to front; -1 past the last
extern uint8_t gGridRulersOn;                   // rulers wanted (1 from start-up)
extern uint8_t gRulersDrawn;                    // rulers drawn in the last frame
extern int32_t gRulerMarker[2];                 // last ruler marker position; -10000 when none

// Reference point `point` (0..18) of the grid in model coordinates.
void gridReferencePoint(int point, double out[3]);
// Corner `corner` (0..3) of quadrant q as a reference point number.
int gridQuadrantCorner(int q, int corner);
// The in-plane axes and the normal axis of quadrant q.
void quadrantAxes(int q, int16_t axes[3]);

// Projects the reference points into gQuadrantScreenCorners and the depths.
void computeGridReferencePoints();
void computeQuadrantDepths();
// Builds gQuadrantDrawList from the shown planes and the depths.
void sortGridQuadrants();
// Recomputes the screen corners and depths (and the grid colours) before a drawing.
void refreshGridDisplay();

// Draws the grid planes into the current port; resets the ruler markers when hidden.
void updateGridPlanes();
void drawGridQuadrant(int q);
// One grid line of plane `plane` at step index `index` from model point `from` to `to`.
void drawGridLine(int plane, int64_t index, const double from[3], const double to[3]);
void drawGridAxisSegment(const double from[3], const double to[3], int end);
void drawGridAxisLabels(int q);
void drawGridAxisLabel(int axis);
void drawGridRulers();
// Erases the previous ruler marker and, with `show` and a point, draws the new one.
void moveRulerMarkers(int16_t show, const double* point);
