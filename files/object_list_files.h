// Object list files: the reservation of the Object List View kept in a typed text file of
// code 46 (the kind, the count, then the 1-based table numbers of the reserved objects).
// One of the headers other folders include. Called by the Object List View's buttons
// through their service slots, and by the tests.
#pragma once

#include <cstdint>
#include <cstdio>

// "Save reservation list": asks for a file ("untitled.txt" proposed) and writes the
// reserved objects of the listed kind (gSelectionState) into it. Cancel changes nothing.
void saveObjectListFile();
// "Read reservation list": asks for an object list file and replaces the reservation of
// the file's kind by the objects it names; the panel then lists that kind. A wrong type
// code, a file outside the current folder or an unknown kind get their notices and
// change nothing.
void readObjectListFile();

// The text of an object list file of the kind's reservation: "%8d\n" 46, "%8d%8d\n" kind
// and count, then the numbers "%8d" with a line break after every tenth.
void writeObjectListText(FILE* stream, int16_t kind);
// Reads the kind, the count and the numbers that follow the type code; on a known kind
// replaces that kind's reservation (numbers out of range are skipped) and returns the kind;
// returns 0 after the notice "The object type (%d) is invalid." (nothing changed) and -1
// when the kind and count cannot be read or the count is negative (nothing changed).
int16_t readObjectListText(FILE* stream);
