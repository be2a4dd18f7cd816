// Stored results: result areas hand-made in both byte orders and both value precisions
// read back through the header, the step tables, the step directory and the block
// loaders; results written by the solver-side writers read back from the model file, a
// stage result file and the work file; damaged result areas refused without harm; the
// once-only notices of item and component checks; per-degree-of-freedom magnitudes; the
// stored-results state of a pass; step rows and component ranges of the writers.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "files/buffered_stream.h"
#include "files/model_file.h"
#include "files/result_file.h"
#include "files/step_output_table.h"
#include "files/work_file.h"
#include "model/result_state.h"
#include "platform/files.h"
#include "support/headless_fixture.h"
#include "test_result_support.h"

namespace {

using results::ByteImage;

const int64_t kModelEnd = 64;     // end of the pretended model data of the hand-made files
const int32_t kStamp = 77;        // solution stamp of the hand-made files
const int kListBytes = 16;        // bytes of the item list area of the hand-made files

// Positions inside a hand-made result area, for the damage cases.
struct Layout {
    int64_t loadTableRows = 0;    // the row count of the load-step table
    int64_t loadTableOffset = 0;  // the row's step directory offset
    int64_t directory = 0;        // the step directory
    int64_t block = 0;            // the block of item 2
    int64_t pairs = 0;            // int 4 of that block's header
};

// A model file whose result area holds one load step with item 2: two components of three
// nodal values each (component c value i = 10 c + i + 0.5), stored as doubles or floats.
ByteImage handMadeResults(bool bigEndian, bool doubles, Layout* layout)
{
    ByteImage f;
    f.bigEndian = bigEndian;
    f.zeros(kModelEnd);
    for (int i = 0; i < 100; i++) {
        int32_t v = 0;
        if (i == 1) v = 1;
        if (i == 2) v = kStamp;
        if (i == 3) v = 100;
        if (i == 6) v = kListBytes;
        if (i == 7) v = 1;
        if (i == 29) v = kModelFileMagic;
        f.i32(v);
    }
    f.i32(0); // adaptive
    f.i32(0); // stages
    f.i32(0); // transient
    layout->loadTableRows = f.size();
    f.i32(1); // load steps: one row
    f.i32(1); //   used
    layout->loadTableOffset = f.size();
    f.i64(0); //   directory offset, patched below
    f.i32(0); //   step number
    f.f64(1.0);
    f.f64(1.0);
    f.f64(0.5); // load factor
    f.i16(1);
    f.i32(0); // dynamic
    f.i32(0); // load cases
    for (int i = 0; i < 30; i++)
        f.f64(i == 0 ? 2.5 : 0.0);
    for (int i = 0; i < 30; i++)
        f.i32(i == 0 ? 7 : i == 1 ? 9 : 0);
    f.i16(0); // structural stage file table
    f.i16(0); // field stage file table
    f.zeros(kListBytes);
    layout->directory = f.size();
    for (int i = 0; i < 100; i++)
        f.i64(0);
    layout->block = f.size();
    int32_t header[10] = {2, 3, 1, 1, 2, doubles ? 1 : 0};
    for (int32_t v : header)
        f.i32(v);
    layout->pairs = layout->block + 16;
    f.f64(2.5);  f.f64(0.5);  // component 0 range
    f.f64(12.5); f.f64(10.5); // component 1 range
    for (int c = 0; c < 2; c++)
        for (int i = 0; i < 3; i++) {
            double v = 10 * c + i + 0.5;
            if (doubles)
                f.f64(v);
            else
                f.f32((float)v);
        }
    f.patch64(layout->loadTableOffset, layout->directory);
    f.patch64(layout->directory + 2 * 8, layout->block);
    f.patch64(layout->directory + 99 * 8, f.size());
    return f;
}

class ResultFileTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        setRecordSizes();
        allocModelTables();
        resetNodeTable();
        home_ = platGetHomeFolder();
        ASSERT_TRUE(platSetCurrentFolder(home_.c_str()));
        platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, nullptr, results::answerOk, nullptr, 0);
        gModelFileVersion = kModelFormatVersion;
        gDirectorySlotCount = 100;
        gModelEndSlot = 99;
        gRealsStoredAsDouble = 1;
        gNativeByteOrder = 1;
        gLoadedStepIndex = 0;
        clearStepOutputTables();
        results::makeSpec(&gModelFileSpec, path("model.vnx"));
    }

    void TearDown() override
    {
        closeFileStream(gModelFile);
        gModelFile = kNoFileStream;
        HeadlessTest::TearDown();
    }

    std::string path(const char* name) const { return home_ + "/" + name; }

    // Writes the image as the model file (closing gModelFile, which allows no sharing).
    bool writeModelImage(const ByteImage& f)
    {
        closeFileStream(gModelFile);
        gModelFile = kNoFileStream;
        return f.writeTo(path("model.vnx"));
    }

    // Opens the model file into gModelFile.
    void openModel()
    {
        closeFileStream(gModelFile);
        gModelFile = kNoFileStream;
        ASSERT_TRUE(openFileByPathRecord(&gModelFileSpec, &gModelFile));
    }

    // The values of the array in use.
    static std::vector<double> values(int n)
    {
        std::vector<double> out;
        for (int i = 0; i < n; i++)
            out.push_back(getResultValue(i));
        return out;
    }

    std::string home_; // working folder of the test
};

} // namespace

