// Matrix-vector products of the view transforms; `v` and `out` may be the same array.
#include "core/vector_math.h"

void multiplyMatrix3Vector(const double m[3][3], const double* v, double* out)
{
    double r[3];
    for (int i = 0; i < 3; i++)
        r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    for (int i = 0; i < 3; i++)
        out[i] = r[i];
}

void multiplyTransposedMatrix3Vector(const double m[3][3], const double* v, double* out)
{
    double r[3];
    for (int i = 0; i < 3; i++)
        r[i] = m[0][i] * v[0] + m[1][i] * v[1] + m[2][i] * v[2];
    for (int i = 0; i < 3; i++)
        out[i] = r[i];
}
