// The 3-D cursor: the Ctrl-drag that moves it, its drop lines onto the grid planes and the
// subdivision lines of its cell. Called by the model view's Ctrl press, the drawing modes'
// rubber band and the hover repaint.
#include "geometry/drawing_modes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/defaults.h"
#include "core/tables.h"
#include "geometry/grid.h"
#include "interaction/edit_mode.h"
#include "shell/drawing_port.h"
#include "shell/windows.h"
#include "view/drawing_primitives.h"
#include "view/projection.h"
#include "view/view_redraw.h"

static int16_t sCursorQuadrant = 0; // quadrant of the 3-D cursor's last position

// ---- Drawing ------------------------------------------------------------------------------

void draw3dCursorLines(const double point[3])
{
    if (!g3dCursorOn || gMainViewWindow == kNoWindow)
        return;
    beginWindowDrawing(gMainViewWindow, kBracketPlain);
    selectSalmonPenBrush();
    int32_t from[2];
    projectGridPointToWindow(point, from);
    for (int i = 0; i < 3; i++) {
        double drop[3] = {point[0], point[1], point[2]};
        drop[i] = gGridOriginSlot[i];
        int32_t to[2];
        projectGridPointToWindow(drop, to);
        drawWindowLine(from, to);
    }
    endWindowDrawing();
}

// Calls `line` with the model end points of every subdivision line of the cell holding the
// point on the XY plane axes of its quadrant; false when nothing is to be drawn.
template <typename LineFn>
static bool forEachCellSubdivisionLine(const double point[3], LineFn line)
{
    int c = gGridSubdivisions;
    if (!gGridSubdivisionOn || c == 1 || c <= 0)
        return false;
    int q = sCursorQuadrant;
    int16_t axes[3];
    quadrantAxes(q, axes);
    int p = axes[0], s = axes[1];
    double corner[3] = {point[0], point[1], point[2]};
    bool onCorner = true;
    for (int axis : {p, s}) {
        double base = truncateSteps(point[axis], gGridScale, 1e18) * gGridScale;
        if (point[axis] <= -gGridPickTolerance)
            base -= gGridScale;
        corner[axis] = base;
        if (std::fabs(point[axis] - base) > gGridPickTolerance)
            onCorner = false;
    }
    if (onCorner)
        return false;
    double step = gGridScale / c;
    for (int k = 1; k < c; k++) {
        for (int which = 0; which < 2; which++) {
            int across = which == 0 ? p : s, along = which == 0 ? s : p;
            double a[3] = {corner[0], corner[1], corner[2]}, b[3] = {corner[0], corner[1], corner[2]};
            a[across] = b[across] = corner[across] + k * step;
            b[along] = corner[along] + gGridScale;
            line(a, b);
        }
    }
    return true;
}

void drawCellSubdivisionLines(const double point[3])
{
    if (gMainViewWindow == kNoWindow)
        return;
    beginWindowDrawing(gMainViewWindow, kBracketPlain);
    int q = sCursorQuadrant;
    selectGridLinePen((int16_t)(q / 4));
    forEachCellSubdivisionLine(point, [](const double a[3], const double b[3]) {
        int32_t from[2], to[2];
        projectGridPointToWindow(a, from);
        projectGridPointToWindow(b, to);
        drawWindowLine(from, to);
    });
    endWindowDrawing();
}

void boundCellSubdivisionLines(const double point[3], PlatRect* rect)
{
    forEachCellSubdivisionLine(point, [rect](const double a[3], const double b[3]) {
        for (const double* end : {a, b}) {
            int32_t window[2];
            projectGridPointToWindow(end, window);
            rect->left = std::min(rect->left, window[0] - 2);
            rect->top = std::min(rect->top, window[1] - 2);
            rect->right = std::max(rect->right, window[0] + 2);
            rect->bottom = std::max(rect->bottom, window[1] + 2);
        }
    });
}

