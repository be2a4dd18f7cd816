// The temporary working folder of a test case ($TESSARON_HOME): made by the test programs'
// main (tests/support/test_main.cpp) for each process that runs cases, so that no test
// touches the user's files and no two cases share one.
#pragma once

// Makes a fresh folder under /tmp, points TESSARON_HOME at it and removes it with all it
// holds when the process exits. False when no folder could be made (TESSARON_HOME is then
// left as it was).
bool startTestHome();
