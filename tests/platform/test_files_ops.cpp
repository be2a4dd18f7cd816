// Tests of whole-file operations and paths: copy, move without overwrite, delete, folders,
// finds with wildcards, case-insensitive names, the current and working folders, free
// disk space and the path helpers.
#include "platform/files.h"
#include "platform/system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

std::string makeFolder(const char* name)
{
    std::string folder = std::string(std::getenv("TESSARON_HOME")) + "/" + name;
    mkdir(folder.c_str(), 0777);
    return folder;
}

void writeText(const std::string& path, const char* text)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs(text, file);
    std::fclose(file);
}

std::string readText(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return "<missing>";
    char buffer[256];
    size_t count = std::fread(buffer, 1, sizeof buffer, file);
    std::fclose(file);
    return std::string(buffer, count);
}

std::vector<std::string> findAll(const std::string& pattern);

TEST(FileMove, MoveOntoAnExistingFileFails)
{
    std::string folder = makeFolder("move");
    writeText(folder + "/a.txt", "A");
    writeText(folder + "/b.txt", "B");
    EXPECT_FALSE(platMoveFile((folder + "/a.txt").c_str(), (folder + "/b.txt").c_str()));
    EXPECT_EQ(platGetLastError(), kPlatErrFileExists);
    // Letter case does not make another target.
    EXPECT_FALSE(platMoveFile((folder + "/a.txt").c_str(), (folder + "/B.TXT").c_str()));
    EXPECT_EQ(readText(folder + "/a.txt"), "A");
    EXPECT_EQ(readText(folder + "/b.txt"), "B");

    // The way the program swaps two files: through a third name, deleting it first.
    std::string swap = folder + "/Vor1_nex";
    platDeleteFile(swap.c_str());
    EXPECT_TRUE(platMoveFile((folder + "/a.txt").c_str(), swap.c_str()));
    EXPECT_TRUE(platMoveFile((folder + "/b.txt").c_str(), (folder + "/a.txt").c_str()));
    EXPECT_TRUE(platMoveFile(swap.c_str(), (folder + "/b.txt").c_str()));
    EXPECT_EQ(readText(folder + "/a.txt"), "B");
    EXPECT_EQ(readText(folder + "/b.txt"), "A");
    EXPECT_FALSE(platFileExists(swap.c_str()));

    EXPECT_FALSE(platMoveFile((folder + "/none.txt").c_str(), (folder + "/c.txt").c_str()));
    EXPECT_EQ(platGetLastError(), kPlatErrFileNotFound);
    EXPECT_FALSE(platMoveFile((folder + "/a.txt").c_str(), (folder + "/a.txt").c_str()));
    EXPECT_EQ(platGetLastError(), kPlatErrFileExists);
}

TEST(FileMove, RenameThatOnlyChangesLetterCase)
{
    std::string folder = makeFolder("recase");
    writeText(folder + "/model.vnx", "M");
    EXPECT_TRUE(platMoveFile((folder + "/model.vnx").c_str(), (folder + "/Model.VNX").c_str()));
    EXPECT_EQ(readText(folder + "/Model.VNX"), "M");
    EXPECT_EQ(findAll(folder + "/*").size(), 1u);
    // Into another folder the moved file keeps the name asked for.
    mkdir((folder + "/Sub").c_str(), 0777);
    EXPECT_TRUE(platMoveFile((folder + "/model.vnx").c_str(), (folder + "/sub/Final.vnx").c_str()));
    EXPECT_EQ(readText(folder + "/Sub/Final.vnx"), "M");
}

