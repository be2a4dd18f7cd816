// The buffered model-file stream: writes collect in the buffer and go out when it would
// fill, chunked transfers keep to the buffer, reads past the range deliver nothing, and the
// copy helpers move whole files and ranges; a failed write is remembered.
#include "test_model_file_support.h"

using namespace modelfile;

namespace {

class BufferedStream : public ::testing::Test {
protected:
    void SetUp() override { startModelWorkspace(); }
    void TearDown() override
    {
        gFileWriteFailAfter = -1;
        if (gModelFile != kNoFileStream)
            closeModelStream();
    }
};

// A pattern byte of position i.
uint8_t patternAt(int64_t i)
{
    return (uint8_t)((i * 131 + 7) % 251);
}

TEST_F(BufferedStream, WritesGoOutOnlyWhenTheBufferWouldFill)
{
    const std::string path = homePath("stream.bin");
    ASSERT_TRUE(openModelStream(path, true));
    std::vector<uint8_t> data(5000000);
    for (size_t i = 0; i < data.size(); i++)
        data[i] = patternAt((int64_t)i);

    beginBufferedWrite(0);
    writeBufferedChunked(data.data(), 1999999);
    EXPECT_EQ(gFileBufferFill, 1999999);
    EXPECT_EQ(gFileBufferStart, 0); // nothing written yet
    writeBufferedChunked(data.data() + 1999999, 1);
    EXPECT_EQ(gFileBufferStart, 1999999); // the waiting bytes went out first
    EXPECT_EQ(gFileBufferFill, 1);
    writeBufferedChunked(data.data() + 2000000, 3000000);
    int64_t slot = 0;
    recordSectionOffset(&slot);
    EXPECT_EQ(slot, 5000000);
    EXPECT_EQ(gFileBufferPos, gFileBufferStart + gFileBufferFill);
    flushFileWriteBuffer(gFileBufferFill);
    freeFileBuffer();
    EXPECT_EQ(gFileWriteFailed, 0);
    closeModelStream();
    EXPECT_TRUE(readBytes(path) == data);

    // Reading back through a window smaller than the file, with jumps.
    ASSERT_TRUE(openModelStream(path, false));
    beginBufferedRead(0, 5000000);
    EXPECT_EQ(gFileBufferSize, 2000000);
    std::vector<uint8_t> back(5000000, 0);
    readBufferedChunked(back.data(), 5000000);
    EXPECT_TRUE(back == data);
    uint8_t one = 0;
    setFilePosition(-1); // ignored
    EXPECT_EQ(gFileBufferPos, 5000000);
    setFilePosition(4123457);
    readBufferedChunked(&one, 1);
    EXPECT_EQ(one, patternAt(4123457));
    setFilePosition(5000001); // past the range: nothing delivered, position kept
    one = 0xee;
    readBufferedChunked(&one, 1);
    EXPECT_EQ(one, 0xee);
    EXPECT_EQ(gFileBufferPos, 5000001);
    freeFileBuffer();
}

TEST_F(BufferedStream, SmallRangeGetsABufferOfItsSize)
{
    const std::string path = homePath("small.bin");
    std::vector<uint8_t> data(3000);
    for (size_t i = 0; i < data.size(); i++)
        data[i] = patternAt((int64_t)i);
    writeBytes(path, data);
    ASSERT_TRUE(openModelStream(path, false));
    beginBufferedRead(1000, 2000);
    EXPECT_EQ(gFileBufferSize, 1000);
    uint8_t first = 0;
    readBufferedChunked(&first, 1);
    EXPECT_EQ(first, patternAt(1000));
    freeFileBuffer();
    beginBufferedRead(2000, 2000); // empty range: no buffer
    EXPECT_EQ(gFileBuffer, nullptr);
}

TEST_F(BufferedStream, CopiesWholeFilesAndRanges)
{
    const std::string from = homePath("from.bin");
    const std::string to = homePath("to.bin");
    std::vector<uint8_t> data(25000);
    for (size_t i = 0; i < data.size(); i++)
        data[i] = patternAt((int64_t)i);
    writeBytes(from, data);
    writeBytes(to, std::vector<uint8_t>(30000, 0x55)); // longer: its tail stays
    FileHandle a = platOpenFile(from.c_str(), kFileRead, kShareNone, kOpenExisting);
    FileHandle b = platOpenFile(to.c_str(), kFileRead | kFileWrite, kShareNone, kOpenExisting);
    EXPECT_TRUE(copyFileContents(a, b));
    EXPECT_EQ(gFileBuffer, nullptr);
    EXPECT_TRUE(copyFileRange(a, b, 100, 26000, 1000));
    EXPECT_TRUE(copyFileRange(a, b, 0, 0, 0)); // nothing
    platCloseFile(a);
    platCloseFile(b);
    std::vector<uint8_t> copied = readBytes(to);
    ASSERT_EQ(copied.size(), 30000u);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), copied.begin()));
    EXPECT_TRUE(std::equal(data.begin() + 100, data.begin() + 1100, copied.begin() + 26000));
    EXPECT_EQ(copied[25000], 0x55);
    EXPECT_EQ(copied[29999], 0x55);
}

TEST_F(BufferedStream, InjectedWriteFailureIsRemembered)
{
    const std::string path = homePath("fail.bin");
    ASSERT_TRUE(openModelStream(path, true));
    std::vector<uint8_t> data(3000000, 7);
    gFileWriteFailAfter = 1000000;
    beginBufferedWrite(0);
    writeBufferedChunked(data.data(), (int64_t)data.size());
    flushFileWriteBuffer(gFileBufferFill);
    freeFileBuffer();
    EXPECT_EQ(gFileWriteFailed, 1);
    EXPECT_NE(writeFileBytes(gModelFile, data.data(), 10), 0);
    gFileWriteFailAfter = -1;
    EXPECT_EQ(writeFileBytes(gModelFile, data.data(), 10), 0);
}

} // namespace
