// A fresh model for the curve tests: key point, node and curve tables, and helpers that
// make lines, arcs and chains of them without the drawing modes.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "geometry/curve_commands.h"
#include "model/mesh_objects.h"

class CurveFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setRecordSizes();
        allocModelWorkspace();
        resetPointTable();
        resetNodeTable();
        gModelDimension = 3;
        gCoincidenceTolerance = 1e-6;
        gSubdivisionCount = 1;
        gDivisionRatio = 1.0;
    }

    // Appends a chain to the curve table.
    static CurveRecord* addCurve(CurveRecord* c)
    {
        growCurveTable(gCurveCount);
        gCurveTable[gCurveCount++] = c;
        return c;
    }

    // A straight line segment between two points (not in the table).
    static CurveRecord* line(const double* a, const double* b)
    {
        CurveRecord* c = newCurveRecord();
        c->type = 1;
        resizeCurvePoints(c, 2);
        for (int i = 0; i < 3; i++) {
            c->points[0][i] = a[i];
            c->points[1][i] = b[i];
        }
        c->startPoint = findOrAddPoint(a);
        c->endPoint = findOrAddPoint(b);
        return c;
    }

    // A counter-clockwise arc about the z axis through `centre`, from angle a0 sweeping
    // `sweep` radians at radius r (not in the table).
    static CurveRecord* arc(const double* centre, double r, double a0, double sweep)
    {
        CurveRecord* c = newCurveRecord();
        c->type = 12;
        resizeCurvePoints(c, 1);
        for (int i = 0; i < 3; i++)
            c->points[0][i] = centre[i];
        const double s[3] = {centre[0] + r * std::cos(a0), centre[1] + r * std::sin(a0), centre[2]};
        const double e[3] = {centre[0] + r * std::cos(a0 + sweep), centre[1] + r * std::sin(a0 + sweep), centre[2]};
        c->startPoint = findOrAddPoint(s);
        c->endPoint = findOrAddPoint(e);
        c->geometry[kGeomNormal + 2] = 1.0;
        c->geometry[kGeomSweptAngle] = sweep;
        c->geometry[kGeomRadius] = r;
        return c;
    }

    // Arc length of a node's stored division parameter times the length.
    static void expectPoint(const double* p, double x, double y, double z, double tol = 1e-9)
    {
        EXPECT_NEAR(p[0], x, tol);
        EXPECT_NEAR(p[1], y, tol);
        EXPECT_NEAR(p[2], z, tol);
    }
};
