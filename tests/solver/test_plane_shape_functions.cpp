// Plane shape functions: each is 1 at its own node and 0 at the others, they sum to 1
// with derivatives summing to 0, the known centre values, and the bubble option.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/mesh_objects.h"

namespace {

struct Family {
    int16_t nodeCount;
    std::vector<std::pair<double, double>> nodes; // natural coordinates in node order
};

const std::vector<Family>& families()
{
    static const std::vector<Family> list = {
        {3, {{1, 0}, {0, 1}, {0, 0}}},
        {4, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
        {6, {{1, 0}, {0.5, 0.5}, {0, 1}, {0, 0.5}, {0, 0}, {0.5, 0}}},
        {8, {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}},
    };
    return list;
}

} // namespace

TEST(PlaneShapeFunctions, KroneckerPropertyAndPartitionOfUnity)
{
    gUseBubbleFunctions = 0;
    for (const Family& f : families()) {
        for (size_t a = 0; a < f.nodes.size(); a++) {
            NaturalPoint p = {f.nodes[a].first, f.nodes[a].second, 0.0};
            ShapeRow row = {};
            evalPlaneShapeFunctions(f.nodeCount, &p, 0, &row);
            for (int k = 0; k < f.nodeCount; k++)
                EXPECT_NEAR(row.value[4 * k], k == (int)a ? 1.0 : 0.0, 1e-12)
                    << f.nodeCount << " nodes, node " << k << " at node " << a;
        }
        NaturalPoint q = {0.21, 0.13, 0.0};
        ShapeRow row = {};
        evalPlaneShapeFunctions(f.nodeCount, &q, 0, &row);
        double sum = 0.0, dXi = 0.0, dEta = 0.0;
        for (int k = 0; k < f.nodeCount; k++) {
            sum += row.value[4 * k];
            dXi += row.value[4 * k + 1];
            dEta += row.value[4 * k + 2];
        }
        EXPECT_NEAR(sum, 1.0, 1e-12) << f.nodeCount;
        EXPECT_NEAR(dXi, 0.0, 1e-12) << f.nodeCount;
        EXPECT_NEAR(dEta, 0.0, 1e-12) << f.nodeCount;
    }
}

TEST(PlaneShapeFunctions, CentreValuesAndDerivativesByFiniteDifference)
{
    gUseBubbleFunctions = 0;
    NaturalPoint centre = {0.0, 0.0, 0.0};
    ShapeRow row = {};
    evalPlaneShapeFunctions(4, &centre, 0, &row);
    for (int k = 0; k < 4; k++)
        EXPECT_DOUBLE_EQ(row.value[4 * k], 0.25);
    NaturalPoint third = {1.0 / 3, 1.0 / 3, 0.0};
    evalPlaneShapeFunctions(6, &third, 0, &row);
    for (int k = 0; k < 6; k++)
        EXPECT_NEAR(row.value[4 * k], k % 2 == 0 ? -1.0 / 9 : 4.0 / 9, 1e-12) << k;
    // Derivatives against central differences of the values.
    for (const Family& f : families()) {
        NaturalPoint p = {0.3, 0.2, 0.0}, px = p, py = p, mx = p, my = p;
        const double h = 1e-6;
        px.xi += h;
        mx.xi -= h;
        py.eta += h;
        my.eta -= h;
        ShapeRow r = {}, rpx = {}, rmx = {}, rpy = {}, rmy = {};
        evalPlaneShapeFunctions(f.nodeCount, &p, 0, &r);
        evalPlaneShapeFunctions(f.nodeCount, &px, 1, &rpx);
        evalPlaneShapeFunctions(f.nodeCount, &mx, 1, &rmx);
        evalPlaneShapeFunctions(f.nodeCount, &py, 1, &rpy);
        evalPlaneShapeFunctions(f.nodeCount, &my, 1, &rmy);
        for (int k = 0; k < f.nodeCount; k++) {
            EXPECT_NEAR(r.value[4 * k + 1], (rpx.value[4 * k] - rmx.value[4 * k]) / (2 * h), 1e-6);
            EXPECT_NEAR(r.value[4 * k + 2], (rpy.value[4 * k] - rmy.value[4 * k]) / (2 * h), 1e-6);
        }
    }
}

TEST(PlaneShapeFunctions, ValuesOnlyModeAndBubble)
{
    ShapeRow row = {};
    row.value[1] = 42.0;
    NaturalPoint centre = {0.0, 0.0, 0.0};
    gUseBubbleFunctions = 0;
    evalPlaneShapeFunctions(4, &centre, 1, &row);
    EXPECT_DOUBLE_EQ(row.value[1], 42.0); // mode 1 leaves the derivatives
    row.value[16] = -5.0;
    evalPlaneShapeFunctions(4, &centre, 0, &row);
    EXPECT_DOUBLE_EQ(row.value[16], -5.0); // slot 4 untouched without the bubble
    gUseBubbleFunctions = 1;
    evalPlaneShapeFunctions(4, &centre, 0, &row);
    EXPECT_DOUBLE_EQ(row.value[16], 1.0);
    EXPECT_DOUBLE_EQ(row.value[17], 0.0);
    NaturalPoint corner = {1.0, 0.0, 0.0};
    evalPlaneShapeFunctions(3, &corner, 0, &row);
    EXPECT_DOUBLE_EQ(row.value[12], 0.0); // the bubble vanishes at the nodes
    gUseBubbleFunctions = 0;
    ShapeRow untouched = {};
    untouched.value[0] = 3.0;
    evalPlaneShapeFunctions(5, &centre, 0, &untouched);
    EXPECT_DOUBLE_EQ(untouched.value[0], 3.0); // no family of 5 nodes
}
