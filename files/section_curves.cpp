// The curve section of the model file. Each segment is one record: a header of reference
// values, then the lists it announces, its geometry and a continuation word; a chain is
// its segments in order. Writing goes through the buffered stream in the machine's byte
// order; reading goes through the typed model readers, which swap bytes and widen stored
// floats for the file at hand and know the older record layouts by the format version.
#include "files/section_curves.h"

#include <cstring>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "files/model_file.h"
#include "model/sets.h"
#include "shell/file_services.h"
#include "view/view_state.h"

const int kCurveHeaderValues = 18;   // reference values written per segment
const int kCurveHeaderBuffer = 30;   // reference values a reader keeps

uint8_t gCurveSectionDamaged = 0;    // the last curve section read held an index or count outside its range

// ---------------------------------------------------------------------------------------
// Table positions
// ---------------------------------------------------------------------------------------

// Position of `item` in the first `count` entries of `table`, -1 when absent or null.
static int32_t positionInTable(void* const* table, int count, const void* item)
{
    if (!item || !table)
        return -1;
    for (int i = 0; i < count; i++)
        if (table[i] == item)
            return i;
    return -1;
}

static int32_t layerPosition(const LayerRecord* layer)
{
    for (int i = 0; layer && i < kLayerLimit; i++)
        if (gLayers[i] == layer)
            return i;
    return 0;
}

// The index fields the numbering pass set, checked against their tables: a record that
// is not where its index says (never numbered, or not in the table) is written as none
// rather than as some other record's position.
static int32_t nodePosition(const NodeRecord* node)
{
    return node && node->index >= 0 && node->index < gNodeCount && gNodeTable[node->index] == node ? node->index : -1;
}

static int32_t elementPosition(const ElementRecord* element)
{
    return element && element->number >= 0 && element->number < gElementCount &&
                   gElementTable[element->number] == element
               ? element->number
               : -1;
}

static int32_t pointPosition(const PointRecord* point)
{
    return point && point->number >= 0 && point->number < gPointCount && gPointTable[point->number] == point
               ? point->number
               : -1;
}

// ---------------------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------------------

static void writeInts(const int32_t* values, int count)
{
    writeBufferedChunked(values, (int64_t)count * (int64_t)sizeof(int32_t));
}

static void writeInt(int32_t value)
{
    writeInts(&value, 1);
}

// The first gModelDimension coordinates of a point or vector.
static void writePointCoordinates(const double* p)
{
    writeBufferedChunked(p, (int64_t)gModelDimension * (int64_t)sizeof(double));
}

void writeDivisionPoint(const DivisionPoint* point)
{
    writePointCoordinates(point->pos);
    writeInt(nodePosition(point->node));
}

// Curves listed on a surface primitive keep a linked-element count of -1; every other
// curve that still holds -1 (its primitive is gone) gets 0, so -1 is written only for
// curves that lie on a primitive.
static void settlePrimitiveCurveCounts()
{
    for (int i = 0; i < gCurveCount; i++)
        for (CurveRecord* s = gCurveTable[i]; s; s = s->next)
            s->selectMark = 0;
    for (int p = 0; gPrimitiveTable && p < gPrimitiveCount; p++) {
        CurveRecord* primitive = gPrimitiveTable[p];
        for (int k = 0; primitive && primitive->boundingCurves && k < primitive->boundingCount; k++)
            if (primitive->boundingCurves[k])
                primitive->boundingCurves[k]->selectMark = 1;
    }
    for (int i = 0; i < gCurveCount; i++)
        for (CurveRecord* s = gCurveTable[i]; s; s = s->next) {
            if (!s->selectMark && (int8_t)s->extraElementCount == -1)
                s->extraElementCount = 0;
            s->selectMark = 0;
        }
}

