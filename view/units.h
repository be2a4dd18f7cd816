// Units and unit labels: the unit settings in force (force, length, time, temperature), the
// table of compound unit records that dialogs, reports and result views label their numbers
// with, label formatting, captions drawn with raised exponents and degree marks, the unit of
// a result quantity by its name, and the factors tied to gravity, the standard atmosphere
// and the base units. Called by the start-up defaults (through a slot), the model file
// reader and writer, the result views and the report writers.
#pragma once

#include <cstdint>
#include <cstdio>

// A unit choice: five 16-bit values (10 bytes, the layout of the model file and the
// preference file).
struct UnitSystem {
    int16_t unitsUsed;   // 0 units off (no captions, neutral factors), otherwise on
    int16_t force;       // kUnitForce* code: 0 MN, 1 kN, 2 N, 3 tonf, 4 kgf, 5 gf, 6 kip, 7 lb, 8 mN
    int16_t length;      // kUnitLength* code: 0 m, 1 cm, 2 mm, 3 ft, 4 in
    int16_t time;        // 0 sec, 1 hour, 2 day
    int16_t temperature; // 0 C, 1 F, 2 K
};

// Unit codes by kind.
const int16_t kUnitForceMN = 0, kUnitForceKN = 1, kUnitForceN = 2, kUnitForceTonf = 3, kUnitForceKgf = 4,
              kUnitForceGf = 5, kUnitForceKip = 6, kUnitForceLb = 7, kUnitForceMilliN = 8;
const int16_t kUnitLengthM = 0, kUnitLengthCm = 1, kUnitLengthMm = 2, kUnitLengthFt = 3, kUnitLengthIn = 4;
const int16_t kUnitTimeSec = 0, kUnitTimeHour = 1, kUnitTimeDay = 2;
const int16_t kUnitTempC = 0, kUnitTempF = 1, kUnitTempK = 2;

// Factor kinds of a unit record.
const int32_t kUnitKindForce = 0;
const int32_t kUnitKindLength = 1;
const int32_t kUnitKindTime = 2;
const int32_t kUnitKindTemperature = 3;
const int32_t kUnitKindRadian = 4;
const int32_t kUnitKindDegree = 5;

const int kUnitFactorLimit = 10;  // factors a unit record can hold
const int kUnitRecordCount = 46;  // records of gUnitRecords

// One factor of a compound unit.
struct UnitFactor {
    int32_t kind;        // kUnitKind* value
    int16_t exponent;    // signed power; only its magnitude 2, 3 or 4 shows in the label
    int16_t code;        // the unit code of the kind in force
    int16_t appliedCode; // copy of `code` made when the codes were last applied
    int16_t prefix;      // operator character written before the factor: ( ) - / @ ^ or 0
    int16_t suffix;      // operator character written after the factor, or 0
};

// One compound unit (kN/m2, m/sec2, ...): up to ten factors; no factor = dimensionless.
struct UnitRecord {
    int16_t count;                        // factors in use, 0 to 10
    UnitFactor factor[kUnitFactorLimit];  // the factors in label order
};

extern UnitSystem gUnits;          // the model's unit choice in force; saved with the model
extern UnitSystem gPreferredUnits; // the Units preference: what a new model starts with
extern UnitRecord gUnitRecords[kUnitRecordCount]; // the compound units, addressed by index
extern double gGravityFactor;      // gravitational acceleration in the model units; saved with the model
extern UnitRecord* gContourUnitRecord;       // caption under the contour scale, or null
extern UnitRecord* gSecondContourUnitRecord; // second caption under the contour scale, or null
extern UnitRecord* gVectorUnitRecord;        // caption of the vector scale, or null
// The open text report that report columns are written to; null while no report is being
// written (writeUnitColumn then writes nothing). Set and cleared by the report writers.
extern FILE* gReportFile;

// The built-in unit choice: units off, kN, m, sec, C.
const UnitSystem kDefaultUnits = {0, kUnitForceKN, kUnitLengthM, kUnitTimeSec, kUnitTempC};

// With `restore` set: gUnits = gPreferredUnits and every record gets its factors anew. In
// either case the codes of gUnits are then applied to the records (8 and 45 excepted).
void initUnitSettings(uint8_t restore);
// Sets the count and gives each factor below it exponent 1 and no operator characters.
void initUnitRecord(UnitRecord* record, int16_t count);
// Each factor's code from gUnits by its kind (radian and degree keep theirs); the applied
// copy follows.
void applyUnitCodes(UnitRecord* record);

// Appends the record's label (e.g. "kN/m2") to `text` of `size` bytes (cut to fit).
void formatUnitLabel(const UnitRecord* record, char* text, size_t size);
// `text` = the record's label alone.
void unitLabelOf(const UnitRecord* record, char* text, size_t size);

// The caption of a record ("unit=" + label with `withPrefix`; "dimensionless" alone for a
// record without factors) drawn at (x, y) on the current port in the label font of `size`
// (9..12) and `bold`, returning 0; with `measureOnly` nothing is drawn and the caption's
// width in pixels is returned.
int32_t composeUnitCaption(int16_t x, int16_t y, const UnitRecord* record, int16_t size, int16_t bold,
                           uint8_t withPrefix, uint8_t measureOnly);
// Draws (or only measures) a caption text: the digits 2 to 8 raised in the smaller set,
// "@" as a raised small o 5 pixels wide. Returns the width in pixels.
int32_t drawUnitText(const char* text, int32_t x, int32_t y, int16_t size, int16_t bold, uint8_t measureOnly);
// The captions of the contour records under a scale bar at (x, y), and of the vector
// record; nothing while units are off. Each caption has a halo of the background colour.
void drawContourUnitCaptions(int32_t x, int32_t y);
void drawVectorUnitCaption(int32_t x, int32_t y);
// The caption font of the screen font size setting (gScreenFontSize): size 10, 11 or 12
// and the bold flag; a setting outside 1..8 leaves both unchanged.
void captionFontForDisplay(int16_t* size, int16_t* bold);

// Writes "(label)" as a report column of `width` characters to gReportFile: padded with
// blanks, or cut to width - 1 characters when longer.
void writeUnitColumn(const UnitRecord* record, int16_t width);
// The unit record of a result quantity by its item name ("Normal Stress X", ...), or null.
UnitRecord* unitRecordForResultItem(const char* name);

// The gravitational acceleration in the length and time units of `units` (1 when units
// are off or the codes are outside the table).
double unitFactorForRecord(const UnitSystem* units);
// gGravityFactor = unitFactorForRecord(&gUnits); returns it.
double updateGravityFactor();
// x divided by the gravity factor of gUnits.
double divideByUnitFactor(double x);
// The standard atmosphere (101325 Pa) in the force per square length unit of `units`.
double atmosphericPressureInUnits(const UnitSystem* units);

// Conversions by the units of gUnits: length (to metres), force (forceUnitFactor basis,
// kN = 1), time (to seconds), and the ratio used by the field analyses.
double scaleByLengthUnit(double x);
double scaleByForceUnit(double x);
double scaleByTimeUnit(double x);
double scaleByUnitRatio(double x);

// Hooks that stand where a conversion or look-up does nothing.
double returnValueUnchanged(double x);
double returnZero();
int32_t returnZeroInt();
int16_t returnZeroShort();
void* returnNullPointer(void* a, void* b, void* c, void* d);

// Resets what depends on the running module: the unit settings with the saved units
// restored. Called by the start-up of the geotechnical module and the module switch.
void resetMenusAndUnits();
