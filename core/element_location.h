// Point location in elements: whether a point lies in a plane or solid element and its
// natural coordinates there, on the affine map of the sub-triangle or tetrahedron that
// holds it. Locators read the nodes' screen positions (isPointInElement the model
// positions). Called by the solver, attributes, mesh editing and the result views.
#pragma once

#include <cstdint>

struct ElementRecord;

const int kMaxSolidTetrahedra = 40; // tetrahedra of the largest split (20-node hexahedron)

// One tetrahedron of a solid element's split.
struct SolidTetrahedron {
    double corner[4][3];  // corner coordinates (node screen positions or midpoints)
    double natural[4][3]; // natural coordinates of the corners
};

uint8_t locatePointByElementType(const ElementRecord* element, const double* p, double* out,
                                 uint8_t allowNearest);
uint8_t locatePointInElement(const ElementRecord* element, const double* p, double* out);
uint8_t locatePointInShape(const double points[][3], int16_t n, const double* p, double* out);
uint8_t locatePointInSolid(const ElementRecord* element, const double* p, double* out,
                           uint8_t allowNearest);
void splitSolidIntoTetrahedra(const ElementRecord* element, SolidTetrahedron* out,
                              int16_t* count);
uint8_t isPointInElement(ElementRecord* element, const double* p, double* out);
uint8_t locateCursorInElement(const ElementRecord* element, double* out);
uint8_t isPointInConvexPolygon(const double points[][3], int16_t n, const double* p);
