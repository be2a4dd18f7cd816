// The main of every test program. Run directly (by hand, by a death test re-running the
// program, or by the case launcher when no server answers) it runs the cases its command
// line selects in this process; with --tessaron-serve it becomes the program's case server
// and runs each case in a child forked from the pristine program.
#include <gtest/gtest.h>

#include "case_server.h"
#include "test_home.h"

namespace {

// Runs the cases selected by the command line in this process, with a fresh test home.
int runTestCases(int argc, char** argv)
{
    startTestHome();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace

int main(int argc, char** argv)
{
    if (isCaseServerRequest(argc, argv))
        return serveTestCases(argc, argv, runTestCases);
    return runTestCases(argc, argv);
}
