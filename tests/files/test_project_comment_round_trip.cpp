// The project's comment (the 255-byte title of slot 0), its creation and save times and the
// release that created it are written with the model and read back the same, whether the
// file is in this machine's byte order or in the other one.
#include "test_model_file_support.h"

#include <string>

using namespace modelfile;

namespace {

class ProjectCommentRoundTrip : public ::testing::Test {
protected:
    void SetUp() override { startModelWorkspace(); }
};

struct StoredHeader {
    std::string comment;   // gModelTitle
    int64_t created;       // gModelCreatedTime
    int64_t saved;         // gModelChangedTime
    int32_t creator;       // gCreatorRelease
};

StoredHeader readHeaderGlobals()
{
    return {gModelTitle, gModelCreatedTime, gModelChangedTime, gCreatorRelease};
}

TEST_F(ProjectCommentRoundTrip, CommentTimesAndCreatorSurviveInEitherByteOrder)
{
    const std::string fullLength(kModelTitleBytes, 'c'); // every stored byte in use
    const struct {
        const char* name;
        std::string comment;
        int32_t creator;  // -1: a model never saved
    } cases[] = {
        {"short comment, new model", "Retaining wall, stage A", -1},
        {"comment of 255 characters, created by 3.27", fullLength, 327},
        {"empty comment", "", 514},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearTestModel();
        buildTestModel();
        std::snprintf(gModelTitle, sizeof gModelTitle, "%s", c.comment.c_str());
        gModelCreatedTime = 1600000000;
        gModelChangedTime = 0;
        gCreatorRelease = c.creator;
        const std::string path = homePath("comment.vnx");
        ASSERT_TRUE(saveModelTo(path));
        // The writer stamps the save time and names this release (5.14: 231 / 100 + 2.83)
        // as the creator of a model never saved.
        StoredHeader written = readHeaderGlobals();
        EXPECT_NE(written.saved, 0);
        EXPECT_EQ(written.creator, c.creator < 0 ? 514 : c.creator);
        EXPECT_EQ(written.comment, c.comment);

        const std::string swappedPath = homePath("comment_swapped.vnx");
        writeBytes(swappedPath, ByteSwapper(readBytes(path)).swapped());
        for (const std::string& file : {path, swappedPath}) {
            SCOPED_TRACE(file);
            clearTestModel();
            std::snprintf(gModelTitle, sizeof gModelTitle, "stale");
            gModelCreatedTime = gModelChangedTime = 0;
            gCreatorRelease = -1;
            ASSERT_TRUE(loadModelFrom(file));
            StoredHeader read = readHeaderGlobals();
            EXPECT_EQ(read.comment, written.comment);
            EXPECT_EQ(read.created, 1600000000);
            EXPECT_EQ(read.saved, written.saved);
            EXPECT_EQ(read.creator, written.creator);
        }
    }
}

} // namespace
