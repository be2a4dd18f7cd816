// Test-process set-up shared by every suite: each test process gets its own temporary
// working folder in TESSARON_HOME, removed when the process ends, so that no test
// touches the user's files and no two tests share one.
#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <string>
#include <unistd.h>

namespace {
std::string gTestHomePath;

int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return std::remove(path);
}

void removeTestHome()
{
    if (!gTestHomePath.empty())
        nftw(gTestHomePath.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

struct TestHome {
    TestHome()
    {
        char pattern[] = "/tmp/tessaron-test-XXXXXX";
        if (!mkdtemp(pattern))
            return;
        gTestHomePath = pattern;
        setenv("TESSARON_HOME", pattern, 1);
        std::atexit(removeTestHome);
    }
};
TestHome gTestHome;
}
