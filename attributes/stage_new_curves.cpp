// Appending an operation's new curves to the stage curve lists.
#include "attributes/attribute_panels.h"

#include "core/defaults.h"
#include "core/memory.h"
#include "core/tables.h"
#include "geometry/drawing_modes.h"
#include "model/sets.h"

// Appends the curve to the stage's list unless it is listed; the list grows by 100.
static void appendCurveToStage(StageRecord* stage, CurveRecord* curve)
{
    for (int i = 0; i < stage->curveCount; i++)
        if (stage->curves[i] == curve)
            return;
    if (stage->curveCount >= stage->curveCapacity) {
        stage->curveCapacity = stage->curveCount + 100;
        stage->curves = (CurveRecord**)reallocArray(stage->curves, stage->curveCapacity, sizeof(CurveRecord*));
    }
    // An entry kept past the count for Undo is overwritten: the new curve takes its place.
    stage->curves[stage->curveCount++] = curve;
}

void addNewCurvesToStages()
{
    if (gCurveCount <= gCurveCountAtStart || gStageCount <= 0)
        return;
    saveStageListCounts();
    for (int s = 0; s < gStageCount; s++) {
        StageRecord* stage = stageAt(s);
        if (!stage || (gCurrentStage && stage != gCurrentStage))
            continue;
        for (int i = gCurveCountAtStart < 0 ? 0 : gCurveCountAtStart; i < gCurveCount; i++)
            appendCurveToStage(stage, gCurveTable[i]);
    }
}
