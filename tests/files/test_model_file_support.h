// Helpers of the model file tests: a fresh model workspace on the headless platform, a small
// model built through the model tables (nodes, elements of several kinds, boundary sets,
// key points, property and field sets), a text picture of the model for field-by-field
// comparison, saving and opening through the model file code, clearing the model, and a
// byte-order swapper that turns a saved file into the file a machine of the other order
// would have written. Header-only; every test process starts fresh.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "files/count_block.h"
#include "files/model_file.h"
#include "files/section_elements.h"
#include "model/curves.h"
#include "model/analysis_settings.h"
#include "model/sets.h"
#include "model/mesh_objects.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "view/view_state.h"

namespace modelfile {

// A path in the test's own working folder.
inline std::string homePath(const char* name)
{
    const char* home = std::getenv("TESSARON_HOME");
    return std::string(home ? home : "/tmp") + "/" + name;
}

// Texts of every message box shown so far.
inline std::vector<std::string> noticesShown()
{
    std::vector<std::string> texts;
    for (int i = 0; i < platHeadlessModalCount(); i++) {
        PlatModalRecord record;
        if (platHeadlessGetModalRecord(i, &record) && record.kind == kModalMessageBox)
            texts.push_back(record.text);
    }
    return texts;
}

// The headless platform answering every box with O.K., and an empty 3-D model of the
// general module.
inline void startModelWorkspace()
{
    if (!platIsStarted())
        platStartup(kBackendHeadless);
    platHeadlessClearModalHandlers();
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
    setRecordSizes();
    initLayers();
    allocModelWorkspace();
    gModelDimension = 3;
    gNodeMergingOn = 0;
    gEditionCode = kEditionGeneral;
    gAnalysisType = 5;
    gAnalysisFamily = 0;
    gStructAnalysisType = 5;
    gFieldAnalysisType = kNoAnalysisType;
    resetModelFormatState();
}

// A named boundary set appended to the table.
inline BoundaryConditionSet* addBoundarySet(const char* name, uint8_t heldMask, double base)
{
    BoundaryConditionSet* set = (BoundaryConditionSet*)allocZeroedArray(1, sizeof(BoundaryConditionSet));
    std::snprintf(set->name, sizeof set->name, "%s", name);
    for (int k = 0; k < kDofSlotCount; k++) {
        set->dofFree[k] = (heldMask >> k) & 1 ? 0 : 1;
        set->values[k] = base + 0.125 * k;
    }
    gBoundaryConditionSetTable[gBoundaryConditionSetCount++] = set;
    return set;
}

// A named property set appended to the table.
inline PropertySet* addPropertySet(const char* name)
{
    PropertySet* set = (PropertySet*)allocZeroedArray(1, sizeof(PropertySet));
    std::snprintf(set->name, sizeof set->name, "%s", name);
    set->setNumber = gPropertySetCount;
    gPropertySetTable[gPropertySetCount++] = set;
    return set;
}

// An element of the given nodes (indexes into the node table) appended to the element list.
inline ElementRecord* addElement(int kind, std::initializer_list<int> nodes)
{
    ElementRecord* e = newElementRecord((int)nodes.size(), kind);
    int k = 0;
    for (int n : nodes)
        e->nodes[k++] = gNodeTable[n];
    gElementTable = (ElementRecord**)reallocArray(gElementTable, gElementCount + 1, sizeof(ElementRecord*));
    gElementTable[gElementCount++] = e;
    gElementListCount = gElementCount;
    return e;
}

// A key point appended to the key-point table.
inline void addKeyPoint(double x, double y, double z)
{
    PointRecord* p = (PointRecord*)allocZeroedArray(1, sizeof(PointRecord));
    p->pos[0] = x;
    p->pos[1] = y;
    p->pos[2] = z;
    growPointTable(gPointCount);
    gPointTable[gPointCount++] = p;
}

// The test model: 12 nodes on a 2 x 2 x 1 block and a plate, a hexahedron, two
// quadrilaterals, a triangle, a 3-node line and a tetrahedron, three boundary sets (one
// with local directions and springs), two property sets and a built-in one, a field set,
// three key points, a title, gravity and units.
inline void buildTestModel()
{
    BoundaryConditionSet* fixed = addBoundarySet("B1", 0x7f, 0.0);
    BoundaryConditionSet* rollers = addBoundarySet("B2", 0x04, 1.5);
    BoundaryConditionSet* springs = addBoundarySet("Springs along the wall", 0x00, 2.5e6);
    springs->localDirections = 1;
    springs->directionalSpring = 1;
    springs->springPerUnitArea = 1;
    springs->inputMode = 2;
    rollers->spareFlag = 1;
    PropertySet* soil = addPropertySet("P1");
    PropertySet* wall = addPropertySet("P2");
    FieldConditionSet* head = (FieldConditionSet*)allocZeroedArray(1, sizeof(FieldConditionSet));
    std::snprintf(head->name, sizeof head->name, "H1");
    gFieldSetTable[gFieldSetCount++] = head;
    const double corners[12][3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 1}, {2, 0, 1},
                                   {2, 2, 1}, {0, 2, 1}, {4, 0, 0}, {4, 2, 0}, {3, 1, 0.5}, {1e-7, -3.25, 1e5}};
    for (int i = 0; i < 12; i++) {
        NodeRecord* node = appendNodeAt(corners[i]);
        node->storedValue = i / 11.0;
    }
    gNodeTable[0]->boundarySet = fixed;
    gNodeTable[3]->boundarySet = fixed;
    gNodeTable[8]->boundarySet = rollers;
    gNodeTable[9]->boundarySet = springs;
    gNodeTable[5]->fieldSet = head;
    ElementRecord* hex = addElement(kElementKindSolid, {0, 1, 2, 3, 4, 5, 6, 7});
    hex->propertySet = soil;
    ElementRecord* quad = addElement(kElementKindSurface, {1, 8, 9, 2});
    quad->propertySet = wall;
    quad->fileByte = 0x85;
    quad->fieldSet = head;
    ElementRecord* quad2 = addElement(kElementKindShell, {4, 5, 6, 7});
    quad2->propertySet = gSeepageInterfaceSets[1];
    ElementRecord* tri = addElement(kElementKindSurface, {8, 9, 10});
    tri->propertySet = soil;
    ElementRecord* bar = addElement(kElementKindLine, {0, 11, 4});
    bar->propertySet = wall;
    bar->taperPositions[0] = 0.25;
    bar->taperPositions[1] = 0.75;
    addElement(kElementKindSolid, {0, 1, 3, 4});
    addKeyPoint(0, 0, 0);
    addKeyPoint(4, 2, 0);
    addKeyPoint(-1.5, 2.25, 7);
    const int16_t kinds[3] = {kMotionAcceleration, kMotionVelocity, kMotionDashpot};
    for (int m = 0; m < 3; m++) {
        DynamicMotionSet* motion = (DynamicMotionSet*)allocZeroedArray(1, sizeof(DynamicMotionSet));
        std::snprintf(motion->name, sizeof motion->name, "M%d", m + 1);
        motion->kind = kinds[m];
        motion->motionState = (int16_t)(m + 1);
        for (int k = 0; k < kMotionSlotCount; k++)
            motion->values[k] = m + 0.01 * k;
        gDynamicMotionSetTable[gDynamicMotionSetCount++] = motion;
    }
    DynamicMotionSet* history = gDynamicMotionSetTable[0];
    history->stepCount = 3;
    history->stepTimes = (double*)allocZeroedArray(3, sizeof(double));
    history->stepValues = (double*)allocZeroedArray(3 * kMotionSlotCount, sizeof(double));
    for (int i = 0; i < 3; i++) {
        history->stepTimes[i] = 0.02 * i;
        for (int k = 0; k < kMotionSlotCount; k++)
            history->stepValues[i * kMotionSlotCount + k] = i * 10 + k;
        history->values[0] = 0; // a history keeps its values in the rows
    }
    for (int k = 0; k < kMotionSlotCount; k++)
        history->values[k] = 0;
    DynamicMotionSet* harmonic = gDynamicMotionSetTable[1];
    harmonic->startTime = 0.5;
    harmonic->endTime = 4;
    harmonic->phaseTime = 0.25;
    harmonic->circularFrequency = 12.5;
    gDynamicMotionSetTable[2]->valuesPerUnitArea = 1;
    gDynamicMotionSetTable[2]->motionState = 0;
    gNodeTable[10]->motionSet = harmonic;
    gNodeTable[11]->motionSet = history;
    std::snprintf(gModelTitle, sizeof gModelTitle, "Retaining wall, stage A");
    gGravityFactor = 9.80665;
    gUnits = UnitSystem{1, 1, 0, 0, 0};
    gModelCreatedTime = 1700000000;
}

