// Points projected onto the surface primitive being meshed: the nearest point of a sphere,
// the plain copy without a primitive, and the sub-grid placement mode that uses it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "geometry/curve_commands.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "model/regions.h"

namespace {

class PrimitiveProjectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setRecordSizes();
        allocModelWorkspace();
        gModelDimension = 3;
        sphere_ = newCurveRecord();
        sphere_->type = kPrimitiveSphere;
        const double centre[3] = {1.0, 2.0, 3.0};
        sphere_->startPoint = findOrAddPoint(centre);
        sphere_->geometry[kPrimRadius1] = 2.0;
        gCurrentMeshPrimitive = sphere_;
    }
    void TearDown() override
    {
        gCurrentMeshPrimitive = nullptr;
        freeCurveRecord(sphere_);
    }
    CurveRecord* sphere_ = nullptr;
};

TEST_F(PrimitiveProjectionTest, NearestPointOfASphere)
{
    struct Case {
        double p[3];
        double expected[3];
    } cases[] = {
        {{1, 2, 13}, {1, 2, 5}},       // above the pole
        {{4, 6, 3}, {2.2, 3.6, 3}},    // in the equator plane, (3, 4) away
        {{1.5, 2, 3}, {3, 2, 3}},      // inside: pushed out along its direction
    };
    for (const Case& c : cases) {
        double out[3] = {0, 0, 0};
        projectOntoCurrentPrimitive(c.p, out);
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(out[i], c.expected[i], 1e-7) << i;
    }
}

TEST_F(PrimitiveProjectionTest, WithoutAPrimitiveThePointIsCopiedAndTheSubgridModeUsesIt)
{
    double p[3] = {7, 2, 3}, out[3] = {0, 0, 0};
    projectGeneratedPoint(p, out, nullptr, 0, kProjectPrimitive);
    EXPECT_NEAR(out[0], 3.0, 1e-7);
    gCurrentMeshPrimitive = nullptr;
    projectOntoCurrentPrimitive(p, out);
    EXPECT_DOUBLE_EQ(out[0], 7.0);
}

} // namespace
