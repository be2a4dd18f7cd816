// Curves built by type code from their defining points and turned into display points:
// a table of every type code, exact positions of arcs, circles, ellipses and rectangles,
// the spline family's rules, the preview that adds no key point, the commit of a drawn
// curve and the explosion of a rectangle into its sides.
#include "test_curve_fixture.h"

#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/vector_math.h"
#include "geometry/curve_commands.h"
#include "geometry/curve_construction.h"
#include "geometry/drawing_modes.h"
#include "interaction/selection_state.h"
#include "model/curves.h"
#include "model/sets.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "view/drawing_primitives.h"
#include "view/view_state.h"

namespace {

std::vector<std::string> gNotices; // notices shown during a test

void recordNotice(PlatModalLoop* loop, void*)
{
    gNotices.push_back(loop->text ? loop->text : "");
    platEndModalLoop(loop, kIdOk);
}

class CurveConstruction : public CurveFixture {
protected:
    void SetUp() override
    {
        CurveFixture::SetUp();
        // Looking down the z axis: a normal along +z faces the viewer.
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 3; c++)
                gViewRotation[r][c] = r == c ? 1.0 : 0.0;
        gSegmentMode = 0;
        gCircleRadius = 3.0;
        gArcAngle = 90.0;
    }

    // Key points of the given coordinates as the defining points.
    static void pick(const std::vector<std::vector<double>>& points)
    {
        gDefiningPointCount = 0;
        for (const std::vector<double>& p : points) {
            const double xyz[3] = {p[0], p[1], p.size() > 2 ? p[2] : 0.0};
            gDefiningPoints[gDefiningPointCount++] = findOrAddPoint(xyz);
        }
        gDefiningPoints[gDefiningPointCount] = nullptr;
    }

    // A new segment of the type built from the points.
    CurveRecord* build(int16_t type, const std::vector<std::vector<double>>& points)
    {
        pick(points);
        CurveRecord* c = newCurveRecord();
        c->type = type;
        setCurveDefiningPoints(c, gDefiningPointCount);
        return addCurve(c);
    }
};

} // namespace

TEST_F(CurveConstruction, EveryTypeCodeAndItsDisplayPoints)
{
    struct Case {
        int16_t type;
        std::vector<std::vector<double>> points;
        int16_t builtType;
        int16_t storedPoints;
        int16_t displayPoints;
    };
    const std::vector<std::vector<double>> square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const Case cases[] = {
        {0, {{2, 3}}, 0, 2, 2},
        {1, {{0, 0}, {3, 4}}, 1, 2, 2},
        {10, {{0, 0}, {1, 0}, {0, -1}}, 10, 1, 41},     // the shorter quarter
        {11, {{0, 0}, {2, 0}, {0, 2}}, 11, 1, 120},     // clockwise on screen: three quarters (80 x -1.5 truncates to -119)
        {12, {{0, 0}, {2, 0}, {0, 2}}, 12, 1, 41},      // counter-clockwise: one quarter
        {13, {{0, 0}, {10, 0}, {10, 10}}, 11, 1, 81},   // a half circle through three points
        {14, {{0, 0}, {1, 0}, {0, 1}}, 11, 1, 41},      // 90 degrees clockwise
        {16, {{0, 0}, {1, 0}, {0, 1}}, 16, 1, 161},
        {17, {{0, 0}, {1, 0}, {0, 1}}, 17, 1, 161},
        {18, {{0, 0}, {10, 0}, {10, 10}}, 18, 1, 161},
        {19, {{1, 2}}, 19, 1, 161},
        {11, {{0, 0}, {1, 0}}, 16, 1, 161},             // two points: a full clockwise circle
        {21, {{0, 0}, {2, 0}, {0, 1}}, 21, 3, 41},
        {22, {{0, 0}, {2, 0}, {0, 1}}, 22, 3, 81},
        {23, {{0, 0}, {2, 0}, {0, 1}}, 23, 3, 161},
        {211, {{0, 0}, {2, 0}, {0, 1}}, 211, 3, 120},
        {221, {{0, 0}, {2, 0}, {0, 1}}, 221, 3, 41},
        {231, {{0, 0}, {2, 0}, {0, 1}}, 231, 3, 41},
        {241, {{0, 0}, {2, 0}, {0, 1}}, 241, 3, 41},
        {261, {{0, 0}, {2, 0}, {0, 1}}, 261, 3, 161},
        {271, {{0, 0}, {2, 0}, {0, 1}}, 271, 3, 161},
        {31, square, 31, 4, 31},
        {31, {{0, 0}, {1, 1}, {2, 0}}, 35, 3, 21},       // three points make the polynomial
        {32, square, 32, 4, 31},
        {32, {{0, 0}, {5, 0}}, 1, 2, 2},                 // two points make a straight line
        {33, square, 33, 4, 31},
        {34, square, 34, 4, 31},
        {35, {{0, 0}, {1, 1}, {2, 0}, {3, 1}}, 35, 4, 31},
        {36, square, 36, 4, 4},
        {41, {{0, 0}, {2, 1}}, 41, 5, 5},
        {71, {{0, 0}, {2, 0}, {2, 3}}, 71, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " from " << c.points.size() << " points");
        CurveRecord* curve = build(c.type, c.points);
        EXPECT_EQ(curve->type, c.builtType);
        EXPECT_EQ(curve->pointCount, c.storedPoints);
        ASSERT_NE(curve->startPoint, nullptr);
        ASSERT_NE(curve->endPoint, nullptr);
        tessellateCurveForDisplay(curve);
        EXPECT_EQ(gDisplayPointCount, c.displayPoints);
        // Display points start at the start key point (point curves and point sequences
        // at their first stored point).
        expectPoint(gDisplayPointBuffer[0], curve->startPoint->pos[0], curve->startPoint->pos[1],
                    curve->startPoint->pos[2], 1e-9);
    }
    // Codes without a rule leave the segment as it was.
    CurveRecord* segmentCurve = build(37, square);
    EXPECT_EQ(segmentCurve->pointCount, 0);
    EXPECT_EQ(segmentCurve->startPoint, nullptr);
}

