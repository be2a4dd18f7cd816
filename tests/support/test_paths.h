// Where the tests find their fixtures: TESSARON_TEST_DATA is the source tree's tests/data
// folder and TESSARON_FAKES_DIR the folder of the built fake programs. Every test program
// is compiled with this header included first (tests/CMakeLists.txt); the folders
// themselves are compiled once into a generated file of the build, so that no test file's
// object depends on where the tree was cloned and ccache can share it between clones.
#pragma once

extern "C" const char gTessaronTestData[];   // <source>/tests/data
extern "C" const char gTessaronFakesDir[];   // <build>/tests/fakes

#define TESSARON_TEST_DATA gTessaronTestData
#define TESSARON_FAKES_DIR gTessaronFakesDir
