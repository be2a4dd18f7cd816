// Units and unit labels: the unit settings in force, the 46 compound unit records and
// their labels, captions with raised exponents and degree marks, the unit of a result
// quantity, and the gravity, atmosphere and base-unit factors of a unit choice. Called by
// the start-up defaults (through a slot), the model file, result views and reports.
//
// Design notes: the record table is built once (initUnitSettings with restore) and lives
// for the run; afterwards only the factors' codes change, following gUnits. A code outside
// its list adds no unit name and gives the neutral factor 1: nothing here fails.
#include "view/units.h"

#include <cstring>

#include "core/defaults.h"
#include "model/analysis_settings.h"
#include "shell/drawing_port.h"
#include "view/drawing_primitives.h"
#include "view/number_labels.h"

// ==== Globals ===============================================================================

UnitSystem gUnits = kDefaultUnits;          // the model's unit choice in force
UnitSystem gPreferredUnits = kDefaultUnits; // the Units preference (built-in until a preference file is read)
UnitRecord gUnitRecords[kUnitRecordCount];  // the compound units; built by initUnitSettings(1)
double gGravityFactor = 9.81;               // gravitational acceleration in the model units
UnitRecord* gContourUnitRecord = nullptr;       // set by the contour view for its scale caption
UnitRecord* gSecondContourUnitRecord = nullptr; // set by the contour view for a second caption
UnitRecord* gVectorUnitRecord = nullptr;        // set by the vector view for its scale caption
FILE* gReportFile = nullptr;                    // the text report being written, or null

// ==== The record table ======================================================================

