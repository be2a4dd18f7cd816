// Dense matrix services: Gauss-Jordan inversion with pivoting in its three forms, a
// known system solved through the inverse, singular and tiny pivots, the determinant
// and the 3 x 3 comparison.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/dense_matrix.h"
#include "core/defaults.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/platform.h"

namespace {

// A 4 x 4 system with a zero leading entry, so the first column must pivot.
const double kSystem[4][4] = {{0, 2, 1, -1}, {3, -1, 2, 4}, {1, 1, 1, 1}, {2, 0, -3, 5}};
const double kSolution[4] = {1, -2, 3, 0.5};

void loadSystem(double a[][kDenseStride15])
{
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            a[i][j] = kSystem[i][j];
}

TEST(DenseMatrix, SolveWithPivotingRecoversKnownSolution)
{
    double a[kDenseStride15][kDenseStride15] = {};
    double x[kDenseStride15][kDenseStride15] = {};
    loadSystem(a);
    double rhs[4] = {};
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            rhs[i] += kSystem[i][j] * kSolution[j];
    solveDensePivoting(a, x, 4);
    for (int i = 0; i < 4; i++) {
        double xi = 0;
        for (int j = 0; j < 4; j++)
            xi += x[i][j] * rhs[j];
        EXPECT_NEAR(xi, kSolution[i], 1e-12) << i;
        for (int j = 0; j < 4; j++)
            EXPECT_NEAR(a[i][j], i == j ? 1.0 : 0.0, 1e-12); // A reduced to the identity
    }
}

TEST(DenseMatrix, InverseTimesMatrixIsIdentityInEveryForm)
{
    double a30[kDenseStride30][kDenseStride30] = {};
    double x30[kDenseStride30][kDenseStride30] = {};
    double rowsA[4][4], rowsX[4][4];
    double* ptrA[4];
    double* ptrX[4];
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j < 4; j++)
            a30[i][j] = rowsA[i][j] = kSystem[i][j];
        ptrA[i] = rowsA[i];
        ptrX[i] = rowsX[i];
    }
    invertMatrixPivoting(a30, x30, 4);
    EXPECT_EQ(invertMatrixRows(ptrA, ptrX, 4), 1);
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j < 4; j++) {
            double p30 = 0, pRows = 0;
            for (int k = 0; k < 4; k++) {
                p30 += x30[i][k] * kSystem[k][j];
                pRows += rowsX[i][k] * kSystem[k][j];
            }
            EXPECT_NEAR(p30, i == j ? 1.0 : 0.0, 1e-12);
            EXPECT_NEAR(pRows, i == j ? 1.0 : 0.0, 1e-12);
        }
    }
}

TEST(DenseMatrix, PivotingEdgeCases)
{
    // The permutation ((0, 1), (1, 0)) exchanges rows and is its own inverse.
    double a[kDenseStride15][kDenseStride15] = {{0, 1}, {1, 0}};
    double x[kDenseStride15][kDenseStride15] = {};
    solveDensePivoting(a, x, 2);
    EXPECT_EQ(x[0][0], 0.0);
    EXPECT_EQ(x[0][1], 1.0);
    EXPECT_EQ(x[1][0], 1.0);
    EXPECT_EQ(x[1][1], 0.0);

    // A tie between |2| and |-2| keeps the upper row. The matrix is singular, so the
    // row-pointer form stops at the second column and shows the first step's choice:
    // without an exchange X's first row is (0.5, 0), with one it would be (0, -0.5).
    double rows[2][2] = {{2, 1}, {-2, -1}};
    double rowsX[2][2];
    double* pa[2] = {rows[0], rows[1]};
    double* px[2] = {rowsX[0], rowsX[1]};
    EXPECT_EQ(invertMatrixRows(pa, px, 2), 0);
    EXPECT_DOUBLE_EQ(rowsX[0][0], 0.5);
    EXPECT_DOUBLE_EQ(rowsX[0][1], 0.0);
}

