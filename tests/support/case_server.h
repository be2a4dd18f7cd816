// The case server of a test program: started once per program by the CTest fixture, it
// runs every case that the case launcher asks for in a child forked from the program's
// pristine state, so that a case pays neither for loading the program and its libraries
// nor for their static set-up. Called by the test programs' main (tests/support/test_main.cpp).
#pragma once

// True when the command line asks this program to serve cases (--tessaron-serve).
bool isCaseServerRequest(int argc, char** argv);

// Serves cases until told to stop or until the process it watches ends; each case runs
// `runCase` with the case's own command line in a forked child, with the case's working
// folder, environment and standard streams. Returns the server's exit code.
int serveTestCases(int argc, char** argv, int (*runCase)(int argc, char** argv));
