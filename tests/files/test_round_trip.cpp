// A model saved and opened again is the same model, field by field, whether the file was
// written in this machine's byte order or in the other one; the saved frame (header,
// directory, count block, slot 0) has the layout other readers rely on.
#include "test_model_file_support.h"

#include <cmath>

#include "attributes/analysis_state.h"
#include "core/objects.h"
#include "model/destroyed_elements.h"

using namespace modelfile;

namespace {

class ModelRoundTrip : public ::testing::Test {
protected:
    void SetUp() override { startModelWorkspace(); }
};

TEST_F(ModelRoundTrip, SavedModelOpensAsTheSameModelInEitherByteOrder)
{
    buildTestModel();
    const std::string before = describeModel();
    const std::string path = homePath("wall.vnx");
    ASSERT_TRUE(saveModelTo(path));

    clearTestModel();
    ASSERT_NE(describeModel(), before);
    ASSERT_TRUE(loadModelFrom(path));
    EXPECT_EQ(describeModel(), before);
    EXPECT_EQ(gNativeByteOrder, 1);
    EXPECT_TRUE(noticesShown().empty());

    // The same file as a machine of the other byte order writes it.
    const std::string swappedPath = homePath("wall_swapped.vnx");
    writeBytes(swappedPath, ByteSwapper(readBytes(path)).swapped());
    clearTestModel();
    ASSERT_TRUE(loadModelFrom(swappedPath));
    EXPECT_EQ(gNativeByteOrder, 0);
    EXPECT_EQ(describeModel(), before);
    EXPECT_TRUE(noticesShown().empty());

    // Saving the model read from the swapped file gives back the native file, except for
    // the change time.
    const std::string againPath = homePath("wall_again.vnx");
    ASSERT_TRUE(saveModelTo(againPath));
    std::vector<uint8_t> first = readBytes(path);
    std::vector<uint8_t> again = readBytes(againPath);
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 1328; i < 1336; i++)
        again[i] = first[i];
    EXPECT_TRUE(first == again);
}

TEST_F(ModelRoundTrip, CurvesAndTheSetsThatNameThemSurvive)
{
    buildTestModel();
    addTestCurves();
    const std::string before = describeModel();
    ASSERT_NE(before.find("curve 1 type 12"), std::string::npos);
    ASSERT_NE(before.find("curve 0 mesh -1"), std::string::npos);
    const std::string path = homePath("curves.vnx");
    ASSERT_TRUE(saveModelTo(path));
    const char* fixtureFolder = std::getenv("TESSARON_WRITE_MODEL_FIXTURES");
    if (fixtureFolder)
        writeBytes(std::string(fixtureFolder) + "/good_with_curves.vnx", readBytes(path));
    clearTestModel();
    ASSERT_TRUE(loadModelFrom(path));
    EXPECT_EQ(describeModel(), before);
    EXPECT_TRUE(noticesShown().empty());
}

TEST_F(ModelRoundTrip, ElementListedByTwoCurvesIsKeptByTheFirstOnly)
{
    // A damaged file naming one element in two curve lists (and twice in one) must still
    // give a model whose curves can be freed.
    buildTestModel();
    addTestCurves();
    ElementRecord* bar = gElementTable[4];
    for (int c = 0; c < 2; c++) {
        CurveRecord* curve = gCurveTable[c];
        curve->elements = (ElementRecord**)allocZeroedArray(2, sizeof(ElementRecord*));
        curve->elements[0] = curve->elements[1] = bar;
        curve->elementCount = 2;
    }
    const std::string path = homePath("shared.vnx");
    ASSERT_TRUE(saveModelTo(path));
    for (int c = 0; c < 2; c++) {
        freeBlock(gCurveTable[c]->elements);
        gCurveTable[c]->elements = nullptr;
        gCurveTable[c]->elementCount = 0;
    }
    clearTestModel();
    ASSERT_TRUE(loadModelFrom(path));
    EXPECT_EQ(gCurveTable[0]->elementCount, 1);
    // The element section lists the curves' elements before the loose ones: the bar first.
    EXPECT_EQ(gCurveTable[0]->elements[0], gElementTable[0]);
    EXPECT_EQ(gCurveTable[1]->elementCount, 0);
    clearTestModel(); // frees the bar once, with the first curve
    EXPECT_EQ(gCurveCount, 0);
}

