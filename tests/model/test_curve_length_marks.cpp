// Derived marks of the model objects: node use counts, counts over shown objects, the
// curves' in-use and active flags, end marks of chains and key-point use counts.
#include <gtest/gtest.h>

#include "model/model_fixture.h"
#include "model/mesh_objects.h"
#include "model/sets.h"
#include "view/view_state.h"

namespace {

// A square of four nodes meshed by two triangles, bounded by one chain around it.
struct BoundedMesh {
    NodeRecord* corners[4];
    CurveRecord* boundary;
    SurfaceMeshRecord* mesh;
};

BoundedMesh makeBoundedMesh()
{
    BoundedMesh m;
    m.corners[0] = fixture::addNode(0, 0);
    m.corners[1] = fixture::addNode(1, 0);
    m.corners[2] = fixture::addNode(1, 1);
    m.corners[3] = fixture::addNode(0, 1);
    m.boundary = fixture::addLineChain({m.corners[0], m.corners[1], m.corners[2], m.corners[3], m.corners[0]});
    m.mesh = fixture::addSurfaceMesh({fixture::makeFace({m.corners[0], m.corners[1], m.corners[2]}),
                                      fixture::makeFace({m.corners[0], m.corners[2], m.corners[3]})});
    m.mesh->boundingChains = (CurveRecord**)allocZeroedArray(1, sizeof(CurveRecord*));
    m.mesh->boundingChains[0] = m.boundary;
    m.mesh->chainCount = 1;
    return m;
}

TEST(NodeUseCounts, CountsEveryListingObject)
{
    fixture::setUpEmptyModel();
    initLayers();
    BoundedMesh m = makeBoundedMesh();
    NodeRecord* loose = fixture::addNode(7, 7);
    countNodeUses();
    // Corner 0 is listed by the mesh once and by the closed chain's first and last
    // segment: 1 + 2; corner 1 by the mesh and two segments.
    EXPECT_EQ(m.corners[0]->useCount, 3);
    EXPECT_EQ(m.corners[1]->useCount, 3);
    EXPECT_EQ(loose->useCount, 0);
    countNodeMeshUses();
    EXPECT_EQ(m.corners[0]->useCount, 1);
    EXPECT_EQ(loose->useCount, 0);
}

TEST(NodeUseCounts, UsageWithoutCurvesCountsShownMeshesOnly)
{
    fixture::setUpEmptyModel();
    initLayers();
    BoundedMesh m = makeBoundedMesh();
    NodeRecord* e = fixture::addNode(5, 5);
    NodeRecord* f = fixture::addNode(6, 5);
    NodeRecord* g = fixture::addNode(6, 6);
    SurfaceMeshRecord* hidden = fixture::addSurfaceMesh({fixture::makeFace({e, f, g})});
    hidden->visible = 0;
    countNodeUsage(0);
    EXPECT_EQ(m.corners[1]->useCount, 1);
    EXPECT_EQ(e->useCount, 0);

    // With curves, the shown active chain adds its segments' nodes.
    countNodeUsage(1);
    EXPECT_EQ(m.corners[1]->useCount, 3);
}

TEST(CurveActiveFlags, MeshedCurvesFollowHidingStageAndProperty)
{
    fixture::setUpEmptyModel();
    initLayers();
    BoundedMesh m = makeBoundedMesh();
    m.boundary->hideEnabled = 1;

    // With "Show Meshed Curves" on every chain is active.
    gShowMeshedCurves = 1;
    m.boundary->active = 0;
    updateCurveActiveFlags();
    EXPECT_EQ(m.boundary->active, 1);

    // Off: still active while a shown surface mesh is bounded by it.
    gShowMeshedCurves = 0;
    updateCurveActiveFlags();
    EXPECT_EQ(m.boundary->inUse, 1);
    EXPECT_EQ(m.boundary->active, 1);

    // Hidden mesh: the used curve with hiding enabled becomes inactive ...
    m.mesh->visible = 0;
    updateCurveActiveFlags();
    EXPECT_EQ(m.boundary->active, 0);

    // ... unless its first line element has a property set.
    PropertySet frame = {};
    frame.elementType = 8;
    m.boundary->elements[0]->propertySet = &frame;
    updateCurveActiveFlags();
    EXPECT_EQ(m.boundary->active, 1);
    m.boundary->elements[0]->propertySet = nullptr;

    // Or unless hiding is disabled for it.
    m.boundary->hideEnabled = 0;
    updateCurveActiveFlags();
    EXPECT_EQ(m.boundary->active, 1);
}

TEST(CurveMarks, EndMarksOnAClosedChainHitTheJointTwice)
{
    fixture::setUpEmptyModel();
    BoundedMesh m = makeBoundedMesh();
    NodeRecord* joint = m.corners[0];
    joint->useCount = 0;
    setCurveEndMarks(m.boundary, 5);
    EXPECT_EQ(joint->useCount, 5);
    joint->useCount = 0;
    incrementCurveEndMarks(m.boundary);
    EXPECT_EQ(joint->useCount, 2);
    decrementCurveEndMarks(m.boundary);
    EXPECT_EQ(joint->useCount, 0);

    // An open chain: its two ends change, the middle nodes do not.
    NodeRecord* p = fixture::addNode(3, 0);
    NodeRecord* q = fixture::addNode(4, 0);
    NodeRecord* r = fixture::addNode(5, 0);
    CurveRecord* open = fixture::addLineChain({p, q, r});
    setCurveNodeMarks(open, 0);
    incrementCurveEndMarks(open);
    EXPECT_EQ(p->useCount, 1);
    EXPECT_EQ(q->useCount, 0);
    EXPECT_EQ(r->useCount, 1);
    setCurveNodeMarks(open, 4);
    EXPECT_EQ(q->useCount, 4);

    // A segment without nodes is left alone.
    CurveRecord* bare = fixture::appendCurve(newCurveRecord());
    setCurveEndMarks(bare, 9);
}

TEST(CurveMarks, FlagBytesOnlyWhereTheThirdMarkIsSet)
{
    fixture::setUpEmptyModel();
    NodeRecord* p = fixture::addNode(0, 0);
    NodeRecord* q = fixture::addNode(1, 0);
    CurveRecord* chain = fixture::addLineChain({p, q});
    q->mark3 = 1;
    setCurveNodeFlagBytes(chain, 3);
    EXPECT_EQ(p->generalMark, 0);
    EXPECT_EQ(q->generalMark, 3);
    p->generalMark = 9;
    setCurveNodeFlagBytes(chain, 0);
    EXPECT_EQ(p->generalMark, 0);
    EXPECT_EQ(q->generalMark, 0);
}

TEST(KeyPointMarks, PointsInUseAndChainEnds)
{
    fixture::setUpEmptyModel();
    BoundedMesh m = makeBoundedMesh();
    NodeRecord* p = fixture::addNode(3, 0);
    NodeRecord* q = fixture::addNode(4, 0);
    NodeRecord* r = fixture::addNode(5, 0);
    CurveRecord* open = fixture::addLineChain({p, q, r});
    double unusedAt[3] = {9, 9, 0};
    PointRecord* unused = findOrAddPoint(unusedAt);
    markPointsInUse();
    EXPECT_EQ(open->startPoint->useCount, 1);
    EXPECT_EQ(open->next->startPoint->useCount, 1);
    EXPECT_EQ(unused->useCount, 0);

    // The open chain's ends stay in use, its inner key point is released.
    markCurveChainEnds(open);
    EXPECT_EQ(open->startPoint->useCount, 1);
    EXPECT_EQ(open->next->startPoint->useCount, 0);
    EXPECT_EQ(open->next->endPoint->useCount, 1);

    // A chain bounding a surface mesh is in use: all its key points go to 0.
    markCurvesUsedByMeshes();
    markCurveChainEnds(m.boundary);
    for (CurveRecord* s = m.boundary; s; s = s->next) {
        EXPECT_EQ(s->startPoint->useCount, 0);
        EXPECT_EQ(s->endPoint->useCount, 0);
    }
    setCurveKeyPointUseCounts(m.boundary, 2);
    EXPECT_EQ(m.boundary->startPoint->useCount, 2);
}

TEST(CurveMarks, InUseFlagsFromMeshesAndPairs)
{
    fixture::setUpEmptyModel();
    BoundedMesh m = makeBoundedMesh();
    NodeRecord* p = fixture::addNode(3, 0);
    NodeRecord* q = fixture::addNode(4, 0);
    NodeRecord* s = fixture::addNode(3, 1);
    NodeRecord* t = fixture::addNode(4, 1);
    CurveRecord* bar = fixture::addLineChain({p, q});
    CurveRecord* partner = fixture::addLineChain({s, t});
    CurveRecord* loose = fixture::addLineChain({q, t});
    bar->paired = partner;
    loose->inUse = 1;
    markCurvesUsedByMeshes();
    for (CurveRecord* seg = m.boundary; seg; seg = seg->next)
        EXPECT_EQ(seg->inUse, 1);
    EXPECT_EQ(bar->inUse, 1);
    EXPECT_EQ(partner->inUse, 1);
    EXPECT_EQ(loose->inUse, 0);

    refreshAllCurves();
    EXPECT_EQ(loose->scratch, 1);
}

TEST(CurveMarks, SurfacesUsedByVolumes)
{
    fixture::setUpEmptyModel();
    BoundedMesh m = makeBoundedMesh();
    NodeRecord* e = fixture::addNode(5, 5);
    NodeRecord* f = fixture::addNode(6, 5);
    NodeRecord* g = fixture::addNode(6, 6);
    SurfaceMeshRecord* other = fixture::addSurfaceMesh({fixture::makeFace({e, f, g})});
    other->usedByVolume = 1;
    VolumeMeshRecord* volume = newVolumeMeshRecord();
    volume->surfaces = (SurfaceMeshRecord**)allocZeroedArray(1, sizeof(SurfaceMeshRecord*));
    volume->surfaces[0] = m.mesh;
    volume->surfaceCount = 1;
    growVolumeMeshTable(0);
    gVolumeMeshTable[gVolumeMeshCount++] = volume;
    markSurfaceMeshesUsedByVolumes();
    EXPECT_EQ(m.mesh->usedByVolume, 1);
    EXPECT_EQ(other->usedByVolume, 0);
}

} // namespace
