// The diagnostic dump of a region build into the log file: the curves and end points of
// every curve join, their neighbours, their end directions, and every region with its
// boundary joins, inside joins and inside curves. Written only in the mesh debug mode.
#include "model/regions.h"

#include <cstdio>

#include "core/defaults.h"
#include "core/tables.h"
#include "core/services.h"

// Numbers the joins by their 1-based position in the join table.
static void numberJoins()
{
    for (int32_t n = 0; n < gCurveJoinCount; n++)
        gCurveJoinTable[n]->number = (int16_t)(n + 1);
}

static void dumpJoinCurves(FILE* f)
{
    for (int32_t n = 0; n < gCurveJoinCount; n++) {
        CurveJoin* join = gCurveJoinTable[n];
        join->number = (int16_t)(n + 1);
        fprintf(f, "curve join %d: ", n + 1);
        for (int16_t c = 0; c < join->curveCount; c++)
            fprintf(f, "%d  ", join->curves[c]->number);
        fprintf(f, ":dot  %d  %d", join->startPoint->number, join->endPoint->number);
        fprintf(f, "\n");
    }
}

static void dumpJoinNeighbours(FILE* f)
{
    for (int32_t n = 0; n < gCurveJoinCount; n++) {
        const CurveJoin* join = gCurveJoinTable[n];
        fprintf(f, "curve join %d: %d %d:  left=", n + 1, join->leftCount, join->rightCount);
        for (int16_t k = 0; k < join->leftCount; k++)
            fprintf(f, "%d  ", join->leftJoins[k]->number);
        fprintf(f, ": right=  ");
        for (int16_t k = 0; k < join->rightCount; k++)
            fprintf(f, "%d  ", join->rightJoins[k]->number);
        fprintf(f, "\n");
    }
}

static void dumpJoinDirections(FILE* f)
{
    for (int32_t n = 0; n < gCurveJoinCount; n++) {
        const CurveJoin* join = gCurveJoinTable[n];
        fprintf(f, "curve join(vectL vectR): %d\n", n + 1);
        for (int i = 0; i < gModelDimension; i++)
            fprintf(f, "%10.3f   %10.3f\n", join->vectL[i], join->vectR[i]);
    }
}

static void dumpRegions(FILE* f)
{
    for (int32_t k = 0; k < gRegionCount; k++) {
        const RegionRecord* region = gRegionTable[k];
        fprintf(f, "Region bound %d: insideRegion %d, insideCurve %d : ", k + 1,
                region->insideRegionCount, region->insideCurveCount);
        for (int16_t j = 0; j < region->joinCount; j++)
            fprintf(f, "%d  ", region->joins[j]->number);
        fprintf(f, "insideJoin ");
        for (int16_t j = 0; j < region->insideJoinCount; j++)
            fprintf(f, "%d  ", region->insideJoins[j]->number);
        for (int16_t c = 0; c < region->insideCurveCount; c++)
            fprintf(f, "%d  ", region->insideCurves[c]->number);
        fprintf(f, "\n");
    }
}

void dumpCurveJoins()
{
    FILE* log = logFile();
    if (!gMeshDebugMode || !log)
        return;
    for (int i = 0; i < gCurveCount; i++)
        gCurveTable[i]->number = i + 1;
    dumpJoinCurves(log);
    dumpJoinNeighbours(log);
    dumpJoinDirections(log);
    numberJoins();
    dumpRegions(log);
    fflush(log);
}
