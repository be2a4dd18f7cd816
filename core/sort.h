// Shell sorts of double keys carrying a companion array along, and small Gauss-Jordan
// solves of 3x3 and 4x4 augmented systems. Used by the renderers' painter ordering,
// contour and result displays, triangulation work lists, load and curve tools, the
// frontal solver's element ordering and plane equations.
#pragma once

#include <cstdint>

// Sorts keys[0..n) ascending, applying every exchange to items too.
void shellSortByKey(void** items, double* keys, int16_t n);

// The same with a 32-bit count (used on the whole element table).
void shellSortByKey32(void** items, double* keys, int32_t n);

// Fills index with 0..n-1 and sorts the keys ascending moving the indices along, so
// that index[i] is the starting position of the i-th smallest key.
void shellSortWithIndex(double* keys, int16_t* index, int16_t n);
void shellSortWithIndexDup(double* keys, int16_t* index, int16_t n);

// Sorts record pointers ascending by component c of the coordinate triple (three
// doubles) that each record begins with; the key is read at every comparison and only
// the pointers move. Used on the triangulation's work records.
void shellSortRecordsByCoord(void** records, int32_t n, int16_t c);

// Solves a 3x4 (4x5) augmented system in place by Gauss-Jordan elimination with row
// exchanges; afterwards m[k][n] holds solution component k. A singular system leaves
// non-finite values; nothing is reported.
void solve3x3Pivoting(double m[3][4]);
void solve4x4Pivoting(double m[4][5]);
