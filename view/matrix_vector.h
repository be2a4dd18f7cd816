// Products of a 3 x 3 matrix (stored by rows) with a vector, over all three components:
// into a frame and back out of an orthonormal one. Called by the view transforms, the
// meshers' region frames and the projection onto primitives.
#pragma once

// out_i = sum_j m[i][j] v_j (the coordinates of v in the frame whose rows are m).
void multiplyMatrix3Vector(const double m[3][3], const double* v, double* out);
// out_i = sum_j m[j][i] v_j (back from the frame, for an orthonormal m).
void multiplyTransposedMatrix3Vector(const double m[3][3], const double* v, double* out);
