// File streams: typed reads of files in both byte orders (fixtures written byte by byte),
// the widening of 32-bit reals, seek, position, size and truncation, raw writes in the
// machine's order, and the model readers taking their bytes from the buffered reader.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/memory.h"
#include "files/buffered_stream.h"
#include "shell/open_by_record.h"
#include "platform/files.h"
#include "shell/byte_order.h"
#include "shell/file_specs.h"
#include "shell/file_streams.h"
#include "support/headless_fixture.h"

namespace {

class FileStreamTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        setRecordSizes();
        ASSERT_TRUE(platSetCurrentFolder(platGetHomeFolder()));
        gNativeByteOrder = 1;
        gRealsStoredAsDouble = 1;
    }
    void TearDown() override
    {
        closeFileStream(stream_);
        freeFileBuffer();
        gNativeByteOrder = 1;
        gRealsStoredAsDouble = 1;
        HeadlessTest::TearDown();
    }

    // Writes `bytes` as the whole file `name` and opens it as stream_.
    void openFixture(const char* name, const std::vector<uint8_t>& bytes)
    {
        FILE* file = platOpenStdioFile(name, "wb");
        ASSERT_NE(file, nullptr);
        if (!bytes.empty()) {
            ASSERT_EQ(fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
        }
        platCloseStdioFile(file);
        FileSpec spec;
        fileSpecInCurrentFolder(name, &spec);
        bool opened = openFileByPathRecord(&spec, &stream_);
        releaseFileSpec(&spec);
        ASSERT_TRUE(opened);
    }

    // The bytes of `value` in the given order (little: least significant byte first).
    template <typename T>
    static void appendValue(std::vector<uint8_t>* bytes, T value, bool little)
    {
        uint8_t raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T)); // the machine is little-endian
        for (size_t i = 0; i < sizeof(T); i++)
            bytes->push_back(little ? raw[i] : raw[sizeof(T) - 1 - i]);
    }

    FileStream stream_ = kNoFileStream;
};

// One record of every element type, written in one byte order.
std::vector<uint8_t> typedRecordBytes(bool little)
{
    std::vector<uint8_t> bytes;
    const char text[] = "ABCD";
    bytes.insert(bytes.end(), text, text + 4);
    auto put = [&](auto value) {
        uint8_t raw[sizeof value];
        std::memcpy(raw, &value, sizeof value);
        for (size_t i = 0; i < sizeof value; i++)
            bytes.push_back(little ? raw[i] : raw[sizeof value - 1 - i]);
    };
    put((int16_t)-2);
    put((int16_t)0x1234);
    put((int32_t)-123456789);
    put((int32_t)7);
    put((int64_t)-9876543210123LL);
    put(3.141592653589793);
    put(-2.5e-300);
    put(1.25f);
    return bytes;
}

} // namespace