static void writeCurveSegment(const CurveRecord* s, bool first)
{
    const int8_t linked = (int8_t)s->extraElementCount;
    const int32_t nameLength = (int32_t)strnlen(s->name, kCurveNameLength - 1);
    const int32_t firstInterface = s->attachedSets[0] ? positionInTable((void* const*)gPropertySetTable, gPropertySetCount, s->attachedSets[0]) : -1;
    int32_t header[kCurveHeaderValues];
    header[0] = s->keep ? 1 : 0;
    header[1] = s->type;
    header[2] = s->nodeCount;
    header[3] = s->elementCount;
    header[4] = s->pointCount;
    header[5] = first && s->paired ? positionInTable((void* const*)gCurveTable, gCurveCount, s->paired) : -1;
    header[6] = positionInTable((void* const*)gBoundaryConditionSetTable, gBoundaryConditionSetCount, s->boundarySet);
    header[7] = positionInTable((void* const*)gFieldSetTable, gFieldSetCount, s->fieldSet);
    header[8] = positionInTable((void* const*)gDynamicMotionSetTable, gDynamicMotionSetCount, s->motionSet);
    header[9] = positionInTable((void* const*)gInitialFieldSetTable, gInitialFieldSetCount, s->initialFieldSet);
    header[10] = s->divisionCount;
    header[11] = layerPosition(s->layer);
    header[12] = positionInTable((void* const*)gLocalAxisSetTable, gLocalAxisSetCount, s->localAxisSet);
    header[13] = positionInTable((void* const*)gPorePressureSetTable, gPorePressureSetCount, s->porePressureSet);
    header[14] = linked;
    header[15] = firstInterface;
    header[16] = nameLength;
    header[17] = s->degree;
    writeInts(header, kCurveHeaderValues);

    for (int k = 0; k < linked; k++)
        writeInt(s->extraElements ? elementPosition(s->extraElements[k]) : -1);
    if (firstInterface != -1) {
        int32_t block[10] = {firstInterface, s->attachedFlags[0] ? 1 : 0, 0, 0, 0,
                             positionInTable((void* const*)gPropertySetTable, gPropertySetCount, s->attachedSets[1]),
                             s->attachedFlags[1] ? 1 : 0, 0, 0, 0};
        writeInts(block, 10);
    }
    if (nameLength > 0)
        writeBufferedChunked(s->name, nameLength);
    int32_t ends[2] = {pointPosition(s->startPoint), pointPosition(s->endPoint)};
    writeInts(ends, 2);
    for (int k = 0; k < s->nodeCount; k++)
        writeInt(nodePosition(s->nodes[k]));
    for (int k = 0; k < s->elementCount; k++)
        writeInt(elementPosition(s->elements[k]));
    for (int k = 0; k < s->pointCount; k++)
        writePointCoordinates(s->points[k]);
    for (int k = 0; k < s->divisionCount; k++)
        writeDivisionPoint(s->divisionPoints[k]);
    writePointCoordinates(&s->geometry[kGeomNormal]);
    writePointCoordinates(&s->geometry[kGeomStartTangent]);
    writePointCoordinates(&s->geometry[kGeomEndTangent]);
    writeBufferedChunked(s->scale, 2 * sizeof(double));
    writeBufferedChunked(&s->geometry[kGeomSweptAngle], 3 * sizeof(double));
    const int16_t more = s->next ? 1 : 0;
    writeBufferedChunked(&more, sizeof more);
}

void writeCurveSection()
{
    settlePrimitiveCurveCounts();
    for (int i = 0; i < gCurveCount; i++)
        for (const CurveRecord* s = gCurveTable[i]; s; s = s->next)
            writeCurveSegment(s, s == gCurveTable[i]);
}

// ---------------------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------------------

// The entry `index` of a table of `count` entries; null (and the section noted as
// damaged) for an index outside it, null without note for -1.
static void* tableEntry(void* const* table, int count, int32_t index)
{
    if (index < 0 || !table)
        return nullptr;
    if (index >= count) {
        gCurveSectionDamaged = 1;
        return nullptr;
    }
    return table[index];
}

// A count of the record; a negative one, or one beyond a 16-bit list, is damage and
// reads as 0.
static int32_t checkedCount(int32_t value)
{
    if (value >= 0 && value <= 32767)
        return value;
    gCurveSectionDamaged = 1;
    return 0;
}

static int32_t readOneInt()
{
    int32_t value = 0;
    readModelInts(gModelFile, &value, 1);
    return value;
}

// d reals of the file into p (the other coordinates 0).
static void readPointCoordinates(double* p)
{
    double values[3] = {0.0, 0.0, 0.0};
    readModelReals(gModelFile, values, gModelDimension);
    for (int c = 0; c < 3; c++)
        p[c] = values[c];
}

DivisionPoint* readCurveNodeMarker()
{
    DivisionPoint* point = newDivisionPoint();
    readPointCoordinates(point->pos);
    if (gModelFileVersion <= 58) {
        double discarded[2];
        readModelReals(gModelFile, discarded, 2);
    }
    const int32_t index = readOneInt();
    point->node = index >= 0 && index < gNodeCount ? gNodeTable[index] : nullptr;
    return point;
}

