// The tables and lists of the region builder with their growth rules, the region made
// from one closed join, the freeing of a whole build and the region selection marks.
// Used by the builder (region_joins.cpp) and by every caller of a build.
#include "model/regions.h"

#include "core/memory.h"

// ---------------------------------------------------------------------------------------
// Globals of the region builder (owned here, live from a build to freeRegionBoundaries)
// ---------------------------------------------------------------------------------------

RegionRecord** gRegionTable = nullptr;    // regions of the last build
int32_t gRegionCount = 0;                 // regions in use
int32_t gRegionCapacity = 0;              // allocated region slots
CurveJoin** gCurveJoinTable = nullptr;    // joins of the last build
int32_t gCurveJoinCount = 0;              // joins in use
int32_t gCurveJoinCapacity = 0;           // allocated join slots
CurveJoint** gCurveJointTable = nullptr;  // joints of the last build
int32_t gCurveJointCount = 0;             // joints in use
int32_t gCurveJointCapacity = 0;          // allocated joint slots
CurveRecord** gRegionCurveList = nullptr; // curves taking part in the last build
int32_t gRegionCurveCount = 0;            // entries of gRegionCurveList
CurveJoin** gTraceJoinStack = nullptr;    // joins on the current trace path
int32_t gTraceJoinCapacity = 0;           // allocated trace join slots
CurveJoint** gTraceJointStack = nullptr;  // joints chosen on the current trace path
int32_t gTraceJointCapacity = 0;          // allocated trace joint slots
double gTurnFrame[3][3] = {};             // frame of the current trace start
double gInsideTolerance = 0.0;            // off-plane limit of the inside test
double (*gOutlinePoints)[3] = nullptr;    // boundary display points of one region
double (*gOutlineParams)[3] = nullptr;    // surface parameters of the outline points
int32_t gOutlinePointCount = 0;           // entries of both outline lists
int32_t gOutlinePointCapacity = 0;        // slots of both outline lists
PackedPoint* gOutlineScreenPoints = nullptr; // boundary as packed window points
int32_t gOutlineScreenCount = 0;          // entries of gOutlineScreenPoints
int32_t gOutlineScreenCapacity = 0;       // slots of gOutlineScreenPoints
double (*gOutlinePointsAlt)[3] = nullptr; // second model-space outline
int32_t gOutlineAltCount = 0;             // entries of gOutlinePointsAlt
int32_t gOutlineAltCapacity = 0;          // slots of gOutlinePointsAlt
uint8_t gMeshDebugMode = 0;               // mesh debug mode, off at start-up

static RegionRecord** gSavedRegionTable = nullptr; // copy kept by saveOrRestoreRegionTable
static int32_t gSavedRegionCount = 0;              // regions in the saved copy
static int32_t gSavedRegionCapacity = 0;           // slots of the saved copy

// Growth rule shared by every list: a negative n frees, 0 starts afresh at the initial
// capacity (then grows at once as for n = 0 unless keepInitial), a positive n grows by
// step until the capacity exceeds n + margin. Returns the (possibly moved) array.
static void* resizeList(void* list, int32_t* count, int32_t* capacity, int32_t n,
                        int32_t initial, int32_t margin, int32_t step, uint64_t itemSize,
                        bool keepInitial)
{
    if (n < 0) {
        freeBlock(list);
        *count = 0;
        *capacity = 0;
        return nullptr;
    }
    if (n == 0) {
        // A fresh list. The records of a previous build are forgotten, not freed (their
        // owner frees them first with freeRegionBoundaries); the old array itself goes.
        freeBlock(list);
        list = allocZeroedArray(initial, itemSize);
        *count = 0;
        *capacity = initial;
        if (keepInitial)
            return list;
    }
    if (*capacity > n + margin)
        return list;
    int32_t newCapacity = *capacity;
    while (newCapacity <= n + margin)
        newCapacity += step;
    list = reallocArray(list, newCapacity, itemSize);
    *capacity = newCapacity;
    return list;
}

// Frees every record of a record table before the table itself goes.
void freeRegionRecord(RegionRecord* region)
{
    if (!region)
        return;
    freeBlock(region->joins);
    freeBlock(region->insideJoins);
    freeBlock(region->insideRegions);
    freeBlock(region->insideCurves);
    freeBlock(region);
}

void freeCurveJoinRecord(CurveJoin* join)
{
    if (!join)
        return;
    freeBlock(join->curves);
    freeBlock(join->leftJoins);
    freeBlock(join->rightJoins);
    freeBlock(join->leftJoints);
    freeBlock(join->rightJoints);
    freeBlock(join->leftAtStart);
    freeBlock(join->rightAtStart);
    freeBlock(join);
}