void refresh3dCursorDisplay()
{
    if (!g3dCursorOn)
        return;
    presentMainViewBuffer();
    redrawDrawingOverlay();
}

// ---- The Ctrl-drag ------------------------------------------------------------------------

// The nearest object point within `distance` pixels of the cursor (Chebyshev distance):
// key points, stored points of curves and primitives, nodes in use, as the stick switches
// allow. True with the point in `out` and `distance` lowered to its distance.
static bool findObjectPointNear(PackedPoint cursor, int32_t* distance, double out[3])
{
    bool found = false;
    auto consider = [&](const double* pos) {
        int32_t window[2];
        projectGridPointToWindow(pos, window);
        int32_t d = std::max(std::abs(window[0] - packedPointX(cursor)), std::abs(window[1] - packedPointY(cursor)));
        if (d < *distance) {
            *distance = d;
            for (int i = 0; i < 3; i++)
                out[i] = pos[i];
            found = true;
        }
    };
    if (gStickToCurveEnd)
        for (int i = 0; i < gPointCount; i++)
            consider(gPointTable[i]->pos);
    if (gStickToControlPoint) {
        for (int i = 0; i < gCurveCount; i++)
            for (const CurveRecord* c = gCurveTable[i]; c; c = c->next)
                for (int k = 0; k < c->pointCount; k++)
                    consider(c->points[k]);
        for (int i = 0; i < gPrimitiveCount; i++)
            for (int k = 0; k < gPrimitiveTable[i]->pointCount; k++)
                consider(gPrimitiveTable[i]->points[k]);
    }
    if (gStickToNode)
        for (int i = 0; i < gNodeCount; i++)
            if (gNodeTable[i]->useCount != 0)
                consider(gNodeTable[i]->pos);
    return found;
}

// One cursor position of the drag: the candidate point and the display when it moved.
static void track3dCursorAt(PackedPoint cursor, int16_t* quadrant)
{
    int32_t distance = gStickToGrid ? 16 : gSearchRangePixels;
    double candidate[3] = {gGridCursorPoint[0], gGridCursorPoint[1], gGridCursorPoint[2]};
    uint8_t stuck = 0;
    bool have = false;
    if (*quadrant >= 0 && findObjectPointNear(cursor, &distance, candidate)) {
        have = true;
        stuck = 1;
    }
    if (gGridShown) {
        int32_t window[2];
        double model[3];
        if (snapPointToGrid(cursor, quadrant, window, model, &stuck)) {
            int32_t d = std::max(std::abs(window[0] - packedPointX(cursor)), std::abs(window[1] - packedPointY(cursor)));
            if (!have || d < distance) {
                for (int i = 0; i < 3; i++)
                    candidate[i] = model[i];
                have = true;
            }
        }
    }
    if (!have || *quadrant < 0)
        return;
    int16_t axes[3];
    quadrantAxes(*quadrant, axes);
    int p = axes[0], s = axes[1];
    if (candidate[p] == gGridCursorPoint[p] && candidate[s] == gGridCursorPoint[s])
        return;
    sCursorQuadrant = *quadrant;
    gGridCursorPoint[p] = candidate[p];
    gGridCursorPoint[s] = candidate[s];
    refresh3dCursorDisplay();
    drawCellSubdivisionLines(candidate);
}

void track3dCursor()
{
    if (!g3dCursorOn) {
        g3dCursorOn = 1;
        pressToolButton(kThreeDCursorButton);
    }
    int16_t quadrant = -1;
    PackedPoint last;
    makePackedPoint(10000, 10000, &last);
    PackedPoint cursor = getCursorInHoverWindow();
    do {
        if (!packedPointsEqual(cursor, last) && gPointerWindow == gMainViewWindow) {
            last = cursor;
            track3dCursorAt(cursor, &quadrant);
        }
        if (!isMouseButtonDown())
            break;
        cursor = pollCursorInHoverWindow();
    } while (true);
}

bool dragGridCursorWithCtrl()
{
    track3dCursor();
    return true;
}
