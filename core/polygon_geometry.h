// Geometry over whole polygons and elements: interior angles of a closed polygon, the
// split of a surface element into plan triangles, and the depth of a point below the
// top of the model. Called by the planar mesher and the consolidation load set-up.
#pragma once

#include <cstdint>

struct NodeRecord;
struct ElementRecord;

const int kMaxPolygonCorners = 20; // corners polygonNodeAngles takes
const int kMaxPlanTriangles = 8; // triangles of the largest plan split (8-node element)

// Plan triangles of one element: corners in the axis order (plan, plan, vertical).
struct PlanTriangles {
    double corner[kMaxPlanTriangles][3][3]; // triangle, corner, coordinate
};

void polygonNodeAngles(NodeRecord* const* nodes, double* angles, int16_t n);
void polygonInteriorAngles(const double points[][3], double* angles, int16_t n);
double depthBelowGroundSurface(const double* p);
int elementPlanTriangles(const ElementRecord* element, PlanTriangles* out);

// The mean of the element's nodes projected to the window, truncated to whole pixels.
void elementScreenCentre(const ElementRecord* element, int32_t out[2]);