// Adds a line from key point a to key point b and an arc about the origin of radius 2 from
// key point b, and makes the third boundary set's local directions follow the line.
inline void addTestCurves()
{
    CurveRecord* line = newCurveRecord();
    line->type = 1;
    resizeCurvePoints(line, 2);
    for (int i = 0; i < 3; i++) {
        line->points[0][i] = gPointTable[0]->pos[i];
        line->points[1][i] = gPointTable[1]->pos[i];
    }
    line->startPoint = gPointTable[0];
    line->endPoint = gPointTable[1];
    CurveRecord* arc = newCurveRecord();
    arc->type = 12;
    resizeCurvePoints(arc, 1);
    arc->startPoint = gPointTable[1];
    arc->endPoint = gPointTable[2];
    arc->geometry[kGeomNormal + 2] = 1.0;
    arc->geometry[kGeomSweptAngle] = 1.5;
    arc->geometry[kGeomRadius] = 2.0;
    gPointTable[0]->useCount = 1;
    gPointTable[1]->useCount = 1;
    gPointTable[2]->useCount = 1;
    growCurveTable(gCurveCount + 1);
    gCurveTable[gCurveCount++] = line;
    gCurveTable[gCurveCount++] = arc;
    gBoundaryConditionSetTable[2]->referenceCurve = line;
}