TEST_F(ResultFileTest, HandMadeResultsReadTheSameInBothByteOrdersAndPrecisions)
{
    for (bool bigEndian : {false, true})
        for (bool doubles : {true, false}) {
            SCOPED_TRACE(std::string(bigEndian ? "big-endian " : "little-endian ") + (doubles ? "doubles" : "floats"));
            Layout layout;
            ASSERT_TRUE(writeModelImage(handMadeResults(bigEndian, doubles, &layout)));
            gNativeByteOrder = bigEndian ? 0 : 1;
            openModel();
            int32_t header[100];
            ASSERT_TRUE(readResultFileHeader(gModelFile, kModelEnd, header));
            EXPECT_EQ(gSolutionStamp, kStamp);
            EXPECT_EQ(gStoredItemSlotCount, 100);
            EXPECT_EQ(gStoredResultListBytes, kListBytes);
            ASSERT_EQ(gStepResultTable.rowCount, 1);
            EXPECT_EQ(gStepResultTable.storedCount, 1);
            EXPECT_EQ(gStepResultTable.offsets[0], layout.directory);
            EXPECT_DOUBLE_EQ(gStepResultTable.loadFactors[0], 0.5);
            EXPECT_EQ(gAdaptiveStepResultTable.rowCount, 0);
            EXPECT_DOUBLE_EQ(gStrengthReductionFactor, 2.5);
            EXPECT_EQ(gFirstYieldStep, 7);
            EXPECT_EQ(gFailureStep, 9);
            EXPECT_EQ(gResultDataStart, layout.directory);
            int64_t position = -1;
            getFileStreamPosition(gModelFile, &position);
            EXPECT_EQ(position, gResultDataStart);
            ASSERT_TRUE(readResultItemOffsets(gModelFile, gStepResultTable.offsets[0]));
            EXPECT_EQ(gResultItemOffsets[2], layout.block);
            closeFileStream(gModelFile);
            gModelFile = kNoFileStream;

            int n = 0;
            ASSERT_TRUE(loadResultComponents(2, -1, 0, 7000, &n));
            EXPECT_EQ(n, 6);
            EXPECT_EQ(values(6), (std::vector<double>{0.5, 1.5, 2.5, 10.5, 11.5, 12.5}));
            EXPECT_EQ(getResultValueSize(nullptr), doubles ? 8 : 4);
            EXPECT_DOUBLE_EQ(gComponentRanges[2], 12.5); // component 1 maximum
            EXPECT_DOUBLE_EQ(gComponentRanges[3], 10.5);
            ASSERT_TRUE(loadResultComponents(2, 1, 1, 7000, &n));
            EXPECT_EQ(values(n), (std::vector<double>{10.5, 11.5, 12.5}));
            EXPECT_EQ(gModelFile, kNoFileStream); // the loader leaves no file open
        }
    EXPECT_TRUE(results::noticesShown().empty());
}

