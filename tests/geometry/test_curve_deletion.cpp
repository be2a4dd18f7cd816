// Deleting curves with the refusals of meshed, water-table and primitive curves, Undo
// through the trailing store, and merging curves that carry the same division nodes.
#include "test_curve_fixture.h"

#include <string>
#include <vector>

#include "core/memory.h"
#include "geometry/curve_commands.h"
#include "model/curves.h"
#include "model/sets.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/platform.h"

namespace {

std::vector<std::string> gNotices; // notices shown during a test

void recordNotice(PlatModalLoop* loop, void*)
{
    gNotices.push_back(loop->text ? loop->text : "");
    platEndModalLoop(loop, kIdOk);
}

class CurveDeletion : public CurveFixture {
protected:
    void SetUp() override
    {
        CurveFixture::SetUp();
        platStartup(kBackendHeadless);
        platHeadlessAddModalHandler(kModalMessageBox, kAnyModalId, nullptr, recordNotice, nullptr, 0);
        gNotices.clear();
    }

    // Four lines along x, each of length 1, in the table in order.
    void addFourLines()
    {
        for (int i = 0; i < 4; i++) {
            const double a[3] = {(double)i, 0, 0}, b[3] = {i + 1.0, 0, 0};
            lines[i] = addCurve(line(a, b));
        }
    }

    // A surface mesh bounded by the given chain.
    static SurfaceMeshRecord* meshBoundedBy(CurveRecord* chain)
    {
        SurfaceMeshRecord* mesh = (SurfaceMeshRecord*)allocZeroedArray(1, sizeof(SurfaceMeshRecord));
        mesh->boundingChains = (CurveRecord**)allocZeroedArray(1, sizeof(CurveRecord*));
        mesh->boundingChains[0] = chain;
        mesh->chainCount = 1;
        growSurfaceMeshTable(gSurfaceMeshCount);
        gSurfaceMeshTable[gSurfaceMeshCount++] = mesh;
        return mesh;
    }

    static void divideIn(CurveRecord* chain, int16_t n)
    {
        gDivisionCount = n;
        updateChainDivisionNodes(chain);
        buildCurveLineElements(chain);
    }

    CurveRecord* lines[4] = {};
};

} // namespace

TEST_F(CurveDeletion, RefusalsAndTheirNotices)
{
    struct Case {
        bool meshed, waterTable, onPrimitive;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {true, false, false, {"Meshed curve(s) could not be deleted."}},
        {false, true, false, {"Water table curve(s) could not be deleted."}},
        {false, false, true, {"Curve(s) on primitives could not be deleted."}},
        {true, false, true, {"Curve(s) on meshes or primitives could not be deleted."}},
        {true, true, false, {"Water table curve(s) and meshed curve(s) could not be deleted."}},
        {false, false, false, {}},
    };
    for (const Case& c : cases) {
        gNotices.clear();
        addFourLines();
        for (CurveRecord* l : lines)
            l->selected = 1;
        if (c.meshed)
            meshBoundedBy(lines[0]);
        if (c.waterTable) {
            gWaterTableDefined = 1;
            gWaterTableRecord.curves[0] = lines[1];
            gWaterTableRecord.curveCount = 1;
        }
        if (c.onPrimitive)
            lines[2]->extraElementCount = (uint8_t)-1;
        EXPECT_TRUE(deleteSelectedCurves());
        EXPECT_EQ(gNotices, c.notices);
        const int refused = c.meshed + c.waterTable + c.onPrimitive;
        EXPECT_EQ(gCurveCount, refused);
        // The deleted curves wait past the count in their table order for Undo.
        int k = gCurveCount;
        for (int i = 0; i < 4; i++) {
            const bool kept = (i == 0 && c.meshed) || (i == 1 && c.waterTable) || (i == 2 && c.onPrimitive);
            if (!kept) {
                EXPECT_EQ(gCurveTable[k++], lines[i]) << i;
            }
        }
        // Back to an empty model for the next case.
        gWaterTableDefined = 0;
        gWaterTableRecord.curveCount = 0;
        freeAllCurves();
        for (int m = 0; m < gSurfaceMeshCount; m++)
            gSurfaceMeshTable[m] = (SurfaceMeshRecord*)freeBlockReturningNull(gSurfaceMeshTable[m]);
        gSurfaceMeshCount = 0;
    }
}

TEST_F(CurveDeletion, UndoCountsTheCurvesInAgainAndANewOperationFreesThem)
{
    addFourLines();
    lines[1]->selected = 1;
    lines[3]->selected = 1;
    EXPECT_TRUE(deleteSelectedCurvesCommand(1));
    ASSERT_EQ(gCurveCount, 2);
    EXPECT_EQ(gCurveTable[0], lines[0]);
    EXPECT_EQ(gCurveTable[1], lines[2]);
    undoCurveDeletion();
    ASSERT_EQ(gCurveCount, 4);
    EXPECT_EQ(gCurveTable[2], lines[1]);
    EXPECT_EQ(gCurveTable[3], lines[3]);

    EXPECT_TRUE(deleteSelectedCurves());
    EXPECT_TRUE(freeTrailingCurveRecords()); // the next operation frees them for good
    EXPECT_EQ(gCurveTable[2], nullptr);
    EXPECT_FALSE(freeTrailingCurveRecords()); // nothing left to free
    // Nothing selected: nothing deleted.
    for (int i = 0; i < gCurveCount; i++)
        gCurveTable[i]->selected = 0;
    EXPECT_FALSE(deleteSelectedCurves());
}

