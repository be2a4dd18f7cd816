// Files of older format versions and other record widths, laid out by hand value by value:
// the readers take the record layouts of each version (node and element header counts from
// the file header, the stored point of old elements, taper positions from version 220,
// boundary sets of versions 35, 42 and 51, 32-bit directories and times before 214, float
// reals) in either byte order.
#include "test_model_file_support.h"

#include <functional>

using namespace modelfile;

namespace {

// A model file under construction: values appended in a chosen byte order, with the
// directory patched as sections are placed.
struct HandFile {
    int32_t version = 231;           // format version written into the header
    int32_t nodeShorts = 5;          // header int 6
    int32_t elementShorts = 11;      // header int 7
    bool bigEndian = false;          // the other byte order
    bool doubles = true;             // reals are doubles (count block word 61)
    int32_t counts[100] = {0};       // the count block words
    std::vector<uint8_t> bytes;      // the file

    void put(const void* value, size_t size)
    {
        const uint8_t* p = (const uint8_t*)value;
        for (size_t i = 0; i < size; i++)
            bytes.push_back(bigEndian ? p[size - 1 - i] : p[i]);
    }
    void i16(int16_t v) { put(&v, 2); }
    void i32(int32_t v) { put(&v, 4); }
    void real(double v)
    {
        if (doubles) {
            put(&v, 8);
        } else {
            float f = (float)v;
            put(&f, 4);
        }
    }
    void raw(const void* p, size_t n) { bytes.insert(bytes.end(), (const uint8_t*)p, (const uint8_t*)p + n); }
    size_t entryBytes() const { return version >= 214 ? 8 : 4; }
    // Writes the directory entry of `slot` as the current end of the file.
    void markSlot(int slot)
    {
        int64_t at = (int64_t)bytes.size();
        std::vector<uint8_t> saved;
        saved.swap(bytes);
        if (entryBytes() == 8) {
            put(&at, 8);
        } else {
            int32_t narrow = (int32_t)at;
            put(&narrow, 4);
        }
        std::vector<uint8_t> entry;
        entry.swap(bytes);
        bytes.swap(saved);
        std::copy(entry.begin(), entry.end(), bytes.begin() + 120 + (long)(slot * entryBytes()));
    }

    // Header, empty directory and slot 0 (count block, times and title, reals, units).
    void begin(std::function<void(HandFile&)> tail = nullptr)
    {
        int32_t header[30] = {0};
        header[0] = kModelFileMagic;
        header[1] = version;
        header[6] = nodeShorts;
        header[7] = elementShorts;
        header[8] = 18;
        header[9] = 17;
        header[10] = 10;
        header[11] = 100;
        for (int32_t h : header)
            i32(h);
        bytes.resize(bytes.size() + 100 * entryBytes(), 0);
        markSlot(0);
        counts[61] = doubles ? 1 : 0;
        for (int i = 0; i < (version >= 51 ? 100 : 30); i++)
            i32(counts[i]);
        if (tail) {
            tail(*this);
            return;
        }
        if (version >= 60) {
            int64_t created = 1234567;
            raw(&created, version >= 214 ? 8 : 4);
            raw(&created, version >= 214 ? 8 : 4);
            char title[255] = "hand made";
            raw(title, sizeof title);
        }
        for (int i = 0; i < counts[50]; i++)
            real(4.5);
        if (version >= 121)
            for (int i = 0; i < 6; i++)
                i16((int16_t)i);
    }
};

class ModelFileVersions : public ::testing::Test {
protected:
    void SetUp() override { startModelWorkspace(); }