// The index of a record in a table, or -1.
inline int indexIn(void** table, int count, const void* record)
{
    for (int i = 0; record && i < count; i++)
        if (table[i] == record)
            return i;
    return -1;
}

// Appends printf-formatted text.
template <typename... Args>
inline void appendf(std::string& out, const char* format, Args... args)
{
    char line[512];
    std::snprintf(line, sizeof line, format, args...);
    out += line;
}

// A text picture of everything the model file stores of the model, references written as
// table positions, reals with all their digits.
inline std::string describeModel()
{
    std::string out;
    appendf(out, "type %d struct %d field %d edition %d stages %d\n", gAnalysisType, gStructAnalysisType,
            gFieldAnalysisType, gEditionCode, gMultiStageOn);
    appendf(out, "title '%s' gravity %.17g units %d %d %d %d %d\n", gModelTitle, gGravityFactor, gUnits.unitsUsed,
            gUnits.force, gUnits.length, gUnits.time, gUnits.temperature);
    appendf(out, "created %lld counts n%d e%d b%d p%d f%d k%d\n", (long long)gModelCreatedTime, gNodeCount,
            gElementCount, gBoundaryConditionSetCount, gPropertySetCount, gFieldSetCount, gPointCount);
    for (int i = 0; i < gBoundaryConditionSetCount; i++) {
        const BoundaryConditionSet* s = gBoundaryConditionSetTable[i];
        appendf(out, "set %d '%s' mode %d local %d spare %d dir %d area %d curve %d mesh %d\n", i, s->name, s->inputMode,
                s->localDirections, s->spareFlag, s->directionalSpring, s->springPerUnitArea,
                indexIn((void**)gCurveTable, gCurveCount, s->referenceCurve),
                indexIn((void**)gSurfaceMeshTable, gSurfaceMeshCount, s->referenceMesh));
        for (int k = 0; k < kDofSlotCount; k++)
            appendf(out, "  free %d value %.17g\n", s->dofFree[k], s->values[k]);
    }
    for (int i = 0; i < gDynamicMotionSetCount; i++) {
        const DynamicMotionSet* m = gDynamicMotionSetTable[i];
        appendf(out, "motion %d '%s' kind %d mode %d area %d steps %d function %.17g %.17g %.17g %.17g :", i, m->name,
                m->kind, m->motionState, m->valuesPerUnitArea, m->stepCount, m->startTime, m->endTime, m->phaseTime,
                m->circularFrequency);
        for (int k = 0; k < kMotionSlotCount; k++)
            appendf(out, " %.17g", m->values[k]);
        for (int s = 0; s < m->stepCount; s++) {
            appendf(out, "\n  at %.17g:", m->stepTimes[s]);
            for (int k = 0; k < kMotionSlotCount; k++)
                appendf(out, " %.17g", m->stepValues[s * kMotionSlotCount + k]);
        }
        out += "\n";
    }
    for (int i = 0; i < gNodeCount; i++) {
        const NodeRecord* n = gNodeTable[i];
        appendf(out, "node %d at %.17g %.17g %.17g t %.17g b %d f %d m %d\n", i, n->pos[0], n->pos[1], n->pos[2],
                n->storedValue, indexIn((void**)gBoundaryConditionSetTable, gBoundaryConditionSetCount, n->boundarySet),
                indexIn((void**)gFieldSetTable, gFieldSetCount, n->fieldSet),
                indexIn((void**)gDynamicMotionSetTable, gDynamicMotionSetCount, n->motionSet));
    }
    for (int i = 0; i < gElementCount; i++) {
        const ElementRecord* e = gElementTable[i];
        int builtIn = -1;
        for (int k = 0; k < kSeepageInterfaceSetCount; k++)
            if (e->propertySet == gSeepageInterfaceSets[k])
                builtIn = k;
        appendf(out, "element %d shape %d nodes %d p %d builtin %d f %d flags %d taper %.17g %.17g :", i, e->shapeCode,
                e->nodeCount, indexIn((void**)gPropertySetTable, gPropertySetCount, e->propertySet), builtIn,
                indexIn((void**)gFieldSetTable, gFieldSetCount, e->fieldSet), e->fileByte, e->taperPositions[0],
                e->taperPositions[1]);
        for (int k = 0; k < e->nodeCount; k++)
            appendf(out, " %d", indexIn((void**)gNodeTable, gNodeCount, e->nodes[k]));
        out += "\n";
    }
    for (int i = 0; i < gPointCount; i++)
        appendf(out, "point %d at %.17g %.17g %.17g\n", i, gPointTable[i]->pos[0], gPointTable[i]->pos[1],
                gPointTable[i]->pos[2]);
    for (int i = 0; i < gCurveCount; i++) {
        const CurveRecord* c = gCurveTable[i];
        appendf(out, "curve %d type %d from %d to %d radius %.17g sweep %.17g shape points %d\n", i, c->type,
                indexIn((void**)gPointTable, gPointCount, c->startPoint),
                indexIn((void**)gPointTable, gPointCount, c->endPoint), c->geometry[kGeomRadius],
                c->geometry[kGeomSweptAngle], c->pointCount);
        for (int k = 0; k < c->pointCount; k++)
            appendf(out, "  %.17g %.17g %.17g\n", c->points[k][0], c->points[k][1], c->points[k][2]);
    }
    return out;
}

