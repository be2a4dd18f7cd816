// The catch distance, the grid-plane depth test and the validation and acceptance of the
// defining points of the drawing modes (see the header).
#include "geometry/defining_point_rules.h"

#include <algorithm>
#include <cstdlib>

#include "core/objects.h"
#include "core/tables.h"
#include "model/curves.h"
#include "geometry/drawing_modes.h"
#include "interaction/edit_mode.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/projection.h"

static const int16_t kConstructPlanePointType = 71; // the construct-plane step's curve type

int32_t pixelDistanceToPoint(PackedPoint w, const double pos[3])
{
    int32_t window[2];
    projectGridPointToWindow(pos, window);
    return std::max(std::abs(window[0] - packedPointX(w)), std::abs(window[1] - packedPointY(w)));
}

bool isNotBehindGridPoint(const double pos[3], const double gridWindow[3])
{
    double window[3];
    projectPointToWindowXYZ(pos, window, 3);
    return window[2] >= gridWindow[2] - 1.0;
}

bool isSameDefiningPlace(const PointRecord* a, const PointRecord* b)
{
    return a == b || (a && b && a->pos[0] == b->pos[0] && a->pos[1] == b->pos[1] &&
                      a->pos[2] == b->pos[2]);
}

bool validateDefiningPoint(const PointRecord* p)
{
    int c = gDefiningPointCount;
    if (c == 1 && isSameDefiningPlace(p, gDefiningPoints[0]))
        return true; // a point curve
    if (gEditMode == kEditModeDrawCurve || p == gScratchPoint)
        return true;
    for (int i = 0; i < c; i++) {
        if (isSameDefiningPlace(p, gDefiningPoints[i])) {
            beepWarning();
            return false;
        }
    }
    return true;
}

// The types whose third point only shapes the curve and joins no table.
static bool isShapingThirdPointType(int16_t t)
{
    return t == 10 || t == 11 || t == 12 || t == 14 || t == 21 || t == 22 || t == 23 ||
           t == 211 || t == 221 || t == 231 || t == 241;
}

bool acceptDefiningPoint(PointRecord* p, bool repeatEndsCurve)
{
    int c = gDefiningPointCount;
    if (gDrawCurveType == kConstructPlanePointType && c > 2) {
        beepWarning();
        return false;
    }
    if (c == 1 && isSameDefiningPlace(p, gDefiningPoints[0])) {
        gDefiningPoints[1] = gDefiningPoints[0];
        gLastAcceptedPoint = gDefiningPoints[0];
        gDefiningPointCount = 2;
        gPointRedoMark = 2;
        return true;
    }
    if (c > 0 && isSameDefiningPlace(p, gDefiningPoints[c - 1]) &&
        gEditMode == kEditModeDrawCurve && repeatEndsCurve) {
        gLastAcceptedPoint = gDefiningPoints[c - 1];
        return true; // the open-ended curve ends with the points it has
    }
    if (p == gScratchPoint) {
        if (c == 2 && isShapingThirdPointType(gDrawCurveType)) {
            static PointRecord sShapingPoint; // the third point's place, kept out of the tables
            sShapingPoint = *gScratchPoint;
            p = &sShapingPoint;
        } else {
            int index = findPointIndex(p);
            if (index >= 0 && index < gPointCount)
                p = gPointTable[index];
            else
                appendScratchPoint(); // the scratch point joins the key points; a fresh one follows
        }
    }
    gDefiningPoints[c] = p;
    gLastAcceptedPoint = p;
    gDefiningPointCount = (int16_t)(c + 1);
    gPointRedoMark = gDefiningPointCount;
    if (gDefiningPointCount >= kDefiningPointCapacity) {
        showNotice("No more control points are acceptable.");
        return true;
    }
    return gDefiningPointCount >= gDrawPointCount;
}
