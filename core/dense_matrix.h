// Small dense matrices: Gauss-Jordan inversions with partial pivoting (rows of 15 or 30
// doubles, or row pointers), a determinant by cofactor expansion and a 3 x 3 comparison.
// Called by element formulations, material models, structural support, stress recovery
// and the tetrahedron volume.
#pragma once

#include <cstdint>

const int kDenseStride15 = 15; // row length of the solve and determinant matrices
const int kDenseStride30 = 30; // row length of the checking inversion's matrices

void solveDensePivoting(double a[][kDenseStride15], double x[][kDenseStride15], int16_t n);
void invertMatrixPivoting(double a[][kDenseStride30], double x[][kDenseStride30], int16_t n);
int invertMatrixRows(double** a, double** x, int16_t n);
double matrixDeterminant(const double a[][kDenseStride15], int16_t n);
int matrices3Equal(const double a[3][3], const double b[3][3]);
