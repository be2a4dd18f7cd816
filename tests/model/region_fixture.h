// Small curve layouts for the region tests: a fresh model with key-point and curve
// tables, and helpers that add lines, rectangles and circles in the x-y plane.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "core/objects.h"
#include "core/defaults.h"
#include "core/tables.h"
#include "model/regions.h"

class RegionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        allocModelTables();
        resetPointTable();
        gModelDimension = 3;
        gCoincidenceTolerance = 1e-6;
    }

    void TearDown() override
    {
        freeRegionBoundaries();
        resizeRegionVectorLists(-1);
    }

    // Appends a curve to the curve table.
    static CurveRecord* addCurve(CurveRecord* c)
    {
        growCurveTable(gCurveCount);
        gCurveTable[gCurveCount++] = c;
        return c;
    }

    // A straight line between two points of the plane z = zLevel.
    static CurveRecord* addLine(double x0, double y0, double x1, double y1, double zLevel = 0.0)
    {
        const double a[3] = {x0, y0, zLevel}, b[3] = {x1, y1, zLevel};
        return addLine3(a, b);
    }

    // A straight line between two points of space.
    static CurveRecord* addLine3(const double* a, const double* b)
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
        return addCurve(c);
    }

    // The four sides of an axis-aligned rectangle, counter-clockwise from (x0, y0).
    static void addSquare(double x0, double y0, double x1, double y1, double zLevel = 0.0)
    {
        addLine(x0, y0, x1, y0, zLevel);
        addLine(x1, y0, x1, y1, zLevel);
        addLine(x1, y1, x0, y1, zLevel);
        addLine(x0, y1, x0, y0, zLevel);
    }

    // A counter-clockwise circle (type 17) about (cx, cy) in the x-y plane.
    static CurveRecord* addCircle(double cx, double cy, double r)
    {
        CurveRecord* c = newCurveRecord();
        c->type = 17;
        resizeCurvePoints(c, 1);
        c->points[0][0] = cx;
        c->points[0][1] = cy;
        c->geometry[kGeomNormal + 2] = 1.0;
        c->geometry[kGeomSweptAngle] = 6.283185307179586;
        c->geometry[kGeomRadius] = r;
        const double start[3] = {cx + r, cy, 0.0};
        c->startPoint = findOrAddPoint(start);
        c->endPoint = c->startPoint;
        return addCurve(c);
    }

    // Index of the innermost region containing the point (x, y, 0), or -1.
    static int regionContaining(double x, double y)
    {
        for (int r = 0; r < gRegionCount; r++) {
            double m[3][3];
            buildRegionOutline(gRegionTable[r]);
            computeOutlineFrame(gRegionTable[r], m);
            rotateOutlinePoints(m);
            const double p[3] = {x, y, 0.0};
            if (isPointInsideRegion(gRegionTable[r], p, m) == 1) {
                bool innermost = true;
                for (int k = 0; k < gRegionTable[r]->insideRegionCount && innermost; k++) {
                    RegionRecord* child = gRegionTable[r]->insideRegions[k];
                    buildRegionOutline(child);
                    computeOutlineFrame(child, m);
                    rotateOutlinePoints(m);
                    if (isPointInsideRegion(child, p, m) == 1)
                        innermost = false;
                }
                if (innermost)
                    return r;
            }
        }
        return -1;
    }

    // Number of curves on the boundary of region r.
    static int boundaryCurveCount(const RegionRecord* region)
    {
        int n = 0;
        for (int j = 0; j < region->joinCount; j++)
            n += region->joins[j]->curveCount;
        return n;
    }
};