namespace {

// One factor of the table: kind, exponent and the operator characters around it.
struct FactorSpec {
    int8_t kind;   // kUnitKind*
    int8_t exp;    // exponent
    char prefix;   // operator before, 0 none
    char suffix;   // operator after, 0 none
};

struct RecordSpec {
    int8_t count;          // factors used
    FactorSpec factor[5];  // the factors in label order
};

const int8_t F = kUnitKindForce, L = kUnitKindLength, T = kUnitKindTime, C = kUnitKindTemperature,
             R = kUnitKindRadian, D = kUnitKindDegree;

// The 46 compound units; the comment gives the label with kN, m, sec and C.
const RecordSpec kUnitRecordSpecs[kUnitRecordCount] = {
    {0, {}},                                                                  // 0 dimensionless
    {1, {{F, 1, 0, 0}}},                                                      // 1 kN
    {1, {{L, 1, 0, 0}}},                                                      // 2 m
    {1, {{T, 1, 0, 0}}},                                                      // 3 sec
    {1, {{L, 2, 0, 0}}},                                                      // 4 m2
    {2, {{F, 1, 0, '-'}, {L, 1, 0, 0}}},                                      // 5 kN-m
    {3, {{F, 1, 0, '-'}, {L, 1, 0, 0}, {L, -1, '/', 0}}},                     // 6 kN-m/m
    {1, {{L, 4, 0, 0}}},                                                      // 7 m4
    {1, {{L, 3, 0, 0}}},                                                      // 8 m3
    {2, {{F, 1, 0, '/'}, {L, -1, 0, 0}}},                                     // 9 kN/m
    {2, {{F, 1, 0, '/'}, {L, -2, 0, 0}}},                                     // 10 kN/m2
    {2, {{F, 1, 0, '/'}, {L, -3, 0, 0}}},                                     // 11 kN/m3
    {2, {{F, 1, 0, '/'}, {L, -2, 0, 0}}},                                     // 12 kN/m2
    {1, {{L, 1, 0, 0}}},                                                      // 13 m
    {2, {{F, 1, 0, '/'}, {L, -2, 0, 0}}},                                     // 14 kN/m2
    {2, {{F, 1, 0, '/'}, {L, -1, 0, 0}}},                                     // 15 kN/m
    {3, {{F, 1, '(', '/'}, {L, -1, 0, ')'}, {L, -1, '/', 0}}},                // 16 (kN/m)/m
    {3, {{F, 1, '(', '/'}, {L, -1, 0, ')'}, {L, -2, '/', 0}}},                // 17 (kN/m)/m2
    {3, {{F, 1, 0, '-'}, {L, 1, 0, '/'}, {R, 1, 0, 0}}},                      // 18 kN-m/radian
    {4, {{F, 1, '(', '-'}, {L, 1, 0, '/'}, {R, -1, 0, ')'}, {L, -1, '/', 0}}}, // 19 (kN-m/radian)/m
    {2, {{L, 1, 0, '/'}, {T, -1, 0, 0}}},                                     // 20 m/sec
    {2, {{L, 1, 0, '/'}, {T, -2, 0, 0}}},                                     // 21 m/sec2
    {2, {{L, 3, 0, '/'}, {T, -1, 0, 0}}},                                     // 22 m3/sec
    {3, {{L, 3, '(', '/'}, {T, -1, 0, ')'}, {L, -2, '/', 0}}},                // 23 (m3/sec)/m2
    {2, {{L, 1, 0, '-'}, {F, 1, 0, 0}}},                                      // 24 m-kN
    {5, {{L, 1, 0, '-'}, {F, 1, 0, '/'}, {T, -1, '(', '-'}, {L, -1, 0, '-'}, {C, -1, '@', ')'}}}, // 25 m-kN/(sec-m-@C)
    {5, {{L, 1, 0, '-'}, {F, 1, 0, '/'}, {T, -1, '(', '-'}, {L, -2, 0, '-'}, {C, -1, '@', ')'}}}, // 26 m-kN/(sec-m2-@C)
    {3, {{L, 1, 0, '-'}, {F, 1, 0, '/'}, {T, -1, 0, 0}}},                     // 27 m-kN/sec
    {4, {{L, 1, '(', '-'}, {F, 1, 0, '/'}, {T, -1, 0, ')'}, {L, -3, '/', 0}}}, // 28 (m-kN/sec)/m3
    {4, {{L, 1, '(', '-'}, {F, 1, 0, '/'}, {T, -1, 0, ')'}, {L, -2, '/', 0}}}, // 29 (m-kN/sec)/m2
    {3, {{L, 2, 0, '/'}, {T, -2, '(', '-'}, {C, -1, '@', ')'}}},              // 30 m2/(sec2-@C)
    {1, {{C, 1, '@', 0}}},                                                    // 31 @C
    {2, {{C, 1, '@', '/'}, {L, -1, 0, 0}}},                                   // 32 @C/m
    {2, {{L, 1, 0, '/'}, {T, -1, 0, 0}}},                                     // 33 m/sec
    {1, {{L, 1, 0, 0}}},                                                      // 34 m
    {3, {{L, 1, '(', '/'}, {L, -1, 0, ')'}, {C, -1, '^', 0}}},                // 35 (m/m)/@C
    {2, {{L, 2, 0, '/'}, {F, -1, 0, 0}}},                                     // 36 m2/kN
    {1, {{D, 1, 0, 0}}},                                                      // 37 degree
    {1, {{R, 1, 0, 0}}},                                                      // 38 radian
    {2, {{R, 1, 0, '/'}, {T, -1, 0, 0}}},                                     // 39 radian/sec
    {2, {{R, 1, 0, '/'}, {T, -2, 0, 0}}},                                     // 40 radian/sec2
    {2, {{L, 1, 0, '/'}, {L, -1, 0, 0}}},                                     // 41 m/m
    {1, {{L, -1, '/', 0}}},                                                   // 42 /m
    {3, {{F, 1, 0, 0}, {T, 1, '-', '/'}, {L, -1, 0, 0}}},                     // 43 kN-sec/m
    {4, {{F, 1, '(', 0}, {T, 1, '-', '/'}, {L, -1, 0, ')'}, {L, -2, '/', 0}}}, // 44 (kN-sec/m)/m2
    {2, {{L, 2, 0, '/'}, {T, -1, 0, 0}}},                                     // 45 m2/sec
};

// Records whose codes follow gUnits, in the order they are refreshed (8 and 45 are not).
const int8_t kAppliedRecords[] = {1,  2,  3,  4,  9,  10, 5,  6,  7,  11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                  22, 23, 24, 25, 26, 30, 27, 28, 29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
                                  42, 43, 44};

const char* const kForceNames[] = {"MN", "kN", "N", "tonf", "kgf", "gf", "kip", "lb", "mN"};
const char* const kLengthNames[] = {"m", "cm", "mm", "ft", "in"};
const char* const kTimeNames[] = {"sec", "hour", "day"};
const char* const kTemperatureNames[] = {"C", "F", "K"};

// Gives one record its factors from the table (codes untouched).
void buildUnitRecord(UnitRecord* record, const RecordSpec& spec)
{
    initUnitRecord(record, spec.count);
    for (int i = 0; i < spec.count; i++) {
        record->factor[i].kind = spec.factor[i].kind;
        record->factor[i].exponent = spec.factor[i].exp;
        record->factor[i].prefix = spec.factor[i].prefix;
        record->factor[i].suffix = spec.factor[i].suffix;
    }
}

// The name of a unit of the kind, or "" for a code outside its list.
const char* unitNameOf(int32_t kind, int16_t code)
{
    switch (kind) {
    case kUnitKindForce: return code >= 0 && code < 9 ? kForceNames[code] : "";
    case kUnitKindLength: return code >= 0 && code < 5 ? kLengthNames[code] : "";
    case kUnitKindTime: return code >= 0 && code < 3 ? kTimeNames[code] : "";
    case kUnitKindTemperature: return code >= 0 && code < 3 ? kTemperatureNames[code] : "";
    case kUnitKindRadian: return "radian";
    case kUnitKindDegree: return "degree";
    default: return "";
    }
}

// The text an operator character stands for ("^" is "per degree").
const char* operatorText(int16_t character)
{
    switch (character) {
    case '(': return "(";
    case ')': return ")";
    case '-': return "-";
    case '/': return "/";
    case '@': return "@";
    case '^': return "/@";
    default: return "";
    }
}

// Appends `piece` to `text` (of `size` bytes), cutting what does not fit.
void appendText(char* text, size_t size, const char* piece)
{
    size_t used = std::strlen(text);
    if (used + 1 >= size)
        return;
    std::strncat(text, piece, size - used - 1);
}

} // namespace

