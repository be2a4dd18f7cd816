// Program entry of tessaron: starts the platform layer, records the start folder and makes
// the working folder, then hands over to the application shell once that is present.
// Today the interactive shell is not part of the program, so the entry starts the layer,
// reports what it found and ends.
#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/platform.h"

namespace {

// Prints the command-line usage.
void printUsage()
{
    std::printf("usage: tessaron [model.vnx]\n");
}

}

int main(int argc, char** argv)
{
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        printUsage();
        return 0;
    }
    platRecordStartFolder();
    const char* home = platGetHomeFolder();
    if (!platStartup(kBackendHeadless)) {
        std::fprintf(stderr, "tessaron: the window system could not be started\n");
        return 1;
    }
    std::printf("tessaron: working folder %s\n", home ? home : "(none)");
    std::printf("tessaron: the interactive application shell is not part of this build yet\n");
    platShutdown();
    return 0;
}