// Frees every record of a set table up to its count and empties it.
inline void clearSetTable(void** table, int count)
{
    for (int i = 0; i < count; i++) {
        freeBlock(table[i]);
        table[i] = nullptr;
    }
}

// Frees the model's nodes, elements, key points and sets and empties the tables.
inline void clearTestModel()
{
    gCurveCount = 0;
    freeTrailingCurveRecords(); // with their line elements and the sets that name them
    freeElementTableRecords();
    for (int i = 0; i < gNodeCount; i++) {
        freeBlock(gNodeTable[i]);
        gNodeTable[i] = nullptr;
    }
    gNodeCount = 0;
    for (int i = 0; i < gPointCount; i++) {
        freeBlock(gPointTable[i]);
        gPointTable[i] = nullptr;
    }
    gPointCount = 0;
    clearSetTable((void**)gBoundaryConditionSetTable, gBoundaryConditionSetCount);
    gBoundaryConditionSetCount = 0;
    clearSetTable((void**)gPropertySetTable, gPropertySetCount);
    gPropertySetCount = 0;
    clearSetTable((void**)gFieldSetTable, gFieldSetCount);
    gFieldSetCount = 0;
    clearSetTable((void**)gParkedPropertySetTable, gParkedPropertySetCount);
    gParkedPropertySetCount = 0;
    clearSetTable((void**)gInitialFieldSetTable, gInitialFieldSetCount);
    gInitialFieldSetCount = 0;
    clearSetTable((void**)gPorePressureSetTable, gPorePressureSetCount);
    gPorePressureSetCount = 0;
    for (int i = 0; i < gDynamicMotionSetCount; i++) {
        freeBlock(gDynamicMotionSetTable[i]->stepTimes);
        freeBlock(gDynamicMotionSetTable[i]->stepValues);
    }
    clearSetTable((void**)gDynamicMotionSetTable, gDynamicMotionSetCount);
    gDynamicMotionSetCount = 0;
    gModelTitle[0] = 0;
    gGravityFactor = 0;
    gUnits = UnitSystem{0, 0, 0, 0, 0};
    gModelCreatedTime = 0;
}

// Opens `path` on gModelFile (created empty when `create`); true when open.
inline bool openModelStream(const std::string& path, bool create)
{
    gModelFile = platOpenFile(path.c_str(), kFileRead | kFileWrite, kShareNone, create ? kCreateAlways : kOpenExisting);
    return gModelFile != kNoFile;
}