// ==== Settings and records ==================================================================

void initUnitRecord(UnitRecord* record, int16_t count)
{
    record->count = count;
    for (int i = 0; i < count && i < kUnitFactorLimit; i++) {
        record->factor[i].exponent = 1;
        record->factor[i].prefix = 0;
        record->factor[i].suffix = 0;
    }
}

void applyUnitCodes(UnitRecord* record)
{
    for (int i = 0; i < record->count && i < kUnitFactorLimit; i++) {
        UnitFactor* f = &record->factor[i];
        switch (f->kind) {
        case kUnitKindForce: f->code = gUnits.force; break;
        case kUnitKindLength: f->code = gUnits.length; break;
        case kUnitKindTime: f->code = gUnits.time; break;
        case kUnitKindTemperature: f->code = gUnits.temperature; break;
        default: break; // radian and degree keep their code
        }
        f->appliedCode = f->code;
    }
}

void initUnitSettings(uint8_t restore)
{
    if (restore) {
        gUnits = gPreferredUnits;
        for (int i = 0; i < kUnitRecordCount; i++)
            buildUnitRecord(&gUnitRecords[i], kUnitRecordSpecs[i]);
    }
    for (int8_t index : kAppliedRecords)
        applyUnitCodes(&gUnitRecords[index]);
}

void resetMenusAndUnits()
{
    // The running module's menu bar and analysis-kind settings are chosen where the module
    // starts; here the unit settings go back to the saved units.
    initUnitSettings(1);
}

// ==== Labels ================================================================================

void formatUnitLabel(const UnitRecord* record, char* text, size_t size)
{
    if (record == nullptr || text == nullptr || size == 0)
        return;
    for (int i = 0; i < record->count && i < kUnitFactorLimit; i++) {
        const UnitFactor& f = record->factor[i];
        appendText(text, size, operatorText(f.prefix));
        appendText(text, size, unitNameOf(f.kind, f.code));
        int magnitude = f.exponent < 0 ? -f.exponent : f.exponent;
        if (magnitude >= 2 && magnitude <= 4) {
            char digit[2] = {(char)('0' + magnitude), 0};
            appendText(text, size, digit);
        }
        appendText(text, size, operatorText(f.suffix));
    }
}

void unitLabelOf(const UnitRecord* record, char* text, size_t size)
{
    if (text == nullptr || size == 0)
        return;
    text[0] = 0;
    formatUnitLabel(record, text, size);
}

void writeUnitColumn(const UnitRecord* record, int16_t width)
{
    char label[128];
    unitLabelOf(record, label, sizeof label);
    char text[256] = "(";
    appendText(text, sizeof text, label);
    appendText(text, sizeof text, ")");
    int16_t n = (int16_t)(width - (int16_t)std::strlen(text));
    if (n > 0) {
        size_t used = std::strlen(text);
        for (int i = 0; i < n && used + 1 < sizeof text; i++)
            text[used++] = ' ';
        text[used] = 0;
    } else if (n < 0) {
        int keep = width - 1;
        text[keep < 0 ? 0 : keep] = 0; // a label wider than its column is cut, never widened
    }
    if (gReportFile)
        std::fprintf(gReportFile, "%s", text);
}

