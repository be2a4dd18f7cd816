// Saving never loses the previous model file: a save whose writes fail part-way (a write
// error injected into the model-file stream, as a full disk would give) leaves the old file
// byte for byte as it was, removes the work file and says so; the next save succeeds.
#include "test_model_file_support.h"

#include "app/documents.h"
#include "app/model_file_commands.h"
#include "files/work_file.h"
#include "shell/file_specs.h"
#include "shell/open_by_record.h"

using namespace modelfile;

namespace {

class ModelSave : public ::testing::Test {
protected:
    void SetUp() override { startModelWorkspace(); }
    void TearDown() override { gFileWriteFailAfter = -1; }
};

TEST_F(ModelSave, WriteFailureReportsFalseAndLeavesTheHeaderUnwritten)
{
    buildTestModel();
    const std::string path = homePath("broken.vnx");
    gFileWriteFailAfter = 1000; // the sections fit in the buffer; the flush at the end fails
    EXPECT_FALSE(saveModelTo(path));
    EXPECT_EQ(gFileWriteFailed, 1);
    // Nothing that looks like a model file was left behind under this name.
    EXPECT_TRUE(readBytes(path).size() < 4 || readBytes(path)[0] != 0xb2);
}

TEST_F(ModelSave, InterruptedSaveKeepsTheOldFileAndSaysSo)
{
    buildTestModel();
    const std::string path = homePath("kept.vnx");
    ASSERT_TRUE(saveModelTo(path));
    const std::vector<uint8_t> old = readBytes(path);
    ASSERT_FALSE(old.empty());

    initFileSpec(&gModelFileSpec);
    std::snprintf(gModelFileSpec.path, gModelFileSpec.pathCapacity, "%s", path.c_str());
    size_t slash = path.rfind('/');
    std::snprintf(gModelFileSpec.title, gModelFileSpec.titleCapacity, "%s", path.c_str() + slash + 1);
    gModelFileSpec.fileOffset = (uint16_t)(slash + 1);
    std::snprintf(gDocumentName, sizeof gDocumentName, "kept.vnx");

    const double moved[3] = {9, 9, 9};
    appendNodeAt(moved); // a change the failed save must not bring to disk
    for (int64_t failAfter : {0, 500, 1500}) {
        gFileWriteFailAfter = failAfter;
        EXPECT_FALSE(saveModelInPlace()) << failAfter;
        EXPECT_TRUE(readBytes(path) == old) << failAfter;
        EXPECT_FALSE(platFileExists(homePath(kWorkFileName).c_str())) << failAfter;
        EXPECT_EQ(noticesShown().back(), "File error in saving the data!");
    }

    gFileWriteFailAfter = -1;
    ASSERT_TRUE(saveModelInPlace());
    const std::string expected = describeModel();
    clearTestModel();
    ASSERT_TRUE(loadModelFrom(path));
    EXPECT_EQ(gNodeCount, 13);
    EXPECT_EQ(describeModel(), expected);
}

} // namespace
