// Tests of processes: the executable name map and its fallbacks, exit codes and the
// still-running code, waits with a time limit, termination, working folders, and the
// failure path of a missing program or an invalid handle.
#include "platform/files.h"
#include "platform/process.h"
#include "platform/system.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

const std::string kFakes = TESSARON_FAKES_DIR;

std::string makeFolder(const char* name)
{
    std::string folder = std::string(std::getenv("TESSARON_HOME")) + "/" + name;
    mkdir(folder.c_str(), 0777);
    return folder;
}

// The lines a fake_exit_code run wrote: its working folder, then its arguments.
std::string readFirstLine(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        return "<missing>";
    char line[4096] = {};
    std::fgets(line, sizeof line, file);
    std::fclose(file);
    line[std::strcspn(line, "\n")] = '\0';
    return line;
}

TEST(Process, ExitCodeOfAFinishedProgramAndItsWorkingFolder)
{
    std::string folder = makeFolder("run");
    std::string output = folder + "/out.txt";
    const char* args[] = {"7", output.c_str(), nullptr};
    ProcessHandle process = platStartProcess((kFakes + "/fake_exit_code").c_str(), args, folder.c_str());
    ASSERT_NE(process, kNoProcess);
    EXPECT_GT(platGetProcessId(process), 0);
    EXPECT_EQ(platWaitForInputIdle(process, kPlatInfinite), 0);
    EXPECT_EQ(platWaitForProcess(process, 10000), kPlatWaitDone);
    uint32_t code = 0;
    EXPECT_TRUE(platGetProcessExitCode(process, &code));
    EXPECT_EQ(code, 7u);
    EXPECT_EQ(readFirstLine(output), folder);
    EXPECT_TRUE(platCloseProcess(process));
    EXPECT_FALSE(platGetProcessExitCode(process, &code));
}

