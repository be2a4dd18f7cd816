// The axis frame of the revolve and twist mesh commands: a right-handed frame whose third
// axis runs along the revolution axis, the axis centre in that frame, the polar
// coordinates of points about the axis and the inverse maps back to model points, and the
// angle of every sweep position. Read by the swept generators and the revolved outlines.
#pragma once

extern double gAxisFrame[3][3]; // rows e1, e2, e3 (e3 along the axis); local coordinate k = row k . point
extern double gAxisCentre[2];   // the axis in frame coordinates (first two components)
extern double* gLayerAngles;    // angle of every sweep position (radians), built by the sweep set-up

// Fills gAxisFrame and gAxisCentre from two points of the axis, a towards b.
void setUpAxisFrame(const double* a, const double* b);
// Frame coordinates of a model point.
void pointToAxisFrame(const double* point, double* framePoint);
// Radius and angle of a frame point about the axis centre; angle 0 within the
// coincidence tolerance of the axis.
void computePolarAboutCentre(const double* framePoint, double* radius, double* angle);
// The model point at `radius` and `angle` about the axis, advanced by `advance` along it
// from the frame point's third coordinate.
void polarToModelPointWithOffset(double advance, double angle, const double* framePoint, double radius,
                                 double* out);
void polarToModelPoint(double angle, const double* framePoint, double radius, double* out);
