// Test program started by the process tests: writes its working folder and arguments into
// a file when asked, then exits with the code it was given.
// Usage: fake_exit_code [code [output-file]]; no arguments exits with 0.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    int code = argc > 1 ? std::atoi(argv[1]) : 0;
    if (argc > 2) {
        std::FILE* out = std::fopen(argv[2], "w");
        if (!out)
            return 100;
        char folder[4096];
        std::fprintf(out, "%s\n", getcwd(folder, sizeof folder) ? folder : "?");
        for (int i = 0; i < argc; i++)
            std::fprintf(out, "%s\n", argv[i]);
        std::fclose(out);
    }
    return code;
}