TEST_F(ModelRoundTrip, InvalidCoordinatesOnlyWarn)
{
    buildTestModel();
    gNodeTable[3]->pos[1] = std::nan("");
    gPointTable[2]->pos[0] = 2e99;
    const std::string path = homePath("invalid.vnx");
    ASSERT_TRUE(saveModelTo(path));
    clearTestModel();
    ASSERT_TRUE(loadModelFrom(path));
    EXPECT_TRUE(std::isnan(gNodeTable[3]->pos[1])); // nothing is repaired
    EXPECT_EQ(gPointTable[2]->pos[0], 2e99);
    ASSERT_EQ(noticesShown().size(), 1u);
    EXPECT_EQ(noticesShown()[0], "There are invalid objects.");
}

TEST_F(ModelRoundTrip, SavedFrameHasTheFixedLayout)
{
    buildTestModel();
    const std::string path = homePath("frame.vnx");
    ASSERT_TRUE(saveModelTo(path));
    std::vector<uint8_t> b = readBytes(path);
    ASSERT_GT(b.size(), 1611u);

    const uint8_t magic[4] = {0xb2, 0x9e, 0x43, 0xff};
    EXPECT_EQ(0, std::memcmp(b.data(), magic, 4));
    struct Word { size_t at; int size; int64_t value; const char* what; };
    const Word words[] = {
        {4, 4, 231, "version"},          {24, 4, 5, "node shorts"},       {28, 4, 11, "element shorts"},
        {32, 4, 18, "curve shorts"},     {36, 4, 17, "surface shorts"},   {40, 4, 10, "volume shorts"},
        {44, 4, 100, "slots"},           {120, 8, 920, "slot 0"},         {120 + 8 * 1, 8, 1611, "slot 1 follows slot 0"},
        {920 + 4 * 2, 4, 12, "nodes"},   {920 + 4 * 3, 4, 6, "elements"}, {920 + 4 * 4, 4, 0, "extra entries"},
        {920 + 4 * 5, 4, 3, "boundary sets"}, {920 + 4 * 6, 4, 2, "property sets"}, {920 + 4 * 14, 4, 3, "key points"},
        {920 + 4 * 31, 4, 10, "layout"}, {920 + 4 * 50, 4, 1, "stored reals"}, {920 + 4 * 61, 4, 1, "doubles"},
        {920 + 4 * 99, 4, 0, "module"},  {1320, 8, 1700000000, "creation time"},
    };
    for (const Word& w : words)
        EXPECT_EQ(getLittle(b, w.at, w.size), w.value) << w.what;
    EXPECT_STREQ((const char*)&b[1336], "Retaining wall, stage A");
    double gravity = 0;
    std::memcpy(&gravity, &b[1591], 8);
    EXPECT_EQ(gravity, 9.80665);

    // Slots never written stay 0; the end of model data is the file's end; every written
    // slot lies between the slot-0 block and the end.
    const int64_t end = getLittle(b, 120 + 8 * 99, 8);
    EXPECT_EQ(end, (int64_t)b.size());
    for (int slot : {5, 24, 28, 29, 33, 50, 98})
        EXPECT_EQ(getLittle(b, 120 + 8 * slot, 8), 0) << slot;
    for (int slot : {1, 2, 3, 8, 11, 25})
        EXPECT_TRUE(getLittle(b, 120 + 8 * slot, 8) >= 1611 && getLittle(b, 120 + 8 * slot, 8) <= end) << slot;

    // A node record is 5 shorts and 4 doubles; the third element (4 nodes) is 22 + 16 + 16 bytes.
    EXPECT_EQ(getLittle(b, 120 + 8 * 2, 8) - getLittle(b, 120 + 8 * 1, 8), 12 * 42);
    const size_t elements = (size_t)getLittle(b, 120 + 8 * 2, 8);
    EXPECT_EQ(getLittle(b, elements, 2), -1);
    EXPECT_EQ(getLittle(b, elements + 2, 2), kShapeHex8);
    EXPECT_EQ(getLittle(b, elements + 4, 2), 8);
    const size_t quad = elements + 22 + 32 + 16;
    EXPECT_EQ(getLittle(b, quad + 18, 2), (int16_t)(int8_t)0x85); // flag byte, sign-extended
    const size_t shell = quad + 22 + 16 + 16;
    EXPECT_EQ(getLittle(b, shell + 6, 2), 10002); // the second built-in seepage interface set
}

