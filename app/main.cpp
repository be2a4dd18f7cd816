// Program entry of tessaron: hands the command line to the application shell.
#include <cstdio>

int main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    std::printf("tessaron\n");
    return 0;
}