// The stored point that stands for one end of a segment by its type, or null.
static const double* storedEndPoint(const CurveRecord* s, int end)
{
    const int16_t t = s->type;
    int k = -1;
    if (t == 0 || t == 1)
        k = end;
    else if ((t >= 10 && t <= 14) || t == 21 || t == 22)
        k = end + 1;
    else if ((t >= 16 && t <= 19) || t == 23)
        k = 1;
    else if ((t >= 31 && t <= 33) || (t >= 35 && t <= 37) || t == 41)
        k = end == 0 ? 0 : s->pointCount - 1;
    if (k < 0 || k >= s->pointCount || !s->points)
        return nullptr;
    return s->points[k];
}

void ensureCurveEndPoints(CurveRecord* segment)
{
    for (int end = 0; end < 2; end++) {
        PointRecord** slot = end == 0 ? &segment->startPoint : &segment->endPoint;
        if (*slot)
            continue;
        const double* p = storedEndPoint(segment, end);
        if (p)
            *slot = findOrAddPoint(p);
    }
}

// Moves the non-null entries of a list to its front; returns their number.
static int compactList(void** list, int count)
{
    int kept = 0;
    for (int k = 0; list && k < count; k++)
        if (list[k])
            list[kept++] = list[k];
    return kept;
}