TEST_F(CurveDeletion, RemovingOneCurveClosesTheGap)
{
    addFourLines();
    // The first line links an element of the second and one of the third.
    divideIn(lines[1], 2);
    divideIn(lines[2], 1);
    lines[0]->extraElementCount = 2;
    lines[0]->extraElements = (ElementRecord**)allocZeroedArray(2, sizeof(ElementRecord*));
    lines[0]->extraElements[0] = lines[1]->elements[1];
    lines[0]->extraElements[1] = lines[2]->elements[0];
    removeCurveFromTable(lines[1]);
    ASSERT_EQ(lines[0]->extraElementCount, 1); // no list names a freed element
    EXPECT_EQ(lines[0]->extraElements[0], lines[2]->elements[0]);
    ASSERT_EQ(gCurveCount, 3);
    EXPECT_EQ(gCurveTable[1], lines[2]);
    EXPECT_EQ(gCurveTable[3], nullptr);
    moveCurveToListEnd(0);
    EXPECT_EQ(gCurveCount, 2);
    EXPECT_EQ(gCurveTable[2], lines[0]);
    restoreCurvesPastCount();
    EXPECT_EQ(gCurveCount, 3);
}

TEST_F(CurveDeletion, MergingDuplicatesKeepsTheEarlierCurve)
{
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0};
    CurveRecord* first = addCurve(line(a, b));
    CurveRecord* other = addCurve(line(b, a)); // the same line, the other way
    CurveRecord* shorter = addCurve(line(a, b));
    const double c[3] = {4, 4, 0};
    CurveRecord* elsewhere = addCurve(line(b, c));
    CurveRecord* undivided = addCurve(line(a, b));
    divideIn(first, 4);
    divideIn(other, 4);
    divideIn(shorter, 3); // shares the end nodes only
    divideIn(elsewhere, 4);
    other->keep = 1;
    first->keep = 0;
    SurfaceMeshRecord* mesh = meshBoundedBy(other);
    mergeDuplicateCurves();
    ASSERT_EQ(gCurveCount, 4);
    EXPECT_EQ(gCurveTable[0], first);
    EXPECT_EQ(gCurveTable[1], shorter);
    EXPECT_EQ(gCurveTable[2], elsewhere);
    EXPECT_EQ(gCurveTable[3], undivided);
    EXPECT_EQ(mesh->boundingChains[0], first);
    EXPECT_EQ(first->keep, 1);
    EXPECT_EQ(gCurveTable[4], nullptr); // the duplicate is freed, not kept for Undo
}

TEST(CurveChainNodes, CompareBySegmentInEitherOrder)
{
    NodeRecord n[4] = {};
    NodeRecord* ab[2] = {&n[0], &n[1]};
    NodeRecord* ba[2] = {&n[1], &n[0]};
    NodeRecord* ac[2] = {&n[0], &n[2]};
    NodeRecord* abc[3] = {&n[0], &n[1], &n[2]};
    CurveRecord s[6] = {};
    s[0].nodes = ab, s[0].nodeCount = 2;
    s[1].nodes = ba, s[1].nodeCount = 2;
    s[2].nodes = ac, s[2].nodeCount = 2;
    s[3].nodes = abc, s[3].nodeCount = 3;
    s[4].nodeCount = 0;
    EXPECT_TRUE(compareCurveChainNodes(&s[0], &s[1]));
    EXPECT_FALSE(compareCurveChainNodes(&s[0], &s[2]));
    EXPECT_FALSE(compareCurveChainNodes(&s[0], &s[3]));
    EXPECT_FALSE(compareCurveChainNodes(&s[4], &s[4])); // no nodes: never the same
    EXPECT_TRUE(compareCurveChainNodes(nullptr, nullptr));
    EXPECT_FALSE(compareCurveChainNodes(&s[0], nullptr));
    s[0].next = &s[2];
    EXPECT_FALSE(compareCurveChainNodes(&s[0], &s[1])); // a second segment on one side only
    s[1].next = &s[5];
    s[5].nodes = ac, s[5].nodeCount = 2;
    EXPECT_TRUE(compareCurveChainNodes(&s[0], &s[1]));
}

TEST_F(CurveDeletion, PurgeFreesUnkeptCurvesAndKeepsTheTrailingOnes)
{
    addFourLines();
    moveCurveToListEnd(3); // set aside for Undo
    lines[1]->keep = 0;    // an auxiliary curve nothing uses
    lines[2]->keep = 0;
    meshBoundedBy(lines[2]); // ... but this one bounds a mesh
    purgeUnusedCurves();
    ASSERT_EQ(gCurveCount, 2);
    EXPECT_EQ(gCurveTable[0], lines[0]);
    EXPECT_EQ(gCurveTable[1], lines[2]);
    EXPECT_EQ(gCurveTable[2], lines[3]);
    EXPECT_EQ(gCurveTable[3], nullptr);
    restoreCurvesPastCount();
    EXPECT_EQ(gCurveCount, 3);
}

TEST_F(CurveDeletion, EmbeddedBarHostsAreNeverMergedAway)
{
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0};
    CurveRecord* plain = addCurve(line(a, b));
    CurveRecord* host = addCurve(line(a, b));
    CurveRecord* later = addCurve(line(b, a));
    divideIn(plain, 2);
    divideIn(host, 2);
    divideIn(later, 2);
    EmbeddedBarRecord bar = {};
    bar.curveSegment = host;
    EmbeddedBarRecord* bars[1] = {&bar};
    gEmbeddedBarList = bars;
    gEmbeddedBarCount = 1;
    mergeDuplicateCurves();
    gEmbeddedBarList = nullptr;
    gEmbeddedBarCount = 0;
    // The later duplicate goes in favour of the first curve; the first then goes in favour
    // of the host, which stays.
    ASSERT_EQ(gCurveCount, 1);
    EXPECT_EQ(gCurveTable[0], host);
}
