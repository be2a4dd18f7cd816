// The curve section written and read back field for field: curves of every type code,
// divided chains with nodes, line elements and division points, a chain of three
// segments, names, sets, layers, interface property pairs, linked elements and twin
// curves; the same file read in the other byte order; the record sizes of the layout.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "files/buffered_stream.h"
#include "files/model_file.h"
#include "files/section_curves.h"
#include "geometry/curve_commands.h"
#include "geometry/curve_construction.h"
#include "geometry/drawing_modes.h"
#include "model/sets.h"
#include "model/curves.h"
#include "test_model_file_support.h"
#include "view/drawing_primitives.h"
#include "view/view_state.h"

namespace {

const int16_t kEveryTypeCode[] = {0,  1,  10, 11, 12, 13,  14,  16,  17,  18,  19,  21, 22, 23, 211,
                                  221, 231, 241, 261, 271, 31, 32, 33, 34, 35, 36, 37, 41, 71};

class CurveSection : public ::testing::Test {
protected:
    void SetUp() override
    {
        setRecordSizes();
        allocModelTables();
        resetPointTable();
        resetNodeTable();
        initLayers();
        gModelDimension = 3;
        gCoincidenceTolerance = 1e-6;
        gSubdivisionCount = 2;
        gModelFileVersion = 231;
        gCurveShortCount = 18;
        gRealsStoredAsDouble = 1;
    }

    static CurveRecord* addCurve(CurveRecord* c)
    {
        growCurveTable(gCurveCount);
        gCurveTable[gCurveCount++] = c;
        return c;
    }

    // A segment of the type with `n` stored points along a small spiral, key points at
    // its first and last point, and geometry values that differ by type.
    static CurveRecord* segment(int16_t type, int n)
    {
        CurveRecord* c = newCurveRecord();
        c->type = type;
        resizeCurvePoints(c, (int16_t)n);
        for (int k = 0; k < n; k++) {
            c->points[k][0] = type + 0.5 * k;
            c->points[k][1] = 0.25 * k * k;
            c->points[k][2] = -0.125 * k;
        }
        const double origin[3] = {(double)type, -1.0, 0.0};
        c->startPoint = findOrAddPoint(n ? c->points[0] : origin);
        c->endPoint = findOrAddPoint(n ? c->points[n - 1] : origin);
        for (int g = 0; g < 12; g++)
            c->geometry[g] = type * 0.01 + g;
        c->scale[0] = 0.5;
        c->scale[1] = 2.0 + type;
        c->degree = (uint8_t)(type % 5 + 1);
        return c;
    }

    // The table positions the save's numbering pass gives: key points, and an element
    // table of every line element and linked element of the curves.
    static void numberTables()
    {
        for (int i = 0; i < gPointCount; i++)
            gPointTable[i]->number = i;
        std::vector<ElementRecord*> elements;
        for (int i = 0; i < gCurveCount; i++)
            for (CurveRecord* s = gCurveTable[i]; s; s = s->next) {
                for (int k = 0; k < s->elementCount; k++)
                    elements.push_back(s->elements[k]);
                for (int k = 0; k < (int8_t)s->extraElementCount; k++)
                    elements.push_back(s->extraElements[k]);
            }
        gElementTable = (ElementRecord**)allocZeroedArray((int64_t)elements.size() + 1, sizeof(ElementRecord*));
        gElementCount = (int)elements.size();
        for (int i = 0; i < gElementCount; i++) {
            gElementTable[i] = elements[i];
            elements[i]->number = i;
        }
    }

    // Writes the section into `path`; returns its size.
    static int64_t writeSection(const char* path)
    {
        gModelFile = platOpenFile(path, kFileRead | kFileWrite, kShareNone, kCreateAlways);
        EXPECT_NE(gModelFile, kNoFileStream);
        beginBufferedWrite(0);
        writeCurveSection();
        flushFileWriteBuffer(gFileBufferFill);
        freeFileBuffer();
        int64_t size = 0;
        getFileStreamSize(gModelFile, &size);
        closeFileStream(gModelFile);
        gModelFile = kNoFileStream;
        return size;
    }