// Reads one segment record into `s`; returns the continuation word.
static int16_t readCurveSegment(CurveRecord* s, int32_t* values)
{
    const int stored = gCurveShortCount;
    const bool wide = gModelFileVersion >= 221;
    for (int k = 0; k < stored; k++) {
        int32_t value;
        if (wide) {
            readModelInts(gModelFile, &value, 1);
        } else {
            int16_t shortValue = 0;
            readModelShorts(gModelFile, &shortValue, 1);
            value = shortValue;
        }
        if (k < kCurveHeaderBuffer)
            values[k] = value;
    }
    s->visible = 1;
    s->active = 1;
    s->paired = nullptr;
    s->link = nullptr;
    s->keep = values[0] != 0;
    s->type = (int16_t)values[1];
    const int32_t nodeCount = checkedCount(values[2]);
    const int32_t elementCount = checkedCount(values[3]);
    const int32_t pointCount = checkedCount(values[4]);
    s->netSize = (int16_t)values[5];
    s->boundarySet = (BoundaryConditionSet*)tableEntry((void* const*)gBoundaryConditionSetTable, gBoundaryConditionSetCount, values[6]);
    s->fieldSet = (FieldConditionSet*)tableEntry((void* const*)gFieldSetTable, gFieldSetCount, values[7]);
    s->motionSet = stored >= 9 ? (DynamicMotionSet*)tableEntry((void* const*)gDynamicMotionSetTable, gDynamicMotionSetCount, values[8]) : nullptr;
    s->initialFieldSet = stored >= 10 ? (FieldConditionSet*)tableEntry((void* const*)gInitialFieldSetTable, gInitialFieldSetCount, values[9]) : nullptr;
    const int32_t markerCount = checkedCount(values[10]);
    s->layer = values[11] >= 0 && values[11] < kLayerLimit ? gLayers[values[11]] : gLayers[0];
    s->localAxisSet = stored >= 14 ? (LocalAxisSet*)tableEntry((void* const*)gLocalAxisSetTable, gLocalAxisSetCount, values[12]) : nullptr;
    s->porePressureSet = stored >= 15 ? (FieldConditionSet*)tableEntry((void* const*)gPorePressureSetTable, gPorePressureSetCount, values[13]) : nullptr;
    int32_t linked = stored >= 16 ? values[14] : 0;
    if (gModelFileVersion < 231 && (linked & 0x80))
        linked = 0;
    s->extraElementCount = (uint8_t)(int8_t)linked;
    s->degree = stored >= 18 ? (uint8_t)values[17] : gDefaultSplineDegree;

    const int32_t extra = (int8_t)s->extraElementCount;
    if (extra >= 1) {
        s->extraElements = (ElementRecord**)allocZeroedArray(extra, sizeof(ElementRecord*));
        for (int k = 0; k < extra; k++)
            s->extraElements[k] = (ElementRecord*)tableEntry((void* const*)gElementTable, gElementCount, readOneInt());
    }
    if (stored >= 17 && values[15] >= 0) {
        int32_t block[10];
        readModelInts(gModelFile, block, 10);
        for (int j = 0; j < 2; j++) {
            s->attachedSets[j] = (PropertySet*)tableEntry((void* const*)gPropertySetTable, gPropertySetCount, block[5 * j]);
            s->attachedFlags[j] = block[5 * j + 1] != 0;
        }
    }
    const int32_t nameLength = stored >= 13 ? checkedCount(values[16]) : 0;
    if (nameLength > 0) {
        char text[256];
        int32_t left = nameLength;
        std::memset(s->name, 0, sizeof s->name);
        int kept = 0;
        while (left > 0) {
            const int32_t piece = left < (int32_t)sizeof text ? left : (int32_t)sizeof text;
            readModelChars(gModelFile, text, piece);
            for (int k = 0; k < piece && kept < kCurveNameLength - 1; k++)
                s->name[kept++] = text[k];
            left -= piece;
        }
    }
    int32_t ends[2] = {-1, -1};
    if (wide) {
        readModelInts(gModelFile, ends, 2);
    } else {
        int16_t shortEnds[2] = {-1, -1};
        readModelShorts(gModelFile, shortEnds, 2);
        ends[0] = shortEnds[0];
        ends[1] = shortEnds[1];
    }
    s->startPoint = ends[0] >= 0 && ends[0] < gPointCount ? gPointTable[ends[0]] : nullptr;
    s->endPoint = ends[1] >= 0 && ends[1] < gPointCount ? gPointTable[ends[1]] : nullptr;

    s->nodeCount = (int16_t)nodeCount;
    s->nodes = nodeCount ? (NodeRecord**)allocZeroedArray(nodeCount, sizeof(NodeRecord*)) : nullptr;
    for (int k = 0; k < nodeCount; k++)
        s->nodes[k] = (NodeRecord*)tableEntry((void* const*)gNodeTable, gNodeCount, readOneInt());
    s->elementCount = (int16_t)elementCount;
    s->elements = elementCount ? (ElementRecord**)allocZeroedArray(elementCount, sizeof(ElementRecord*)) : nullptr;
    for (int k = 0; k < elementCount; k++) {
        ElementRecord* element = (ElementRecord*)tableEntry((void* const*)gElementTable, gElementCount, readOneInt());
        s->elements[k] = element;
        // A line element stored without a node takes the curve's node at its place.
        for (int e = 0; element && element->nodes && e < element->nodeCount; e++)
            if (!element->nodes[e] && k + e < nodeCount)
                element->nodes[e] = s->nodes[k + e];
    }
    // A record that names no node or element where one stood (it was not in its table when
    // saved, or the index is damaged) keeps the entries that exist: no list holds a gap.
    s->nodeCount = (int16_t)compactList((void**)s->nodes, s->nodeCount);
    s->elementCount = (int16_t)compactList((void**)s->elements, s->elementCount);
    s->pointCount = (int16_t)pointCount;
    s->points = pointCount ? (double(*)[3])allocZeroedArray(pointCount, 3 * sizeof(double)) : nullptr;
    for (int k = 0; k < pointCount; k++)
        readPointCoordinates(s->points[k]);
    s->divisionCount = (int16_t)markerCount;
    s->divisionPoints = markerCount ? (DivisionPoint**)allocZeroedArray(markerCount, sizeof(DivisionPoint*)) : nullptr;
    for (int k = 0; k < markerCount; k++)
        s->divisionPoints[k] = readCurveNodeMarker();
    readPointCoordinates(&s->geometry[kGeomNormal]);
    if (gModelFileVersion >= 58)
        readPointCoordinates(&s->geometry[kGeomStartTangent]);
    readPointCoordinates(&s->geometry[kGeomEndTangent]);
    if (gModelFileVersion >= 48)
        readModelReals(gModelFile, s->scale, 2);
    readModelReals(gModelFile, &s->geometry[kGeomSweptAngle], 3);
    int16_t more = 0;
    readModelShorts(gModelFile, &more, 1);
    ensureCurveEndPoints(s);
    return more;
}

void readCurveSection()
{
    gCurveSectionDamaged = 0;
    int32_t values[kCurveHeaderBuffer] = {};
    for (int i = 0; i < gCurveCount; i++) {
        if (!gCurveTable[i])
            gCurveTable[i] = newCurveRecord();
        CurveRecord* s = gCurveTable[i];
        while (readCurveSegment(s, values) != 0) {
            CurveRecord* next = newCurveRecord();
            s->next = next;
            s = next;
        }
        s->next = nullptr;
    }
    for (int i = 0; i < gCurveCount; i++)
        gCurveTable[i]->number = i;
    // Twin curves are paired segment by segment, as far as the shorter chain goes.
    for (int i = 0; i < gCurveCount; i++) {
        CurveRecord* curve = gCurveTable[i];
        const int16_t twin = curve->netSize;
        if (curve->paired || twin < 0 || twin >= gCurveCount || twin == i)
            continue;
        for (CurveRecord *a = curve, *b = gCurveTable[twin]; a && b; a = a->next, b = b->next) {
            a->paired = b;
            b->paired = a;
        }
    }
}