    // Loads the hand-made file; true when it opened.
    bool open(const HandFile& f)
    {
        const std::string path = homePath("hand.vnx");
        writeBytes(path, f.bytes);
        clearTestModel();
        return loadModelFrom(path);
    }
};

TEST_F(ModelFileVersions, NodeAndElementHeaderCountsComeFromTheFileHeader)
{
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "other byte order" : "machine order");
        HandFile f;
        f.bigEndian = bigEndian;
        f.nodeShorts = 2;    // boundary and field set only
        f.elementShorts = 7; // no initial set, flags or local axes
        f.counts[2] = 2;     // nodes
        f.counts[3] = 1;     // elements
        f.counts[5] = 1;     // boundary sets
        f.counts[12] = 1;    // a motion set the short node record cannot name
        f.counts[50] = 1;
        f.begin();
        f.markSlot(1);
        for (int n = 0; n < 2; n++) {
            f.i16(n == 0 ? 0 : -1); // boundary set
            f.i16(-1);              // field set
            f.real(n);
            f.real(2.5);
            f.real(-1);
            f.real(0.5 * n);
        }
        f.markSlot(2);
        const int16_t element[7] = {-1, kShapeLine2, 2, 10002, -1, -1, -1};
        for (int16_t v : element)
            f.i16(v);
        f.i32(1);
        f.i32(0);
        f.real(0.125); // taper positions
        f.real(0.875);
        f.markSlot(3);
        f.i32(3);
        f.raw("B1", 3);
        const uint8_t held[7] = {1, 1, 0, 0, 0, 0, 1};
        f.raw(held, 7);
        for (int k = 0; k < 7; k++)
            f.real(k);
        for (int k = 0; k < 10; k++)
            f.i32(k == 0 ? 1 : k == 6 || k == 7 ? -1 : 0);
        ASSERT_TRUE(open(f));
        ASSERT_EQ(gNodeCount, 2);
        EXPECT_EQ(gNodeTable[0]->boundarySet, gBoundaryConditionSetTable[0]);
        EXPECT_EQ(gNodeTable[0]->motionSet, nullptr);
        EXPECT_EQ(gNodeTable[1]->pos[0], 1.0);
        EXPECT_EQ(gNodeTable[1]->pos[1], 2.5);
        EXPECT_EQ(gNodeTable[1]->storedValue, 0.5);
        ASSERT_EQ(gElementCount, 1);
        ElementRecord* e = gElementTable[0];
        EXPECT_EQ(e->nodes[0], gNodeTable[1]);
        EXPECT_EQ(e->nodes[1], gNodeTable[0]);
        EXPECT_EQ(e->propertySet, gSeepageInterfaceSets[1]);
        EXPECT_EQ(e->fileByte, 0);
        EXPECT_EQ(e->localAxisSet, nullptr);
        EXPECT_EQ(e->taperPositions[1], 0.875);
        EXPECT_EQ(gElementNodeTotal, 2);
        const BoundaryConditionSet* s = gBoundaryConditionSetTable[0];
        EXPECT_STREQ(s->name, "B1");
        EXPECT_EQ(s->dofFree[0], 0);
        EXPECT_EQ(s->dofFree[2], 1);
        EXPECT_EQ(s->values[6], 6.0);
        EXPECT_EQ(s->inputMode, 1);
        EXPECT_STREQ(gModelTitle, "hand made");
        EXPECT_EQ(gGravityFactor, 4.5);
        EXPECT_EQ(gUnits.temperature, 4);
    }
}

// One element of two nodes in a file of `version`, with the point flag set and the stored
// point written only when `withPoint`; reals as floats when `floats`.
HandFile oneElementFile(int32_t version, bool withPoint, bool floats)
{
    HandFile f;
    f.version = version;
    f.doubles = !floats;
    f.counts[2] = 2;
    f.counts[3] = 1;
    f.counts[50] = 1;
    f.begin();
    f.markSlot(1);
    for (int n = 0; n < 2; n++) {
        for (int k = 0; k < 5; k++)
            f.i16(-1);
        f.real(10 * n + 0.25);
        f.real(0);
        f.real(0);
        f.real(0);
    }
    f.markSlot(2);
    const int16_t element[11] = {-1, kShapeLine2, 2, -1, -1, -1, -1, -1, 1, 0x41, -1};
    for (int16_t v : element)
        f.i16(v);
    f.i32(0);
    f.i32(1);
    if (withPoint)
        for (int k = 0; k < 3; k++)
            f.real(99);
    if (version >= 220) {
        f.real(0.5);
        f.real(0.75);
    }
    f.markSlot(11); // key points: none, but the section follows the element
    return f;
}

TEST_F(ModelFileVersions, StoredPointOfOldElementsAndTaperPositionsByVersion)
{
    struct Case { int32_t version; bool withPoint; bool floats; double taper; };
    const Case cases[] = {
        {202, true, false, 0.0},   // the point flag adds a stored point
        {203, false, false, 0.0},  // from 203 the flag is ignored
        {219, false, false, 0.0},  // no taper positions yet
        {220, false, false, 0.75}, // taper positions stored
        {231, false, true, 0.75},  // reals stored as floats
        {213, false, false, 0.0},  // 32-bit directory and times
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        HandFile f = oneElementFile(c.version, c.withPoint, c.floats);
        putLittle(f.bytes, 120 + 24 * f.entryBytes(), (int)f.entryBytes(), -1); // a slot never written
        ASSERT_TRUE(open(f));
        EXPECT_EQ(gSectionDirectory[24], -1); // 32-bit entries are sign-extended
        ASSERT_EQ(gElementCount, 1);
        EXPECT_EQ(gElementTable[0]->nodes[1], gNodeTable[1]);
        EXPECT_EQ(gElementTable[0]->fileByte, 0x41);
        EXPECT_EQ(gElementTable[0]->taperPositions[1], c.taper);
        EXPECT_EQ(gNodeTable[1]->pos[0], 10.25);
        EXPECT_EQ(gModelCreatedTime, 1234567);
    }
}