TEST(FileCopy, CopyKeepsContentsAndTimeAndHonoursFailIfExists)
{
    std::string folder = makeFolder("copy");
    writeText(folder + "/src.txt", "source");
    writeText(folder + "/dst.txt", "old");
    PlatFileTime stamp = platFileTimeFromUnix(1600000000, 0);
    platSetPathWriteTime((folder + "/src.txt").c_str(), stamp);

    EXPECT_FALSE(platCopyFile((folder + "/src.txt").c_str(), (folder + "/dst.txt").c_str(), true));
    EXPECT_EQ(platGetLastError(), kPlatErrFileExists);
    EXPECT_EQ(readText(folder + "/dst.txt"), "old");
    EXPECT_TRUE(platCopyFile((folder + "/src.txt").c_str(), (folder + "/dst.txt").c_str(), false));
    EXPECT_EQ(readText(folder + "/dst.txt"), "source");
    PlatFileTime copied = 0;
    platGetPathWriteTime((folder + "/dst.txt").c_str(), &copied);
    EXPECT_EQ(copied, stamp);

    // A target open elsewhere in the program, a missing source, a file onto itself.
    FileHandle open = platOpenFile((folder + "/dst.txt").c_str(), kFileRead, kShareRead, kOpenExisting);
    EXPECT_FALSE(platCopyFile((folder + "/src.txt").c_str(), (folder + "/dst.txt").c_str(), false));
    EXPECT_EQ(platGetLastError(), kPlatErrSharingViolation);
    platCloseFile(open);
    EXPECT_FALSE(platCopyFile((folder + "/none.txt").c_str(), (folder + "/x.txt").c_str(), false));
    EXPECT_EQ(platGetLastError(), kPlatErrFileNotFound);
    EXPECT_FALSE(platCopyFile((folder + "/src.txt").c_str(), (folder + "/SRC.txt").c_str(), false));
    EXPECT_EQ(readText(folder + "/src.txt"), "source");
}

TEST(FileDelete, MissingFilesAndFoldersFail)
{
    std::string folder = makeFolder("delete");
    EXPECT_FALSE(platDeleteFile((folder + "/none").c_str()));
    EXPECT_EQ(platGetLastError(), kPlatErrFileNotFound);
    EXPECT_FALSE(platDeleteFile(folder.c_str()));
    EXPECT_EQ(platGetLastError(), kPlatErrAccessDenied);
    writeText(folder + "/Gone.TXT", "x");
    EXPECT_TRUE(platDeleteFile((folder + "/gone.txt").c_str()));
    EXPECT_FALSE(platFileExists((folder + "/Gone.TXT").c_str()));
}

TEST(Folders, ExistingFolderReportsFailureButStaysUsable)
{
    std::string folder = std::string(std::getenv("TESSARON_HOME")) + "/made";
    EXPECT_TRUE(platCreateFolder(folder.c_str()));
    EXPECT_FALSE(platCreateFolder(folder.c_str()));
    EXPECT_EQ(platGetLastError(), kPlatErrAlreadyExists);
    EXPECT_TRUE(platFolderExists(folder.c_str()));
    EXPECT_FALSE(platFileExists(folder.c_str()));
    FileHandle file = platOpenFile((folder + "/inside.txt").c_str(), kFileWrite, kShareNone, kCreateAlways);
    EXPECT_NE(file, kNoFile);
    platCloseFile(file);

    EXPECT_FALSE(platCreateFolder((folder + "/no/deeper").c_str()));
    EXPECT_EQ(platGetLastError(), kPlatErrPathNotFound);
    EXPECT_FALSE(platRemoveFolder(folder.c_str()));  // not empty
    platDeleteFile((folder + "/inside.txt").c_str());
    EXPECT_TRUE(platRemoveFolder(folder.c_str()));
    EXPECT_FALSE(platFolderExists(folder.c_str()));
}

// Lists every name a pattern finds.
std::vector<std::string> findAll(const std::string& pattern)
{
    std::vector<std::string> names;
    PlatFindData data;
    FindHandle find = platFindFirstFile(pattern.c_str(), &data);
    if (find == kNoFind)
        return names;
    do {
        names.push_back(std::string(data.name) + (data.isFolder ? "/" : ""));
    } while (platFindNextFile(find, &data));
    EXPECT_EQ(platGetLastError(), kPlatErrNoMoreFiles);
    EXPECT_TRUE(platFindClose(find));
    EXPECT_FALSE(platFindClose(find));
    return names;
}

