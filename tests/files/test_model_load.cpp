// Opening damaged and foreign files: each gets one clear notice, the open fails, and the
// model in memory is exactly what it was before. The same cases are kept as small files in
// tests/data/model_files (the corpus of the reader's fuzz target); set
// TESSARON_WRITE_MODEL_FIXTURES to a folder to write them again.
#include "test_model_file_support.h"

#include <functional>

using namespace modelfile;

namespace {

const char* const kHeaderDamaged = "The data header is damaged.   This file cannot be recovered.";
const char* const kDataDamaged = "The model data are incomplete or damaged.   This file cannot be recovered.";
const char* const kHigherVersion = "This data was created by a higher version, and not supported by this version.";
const char* const kOtherModule = "Not a Tessaron data file!";

typedef std::vector<uint8_t> Bytes;

// Offset of directory slot k and of count-block word k of a saved file.
size_t slotAt(int k)
{
    return 120 + 8 * (size_t)k;
}
size_t countWordAt(const Bytes& b, int k)
{
    return (size_t)getLittle(b, slotAt(0), 8) + 4 * (size_t)k;
}

struct FixtureCase {
    const char* file;                          // name in tests/data/model_files
    std::function<Bytes(const Bytes&)> make;  // from the good file's bytes
    const char* notice;                        // the one notice expected; null: the file opens
};

std::vector<FixtureCase> fixtureCases()
{
    return {
        {"good.vnx", [](const Bytes& b) { return b; }, nullptr},
        {"good_swapped.vnx", [](const Bytes& b) { return ByteSwapper(b).swapped(); }, nullptr},
        {"empty.vnx", [](const Bytes&) { return Bytes(); }, kHeaderDamaged},
        {"truncated_header.vnx", [](const Bytes& b) { return Bytes(b.begin(), b.begin() + 60); }, kDataDamaged},
        {"truncated_in_nodes.vnx",
         [](const Bytes& b) { return Bytes(b.begin(), b.begin() + (long)getLittle(b, slotAt(1), 8) + 50); },
         kDataDamaged},
        {"other_program.vnx",
         [](const Bytes&) {
             Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
             png.resize(300, 0x41);
             return png;
         },
         kHeaderDamaged},
        {"text_file.vnx",
         [](const Bytes&) {
             const char* text = "solid cube\n  facet normal 0 0 1\n  endfacet\nendsolid cube\n";
             return Bytes(text, text + std::strlen(text));
         },
         kHeaderDamaged},
        {"version_232.vnx", [](Bytes b) { putLittle(b, 4, 4, 232); return b; }, kHigherVersion},
        {"version_10000.vnx", [](Bytes b) { putLittle(b, 4, 4, 10000); return b; }, kHeaderDamaged},
        {"version_61.vnx", [](Bytes b) { putLittle(b, 4, 4, 61); return b; }, kHeaderDamaged},
        {"version_pre_magic_25.vnx",
         [](const Bytes&) {
             Bytes old(401, 0);
             old[0] = 1;
             putLittle(old, 1, 4, 25);
             return old;
         },
         kHeaderDamaged},
        {"directory_past_end.vnx", [](Bytes b) { putLittle(b, slotAt(1), 8, (int64_t)b.size() + 1000); return b; },
         kDataDamaged},
        {"model_end_past_end.vnx", [](Bytes b) { putLittle(b, slotAt(99), 8, (int64_t)b.size() + 8); return b; },
         kDataDamaged},
        {"node_count_too_large.vnx", [](Bytes b) { putLittle(b, countWordAt(b, 2), 4, 100000000); return b; },
         kDataDamaged},
        {"element_count_too_large.vnx", [](Bytes b) { putLittle(b, countWordAt(b, 3), 4, 1000000); return b; },
         kDataDamaged},
        {"element_node_count_too_large.vnx",
         [](Bytes b) { putLittle(b, (size_t)getLittle(b, slotAt(2), 8) + 4, 2, 20000); return b; }, kDataDamaged},
        {"boundary_name_too_long.vnx",
         [](Bytes b) { putLittle(b, (size_t)getLittle(b, slotAt(3), 8), 4, 0x7fffffff); return b; }, kDataDamaged},
        {"motion_history_too_long.vnx",
         [](Bytes b) {
             size_t at = (size_t)getLittle(b, slotAt(23), 8);
             at += 4 + (size_t)getLittle(b, at, 4) + 4; // name, kind and input mode
             putLittle(b, at, 2, 30000);
             return b;
         },
         kDataDamaged},
        {"negative_set_count.vnx", [](Bytes b) { putLittle(b, countWordAt(b, 5), 4, -3); return b; }, kDataDamaged},
        {"node_shorts_too_many.vnx", [](Bytes b) { putLittle(b, 24, 4, 5000); return b; }, kHeaderDamaged},
        {"other_module.vnx", [](Bytes b) { putLittle(b, countWordAt(b, 99), 4, 3); return b; }, kOtherModule},
    };
}

class ModelLoadChecks : public ::testing::Test {
protected:
    void SetUp() override { startModelWorkspace(); }

