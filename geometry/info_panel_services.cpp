// The curve and grid services of the object information panels: Curve Info's redivision of
// one curve, and the points a Node Info drag puts its node at. Reached through the slots of
// core/services.h filled by installServices.
#include "geometry/info_panel_services.h"

#include "geometry/curve_commands.h"
#include "geometry/grid.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "view/view_state.h"

bool redivideCurveByWeights(CurveRecord* curve, int16_t count)
{
    if (curve == nullptr || count <= 0 || curve->type == -1)
        return false;
    double start = curve->scale[0], end = curve->scale[1];
    if (start <= 1e-6 || end <= 1e-6)
        start = end = 1.0;
    gDivisionCount = count;
    gDivisionRatio = end / start;
    redivideCurveChain(curve);
    setChainDivisionGrading(curve, start, end);
    purgeUnusedNodes();
    redrawSelectedCurveDivisions(); // the division marks, as Divide shows them
    return true;
}

void clearCurveDivisionsForInfo(CurveRecord* curve)
{
    if (curve != nullptr)
        clearCurveChainDivisions(curve);
}

bool pointOnDrawingPlaneAtCursor(uint64_t point, int32_t window[2], double model[3], uint8_t* onGrid)
{
    if (!gGridShown)
        return false;
    int16_t quadrant = -1;
    uint8_t stuck = 0;
    if (!snapPointToGrid(point, &quadrant, window, model, &stuck))
        return false;
    *onGrid = stuck;
    return true;
}

bool threeDCursorPoint(double model[3])
{
    if (!g3dCursorOn)
        return false;
    for (int k = 0; k < 3; k++)
        model[k] = gGridCursorPoint[k];
    return true;
}