TEST(DenseMatrix, SingularAndTinyPivots)
{
    // A singular matrix: the row-pointer form stops and reports failure.
    double rows[3][3] = {{1, 2, 3}, {2, 4, 6}, {1, 0, 1}};
    double rowsX[3][3];
    double* pa[3] = {rows[0], rows[1], rows[2]};
    double* px[3] = {rowsX[0], rowsX[1], rowsX[2]};
    EXPECT_EQ(invertMatrixRows(pa, px, 3), 0);

    // Unchecked solve of the same matrix gives non-finite entries, never a crash.
    double s[kDenseStride15][kDenseStride15] = {{1, 2, 3}, {2, 4, 6}, {1, 0, 1}};
    double sx[kDenseStride15][kDenseStride15] = {};
    solveDensePivoting(s, sx, 3);
    bool finite = true;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            finite = finite && std::isfinite(sx[i][j]);
    EXPECT_FALSE(finite);

    // A tiny pivot: the checking form says so once and still divides by it.
    double tiny[2][2] = {{1e-12, 0}, {0, 1}};
    double tr[2][2];
    double trX[2][2];
    double* ta[2] = {tr[0], tr[1]};
    double* tx[2] = {trX[0], trX[1]};
    std::memcpy(tr, tiny, sizeof tiny);
    EXPECT_EQ(invertMatrixRows(ta, tx, 2), 0);

    ASSERT_EQ(platStartup(kBackendHeadless), 1);
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, "Too small pivot", kIdOk, 0);
    int before = platHeadlessModalCount();
    double a[kDenseStride30][kDenseStride30] = {{1e-12, 0}, {0, 1}};
    double x[kDenseStride30][kDenseStride30] = {};
    invertMatrixPivoting(a, x, 2);
    EXPECT_DOUBLE_EQ(x[0][0], 1e12);
    EXPECT_DOUBLE_EQ(x[1][1], 1.0);
    ASSERT_EQ(platHeadlessModalCount(), before + 1);
    PlatModalRecord record;
    ASSERT_EQ(platHeadlessGetModalRecord(before, &record), 1);
    EXPECT_STREQ(record.text, "Too small pivot");
    EXPECT_STREQ(record.caption, "Notice");
    platShutdown();
}

TEST(DenseMatrix, DeterminantAndComparison)
{
    double identity[kDenseStride15][kDenseStride15] = {};
    for (int i = 0; i < 5; i++)
        identity[i][i] = 1;
    EXPECT_DOUBLE_EQ(matrixDeterminant(identity, 4), 1.0);
    EXPECT_DOUBLE_EQ(matrixDeterminant(identity, 5), 1.0);

    double a[kDenseStride15][kDenseStride15] = {};
    loadSystem(a);
    double copy[kDenseStride15][kDenseStride15];
    std::memcpy(copy, a, sizeof a);
    // The expansion of an integer matrix is exact.
    EXPECT_DOUBLE_EQ(matrixDeterminant(a, 4), -4.0);
    EXPECT_EQ(std::memcmp(copy, a, sizeof a), 0); // A unchanged

    double equalRows[kDenseStride15][kDenseStride15] = {
        {1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 3, 4}, {0, 1, 0, 2}};
    EXPECT_DOUBLE_EQ(matrixDeterminant(equalRows, 4), 0.0);
    double two[kDenseStride15][kDenseStride15] = {{3, 1}, {4, 2}};
    EXPECT_DOUBLE_EQ(matrixDeterminant(two, 2), 2.0);

    gModelDimension = 3;
    double m[3][3] = {}, n[3][3] = {};
    n[1][2] = 0.001;
    EXPECT_EQ(matrices3Equal(m, n), 1);
    n[1][2] = 0.0011;
    EXPECT_EQ(matrices3Equal(m, n), 0);
}

} // namespace