    // Reads the section of `path` into new curve records; returns the old ones.
    static std::vector<CurveRecord*> readSection(const char* path, bool native)
    {
        std::vector<CurveRecord*> old(gCurveTable, gCurveTable + gCurveCount);
        for (int i = 0; i < gCurveCount; i++)
            gCurveTable[i] = nullptr;
        gModelFile = platOpenFile(path, kFileRead, kShareRead, kOpenExisting);
        EXPECT_NE(gModelFile, kNoFileStream);
        int64_t size = 0;
        getFileStreamSize(gModelFile, &size);
        gNativeByteOrder = native ? 1 : 0;
        beginBufferedRead(0, size);
        readCurveSection();
        EXPECT_EQ(gFileBufferPos, size); // every byte was read, no more
        freeFileBuffer();
        closeFileStream(gModelFile);
        gModelFile = kNoFileStream;
        gNativeByteOrder = 1;
        return old;
    }

    static int tablePosition(const CurveRecord* c)
    {
        for (int i = 0; i < gCurveCount; i++)
            if (gCurveTable[i] == c)
                return i;
        return -1;
    }

    // Field-for-field comparison of a read chain with the written one.
    static void expectSameChain(const CurveRecord* a, const CurveRecord* b, const std::vector<CurveRecord*>& old)
    {
        int segment = 0;
        for (; a && b; a = a->next, b = b->next, segment++) {
            SCOPED_TRACE(testing::Message() << "type " << a->type << " segment " << segment);
            EXPECT_EQ(b->type, a->type);
            EXPECT_EQ(b->keep, a->keep);
            EXPECT_STREQ(b->name, a->name);
            EXPECT_EQ(b->degree, a->degree);
            EXPECT_EQ(b->layer, a->layer);
            EXPECT_EQ(b->startPoint, a->startPoint);
            EXPECT_EQ(b->endPoint, a->endPoint);
            EXPECT_EQ(b->boundarySet, a->boundarySet);
            EXPECT_EQ(b->attachedSets[0], a->attachedSets[0]);
            EXPECT_EQ(b->attachedSets[1], a->attachedSets[1]);
            EXPECT_EQ(b->attachedFlags[0], a->attachedFlags[0]);
            EXPECT_EQ(b->attachedFlags[1], a->attachedFlags[1]);
            ASSERT_EQ(b->extraElementCount, a->extraElementCount);
            for (int k = 0; k < (int8_t)a->extraElementCount; k++)
                EXPECT_EQ(b->extraElements[k], a->extraElements[k]);
            ASSERT_EQ(b->pointCount, a->pointCount);
            for (int k = 0; k < a->pointCount; k++)
                for (int c = 0; c < 3; c++)
                    EXPECT_EQ(b->points[k][c], a->points[k][c]);
            ASSERT_EQ(b->nodeCount, a->nodeCount);
            for (int k = 0; k < a->nodeCount; k++)
                EXPECT_EQ(b->nodes[k], a->nodes[k]);
            ASSERT_EQ(b->elementCount, a->elementCount);
            for (int k = 0; k < a->elementCount; k++)
                EXPECT_EQ(b->elements[k], a->elements[k]);
            ASSERT_EQ(b->divisionCount, a->divisionCount);
            for (int k = 0; k < a->divisionCount; k++) {
                EXPECT_EQ(b->divisionPoints[k]->node, a->divisionPoints[k]->node);
                for (int c = 0; c < 3; c++)
                    EXPECT_EQ(b->divisionPoints[k]->pos[c], a->divisionPoints[k]->pos[c]);
            }
            for (int g = 0; g < 12; g++)
                EXPECT_EQ(b->geometry[g], a->geometry[g]) << "geometry " << g;
            EXPECT_EQ(b->scale[0], a->scale[0]);
            EXPECT_EQ(b->scale[1], a->scale[1]);
            if (segment == 0 && a->paired) {
                int oldTwin = -1;
                for (size_t i = 0; i < old.size(); i++)
                    if (old[i] == a->paired)
                        oldTwin = (int)i;
                EXPECT_EQ(tablePosition(b->paired), oldTwin);
            }
        }
        EXPECT_EQ(a, nullptr);
        EXPECT_EQ(b, nullptr);
    }
};

// Reverses the bytes of every value of a curve section of `curveCount` curves that starts
// at `at`, walking the layout; returns the position after the section.
size_t swapCurveSection(std::vector<uint8_t>& bytes, size_t at, int curveCount)
{
    auto swap = [&](size_t width, size_t count) {
        for (size_t i = 0; i < count; i++, at += width)
            for (size_t k = 0; k < width / 2; k++)
                std::swap(bytes[at + k], bytes[at + width - 1 - k]);
    };
    auto intAt = [&](size_t pos) {
        int32_t v;
        std::memcpy(&v, &bytes[pos], 4);
        return v;
    };
    const size_t d = 3;
    for (int curve = 0; curve < curveCount; curve++) {
        for (bool more = true; more;) {
            int32_t h[18];
            for (int k = 0; k < 18; k++)
                h[k] = intAt(at + 4 * k);
            swap(4, 18);
            swap(4, h[14] > 0 ? h[14] : 0);
            if (h[15] != -1)
                swap(4, 10);
            at += h[16];
            swap(4, 2 + h[2] + h[3]);
            swap(8, h[4] * d);
            for (int k = 0; k < h[10]; k++) {
                swap(8, d);
                swap(4, 1);
            }
            swap(8, 3 * d + 2 + 3);
            int16_t word;
            std::memcpy(&word, &bytes[at], 2);
            swap(2, 1);
            more = word != 0;
        }
    }
    return at;
}

std::vector<uint8_t> fileBytes(const char* path)
{
    std::vector<uint8_t> bytes;
    FILE* in = std::fopen(path, "rb");
    if (!in)
        return bytes;
    for (int ch; (ch = std::fgetc(in)) != EOF;)
        bytes.push_back((uint8_t)ch);
    std::fclose(in);
    return bytes;
}

// Copies the section file with every value's bytes reversed.
void writeSwappedCopy(const char* from, const char* to)
{
    std::vector<uint8_t> bytes = fileBytes(from);
    ASSERT_EQ(swapCurveSection(bytes, 0, gCurveCount), bytes.size());
    FILE* out = std::fopen(to, "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
}

} // namespace

TEST_F(CurveSection, EveryTypeCodeRoundTripsInBothByteOrders)
{
    BoundaryConditionSet* boundary = (BoundaryConditionSet*)allocZeroedArray(1, sizeof(BoundaryConditionSet));
    gBoundaryConditionSetTable[0] = boundary;
    gBoundaryConditionSetCount = 1;
    PropertySet* interfaces[2];
    for (int i = 0; i < 2; i++) {
        interfaces[i] = (PropertySet*)allocZeroedArray(1, sizeof(PropertySet));
        gPropertySetTable[i] = interfaces[i];
    }
    gPropertySetCount = 2;

    for (int16_t type : kEveryTypeCode)
        addCurve(segment(type, type == 0 ? 2 : type % 7 + 1));
    // A divided chain of three segments with second-order candidate points.
    CurveRecord* chain = segment(1, 2);
    chain->next = segment(36, 4);
    chain->next->next = segment(31, 5);
    chain->next->next->startPoint = chain->next->endPoint;
    addCurve(chain);
    gDivisionCount = 5;
    updateChainDivisionNodes(chain);
    buildCurveLineElements(chain);
    ASSERT_GT(chain->next->elementCount, 0);
    // Names, sets, layers, interface properties, linked elements and a twin pair.
    std::strcpy(gCurveTable[1]->name, "Retaining wall");
    gCurveTable[1]->boundarySet = boundary;
    gCurveTable[1]->layer = gLayers[2];
    gCurveTable[1]->keep = 0;
    gCurveTable[2]->attachedSets[0] = interfaces[1];
    gCurveTable[2]->attachedFlags[0] = 1;
    gCurveTable[2]->attachedSets[1] = interfaces[0];
    gCurveTable[3]->extraElementCount = 2;
    gCurveTable[3]->extraElements = (ElementRecord**)allocZeroedArray(2, sizeof(ElementRecord*));
    gCurveTable[3]->extraElements[0] = chain->next->next->elements[0];
    gCurveTable[3]->extraElements[1] = chain->next->elements[0];
    gCurveTable[4]->paired = gCurveTable[5];
    gCurveTable[5]->paired = gCurveTable[4];
    numberTables();

    ASSERT_GT(writeSection("curves_native.bin"), 0);
    writeSwappedCopy("curves_native.bin", "curves_swapped.bin");
    for (bool native : {true, false}) {
        SCOPED_TRACE(native ? "native order" : "swapped order");
        std::vector<CurveRecord*> written = readSection(native ? "curves_native.bin" : "curves_swapped.bin", native);
        EXPECT_EQ(gCurveSectionDamaged, 0);
        for (int i = 0; i < gCurveCount; i++)
            expectSameChain(written[i], gCurveTable[i], written);
        EXPECT_EQ(gCurveTable[5]->paired, gCurveTable[4]);
        // The written records go back into the table for the next pass.
        for (int i = 0; i < gCurveCount; i++) {
            CurveRecord* read = gCurveTable[i];
            gCurveTable[i] = written[i];
            for (CurveRecord* s = read; s; s = s->next) {
                s->elements = (ElementRecord**)freeBlockReturningNull(s->elements); // shared with the written records
                s->elementCount = 0;
            }
            freeCurveRecord(read);
        }
    }
}

TEST_F(CurveSection, RecordSizesOfTheLayout)
{
    // A bare segment: 72 + 8 + 3 x 24 + 16 + 24 + 2 bytes.
    CurveRecord* bare = addCurve(segment(0, 0));
    numberTables();
    EXPECT_EQ(writeSection("bare.bin"), 194);

    // A 12-character name adds 12 bytes; a curve whose primitive is gone writes 0 linked
    // elements instead of -1, so no element list follows.
    std::strcpy(bare->name, "Twelve chars");
    bare->extraElementCount = (uint8_t)-1;
    EXPECT_EQ(writeSection("named.bin"), 194 + 12);
    EXPECT_EQ(bare->extraElementCount, 0);

    // A chain of three segments: three records ending in the words 1, 1 and 0.
    bare->next = segment(1, 2);
    bare->next->next = segment(1, 2);
    bare->name[0] = 0;
    const int64_t size = writeSection("chain.bin");
    EXPECT_EQ(size, 194 + 2 * (194 + 48));
    FILE* in = std::fopen("chain.bin", "rb");
    ASSERT_NE(in, nullptr);
    std::vector<uint8_t> bytes(size);
    ASSERT_EQ(std::fread(bytes.data(), 1, size, in), (size_t)size);
    std::fclose(in);
    const int64_t ends[3] = {193, 193 + 242, 193 + 2 * 242};
    const int16_t words[3] = {1, 1, 0};
    for (int i = 0; i < 3; i++) {
        int16_t word;
        std::memcpy(&word, &bytes[ends[i] - 1], 2);
        EXPECT_EQ(word, words[i]) << i;
    }
}

TEST_F(CurveSection, DamagedIndexesReadAsNone)
{
    CurveRecord* c = addCurve(segment(36, 3));
    gDivisionCount = 2;
    updateChainDivisionNodes(c);
    buildCurveLineElements(c);
    numberTables();
    writeSection("damaged.bin");
    // The reader finds fewer nodes and elements than the file names.
    const int nodeCount = gNodeCount, elementCount = gElementCount;
    gNodeCount = 1;
    gElementCount = 0;
    std::vector<CurveRecord*> written = readSection("damaged.bin", true);
    EXPECT_EQ(gCurveSectionDamaged, 1);
    CurveRecord* read = gCurveTable[0];
    ASSERT_EQ(read->nodeCount, 1); // only the node the table still holds
    EXPECT_EQ(read->nodes[0], c->nodes[0]);
    EXPECT_EQ(read->elementCount, 0);
    EXPECT_EQ(read->divisionPoints[2]->node, nullptr); // a marker node outside the table
    gNodeCount = nodeCount;
    gElementCount = elementCount;
    read->elements = (ElementRecord**)freeBlockReturningNull(read->elements);
    read->elementCount = 0;
    freeCurveRecord(read);
    gCurveTable[0] = written[0];
}

// ---------------------------------------------------------------------------------------
// Through the whole model file
// ---------------------------------------------------------------------------------------

namespace {

// A text picture of every curve: references as table positions, reals with all digits.
std::string describeCurves()
{
    std::string out;
    auto position = [](void** table, int count, const void* record) {
        for (int i = 0; record && i < count; i++)
            if (table[i] == record)
                return i;
        return -1;
    };
    modelfile::appendf(out, "curves %d nodes %d elements %d points %d\n", gCurveCount, gNodeCount, gElementCount, gPointCount);
    for (int i = 0; i < gCurveCount; i++)
        for (const CurveRecord* s = gCurveTable[i]; s; s = s->next) {
            modelfile::appendf(out, "curve %d type %d keep %d selected-free degree %d name '%s' ends %d %d\n", i, s->type,
                               s->keep, s->degree, s->name, position((void**)gPointTable, gPointCount, s->startPoint),
                               position((void**)gPointTable, gPointCount, s->endPoint));
            for (int k = 0; k < s->pointCount; k++)
                modelfile::appendf(out, " p %.17g %.17g %.17g\n", s->points[k][0], s->points[k][1], s->points[k][2]);
            for (int k = 0; k < s->nodeCount; k++)
                modelfile::appendf(out, " n %d\n", position((void**)gNodeTable, gNodeCount, s->nodes[k]));
            for (int k = 0; k < s->elementCount; k++)
                modelfile::appendf(out, " e %d: %d %d\n", position((void**)gElementTable, gElementCount, s->elements[k]),
                                   position((void**)gNodeTable, gNodeCount, s->elements[k]->nodes[0]),
                                   position((void**)gNodeTable, gNodeCount, s->elements[k]->nodes[1]));
            for (int k = 0; k < s->divisionCount; k++)
                modelfile::appendf(out, " d %.17g %.17g %.17g %d\n", s->divisionPoints[k]->pos[0], s->divisionPoints[k]->pos[1],
                                   s->divisionPoints[k]->pos[2], position((void**)gNodeTable, gNodeCount, s->divisionPoints[k]->node));
            for (int g = 0; g < 12; g++)
                modelfile::appendf(out, " g%d %.17g", g, s->geometry[g]);
            modelfile::appendf(out, "\n w %.17g %.17g\n", s->scale[0], s->scale[1]);
        }
    for (int i = 0; i < gNodeCount; i++)
        modelfile::appendf(out, "node %d %.17g %.17g %.17g\n", i, gNodeTable[i]->pos[0], gNodeTable[i]->pos[1], gNodeTable[i]->pos[2]);
    return out;
}

// Frees the curve records (their line elements stay in the element table).
void dropCurves()
{
    for (int i = 0; i < gCurveCount; i++) {
        for (CurveRecord* s = gCurveTable[i]; s; s = s->next) {
            s->elements = (ElementRecord**)freeBlockReturningNull(s->elements);
            s->elementCount = 0;
        }
        freeCurveRecord(gCurveTable[i]);
        gCurveTable[i] = nullptr;
    }
    gCurveCount = 0;
}

} // namespace

TEST(CurveModelFile, DrawnAndDividedCurvesSaveAndOpenInBothByteOrders)
{
    modelfile::startModelWorkspace();
    gCoincidenceTolerance = 1e-6;
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++)
            gViewRotation[r][c] = r == c ? 1.0 : 0.0;
    gCircleRadius = 1.5;
    struct Drawn {
        int16_t type;
        std::vector<std::vector<double>> points;
    };
    const Drawn drawn[] = {
        {kCurveLine, {{0, 0, 0}, {4, 0, 0}}},
        {kCurveCcwArc, {{4, 2, 0}, {4, 0, 0}, {6, 2, 0}}},
        {kCurveCenterRadiusCircle, {{10, 10, 0}}},
        {kCurveThreePointArc, {{0, 5, 0}, {2, 7, 0}, {4, 5, 0}}},
        {kCurveHalfEllipse, {{0, -5, 0}, {3, -5, 0}, {0, -4, 0}}},
        {kCurveCubicSpline, {{0, 10, 0}, {1, 12, 1}, {3, 11, 2}, {5, 13, 0}}},
        {kCurveBSpline, {{0, 20, 0}, {2, 22, 0}, {4, 20, 0}, {6, 22, 0}}},
        {kCurveBezier, {{0, 30, 0}, {2, 32, 0}, {4, 30, 0}}},
        {kCurveNurbs, {{0, 40, 0}, {2, 42, 0}, {4, 40, 0}, {6, 41, 0}}},
        {kCurvePolyline, {{0, 50, 0}, {2, 50, 0}, {2, 52, 0}}},
        {kCurveRectangle, {{10, 0, 0}, {12, 3, 0}}},
    };
    for (const Drawn& d : drawn) {
        gDrawCurveType = d.type;
        gDefiningPointCount = 0;
        for (const std::vector<double>& p : d.points)
            gDefiningPoints[gDefiningPointCount++] = findOrAddPoint(p.data());
        ASSERT_NE(commitDrawnCurve(), nullptr);
    }
    ASSERT_EQ(gCurveCount, 11);
    std::strcpy(gCurveTable[0]->name, "Footing");
    gDivisionCount = 4;
    gDivisionRatio = 2.0;
    for (int i = 0; i < gCurveCount; i++) {
        redivideCurveChain(gCurveTable[i]);
        setChainDivisionGrading(gCurveTable[i], 0.5, 1.0);
    }
    // The line elements belong to their curves only; the save gathers them into the
    // element section and leaves the element table as it was.
    ASSERT_EQ(gElementCount, 0);
    const std::string path = modelfile::homePath("curves.vnx");
    ASSERT_TRUE(modelfile::saveModelTo(path));
    EXPECT_EQ(gElementCount, 0);
    // The table a load builds: the curves' elements in curve order (so that the description
    // numbers them as the file does, and the clear below frees them).
    for (int i = 0; i < gCurveCount; i++)
        for (CurveRecord* s = gCurveTable[i]; s; s = s->next)
            for (int k = 0; k < s->elementCount; k++) {
                gElementTable = (ElementRecord**)reallocArray(gElementTable, gElementCount + 1, sizeof(ElementRecord*));
                gElementTable[gElementCount++] = s->elements[k];
            }
    gElementListCount = gElementCount;
    const std::string before = describeCurves();
    ASSERT_EQ(gElementCount, 43);