TEST(Process, StillRunningCodeTimeoutAndTermination)
{
    ProcessHandle process = platStartProcess((kFakes + "/fake_sleeper").c_str(), nullptr, nullptr);
    ASSERT_NE(process, kNoProcess);
    uint32_t code = 0;
    EXPECT_TRUE(platGetProcessExitCode(process, &code));
    EXPECT_EQ(code, kPlatStillActive);
    EXPECT_EQ(platWaitForProcess(process, 20), kPlatWaitTimeout);
    EXPECT_TRUE(platGetProcessExitCode(process, &code));
    EXPECT_EQ(code, 259u);

    EXPECT_TRUE(platTerminateProcess(process, 0));
    EXPECT_EQ(platWaitForProcess(process, 0), kPlatWaitDone);
    EXPECT_TRUE(platGetProcessExitCode(process, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(platTerminateProcess(process, 1));  // already ended
    EXPECT_TRUE(platCloseProcess(process));
}

TEST(Process, CloseWhileRunningLeavesTheProgramRunning)
{
    ProcessHandle process = platStartProcess((kFakes + "/fake_sleeper").c_str(), nullptr, nullptr);
    ASSERT_NE(process, kNoProcess);
    int pid = platGetProcessId(process);
    EXPECT_TRUE(platCloseProcess(process));
    EXPECT_EQ(kill(pid, 0), 0);
    kill(pid, SIGKILL);
    // The next start reaps it.
    ProcessHandle next = platStartProcess((kFakes + "/fake_exit_code").c_str(), nullptr, nullptr);
    ASSERT_NE(next, kNoProcess);
    EXPECT_EQ(platWaitForProcess(next, kPlatInfinite), kPlatWaitDone);
    platCloseProcess(next);
}

TEST(Process, NameMapAndFolderFallbackFindProgramNames)
{
    std::string folder = makeFolder("solvers");
    // A copy of the fake named as on the host, found under the program's name.
    ASSERT_TRUE(platCopyFile((kFakes + "/fake_exit_code").c_str(), (folder + "/pelpre").c_str(), false));
    chmod((folder + "/pelpre").c_str(), 0755);
    char found[4096];

    platSetExecutableFolder(folder.c_str());
    ASSERT_TRUE(platFindExecutable("Pelpre.EXE", found, sizeof found));
    EXPECT_EQ(std::string(found), folder + "/pelpre");
    // A full path in another folder falls back to the executable folder by name.
    EXPECT_TRUE(platFindExecutable("/nowhere/PELPRE.exe", found, sizeof found));
    EXPECT_EQ(std::string(found), folder + "/pelpre");

    // The map wins over the folder, and a mapping can be removed again.
    EXPECT_TRUE(platMapExecutable("KOLT.EXE", (kFakes + "/fake_exit_code").c_str()));
    EXPECT_TRUE(platFindExecutable("/somewhere/kolt.exe", found, sizeof found));
    EXPECT_EQ(std::string(found), kFakes + "/fake_exit_code");
    EXPECT_TRUE(platMapExecutable("kolt.exe", nullptr));
    EXPECT_FALSE(platFindExecutable("KOLT.EXE", found, sizeof found));
    EXPECT_EQ(platGetLastError(), kPlatErrFileNotFound);

    // A non-executable file is not a program.
    FILE* plain = std::fopen((folder + "/help.exe").c_str(), "w");
    std::fclose(plain);
    EXPECT_FALSE(platFindExecutable("help.exe", found, sizeof found));

    std::string output = folder + "/args.txt";
    const char* args[] = {"3", output.c_str(), nullptr};
    ProcessHandle process = platStartProcess("Pelpre.EXE", args, folder.c_str());
    ASSERT_NE(process, kNoProcess);
    EXPECT_EQ(platWaitForProcess(process, 10000), kPlatWaitDone);
    uint32_t code = 0;
    platGetProcessExitCode(process, &code);
    EXPECT_EQ(code, 3u);
    platCloseProcess(process);
}

TEST(Process, MissingProgramOrFolderTakesTheFailurePath)
{
    platSetExecutableFolder(makeFolder("empty").c_str());
    platSetLastError(0);
    EXPECT_EQ(platStartProcess("help.exe", nullptr, nullptr), kNoProcess);
    EXPECT_EQ(platGetLastError(), kPlatErrFileNotFound);
    EXPECT_EQ(platStartProcess("Drizmet_Solver.EXE", nullptr, nullptr), kNoProcess);
    EXPECT_EQ(platStartProcess(nullptr, nullptr, nullptr), kNoProcess);
    EXPECT_EQ(platStartProcess("", nullptr, nullptr), kNoProcess);
    EXPECT_EQ(platStartProcess((kFakes + "/fake_exit_code").c_str(), nullptr, "/no/such/folder"), kNoProcess);
    EXPECT_EQ(platGetLastError(), kPlatErrNotDirectory);
}

TEST(Process, InvalidHandlesFailClearly)
{
    const ProcessHandle bad[] = {kNoProcess, 0x00100001u, 0x7FFFFu};
    for (ProcessHandle handle : bad) {
        uint32_t code = 5;
        platSetLastError(0);
        EXPECT_FALSE(platGetProcessExitCode(handle, &code));
        EXPECT_EQ(platGetLastError(), kPlatErrInvalidHandle);
        EXPECT_EQ(code, 5u);
        EXPECT_EQ(platWaitForProcess(handle, 0), kPlatWaitFailed);
        EXPECT_FALSE(platTerminateProcess(handle, 0));
        EXPECT_FALSE(platCloseProcess(handle));
        EXPECT_EQ(platGetProcessId(handle), 0);
    }
    // The program itself is always running and waits on itself at once.
    uint32_t code = 0;
    EXPECT_TRUE(platGetProcessExitCode(kCurrentProcess, &code));
    EXPECT_EQ(code, kPlatStillActive);
    EXPECT_EQ(platWaitForInputIdle(kCurrentProcess, kPlatInfinite), 0);
}

TEST(Process, SignalledProgramReportsTheSignal)
{
    ProcessHandle process = platStartProcess((kFakes + "/fake_sleeper").c_str(), nullptr, nullptr);
    ASSERT_NE(process, kNoProcess);
    kill(platGetProcessId(process), SIGTERM);
    EXPECT_EQ(platWaitForProcess(process, kPlatInfinite), kPlatWaitDone);
    uint32_t code = 0;
    platGetProcessExitCode(process, &code);
    EXPECT_EQ(code, 128u + SIGTERM);
    platCloseProcess(process);
}

} // namespace