TEST_F(CurveConstruction, ExactPositionsOfArcsCirclesAndEllipses)
{
    const double h = std::sqrt(0.5);
    // A counter-clockwise quarter arc of radius 2: its middle display point at 45 degrees.
    CurveRecord* quarter = build(12, {{0, 0}, {2, 0}, {0, 2}});
    tessellateCurveForDisplay(quarter);
    expectPoint(gDisplayPointBuffer[20], 2 * h, 2 * h, 0);
    expectPoint(gDisplayPointBuffer[40], 0, 2, 0);
    EXPECT_EQ(quarter->endPoint, gDefiningPoints[2]); // the end found at the picked point
    // The shorter "Arc" from 0 toward 270 degrees turns clockwise through 315 degrees.
    CurveRecord* shorter = build(10, {{0, 0}, {1, 0}, {0, -1}});
    EXPECT_NEAR(std::fabs(shorter->geometry[kGeomSweptAngle]), M_PI / 2, 1e-12);
    tessellateCurveForDisplay(shorter);
    expectPoint(gDisplayPointBuffer[20], h, -h, 0);
    // A circle closes on its start.
    CurveRecord* circle = build(17, {{1, 1}, {3, 1}, {1, 2}});
    EXPECT_EQ(circle->endPoint, circle->startPoint);
    tessellateCurveForDisplay(circle);
    expectPoint(gDisplayPointBuffer[160], 3, 1, 0);
    expectPoint(gDisplayPointBuffer[80], -1, 1, 0);
    // Three points: centre (5, 5), radius 5 sqrt 2, the middle point on (10, 0).
    CurveRecord* three = build(13, {{0, 0}, {10, 0}, {10, 10}});
    expectPoint(three->points[0], 5, 5, 0);
    EXPECT_NEAR(three->geometry[kGeomRadius], 5 * std::sqrt(2.0), 1e-12);
    tessellateCurveForDisplay(three);
    expectPoint(gDisplayPointBuffer[40], 10, 0, 0);
    expectPoint(gDisplayPointBuffer[80], 10, 10, 0);
    // Three points in line make a straight line from the first to the third.
    CurveRecord* straight = build(13, {{0, 0}, {1, 1}, {2, 2}});
    EXPECT_EQ(straight->type, kCurveLine);
    expectPoint(straight->points[1], 2, 2, 0);
    // Centre and radius: the start one radius along x, a full turn.
    CurveRecord* byRadius = build(19, {{1, 2}});
    expectPoint(byRadius->startPoint->pos, 4, 2, 0);
    EXPECT_NEAR(byRadius->geometry[kGeomSweptAngle], 2 * M_PI, 1e-12);
    // Centre and angle: 90 degrees clockwise on screen ends at (0, -1).
    CurveRecord* byAngle = build(14, {{0, 0}, {1, 0}, {0, 1}});
    expectPoint(byAngle->endPoint->pos, 0, -1, 0);
    // Ellipses: semi-axes 2 and 1; the quarter ends on the second axis, the half opposite.
    CurveRecord* quarterEllipse = build(21, {{0, 0}, {2, 0}, {0, 1}});
    EXPECT_NEAR(quarterEllipse->geometry[kGeomRadius], 2, 1e-12);
    EXPECT_NEAR(quarterEllipse->geometry[kGeomRadius2], 1, 1e-12);
    expectPoint(quarterEllipse->endPoint->pos, 0, 1, 0);
    expectPoint(quarterEllipse->points[2], 0, 1, 0);
    CurveRecord* half = build(22, {{0, 0}, {2, 0}, {0, 1}});
    expectPoint(half->endPoint->pos, -2, 0, 0);
    tessellateCurveForDisplay(half);
    expectPoint(gDisplayPointBuffer[40], 0, 1, 0);
    // An elliptic arc through a point: the second semi-axis makes the ellipse pass there.
    CurveRecord* through = build(241, {{0, 0}, {2, 0}, {1, 1}});
    const double t = through->geometry[kGeomSweptAngle];
    const double a = through->geometry[kGeomRadius], b = through->geometry[kGeomRadius2];
    EXPECT_NEAR(a * std::cos(t), 1, 1e-12);
    EXPECT_NEAR(b * std::sin(t), 1, 1e-12);
}

