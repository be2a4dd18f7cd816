// Point location in elements: natural coordinates at every node of every plane and
// solid shape (a table over shapes on straight-sided, affinely placed elements), the
// inside and outside results, nearest-coordinate extrapolation, the dispatch by
// element kind and the model-position wrapper.
#include <gtest/gtest.h>

#include <cmath>

#include "core/defaults.h"
#include "model/mesh_objects.h"
#include "core/records.h"
#include "model/sets.h"
#include "shell/cursor_tracking.h"

namespace {

// Natural coordinates of the nodes of each shape, as the locators report them.
const double kTri3[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const double kTri6[6][3] = {{1, 0, 0},     {0.5, 0.5, 0}, {0, 1, 0},
                            {0, 0.5, 0.5}, {0, 0, 1},     {0.5, 0, 0.5}};
const double kQuad4[4][3] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
const double kQuad8[8][3] = {{-1, -1, 0}, {0, -1, 0}, {1, -1, 0}, {1, 0, 0},
                             {1, 1, 0},   {0, 1, 0},  {-1, 1, 0}, {-1, 0, 0}};
const double kTet4[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
const double kTet10[10][3] = {{1, 0, 0},     {0.5, 0.5, 0}, {0, 1, 0},   {0, 0.5, 0.5},
                              {0, 0, 1},     {0.5, 0, 0.5}, {0.5, 0, 0}, {0, 0.5, 0},
                              {0, 0, 0.5},   {0, 0, 0}};
const double kWedge6[6][3] = {{1, 0, -1}, {0, 1, -1}, {0, 0, -1}, {1, 0, 1}, {0, 1, 1}, {0, 0, 1}};
const double kWedge15[15][3] = {
    {1, 0, -1},   {0.5, 0.5, -1}, {0, 1, -1}, {0, 0.5, -1}, {0, 0, -1}, {0.5, 0, -1},
    {1, 0, 0},    {0, 1, 0},      {0, 0, 0},  {1, 0, 1},    {0.5, 0.5, 1}, {0, 1, 1},
    {0, 0.5, 1},  {0, 0, 1},      {0.5, 0, 1}};
const double kHex8[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                            {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
const double kHex20[20][3] = {
    {-1, -1, -1}, {0, -1, -1}, {1, -1, -1}, {1, 0, -1}, {1, 1, -1}, {0, 1, -1}, {-1, 1, -1},
    {-1, 0, -1},  {-1, -1, 0}, {1, -1, 0},  {1, 1, 0},  {-1, 1, 0}, {-1, -1, 1}, {0, -1, 1},
    {1, -1, 1},   {1, 0, 1},   {1, 1, 1},   {0, 1, 1},  {-1, 1, 1}, {-1, 0, 1}};

struct Shape {
    const char* name;
    int nodeCount;
    uint8_t shapeCode;
    bool solid;
    const double (*natural)[3];
};

const Shape kShapes[] = {
    {"3-node triangle", 3, 3, false, kTri3},   {"6-node triangle", 6, 4, false, kTri6},
    {"4-node quad", 4, 5, false, kQuad4},      {"8-node quad", 8, 6, false, kQuad8},
    {"4-node tetrahedron", 4, 7, true, kTet4}, {"10-node tetrahedron", 10, 8, true, kTet10},
    {"6-node wedge", 6, 9, true, kWedge6},     {"15-node wedge", 15, 20, true, kWedge15},
    {"8-node hexahedron", 8, 11, true, kHex8}, {"20-node hexahedron", 20, 12, true, kHex20},
};

// An affine placement of natural coordinates in space: a skewed, stretched element.
void placeNatural(const double* n, bool solid, double* x)
{
    x[0] = 2 + 3 * n[0] + 1 * n[1] + (solid ? 0.5 * n[2] : 0);
    x[1] = -1 + 0.5 * n[0] + 2 * n[1] + (solid ? 0.25 * n[2] : 0);
    x[2] = solid ? 4 + 0.2 * n[0] - 0.3 * n[1] + 1.5 * n[2] : 0;
}

// A hand-made element of a shape with its nodes' screen positions placed affinely.
struct TestElement {
    NodeRecord nodes[20] = {};
    NodeRecord* pointers[20] = {};
    ElementRecord element = {};
    PropertySet set = {};
    explicit TestElement(const Shape& shape)
    {
        set.elementType = shape.solid ? 5 : 1; // solid or plane strain
        for (int i = 0; i < shape.nodeCount; i++) {
            // Triangles place their area coordinates through the first two of them.
            placeNatural(shape.natural[i], shape.solid, nodes[i].screen);
            pointers[i] = &nodes[i];
        }
        element.nodes = pointers;
        element.nodeCount = (uint8_t)shape.nodeCount;
        element.shapeCode = shape.shapeCode;
        element.propertySet = &set;
    }
};

class ElementLocation : public ::testing::Test {
protected:
    void SetUp() override
    {
        gModelDimension = 3;
        gAnalysisType = 0;
        gMultiStageOn = 0;
    }
};

void expectNatural(const double* got, const double* want, const std::string& what)
{
    for (int k = 0; k < 3; k++)
        EXPECT_NEAR(got[k], want[k], 1e-9) << what << " coordinate " << k;
}

TEST_F(ElementLocation, NaturalCoordinatesAtEveryNodeOfEveryShape)
{
    for (const Shape& shape : kShapes) {
        TestElement e(shape);
        for (int i = 0; i < shape.nodeCount; i++) {
            double out[3] = {7, 7, 7};
            std::string what = std::string(shape.name) + " node " + std::to_string(i);
            EXPECT_EQ(locatePointByElementType(&e.element, e.nodes[i].screen, out, 0), 1)
                << what;
            expectNatural(out, shape.natural[i], what);
        }
    }
}

TEST_F(ElementLocation, InteriorPointsOfAffineElementsAreExact)
{
    const double planeInterior[3] = {0.3, -0.2, 0};
    const double solidInterior[3] = {0.2, 0.3, 0.1}; // inside every solid shape
    for (const Shape& shape : kShapes) {
        TestElement e(shape);
        double natural[3];
        bool triangle = shape.nodeCount == 3 || shape.nodeCount == 6;
        if (!shape.solid && triangle) {
            natural[0] = 0.2, natural[1] = 0.5, natural[2] = 0.3;
        } else {
            const double* n = shape.solid ? solidInterior : planeInterior;
            natural[0] = n[0], natural[1] = n[1], natural[2] = n[2];
        }
        double p[3];
        placeNatural(natural, shape.solid, p);
        double out[3];
        EXPECT_EQ(locatePointByElementType(&e.element, p, out, 0), 1) << shape.name;
        expectNatural(out, natural, shape.name);
    }
}

TEST_F(ElementLocation, PlaneElementEdgeCases)
{
    const double square[4][3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    struct Case { double p[3]; bool inside; double xi, eta; } cases[] = {
        {{1, 1, 0}, true, 0, 0},
        {{2, 2, 0}, true, 1, 1},
        {{0.5, 0.5, 0}, true, -0.5, -0.5}, // on the shared diagonal: taken from t0
        {{3, 1, 0}, false, 2, 0},         // outside: extrapolated from the nearer piece
    };
    for (const Case& c : cases) {
        double out[3] = {9, 9, 9};
        EXPECT_EQ(locatePointInShape(square, 4, c.p, out), c.inside) << c.p[0];
        EXPECT_NEAR(out[0], c.xi, 1e-12) << c.p[0];
        EXPECT_NEAR(out[1], c.eta, 1e-12) << c.p[0];
        EXPECT_EQ(out[2], 0.0);
    }
    double out[3] = {9, 9, 9};
    const double p[3] = {1, 1, 0};
    EXPECT_EQ(locatePointInShape(square, 5, p, out), 0); // no such shape
    EXPECT_EQ(out[0], 9);
    const double flat[4][3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    EXPECT_EQ(locatePointInShape(flat, 4, p, out), 0); // every piece degenerate
    EXPECT_EQ(out[0], 9);
}

TEST_F(ElementLocation, SolidOutsideWithAndWithoutNearest)
{
    TestElement e(kShapes[8]); // 8-node hexahedron
    double natural[3] = {1.5, 0, 0};
    double p[3];
    placeNatural(natural, true, p);
    double out[3] = {0, 0, 0};
    EXPECT_EQ(locatePointInSolid(&e.element, p, out, 0), 0);
    for (double x : out)
        EXPECT_EQ(x, 1e29);
    EXPECT_EQ(locatePointInSolid(&e.element, p, out, 1), 0);
    for (double x : out) {
        EXPECT_TRUE(std::isfinite(x));
        EXPECT_LT(std::fabs(x), 10.0);
    }
    EXPECT_GT(out[0], 1.0); // beyond the face xi = 1

    // The tetrahedron with its corners at its natural coordinates gives p back.
    TestElement tet(kShapes[4]);
    for (int i = 0; i < 4; i++)
        for (int k = 0; k < 3; k++)
            tet.nodes[i].screen[k] = kTet4[i][k];
    const double q[3] = {0.1, 0.2, 0.3};
    EXPECT_EQ(locatePointInSolid(&tet.element, q, out, 0), 1);
    expectNatural(out, q, "tetrahedron identity");

    SolidTetrahedron pieces[kMaxSolidTetrahedra];
    int16_t count = -1;
    TestElement odd(kShapes[0]);
    odd.element.nodeCount = 5;
    splitSolidIntoTetrahedra(&odd.element, pieces, &count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(locatePointInSolid(&odd.element, q, out, 1), 0);
}

TEST_F(ElementLocation, DispatchByKind)
{
    TestElement quad(kShapes[2]);
    double p[3];
    const double centre[3] = {0, 0, 0};
    placeNatural(centre, false, p);
    double out[3];

    quad.element.propertySet = nullptr;
    quad.element.shapeCode = 1; // line shape without a property set
    EXPECT_EQ(locatePointByElementType(&quad.element, p, out, 1), 0);
    quad.element.shapeCode = 13; // unknown shape
    EXPECT_EQ(locatePointByElementType(&quad.element, p, out, 1), 0);
    EXPECT_EQ(locatePointByElementType(nullptr, p, out, 1), 0);

    quad.element.shapeCode = 5; // quadrilateral shape without a property set
    EXPECT_EQ(locatePointByElementType(&quad.element, p, out, 1), 1);
    TestElement hex(kShapes[8]);
    hex.element.propertySet = nullptr; // hexahedron shape code 11: a solid
    double q[3];
    placeNatural(centre, true, q);
    EXPECT_EQ(locatePointByElementType(&hex.element, q, out, 1), 1);

    PropertySet set = {};
    quad.element.propertySet = &set;
    struct Case { int16_t type; int16_t analysis; uint8_t found; } cases[] = {
        {0, 0, 1}, {4, 0, 1}, {14, 0, 1}, {6, 0, 0}, {7, 0, 0}, {80, 2, 1}, {80, 6, 0},
    };
    for (const Case& c : cases) {
        set.elementType = c.type;
        gAnalysisType = c.analysis;
        EXPECT_EQ(locatePointByElementType(&quad.element, p, out, 1), c.found)
            << c.type << " " << c.analysis;
    }
}

TEST_F(ElementLocation, ModelPositionWrapperRestoresNodes)
{
    TestElement quad(kShapes[2]);
    for (int i = 0; i < 4; i++) {
        for (int k = 0; k < 3; k++) {
            quad.nodes[i].pos[k] = quad.nodes[i].screen[k] * 10; // model positions differ
            quad.nodes[i].screen[k] = -50 - k;
        }
    }
    NodeRecord saved[4];
    for (int i = 0; i < 4; i++)
        saved[i] = quad.nodes[i];
    const double natural[3] = {0.5, 0.25, 0};
    double p[3];
    placeNatural(natural, false, p);
    for (double& x : p)
        x *= 10;
    double out[3];
    EXPECT_EQ(isPointInElement(&quad.element, p, out), 1);
    expectNatural(out, natural, "model positions");
    for (int i = 0; i < 4; i++) {
        for (int k = 0; k < 3; k++) {
            EXPECT_EQ(quad.nodes[i].pos[k], saved[i].pos[k]);
            EXPECT_EQ(quad.nodes[i].screen[k], saved[i].screen[k]);
        }
    }
}

TEST_F(ElementLocation, CursorPointInWindowPixels)
{
    TestElement quad(kShapes[2]);
    const double pixels[4][2] = {{100, 100}, {200, 100}, {200, 180}, {100, 180}};
    for (int i = 0; i < 4; i++) {
        quad.nodes[i].screen[0] = pixels[i][0];
        quad.nodes[i].screen[1] = pixels[i][1];
        quad.nodes[i].screen[2] = 0;
    }
    gHoverWindow = kNoWindow; // the point stays as recorded
    makePackedPoint(175, 160, &gCursorPoint);
    double out[3];
    EXPECT_EQ(locateCursorInElement(&quad.element, out), 1);
    EXPECT_NEAR(out[0], 0.5, 1e-12);
    EXPECT_NEAR(out[1], 0.5, 1e-12);
    makePackedPoint(250, 160, &gCursorPoint);
    EXPECT_EQ(locateCursorInElement(&quad.element, out), 0);
}

TEST_F(ElementLocation, ConvexPolygon)
{
    const double square[4][3] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    const double inside[3] = {1, 1, 0}, onEdge[3] = {2, 0, 0}, outside[3] = {5, 1, 0};
    EXPECT_EQ(isPointInConvexPolygon(square, 4, inside), 1);
    EXPECT_EQ(isPointInConvexPolygon(square, 4, onEdge), 0);
    EXPECT_EQ(isPointInConvexPolygon(square, 4, outside), 0);
    EXPECT_EQ(isPointInConvexPolygon(square, 0, outside), 1);
}

} // namespace