TEST(Find, WildcardsIgnoreCaseAndListInOrder)
{
    std::string folder = makeFolder("find");
    const char* files[] = {"pic1.bmp", "Pic2.BMP", "notes.txt", "README", "stage10.tmp", "stage2.tmp"};
    for (const char* name : files)
        writeText(folder + "/" + name, "12345");
    mkdir((folder + "/sub.dir").c_str(), 0777);

    struct { const char* pattern; std::vector<std::string> expected; } cases[] = {
        {"*.BmP", {"pic1.bmp", "Pic2.BMP"}},
        {"pic?.bmp", {"pic1.bmp", "Pic2.BMP"}},
        {"*.*", {"notes.txt", "pic1.bmp", "Pic2.BMP", "README", "stage10.tmp", "stage2.tmp", "sub.dir/"}},
        {"*", {"notes.txt", "pic1.bmp", "Pic2.BMP", "README", "stage10.tmp", "stage2.tmp", "sub.dir/"}},
        {"stage?.tmp", {"stage2.tmp"}},
        {"stage*.tmp", {"stage10.tmp", "stage2.tmp"}},
        {"readme", {"README"}},
        {"*.xyz", {}},
    };
    for (auto& c : cases)
        EXPECT_EQ(findAll(folder + "/" + c.pattern), c.expected) << c.pattern;

    PlatFindData data;
    EXPECT_EQ(platFindFirstFile((folder + "/*.xyz").c_str(), &data), kNoFind);
    EXPECT_EQ(platGetLastError(), kPlatErrFileNotFound);
    EXPECT_EQ(platFindFirstFile((folder + "/nofolder/*").c_str(), &data), kNoFind);
    EXPECT_EQ(platGetLastError(), kPlatErrPathNotFound);
    FindHandle find = platFindFirstFile((folder + "/notes.txt").c_str(), &data);
    ASSERT_NE(find, kNoFind);
    EXPECT_EQ(data.size, 5);
    EXPECT_FALSE(data.isFolder);
    EXPECT_GT(data.lastWrite, 0u);
    platFindClose(find);
    EXPECT_FALSE(platFindNextFile(find, &data));
    EXPECT_EQ(platGetLastError(), kPlatErrInvalidHandle);
}

TEST(Find, WildcardMatchTable)
{
    struct { const char* pattern; const char* name; bool match; } cases[] = {
        {"*", "", true}, {"*", "a", true}, {"?", "", false}, {"a*b", "aXYZb", true},
        {"a*b", "aXYZc", false}, {"*.vnx", "model.VNX", true}, {"*.vnx", "model.vnx.bak", false},
        {"*.*", "noextension", true}, {"**x", "abx", true}, {"a?c", "abc", true}, {"a?c", "ac", false},
    };
    for (auto& c : cases)
        EXPECT_EQ(platMatchWildcard(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
    EXPECT_FALSE(platMatchWildcard(nullptr, "a"));
}

TEST(Paths, CaseInsensitiveResolutionOfExistingNames)
{
    std::string folder = makeFolder("Resolve");
    mkdir((folder + "/Solvers").c_str(), 0777);
    writeText(folder + "/Solvers/pelpre.exe", "x");
    char resolved[4096];
    ASSERT_TRUE(platResolvePath((folder + "/SOLVERS/Pelpre.EXE").c_str(), resolved, sizeof resolved));
    EXPECT_EQ(std::string(resolved), folder + "/Solvers/pelpre.exe");
    EXPECT_TRUE(platFileExists((std::string(std::getenv("TESSARON_HOME")) + "/resolve/solvers/PELPRE.exe").c_str()));
    EXPECT_FALSE(platResolvePath((folder + "/Solvers/none.exe").c_str(), resolved, sizeof resolved));
    EXPECT_FALSE(platResolvePath((folder + "/Solvers/pelpre.exe").c_str(), resolved, 8));

    // A new file in an existing folder keeps its own spelling; an existing one is reused.
    ASSERT_TRUE(platAbsolutePath((folder + "/solvers/New.TXT").c_str(), resolved, sizeof resolved));
    EXPECT_EQ(std::string(resolved), folder + "/Solvers/New.TXT");
    FileHandle file = platOpenFile((folder + "/solvers/PELPRE.EXE").c_str(), kFileWrite, kShareNone, kCreateAlways);
    platCloseFile(file);
    EXPECT_EQ(findAll(folder + "/Solvers/*").size(), 1u);
}

TEST(Paths, CurrentFolderGovernsRelativePaths)
{
    std::string folder = makeFolder("current");
    mkdir((folder + "/Models").c_str(), 0777);
    char buffer[4096];
    size_t length = platGetCurrentFolder(buffer, sizeof buffer);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(std::string(buffer), std::string(platGetStartFolder()));

    ASSERT_TRUE(platSetCurrentFolder((folder + "/models/").c_str()));
    length = platGetCurrentFolder(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), folder + "/Models");
    EXPECT_EQ(length, std::strlen(buffer));
    EXPECT_EQ(platGetCurrentFolder(buffer, 3), folder.size() + 8);  // too small: the size it needs

    FileHandle file = platOpenFile("timelog.txt", kFileWrite, kShareNone, kCreateAlways);
    ASSERT_NE(file, kNoFile);
    platCloseFile(file);
    EXPECT_TRUE(platFileExists((folder + "/Models/timelog.txt").c_str()));
    FILE* stream = platOpenStdioFile("../rel.txt", "w");
    ASSERT_NE(stream, nullptr);
    platCloseStdioFile(stream);
    EXPECT_TRUE(platFileExists((folder + "/rel.txt").c_str()));
    EXPECT_TRUE(platSetCurrentFolder(".."));
    platGetCurrentFolder(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), folder);

    EXPECT_FALSE(platSetCurrentFolder((folder + "/missing").c_str()));
    EXPECT_FALSE(platSetCurrentFolder((folder + "/rel.txt").c_str()));
    EXPECT_EQ(platGetLastError(), kPlatErrNotDirectory);
    platGetCurrentFolder(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), folder);
}

