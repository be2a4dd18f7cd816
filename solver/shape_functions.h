// Shape functions of the plane element families (3-, 4-, 6- and 8-node faces) with their
// first derivatives in natural coordinates. Called by the element normals of the model
// database and, later, by the element kernels, stress recovery and the result views.
#pragma once

#include <cstdint>

// A point in natural coordinates; plane families read xi and eta only.
struct NaturalPoint {
    double xi;   // first natural coordinate
    double eta;  // second natural coordinate
    double zeta; // third natural coordinate (solid families)
};

const int kShapeRowSlots = 20; // node slots of one shape row

// One evaluation: slot i (doubles 4i .. 4i+3) holds N, dN/dxi, dN/deta, dN/dzeta of node i.
struct ShapeRow {
    double value[4 * kShapeRowSlots]; // slots of four doubles, one per node
};

extern int16_t gUseBubbleFunctions; // 1 adds the bubble function behind the nodes of plane families

// The plane family of nodeCount nodes (3, 4, 6 or 8) with plane kind 0; mode 1 writes
// values only, any other mode values and first derivatives. Other counts write nothing.
void evalPlaneShapeFunctions(int16_t nodeCount, const NaturalPoint* point, int16_t mode,
                             ShapeRow* row);

// Family evaluators: kind is the plane kind (4, shell, always writes derivatives).
void evalTri3ShapeFunctions(int16_t kind, int16_t mode, const NaturalPoint* point, ShapeRow* row);
void evalQuad4ShapeFunctions(int16_t kind, int16_t mode, const NaturalPoint* point, ShapeRow* row);
void evalTri6ShapeFunctions(int16_t kind, int16_t mode, const NaturalPoint* point, ShapeRow* row);
void evalQuad8ShapeFunctions(int16_t kind, int16_t mode, const NaturalPoint* point, ShapeRow* row);
