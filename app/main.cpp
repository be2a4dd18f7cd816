// Program entry of tessaron: starts the platform layer with the back-end for this run and
// hands the command line to the application shell, which runs the program until the user
// quits; then stops the layer. Usage: tessaron [model.vnx]
#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/platform.h"
#include "app/startup.h"

namespace {

// Prints the command-line usage.
void printUsage()
{
    std::printf("usage: tessaron [model.vnx]\n");
}

// The document argument: the first argument that is not an option of the layer ("--...").
const char* findDocumentArgument(int argc, char** argv)
{
    for (int i = 1; i < argc; i++)
        if (std::strncmp(argv[i], "--", 2) != 0)
            return argv[i];
    return nullptr;
}

}

int main(int argc, char** argv)
{
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        printUsage();
        return 0;
    }
    platRecordStartFolder();
    if (!platStartup(platChooseBackend(argc, argv))) {
        std::fprintf(stderr, "tessaron: the window system could not be started\n");
        return 1;
    }
    int exitCode = runApplication(nullptr, nullptr, findDocumentArgument(argc, argv), kSwShowNormal);
    platShutdown();
    return exitCode;
}
