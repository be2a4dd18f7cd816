// The recent file list: its order (a repeated path moves up, letter case makes a second
// entry, the oldest drops out past 30), the list file in the working folder with its
// layout, the loads that give an empty list (foreign, other version, empty, damaged),
// files that are gone dropping out at the next load, and the display names.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "app/recent_files.h"
#include "shell/shell.h"

namespace {

class RecentFilesTest : public ::testing::Test {
protected:
    // A model file in the working folder; its full path.
    static std::string makeModel(const std::string& name)
    {
        std::string path = std::string(platGetHomeFolder()) + "/" + name;
        FILE* file = std::fopen(path.c_str(), "wb");
        if (file) {
            std::fputs("model", file);
            std::fclose(file);
        }
        return path;
    }

    static std::string listPath() { return std::string(platGetHomeFolder()) + "/RecentFileList"; }

    static std::vector<std::string> entries()
    {
        std::vector<std::string> list;
        for (int i = 0; i < gRecentFileCount; i++)
            list.push_back(gRecentFileNames[i]);
        return list;
    }

    static void writeListFile(const std::vector<char>& bytes)
    {
        FILE* file = std::fopen(listPath().c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    template <typename T>
    static void put(std::vector<char>* bytes, T value)
    {
        const char* p = reinterpret_cast<const char*>(&value);
        bytes->insert(bytes->end(), p, p + sizeof value);
    }

    // A list file: the header, the lengths given (which may lie) and the paths.
    static std::vector<char> listFile(int32_t magic, int16_t version, const std::vector<std::string>& paths,
                                      const std::vector<int16_t>& lengths)
    {
        std::vector<char> bytes;
        put(&bytes, magic);
        put(&bytes, version);
        put(&bytes, (int16_t)lengths.size());
        for (int16_t length : lengths)
            put(&bytes, length);
        for (const std::string& path : paths)
            bytes.insert(bytes.end(), path.begin(), path.end());
        return bytes;
    }
};

TEST_F(RecentFilesTest, ARepeatedPathMovesUpAndTheOldestDropsOutPastThirty)
{
    addRecentFilePath("/models/a.vnx");
    addRecentFilePath("/models/b.vnx");
    addRecentFilePath("/models/c.vnx");
    EXPECT_EQ(entries(), (std::vector<std::string>{"/models/c.vnx", "/models/b.vnx", "/models/a.vnx"}));
    addRecentFilePath("/models/a.vnx");
    EXPECT_EQ(entries(), (std::vector<std::string>{"/models/a.vnx", "/models/c.vnx", "/models/b.vnx"}));
    addRecentFilePath("/models/A.vnx"); // another name to the list
    EXPECT_EQ(gRecentFileCount, 4);
    EXPECT_EQ(gRecentFileNameLengths[0], 13);

    for (int i = 0; i < 30; i++)
        addRecentFilePath(("/models/m" + std::to_string(i) + ".vnx").c_str());
    EXPECT_EQ(gRecentFileCount, 30);
    EXPECT_EQ(entries().front(), "/models/m29.vnx");
    EXPECT_EQ(entries().back(), "/models/m0.vnx"); // the four older ones went

    gRecentFileDialogOpen = 1; // the management dialog keeps the order
    addRecentFilePath("/models/m0.vnx");
    EXPECT_EQ(entries().back(), "/models/m0.vnx");
}

TEST_F(RecentFilesTest, TheListFileKeepsTheEntriesAndDropsFilesThatAreGone)
{
    std::string first = makeModel("first.vnx"), second = makeModel("second.vnx"), third = makeModel("third.vnx");
    addRecentFilePath(first.c_str());
    addRecentFilePath(second.c_str());
    addRecentFilePath(third.c_str());
    // The file as written: magic, version, count, the lengths, the paths in list order.
    std::vector<char> expected = listFile(123456789, 1, {third, second, first},
                                          {(int16_t)third.size(), (int16_t)second.size(), (int16_t)first.size()});
    FILE* file = std::fopen(listPath().c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::vector<char> written(expected.size() + 16);
    written.resize(std::fread(written.data(), 1, written.size(), file));
    std::fclose(file);
    EXPECT_EQ(written, expected);

    ASSERT_TRUE(platDeleteFile(second.c_str()));
    loadRecentFileList();
    EXPECT_EQ(entries(), (std::vector<std::string>{third, first}));
}

TEST_F(RecentFilesTest, ForeignOtherVersionEmptyAndDamagedListFilesLoadAsEmptyLists)
{
    std::string model = makeModel("kept.vnx");
    int16_t length = (int16_t)model.size();
    std::string log = std::string(platGetHomeFolder()) + "/log.txt";
    gLogFile = std::fopen(log.c_str(), "w");
    struct Case {
        const char* what;
        std::vector<char> bytes;
    } cases[] = {
        {"foreign", listFile(12345, 1, {model}, {length})},
        {"other version", listFile(123456789, 2, {model}, {length})},
        {"count 0", listFile(123456789, 1, {}, {})},
        {"second length 0", listFile(123456789, 1, {model, model}, {length, 0})},
        {"cut short", listFile(123456789, 1, {"/x"}, {length})},
    };
    for (const Case& c : cases) {
        addRecentFilePath(model.c_str());
        writeListFile(c.bytes);
        loadRecentFileList();
        EXPECT_EQ(gRecentFileCount, 0) << c.what;
    }
    std::fclose(gLogFile);
    gLogFile = nullptr;
    FILE* file = std::fopen(log.c_str(), "r");
    ASSERT_NE(file, nullptr);
    char text[512] = {};
    text[std::fread(text, 1, sizeof text - 1, file)] = '\0';
    std::fclose(file);
    EXPECT_STREQ(text, "Password does not match.\n"
                       "The version of recently saved file list does not match the version number of the last "
                       "setting.\n");

    writeListFile(listFile(123456789, 1, {model}, {length}));
    loadRecentFileList();
    EXPECT_EQ(entries(), std::vector<std::string>{model});
}

TEST(RecentFileNames, AreTheFileNamesWithoutTheModelExtension)
{
    const char* cases[][2] = {
        {"/models/beam.vnx", "beam"},
        {"/models/beam.VNX", "beam"},
        {"/models/beam.vnx.bak", "beam.vnx.bak"},
        {"/models/beam.model.vnx", "beam.model"},
        {"\"/models/a b.vnx\"", "a b"},
        {"C:\\models\\frame.vnx", "frame"},
        {"D:plate.vnx", "plate"},
        {"a.vnx", ""}, // too short to be a path
    };
    char name[300];
    for (const auto& c : cases) {
        makeRecentFileDisplayName(c[0], name, (int)sizeof name);
        EXPECT_STREQ(name, c[1]) << c[0];
    }
}

} // namespace
