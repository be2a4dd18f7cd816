// Test-process set-up shared by every suite: each process that runs cases (a test program
// run directly, or a child of its case server) gets its own temporary working folder in
// TESSARON_HOME, removed when the process ends, so that no test touches the user's files
// and no two tests share one.
#include "test_home.h"

#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <string>
#include <unistd.h>

namespace {
std::string gTestHomePath;   // the folder made for this process; "" before it is made
pid_t gTestHomeOwner = 0;    // the process that made it (a forked child must not remove it)

int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return std::remove(path);
}

void removeTestHome()
{
    if (!gTestHomePath.empty() && getpid() == gTestHomeOwner)
        nftw(gTestHomePath.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}
}

bool startTestHome()
{
    char pattern[] = "/tmp/tessaron-test-XXXXXX";
    if (!mkdtemp(pattern))
        return false;
    bool first = gTestHomePath.empty();
    gTestHomePath = pattern;
    gTestHomeOwner = getpid();
    setenv("TESSARON_HOME", pattern, 1);
    if (first)
        std::atexit(removeTestHome);
    return true;
}
