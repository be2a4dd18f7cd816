// The element section of the model file: per element a header of int16 values (shape, node
// count, property, connectivity, field, parked property, initial field, point flag, flag
// byte, local axis set), the node indexes as int32 and two taper positions. Called by the
// loading driver and the save sequence through files/section_elements.h.
#include "files/section_elements.h"

#include <cstring>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "files/count_block.h"
#include "files/model_file.h"
#include "files/section_nodes.h"
#include "model/sets.h"

int64_t gElementNodeTotal = 0; // node count sum of the first gElementCount elements

const int kKnownElementShorts = 11;     // header values this reader knows
const int kElementShortBuffer = 64;     // most header values read per element
const int32_t kPointFlagLastVersion = 202; // last version whose point flag adds a stored point
const int32_t kTaperVersion = 220;      // first version storing the taper positions

void countPropertyElementNodes()
{
    gElementNodeTotal = 0;
    for (int i = 0; i < gElementCount && gElementTable; i++)
        if (gElementTable[i])
            gElementNodeTotal += gElementTable[i]->nodeCount;
}

// The position of a record in a table whose records carry no index of their own; -1 none.
static int16_t findRecordIndex(void** table, int count, const void* record)
{
    for (int i = 0; record && table && i < count; i++)
        if (table[i] == record)
            return (int16_t)i;
    return -1;
}

// ==== Reading ================================================================================

// Fills one element from its stored header values.
static void applyElementHeader(ElementRecord* e, const int16_t* v)
{
    e->propertySet = propertySetFromStoredIndex(v[3], gPropertySetTable, gPropertySetCount);
    e->connectivitySet = recordAtStoredIndex((void**)gConnectivitySetTable, gConnectivitySetCount, v[4]);
    e->fieldSet = (FieldConditionSet*)recordAtStoredIndex((void**)gFieldSetTable, gFieldSetCount, v[5]);
    e->otherPropertySet = propertySetFromStoredIndex(v[6], gParkedPropertySetTable, gParkedPropertySetCount);
    if (gElementShortCount >= 8)
        e->initialFieldSet = (FieldConditionSet*)recordAtStoredIndex((void**)gInitialFieldSetTable,
                                                                     gInitialFieldSetCount, v[7]);
    if (gElementShortCount >= 10)
        e->fileByte = (uint8_t)(v[9] & 0xff);
    if (gElementShortCount >= 11)
        e->localAxisSet = (LocalAxisSet*)recordAtStoredIndex((void**)gLocalAxisSetTable, gLocalAxisSetCount, v[10]);
    e->stagePropertySets = nullptr;
    e->otherStagePropertySets = nullptr;
}

void readElementSection()
{
    gElementTable = (ElementRecord**)freeBlockReturningNull(gElementTable);
    if (gElementListCount > 0)
        gElementTable = (ElementRecord**)allocZeroedArray(gElementListCount, sizeof(ElementRecord*));
    int shorts = gElementShortCount < kElementShortBuffer ? gElementShortCount : kElementShortBuffer;
    int axes = modelAxisCount();
    int16_t v[kElementShortBuffer];
    int32_t nodeRefs[128];
    double discarded[3];
    for (int i = 0; i < gElementListCount; i++) {
        ElementRecord* e = (ElementRecord*)allocZeroedArray(1, sizeof(ElementRecord));
        gElementTable[i] = e;
        for (int k = 0; k < kKnownElementShorts; k++)
            v[k] = k < 2 || k == 8 || k == 9 ? 0 : -1;
        readModelShorts(gModelFile, v, shorts);
        int nodeCount = v[2] >= 0 && v[2] <= 127 ? v[2] : 0;
        e->shapeCode = (uint8_t)v[1];
        e->nodeCount = (uint8_t)nodeCount;
        e->nodes = (NodeRecord**)allocZeroedArray(nodeCount, sizeof(NodeRecord*));
        e->nodeValues = (double*)allocZeroedArray(nodeCount, sizeof(double));
        e->number = i;
        applyElementHeader(e, v);
        readModelInts(gModelFile, nodeRefs, nodeCount);
        for (int k = 0; k < nodeCount; k++)
            e->nodes[k] = (NodeRecord*)recordAtStoredIndex((void**)gNodeTable, gNodeCount, nodeRefs[k]);
        bool pointFollows = gModelFileVersion <= kPointFlagLastVersion && gElementShortCount >= 9 && v[8] != 0;
        if (pointFollows)
            readModelReals(gModelFile, discarded, axes);
        if (gModelFileVersion >= kTaperVersion)
            readModelReals(gModelFile, e->taperPositions, 2);
    }
    countPropertyElementNodes();
    gElementCount = gElementListCount; // the list in memory holds every stored entry
}

void freeElementTableRecords()
{
    for (int i = 0; gElementTable && i < gElementCount; i++)
        freeElementRecord(gElementTable[i]);
    gElementTable = (ElementRecord**)freeBlockReturningNull(gElementTable);
    gElementListCount = 0;
    gElementCount = 0;
}

// ==== Writing ================================================================================

// The staged field boundary set of an element: in a staged model the first non-empty
// per-stage entry, else its own.
static const FieldConditionSet* elementFieldSet(const ElementRecord* e)
{
    if (!(gMultiStageOn && gStageCount > 0 && e->stageFieldSets))
        return e->fieldSet;
    for (int s = 0; s < gStageCount; s++)
        if (e->stageFieldSets[s])
            return e->stageFieldSets[s];
    return nullptr;
}

// The stored header values of one element.
static void buildElementHeader(const ElementRecord* e, int16_t* v)
{
    const PropertySet* property = getElementPropertyAnyStage(e);
    bool anchor = property && property->elementType == kAnchorElementType;
    const FieldConditionSet* field = elementFieldSet(e);
    const FieldConditionSet* initial = e->initialFieldSet;
    v[0] = -1;
    v[1] = e->shapeCode;
    v[2] = e->nodeCount;
    v[3] = propertySetIndexOf(property, gPropertySetTable, gPropertySetCount);
    v[4] = anchor ? -1 : findRecordIndex((void**)gConnectivitySetTable, gConnectivitySetCount, e->connectivitySet);
    v[5] = (int16_t)storedIndexOf((void**)gFieldSetTable, gFieldSetCount, field, field ? field->tableIndex : -1);
    v[6] = propertySetIndexOf(e->otherPropertySet, gParkedPropertySetTable, gParkedPropertySetCount);
    v[7] = (int16_t)storedIndexOf((void**)gInitialFieldSetTable, gInitialFieldSetCount, initial,
                                  initial ? initial->tableIndex : -1);
    v[8] = 0;
    v[9] = (int16_t)(int8_t)e->fileByte;
    v[10] = findRecordIndex((void**)gLocalAxisSetTable, gLocalAxisSetCount, e->localAxisSet);
}

void writeElementSection()
{
    int16_t v[kKnownElementShorts];
    int32_t nodeRefs[256];
    for (int i = 0; i < gElementCount; i++) {
        ElementRecord* e = gElementTable[i];
        e->number = i;
        buildElementHeader(e, v);
        writeBufferedChunked(v, sizeof v);
        for (int k = 0; k < e->nodeCount; k++) {
            const NodeRecord* node = e->nodes ? e->nodes[k] : nullptr;
            nodeRefs[k] = storedIndexOf((void**)gNodeTable, gNodeCount, node, node ? node->index : -1);
        }
        writeBufferedChunked(nodeRefs, (int64_t)sizeof(int32_t) * e->nodeCount);
        writeBufferedChunked(e->taperPositions, sizeof e->taperPositions);
    }
}
