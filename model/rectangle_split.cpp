// Rectangle curves (type 41) turned into four line curves, so that their sides can take
// part in region boundaries and meshing like any drawn line.
#include "model/curves.h"

#include "core/objects.h"
#include "core/tables.h"

void splitRectangleIntoLines(CurveRecord* rectangle)
{
    if (rectangle->pointCount < 5)
        return;
    for (int side = 0; side < 4; side++) {
        CurveRecord* line = newCurveRecord();
        line->type = kCurveLine;
        resizeCurvePoints(line, 2);
        for (int c = 0; c < 3; c++) {
            line->points[0][c] = rectangle->points[side][c];
            line->points[1][c] = rectangle->points[side + 1][c];
        }
        line->startPoint = findOrAddPoint(line->points[0]);
        line->endPoint = findOrAddPoint(line->points[1]);
        line->layer = rectangle->layer;
        line->displayPtr = rectangle->displayPtr;
        line->selected = 1;
        growCurveTable(gCurveCount);
        gCurveTable[gCurveCount++] = line;
    }
    for (int i = 0; i < gCurveCount; i++) {
        if (gCurveTable[i] != rectangle)
            continue;
        for (int k = i; k + 1 < gCurveCount; k++)
            gCurveTable[k] = gCurveTable[k + 1];
        gCurveTable[--gCurveCount] = nullptr;
        break;
    }
    freeCurveRecord(rectangle);
}