// ==== Captions ==============================================================================

namespace {

// Width of one character in the font now selected on `dc`.
int32_t measureCharOn(DcHandle dc, char character)
{
    PlatRect rect = {0, 0, 0, 0};
    platDrawText(dc, &character, 1, &rect, kDtCalcRect | kDtSingleLine | kDtNoPrefix);
    return rect.right - rect.left;
}

} // namespace

int32_t drawUnitText(const char* text, int32_t x, int32_t y, int16_t size, int16_t bold, uint8_t measureOnly)
{
    if (text == nullptr)
        return 0;
    // Measuring needs a context for the fonts even before any view has a port.
    DcHandle scratch = 0;
    if (gPortDC == 0) {
        if (!measureOnly)
            return 0;
        gPortDC = scratch = platCreateDisplayDc();
    }
    GdiHandle font = platGetCurrentObject(gPortDC, kGdiKindFont);
    int32_t at = x;
    for (const char* p = text; *p; p++) {
        bool raised = (*p >= '2' && *p <= '8') || *p == '@';
        selectFontBySizeCode(size, bold, raised ? 1 : 0);
        if (*p == '@') { // a degree mark: a small raised o
            if (!measureOnly)
                drawPortChar(at, y, 'o');
            at += 5;
            continue;
        }
        if (!measureOnly)
            drawPortChar(at, y, *p);
        at += measureCharOn(gPortDC, *p);
    }
    if (font != 0)
        platSelectObject(gPortDC, font);
    if (scratch != 0) {
        platDeleteDc(scratch);
        gPortDC = 0;
    }
    return at - x;
}

int32_t composeUnitCaption(int16_t x, int16_t y, const UnitRecord* record, int16_t size, int16_t bold,
                           uint8_t withPrefix, uint8_t measureOnly)
{
    char caption[160] = "";
    if (withPrefix)
        appendText(caption, sizeof caption, "unit=");
    if (record == nullptr || record->count == 0)
        std::snprintf(caption, sizeof caption, "dimensionless");
    else
        formatUnitLabel(record, caption, sizeof caption);
    int32_t width = drawUnitText(caption, x, y, size, bold, measureOnly);
    return measureOnly ? width : 0;
}

void captionFontForDisplay(int16_t* size, int16_t* bold)
{
    switch (gScreenFontSize) {
    case 1: case 3: *size = 10; *bold = 0; break;
    case 2: case 4: *size = 10; *bold = 1; break;
    case 5: *size = 11; *bold = 0; break;
    case 6: *size = 11; *bold = 1; break;
    case 7: *size = 12; *bold = 0; break;
    case 8: *size = 12; *bold = 1; break;
    default: break;
    }
}