TEST(Paths, HomeFolderComesFromTheEnvironmentAndIsCreated)
{
    std::string home = std::string(std::getenv("TESSARON_HOME")) + "/nested/home";
    setenv("TESSARON_HOME", home.c_str(), 1);
    const char* folder = platGetHomeFolder();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(std::string(folder), home);
    EXPECT_TRUE(platFolderExists(folder));
    EXPECT_NE(std::string(platGetProgramFolder()), "");
}

TEST(Paths, SplittingAndJoiningAcceptBothSeparators)
{
    struct { const char* path; const char* name; const char* extension; const char* folder; } cases[] = {
        {"/a/b/model.vnx", "model.vnx", "vnx", "/a/b"},
        {"C:\\TESSARONS\\LogFile.txt", "LogFile.txt", "txt", "C:\\TESSARONS"},
        {"dir\\sub/file", "file", "", "dir\\sub"},
        {"plain.tar.gz", "plain.tar.gz", "gz", ""},
        {"/top", "top", "", "/"},
        {"folder.d/noext", "noext", "", "folder.d"},
    };
    for (auto& c : cases) {
        EXPECT_STREQ(platPathFileName(c.path), c.name) << c.path;
        EXPECT_STREQ(platPathExtension(c.path), c.extension) << c.path;
        char folder[64];
        ASSERT_TRUE(platPathFolder(c.path, folder, sizeof folder));
        EXPECT_STREQ(folder, c.folder) << c.path;
    }
    char joined[32];
    struct { const char* folder; const char* name; const char* expected; } joins[] = {
        {"/a", "x.tmp", "/a/x.tmp"}, {"/a/", "x.tmp", "/a/x.tmp"}, {"C:\\a\\", "x", "C:\\a\\x"}, {"", "x", "x"},
    };
    for (auto& j : joins) {
        ASSERT_TRUE(platJoinPath(j.folder, j.name, joined, sizeof joined));
        EXPECT_STREQ(joined, j.expected);
    }
    EXPECT_FALSE(platJoinPath("/a/very/long/folder/name", "and-a-long-name", joined, sizeof joined));
}

TEST(DiskSpace, RealValueAndTestOverride)
{
    std::string folder = makeFolder("disk");
    int64_t freeBytes = -1;
    ASSERT_TRUE(platGetDiskFreeSpace(folder.c_str(), &freeBytes));
    EXPECT_GT(freeBytes, 0);
    // A file that does not exist yet is measured at its folder.
    int64_t forNewFile = -1;
    EXPECT_TRUE(platGetDiskFreeSpace((folder + "/new/model.vnx").c_str(), &forNewFile));
    EXPECT_GT(forNewFile, 0);

    platSetDiskFreeSpaceOverride(1000);
    EXPECT_TRUE(platGetDiskFreeSpace(folder.c_str(), &freeBytes));
    EXPECT_EQ(freeBytes, 1000);
    platSetDiskFreeSpaceOverride(-1);
    EXPECT_TRUE(platGetDiskFreeSpace(folder.c_str(), &freeBytes));
    EXPECT_GT(freeBytes, 1000);
}

} // namespace
