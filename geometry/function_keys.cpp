// The function keys of the model view: the grid subdivision count of the drawing and grid
// modes and the division count of the selected curves. Called by the keyboard hook.
#include "geometry/drawing_modes.h"

#include "geometry/curve_commands.h"
#include "geometry/grid.h"
#include "interaction/edit_mode.h"
#include "shell/windows.h"
#include "view/view_redraw.h"

// The modes whose points snap to the grid: drawing, reshape, mesh move and resize, the grid
// plane move, mode 30 and the construction plane.
static bool isGridKeyMode(int16_t mode)
{
    return (mode >= 1 && mode <= 9) || mode == 19 || mode == 20 || mode == 22 || mode == 24 ||
           mode == 28 || mode == 30 || mode == kEditModeConstructPlaneDraw;
}

void applyFunctionKey(int16_t n)
{
    int16_t mode = gEditMode;
    if (isGridKeyMode(mode)) {
        if (gGridSubdivisions == n)
            return;
        gGridSubdivisions = n;
        if (gGridShown)
            redrawModelView(kRedrawCurrent, kKeepExtents, kKeepFaces);
    } else if (mode == kEditModeSelectCurve) {
        gDivisionCount = n;
        if (isKeyDown(kKeyAlt))
            redivideSelectedCurves();
        else
            redivideCurvesCommand();
    }
}