// Writes one step of two items with the solver-side writers at the stream's write
// position: item 2 (two components of four element values) and item 1 (per degree of
// freedom, six values); values depend on `step`.
static void writeStep(FileStream stream, int step, ColumnTable* table, int row)
{
    ASSERT_TRUE(beginResultStep(stream));
    resizeResultValueArray(8);
    for (int i = 0; i < 8; i++)
        setResultValue(i, 100.0 * step + i - 3.25);
    ASSERT_TRUE(writeResultItem(stream, 2, 2, 4, 1, 2));
    resizeResultValueArray(6);
    for (int i = 0; i < 6; i++)
        setResultValue(i, 0.5 * i + step);
    ASSERT_TRUE(writeResultItem(stream, 1, 1, 6, 2000, 1));
    ASSERT_TRUE(finishResultStep(stream, table, row));
}

TEST_F(ResultFileTest, WrittenResultsReadBackFromTheModelFileInBothPrecisions)
{
    for (uint8_t doubles : {1, 0}) {
        SCOPED_TRACE(doubles ? "doubles" : "floats");
        gResultsAsDouble = doubles;
        std::vector<uint8_t> model(100, 0x5a);
        FileStream stream = platOpenFile(path("model.vnx").c_str(), kFileRead | kFileWrite, kShareNone, kCreateAlways);
        ASSERT_NE(stream, kNoFileStream);
        uint32_t count = (uint32_t)model.size();
        ASSERT_EQ(writeFileStreamBytes(stream, &count, model.data()), 0);
        gSectionDirectory[gModelEndSlot] = 100;
        gSolutionStamp = 4242;
        rebuildResultStepRows(&gStepResultTable, 0, 1, 1, false, 0.5);
        ASSERT_TRUE(prepareResultFileForSolve(stream));
        for (int row = 0; row < 2; row++)
            writeStep(stream, row, &gStepResultTable, row);
        int64_t end = gResultAppendPos;
        ASSERT_TRUE(rewriteResultFileHeader(stream));
        closeFileStream(stream);

        // The header gives back the 64-bit write position in ints 27 and 30.
        freeColumnTable(&gStepResultTable);
        gSolutionStamp = 0;
        openModel();
        int32_t header[100];
        ASSERT_TRUE(readResultFileHeader(gModelFile, 100, header));
        EXPECT_EQ(((int64_t)(uint32_t)header[30] << 32) | (uint32_t)header[27], end);
        EXPECT_EQ(gSolutionStamp, 4242);
        ASSERT_EQ(gStepResultTable.rowCount, 2);
        EXPECT_EQ(gStepResultTable.storedCount, 2);
        EXPECT_DOUBLE_EQ(gStepResultTable.times[1], 1.0);
        for (int row = 0; row < 2; row++) {
            SCOPED_TRACE(row);
            openModel();
            ASSERT_TRUE(readResultItemOffsets(gModelFile, gStepResultTable.offsets[row]));
            closeFileStream(gModelFile);
            gModelFile = kNoFileStream;
            EXPECT_GT(gResultItemOffsets[kResultEndSlot], gResultItemOffsets[1]);
            int n = 0;
            ASSERT_TRUE(loadResultComponents(2, 1, 1, 7000, &n));
            ASSERT_EQ(n, 4);
            for (int i = 0; i < 4; i++)
                EXPECT_DOUBLE_EQ(getResultValue(i), 100.0 * row + 4 + i - 3.25);
            EXPECT_DOUBLE_EQ(gComponentRanges[0], 100.0 * row + 3 - 3.25); // component 0 maximum
            EXPECT_DOUBLE_EQ(gComponentRanges[1], 100.0 * row - 3.25);
            EXPECT_EQ(getResultValueSize(nullptr), doubles ? 8 : 4);
            ASSERT_TRUE(loadResultDataItem(1, 6));
            EXPECT_DOUBLE_EQ(getResultValue(5), 2.5 + row);
        }
    }
}

