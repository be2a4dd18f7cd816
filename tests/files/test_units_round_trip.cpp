// The model's unit choice and gravity factor are saved with it and come back field by field
// in either byte order; the unit labels follow the units opened, and the saved words are
// the five unit codes and a spare 0 at the fixed place after the stored real.
#include "test_model_file_support.h"

using namespace modelfile;

namespace {

class UnitsRoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        startModelWorkspace();
        gPreferredUnits = kDefaultUnits;
        initUnitSettings(1);
    }

    static std::string label(int index)
    {
        char text[64];
        unitLabelOf(&gUnitRecords[index], text, sizeof text);
        return text;
    }

    static void expectUnits(const UnitSystem& want)
    {
        EXPECT_EQ(gUnits.unitsUsed, want.unitsUsed);
        EXPECT_EQ(gUnits.force, want.force);
        EXPECT_EQ(gUnits.length, want.length);
        EXPECT_EQ(gUnits.time, want.time);
        EXPECT_EQ(gUnits.temperature, want.temperature);
    }
};

TEST_F(UnitsRoundTrip, UnitsAndGravitySurviveInEitherByteOrder)
{
    const UnitSystem choices[] = {
        {1, kUnitForceKip, kUnitLengthIn, kUnitTimeHour, kUnitTempF},
        {1, kUnitForceMilliN, kUnitLengthMm, kUnitTimeDay, kUnitTempK},
        {0, kUnitForceKN, kUnitLengthM, kUnitTimeSec, kUnitTempC},
    };
    for (const UnitSystem& units : choices) {
        SCOPED_TRACE(units.force);
        clearTestModel();
        buildTestModel();
        gUnits = units;
        initUnitSettings(0);
        updateGravityFactor();
        const double gravity = gGravityFactor;
        const std::string label26 = label(26);
        const std::string before = describeModel();
        const std::string path = homePath("units.vnx");
        ASSERT_TRUE(saveModelTo(path));

        // The six words right after the one stored real of slot 0.
        std::vector<uint8_t> bytes = readBytes(path);
        int64_t slot0 = getLittle(bytes, 120, 8);
        size_t units0 = (size_t)slot0 + 400 + 8 + 8 + 255 + 8;
        ASSERT_LE(units0 + 12, bytes.size());
        const int16_t words[6] = {units.unitsUsed, units.force, units.length, units.time, units.temperature, 0};
        for (int i = 0; i < 6; i++)
            EXPECT_EQ(getLittle(bytes, units0 + 2 * i, 2), words[i]) << i;

        for (int order = 0; order < 2; order++) {
            SCOPED_TRACE(order);
            std::string openPath = path;
            if (order == 1) {
                openPath = homePath("units_swapped.vnx");
                writeBytes(openPath, ByteSwapper(readBytes(path)).swapped());
            }
            clearTestModel();
            gUnits = UnitSystem{1, kUnitForceTonf, kUnitLengthCm, kUnitTimeSec, kUnitTempC};
            initUnitSettings(0);
            ASSERT_TRUE(loadModelFrom(openPath));
            EXPECT_EQ(gNativeByteOrder, order == 0 ? 1 : 0);
            expectUnits(units);
            EXPECT_EQ(gGravityFactor, gravity);
            EXPECT_EQ(label(26), label26);
            EXPECT_EQ(describeModel(), before);
            EXPECT_TRUE(noticesShown().empty());
        }
    }
}

TEST_F(UnitsRoundTrip, LabelsOfTheOpenedModelFollowItsUnits)
{
    buildTestModel();
    gUnits = UnitSystem{1, kUnitForceLb, kUnitLengthFt, kUnitTimeSec, kUnitTempF};
    const std::string path = homePath("feet.vnx");
    ASSERT_TRUE(saveModelTo(path));
    clearTestModel();
    gUnits = kDefaultUnits;
    initUnitSettings(0);
    EXPECT_EQ(label(10), "kN/m2");
    ASSERT_TRUE(loadModelFrom(path));
    EXPECT_EQ(label(10), "lb/ft2");
    EXPECT_EQ(label(30), "ft2/(sec2-@F)");
    EXPECT_EQ(unitFactorForRecord(&gUnits), 32.2);
}

} // namespace
