// Test program started by the process tests: stays alive until it is ended, so that the
// still-running code, waits with a time limit and termination can be seen. It gives up
// by itself after the number of seconds given (60 by default) so that none is left behind.
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    for (int i = 0; i < seconds * 10; i++)
        usleep(100000);
    return 3;
}