void resizeRegionTable(int32_t n)
{
    if (n < 0)
        for (int32_t i = 0; i < gRegionCount; i++)
            freeRegionRecord(gRegionTable[i]);
    gRegionTable = (RegionRecord**)resizeList(gRegionTable, &gRegionCount, &gRegionCapacity, n,
                                              30, 30, 40, sizeof(RegionRecord*), false);
}

void resizeCurveJoinTable(int32_t n)
{
    if (n < 0)
        for (int32_t i = 0; i < gCurveJoinCount; i++)
            freeCurveJoinRecord(gCurveJoinTable[i]);
    gCurveJoinTable = (CurveJoin**)resizeList(gCurveJoinTable, &gCurveJoinCount,
                                              &gCurveJoinCapacity, n, 30, 30, 40,
                                              sizeof(CurveJoin*), false);
}

void resizeCurveJointTable(int32_t n)
{
    if (n < 0)
        for (int32_t i = 0; i < gCurveJointCount; i++)
            freeBlock(gCurveJointTable[i]);
    gCurveJointTable = (CurveJoint**)resizeList(gCurveJointTable, &gCurveJointCount,
                                                &gCurveJointCapacity, n, 20, 20, 30,
                                                sizeof(CurveJoint*), false);
}

void resizeTraceJoinStack(int32_t n)
{
    int32_t unused = 0; // the stacks are indexed by depth and keep no count
    gTraceJoinStack = (CurveJoin**)resizeList(gTraceJoinStack, &unused, &gTraceJoinCapacity, n,
                                              30, 30, 40, sizeof(CurveJoin*), false);
}

void resizeTraceJointStack(int32_t n)
{
    int32_t unused = 0;
    gTraceJointStack = (CurveJoint**)resizeList(gTraceJointStack, &unused, &gTraceJointCapacity,
                                                n, 20, 20, 30, sizeof(CurveJoint*), false);
}

void resizeOutlineScreenPoints(int32_t n)
{
    gOutlineScreenPoints = (PackedPoint*)resizeList(gOutlineScreenPoints, &gOutlineScreenCount,
                                                 &gOutlineScreenCapacity, n, 30, 30, 30,
                                                 sizeof(PackedPoint), false);
}

void resizeOutlinePointsAlt(int32_t n)
{
    gOutlinePointsAlt = (double(*)[3])resizeList(gOutlinePointsAlt, &gOutlineAltCount,
                                                 &gOutlineAltCapacity, n, 30, 30, 30,
                                                 3 * sizeof(double), false);
}

// The outline points and their surface parameters grow together under one count.
void resizeRegionVectorLists(int32_t n)
{
    int32_t count = gOutlinePointCount, capacity = gOutlinePointCapacity;
    gOutlinePoints = (double(*)[3])resizeList(gOutlinePoints, &count, &capacity, n, 30, 30, 30,
                                              3 * sizeof(double), true);
    gOutlineParams = (double(*)[3])resizeList(gOutlineParams, &gOutlinePointCount,
                                              &gOutlinePointCapacity, n, 30, 30, 30,
                                              3 * sizeof(double), true);
}

// Makes a region whose boundary is the one (closed) join and appends it to the table.
RegionRecord* newRegionFromJoin(CurveJoin* join)
{
    resizeRegionTable(gRegionCount + 1);
    RegionRecord* region = (RegionRecord*)allocZeroedArray(1, sizeof(RegionRecord));
    region->joins = (CurveJoin**)allocZeroedArray(1, sizeof(CurveJoin*));
    region->joins[0] = join;
    region->joinCount = 1;
    gRegionTable[gRegionCount++] = region;
    return region;
}

// Frees the joins, joints and regions of the last build, in this order.
void freeRegionBoundaries()
{
    resizeCurveJoinTable(-1);
    resizeCurveJointTable(-1);
    resizeRegionTable(-1);
}

// Keeps a copy of the region table's pointers (save set) or puts it back (save clear).
// The records themselves are not copied.
void saveOrRestoreRegionTable(uint8_t save)
{
    if (save) {
        if (gSavedRegionCapacity < gRegionCount) {
            gSavedRegionTable = (RegionRecord**)reallocArray(gSavedRegionTable, gRegionCount,
                                                             sizeof(RegionRecord*));
            gSavedRegionCapacity = gRegionCount;
        }
        for (int32_t i = 0; i < gRegionCount; i++)
            gSavedRegionTable[i] = gRegionTable[i];
        gSavedRegionCount = gRegionCount;
        return;
    }
    resizeRegionTable(gSavedRegionCount);
    for (int32_t i = 0; i < gSavedRegionCount; i++)
        gRegionTable[i] = gSavedRegionTable[i];
    gRegionCount = gSavedRegionCount;
}

// Clears the selection mark of every region.
void clearRegionMarks()
{
    for (int32_t i = 0; i < gRegionCount; i++)
        gRegionTable[i]->mark = 0;
}
