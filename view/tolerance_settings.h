// Tolerance settings of the preferences that the geometric kernels read as lengths.
// Applying the Tolerance preferences, the forced-intersection tool window and the
// surface mesh intersection set them; the segment tests of core/ read them.
#pragma once

extern double gCurveIntersectionTolerance; // curve-curve intersection tolerance, model length ("Intersection Tolerance Ratio", Curve-curve)