TEST_F(FileStreamTest, TypedReadersDeliverTheSameValuesFromEitherByteOrder)
{
    struct Case {
        const char* name;  // fixture file
        bool little;       // written least significant byte first
        uint8_t native;    // gNativeByteOrder while reading
    } cases[] = {{"little.bin", true, 1}, {"big.bin", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openFixture(c.name, typedRecordBytes(c.little));
        gNativeByteOrder = c.native;
        char text[4];
        int16_t shorts[2];
        int32_t ints[2];
        int64_t longs[1];
        double doubles[2];
        float single;
        readFileStreamChars(stream_, text, 4);
        readFileStreamShorts(stream_, shorts, 2);
        readFileStreamInts(stream_, ints, 2);
        readFileStreamLongs(stream_, longs, 1);
        readFileStreamDoubles(stream_, doubles, 2);
        readFileStreamFloat(stream_, &single);
        EXPECT_EQ(std::string(text, 4), "ABCD"); // characters are never swapped
        EXPECT_EQ(shorts[0], -2);
        EXPECT_EQ(shorts[1], 0x1234);
        EXPECT_EQ(ints[0], -123456789);
        EXPECT_EQ(ints[1], 7);
        EXPECT_EQ(longs[0], -9876543210123LL);
        EXPECT_EQ(doubles[0], 3.141592653589793);
        EXPECT_EQ(doubles[1], -2.5e-300);
        EXPECT_EQ(single, 1.25f);
        int64_t position = 0;
        getFileStreamPosition(stream_, &position);
        EXPECT_EQ(position, 4 + 4 + 8 + 8 + 16 + 4);
        closeFileStream(stream_);
        stream_ = kNoFileStream;
    }
}

TEST_F(FileStreamTest, TheFlagDecidesTheSwapNotTheFile)
{
    openFixture("one.bin", {0x01, 0x00, 0x00, 0x00, 'x', 'y'});
    int32_t value = 0;
    gNativeByteOrder = 0;
    readFileStreamInts(stream_, &value, 1);
    EXPECT_EQ(value, 16777216);
    char chars[2];
    readFileStreamChars(stream_, chars, 2); // no swap even with the flag clear
    EXPECT_EQ(chars[0], 'x');
    EXPECT_EQ(chars[1], 'y');
    seekFileStreamTo(stream_, 0);
    gNativeByteOrder = 1;
    readFileStreamInts(stream_, &value, 1);
    EXPECT_EQ(value, 1);
}

TEST_F(FileStreamTest, StoredFloatRealsAreWidenedInEitherByteOrder)
{
    const float stored[3] = {1.5f, -0.1f, 3.0e10f};
    for (bool little : {true, false}) {
        SCOPED_TRACE(little ? "little" : "big");
        std::vector<uint8_t> bytes;
        for (float value : stored)
            appendValue(&bytes, value, little);
        appendValue(&bytes, (int32_t)99, little); // what follows the reals
        openFixture(little ? "floats_le.bin" : "floats_be.bin", bytes);
        gNativeByteOrder = little ? 1 : 0;
        gRealsStoredAsDouble = 0;
        double reals[3] = {0, 0, 0};
        readFileStreamReals(stream_, reals, 3);
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(reals[i], (double)stored[i]) << i;
        int64_t position = 0;
        getFileStreamPosition(stream_, &position);
        EXPECT_EQ(position, 12); // 3 reals of 4 bytes
        int32_t after = 0;
        readFileStreamInts(stream_, &after, 1);
        EXPECT_EQ(after, 99);
        closeFileStream(stream_);
        stream_ = kNoFileStream;
    }
}

TEST_F(FileStreamTest, StoredDoubleRealsConsumeEightBytesEach)
{
    std::vector<uint8_t> bytes;
    for (double value : {0.5, -7.25, 1e200})
        appendValue(&bytes, value, false);
    openFixture("doubles_be.bin", bytes);
    gNativeByteOrder = 0;
    gRealsStoredAsDouble = 1;
    double reals[3];
    readFileStreamReals(stream_, reals, 3);
    EXPECT_EQ(reals[0], 0.5);
    EXPECT_EQ(reals[1], -7.25);
    EXPECT_EQ(reals[2], 1e200);
    int64_t position = 0;
    getFileStreamPosition(stream_, &position);
    EXPECT_EQ(position, 24);
}

TEST_F(FileStreamTest, ReadsPastTheEndLeaveTheRestOfTheDestination)
{
    openFixture("short.bin", {0x05, 0x00});
    int32_t values[2] = {-1, -1};
    readFileStreamRaw(stream_, values, 8);
    EXPECT_EQ(values[0] & 0xFFFF, 5);
    EXPECT_EQ(values[1], -1);
}

TEST_F(FileStreamTest, SeekPositionSizeAndTruncate)
{
    std::vector<uint8_t> bytes(100);
    for (int i = 0; i < 100; i++)
        bytes[i] = (uint8_t)i;
    openFixture("hundred.bin", bytes);
    int64_t size = 0;
    EXPECT_FALSE(getFileStreamSize(stream_, &size));
    EXPECT_EQ(size, 100);
    EXPECT_EQ(seekFileStreamFromEnd(stream_, 0), 100);
    int64_t position = 0;
    getFileStreamPosition(stream_, &position);
    EXPECT_EQ(position, 100);
    EXPECT_EQ(seekFileStreamTo(stream_, 10), 10);
    EXPECT_EQ(seekFileStreamToAlt(stream_, 20), 20);
    EXPECT_EQ(seekFileStreamBy(stream_, 5), 25);
    EXPECT_EQ(seekFileStreamBy(stream_, -3), 22);
    EXPECT_EQ(seekFileStreamFromEnd(stream_, -10), 90);
    EXPECT_EQ(seekFileStream(stream_, 7, kStreamFromStart), 7);
    uint8_t byte = 0;
    readFileStreamBytes(stream_, &byte, 1);
    EXPECT_EQ(byte, 7);
    // Cut the file at 40 bytes.
    seekFileStreamTo(stream_, 40);
    EXPECT_TRUE(truncateFileStream(stream_));
    getFileStreamSize(stream_, &size);
    EXPECT_EQ(size, 40);
    EXPECT_EQ(seekFileStreamFromEnd(stream_, 0), 40);
    // Down to nothing: the size query says so.
    seekFileStreamTo(stream_, 0);
    truncateFileStream(stream_);
    EXPECT_TRUE(getFileStreamSize(stream_, &size));
    EXPECT_EQ(size, 0);
}

TEST_F(FileStreamTest, WritesAreInTheMachinesOrderAndReportTheCount)
{
    openFixture("written.bin", {});
    int32_t value = 0x01020304;
    uint32_t count = sizeof value;
    EXPECT_EQ(writeFileStreamBytes(stream_, &count, &value), 0);
    EXPECT_EQ(count, 4u);
    uint32_t none = 0;
    EXPECT_EQ(writeFileStreamBytes(stream_, &none, &value), 0);
    EXPECT_EQ(none, 0u);
    seekFileStreamTo(stream_, 0);
    uint8_t raw[4];
    readFileStreamBytes(stream_, raw, 4);
    EXPECT_EQ(raw[0], 0x04); // least significant byte first
    EXPECT_EQ(raw[3], 0x01);

    // A stream without write access reports the failed write and zero bytes written.
    closeFileStream(stream_);
    stream_ = platOpenFile("written.bin", kFileRead, kShareNone, kOpenExisting);
    ASSERT_NE(stream_, kNoFileStream);
    count = 4;
    EXPECT_EQ(writeFileStreamBytes(stream_, &count, &value), 1);
    EXPECT_EQ(count, 0u);
}

TEST_F(FileStreamTest, ClosingNoStreamDoesNothing)
{
    closeFileStream(kNoFileStream);
    openFixture("closed.bin", {1, 2, 3});
    closeFileStream(stream_);
    // The file is free again: a second exclusive open succeeds.
    FileHandle again = platOpenFile("closed.bin", kFileRead, kShareNone, kOpenExisting);
    EXPECT_NE(again, kNoFile);
    platCloseFile(again);
    stream_ = kNoFileStream;
}

TEST_F(FileStreamTest, ModelReadersSwapAndWidenThroughTheBufferedReader)
{
    for (bool little : {true, false}) {
        SCOPED_TRACE(little ? "little" : "big");
        std::vector<uint8_t> bytes;
        appendValue(&bytes, (int32_t)56789012, little);
        appendValue(&bytes, (int16_t)-300, little);
        bytes.push_back('Q');
        appendValue(&bytes, 2.75f, little);
        appendValue(&bytes, -0.2f, little);
        appendValue(&bytes, 6.5, little);
        openFixture(little ? "model_le.bin" : "model_be.bin", bytes);
        gModelFile = stream_;
        gNativeByteOrder = little ? 1 : 0;
        gRealsStoredAsDouble = 0;
        beginBufferedRead(0, (int64_t)bytes.size());
        int32_t magic = 0;
        int16_t count = 0;
        char letter = 0;
        double reals[2] = {0, 0};
        double wide = 0;
        readModelInts(gModelFile, &magic, 1);
        readModelShorts(gModelFile, &count, 1);
        readModelChars(gModelFile, &letter, 1);
        readModelReals(gModelFile, reals, 2);
        readModelDoubles(gModelFile, &wide, 1);
        EXPECT_EQ(magic, 56789012);
        EXPECT_EQ(count, -300);
        EXPECT_EQ(letter, 'Q');
        EXPECT_EQ(reals[0], 2.75);
        EXPECT_EQ(reals[1], (double)-0.2f);
        EXPECT_EQ(wide, 6.5);
        EXPECT_EQ(gFileBufferPos, (int64_t)bytes.size());
        freeFileBuffer();
        closeFileStream(stream_);
        stream_ = kNoFileStream;
        gModelFile = kNoFileStream;
    }
}

TEST_F(FileStreamTest, BufferedReaderFollowsPositionsAndStopsAtTheRangeEnd)
{
    std::vector<uint8_t> bytes;
    for (int32_t i = 0; i < 64; i++)
        appendValue(&bytes, i, true);
    openFixture("ints.bin", bytes);
    gModelFile = stream_;
    beginBufferedRead(0, 256);
    EXPECT_EQ(gFileBufferSize, 256);
    int32_t value = -1;
    setFilePosition(40 * 4);
    readModelInts(gModelFile, &value, 1);
    EXPECT_EQ(value, 40);
    setFilePosition(-1); // a section never written: the position stays
    readModelInts(gModelFile, &value, 1);
    EXPECT_EQ(value, 41);
    setFilePosition(2 * 4);
    readModelInts(gModelFile, &value, 1);
    EXPECT_EQ(value, 2);
    // A read starting past the end of the range delivers nothing and keeps the position.
    setFilePosition(300);
    value = -7;
    readModelInts(gModelFile, &value, 1);
    EXPECT_EQ(value, -7);
    EXPECT_EQ(gFileBufferPos, 300);
    freeFileBuffer();
    gModelFile = kNoFileStream;
}

TEST_F(FileStreamTest, BufferedReadOfAnEmptyRangeAllocatesNothing)
{
    openFixture("empty.bin", {});
    gModelFile = stream_;
    beginBufferedRead(10, 10);
    EXPECT_EQ(gFileBuffer, nullptr);
    gModelFile = kNoFileStream;
}

TEST(ByteOrder, SwapsEveryElementInPlace)
{
    uint8_t data[] = {1, 2, 3, 4, 5, 6, 7, 8};
    swapElementBytes(data, 2, 4);
    const uint8_t shorts[] = {2, 1, 4, 3, 6, 5, 8, 7};
    EXPECT_EQ(std::memcmp(data, shorts, 8), 0);
    swapElementBytes(data, 2, 4);
    swapElementBytes(data, 8, 1);
    const uint8_t whole[] = {8, 7, 6, 5, 4, 3, 2, 1};
    EXPECT_EQ(std::memcmp(data, whole, 8), 0);
    swapElementBytes(data, 1, 8); // single bytes stay
    EXPECT_EQ(std::memcmp(data, whole, 8), 0);
}
