// Projection of points onto surface primitives along a ray: the nearest and the farthest
// hit on a plane, sphere, cylinder, torus and the control-net surfaces, the nearest of
// several primitives, a missed ray, and the facing values that steer the search.
#include <gtest/gtest.h>

#include <cmath>

#include "core/memory.h"
#include "core/objects.h"
#include "geometry/curve_commands.h"
#include "mesh/extrude_targets.h"
#include "mesh/primitive_projection.h"
#include "model/model_fixture.h"

namespace {

const double kIdentity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}; // ray along +z
const double kAlongX[3][3] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};   // ray along +x

class PrimitiveProjection : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::setUpEmptyModel(1);
        gTargetPrimitiveCount = 0;
        gFarthestHit = 0;
    }

    static PointRecord* keyPoint(double x, double y, double z)
    {
        PointRecord* point = (PointRecord*)allocZeroedArray(1, sizeof(PointRecord));
        point->pos[0] = x;
        point->pos[1] = y;
        point->pos[2] = z;
        return point;
    }

    // Lists the primitive as a target, keeping it in the primitive table as the model does.
    static CurveRecord* addTarget(CurveRecord* primitive)
    {
        gPrimitiveTable[gPrimitiveCount++] = primitive;
        gTargetPrimitiveList[gTargetPrimitiveCount++] = primitive;
        return primitive;
    }

    static CurveRecord* sphere(double x, double y, double z, double radius)
    {
        CurveRecord* p = newCurveRecord();
        p->type = kPrimitiveSphere;
        p->startPoint = keyPoint(x, y, z);
        p->endPoint = p->startPoint;
        p->geometry[kPrimRadius1] = radius;
        return p;
    }

    // A cylinder or torus on the z axis through the origin.
    static CurveRecord* onZAxis(int16_t type, double r1, double r2, double length)
    {
        CurveRecord* p = newCurveRecord();
        p->type = type;
        p->startPoint = keyPoint(0, 0, 0);
        p->endPoint = p->startPoint;
        p->geometry[kPrimAxis + 2] = 1.0;
        p->geometry[kPrimRadius1] = r1;
        p->geometry[kPrimRadius2] = r2;
        p->geometry[kPrimAxisLength] = length;
        return p;
    }

    static CurveRecord* plane(const double pts[3][3])
    {
        CurveRecord* p = newCurveRecord();
        p->type = kPrimitiveFlatPlane;
        p->pointCount = 3;
        allocCurvePoints(p);
        for (int k = 0; k < 3; k++)
            for (int i = 0; i < 3; i++)
                p->points[k][i] = pts[k][i];
        return p;
    }

    // An n x n net over [0, 2] x [0, 2], flat at z = 0 except its inner points at z = 1.
    static CurveRecord* bumpNet(int16_t type, int16_t n)
    {
        CurveRecord* p = newCurveRecord();
        p->type = type;
        p->netSize = n;
        p->netSize2 = n;
        p->pointCount = (int16_t)(n * n);
        allocCurvePoints(p);
        for (int r = 0; r < n; r++) {
            for (int c = 0; c < n; c++) {
                bool inner = r > 0 && c > 0 && r < n - 1 && c < n - 1;
                p->points[r * n + c][0] = 2.0 * r / (n - 1);
                p->points[r * n + c][1] = 2.0 * c / (n - 1);
                p->points[r * n + c][2] = inner ? 1.0 : 0.0;
            }
        }
        return p;
    }

    // Casts from (x, y, z) along the frame; false when nothing was hit.
    static bool cast(double x, double y, double z, const double frame[3][3], double* hit)
    {
        DivisionPoint source = {};
        DivisionPoint target = {};
        source.pos[0] = x;
        source.pos[1] = y;
        source.pos[2] = z;
        for (int i = 0; i < 3; i++)
            target.pos[i] = -77.0;
        int found = projectPointOntoPrimitives(&source, &target, frame);
        for (int i = 0; i < 3; i++)
            hit[i] = target.pos[i];
        return found != 0;
    }
};

TEST_F(PrimitiveProjection, FlatPlaneIsHitExactly)
{
    const double pts[3][3] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 2}}; // z = y / 2
    addTarget(plane(pts));
    double hit[3];
    ASSERT_TRUE(cast(1, 1, 10, kIdentity, hit));
    EXPECT_NEAR(hit[0], 1.0, 1e-9);
    EXPECT_NEAR(hit[1], 1.0, 1e-9);
    EXPECT_NEAR(hit[2], 0.5, 1e-9);
}

