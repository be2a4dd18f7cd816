// Gauss-Jordan inversion with partial pivoting in three storage forms, the determinant
// by expansion down the first column, and the 3 x 3 comparison. In place over the
// caller's arrays, no allocation. Called by element, material and recovery code.
#include "core/dense_matrix.h"

#include <cmath>

#include "core/defaults.h"
#include "core/services.h"

namespace {

// What an inversion does at a pivot whose magnitude is below 1e-10.
enum SmallPivotAction {
    kPivotIgnore,     // divide by it anyway, no check
    kPivotNotice,     // show "Too small pivot" and divide by it anyway
    kPivotStop        // stop and report failure
};

} // namespace

// Gauss-Jordan inversion over row pointers: x becomes the inverse of a, a is reduced to
// the identity. Pivots are searched down each column (a tie keeps the upper row) and
// rows exchanged by content. Returns false only when action is kPivotStop and a pivot
// is too small, leaving a and x part-way reduced.
static bool invertByGaussJordan(double** a, double** x, int n, SmallPivotAction action)
{
    for (int i = 0; i < n; i++) {
        for (int l = 0; l < n; l++)
            x[i][l] = i == l ? 1.0 : 0.0;
    }
    for (int i = 0; i < n; i++) {
        int p = i;
        double m = std::fabs(a[i][i]);
        for (int j = i + 1; j < n; j++) {
            if (std::fabs(a[j][i]) > m) {
                m = std::fabs(a[j][i]);
                p = j;
            }
        }
        if (m < 1e-10) {
            if (action == kPivotStop)
                return false;
            if (action == kPivotNotice)
                tellUser("Too small pivot");
        }
        if (p != i) {
            for (int k = i; k < n; k++) {
                double t = a[i][k];
                a[i][k] = a[p][k];
                a[p][k] = t;
            }
            for (int l = 0; l < n; l++) {
                double t = x[i][l];
                x[i][l] = x[p][l];
                x[p][l] = t;
            }
        }
        double d = a[i][i];
        for (int k = i; k < n; k++)
            a[i][k] /= d;
        for (int l = 0; l < n; l++)
            x[i][l] /= d;
        for (int j = 0; j < n; j++) {
            if (j == i)
                continue;
            double f = a[j][i];
            for (int k = i; k < n; k++)
                a[j][k] -= a[i][k] * f;
            for (int l = 0; l < n; l++)
                x[j][l] -= x[i][l] * f;
        }
    }
    return true;
}

// X = A^-1 for an n x n matrix in rows of 15 (the solution of A X = I); A is overwritten.
// No pivot check: a singular matrix gives infinite or NaN entries. n above 15 does
// nothing.
void solveDensePivoting(double a[][kDenseStride15], double x[][kDenseStride15], int16_t n)
{
    if (n < 1 || n > kDenseStride15)
        return;
    double* rowsA[kDenseStride15];
    double* rowsX[kDenseStride15];
    for (int i = 0; i < n; i++) {
        rowsA[i] = a[i];
        rowsX[i] = x[i];
    }
    invertByGaussJordan(rowsA, rowsX, n, kPivotIgnore);
}

// X = A^-1 for an n x n matrix in rows of 30; A is overwritten. Each column whose best
// pivot is below 1e-10 shows "Too small pivot" and is still divided through. n above 30
// does nothing.
void invertMatrixPivoting(double a[][kDenseStride30], double x[][kDenseStride30], int16_t n)
{
    if (n < 1 || n > kDenseStride30)
        return;
    double* rowsA[kDenseStride30];
    double* rowsX[kDenseStride30];
    for (int i = 0; i < n; i++) {
        rowsA[i] = a[i];
        rowsX[i] = x[i];
    }
    invertByGaussJordan(rowsA, rowsX, n, kPivotNotice);
}

// X = A^-1 over row pointers. Returns 1 when inverted, 0 at a pivot below 1e-10 (A and
// X are then left part-way reduced).
int invertMatrixRows(double** a, double** x, int16_t n)
{
    if (n < 1)
        return 0;
    return invertByGaussJordan(a, x, n, kPivotStop) ? 1 : 0;
}

// Determinant of an n x n matrix in rows of 15 (n from 2 to 15): closed forms for 2 and
// 3, expansion down the first column above. A is not changed.
double matrixDeterminant(const double a[][kDenseStride15], int16_t n)
{
    if (n == 2)
        return a[0][0] * a[1][1] - a[0][1] * a[1][0];
    if (n == 3) {
        return a[0][0] * a[1][1] * a[2][2] + a[0][1] * a[1][2] * a[2][0] +
               a[0][2] * a[1][0] * a[2][1] - a[0][2] * a[1][1] * a[2][0] -
               a[0][0] * a[1][2] * a[2][1] - a[0][1] * a[1][0] * a[2][2];
    }
    if (n < 2 || n > kDenseStride15)
        return n == 1 ? a[0][0] : 0.0;
    double minor[kDenseStride15][kDenseStride15];
    double det = 0.0;
    for (int i = 0; i < n; i++) {
        int row = 0;
        for (int j = 0; j < n; j++) {
            if (j == i)
                continue;
            for (int k = 1; k < n; k++)
                minor[row][k - 1] = a[j][k];
            row++;
        }
        double sign = (i % 2 == 0) ? 1.0 : -1.0;
        det += sign * a[i][0] * matrixDeterminant(minor, (int16_t)(n - 1));
    }
    return det;
}

// 1 when every entry (over the model dimension) of two 3 x 3 matrices agrees within
// 0.001, else 0.
int matrices3Equal(const double a[3][3], const double b[3][3])
{
    for (int i = 0; i < gModelDimension; i++)
        for (int j = 0; j < gModelDimension; j++)
            if (std::fabs(a[i][j] - b[i][j]) > 0.001)
                return 0;
    return 1;
}