TEST_F(CurveConstruction, RectanglesLieInThePlaneOfLeastDifference)
{
    struct Case {
        std::vector<double> from, to;
        std::vector<std::vector<double>> corners;
    };
    const Case cases[] = {
        {{0, 0, 0}, {2, 1, 0}, {{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, 0}, {0, 0, 0}}},
        {{0, 0, 0}, {0, 2, 1}, {{0, 0, 0}, {0, 0, 1}, {0, 2, 1}, {0, 2, 0}, {0, 0, 0}}},
        {{0, 0, 0}, {3, 3, 1}, {{0, 0, 0}, {0, 3, 0}, {3, 3, 1}, {3, 0, 1}, {0, 0, 0}}},
        {{0, 0, 0}, {2, 2, 2}, {{0, 0, 0}, {0, 0, 2}, {2, 2, 2}, {2, 2, 0}, {0, 0, 0}}}, // ties: x
    };
    for (const Case& c : cases) {
        CurveRecord* r = build(41, {c.from, c.to});
        for (int k = 0; k < 5; k++)
            expectPoint(r->points[k], c.corners[k][0], c.corners[k][1], c.corners[k][2]);
    }
}

TEST_F(CurveConstruction, SplineFamilyRules)
{
    // A closed cubic spline: both tangents the same unit vector; an open one: free ends.
    pick({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    gDefiningPoints[4] = gDefiningPoints[0];
    CurveRecord* closed = newCurveRecord();
    closed->type = kCurveCubicSpline;
    setCurveDefiningPoints(closed, 5);
    addCurve(closed);
    const double* s = &closed->geometry[kGeomStartTangent];
    const double* e = &closed->geometry[kGeomEndTangent];
    EXPECT_NEAR(std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]), 1.0, 1e-12);
    expectPoint(s, e[0], e[1], e[2], 0);
    // By symmetry the joint at (0, 0) is crossed along the diagonal from (0, 4) toward (4, 0).
    EXPECT_NEAR(s[0], std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(s[1], -std::sqrt(0.5), 1e-6);
    CurveRecord* open = build(kCurveCubicSpline, {{0, 0}, {1, 2}, {3, 2}, {4, 0}});
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(open->geometry[kGeomStartTangent + k], 0.0);
        EXPECT_EQ(open->geometry[kGeomEndTangent + k], 0.0);
    }
    EXPECT_EQ(open->degree, gDefaultSplineDegree);
    // Every tenth display point of the spline is a stored point.
    tessellateCurveForDisplay(open);
    for (int k = 0; k < 4; k++)
        expectPoint(gDisplayPointBuffer[10 * k], open->points[k][0], open->points[k][1], 0);
    // The control point limit is told once, and the curve keeps every point.
    platStartup(kBackendHeadless);
    platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, nullptr, recordNotice, nullptr, 0);
    std::vector<std::vector<double>> many;
    for (int i = 0; i < 1000; i++)
        many.push_back({(double)i, (double)(i % 7)});
    CurveRecord* big = build(kCurvePolyline, many);
    build(kCurvePolyline, many);
    EXPECT_EQ(big->pointCount, 1000);
    EXPECT_EQ(gNotices, std::vector<std::string>{"The number of control points exceeds the limit 1000"});
}