    // The good file of the test model; the model stays in memory.
    Bytes goodFile()
    {
        buildTestModel();
        const std::string path = homePath("good.vnx");
        EXPECT_TRUE(saveModelTo(path));
        return readBytes(path);
    }

    // Opens `bytes` over the model in memory; checks the one notice (or a clean open) and,
    // for a refused file, that the model has not changed.
    void expectOpenResult(const FixtureCase& c, const Bytes& bytes)
    {
        SCOPED_TRACE(c.file);
        const std::string before = describeModel();
        const int noticesBefore = (int)noticesShown().size();
        const std::string path = homePath("case.vnx");
        writeBytes(path, bytes);
        bool opened;
        if (c.notice) {
            opened = loadModelFrom(path);
            EXPECT_EQ(describeModel(), before);
        } else {
            clearTestModel();
            opened = loadModelFrom(path);
            EXPECT_EQ(describeModel(), before);
        }
        EXPECT_EQ(opened, c.notice == nullptr);
        std::vector<std::string> notices = noticesShown();
        notices.erase(notices.begin(), notices.begin() + noticesBefore);
        if (c.notice) {
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(notices[0], c.notice);
        } else {
            EXPECT_TRUE(notices.empty());
        }
    }
};

TEST_F(ModelLoadChecks, DamagedAndForeignFilesAreRefusedWithOneNoticeAndChangeNothing)
{
    const Bytes good = goodFile();
    const char* fixtureFolder = std::getenv("TESSARON_WRITE_MODEL_FIXTURES");
    for (const FixtureCase& c : fixtureCases()) {
        Bytes bytes = c.make(good);
        if (fixtureFolder)
            writeBytes(std::string(fixtureFolder) + "/" + c.file, bytes);
        expectOpenResult(c, bytes);
    }
}

TEST_F(ModelLoadChecks, StoredFixturesGiveTheirNotices)
{
    goodFile();
    for (const FixtureCase& c : fixtureCases()) {
        Bytes bytes = readBytes(std::string(TESSARON_TEST_DATA) + "/model_files/" + c.file);
        if (bytes.empty() && std::strcmp(c.file, "empty.vnx") != 0) {
            ADD_FAILURE() << "missing fixture " << c.file;
            continue;
        }
        expectOpenResult(c, bytes);
    }
}

TEST_F(ModelLoadChecks, VersionGateAndModuleCheckByVersion)
{
    const Bytes good = goodFile();
    struct Case { int32_t version; const char* notice; };
    const Case cases[] = {
        {99, kHeaderDamaged}, {127, kHeaderDamaged}, {199, kHeaderDamaged}, {9999, kHigherVersion},
        {-2, kHeaderDamaged}, {30, kHeaderDamaged},
    };
    for (const Case& c : cases) {
        Bytes b = good;
        putLittle(b, 4, 4, c.version);
        FixtureCase fixture = {"version", nullptr, c.notice};
        expectOpenResult(fixture, b);
    }
    // Another module's file of version 231 is refused; the geotechnical module gets its own text.
    Bytes geotech = good;
    putLittle(geotech, countWordAt(geotech, 99), 4, kEditionGeotechnical);
    gEditionCode = kEditionGeotechnical;
    clearTestModel();
    const std::string path = homePath("geo.vnx");
    writeBytes(path, geotech);
    EXPECT_TRUE(loadModelFrom(path));
    gEditionCode = kEditionGeneral;
    EXPECT_FALSE(loadModelFrom(path));
    EXPECT_EQ(noticesShown().back(), kOtherModule);
}

} // namespace