inline void closeModelStream()
{
    platCloseFile(gModelFile);
    gModelFile = kNoFileStream;
}

// Saves the model into `path`; the result of writeModelFile.
inline bool saveModelTo(const std::string& path)
{
    if (!openModelStream(path, true))
        return false;
    bool written = writeModelFile(true);
    closeModelStream();
    return written;
}

// Opens `path` and loads it; the result of loadModelFile.
inline bool loadModelFrom(const std::string& path)
{
    if (!openModelStream(path, false))
        return false;
    bool read = loadModelFile();
    closeModelStream();
    return read;
}

inline std::vector<uint8_t> readBytes(const std::string& path)
{
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        bytes.push_back((uint8_t)c);
    std::fclose(f);
    return bytes;
}

inline void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Reads and writes little-endian values of a byte image.
inline int64_t getLittle(const std::vector<uint8_t>& b, size_t at, int size)
{
    uint64_t v = 0;
    for (int i = size - 1; i >= 0; i--)
        v = (v << 8) | b[at + i];
    if (size < 8 && (v >> (8 * size - 1)) & 1)
        v |= ~0ULL << (8 * size);
    return (int64_t)v;
}

inline void putLittle(std::vector<uint8_t>& b, size_t at, int size, int64_t value)
{
    for (int i = 0; i < size; i++)
        b[at + i] = (uint8_t)(((uint64_t)value >> (8 * i)) & 0xff);
}

// Walks a file this program saved and reverses every typed value, leaving the raw bytes
// (times, title, names, flag bytes) as they are: the same model as a machine of the other
// byte order writes it.
class ByteSwapper {
public:
    explicit ByteSwapper(std::vector<uint8_t> bytes) : b_(std::move(bytes)) {}

    std::vector<uint8_t> swapped()
    {
        std::vector<int64_t> dir(100);
        for (int i = 0; i < 100; i++)
            dir[i] = getLittle(b_, 120 + 8 * i, 8);
        std::vector<int32_t> counts(100);
        for (int i = 0; i < 100; i++)
            counts[i] = (int32_t)getLittle(b_, (size_t)dir[0] + 4 * i, 4);
        at_ = 0;
        swapRun(4, 30);
        swapRun(8, 100);
        swapRun(4, 100);
        at_ += 16 + 255; // times and title are raw
        swapRun(8, counts[50]);
        swapRun(2, 6);
        at_ = (size_t)dir[1];
        for (int i = 0; i < counts[2]; i++) {
            swapRun(2, 5);
            swapRun(8, 4);
        }
        if (dir[2] > 0) {
            at_ = (size_t)dir[2];
            for (int i = 0; i < counts[3] + counts[4]; i++) {
                int nodes = (int)getLittle(b_, at_ + 4, 2);
                swapRun(2, 11);
                swapRun(4, nodes);
                swapRun(8, 2);
            }
        }
        at_ = (size_t)dir[3];
        for (int i = 0; i < counts[5]; i++) {
            int length = (int)getLittle(b_, at_, 4);
            swapRun(4, 1);
            at_ += length + 7;
            swapRun(8, 7);
            swapRun(4, 10);
        }
        at_ = (size_t)dir[23];
        for (int i = 0; i < counts[12]; i++) {
            int length = (int)getLittle(b_, at_, 4);
            swapRun(4, 1);
            at_ += length;
            int kind = (int)getLittle(b_, at_, 2);
            swapRun(2, 1);
            if (kind >= 1 && kind <= 3) {
                int mode = (int)getLittle(b_, at_, 2);
                swapRun(2, 1);
                if (mode == 1) {
                    int steps = (int)getLittle(b_, at_, 2);
                    swapRun(2, 1);
                    swapRun(8, steps * 8);
                } else if (mode == 2) {
                    swapRun(8, 11);
                }
            } else if (kind == 4) {
                swapRun(2, 1);
                swapRun(8, 7);
            } else if (kind == 5 || kind == 6) {
                swapRun(8, 7);
            }
        }
        at_ = (size_t)dir[11];
        swapRun(8, 3 * counts[14]);
        return b_;
    }

private:
    void swapRun(int size, int count)
    {
        for (int i = 0; i < count; i++, at_ += size)
            for (int j = 0; j < size / 2; j++)
                std::swap(b_[at_ + j], b_[at_ + size - 1 - j]);
    }

    std::vector<uint8_t> b_; // the file
    size_t at_ = 0;          // position of the walk
};

} // namespace modelfile
