// Shell sorts with halving gaps (n/2, n/4, ..., 1) that carry a companion array, and
// Gauss-Jordan solves of small augmented systems with row exchanges.
#include "core/vector_math.h"

#include <cmath>

// One shell sort over n entries: `greater(j, j + gap)` tells whether two entries are in
// strict disorder, `swap(j, j + gap)` exchanges them with their companions.
template <typename Greater, typename Swap>
static void shellSort(int32_t n, Greater greater, Swap swap)
{
    for (int32_t gap = n / 2; gap > 0; gap /= 2)
        for (int32_t i = gap; i < n; i++)
            for (int32_t j = i - gap; j >= 0 && greater(j, j + gap); j -= gap)
                swap(j, j + gap);
}

// Sorts keys carrying a pointer array along.
static void sortKeysWithItems(void** items, double* keys, int32_t n)
{
    shellSort(
        n, [&](int32_t a, int32_t b) { return keys[a] > keys[b]; },
        [&](int32_t a, int32_t b) {
            double k = keys[a];
            keys[a] = keys[b];
            keys[b] = k;
            void* p = items[a];
            items[a] = items[b];
            items[b] = p;
        });
}

void shellSortByKey(void** items, double* keys, int16_t n)
{
    sortKeysWithItems(items, keys, n);
}

void shellSortByKey32(void** items, double* keys, int32_t n)
{
    sortKeysWithItems(items, keys, n);
}

void shellSortWithIndex(double* keys, int16_t* index, int16_t n)
{
    for (int16_t i = 0; i < n; i++)
        index[i] = i;
    shellSort(
        n, [&](int32_t a, int32_t b) { return keys[a] > keys[b]; },
        [&](int32_t a, int32_t b) {
            double k = keys[a];
            keys[a] = keys[b];
            keys[b] = k;
            int16_t t = index[a];
            index[a] = index[b];
            index[b] = t;
        });
}

void shellSortWithIndexDup(double* keys, int16_t* index, int16_t n)
{
    shellSortWithIndex(keys, index, n);
}

void shellSortRecordsByCoord(void** records, int32_t n, int16_t c)
{
    auto key = [&](int32_t a) { return ((const double*)records[a])[c]; };
    shellSort(
        n, [&](int32_t a, int32_t b) { return key(a) > key(b); },
        [&](int32_t a, int32_t b) {
            void* p = records[a];
            records[a] = records[b];
            records[b] = p;
        });
}

// Gauss-Jordan elimination of an n x (n+1) augmented matrix stored by rows. The pivot
// is the row below with the largest entry in the column (first on ties); row i stays
// only when every entry below it is zero. Column i itself is never rewritten.
static void solvePivoting(double* m, int n)
{
    const int w = n + 1;
    for (int i = 0; i < n; i++) {
        double best = 0.0;
        int r = i;
        for (int j = i + 1; j < n; j++) {
            if (std::fabs(m[j * w + i]) > best) {
                best = std::fabs(m[j * w + i]);
                r = j;
            }
        }
        if (r != i)
            for (int c = i; c <= n; c++) {
                double t = m[i * w + c];
                m[i * w + c] = m[r * w + c];
                m[r * w + c] = t;
            }
        for (int j = i + 1; j <= n; j++) {
            m[i * w + j] = m[i * w + j] / m[i * w + i];
            for (int k = 0; k < n; k++)
                if (k != i)
                    m[k * w + j] = m[k * w + j] - m[k * w + i] * m[i * w + j];
        }
    }
}

void solve3x3Pivoting(double m[3][4])
{
    solvePivoting(&m[0][0], 3);
}

void solve4x4Pivoting(double m[4][5])
{
    solvePivoting(&m[0][0], 4);
}