TEST_F(ModelFileVersions, BoundarySetsOfOlderVersions)
{
    struct Case { int32_t version; const char* name; int slots; int wordWidth; int words; };
    const Case cases[] = {
        {35, "No Label", 6, 2, 1},     // one short: the value kind only
        {42, "No Label", 6, 2, 10},    // no names yet
        {51, "Named", 6, 2, 10},       // six flags and values
        {220, "Named", 7, 2, 10},      // short set words
        {221, "Named", 7, 4, 10},      // int set words
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        HandFile f;
        f.version = c.version;
        f.counts[c.version < 44 ? 7 : 5] = 1; // the older count block keeps the set count in int 7
        f.counts[50] = c.version >= 51 ? 1 : 0;
        f.begin();
        f.markSlot(3);
        if (c.version >= 43) {
            f.i32(6);
            f.raw("Named", 6);
        }
        uint8_t held[7] = {1, 0, 1, 0, 1, 0, 1};
        f.raw(held, (size_t)c.slots);
        for (int k = 0; k < c.slots; k++)
            f.real(k + 0.5);
        for (int k = 0; k < c.words; k++) {
            int32_t v = k == 0 ? 2 : k == 1 ? 1 : k == 6 || k == 7 ? -1 : k == 9 ? 1 : 0;
            if (c.wordWidth == 4) {
                f.i32(v);
            } else {
                f.i16((int16_t)v);
            }
        }
        ASSERT_TRUE(open(f));
        ASSERT_EQ(gBoundaryConditionSetCount, 1);
        const BoundaryConditionSet* s = gBoundaryConditionSetTable[0];
        EXPECT_STREQ(s->name, c.name);
        EXPECT_EQ(s->values[5], 5.5);
        EXPECT_EQ(s->values[6], c.slots == 7 ? 6.5 : 0.0); // the seventh stays as created
        EXPECT_EQ(s->dofFree[4], 0);
        EXPECT_EQ(s->inputMode, 2);
        EXPECT_EQ(s->localDirections, c.words == 10 ? 1 : 0);
        EXPECT_EQ(s->springPerUnitArea, c.words == 10 ? 1 : 0);
        EXPECT_EQ(s->referenceCurve, nullptr);
        if (c.version >= 51) {
            EXPECT_EQ(gGravityFactor, 4.5);
        }
    }
}

TEST_F(ModelFileVersions, StoredRealsOfSlotZeroByVersion)
{
    // Before version 103 a real count other than 0 or 1 is taken as 0.
    struct Case { int32_t version; int32_t realCount; double gravity; };
    const Case cases[] = {{102, 7, 1.25}, {103, 1, 4.5}, {102, 1, 4.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        HandFile f;
        f.version = c.version;
        f.counts[50] = c.realCount;
        f.begin([&](HandFile& h) {
            int32_t created = 5;
            h.raw(&created, 4);
            h.raw(&created, 4);
            char title[255] = {0};
            h.raw(title, sizeof title);
            if (c.realCount == 1)
                h.real(4.5);
        });
        f.markSlot(1);
        gGravityFactor = 1.25;
        const std::string path = homePath("reals.vnx");
        writeBytes(path, f.bytes);
        ASSERT_TRUE(loadModelFrom(path));
        EXPECT_EQ(gGravityFactor, c.gravity);
    }
}

} // namespace

namespace {

// The units block of slot 0: six shorts from version 121 on, read in either byte order;
// an older file gets the built-in units. Either way the unit labels follow what was read.
TEST_F(ModelFileVersions, UnitsOfSlotZeroByVersionAndByteOrder)
{
    struct Case { int32_t version; bool bigEndian; bool stored; };
    const Case cases[] = {{121, false, true}, {231, true, true}, {214, true, true}, {120, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        gPreferredUnits = kDefaultUnits;
        initUnitSettings(1);
        HandFile f;
        f.version = c.version;
        f.bigEndian = c.bigEndian;
        f.counts[50] = 1;
        f.begin([&](HandFile& h) {
            int64_t created = 5;
            h.raw(&created, c.version >= 214 ? 8 : 4);
            h.raw(&created, c.version >= 214 ? 8 : 4);
            char title[255] = {0};
            h.raw(title, sizeof title);
            h.real(115920.00000000001);
            if (c.version >= 121) {
                const int16_t words[6] = {1, kUnitForceLb, kUnitLengthFt, kUnitTimeHour, kUnitTempF, 0};
                for (int16_t w : words)
                    h.i16(w);
            }
        });
        f.markSlot(1);
        gUnits = UnitSystem{1, kUnitForceMN, kUnitLengthMm, kUnitTimeDay, kUnitTempK};
        ASSERT_TRUE(open(f));
        EXPECT_EQ(gGravityFactor, 115920.00000000001);
        char label[64];
        unitLabelOf(&gUnitRecords[25], label, sizeof label);
        if (c.stored) {
            EXPECT_EQ(gUnits.unitsUsed, 1);
            EXPECT_EQ(gUnits.force, kUnitForceLb);
            EXPECT_EQ(gUnits.length, kUnitLengthFt);
            EXPECT_EQ(gUnits.time, kUnitTimeHour);
            EXPECT_EQ(gUnits.temperature, kUnitTempF);
            EXPECT_STREQ(label, "ft-lb/(hour-ft-@F)");
        } else {
            EXPECT_EQ(std::memcmp(&gUnits, &kDefaultUnits, sizeof gUnits), 0);
            EXPECT_STREQ(label, "m-kN/(sec-m-@C)");
        }
    }
}

} // namespace