TEST_F(ResultFileTest, StepsAreReadFromStageResultFilesAndTheWorkFile)
{
    gResultsAsDouble = 1;
    gStoredItemSlotCount = 100;
    gAnalysisFamily = 0;
    // Step 0 lies in the model file, steps 1 and 2 in the stage file "model.s1".
    gStepOutputCount = 2;
    gStepOutputTable[0] = {0, 0, 0, 0, 0, 0, 0};
    gStepOutputTable[1] = {1, 1, 2, 0, 0, 0, 0};
    EXPECT_EQ(findStageFileOfStep(0), -1);
    EXPECT_EQ(findStageFileOfStep(2), 1);
    EXPECT_EQ(findStageFileOfStep(3), -999);
    FileStream none = kNoFileStream;
    EXPECT_FALSE(openStepResultFile(3, &none));

    FileStream stage = kNoFileStream;
    ASSERT_TRUE(openStageFile(1, &stage));
    EXPECT_TRUE(platFileExists(path("model.s1").c_str()));
    gResultWritePos = 0; // a stage file holds result data from its start
    writeStep(stage, 7, nullptr, 0);
    closeFileStream(stage);
    std::memset(gResultItemOffsets, 0, sizeof gResultItemOffsets);
    ASSERT_TRUE(openStageFile(1, &stage));
    ASSERT_TRUE(readResultItemOffsets(stage, 0));
    closeFileStream(stage);
    gLoadedStepIndex = 2;
    int n = 0;
    ASSERT_TRUE(loadResultComponents(2, 0, 1, 7000, &n));
    EXPECT_DOUBLE_EQ(getResultValue(0), 700.0 - 3.25);

    // The work file of a running solve.
    FileSpec source;
    results::makeSpec(&source, path("model.vnx"));
    FileStream work = kNoFileStream;
    ASSERT_TRUE(createWorkFile(&source, &gWorkFileSpec, &work));
    EXPECT_STREQ(gWorkFileSpec.title, "Tessaron_Back.vnx");
    uint8_t modelBytes[40] = {};
    uint32_t count = sizeof modelBytes;
    writeFileStreamBytes(work, &count, modelBytes);
    resizeResultValueArray(6);
    for (int i = 0; i < 6; i++)
        setResultValue(i, i * 1.5);
    ASSERT_TRUE(writeResultItem(work, 80, 2, 3, 1, 1));
    closeFileStream(work);
    resizeResultValueArray(0);
    ASSERT_TRUE(loadWorkFileResultItem(80));
    EXPECT_DOUBLE_EQ(getResultValue(5), 7.5);
    releaseFileSpec(&source);
}

