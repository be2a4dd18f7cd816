// Freeing the embedded bar store. Any change to an element that a bar or its hosts use
// makes the whole store stale: it is freed and rebuilt before its next use.
#include "model/sets.h"

#include "core/memory.h"

EmbeddedBarRecord** gEmbeddedBarList = nullptr; // built on demand
int32_t gEmbeddedBarCount = 0;                  // no records at start
uint8_t gEmbeddedBarsStale = 0;                 // nothing to rebuild at start

void freeEmbeddedBarRecord(EmbeddedBarRecord* record)
{
    if (!record)
        return;
    freeBlock(record->divisionPoints);
    freeBlock(record->axialForce);
    freeBlock(record->solverState1);
    freeBlock(record->solverState2);
    freeBlock(record->solverState3);
    freeBlock(record->solverState4);
    freeBlock(record->solverState5);
    freeBlock(record->pointFactor);
    freeBlock(record->naturalCoords);
    freeBlock(record->hosts);
    freeBlock(record->pieceFlags);
    freeBlock(record);
}

void clearEmbeddedBars()
{
    if (gEmbeddedBarCount == 0 && !gEmbeddedBarList)
        return;
    for (int i = 0; i < gEmbeddedBarCount; i++)
        freeEmbeddedBarRecord(gEmbeddedBarList[i]);
    gEmbeddedBarList = (EmbeddedBarRecord**)freeBlockReturningNull(gEmbeddedBarList);
    gEmbeddedBarCount = 0;
    gEmbeddedBarsStale = 1;
}

// True when the record names the element as its bar or as one of its hosts.
static bool barUsesElement(const EmbeddedBarRecord* record, const ElementRecord* element)
{
    if (record->lineElement == element)
        return true;
    for (int k = 0; k < record->pieceCount; k++)
        if (record->hosts && record->hosts[k] == element)
            return true;
    return false;
}

void clearBarsIfElementUsed(const ElementRecord* element)
{
    for (int i = 0; i < gEmbeddedBarCount; i++) {
        if (gEmbeddedBarList[i] && barUsesElement(gEmbeddedBarList[i], element)) {
            clearEmbeddedBars();
            return;
        }
    }
}

void dropBarsOfCurve(const CurveRecord* segment)
{
    int kept = 0;
    for (int i = 0; i < gEmbeddedBarCount; i++) {
        EmbeddedBarRecord* record = gEmbeddedBarList[i];
        if (record && record->curveSegment == segment)
            freeEmbeddedBarRecord(record);
        else
            gEmbeddedBarList[kept++] = record;
    }
    for (int i = kept; i < gEmbeddedBarCount; i++)
        gEmbeddedBarList[i] = nullptr;
    gEmbeddedBarCount = kept;
}
