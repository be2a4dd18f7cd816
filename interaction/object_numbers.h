// The object numbers of the selection modes: how many objects the current mode counts,
// the selection of object n by the mode's by-number routine (a number typed into the
// palette's number field, or reached by the number steps), and the four number steps of
// the arrow, Home and End keys over the model view. Called by the palette's number-field
// entry and by the keyboard hook.
#pragma once

#include <cstdint>

extern int16_t gNumberStepDirection; // -1 after a step back, +1 after a step forward; 0 after every selection set-up

// The number of objects of the current selection mode: nodes (10), curves (11, 91),
// primitives (12), region boundaries (13), surface meshes (14), volume meshes (15), the
// line elements of the first segment of every curve (16), the elements of every surface
// mesh (17) or volume mesh (18); 1 in any other mode.
int32_t countObjectsForSelectionMode();

// Selects object n of the current selection mode through its by-number routine (which
// answers an invalid number with its own notice); nothing outside the selection modes.
void pickObjectByNumber(int32_t n);

// The number steps (nothing while a file dialog is up): the first object, the last, the
// previous one (wrapping to the last) and the next one (wrapping to the first). With Shift
// held, the first step after a change of direction picks the current object again. Each
// leaves the number picked in the palette field.
void stepToFirstObject();
void stepToLastObject();
void stepToPreviousObject();
void stepToNextObject();