namespace {

// A caption with a one-pixel halo of the background colour around it.
void drawHaloCaption(int32_t x, int32_t y, const UnitRecord* record, int16_t size, int16_t bold)
{
    const int32_t offsets[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    setBackgroundTextColour();
    for (const auto& o : offsets)
        composeUnitCaption((int16_t)(x + o[0]), (int16_t)(y + o[1]), record, size, bold, 1, 0);
    setForegroundTextColour();
    composeUnitCaption((int16_t)x, (int16_t)y, record, size, bold, 1, 0);
}

} // namespace

void drawContourUnitCaptions(int32_t x, int32_t y)
{
    if (gUnits.unitsUsed == 0)
        return;
    int16_t size = 10, bold = 0;
    captionFontForDisplay(&size, &bold);
    int32_t step = (int32_t)(1.5 * gLabelCharHeight);
    if (gContourUnitRecord) {
        y += step;
        drawHaloCaption(x, y, gContourUnitRecord, size, bold);
    }
    if (gSecondContourUnitRecord)
        drawHaloCaption(x, y + step, gSecondContourUnitRecord, size, bold);
}

void drawVectorUnitCaption(int32_t x, int32_t y)
{
    if (gUnits.unitsUsed == 0 || gVectorUnitRecord == nullptr)
        return;
    int16_t size = 10, bold = 0;
    captionFontForDisplay(&size, &bold);
    drawHaloCaption(x, y + gLabelCharHeight, gVectorUnitRecord, size, bold);
}

// ==== Result quantities =====================================================================

namespace {

struct ResultUnitGroup {
    const char* const* names; // null-terminated list of item names
    int16_t record;           // index in gUnitRecords; -1 the flux rule
};

const char* const kStressItems[] = {
    "Normal Stress X", "Normal Stress Y", "Normal Stress Z", "Circumf. Stress", "Shear Stress XY",
    "Shear Stress YZ", "Shear Stress ZX", "Princ Stress 1", "Princ Stress 2", "Princ Stress 3",
    "Max Shear Stress", "Bending Stress X", "Bending Stress Y", "Bending Stress XY", "Membrane Stress X",
    "Membrane Stress Y", "Membrane Stress XY", "Membrane Stress YZ", "Membrane Stress ZX", "Skin Stress X",
    "Skin Stress Y", "Skin Stress XY", "Equivalent Stress", "Pore Pressure", "Excess Pore Press", nullptr};
const char* const kDisplacementItems[] = {"Displacement X", "Displacement Y", "Displacement Z",
                                          "Displacement Norm", "Settlement", "Displacement", nullptr};
const char* const kMomentItems[] = {"Torsional Moment", "Bending Moment", "Bending Moment Z", "Bending Moment Y",
                                    nullptr};
const char* const kPlateMomentItems[] = {"Bending Moment X", "Bending Moment XY", "Princ Moment 1",
                                         "Princ Moment 2", "Bending Moment Y", nullptr};
const char* const kForceItems[] = {"Axial Force", "Shear Force", "Shear Y", "Shear Z", "Reaction", nullptr};
const char* const kVelocityItems[] = {"Velocity X", "Velocity Y", "Velocity Z", "Velocity Norm",
                                      "Velocity in X Dir", "Velocity in Y Dir", "Velocity in Z Dir", nullptr};
const char* const kAngularVelocityItems[] = {"Angular Veloc. X", "Angular Veloc. Y", nullptr};
const char* const kAccelerationItems[] = {"Acceleration X", "Acceleration Y", "Acceleration Z",
                                          "Acceleration Norm", nullptr};
const char* const kAngularAccelerationItems[] = {"Angular Acceler. X", "Angular Acceler. Y", nullptr};
const char* const kRotationItems[] = {"Rotation X", "Rotation Y", "Rotation XY", "Princ Rotation 1",
                                      "Princ Rotation 2", nullptr};
const char* const kTemperatureItems[] = {"Temperature", nullptr};
const char* const kHeadItems[] = {"Hydraulic Head", nullptr};
const char* const kGradientItems[] = {"Gradient Norm", "Gradient in X Dir", "Gradient in Y Dir",
                                      "Gradient in Z Dir", nullptr};
const char* const kFluxItems[] = {"Heat Flux Norm", "Flux in X Dir", "Flux in Y Dir", "Flux in Z Dir", nullptr};
const char* const kEnergyItems[] = {"Energy Error Value", nullptr};
const char* const kCurvatureItems[] = {"Curvature X", "Curvature Y", "Curvature XY", "Princ Curvature 1",
                                       "Princ Curvature 2", nullptr};
const char* const kMembraneForceItems[] = {"Membrane Force X", "Membrane Force Y", "Membrane Force XY",
                                           "Membrane Force YZ", "Membrane Force ZX", "Transverse Shear Force Sy",
                                           "Transverse Shear Force Sx", nullptr};

// Searched in this order; the first group holding the name gives the record.
const ResultUnitGroup kResultUnitGroups[] = {
    {kStressItems, 12},         {kDisplacementItems, 13},    {kMomentItems, 5},   {kPlateMomentItems, 6},
    {kForceItems, 1},           {kVelocityItems, 20},        {kAngularVelocityItems, 39},
    {kAccelerationItems, 21},   {kAngularAccelerationItems, 40}, {kRotationItems, 38},
    {kTemperatureItems, 31},    {kHeadItems, 2},             {kGradientItems, 0}, {kFluxItems, -1},
    {kEnergyItems, 24},         {kCurvatureItems, 42},       {kMembraneForceItems, 9},
};

bool isSeepageTypeNow()
{
    return gAnalysisType == 13 || gAnalysisType == 14 || gAnalysisType == 15; // plane, axisymmetric, volume seepage
}

} // namespace

UnitRecord* unitRecordForResultItem(const char* name)
{
    if (name == nullptr)
        return nullptr;
    for (const ResultUnitGroup& group : kResultUnitGroups) {
        for (const char* const* n = group.names; *n; n++) {
            if (std::strcmp(*n, name) != 0)
                continue;
            int16_t index = group.record >= 0 ? group.record : (isSeepageTypeNow() ? 23 : 29);
            return &gUnitRecords[index];
        }
    }
    return nullptr;
}

// ==== Factors ===============================================================================

double unitFactorForRecord(const UnitSystem* units)
{
    if (units == nullptr || units->unitsUsed == 0)
        return 1.0;
    static const double kGravityPerSecond[5] = {9.8, 980.0, 9800.0, 32.2, 386.4}; // m, cm, mm, ft, in
    static const double kSecondsPer[3] = {1.0, 3600.0, 86400.0};                   // sec, hour, day
    if (units->length < 0 || units->length > 4 || units->time < 0 || units->time > 2)
        return 1.0;
    if (units->time == kUnitTimeSec)
        return kGravityPerSecond[units->length];
    return kGravityPerSecond[units->length] * kSecondsPer[units->time];
}

double updateGravityFactor()
{
    gGravityFactor = unitFactorForRecord(&gUnits);
    return gGravityFactor;
}

double divideByUnitFactor(double x)
{
    return x / unitFactorForRecord(&gUnits);
}

double atmosphericPressureInUnits(const UnitSystem* units)
{
    double f = 1.0;
    if (units != nullptr && units->unitsUsed != 0) {
        switch (units->force) { // newtons per force unit
        case kUnitForceMN: f /= 1e6; break;
        case kUnitForceKN: f /= 1000.0; break;
        case kUnitForceTonf: f /= 9810.0; break;
        case kUnitForceKgf: f /= 9.81; break;
        case kUnitForceGf: f /= 0.00981; break;
        case kUnitForceKip: f /= 4448.2; break;
        case kUnitForceLb: f /= 4.4482; break;
        case kUnitForceMilliN: f *= 1000.0; break;
        default: break; // N and unknown codes
        }
        switch (units->length) { // square metres per area unit
        case kUnitLengthCm: f *= 0.0001; break;
        case kUnitLengthMm: f *= 1e-6; break;
        case kUnitLengthFt: f *= 0.09290304; break;
        case kUnitLengthIn: f *= 0.00064516; break;
        default: break;
        }
    }
    return 101325.0 * f;
}

namespace {

// The size of a force unit on the kilonewton basis of the section tables (tonf, kgf, gf
// and mN keep the values those tables have always given them).
double forceUnitFactor(int16_t code)
{
    switch (code) {
    case kUnitForceMN: return 1000.0;
    case kUnitForceN: return 0.001;
    case kUnitForceTonf: return 9800.0;
    case kUnitForceKgf: return 9.8;
    case kUnitForceGf: return 0.0098;
    case kUnitForceKip: return 4.448;
    case kUnitForceLb: return 0.004448;
    case kUnitForceMilliN: return 1e-7;
    default: return 1.0; // kN and unknown codes
    }
}

} // namespace

double scaleByLengthUnit(double x)
{
    switch (gUnits.length) {
    case kUnitLengthCm: return x * 0.01;
    case kUnitLengthMm: return x * 0.001;
    case kUnitLengthFt: return x * 0.3048;
    case kUnitLengthIn: return x * 0.0254;
    default: return x;
    }
}

double scaleByForceUnit(double x)
{
    return x * forceUnitFactor(gUnits.force);
}

double scaleByTimeUnit(double x)
{
    switch (gUnits.time) {
    case kUnitTimeHour: return x * 3600.0;
    case kUnitTimeDay: return x * 86400.0;
    default: return x;
    }
}

double scaleByUnitRatio(double x)
{
    double ratio = gAnalysisFamily == kAnalysisFamilySeepage ? scaleByLengthUnit(1.0) : scaleByForceUnit(1.0);
    return x * ratio / scaleByTimeUnit(1.0);
}

// ==== Neutral hooks =========================================================================

double returnValueUnchanged(double x)
{
    return x;
}

double returnZero()
{
    return 0.0;
}

int32_t returnZeroInt()
{
    return 0;
}

int16_t returnZeroShort()
{
    return 0;
}

void* returnNullPointer(void*, void*, void*, void*)
{
    return nullptr;
}