TEST_F(PrimitiveProjection, SphereGivesNearHitOrFarHit)
{
    addTarget(sphere(1, 1, 1, 2));
    double expected = std::sqrt(4.0 - 0.09 - 0.04);
    struct Case {
        uint8_t farthest;
        double z;
    };
    for (Case c : {Case{0, 1.0 + expected}, Case{1, 1.0 - expected}}) {
        gFarthestHit = c.farthest;
        double hit[3];
        ASSERT_TRUE(cast(1.3, 1.2, 10, kIdentity, hit)) << "farthest " << (int)c.farthest;
        EXPECT_NEAR(hit[0], 1.3, 1e-9); // the hit lies on the ray
        EXPECT_NEAR(hit[1], 1.2, 1e-9);
        EXPECT_NEAR(hit[2], c.z, 0.02) << "farthest " << (int)c.farthest;
    }
}

TEST_F(PrimitiveProjection, CylinderAndConeAlongASidewaysRay)
{
    struct Case {
        double r1, r2;
        uint8_t farthest;
        double x; // where the ray y = 0.3, z = 2 meets the surface
    };
    const double mid = std::sqrt(1.0 - 0.09);         // radius 1 at every height
    const double cone = std::sqrt(4.0 - 0.09);        // radii 1 and 3: radius 2 at half height
    const Case cases[] = {{1, 1, 0, -mid}, {1, 1, 1, mid}, {1, 3, 0, -cone}, {1, 3, 1, cone}};
    for (const Case& c : cases) {
        gTargetPrimitiveCount = 0;
        addTarget(onZAxis(kPrimitiveCylinder, c.r1, c.r2, 4.0));
        gFarthestHit = c.farthest;
        double hit[3];
        ASSERT_TRUE(cast(-5, 0.3, 2, kAlongX, hit));
        EXPECT_NEAR(hit[1], 0.3, 1e-9);
        EXPECT_NEAR(hit[2], 2.0, 1e-9);
        EXPECT_NEAR(hit[0], c.x, 0.02) << "radii " << c.r1 << ", " << c.r2;
    }
}

TEST_F(PrimitiveProjection, TorusTubeIsHitFromAbove)
{
    addTarget(onZAxis(kPrimitiveTorus, 1.0, 3.0, 0.0));
    double d = std::sqrt(9.0 + 0.04) - 3.0; // distance of the ray from the tube's centre line
    double z = std::sqrt(1.0 - d * d);
    for (uint8_t farthest : {0, 1}) {
        gFarthestHit = farthest;
        double hit[3];
        ASSERT_TRUE(cast(3, 0.2, 10, kIdentity, hit));
        EXPECT_NEAR(hit[2], farthest ? -z : z, 0.02);
    }
}

TEST_F(PrimitiveProjection, ControlNetSurfaces)
{
    struct Case {
        int16_t type;
        int16_t n;
        double z; // the surface height above (1, 1)
    };
    const Case cases[] = {
        {kPrimitiveBezier, 3, 0.25},    // 4 u (1 - u) v (1 - v) at the middle
        {kPrimitiveNurbs, 3, 0.25},     // the same Bezier evaluation
        {kPrimitiveLagrange, 3, 1.0},   // passes through its middle control point
        {kPrimitiveBspline, 4, 0.5625}, // cubic basis (1, 3, 3, 1) / 8 in both directions
    };
    for (const Case& c : cases) {
        gTargetPrimitiveCount = 0;
        addTarget(bumpNet(c.type, c.n));
        double hit[3];
        ASSERT_TRUE(cast(1, 1, 5, kIdentity, hit)) << "type " << c.type;
        EXPECT_NEAR(hit[2], c.z, 0.01) << "type " << c.type;
    }
}

TEST_F(PrimitiveProjection, NearestOfSeveralPrimitivesWins)
{
    const double low[3][3] = {{-5, -5, 0}, {5, -5, 0}, {5, 5, 0}};
    addTarget(plane(low));
    addTarget(sphere(0, 0, 3, 1));
    double hit[3];
    ASSERT_TRUE(cast(0.1, 0.1, 10, kIdentity, hit));
    EXPECT_NEAR(hit[2], 3.0 + std::sqrt(1.0 - 0.02), 0.02); // the sphere's top
    gFarthestHit = 1;
    ASSERT_TRUE(cast(0.1, 0.1, 10, kIdentity, hit));
    EXPECT_NEAR(hit[2], 0.0, 1e-9); // the plane lies farthest
}

TEST_F(PrimitiveProjection, MissedRayLeavesTheTargetAlone)
{
    addTarget(sphere(0, 0, 0, 1));
    double hit[3];
    EXPECT_FALSE(cast(5, 5, 10, kIdentity, hit));
    EXPECT_EQ(hit[0], -77.0);
    EXPECT_EQ(hit[2], -77.0);
    gTargetPrimitiveCount = 0;
    EXPECT_FALSE(cast(0, 0, 10, kIdentity, hit));
}

TEST_F(PrimitiveProjection, DrawingKindCodesAreNeverHit)
{
    CurveRecord* odd = sphere(0, 0, 0, 1);
    odd->type = 88; // a sphere drawing kind, never a primitive's code
    addTarget(odd);
    double hit[3];
    EXPECT_FALSE(cast(0.1, 0.1, 10, kIdentity, hit));
}

} // namespace