TEST_F(CurveConstruction, PreviewAddsNoKeyPoint)
{
    pick({{0, 0}, {2, 0}, {0, 3}});
    const int points = gPointCount;
    gSegmentMode = 7;
    CurveRecord* preview = newCurveRecord();
    for (int16_t type : {10, 11, 14, 19, 21, 22, 211}) {
        preview->type = type;
        setCurveDefiningPoints(preview, type == 19 ? 1 : 3);
        EXPECT_EQ(gPointCount, points) << type;
    }
    gSegmentMode = 0;
    preview->type = 14;
    setCurveDefiningPoints(preview, 3);
    EXPECT_EQ(gPointCount, points + 1); // built for good, the arc's own end is added
    resizeCurvePoints(preview, 0);
    freeBlock(preview);
}

TEST_F(CurveConstruction, CommitDrawnCurveAndExplodeRectangle)
{
    const double a[3] = {9, 9, 0}, b[3] = {9, 10, 0};
    CurveRecord* before = addCurve(line(a, b));
    // Two picks on one key point make a point curve whatever the drawing type.
    gDrawCurveType = kCurveLine;
    pick({{1, 1}, {1, 1}});
    CurveRecord* point = commitDrawnCurve();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->type, kCurvePoint);
    EXPECT_EQ(gCurveCount, 2);
    // A rectangle drawn, selected and counted in.
    before->selected = 1;
    gDrawCurveType = kCurveRectangle;
    pick({{0, 0}, {2, 1}});
    CurveRecord* r = commitDrawnCurve();
    ASSERT_EQ(gCurveCount, 3);
    EXPECT_EQ(gCurveTable[2], r);
    EXPECT_EQ(r->selected, 1);
    EXPECT_EQ(before->selected, 0); // the previous selection is cleared
    EXPECT_EQ(gCurvesSelected, 1);
    EXPECT_EQ(gDefiningPointCount, 0);

    // Exploding it: four selected sides at the end of the table, on the corners.
    gCurveTable[0] = r;
    gCurveTable[2] = before; // the rectangle first, so the curves after it move down
    PointRecord* corner = findOrAddPoint(r->points[2]);
    const int pointsBefore = gPointCount;
    explodeRectangleCurve(r);
    ASSERT_EQ(gCurveCount, 6);
    EXPECT_EQ(gCurveTable[0], point);
    EXPECT_EQ(gCurveTable[1], before);
    for (int i = 2; i < 6; i++) {
        EXPECT_EQ(gCurveTable[i]->type, kCurveLine);
        EXPECT_EQ(gCurveTable[i]->selected, 1);
    }
    EXPECT_EQ(gCurveTable[3]->endPoint, corner);
    EXPECT_EQ(gCurveTable[4]->startPoint, corner);
    EXPECT_EQ(gCurveTable[5]->endPoint, gCurveTable[2]->startPoint);
    EXPECT_EQ(gPointCount, pointsBefore + 2); // the two other corners are new key points
}

TEST_F(CurveConstruction, DrawnCurvesJoinTheStagesAndLeaveThemWhenDeleted)
{
    StageRecord* stages[2];
    for (int s = 0; s < 2; s++) {
        stages[s] = (StageRecord*)allocZeroedArray(1, sizeof(StageRecord));
        gStageTable[s] = stages[s];
    }
    gStageCount = 2;
    gCurrentStage = nullptr;
    gDrawCurveType = kCurveLine;
    pick({{0, 0}, {1, 0}});
    CurveRecord* first = commitDrawnCurve();
    gCurrentStage = stages[1];
    pick({{1, 0}, {1, 1}});
    CurveRecord* second = commitDrawnCurve();
    ASSERT_EQ(stages[0]->curveCount, 1);
    ASSERT_EQ(stages[1]->curveCount, 2);
    EXPECT_EQ(stages[0]->curves[0], first);
    EXPECT_EQ(stages[1]->curves[1], second);
    // Deleting the first drops it from both stages; Undo's count swap brings it back.
    first->selected = 1;
    second->selected = 0;
    ASSERT_TRUE(deleteSelectedCurves());
    EXPECT_EQ(stages[0]->curveCount, 0);
    ASSERT_EQ(stages[1]->curveCount, 1);
    EXPECT_EQ(stages[1]->curves[0], second);
    undoCurveDeletion();
    EXPECT_EQ(stages[0]->curveCount, 1);
    EXPECT_EQ(stages[1]->curveCount, 2);
    EXPECT_EQ(gCurveCount, 2);
}