    dropCurves();
    modelfile::clearTestModel();
    ASSERT_TRUE(modelfile::loadModelFrom(path));
    EXPECT_EQ(describeCurves(), before);

    // The same file as a machine of the other byte order writes it.
    std::vector<uint8_t> bytes = modelfile::readBytes(path);
    const size_t curveSection = (size_t)modelfile::getLittle(bytes, 120 + 8 * kSlotCurves, 8);
    std::vector<uint8_t> swapped = modelfile::ByteSwapper(bytes).swapped();
    swapCurveSection(swapped, curveSection, gCurveCount);
    const std::string swappedPath = modelfile::homePath("curves_swapped.vnx");
    modelfile::writeBytes(swappedPath, swapped);
    dropCurves();
    modelfile::clearTestModel();
    ASSERT_TRUE(modelfile::loadModelFrom(swappedPath));
    EXPECT_EQ(gNativeByteOrder, 0);
    EXPECT_EQ(describeCurves(), before);
    EXPECT_TRUE(modelfile::noticesShown().empty());
}

TEST_F(CurveSection, OlderLayoutsByVersion)
{
    // A line stored with 12 short reference values, its key point indexes outside the
    // table (the reader finds them at its stored points), and the geometry fields each
    // version stores.
    struct Case {
        int32_t version;
        bool secondVector, weights;
    };
    const Case cases[] = {{200, true, true}, {57, false, true}, {47, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        std::vector<uint8_t> bytes;
        auto put = [&](const void* p, size_t n) {
            bytes.insert(bytes.end(), (const uint8_t*)p, (const uint8_t*)p + n);
        };
        const int16_t header[12] = {1, 1, 0, 0, 2, -1, -1, -1, -1, -1, 0, 0};
        put(header, sizeof header);
        const int16_t ends[2] = {500, 500};
        put(ends, sizeof ends);
        const double points[6] = {1, 2, 3, 4, 5, 6};
        put(points, sizeof points);
        double value = 10.0;
        for (int k = 0; k < (c.secondVector ? 9 : 6); k++, value += 1.0)
            put(&value, sizeof value);
        for (int k = 0; k < (c.weights ? 2 : 0); k++, value += 1.0)
            put(&value, sizeof value);
        for (int k = 0; k < 3; k++, value += 1.0)
            put(&value, sizeof value);
        const int16_t last = 0;
        put(&last, sizeof last);
        FILE* out = std::fopen("old.bin", "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);

        gCurveCount = 1;
        growCurveTable(0);
        gCurveTable[0] = nullptr;
        gModelFileVersion = c.version;
        gCurveShortCount = 12;
        readSection("old.bin", true);
        CurveRecord* s = gCurveTable[0];
        EXPECT_EQ(gCurveSectionDamaged, 0);
        EXPECT_EQ(s->type, 1);
        EXPECT_EQ(s->motionSet, nullptr);
        EXPECT_EQ(s->localAxisSet, nullptr); // not stored with fewer than 14 values
        EXPECT_EQ(s->porePressureSet, nullptr);
        EXPECT_EQ(s->attachedSets[0], nullptr);
        EXPECT_EQ(s->degree, gDefaultSplineDegree);
        EXPECT_EQ(s->extraElementCount, 0);
        ASSERT_NE(s->startPoint, nullptr);
        EXPECT_EQ(s->startPoint->pos[0], 1.0);
        EXPECT_EQ(s->endPoint->pos[2], 6.0);
        EXPECT_EQ(s->geometry[kGeomNormal], 10.0);
        EXPECT_EQ(s->geometry[kGeomStartTangent], c.secondVector ? 13.0 : 0.0);
        EXPECT_EQ(s->geometry[kGeomEndTangent], c.secondVector ? 16.0 : 13.0);
        EXPECT_EQ(s->scale[0], c.weights ? value - 5.0 : 1.0);
        EXPECT_EQ(s->geometry[kGeomRadius2], value - 1.0);
        freeCurveRecord(s);
        gCurveTable[0] = nullptr;
    }
    gCurveCount = 0;
}
