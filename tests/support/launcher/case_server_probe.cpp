// Cases that probe the case server and launcher themselves, run only by
// check_case_server.sh (tests/CMakeLists.txt): each case records what it saw in the file
// named by PROBE_RECORD, and some end the way a faulty case does (a crash, a leak, a hang)
// so that the script can check how the launcher reports them.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

int gTouchedByCases = 0;                              // set by every case that runs
std::vector<int> gFilledAtStart = {1, 2, 3};          // made by the static set-up

void record(const std::string& line)
{
    const char* path = std::getenv("PROBE_RECORD");
    if (!path)
        return;
    FILE* file = std::fopen(path, "a");
    if (!file)
        return;
    std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
}

// Allocates an array and drops the only pointer to it.
void loseAnArray()
{
    int* lost = new int[40];
    lost[0] = 1;
}

bool folderIsEmpty(const char* path)
{
    DIR* folder = opendir(path);
    if (!folder)
        return false;
    int entries = 0;
    while (dirent* entry = readdir(folder))
        if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
            entries++;
    closedir(folder);
    return entries == 0;
}

} // namespace

// The globals are those of the program's static set-up, whatever earlier cases changed.
TEST(Probe, GlobalsStartFresh)
{
    EXPECT_EQ(0, gTouchedByCases);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), gFilledAtStart);
    gTouchedByCases++;
    gFilledAtStart.push_back(4);
    record("pid " + std::to_string(getpid()));
}

// The case has a test home of its own, made empty for it.
TEST(Probe, HomeIsFreshAndPrivate)
{
    const char* home = std::getenv("TESSARON_HOME");
    ASSERT_NE(nullptr, home);
    EXPECT_TRUE(folderIsEmpty(home));
    FILE* file = std::fopen((std::string(home) + "/left-behind").c_str(), "w");
    ASSERT_NE(nullptr, file);
    std::fclose(file);
    record(std::string("home ") + home);
}

// The case runs in the launcher's folder with the launcher's environment.
TEST(Probe, SeesTheLauncherFolderAndEnvironment)
{
    char folder[4096];
    ASSERT_NE(nullptr, getcwd(folder, sizeof folder));
    const char* expected = std::getenv("PROBE_FOLDER");
    ASSERT_NE(nullptr, expected);
    EXPECT_EQ(std::string(expected), folder);
    const char* value = std::getenv("PROBE_VALUE");
    ASSERT_NE(nullptr, value);
    EXPECT_STREQ("seen by the case", value);
}

TEST(Probe, Crashes)
{
    record("crashing");
    std::fflush(nullptr);
    std::abort();
}

TEST(Probe, Leaks)
{
    loseAnArray();
    record("leaked");
}

TEST(Probe, Hangs)
{
    record("pid " + std::to_string(getpid()));
    for (;;)
        pause();
}
