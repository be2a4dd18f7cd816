// Units and unit labels: the label of every compound unit record under the default units
// and under other choices, the result quantities' units, report columns, the gravity and
// atmosphere factors against hand-computed values, and captions drawn on the main view
// with raised exponents, degree marks and the halo under a scale bar.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/defaults.h"
#include "core/services.h"
#include "model/analysis_settings.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/image.h"
#include "shell/drawing_port.h"
#include "support/main_view_fixture.h"
#include "view/drawing_primitives.h"
#include "view/number_labels.h"
#include "view/units.h"

namespace {

std::string labelOf(int index)
{
    char text[128];
    unitLabelOf(&gUnitRecords[index], text, sizeof text);
    return text;
}

void chooseUnits(UnitSystem units)
{
    gPreferredUnits = units;
    initUnitSettings(1);
}

TEST(UnitLabels, EveryRecordUnderKilonewtonMetreSecondCentigrade)
{
    chooseUnits(UnitSystem{1, kUnitForceKN, kUnitLengthM, kUnitTimeSec, kUnitTempC});
    const char* const expected[kUnitRecordCount] = {
        "", "kN", "m", "sec", "m2", "kN-m", "kN-m/m", "m4", "m3", "kN/m",
        "kN/m2", "kN/m3", "kN/m2", "m", "kN/m2", "kN/m", "(kN/m)/m", "(kN/m)/m2", "kN-m/radian",
        "(kN-m/radian)/m", "m/sec", "m/sec2", "m3/sec", "(m3/sec)/m2", "m-kN", "m-kN/(sec-m-@C)",
        "m-kN/(sec-m2-@C)", "m-kN/sec", "(m-kN/sec)/m3", "(m-kN/sec)/m2", "m2/(sec2-@C)", "@C", "@C/m",
        "m/sec", "m", "(m/m)/@C", "m2/kN", "degree", "radian", "radian/sec", "radian/sec2", "m/m", "/m",
        "kN-sec/m", "(kN-sec/m)/m2", "m2/sec"};
    for (int i = 0; i < kUnitRecordCount; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(labelOf(i), expected[i]);
    }
    EXPECT_EQ(gUnitRecords[0].count, 0);
}

TEST(UnitLabels, CodesFollowTheUnitsExceptRecordsEightAndFortyFive)
{
    chooseUnits(UnitSystem{1, kUnitForceKN, kUnitLengthM, kUnitTimeSec, kUnitTempC});
    gUnits = UnitSystem{1, kUnitForceKN, kUnitLengthMm, kUnitTimeHour, kUnitTempF};
    initUnitSettings(0); // as after reading a model's units: the table is kept, codes follow
    EXPECT_EQ(labelOf(26), "mm-kN/(hour-mm2-@F)");
    EXPECT_EQ(labelOf(35), "(mm/mm)/@F");
    EXPECT_EQ(labelOf(18), "kN-mm/radian");
    EXPECT_EQ(labelOf(8), "m3");      // not refreshed
    EXPECT_EQ(labelOf(45), "m2/sec"); // not refreshed
    EXPECT_EQ(gUnitRecords[26].factor[3].appliedCode, kUnitLengthMm);

    // Restoring brings the preferred units back.
    initUnitSettings(1);
    EXPECT_EQ(gUnits.length, kUnitLengthM);
    EXPECT_EQ(labelOf(26), "m-kN/(sec-m2-@C)");

    // Every force name, and a code outside the list adds no name.
    const char* const forces[] = {"MN", "kN", "N", "tonf", "kgf", "gf", "kip", "lb", "mN", ""};
    for (int16_t code = 0; code < 10; code++) {
        gUnits.force = code;
        initUnitSettings(0);
        EXPECT_EQ(labelOf(10), std::string(forces[code]) + "/m2");
    }
    gUnits = UnitSystem{1, kUnitForceKip, kUnitLengthIn, kUnitTimeDay, kUnitTempK};
    initUnitSettings(0);
    EXPECT_EQ(labelOf(25), "in-kip/(day-in-@K)");
    EXPECT_EQ(labelOf(44), "(kip-day/in)/in2");
}

TEST(UnitLabels, ResultItemsFindTheirRecords)
{
    chooseUnits(kDefaultUnits);
    struct Case {
        const char* name;
        int16_t analysisType;
        int record; // -1 none
    };
    const Case cases[] = {
        {"Normal Stress X", 0, 12}, {"Excess Pore Press", 0, 12}, {"Settlement", 0, 13},
        {"Bending Moment Y", 9, 5},  {"Bending Moment X", 3, 6},   {"Reaction", 0, 1},
        {"Velocity in Z Dir", 13, 20}, {"Angular Veloc. Y", 0, 39}, {"Acceleration Norm", 0, 21},
        {"Angular Acceler. X", 0, 40}, {"Princ Rotation 2", 3, 38}, {"Temperature", 10, 31},
        {"Hydraulic Head", 13, 2},    {"Gradient in Y Dir", 13, 0}, {"Flux in X Dir", 13, 23},
        {"Flux in X Dir", 14, 23},    {"Flux in X Dir", 15, 23},   {"Flux in X Dir", 10, 29},
        {"Heat Flux Norm", 0, 29},    {"Energy Error Value", 0, 24}, {"Princ Curvature 1", 3, 42},
        {"Transverse Shear Force Sx", 4, 9}, {"Normal stress x", 0, -1}, {"Shear Force ", 0, -1},
        {"Unknown", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gAnalysisType = c.analysisType;
        UnitRecord* record = unitRecordForResultItem(c.name);
        EXPECT_EQ(record, c.record < 0 ? nullptr : &gUnitRecords[c.record]);
    }
    EXPECT_EQ(unitRecordForResultItem(nullptr), nullptr);
}

// What writeUnitColumn wrote to the report for one record and width.
std::string reportColumn(int index, int16_t width)
{
    FILE* file = std::tmpfile();
    gReportFile = file;
    writeUnitColumn(&gUnitRecords[index], width);
    gReportFile = nullptr;
    std::rewind(file);
    char text[256] = "";
    size_t n = std::fread(text, 1, sizeof text - 1, file);
    text[n] = 0;
    std::fclose(file);
    return text;
}

TEST(UnitLabels, ReportColumnsArePaddedOrCut)
{
    chooseUnits(kDefaultUnits);
    EXPECT_EQ(reportColumn(10, 10), "(kN/m2)   ");
    EXPECT_EQ(reportColumn(10, 7), "(kN/m2)");
    EXPECT_EQ(reportColumn(10, 5), "(kN/");
    EXPECT_EQ(reportColumn(0, 4), "()  ");
    EXPECT_EQ(reportColumn(25, 0), "");
    // No report open: nothing is written and nothing fails.
    gReportFile = nullptr;
    writeUnitColumn(&gUnitRecords[10], 10);
}

TEST(UnitFactors, GravityFactorByLengthAndTime)
{
    const double perSecond[5] = {9.8, 980, 9800, 32.2, 386.4};
    const double seconds[3] = {1, 3600, 86400};
    for (int16_t length = 0; length < 5; length++) {
        for (int16_t time = 0; time < 3; time++) {
            UnitSystem units = {1, kUnitForceKN, length, time, kUnitTempC};
            EXPECT_EQ(unitFactorForRecord(&units), perSecond[length] * seconds[time]) << length << " " << time;
        }
    }
    UnitSystem ftHour = {1, kUnitForceLb, kUnitLengthFt, kUnitTimeHour, 0};
    EXPECT_EQ(unitFactorForRecord(&ftHour), 115920.00000000001);
    UnitSystem off = {0, kUnitForceKN, kUnitLengthMm, kUnitTimeDay, 0};
    EXPECT_EQ(unitFactorForRecord(&off), 1.0);
    UnitSystem oddLength = {1, kUnitForceKN, 10, kUnitTimeSec, 0};
    UnitSystem oddTime = {1, kUnitForceKN, kUnitLengthM, 10, 0};
    EXPECT_EQ(unitFactorForRecord(&oddLength), 1.0);
    EXPECT_EQ(unitFactorForRecord(&oddTime), 1.0);

    gUnits = UnitSystem{1, kUnitForceKN, kUnitLengthCm, kUnitTimeSec, 0};
    gGravityFactor = 0;
    EXPECT_EQ(updateGravityFactor(), 980.0);
    EXPECT_EQ(gGravityFactor, 980.0);
    EXPECT_EQ(divideByUnitFactor(1960.0), 2.0);
}

TEST(UnitFactors, StandardAtmosphereInTheChosenUnits)
{
    UnitSystem off = {0, kUnitForceKip, kUnitLengthIn, 0, 0};
    EXPECT_EQ(atmosphericPressureInUnits(&off), 101325.0);
    UnitSystem knM = {1, kUnitForceKN, kUnitLengthM, 0, 0};
    EXPECT_NEAR(atmosphericPressureInUnits(&knM), 101.325, 1e-12);
    UnitSystem kipIn = {1, kUnitForceKip, kUnitLengthIn, 0, 0};
    EXPECT_NEAR(atmosphericPressureInUnits(&kipIn), 0.014696, 1e-6); // ksi
    UnitSystem lbIn = {1, kUnitForceLb, kUnitLengthIn, 0, 0};
    EXPECT_NEAR(atmosphericPressureInUnits(&lbIn), 14.696, 1e-3);    // psi
    UnitSystem nMm = {1, kUnitForceN, kUnitLengthMm, 0, 0};
    EXPECT_NEAR(atmosphericPressureInUnits(&nMm), 0.101325, 1e-12); // MPa
    UnitSystem mnMm = {1, kUnitForceMilliN, kUnitLengthMm, 0, 0};
    EXPECT_NEAR(atmosphericPressureInUnits(&mnMm), 101.325, 1e-9);
    UnitSystem kgfCm = {1, kUnitForceKgf, kUnitLengthCm, 0, 0};
    EXPECT_NEAR(atmosphericPressureInUnits(&kgfCm), 1.0329, 1e-4);
}

TEST(UnitFactors, BaseUnitScalesAndRatio)
{
    gUnits = UnitSystem{1, kUnitForceMN, kUnitLengthFt, kUnitTimeHour, 0};
    EXPECT_DOUBLE_EQ(scaleByLengthUnit(10), 3.048);
    EXPECT_DOUBLE_EQ(scaleByForceUnit(2), 2000);
    EXPECT_DOUBLE_EQ(scaleByTimeUnit(2), 7200);
    gAnalysisFamily = kAnalysisFamilySeepage;
    EXPECT_DOUBLE_EQ(scaleByUnitRatio(3600), 0.3048);
    gAnalysisFamily = kAnalysisFamilyStructure;
    EXPECT_DOUBLE_EQ(scaleByUnitRatio(3600), 1000);
    gUnits = UnitSystem{1, kUnitForceKN, kUnitLengthM, 7, 0};
    EXPECT_EQ(scaleByLengthUnit(5), 5);
    EXPECT_EQ(scaleByForceUnit(5), 5);
    EXPECT_EQ(scaleByTimeUnit(5), 5);
    gUnits.length = kUnitLengthIn;
    gUnits.force = kUnitForceLb;
    EXPECT_DOUBLE_EQ(scaleByLengthUnit(100), 2.54);
    EXPECT_DOUBLE_EQ(scaleByForceUnit(1000), 4.448);
    EXPECT_EQ(returnValueUnchanged(2.5), 2.5);
    EXPECT_EQ(returnZero(), 0.0);
    EXPECT_EQ(returnNullPointer(&gUnits, nullptr, nullptr, nullptr), nullptr);
}

TEST(UnitFactors, CaptionFontFollowsTheScreenFontSetting)
{
    struct Case { int16_t setting, size, bold; };
    const Case cases[] = {{1, 10, 0}, {2, 10, 1}, {3, 10, 0}, {4, 10, 1}, {5, 11, 0},
                          {6, 11, 1}, {7, 12, 0}, {8, 12, 1}, {0, 99, 7}, {9, 99, 7}};
    for (const Case& c : cases) {
        gScreenFontSize = c.setting;
        int16_t size = 99, bold = 7;
        captionFontForDisplay(&size, &bold);
        EXPECT_EQ(size, c.size) << c.setting;
        EXPECT_EQ(bold, c.bold) << c.setting;
    }
}

// ---- Captions on the main view -------------------------------------------------------------

class UnitCaptionTest : public MainViewTest {
protected:
    void SetUp() override
    {
        setUpMainView(240, 160);
        gDrawTarget = 0;
        createTextFonts();
        chooseUnits(UnitSystem{1, kUnitForceKN, kUnitLengthMm, kUnitTimeHour, kUnitTempF});
        gScreenFontSize = 1;
        selectLabelFontBySetting();
    }

    void beginDrawing()
    {
        beginWindowDrawing(gMainViewWindow, kBracketClear);
        background = viewPixel(1, 1);
        setTextColourBlack();
    }

    // The rows and columns holding ink inside the box (inclusive); false when none.
    bool inkBox(int x0, int y0, int x1, int y1, int* top, int* bottom, int* left, int* right) const
    {
        *top = *left = 100000;
        *bottom = *right = -1;
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++)
                if (viewPixel(x, y) != background) {
                    *top = std::min(*top, y);
                    *bottom = std::max(*bottom, y);
                    *left = std::min(*left, x);
                    *right = std::max(*right, x);
                }
        return *bottom >= 0;
    }

    static void savePicture(const char* name)
    {
        PlatImage* image = nullptr;
        if (!platGetWindowSurface(gMainViewWindow, &image, nullptr, nullptr))
            return;
        platCreateFolder("test_output");
        platCreateFolder("test_output/view");
        platWriteImagePng(image, (std::string("test_output/view/") + name + ".png").c_str());
    }

    uint32_t background = 0;
};

TEST_F(UnitCaptionTest, ExponentsAreRaisedAndTheDegreeMarkIsASmallO)
{
    beginDrawing();
    // A plain digit and a raised one side by side, from the same top.
    int32_t oneWidth = drawUnitText("1", 20, 40, 10, 0, 0);
    drawUnitText("2", 60, 40, 10, 0, 0);
    int32_t degree = drawUnitText("@", 100, 40, 10, 0, 0);
    int32_t caption = composeUnitCaption(10, 90, &gUnitRecords[26], 10, 0, 1, 0);
    int32_t measured = composeUnitCaption(10, 90, &gUnitRecords[26], 10, 0, 1, 1);
    endWindowDrawing();
    savePicture("unit_caption_raised");

    EXPECT_GT(oneWidth, 0);
    EXPECT_EQ(degree, 5);
    EXPECT_EQ(caption, 0);
    int t1, b1, l1, r1, t2, b2, l2, r2, to, bo, lo, ro;
    ASSERT_TRUE(inkBox(15, 20, 55, 70, &t1, &b1, &l1, &r1));
    ASSERT_TRUE(inkBox(55, 20, 95, 70, &t2, &b2, &l2, &r2));
    ASSERT_TRUE(inkBox(95, 20, 130, 70, &to, &bo, &lo, &ro));
    EXPECT_LT(b2, b1);               // the raised 2 ends above the plain digit's baseline
    EXPECT_LT(b2 - t2, b1 - t1);     // and is smaller
    EXPECT_LT(bo, b1);               // the degree mark sits high
    EXPECT_LE(ro - lo + 1, 6);       // about its 5-pixel advance

    // The whole caption "unit=mm-kN/(hour-mm2-@F)" drawn is as wide as measured.
    int t, b, l, r;
    ASSERT_TRUE(inkBox(0, 75, 239, 120, &t, &b, &l, &r));
    EXPECT_GT(measured, 100);
    EXPECT_NEAR(r - 10, measured, 3);
    EXPECT_GE(l, 10);
}

TEST_F(UnitCaptionTest, MeasuringDrawsNothingAndDimensionlessDropsThePrefix)
{
    beginDrawing();
    int32_t plain = drawUnitText("dimensionless", 0, 0, 11, 0, 1);
    int32_t withPrefix = composeUnitCaption(5, 5, &gUnitRecords[0], 11, 0, 1, 1);
    int32_t without = composeUnitCaption(5, 5, &gUnitRecords[0], 11, 0, 0, 1);
    int32_t kn = composeUnitCaption(5, 5, &gUnitRecords[1], 11, 0, 0, 1);
    int32_t unitKn = composeUnitCaption(5, 5, &gUnitRecords[1], 11, 0, 1, 1);
    int32_t boldKn = composeUnitCaption(5, 5, &gUnitRecords[1], 12, 1, 0, 1);
    int32_t prefix = drawUnitText("unit=", 0, 0, 11, 0, 1);
    endWindowDrawing();
    int t, b, l, r;
    EXPECT_FALSE(inkBox(0, 0, 239, 159, &t, &b, &l, &r));
    EXPECT_GT(plain, 0);
    EXPECT_EQ(withPrefix, plain);
    EXPECT_EQ(without, plain);
    EXPECT_EQ(unitKn, kn + prefix);
    EXPECT_GT(boldKn, kn);
}

TEST_F(UnitCaptionTest, ScaleCaptionsUnderTheBarWithAHalo)
{
    gContourUnitRecord = &gUnitRecords[12];
    gSecondContourUnitRecord = &gUnitRecords[13];
    gVectorUnitRecord = &gUnitRecords[21];
    const int32_t step = (int32_t)(1.5 * gLabelCharHeight);

    // Units off: nothing at all.
    gUnits.unitsUsed = 0;
    beginDrawing();
    drawContourUnitCaptions(10, 10);
    drawVectorUnitCaption(130, 10);
    endWindowDrawing();
    int t, b, l, r;
    EXPECT_FALSE(inkBox(0, 0, 239, 159, &t, &b, &l, &r));

    // Units on: the captions in the foreground colour over their halo.
    gUnits.unitsUsed = 1;
    beginDrawing();
    drawContourUnitCaptions(10, 10);
    drawVectorUnitCaption(130, 10);
    endWindowDrawing();
    savePicture("unit_scale_captions");
    ASSERT_TRUE(inkBox(0, 0, 120, 159, &t, &b, &l, &r));
    EXPECT_GT(t, 10 + step / 2);          // first caption one and a half lines down
    EXPECT_GE(b, 10 + 2 * step);          // second caption below it
    EXPECT_LT(b, 10 + 3 * step + gLabelCharHeight);
    ASSERT_TRUE(inkBox(125, 0, 239, 159, &t, &b, &l, &r));
    EXPECT_GT(t, 10);
    EXPECT_LT(t, 10 + 2 * gLabelCharHeight);

    // Without a first record the second caption moves up to the first place.
    gContourUnitRecord = nullptr;
    gVectorUnitRecord = nullptr;
    beginDrawing();
    drawContourUnitCaptions(10, 10);
    drawVectorUnitCaption(130, 10);
    endWindowDrawing();
    ASSERT_TRUE(inkBox(0, 0, 120, 159, &t, &b, &l, &r));
    EXPECT_LT(b, 10 + 2 * step + 2);
    EXPECT_FALSE(inkBox(125, 0, 239, 159, &t, &b, &l, &r));
}

TEST(UnitStartUp, TheStartUpDefaultsBuildTheRecordsFromThePreferredUnits)
{
    // The start-up defaults reach the unit settings through their slot.
    ASSERT_NE(gInitUnitSettingsSlot, nullptr);
    gPreferredUnits = UnitSystem{1, kUnitForceN, kUnitLengthCm, kUnitTimeSec, kUnitTempC};
    gUnits = kDefaultUnits;
    gInitUnitSettingsSlot(1);
    EXPECT_EQ(gUnits.force, kUnitForceN);
    EXPECT_EQ(labelOf(11), "N/cm3");
    gPreferredUnits = kDefaultUnits;
    resetMenusAndUnits();
    EXPECT_EQ(labelOf(11), "kN/m3");
}

} // namespace
