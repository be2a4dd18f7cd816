// Working values of curve modelling that other subsystems read: the length of the curve
// being worked on and the parameter tolerance of segment intersections. The curve
// commands set them before they call the evaluators and intersection tests.
#pragma once

extern double gCurrentCurveLength;         // length of the curve curve modelling works on (model length)
extern double gIntersectionParamTolerance; // curve intersection tolerance over the longest curve length taking part