TEST_F(ModelRoundTrip, EmptyModelSavesWithoutElementsAndOpensEmpty)
{
    const std::string path = homePath("empty.vnx");
    ASSERT_TRUE(saveModelTo(path));
    std::vector<uint8_t> b = readBytes(path);
    EXPECT_EQ(getLittle(b, 120 + 8 * 2, 8), 0); // no element section
    EXPECT_GT(getLittle(b, 48, 4), 0);          // creator release of a new model
    gNodeCount = 5;                             // stale counts are replaced by the file's
    ASSERT_TRUE(loadModelFrom(path));
    EXPECT_EQ(gNodeCount, 0);
    EXPECT_EQ(gElementCount, 0);
    EXPECT_EQ(gElementTable, nullptr);
    EXPECT_EQ(gElementNodeTotal, 0);
}

TEST_F(ModelRoundTrip, CarriedHeaderAndCountWordsSurviveOpenAndSave)
{
    buildTestModel();
    const std::string path = homePath("carried.vnx");
    ASSERT_TRUE(saveModelTo(path));
    std::vector<uint8_t> b = readBytes(path);
    putLittle(b, 48, 4, 327);              // created by release 3.27
    putLittle(b, 920 + 4 * 13, 4, 4);      // four load cases: no setting of their own here
    putLittle(b, 920 + 4 * 55, 4, 1);      // consolidation settlement option
    writeBytes(path, b);
    clearTestModel();
    ASSERT_TRUE(loadModelFrom(path));
    const std::string resaved = homePath("resaved.vnx");
    ASSERT_TRUE(saveModelTo(resaved));
    std::vector<uint8_t> r = readBytes(resaved);
    EXPECT_EQ(getLittle(r, 48, 4), 327);
    EXPECT_EQ(getLittle(r, 920 + 4 * 13, 4), 4);
    EXPECT_EQ(getLittle(r, 920 + 4 * 55, 4), 1);
}

TEST_F(ModelRoundTrip, ProjectSetupOptionsSurvive)
{
    buildTestModel();
    gMaterialNonlinear = 1;
    gViscoplasticOption = 1;
    gConsolidationSettlement = 1;
    gNonlinearHeat = 1;
    gDestructiveOption = 1;
    const std::string path = homePath("options.vnx");
    ASSERT_TRUE(saveModelTo(path));
    std::vector<uint8_t> b = readBytes(path);
    EXPECT_EQ(getLittle(b, 920 + 4 * 33, 4), 1); // the general module's part: visco-plastic
    EXPECT_EQ(getLittle(b, 920 + 4 * 60, 4), 1); // nonlinear heat
    EXPECT_EQ(getLittle(b, 920 + 4 * 63, 4), 1); // destructive modelling
    clearTestModel();
    gMaterialNonlinear = gConsolidationSettlement = gNonlinearHeat = gDestructiveOption = 0;
    gViscoplasticOption = 0;
    ASSERT_TRUE(loadModelFrom(path));
    EXPECT_EQ(gMaterialNonlinear, 1);
    EXPECT_EQ(gViscoplasticOption, 1);
    EXPECT_EQ(gConsolidationSettlement, 1);
    EXPECT_EQ(gNonlinearHeat, 1);
    EXPECT_EQ(gDestructiveOption, 1);
}

} // namespace