TEST_F(ResultFileTest, DamagedResultAreasAreRefusedWithoutHarm)
{
    struct Case {
        const char* what;
        void (*damage)(ByteImage& f, const Layout& layout);
        bool headerRead;   // the header and tables still read
        bool itemLoads;    // item 2 still loads
    } cases[] = {
        {"intact", [](ByteImage&, const Layout&) {}, true, true},
        {"no magic", [](ByteImage& f, const Layout&) { f.patch32(kModelEnd + 29 * 4, 12345); }, false, false},
        {"ends at the model data", [](ByteImage& f, const Layout&) { f.bytes.resize(kModelEnd); }, false, false},
        {"cut inside the header", [](ByteImage& f, const Layout&) { f.bytes.resize(kModelEnd + 200); }, false, false},
        {"a table claims more rows than the file holds",
         [](ByteImage& f, const Layout& l) { f.patch32(l.loadTableRows, 0x7fffffff); }, false, false},
        {"cut inside the tables", [](ByteImage& f, const Layout& l) { f.bytes.resize(l.loadTableOffset + 6); }, false, false},
        {"step directory past the end",
         [](ByteImage& f, const Layout& l) { f.patch64(l.loadTableOffset, f.size() + 4000); }, true, false},
        {"block past the end", [](ByteImage& f, const Layout& l) { f.patch64(l.directory + 16, f.size() + 8); }, true, false},
        {"truncated block values", [](ByteImage& f, const Layout&) { f.bytes.resize(f.bytes.size() - 8); }, true, false},
        {"range pairs beyond the file", [](ByteImage& f, const Layout& l) { f.patch32(l.pairs, 100000000); }, true, false},
        {"negative component count", [](ByteImage& f, const Layout& l) { f.patch32(l.block, -5); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Layout layout;
        ByteImage f = handMadeResults(false, true, &layout);
        c.damage(f, layout);
        ASSERT_TRUE(writeModelImage(f));
        openModel();
        int32_t header[100];
        bool read = readResultFileHeader(gModelFile, kModelEnd, header);
        EXPECT_EQ(read, c.headerRead);
        if (!read) {
            EXPECT_EQ(gStoredItemSlotCount, 0);
            EXPECT_EQ(gSolutionStamp, 0);
            EXPECT_EQ(gStepResultTable.rowCount, 0);
            EXPECT_FALSE(readResultItemOffsets(gModelFile, layout.directory));
            continue;
        }
        std::memset(gResultItemOffsets, 0, sizeof gResultItemOffsets);
        bool directory = readResultItemOffsets(gModelFile, gStepResultTable.offsets[0]);
        closeFileStream(gModelFile);
        gModelFile = kNoFileStream;
        int n = 0;
        bool loaded = directory && gResultItemOffsets[2] != 0 && loadResultComponents(2, -1, 0, 7000, &n);
        EXPECT_EQ(loaded, c.itemLoads);
    }
    // Damage met by a loader is reported; the item checks speak at most once each.
    std::vector<std::string> shown = results::noticesShown();
    int incomplete = 0;
    for (const std::string& text : shown)
        incomplete += text == "The stored results of this step are incomplete.";
    EXPECT_EQ(incomplete, 4);
}

TEST_F(ResultFileTest, ItemAndComponentChecksNoticeOnce)
{
    Layout layout;
    ASSERT_TRUE(writeModelImage(handMadeResults(false, true, &layout)));
    openModel();
    int32_t header[100];
    ASSERT_TRUE(readResultFileHeader(gModelFile, kModelEnd, header));
    ASSERT_TRUE(readResultItemOffsets(gModelFile, layout.directory));
    closeFileStream(gModelFile);
    gModelFile = kNoFileStream;
    EXPECT_FALSE(checkResultItemNumber(-1));
    EXPECT_FALSE(checkResultItemNumber(100));
    EXPECT_FALSE(checkResultItemNumber(5));
    EXPECT_FALSE(checkResultItemNumber(6));
    EXPECT_TRUE(checkResultItemNumber(2));
    int n = 0;
    EXPECT_FALSE(loadResultComponents(2, 2, 1, 7000, &n)); // first equal to the component count
    EXPECT_FALSE(loadResultComponents(2, 1, 2, 7000, &n)); // one too many: no second notice
    gComponentNoticeShown = 0;                             // the model settings were reset
    EXPECT_FALSE(loadResultComponents(2, 1, 2, 7000, &n));
    EXPECT_EQ(results::noticesShown(),
              (std::vector<std::string>{"Invalid data item number", "Invalid data pointer in output.",
                                        "Invalid component specified.", "Too many component specified."}));
}

TEST_F(ResultFileTest, PerDegreeOfFreedomItemsGiveOneValuePerNodeWithDegreesOfFreedom)
{
    gAnalysisType = 1; // plane strain: two translations
    NodeRecord* nodes[3];
    for (int i = 0; i < 3; i++) {
        double at[3] = {(double)i, 0, 0};
        nodes[i] = appendNodeAt(at);
    }
    nodes[0]->dofCount = 2;
    nodes[0]->firstEquation = 0;
    nodes[1]->dofCount = 0; // unused node
    nodes[2]->dofCount = 2;
    nodes[2]->firstEquation = 2;
    // Displacements (3, 4) and (6, 8), stored per degree of freedom.
    gResultsAsDouble = 1;
    FileStream stream = kNoFileStream;
    ASSERT_TRUE(openFileByPathRecord(&gModelFileSpec, &stream));
    uint8_t lead[16] = {};
    uint32_t count = sizeof lead;
    writeFileStreamBytes(stream, &count, lead);
    resizeResultValueArray(4);
    double stored[4] = {3, 4, 6, 8};
    for (int i = 0; i < 4; i++)
        setResultValue(i, stored[i]);
    ASSERT_TRUE(writeResultItem(stream, 1, 1, 4, 2000, 1));
    closeFileStream(stream);
    gStoredItemSlotCount = 100;
    struct Case {
        int16_t code;
        std::vector<double> expected;
    } cases[] = {
        {6000, {5, 10}},       // magnitudes of the nodes with degrees of freedom
        {1, {4, 8}},           // the second degree of freedom of each node
        {6100, {3, 6}},        // node i takes value i, then the nodes with degrees of freedom
        {7000, {3, 4, 6, 8}},  // the raw values
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        int n = 0;
        ASSERT_TRUE(loadResultComponents(1, 0, 1, c.code, &n));
        EXPECT_EQ(values(n), c.expected);
    }
}

TEST_F(ResultFileTest, StoredResultStateCountsOnlyRealItems)
{
    Layout layout;
    for (bool onlyBookkeeping : {false, true}) {
        SCOPED_TRACE(onlyBookkeeping ? "items 14, 15 and 99 only" : "item 2");
        ByteImage f = handMadeResults(false, true, &layout);
        if (onlyBookkeeping) {
            f.patch64(layout.directory + 2 * 8, 0);
            f.patch64(layout.directory + 14 * 8, layout.block);
            f.patch64(layout.directory + 15 * 8, layout.block);
        }
        ASSERT_TRUE(writeModelImage(f));
        openModel();
        int32_t header[100];
        ASSERT_TRUE(readResultFileHeader(gModelFile, kModelEnd, header));
        EXPECT_EQ(storedResultStateOfFamily(0), onlyBookkeeping ? 1 : 2);
    }
    gStoredItemSlotCount = 0;
    EXPECT_EQ(storedResultStateOfFamily(0), 1);
}

TEST_F(ResultFileTest, StepRowsAndComponentRangesOfTheWriters)
{
    ColumnTable table = {};
    rebuildResultStepRows(&table, 0, 10, 3, true, 0.1);
    std::vector<int> steps(table.stepNumbers, table.stepNumbers + table.rowCount);
    EXPECT_EQ(steps, (std::vector<int>{0, 3, 6, 9, 10}));
    EXPECT_NEAR(table.times[4], 1.1, 1e-12);
    rebuildResultStepRows(&table, 0, 10, 3, false, 0.1);
    EXPECT_EQ(table.rowCount, 11);
    freeColumnTable(&table);

    FileStream stream = kNoFileStream;
    ASSERT_TRUE(openFileByPathRecord(&gModelFileSpec, &stream));
    ASSERT_TRUE(writeComponentRanges(stream, 0, 0)); // no components: no pairs
    int64_t position = -1;
    getFileStreamPosition(stream, &position);
    EXPECT_EQ(position, 0);
    ASSERT_TRUE(writeComponentRanges(stream, 2, 0));
    updateComponentRange(0, 4.0);
    updateComponentRange(0, -1.0);
    uint8_t values[24] = {};
    uint32_t count = sizeof values;
    writeFileStreamBytes(stream, &count, values);
    ASSERT_TRUE(writeComponentRanges(stream, 2, 1));
    getFileStreamPosition(stream, &position);
    EXPECT_EQ(position, 32 + 24); // the rewrite leaves the position where it was
    seekFileStreamTo(stream, 0);
    double pairs[4] = {};
    ASSERT_TRUE(readFileStreamDoubles(stream, pairs, 4));
    EXPECT_EQ(pairs[0], 4.0);
    EXPECT_EQ(pairs[1], -1.0);
    EXPECT_EQ(pairs[2], -1e29); // a component without values keeps the empty range
    EXPECT_EQ(pairs[3], 1e29);
    closeFileStream(stream);
}
